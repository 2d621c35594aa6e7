/*
 * Prepares tool windows and tells callers whether a step they handed to a runner reached its end.
 */
#include "edit/ui/ToolWindowSetup.h"

namespace vexel {

void SetUpToolWindow(QWidget* window, const char* objectName, const char* caption) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(objectName);
    window->setWindowTitle(caption);
}

QString Latin1Text(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<int>(s.size())); }

bool RunToEnd(const std::function<void(const std::function<void()>&)>& runStep, const std::function<void()>& step) {
    // Stays false when runStep swallows an exception; without a runner the exception goes on to
    // the caller.
    bool done = false;
    const std::function<void()> wrapped = [&] {
        step();
        done = true;
    };
    if (runStep)
        runStep(wrapped);
    else
        wrapped();
    return done;
}

}  // namespace vexel
