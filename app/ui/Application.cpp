#include "app/ui/Application.h"

#include <exception>

#include "app/ui/HintHidePause.h"
#include "platform/Version.h"

namespace vexel {

void SetApplicationIdentity() {
    QApplication::setApplicationName(ProgramVersion);
    QApplication::setApplicationVersion("27.6.1.64");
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
    return false;
}

}  // namespace vexel
