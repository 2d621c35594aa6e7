#pragma once
// The application object: an exception that escapes an event handler goes to the program's
// exception handler and the message loop goes on.
#include <QApplication>

#include <functional>
#include <string>

namespace vexel {

class TMainForm;

// The application's name and version. No display name is set: the window system would append
// it to every caption, and each window's caption is exactly the one the program gives it.
void SetApplicationIdentity();

// The program ends once the main window has closed, whatever else is open. The Worksheet and the
// tool windows neither keep it alive nor may stop the end: QApplication::quit would ask every
// window to close and give up at the first that hides instead (the Worksheet, the FMO maps),
// leaving the windows after it open and the program running.
void EndWithMainWindow(QApplication& app, TMainForm& mainForm);

class VexelApplication : public QApplication {
public:
    VexelApplication(int& argc, char** argv);

    // ExceptionHandler; without one, the exception is dropped.
    std::function<void(const std::string& message)> OnException;

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace vexel
