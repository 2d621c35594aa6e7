/*
 * Checks the menu model, which holds a state for each row of the menu table, applies the check and
 * radio rules on a click, and exchanges states with three mirror structures. Push copies the
 * model's states into the mirrors, and Pull brings changes made there back into the model. Items
 * are looked up by name, so the mirror list and the table have to agree on names.
 */
#include "app/MainMenuModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MainMenuTable.h"

namespace vexel {
namespace {

// Counts the listed pointers that fall within the owner's own bytes. Addresses are compared as
// bytes, and the end is exclusive, so a field of an object lying directly behind is not counted.
template <class Owner>
size_t FieldsInside(const Owner& owner, const std::vector<std::pair<std::string, MenuItemState*>>& fields) {
    const auto* begin = reinterpret_cast<const char*>(&owner);
    size_t n = 0;
    for (const auto& [name, field] : fields) {
        const auto* p = reinterpret_cast<const char*>(field);
        if (p >= begin && p < begin + sizeof(Owner)) ++n;
    }
    return n;
}

TEST(MenuMirror, CoversEveryMemberOfMenuStateAndProgramMenuItems) {
    MenuState menu;
    ProgramMenuItems program;
    ViewState view;
    const auto fields = MenuMirrorFields(menu, program, view);
    // MenuState and ProgramMenuItems hold nothing but items: a member missing from the mirror
    // shows as a size that the listed members do not fill.
    EXPECT_EQ(FieldsInside(menu, fields) * sizeof(MenuItemState), sizeof(MenuState));
    EXPECT_EQ(FieldsInside(program, fields) * sizeof(MenuItemState), sizeof(ProgramMenuItems));
    // Every mirrored name must also exist in the table, since the name is what connects a field to
    // its menu item.
    for (const auto& [name, field] : fields) EXPECT_NE(FindMainMenuItem(name), nullptr) << name;
}

TEST(MenuMirror, PushGivesTheMirrorsTheMenuItemsAndPullTakesThemBack) {
    MainMenuModel items;
    MenuState menu;
    ProgramMenuItems program;
    ViewState view;
    items["Verbose1"].Checked = true;
    items.Push(menu, program, view);
    EXPECT_TRUE(menu.Verbose1.Checked);
    // Start-up captions come from the menu, not from the mirrors' own first values.
    EXPECT_EQ(menu.NormalModeViewer1.Caption, "Nornal Mode Vib. Viewer");
    EXPECT_EQ(menu.InvokeMolekel1.Caption, "Invoke Molekel");
    EXPECT_EQ(view.N111Axis1.Caption, "(1, 1, 1) Axis");

    // One item is changed in each of the three mirrors, so a Pull that skipped one of them would
    // be noticed.
    menu.Undo1 = {false, true, true, "Undo -- Delete Atom"};
    program.Tinker1.Enabled = true;
    view.ResetTranslation1.Enabled = true;
    items.Pull(menu, program, view);
    EXPECT_TRUE(items["Undo1"].Enabled);
    EXPECT_EQ(items["Undo1"].Caption, "Undo -- Delete Atom");
    EXPECT_TRUE(items["Tinker1"].Enabled);
    EXPECT_TRUE(items["ResetTranslation1"].Enabled);
}

TEST(MainMenuModel, StartsWithTheTableStates) {
    MainMenuModel items;
    for (const MainMenuItem& row : MainMenuItems()) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(items[row.Name].Checked, row.Checked);
        EXPECT_EQ(items[row.Name].Enabled, row.Enabled);
        EXPECT_EQ(items[row.Name].Visible, row.Visible);
        EXPECT_EQ(items[row.Name].Caption, row.Caption);
    }
    // An unknown name throws instead of adding an entry, so a misspelt item name shows up at once.
    EXPECT_THROW(items["NoSuchItem1"], std::out_of_range);
}

TEST(MainMenuModel, ClicksFollowCheckAndRadioRules) {
    struct Case {
        const char* title;
        std::vector<const char*> clicks;
        std::vector<const char*> checked;    // of the items looked at
        std::vector<const char*> unchecked;
    };
    // A click may change several marks, so each case names the items that must end up checked and
    // unchecked. Some rely on start-up marks: BallAndStick1 is never clicked, yet must still be
    // checked after Wire1 is.
    const std::vector<Case> cases = {
        {"checking a radio item unchecks the others of its submenu",
         {"AutoRotationaboutX1", "AutoRotationaboutZ1"}, {"AutoRotationaboutZ1"},
         {"AutoRotationaboutX1", "AutoRotationaboutY1", "N111Axis1"}},
        {"a second click on the checked radio item leaves the group with none checked",
         {"AutoRotationaboutY1", "AutoRotationaboutY1"}, {},
         {"AutoRotationaboutX1", "AutoRotationaboutY1", "AutoRotationaboutZ1", "N111Axis1"}},
        {"the checked one of the start-up pair unchecks itself", {"GaussianOutputCoordinate1"}, {},
         {"GaussianOutputCoordinate1", "GaussianOutputCoordinate2"}},
        {"radio items of other submenus stay as they are", {"Wire1"}, {"Wire1", "BallAndStick1"}, {}},
        {"a radio item that does not check itself is left to its command", {"UseFMO41GUI1"}, {"UseFMO55GUI1"},
         {"UseFMO41GUI1"}},
        {"a check item without command toggles", {"Verbose1"}, {"Verbose1"}, {}},
        {"a plain command keeps its mark", {"Quit1"}, {}, {"Quit1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // A new model for each case, so that every click sequence begins with the marks of the
        // table.
        MainMenuModel items;
        for (const char* name : c.clicks) items.Click(name);
        for (const char* name : c.checked) EXPECT_TRUE(items[name].Checked) << name;
        for (const char* name : c.unchecked) EXPECT_FALSE(items[name].Checked) << name;
    }
}

TEST(MainMenuModel, ClickReportsTheItemsItChanged) {
    MainMenuModel items;
    items.Click("AutoRotationaboutX1");
    // The clicked item comes first, followed by the one that lost its mark. Radio items that were
    // already unchecked are not reported.
    EXPECT_EQ(items.Click("AutoRotationaboutY1"), (std::vector<std::string>{"AutoRotationaboutY1", "AutoRotationaboutX1"}));
    // A plain command changes no mark, so its click reports an empty list.
    EXPECT_TRUE(items.Click("Quit1").empty());
}

}  // namespace
}  // namespace vexel
