#pragma once
// What the modeless setting dialogs ask of the main window. Every hook may be empty (tests).
#include <QWidget>

#include <functional>
#include <string>

namespace vexel {

struct Workspace;

struct PropertiesDialogHooks {
    std::function<void()> FormPaint;                              // redraw the view
    std::function<void()> MenuChanged;                            // show the menu items' new state
    std::function<void(const std::string&)> ExceptionHandler;     // the application's handler
};

// Enables or disables the menu item that opens a dialog and shows the menu's new state.
void SetDialogMenuItem(Workspace& ws, const PropertiesDialogHooks& hooks, const char* item, bool enabled);

// A launcher's first step: the visible dialog of that class owned by owner, raised; null when
// none is open.
template <class Dialog>
Dialog* RaiseOpenDialog(QWidget* owner) {
    for (Dialog* open : owner->findChildren<Dialog*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (open->isVisible()) {
            open->raise();
            open->activateWindow();
            return open;
        }
    }
    return nullptr;
}

}  // namespace vexel
