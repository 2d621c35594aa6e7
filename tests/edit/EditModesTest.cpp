/*
 * Drives the mode items of the edit menu and checks how choosing one affects the others. A click
 * passes through Choose, which flips the item's mark and then runs its handler; the handler
 * updates the marks, the picked atoms, the edit-mode flag, the two window mirrors and the index
 * given to the tool box. The helpers that open a window only set the state by which it counts as
 * open, so no real window is needed. The last tests cover the routines that reset, enable, disable
 * or recaption many items at once.
 */
#include <gtest/gtest.h>

#include "edit/EditModes.h"
#include "model/LoadServices.h"
#include "tests/edit/EditWorld.h"

namespace vexel::test {
namespace {

class EditModes : public ::testing::Test {
protected:
    EditWorld w;
    std::vector<int> toolBox;  // indexes the Edit Tool Box was given

    void OpenToolBox() {
        // A disabled "open" item is what marks the box as open; the callback then records each
        // index the box would be given.
        w.menu.ShowEditToolBox1.Enabled = false;
        w.session.SetEditToolBoxIndex = [this](int i) { toolBox.push_back(i); };
    }
    void OpenLocalStructureDefiner() { w.edit.LocalStructureDefinerOpen = true; }
    void OpenCloselyLocatedAtoms() { w.menu.FindCloselyLocatedAtoms1.Enabled = false; }
    void Choose(ModeItem item) {
        EditContext ctx = w.Context();
        // The mark flips before the handler runs, so the handler meets the new state. Choosing the
        // same item twice therefore reaches it first as marked and then as unmarked.
        ToggleModeItem(w.menu, item);
        ModeItemClick(ctx, item);
    }
    std::vector<std::string> Checked() {
        // Names are gathered in the order of the enumeration, so a test that expects several of
        // them must list them in that order.
        std::vector<std::string> names;
        for (int k = 0; k < kModeItems; ++k)
            if (ModeItemState(w.menu, static_cast<ModeItem>(k)).Checked)
                names.emplace_back(ModeItemName(static_cast<ModeItem>(k)));
        return names;
    }
    void Pick(int32_t a, int32_t b) {
        w.edit.SelectedAtom1 = a;
        w.edit.SelectedAtom2 = b;
    }
};

TEST_F(EditModes, EveryItemKnowsItsNameAndState) {
    for (int k = 0; k < kModeItems; ++k) {
        const ModeItem item = static_cast<ModeItem>(k);
        EXPECT_EQ(ModeItemByName(ModeItemName(item)), item);
        ModeItemState(w.menu, item).Checked = true;
        // The marks pile up from round to round, so the count must be k + 1. Two items sharing one
        // state would leave it behind.
        EXPECT_EQ(Checked().size(), static_cast<size_t>(k) + 1);  // each item its own mirror
    }
    EXPECT_FALSE(ModeItemByName("Undo1").has_value());
}

TEST_F(EditModes, AtMostOneModeIsOn) {
    Choose(ModeItem::MakeBond);
    Choose(ModeItem::RotateGroupAroundBond1);
    EXPECT_EQ(Checked(), (std::vector<std::string>{"RotateGroupAroundBond1"}));
    Choose(ModeItem::DeleteBond);
    EXPECT_EQ(Checked(), (std::vector<std::string>{"DeleteBond"}));
    Choose(ModeItem::BondAngle1);
    EXPECT_EQ(Checked(), (std::vector<std::string>{"BondAngle1"}));
    Choose(ModeItem::AlignFourAtoms1);
    EXPECT_EQ(Checked(), (std::vector<std::string>{"AlignFourAtoms1"}));
    Choose(ModeItem::ModifyBondAngle1);
    EXPECT_EQ(Checked(), (std::vector<std::string>{"ModifyBondAngle1"}));
    Choose(ModeItem::DihedralAngle1);
    EXPECT_EQ(Checked(), (std::vector<std::string>{"DihedralAngle1"}));
}

TEST_F(EditModes, ASecondClickTurnsTheModeOffAndKeepsEditModeOn) {
    // Both windows have to count as open for both mirrors to follow: form105 goes with the local
    // structure definer, form121 with the closely located atoms.
    OpenLocalStructureDefiner();
    OpenCloselyLocatedAtoms();
    Choose(ModeItem::DeleteBond);
    EXPECT_EQ(w.edit.form105.Label, "Delete Bond");
    EXPECT_EQ(w.edit.form105.AtomBoxEnabled, (std::array<bool, 4>{true, true, false, false}));
    Choose(ModeItem::DeleteBond);
    EXPECT_TRUE(Checked().empty());
    for (const ModeMirror* m : {&w.edit.form105, &w.edit.form121}) {
        EXPECT_EQ(m->Label, "-----------");
        EXPECT_EQ(m->AtomBoxEnabled, (std::array<bool, 4>{false, false, false, false}));
    }
    // Switching off the last mode does not end edit mode as a whole, unlike a measurement, which
    // does.
    EXPECT_TRUE(w.session.EditModeOn);
}

TEST_F(EditModes, MoveAtomShowsItsModeWhateverItsMark) {
    OpenLocalStructureDefiner();
    OpenCloselyLocatedAtoms();
    Choose(ModeItem::MoveAtom);
    // The second click takes the mark away again, yet both mirrors go on showing the mode with its
    // one atom box.
    Choose(ModeItem::MoveAtom);
    for (const ModeMirror* m : {&w.edit.form105, &w.edit.form121}) {
        EXPECT_EQ(m->Label, "Move Atom");
        EXPECT_EQ(m->AtomBoxEnabled, (std::array<bool, 4>{true, false, false, false}));
    }
}

TEST_F(EditModes, MeasuringClearsTheEditModesAndThePicks) {
    OpenLocalStructureDefiner();
    OpenToolBox();
    Choose(ModeItem::MakeBond);
    // A half-finished pick, with only the first atom chosen, that the measurement must throw away.
    Pick(3, 0);
    Choose(ModeItem::InteratomicDistance1);
    EXPECT_EQ(Checked(), (std::vector<std::string>{"InteratomicDistance1"}));
    EXPECT_FALSE(w.session.EditModeOn);
    EXPECT_EQ(w.edit.SelectedAtom1, 0);
    EXPECT_EQ(w.edit.form105.Label, "Measure Distance");
    EXPECT_EQ(w.edit.form105.AtomBoxEnabled, (std::array<bool, 4>{true, true, false, false}));
    EXPECT_TRUE(w.edit.form105.ExecuteEnabled);
    // An index of -1 leaves the box with no item selected.
    EXPECT_EQ(toolBox.back(), -1);
    Choose(ModeItem::InteratomicDistance1);
    EXPECT_FALSE(w.edit.form105.ExecuteEnabled);
}

TEST_F(EditModes, SubstituentsKeepThePicksAndShowNoMode) {
    OpenLocalStructureDefiner();
    OpenCloselyLocatedAtoms();
    Choose(ModeItem::RotateGroupAroundBond1);
    // The same half-finished pick as in the measuring test, but here it must survive the change of
    // mode.
    Pick(4, 0);
    Choose(ModeItem::AddMethyl);
    EXPECT_EQ(Checked(), (std::vector<std::string>{"AddMethyl"}));
    EXPECT_EQ(w.edit.SelectedAtom1, 4);
    for (const ModeMirror* m : {&w.edit.form105, &w.edit.form121}) {
        EXPECT_EQ(m->Label, "-----------");
        EXPECT_EQ(m->AtomBoxEnabled, (std::array<bool, 4>{false, false, false, false}));
    }
}

TEST_F(EditModes, ModifyItemsDoNotRefreshTheToolBox) {
    OpenToolBox();
    Choose(ModeItem::MakeBond);
    EXPECT_EQ(toolBox.back(), 4);
    // The number of calls is kept because the last index alone could not tell a missing refresh
    // from a repeated one.
    const size_t calls = toolBox.size();
    Choose(ModeItem::ModifyBondLength1);
    EXPECT_FALSE(w.menu.MakeBond.Checked);
    EXPECT_EQ(toolBox.size(), calls);  // still showing "Make Bond"
}

TEST_F(EditModes, AlignFourAtomsLeavesTheCloselyLocatedWindowAndEditModeOn) {
    OpenCloselyLocatedAtoms();
    OpenLocalStructureDefiner();
    Choose(ModeItem::DeleteAtom);
    // Edit mode and the label of form121 are set to values that the click before did not leave, so
    // any write to them by the next click would show.
    w.session.EditModeOn = false;
    w.edit.form121.Label = "as it was";
    Choose(ModeItem::AlignFourAtoms1);
    EXPECT_EQ(w.edit.form121.Label, "as it was");
    EXPECT_EQ(w.edit.form105.Label, "-----------");
    EXPECT_FALSE(w.session.EditModeOn);
    EXPECT_EQ(Checked(), (std::vector<std::string>{"AlignFourAtoms1"}));
}

TEST_F(EditModes, GlycosylOpensItsWindowOnce) {
    int opened = 0;
    w.edit.windows.ShowGlycosylSet = [&] { ++opened; };
    Choose(ModeItem::AddGlycosyl);
    Choose(ModeItem::AddGlycosyl);
    // Two clicks open the window once. The second one unmarks the item but leaves GlycosylSetShown
    // set.
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(w.edit.GlycosylSetShown);
    EXPECT_EQ(w.edit.GlycosylAnomer, "alpha");
    EXPECT_FALSE(w.menu.AddGlycosyl.Checked);
}

TEST_F(EditModes, ResetEditButtonsEndsAllTwentyTwoEditModes) {
    OpenToolBox();
    // With every item marked beforehand, the three that keep their mark are exactly the ones the
    // reset passes over: the measurements.
    for (int k = 0; k < kModeItems; ++k) ModeItemState(w.menu, static_cast<ModeItem>(k)).Checked = true;
    w.session.EditModeOn = true;
    Pick(5, 6);
    ModelContext ctx = w.Context();
    ResetEditButtons(ctx);
    EXPECT_EQ(Checked(), (std::vector<std::string>{"InteratomicDistance1", "BondAngle1", "DihedralAngle1"}));
    EXPECT_FALSE(w.session.EditModeOn);
    EXPECT_EQ(toolBox, (std::vector<int>{-1}));
    EXPECT_EQ(w.edit.SelectedAtom1, 5);  // picks, mirrors and enabled states stay
}

TEST_F(EditModes, ResetEditButtonsKeepsASubstituentBeingPlaced) {
    OpenToolBox();
    // While a user-defined substituent is being placed, the reset changes neither the mark nor the
    // tool box index.
    w.session.AddingUserSubstituent = true;
    w.menu.UserDefined1.Checked = true;
    ModelContext ctx = w.Context();
    ResetEditButtons(ctx);
    EXPECT_TRUE(w.menu.UserDefined1.Checked);
    EXPECT_TRUE(toolBox.empty());
}

TEST_F(EditModes, SafetyModeCaptionsAndSwitches) {
    EditContext ctx = w.Context();
    // The handler reads the mark and does not flip it, so the test sets it before each call.
    w.menu.EnableSafetyMode1.Checked = true;
    EnableSafetyMode1Click(ctx);
    // The captions are compared to the letter: two blanks follow "Delete Atom" but only one
    // follows "Add Hydrogen".
    EXPECT_EQ(w.menu.DeleteAtom.Caption, "Delete Atom  [ Safety Mode ]");
    EXPECT_EQ(w.menu.AddHydrogen.Caption, "Add Hydrogen [ Safety Mode ]");
    EXPECT_TRUE(w.session.SafetyMode);
    w.menu.EnableSafetyMode1.Checked = false;
    EnableSafetyMode1Click(ctx);
    EXPECT_EQ(w.menu.DeleteAtom.Caption, "Delete Atom");
    EXPECT_EQ(w.menu.AddHydrogen.Caption, "Add Hydrogen");
    EXPECT_FALSE(w.session.SafetyMode);
}

TEST_F(EditModes, DisableAndEnableTouchTwentyItems) {
    EditContext ctx = w.Context();
    // Enabled here so that its staying enabled shows that the routine passes it over; further down
    // it is disabled for the same check on EnableEditButtons.
    w.menu.AlignFourAtoms1.Enabled = true;  // as after a second molecule
    DisableEditButtons(ctx);
    int disabled = 0;
    for (int k = 0; k < kModeItems; ++k)
        if (!ModeItemState(w.menu, static_cast<ModeItem>(k)).Enabled) ++disabled;
    // The five items left out are the user-defined substituent, the alignment of four atoms and
    // the three measurements.
    EXPECT_EQ(disabled, 20);
    EXPECT_TRUE(w.menu.UserDefined1.Enabled);
    EXPECT_TRUE(w.menu.AlignFourAtoms1.Enabled);
    EXPECT_TRUE(w.menu.InteratomicDistance1.Enabled);
    w.menu.AlignFourAtoms1.Enabled = false;
    EnableEditButtons(ctx);
    EXPECT_TRUE(w.menu.AddFormyl.Enabled);
    EXPECT_FALSE(w.menu.AlignFourAtoms1.Enabled);  // only a second molecule enables it
}

}  // namespace
}  // namespace vexel::test
