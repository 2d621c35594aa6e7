#include "jobs/ui/CoreFormWindow.h"

#include <QRadioButton>

#include "platform/Format.h"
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
    model_ = model;
    widgets_ = new ControlModelWidgets(this, std::move(model), std::move(handle));
    for (const auto& [name, widget] : named_) widgets_->Bind(name, widget);
    for (const auto& [name, buttons, box] : groups_) widgets_->BindGroup(name, buttons, box);
    SyncWidgets();
}

void CoreFormWindow::SyncWidgets() {
    if (!widgets_) return;
    widgets_->Sync();
    ControlModel* m = model_ ? model_() : nullptr;
    if (!m) return;
    for (const auto& [name, widget] : named_) {
        const ControlState& c = (*m)[name];
        widget->setVisible(c.Visible);
        if (c.Color >= 0)
            widget->setStyleSheet(QString::fromStdString(Format("background-color: #%06x;", c.Color & 0xFFFFFF)));
    }
}

}  // namespace vexel
