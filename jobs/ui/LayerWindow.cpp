/*
 * Closes a layer window either from its frame or after a model rebuild, with done_ letting the
 * closing steps run once.
 */
#include "jobs/ui/LayerWindow.h"

#include <QCloseEvent>

namespace vexel {

LayerWindow::LayerWindow(QWidget* owner, std::function<void()> formClose, std::function<void()> modelRebuilt,
                         std::function<void()> closed)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint),
      formClose_(std::move(formClose)), modelRebuilt_(std::move(modelRebuilt)), closed_(std::move(closed)) {
    setAttribute(Qt::WA_DeleteOnClose);
}

void LayerWindow::ModelRebuilt() {
    if (done_) return;
    // The core hears of the rebuild first; close() then runs formClose_ as well, unless the window
    // is already done.
    modelRebuilt_();
    close();
}

void LayerWindow::closeEvent(QCloseEvent* event) {
    if (!done_) {
        done_ = true;
        formClose_();  // the close box: the clicked layers stay
        // Only this callback may be empty; the other two are called unchecked.
        if (closed_) closed_();
    }
    event->accept();
}

}  // namespace vexel
