/*
 * Checks the static main menu table against literal expectations: its size, its parent links, the
 * kinds of its items, their texts, their start-up states and their radio groups. The tests walk
 * MainMenuItems() in table order, look single rows up with FindMainMenuItem() and sort rows with
 * IsSubmenu() and IsSeparator(). Nothing is modified, so the tests need no fixture and no order
 * among themselves. An item added, moved or reworded in the table has to be matched by the counts
 * and lists here.
 */
#include "app/MainMenuTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vexel {
namespace {

// Names come back in table order, so a caller comparing with a literal list also checks the order
// of the rows. The predicate is a plain function pointer, which only a lambda without captures can
// convert to.
std::vector<std::string> NamesWhere(bool (*pred)(const MainMenuItem&)) {
    std::vector<std::string> names;
    for (const MainMenuItem& item : MainMenuItems())
        if (pred(item)) names.emplace_back(item.Name);
    return names;
}

TEST(MainMenuTable, HoldsEveryItemOnceWithParentsFirst) {
    const auto& items = MainMenuItems();
    // 351 is the sum of the five kinds counted in the next test: 11 + 49 + 247 + 7 + 37. A new
    // item changes this number and one of those.
    ASSERT_EQ(items.size(), 351u);
    std::set<std::string_view> seen;
    for (const MainMenuItem& item : items) {
        SCOPED_TRACE(item.Name);
        // A top menu has an empty Parent string, so its first character tells the two cases apart.
        // The parent is looked up in seen before the item itself is inserted, which also rejects
        // an item that names itself as its parent.
        if (*item.Parent) {
            EXPECT_TRUE(seen.count(item.Parent)) << "parent after child";
            EXPECT_TRUE(IsSubmenu(*FindMainMenuItem(item.Parent)));
        }
        EXPECT_TRUE(seen.insert(item.Name).second) << "name twice";
        // Comparing addresses shows that the lookup returns the row of the table and not a copy.
        // It also catches doubled names, because one name can lead to only one of the two rows.
        EXPECT_EQ(FindMainMenuItem(item.Name), &item);
    }
    EXPECT_EQ(FindMainMenuItem("NoSuchItem1"), nullptr);
}

TEST(MainMenuTable, CountsTopMenusSeparatorsCommandsCheckItemsAndSubmenus) {
    int top = 0, separators = 0, commands = 0, checkOnly = 0, submenus = 0;
    for (const MainMenuItem& item : MainMenuItems()) {
        // The branches are tried in order and an item counts once, in the first that fits, so the
        // five totals add up to the whole table. A submenu that was wrongly given a command would
        // be counted under commands, and both totals would be off.
        if (!*item.Parent) {
            ++top;
            EXPECT_FALSE(item.HasCommand);
        } else if (IsSeparator(item)) {
            ++separators;
        } else if (item.HasCommand) {
            ++commands;
        } else if (IsSubmenu(item)) {
            ++submenus;
        } else {
            ++checkOnly;
            // What is left opens nothing and runs nothing, so toggling its own check mark is the
            // one thing it can do.
            EXPECT_TRUE(item.AutoCheck) << item.Name;
        }
    }
    EXPECT_EQ(top, 11);
    EXPECT_EQ(separators, 49);
    EXPECT_EQ(commands, 247);
    EXPECT_EQ(checkOnly, 7);
    EXPECT_EQ(submenus, 37);
}

// A submenu only opens its items: were it a command, the menu would keep it disabled until that
// command is built, and its items with it.
TEST(MainMenuTable, NoSubmenuIsACommand) {
    for (const MainMenuItem& item : MainMenuItems()) {
        if (IsSubmenu(item)) {
            EXPECT_FALSE(item.HasCommand) << item.Name;
        }
    }
    // One submenu is named outright, so the loop cannot pass merely because IsSubmenu() is false
    // for every row.
    EXPECT_TRUE(IsSubmenu(*FindMainMenuItem("ImposePointGroupSymmetry1")));
}

TEST(MainMenuTable, TopMenusInMenuBarOrder) {
    std::vector<std::string> captions;
    for (const MainMenuItem& item : MainMenuItems())
        if (!*item.Parent) captions.push_back(std::string(item.Name) + "=" + item.Caption);
    // Each entry pairs the internal name with the visible caption, which often differ: Display is
    // shown as Models. The vector comparison fixes the order from left to right as well.
    EXPECT_EQ(captions, (std::vector<std::string>{"File1=File", "Edit1=Edit", "Display=Models", "Preference=Preferences",
                                                  "Miscellaneous=Miscellaneous", "Tool=Utilities",
                                                  "Calculations1=Calculations", "AdvancedTools1=Tools", "Viewer1=FMO",
                                                  "Elg1=ELG", "About=About"}));
}

TEST(MainMenuTable, ItemsKeepTheirCaptionsByteForByte) {
    struct Case {
        const char* name;
        const char* caption;
    };
    // Trailing blanks, inner quotes and unusual spellings belong to the expected text. Changing
    // one in the table without changing it here, or the other way round, fails the test.
    const std::vector<Case> cases = {
        {"New1", "Load New PDB File ( *.pdb )"},
        {"LoadNewGAMESSPunchpunforCubeMO", "Punch ( *.pun ) for $CUBE( Molecular Orbitals )   "},
        {"LoadNewPCGAMESSOutputoutforPESScan1", "Extract Optimized Geometries from Firefly Relaxed PES Scan ( *.out ) "},
        {"AdjusttoYZPlanesigmavplane1", "\"To YZ Plane ( sigma-v ' plane )\""},
        {"DotSurfaceandWire1", "With Dotted Molecular Surfacee"},
        {"NormalModeViewer1", "Nornal Mode Vib. Viewer"},
        {"FMOInput1", "FMO 5.5 (GAMESS) Control Panel"},
        {"N36", "NMR Shielding Tensor"},
        {"N60", "-"},
        {"PronunciationofVexel1", "How to pronouce Vexel"},
        {"InvokeMolekel1", "Invoke Molekel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The assertion ends the test at a missing name, because the next line dereferences the
        // result.
        ASSERT_NE(FindMainMenuItem(c.name), nullptr);
        EXPECT_EQ(std::string(FindMainMenuItem(c.name)->Caption), c.caption);
    }
}

TEST(MainMenuTable, StartUpStatesShortcutsAndHints) {
    // Wraps NamesWhere() under a short name; the lambdas passed below capture nothing and so still
    // convert to its pointer parameter.
    auto names = [](bool (*pred)(const MainMenuItem&)) { return NamesWhere(pred); };
    EXPECT_EQ(names([](const MainMenuItem& i) { return i.Checked; }),
              (std::vector<std::string>{"BallAndStick1", "GaussianOutputCoordinate1", "ShowSelectedAtomNumber1",
                                        "SkipHydrogenBondDetection1", "ShowAlphaHelixRed1", "ShowBetaSheetYellow1",
                                        "ShowBetaTurnGreen1", "ShowBackbonewhite1", "UseFMO55GUI1"}));
    EXPECT_EQ(names([](const MainMenuItem& i) { return !i.Visible; }),
              (std::vector<std::string>{"ShowatomsitelabelofCIF1", "LoadMOPACOutputforReactionPath1", "OpenGLTest1",
                                        "MetaballOption1"}));
    // The map sorts by item name, so the position of an item in the table does not matter here,
    // while a fourth shortcut anywhere would fail the comparison.
    std::map<std::string, std::string> shortcuts;
    for (const MainMenuItem& i : MainMenuItems())
        if (*i.Shortcut) shortcuts[i.Name] = i.Shortcut;
    EXPECT_EQ(shortcuts, (std::map<std::string, std::string>{{"New1", "Ctrl+L"}, {"Save", "Ctrl+S"}, {"SaveAsPDB", "Ctrl+A"}}));
    EXPECT_EQ(std::string(FindMainMenuItem("Save")->Hint), "-- disabled for PDB containing ATOM record or non-PDB --");
    EXPECT_EQ(std::string(FindMainMenuItem("DumpDiff2")->Hint), "Two molecules should have identical connectivity. ");
    EXPECT_EQ(std::string(FindMainMenuItem("CompleteMissingH1")->Hint), " (  by HETATM/CONECT Record )");
    EXPECT_FALSE(FindMainMenuItem("Save")->Enabled);
    EXPECT_FALSE(FindMainMenuItem("ShowAlphaHelixRed1")->Enabled);
    EXPECT_TRUE(FindMainMenuItem("Quit1")->Enabled);
}

TEST(MainMenuTable, RadioGroupsAreTheRadioItemsOfOneSubmenu) {
    std::map<std::string, std::vector<std::string>> groups;
    for (const MainMenuItem& i : MainMenuItems())
        if (*i.RadioGroup) {
            // A group carries the name of the submenu that holds it, so a group cannot span two
            // menus. One side is made a std::string so that the texts are compared and not two
            // pointers.
            EXPECT_EQ(std::string(i.RadioGroup), i.Parent) << i.Name;
            groups[i.RadioGroup].push_back(i.Name);
        }
    // Within a group the members stand in table order. A group may have a single member, as Edit1
    // has, and other items of the same submenu may stay outside it.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"Atom1", {"MoveAtom", "DeleteAtom", "ChangeAtom", "AddHydrogen"}},
        {"Bond1", {"MakeBond", "DeleteBond"}},
        {"EditGroup", {"MoveGroupAlongBond1", "MoveGroupwithAngleChange1", "RotateGroupAroundBond1"}},
        {"ReplaceHwith1",
         {"AddMethyl", "AddSP2", "AddSP1", "AddPhenyl", "AddGlycosyl", "AddOH", "AddFormyl", "AddNH2", "UserDefined1"}},
        {"Edit1", {"AlignFourAtoms1"}},
        {"Modify1", {"ModifyBondLength1", "ModifyBondAngle1", "ModifyDihedralAngle"}},
        {"Display", {"BallAndStick1", "CPK1", "TrapezoidalQuad1"}},
        {"Stick2", {"Stick1", "SeeThrough1", "SeeThrough2"}},
        {"Wire2", {"Wire1", "RainbowWire1", "WirecoloredbychainID1", "WirecoloredbySecondaryStructure1",
                   "DotSurfaceandWire1"}},
        {"Preference", {"GaussianOutputCoordinate1", "GaussianOutputCoordinate2"}},
        {"SpinAbout1", {"AutoRotationaboutX1", "AutoRotationaboutY1", "AutoRotationaboutZ1", "N111Axis1"}},
        {"Tool", {"InteratomicDistance1", "BondAngle1", "DihedralAngle1"}},
        {"GUIforFMO1", {"UseFMO41GUI1", "UseFMO53GUI1", "UseFMO54GUI1", "UseFMO55GUI1"}},
    };
    EXPECT_EQ(groups, expected);
    // The FMO version items are radio items that do not check themselves.
    EXPECT_FALSE(FindMainMenuItem("UseFMO41GUI1")->AutoCheck);
    EXPECT_TRUE(FindMainMenuItem("AutoRotationaboutX1")->AutoCheck);
}

}  // namespace
}  // namespace vexel
