#pragma once
// What the display setting dialogs share: the main window's state they edit, the menu item that
// opens each one (disabled while it is open, enabled again by every way of closing), the redraw
// and the scroll bars with their boxes.
#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>

#include "app/ui/MainViewPanel.h"

class QLineEdit;
class QScrollBar;

namespace vexel {

struct Workspace;
class TMainForm;

struct DisplaySettingHost {
    Workspace& ws;
    QPointer<MainGLView> glView;                                 // the main view; may be null
    std::function<void()> MenuChanged;                           // item states into the menu
    std::function<void(const std::string&)> ExceptionHandler;    // null: rethrow
};

// The host of the main window's dialogs.
DisplaySettingHost HostOf(TMainForm& form);

class DisplaySettingDialog : public QWidget {
    Q_OBJECT
public:
    DisplaySettingDialog(DisplaySettingHost host, std::string menuItem, const QString& objectName,
                         const QString& caption, bool stayOnTop, bool minimiseBox, QWidget* owner);

    // True from the first way of closing on; the window is then only waiting to be freed.
    bool IsClosed() const { return closed_; }
    const std::string& MenuItemName() const { return menuItem_; }

    // The open dialog of that name owned by owner, or null.
    template <class Dialog>
    static Dialog* OpenInstance(QWidget* owner, const QString& objectName) {
        if (owner == nullptr) return nullptr;
        Dialog* d = owner->findChild<Dialog*>(objectName, Qt::FindDirectChildrenOnly);
        return d != nullptr && !d->IsClosed() ? d : nullptr;
    }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Extra steps of a dialog's FormClose, after its menu item is enabled again.
    virtual void FormClose() {}

    Workspace& ws() const { return host_.ws; }
    void Redraw() const;
    void SetMenuItemEnabled(bool enabled) const;
    // Shows the dialog modeless and disables its menu item (the launcher's last step).
    void ShowAndDisableItem();
    void Report(const std::string& message) const;

    QScrollBar* MakeBar(int min, int max, int design, int largeStep);
    QLineEdit* MakeBox();

    DisplaySettingHost host_;

private:
    std::string menuItem_;
    bool closed_ = false;
};

// A launcher's first step: raises an open one and returns null, else a new dialog.
template <class Dialog>
Dialog* CreateOnce(const DisplaySettingHost& host, QWidget* owner, const QString& objectName) {
    if (Dialog* open = DisplaySettingDialog::OpenInstance<Dialog>(owner, objectName)) {
        open->raise();
        open->activateWindow();
        return nullptr;
    }
    return new Dialog(host, owner);
}

}  // namespace vexel
