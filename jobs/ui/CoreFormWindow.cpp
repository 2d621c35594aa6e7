/*
 * Shows a control model in a Qt window and refreshes the window from it. Widgets and radio groups
 * are first collected in lists, then bound in one pass that ends with the first sync. Each sync
 * goes through the shared binding and then adds visibility and background colour from the model.
 */
#include "jobs/ui/CoreFormWindow.h"

#include <QPushButton>
#include <QRadioButton>

#include "platform/Format.h"
#include "platform/ui/ColourPanels.h"
#include "platform/ui/ControlModelWidgets.h"

namespace vexel {

CoreFormWindow::CoreFormWindow(QWidget* owner, const char* objectName, const char* caption)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    SetUpFormWindow(this, objectName, caption);
}

void CoreFormWindow::NamedGroup(const char* name, std::vector<QRadioButton*> buttons, QGroupBox* box) {
    groups_.push_back(Group{name, std::move(buttons), box});
}

void CoreFormWindow::BindWidgets(std::function<ControlModel*()> model,
                                 std::function<void(const std::function<void(ControlModel&)>&)> handle) {
    // Copied, not moved: the next line moves model into the binding, while SyncWidgets still has
    // to ask for the model itself.
    model_ = model;
    widgets_ = new ControlModelWidgets(this, std::move(model), std::move(handle));
    for (const auto& [name, widget] : named_) widgets_->Bind(name, widget);
    for (const auto& [name, buttons, box] : groups_) widgets_->BindGroup(name, buttons, box);
    SyncWidgets();
}

void CoreFormWindow::SyncWidgets() {
    // Before BindWidgets there is no binding yet, so an early call does nothing.
    if (!widgets_) return;
    widgets_->Sync();
    ControlModel* m = model_ ? model_() : nullptr;
    if (!m) return;
    for (const auto& [name, widget] : named_) {
        const ControlState& c = (*m)[name];
        widget->setVisible(c.Visible);
        // A negative colour means the control has none; 0 is black and is painted.
        if (c.Color < 0) continue;
        // A flat button is a colour panel: only a sheet with a border rule paints it.
        const auto* button = qobject_cast<QPushButton*>(widget);
        if (button && button->isFlat())
            PaintColourPanel(widget, c.Color);
        else  // "%.6x": the runtime's Format has no zero flag, its precision gives the leading zeros
            widget->setStyleSheet(QString::fromStdString(Format("background-color: #%.6x;", c.Color & 0xFFFFFF)));
    }
}

}  // namespace vexel
