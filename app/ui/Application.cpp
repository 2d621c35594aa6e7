/*
 * Names the application, ties the program's end to the main window's Closed signal, and catches
 * exceptions in notify, through which Qt delivers its events.
 */
#include "app/ui/Application.h"

#include <exception>

#include "app/ui/HintHidePause.h"
#include "app/ui/MainForm.h"
#include "platform/Version.h"

namespace vexel {

void SetApplicationIdentity() {
    QApplication::setApplicationName(ProgramVersion);
    QApplication::setApplicationVersion("27.6.1.64");
}

void EndWithMainWindow(QApplication& app, TMainForm& mainForm) {
    app.setQuitOnLastWindowClosed(false);
    // exit, not quit: it asks no window and leaves every event loop, a modal one's too.
    QObject::connect(&mainForm, &TMainForm::Closed, &app, [] { QCoreApplication::exit(0); });
}

VexelApplication::VexelApplication(int& argc, char** argv) : QApplication(argc, argv) {
    installEventFilter(new HintHidePause(this));
}

bool VexelApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        if (OnException) OnException(e.what());
    } catch (...) {
        if (OnException) OnException("Unknown error");
    }
    // Reached only after an exception: the event counts as not handled, and the caller goes on as
    // after any other event.
    return false;
}

}  // namespace vexel
