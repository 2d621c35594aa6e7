#pragma once
// The application object: an exception that escapes an event handler goes to the program's
// exception handler and the message loop goes on.
#include <QApplication>

#include <functional>
#include <string>

namespace vexel {

// The application's name and version. No display name is set: the window system would append
// it to every caption, and each window's caption is exactly the one the program gives it.
void SetApplicationIdentity();

class VexelApplication : public QApplication {
public:
    VexelApplication(int& argc, char** argv);

    // ExceptionHandler; without one, the exception is dropped.
    std::function<void(const std::string& message)> OnException;

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace vexel
