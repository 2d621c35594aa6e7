/*
 * Stores the flag before calling MenuChanged, so the hook can see it; an empty hook is skipped.
 */
#include "app/ui/PropertiesDialogHooks.h"

#include "app/Workspace.h"

namespace vexel {

void SetDialogMenuItem(Workspace& ws, const PropertiesDialogHooks& hooks, const char* item, bool enabled) {
    ws.menuItems[item].Enabled = enabled;
    if (hooks.MenuChanged) hooks.MenuChanged();
}

}  // namespace vexel
