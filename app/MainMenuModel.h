#pragma once
// The state of every main-menu item (check mark, enabled, visible, caption), kept by name so
// that core steps and the menu widgets agree. Core steps read and write the mirrors in
// MenuState, ProgramMenuItems and ViewState; Push copies the items into those mirrors before a step and
// Pull copies them back after it, for every mirrored item, by name.
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/ViewState.h"
#include "settings/MenuState.h"
#include "settings/ProgramLocations.h"

namespace vexel {

// The items of the mirrors, by name.
std::vector<std::pair<std::string, MenuItemState*>> MenuMirrorFields(MenuState& menu, ProgramMenuItems& programMenu,
                                                                     ViewState& view);

class MainMenuModel {
public:
    // Every item in its start-up state.
    MainMenuModel();

    bool Contains(std::string_view name) const;
    // The item of that name; throws std::out_of_range for an unknown name.
    MenuItemState& operator[](std::string_view name);
    const MenuItemState& operator[](std::string_view name) const;

    // A click on the item: an item that checks itself toggles its mark; a radio item that is
    // now checked unchecks the other radio items of its submenu (so a second click on the
    // checked one leaves the group with none checked). Returns the names whose state changed.
    std::vector<std::string> Click(std::string_view name);

    // Items into the mirrors (before a core step) and back (after it).
    void Push(MenuState& menu, ProgramMenuItems& programMenu, ViewState& view) const;
    void Pull(MenuState& menu, ProgramMenuItems& programMenu, ViewState& view);

private:
    std::unordered_map<std::string, MenuItemState> items_;
public:
    bool operator==(const MainMenuModel&) const = default;
};

}  // namespace vexel
