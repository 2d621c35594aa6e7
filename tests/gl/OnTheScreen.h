#pragma once
// A shown window as the user sees it, for the tests that measure windows on the X display.
#include <QApplication>
#include <QElapsedTimer>
#include <QRect>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include "tests/support/WindowManager.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {

// Whether the window's client area, as the program holds it, is the one the X server holds. A
// window is created at a default size before its layout sizes it; under a window manager the
// X server can report that first size back after the window is shown, and the window is then
// laid out at it (a fixed-size form at 100 x 30, its controls squeezed to nothing) until the
// report of its real size arrives.
inline bool AgreesWithTheServer(QWidget* w) {
    const QWindow* window = w->windowHandle();
    if (window == nullptr) return false;
    int x = 0, y = 0, width = 0, height = 0;
    if (!ServerGeometry(w->winId(), x, y, width, height)) return true;  // nothing to ask
    const QRect server(x, y, width, height);
    return server == w->geometry() && server == window->geometry();
}

// Lets a shown window reach the screen: mapped, framed and placed by the window manager where one
// runs (Qt knows the frame from the window's first exposure on), and laid out at the size the X
// server gives it. The check of the size is the last step, with no event handled after it, so
// that what the caller then measures is the window as it stands.
inline void WaitUntilOnScreen(QWidget* w) {
    QElapsedTimer waited;
    waited.start();
    while (w->isVisible() && !(w->windowHandle() && w->windowHandle()->isExposed()) && waited.elapsed() < 5000) {
        QApplication::processEvents();
        QThread::msleep(1);
    }
    PumpEvents();
    while (w->isVisible() && !AgreesWithTheServer(w) && waited.elapsed() < 10000) {
        QApplication::processEvents();
        QThread::msleep(2);
    }
}

}  // namespace vexel::test
