/*
 * Carries a user's action to the core and then refreshes or closes the window, with done_ making
 * sure the closing steps run once.
 */
#include "jobs/ui/JobWindow.h"

#include <QCloseEvent>

namespace vexel {

JobWindow::JobWindow(JobWindowContext context, QWidget* owner)
    : QWidget(owner, jobwidgets::kToolWindow), context_(std::move(context)) {
    setAttribute(Qt::WA_DeleteOnClose);
}

void JobWindow::Handle(const std::function<void()>& action) {
    if (done_) return;
    if (context_.RunStep)
        context_.RunStep(action);
    else
        action();
    // The action may itself have closed the window; its core must then not be asked or shown
    // again.
    if (done_) return;
    if (CoreClosed()) {
        close();
        return;
    }
    SyncAll();
}

void JobWindow::closeEvent(QCloseEvent* event) {
    if (!MayClose()) {
        event->ignore();
        return;
    }
    if (!done_) {
        // Set before CoreClose, so a refresh or second close set off by those steps finds the
        // window done.
        done_ = true;
        CoreClose();
        if (context_.Closed) context_.Closed();
    }
    event->accept();
}

}  // namespace vexel
