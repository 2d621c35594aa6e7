#pragma once
// The application object: an exception that escapes an event handler goes to the program's
// exception handler and the message loop goes on.
#include <QApplication>

#include <functional>
#include <string>

namespace vexel {

class VexelApplication : public QApplication {
public:
    VexelApplication(int& argc, char** argv);

    // ExceptionHandler; without one, the exception is dropped.
    std::function<void(const std::string& message)> OnException;

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace vexel
