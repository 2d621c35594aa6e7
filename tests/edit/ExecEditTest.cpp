#include <gtest/gtest.h>

#include <algorithm>

#include "edit/EditModes.h"
#include "edit/ExecEdit.h"
#include "edit/Measuring.h"
#include "platform/Format.h"
#include "tests/edit/EditWorld.h"

namespace vexel::test {
namespace {

// C1-C2, C2 with C3 (carrying H6), C4 and C5; O7 stands apart without bonds.
std::vector<std::string> BranchedWithLoneWater() {
    return {Hetatm(1, " C", "BRA", 'A', 1, -1.5, 0, 0),  Hetatm(2, " C", "BRA", 'A', 1, 0, 0, 0),
            Hetatm(3, " C", "BRA", 'A', 1, 0.5, 1.4, 0),  Hetatm(4, " C", "BRA", 'A', 1, 0.5, -0.7, 1.2),
            Hetatm(5, " C", "BRA", 'A', 1, 0.5, -0.7, -1.2), Hetatm(6, " H", "BRA", 'A', 1, 0.1, 2.4, 0),
            Hetatm(7, " O", "HOH", 'A', 2, 4, 4, 4),
            Conect({1, 2}), Conect({2, 1, 3, 4, 5}), Conect({3, 2, 6}), Conect({4, 2}), Conect({5, 2}),
            Conect({6, 3})};
}

class ExecEdit : public InOwnFolder {
protected:
    EditWorld w;
    int changeShown = 0, moveShown = 0;

    void SetUp() override {
        InOwnFolder::SetUp();
        w.edit.windows.ShowChangeAtom = [this] { ++changeShown; };
        w.edit.windows.ShowMoveAtom = [this] { ++moveShown; };
        w.Load(BranchedWithLoneWater());
    }
    void Check(ModeItem item) {
        if (!ModeItemState(w.menu, item).Checked) ToggleModeItem(w.menu, item);
        EditContext ctx = w.Context();
        ModeItemClick(ctx, item);
    }
    ExecEditOutcome Execute(std::array<std::string, 4> boxes) {
        EditContext ctx = w.Context();
        return Form121Execute(ctx, boxes);
    }
    Vec3 P(int32_t n) const { return ModelPosition(w.mol, n); }
};

// The measurements write one Worksheet line each, in their formats, and change nothing else.
TEST_F(ExecEdit, MeasurementsWriteOneLineInTheirFormats) {
    const double angle = Degrees(BondAngleRadians(P(1), P(2), P(3)));
    const double dihedral = Degrees(SignedDihedralRadians(P(1), P(2), P(3), P(6)));
    const struct {
        ModeItem Item;
        std::array<std::string, 4> Boxes;
        std::string Line;
    } cases[] = {
        {ModeItem::InteratomicDistance1, {"3", "7", "", ""},
         "Interatomic Distance #3 - #7 = " + Format("%3.4f", Length(P(7) - P(3))) + " Angstrom"},
        {ModeItem::BondAngle1, {"1", "2", "3", ""},
         "Bond Angle #1 - #2 - #3 = " + Format("%3.4f", angle) + " degrees"},
        {ModeItem::DihedralAngle1, {"1", "2", "3", "6"},
         "Dihedral Angle #1 - #2 - #3 - #6 = " + Format("%4.4f", dihedral) + " degrees"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        Check(c.Item);
        const size_t before = w.log.Entries().size();
        const std::string text = w.mol.ExtractedPdb.Text();
        EXPECT_EQ(Execute(c.Boxes), ExecEditOutcome::Done);
        ASSERT_EQ(w.log.Entries().size(), before + 1);
        EXPECT_EQ(w.log.Entries().back(), c.Line);
        EXPECT_EQ(w.mol.ExtractedPdb.Text(), text);
        EXPECT_FALSE(w.edit.panel.Visible);
        EXPECT_TRUE(w.prompts.Messages().empty());
    }
}

// The modify and group modes prepare the group and set up the panel with the current value.
TEST_F(ExecEdit, ModifyModesSetUpThePanel) {
    const struct {
        ModeItem Item;
        std::array<std::string, 4> Boxes;
        PanelOperation Operation;
        bool LengthRow;
        double Value;
    } cases[] = {
        {ModeItem::MoveGroupAlongBond1, {"1", "2", "", ""}, PanelOperation::MoveGroupAlongBond, true, 1.5},
        {ModeItem::ModifyBondLength1, {"2", "3", "", ""}, PanelOperation::ModifyBondLength, true,
         Length(P(3) - P(2))},
        {ModeItem::RotateGroupAroundBond1, {"1", "2", "", ""}, PanelOperation::RotateGroupAroundBond, false, 0},
        {ModeItem::MoveGroupwithAngleChange1, {"1", "2", "3", ""}, PanelOperation::MoveGroupWithAngleChange, false,
         BondAngleRadians(P(1), P(2), P(3))},
        {ModeItem::ModifyBondAngle1, {"1", "2", "3", ""}, PanelOperation::ModifyBondAngle, false,
         BondAngleRadians(P(1), P(2), P(3))},
        {ModeItem::ModifyDihedralAngle, {"1", "2", "3", "6"}, PanelOperation::ModifyDihedralAngle, false,
         UnsignedDihedralRadians(P(1), P(2), P(3), P(6))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Item));
        w.edit.panel = AnglePanelState{};
        Check(c.Item);
        EXPECT_EQ(Execute(c.Boxes), ExecEditOutcome::Done);
        const AnglePanelState& p = w.edit.panel;
        EXPECT_TRUE(p.Visible);
        EXPECT_EQ(p.Operation, c.Operation);
        EXPECT_EQ(p.ScrollBar2Enabled, c.LengthRow);
        EXPECT_EQ(p.ScrollBar1Enabled, !c.LengthRow);
        if (c.Item != ModeItem::RotateGroupAroundBond1) {
            EXPECT_NEAR(p.currentValue, c.Value, 1e-12);
        }
        EXPECT_EQ(p.atom1, std::stoi(c.Boxes[0]));
        EXPECT_EQ(p.atom2, std::stoi(c.Boxes[1]));
    }
    EXPECT_EQ(w.edit.panel.Group, std::vector<int32_t>{6});  // the dihedral turns H6 alone
}

// A needed box that is empty, not a whole number, outside the model or repeated: one message,
// nothing run. Boxes the mode does not need are not read.
TEST_F(ExecEdit, BadAtomBoxesAreRefusedWithAMessage) {
    const struct {
        ModeItem Item;
        std::array<std::string, 4> Boxes;
        const char* Message;
    } cases[] = {
        {ModeItem::DeleteAtom, {"", "", "", ""}, "The specified atom number is invalid."},
        {ModeItem::DeleteAtom, {"C1", "", "", ""}, "The specified atom number is invalid."},
        {ModeItem::DeleteAtom, {"0", "", "", ""}, "The specified atom number is invalid."},
        {ModeItem::AddHydrogen, {"8", "", "", ""}, "The specified atom number is invalid."},
        {ModeItem::InteratomicDistance1, {"3", "", "", ""}, "At least, one of the specified atom number is invalid."},
        {ModeItem::InteratomicDistance1, {"3", "3", "", ""}, "At least, one of the specified atom number is invalid."},
        {ModeItem::MakeBond, {"3", "2.5", "", ""}, "At least, one of the specified atom number is invalid."},
        {ModeItem::BondAngle1, {"1", "2", "-1", ""}, "At least, one of the specified atom number is invalid."},
        {ModeItem::ModifyDihedralAngle, {"1", "2", "3", "1"}, "At least, one of the specified atom number is invalid."},
        {ModeItem::DihedralAngle1, {"1", "2", "3", "99999999999"},
         "At least, one of the specified atom number is invalid."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Boxes[0] + "," + c.Boxes[1] + "," + c.Boxes[2] + "," + c.Boxes[3]);
        Check(c.Item);
        const size_t shown = w.prompts.Messages().size();
        const size_t logged = w.log.Entries().size();
        const std::string text = w.mol.ExtractedPdb.Text();
        EXPECT_EQ(Execute(c.Boxes), ExecEditOutcome::Refused);
        const std::vector<std::string> m = w.prompts.Messages();
        ASSERT_EQ(m.size(), shown + 1);
        EXPECT_EQ(m.back(), c.Message);
        EXPECT_EQ(w.log.Entries().size(), logged);
        EXPECT_EQ(w.mol.ExtractedPdb.Text(), text);
        EXPECT_EQ(w.mol.MaxAtmNum, 7);
        EXPECT_FALSE(w.edit.panel.Visible);
    }
    // A one-atom mode ignores the boxes it does not need.
    Check(ModeItem::InteratomicDistance1);
    Check(ModeItem::DeleteAtom);
    const size_t shown = w.prompts.Messages().size();
    EXPECT_EQ(Execute({"7", "junk", "7", ""}), ExecEditOutcome::Searched);
    EXPECT_EQ(w.prompts.Messages().size(), shown);
    EXPECT_EQ(w.mol.MaxAtmNum, 6);
}

// No mode of the group checked (none, or a substituent mode or Align Four Atoms): nothing runs.
TEST_F(ExecEdit, WithoutAModeNothingRuns) {
    EXPECT_EQ(Execute({"1", "2", "3", "4"}), ExecEditOutcome::NoMode);
    Check(ModeItem::AddMethyl);
    EXPECT_EQ(Execute({"6", "", "", ""}), ExecEditOutcome::NoMode);
    EXPECT_EQ(w.mol.MaxAtmNum, 7);
    EXPECT_TRUE(w.prompts.Messages().empty());
}

// The edits that change atoms or bonds ask for a new search and clear the exact coordinates;
// the other one-atom modes open their windows.
TEST_F(ExecEdit, EditsChangeTheModelAndAskForANewSearch) {
    w.mol.HasInputCoords = true;
    w.session.HasGamessPreciseCoords = true;
    Check(ModeItem::MakeBond);
    EXPECT_EQ(Execute({"5", "7", "", ""}), ExecEditOutcome::Searched);
    EXPECT_FALSE(w.mol.HasInputCoords);
    EXPECT_FALSE(w.session.HasGamessPreciseCoords);
    EXPECT_EQ(w.mol.FirstMaxAtmNum, 0);
    EXPECT_EQ(w.mol.MaxAtmNum, 7);
    Check(ModeItem::DeleteBond);
    EXPECT_EQ(Execute({"5", "7", "", ""}), ExecEditOutcome::Searched);
    EXPECT_EQ(w.mol.MaxAtmNum, 7);
    Check(ModeItem::AddHydrogen);
    EXPECT_EQ(Execute({"6", "", "", ""}), ExecEditOutcome::Done);  // a hydrogen gets none
    EXPECT_EQ(w.mol.MaxAtmNum, 7);
    EXPECT_EQ(Execute({"7", "", "", ""}), ExecEditOutcome::Done);
    EXPECT_EQ(w.mol.MaxAtmNum, 8);
    Check(ModeItem::DeleteAtom);
    EXPECT_EQ(Execute({"8", "", "", ""}), ExecEditOutcome::Searched);
    EXPECT_EQ(w.mol.MaxAtmNum, 6);  // the water's oxygen, left alone, goes with its hydrogen
    const auto& log = w.log.Entries();
    EXPECT_NE(std::find(log.begin(), log.end(), "Lone atom was found."), log.end());
    Check(ModeItem::ChangeAtom);
    EXPECT_EQ(Execute({"4", "", "", ""}), ExecEditOutcome::Done);
    EXPECT_EQ(changeShown, 1);
    EXPECT_EQ(w.edit.changeAtom.ChangeAtomIndex, 4);
    Check(ModeItem::MoveAtom);
    EXPECT_EQ(Execute({"3", "", "", ""}), ExecEditOutcome::Done);
    EXPECT_EQ(moveShown, 1);
    EXPECT_EQ(w.edit.moveAtom.MoveAtomIndex, 3);
    EXPECT_FALSE(w.edit.moveAtom.MoveAtomFinished);
    EXPECT_TRUE(w.prompts.Messages().empty());
}

// After an edit that renumbers, the reference names the same atom; a deleted reference gives
// way to the atom that now bears its number.
TEST_F(ExecEdit, TheReferenceFollowsItsAtom) {
    Check(ModeItem::DeleteAtom);
    int32_t reference = 5;
    EditContext ctx = w.Context();
    // C3 goes with H6 and the lone water oxygen: C5 is atom 4 now.
    EXPECT_EQ(Form121Execute(ctx, {"3", "", "", ""}, &reference), ExecEditOutcome::Searched);
    EXPECT_EQ(w.mol.MaxAtmNum, 4);
    EXPECT_EQ(reference, 4);
    EXPECT_EQ(Form121Execute(ctx, {"1", "", "", ""}, &reference), ExecEditOutcome::Searched);
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(reference, 3);
    EXPECT_EQ(Form121Execute(ctx, {"3", "", "", ""}, &reference), ExecEditOutcome::Searched);
    EXPECT_EQ(w.mol.MaxAtmNum, 2);
    EXPECT_EQ(reference, 2);  // the reference itself went: the last atom
    Check(ModeItem::AddHydrogen);
    reference = 1;
    EXPECT_EQ(Form121Execute(ctx, {"1", "", "", ""}, &reference), ExecEditOutcome::Done);
    EXPECT_EQ(reference, 1);
}

// A dummy atom (a TER record) is not deleted here either.
TEST_F(ExecEdit, DeleteAtomRefusesADummyAtom) {
    w.mol.AtomSymbol[6] = "Du";
    Check(ModeItem::DeleteAtom);
    EXPECT_EQ(Execute({"7", "", "", ""}), ExecEditOutcome::Done);
    EXPECT_EQ(w.mol.MaxAtmNum, 7);
    ASSERT_EQ(w.prompts.Messages().size(), 1u);
    EXPECT_EQ(w.prompts.Messages()[0].rfind("Dummy atom cannot be deleted as usual atoms.", 0), 0u);
}

}  // namespace
}  // namespace vexel::test
