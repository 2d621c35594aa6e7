/*
 * Runs the life of a modeless setting window around its menu item. ShowAndDisableItem opens the
 * window and disables the item; the close event enables it again and then lets the derived dialog
 * finish in FormClose. The host holds the workspace by reference and reaches the main form through
 * callbacks, so it must not be used after either is gone.
 */
#include "app/ui/DisplaySettingDialog.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QScrollBar>

#include "app/MainMenuModel.h"
#include "app/Workspace.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainViewPanel.h"

namespace vexel {

// A form without a view panel gives a null glView, so users of the host check it first.
DisplaySettingHost HostOf(TMainForm& form) {
    TMainForm* f = &form;
    return DisplaySettingHost{form.workspace(), form.View ? form.View->View() : nullptr, [f] { f->MenuChanged(); },
                              [f](const std::string& message) { f->ExceptionHandler(message); }};
}

DisplaySettingDialog::DisplaySettingDialog(DisplaySettingHost host, std::string menuItem, const QString& objectName,
                                           const QString& caption, bool stayOnTop, bool minimiseBox, QWidget* owner)
    : QWidget(owner, Qt::Window), host_(std::move(host)), menuItem_(std::move(menuItem)) {
    // A fixed single border with the close box (and a minimise box where asked).
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (minimiseBox) flags |= Qt::WindowMinimizeButtonHint;
    if (stayOnTop) flags |= Qt::WindowStaysOnTopHint;
    // Done before the first show, because changing the flags of a visible window hides it.
    setWindowFlags(flags);
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(objectName);
    setWindowTitle(caption);
}

void DisplaySettingDialog::closeEvent(QCloseEvent* event) {
    // A second close event can arrive before the deferred delete runs; the flag keeps these steps
    // to one run. It is set first so that OpenInstance already passes over this dialog while they
    // execute.
    if (!closed_) {
        closed_ = true;
        SetMenuItemEnabled(true);
        FormClose();
    }
    event->accept();
}

void DisplaySettingDialog::Redraw() const {
    if (host_.ws.view.FormPaint) host_.ws.view.FormPaint();
}

void DisplaySettingDialog::SetMenuItemEnabled(bool enabled) const {
    Workspace& ws = host_.ws;
    ws.menuItems[menuItem_].Enabled = enabled;
    // Items that core steps also read have a mirror, which the menu takes its state from.
    for (auto& [name, mirror] : MenuMirrorFields(ws.menu, ws.programMenu, ws.viewState))
        if (name == menuItem_) mirror->Enabled = enabled;
    // Comes last, so the menu is refreshed once the item and its mirror agree.
    if (host_.MenuChanged) host_.MenuChanged();
}

void DisplaySettingDialog::ShowAndDisableItem() {
    show();
    SetMenuItemEnabled(false);
}

void DisplaySettingDialog::Report(const std::string& message) const {
    if (host_.ExceptionHandler) host_.ExceptionHandler(message);
}

QScrollBar* DisplaySettingDialog::MakeBar(int min, int max, int design, int largeStep) {
    auto* bar = new QScrollBar(Qt::Horizontal, this);
    bar->setRange(min, max);
    // Needs the range first: a design value of 150 would otherwise be cut to Qt's default maximum
    // of 99.
    bar->setValue(design);
    bar->setSingleStep(1);
    bar->setPageStep(largeStep);
    bar->setMinimumWidth(200);
    return bar;
}

QLineEdit* DisplaySettingDialog::MakeBox() {
    // The box only displays the value; text typed into it has no effect.
    auto* box = new QLineEdit(this);
    box->setFixedWidth(120);
    return box;
}

}  // namespace vexel
