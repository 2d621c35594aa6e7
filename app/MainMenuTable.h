#pragma once
// The main menu as data: one row per item, in menu order (top menus in menu-bar order, each
// item after its parent). The window layer builds the menu bar from it; tests list it without
// widgets.
#include <string>
#include <string_view>
#include <vector>

namespace vexel {

struct MainMenuItem {
    const char* Name;        // the item's given name; a separator has its own name and caption "-"
    const char* Caption;
    const char* Parent;      // "" for a top menu
    const char* RadioGroup;  // "" for an item that is no radio item, else its submenu's name
    bool AutoCheck;          // a click toggles the check mark before the command runs
    const char* Shortcut;    // "Ctrl+L", or ""
    bool Checked;            // start-up states
    bool Enabled;
    bool Visible;
    bool HasCommand;         // the item runs a command when clicked
    const char* Hint;
};

// All 351 items.
const std::vector<MainMenuItem>& MainMenuItems();

// The row of the item of that name, nullptr for an unknown name.
const MainMenuItem* FindMainMenuItem(std::string_view name);

bool IsSeparator(const MainMenuItem& item);
// A top menu or an item with items under it.
bool IsSubmenu(const MainMenuItem& item);

}  // namespace vexel
