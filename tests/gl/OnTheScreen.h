#pragma once
// A shown window as the user sees it, for the tests that measure windows on the X display.
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include "tests/support/WindowManager.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {

// Skips a test that measures the frames of a window manager where none runs on the display; a CI
// run installs openbox, so there it fails instead: a test that skipped there would pass unseen.
#define VEXEL_REQUIRE_WINDOW_MANAGER()                                                                 \
    if (!::vexel::test::WindowManagerRunning()) {                                                     \
        if (::vexel::test::InCiRun()) FAIL() << "no window manager on the display of a CI run";        \
        GTEST_SKIP() << "no window manager on the display (openbox is not installed)";                \
    }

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

// The window's frame as the X server holds it now: empty while the window has none.
inline QRect ServerFrame(const QWidget* w) {
    int x = 0, y = 0, width = 0, height = 0;
    return ServerFrameGeometry(w->winId(), x, y, width, height) ? QRect(x, y, width, height) : QRect();
}

// Whether the window manager's answer for the window has come and the program has heard it: the
// window manager has set the window's frame extents, Qt's frame margins are those extents, and the
// frame the X server holds is the one the program holds, as its native window and as the widget.
// Qt hears of a frame only through events, so until then it places and reports the window by a
// frame that is not there. A window that no window manager manages has no frame to wait for.
inline bool FramedAsTheServerHolds(QWidget* w, bool managed) {
    const QWindow* window = w->windowHandle();
    if (window == nullptr) return false;
    if (!managed || (w->windowFlags() & Qt::X11BypassWindowManagerHint) || w->windowType() == Qt::Popup ||
        w->windowType() == Qt::ToolTip)
        return true;
    int left = 0, right = 0, top = 0, bottom = 0;
    if (!FrameExtents(w->winId(), left, right, top, bottom)) return false;
    if (window->frameMargins() != QMargins(left, top, right, bottom)) return false;
    const QRect server = ServerFrame(w);
    return !server.isEmpty() && server == window->frameGeometry() && server == w->frameGeometry();
}

// Lets a shown window reach the screen: mapped, framed and placed by the window manager where one
// runs, the program knowing that frame, and laid out at the size the X server gives it. The last
// check is made with no event handled after it, so that what the caller then measures is the
// window as it stands. The time limit only ends the wait for an answer that never comes.
inline void WaitUntilOnScreen(QWidget* w) {
    const bool managed = WindowManagerRunning();
    QElapsedTimer waited;
    waited.start();
    while (w->isVisible() && !(w->windowHandle() && w->windowHandle()->isExposed()) && waited.elapsed() < 5000) {
        QApplication::processEvents();
        QThread::msleep(1);
    }
    PumpEvents();
    while (w->isVisible() && !(FramedAsTheServerHolds(w, managed) && AgreesWithTheServer(w)) &&
           waited.elapsed() < 10000) {
        QApplication::processEvents();
        QThread::msleep(2);
    }
}

// Lets a window that was closed or hidden leave the screen: the window manager has let it go (the X
// server holds no frame for it), so that showing it again is a new request the window manager
// answers afresh, not one it meets while still taking the window down.
inline void WaitUntilOffScreen(QWidget* w) {
    QElapsedTimer waited;
    waited.start();
    while (!w->isVisible() && w->windowHandle() && !ServerFrame(w).isEmpty() && waited.elapsed() < 10000) {
        QApplication::processEvents();
        QThread::msleep(2);
    }
}

// Moves the window's frame as the user's hand does, through the window manager, and waits until the
// window manager has put it there and the program knows it: false when it did not come there.
inline bool MoveFrameAsTheUserDoes(QWidget* w, const QPoint& to) {
    if (!MoveFrame(w->winId(), to.x(), to.y())) return false;
    QElapsedTimer waited;
    waited.start();
    while (ServerFrame(w).topLeft() != to && waited.elapsed() < 10000) {
        QApplication::processEvents();
        QThread::msleep(2);
    }
    WaitUntilOnScreen(w);
    return ServerFrame(w).topLeft() == to;
}

// Closes the window as the user's click on its frame's close button does, through the window
// manager, and waits until the program has closed it and the window manager has let it go: false
// when it did not close.
inline bool CloseFrameAsTheUserDoes(QWidget* w) {
    // The X window as it is now: a closed window's is destroyed, and asking the widget for its id
    // again would make a new one.
    const WId window = w->winId();
    if (!CloseFrame(window)) return false;
    QElapsedTimer waited;
    waited.start();
    int x = 0, y = 0, width = 0, height = 0;
    while ((w->isVisible() || ServerFrameGeometry(window, x, y, width, height)) && waited.elapsed() < 10000) {
        QApplication::processEvents();
        QThread::msleep(2);
    }
    return !w->isVisible();
}

// The client area of a shown window as the screen holds it now, read back from the X server's
// root window. This is what the user sees: grabFramebuffer() and grab() render the widget anew,
// and are right while a frame that never reached the screen leaves it black.
inline QImage ScreenPixels(QWidget* w) {
    QScreen* screen = w->screen();
    if (screen == nullptr || !w->isVisible()) return QImage();
    QGuiApplication::sync();
    const QPoint at = w->mapToGlobal(QPoint(0, 0)) - screen->geometry().topLeft();
    return screen->grabWindow(0, at.x(), at.y(), w->width(), w->height()).toImage();
}

}  // namespace vexel::test
