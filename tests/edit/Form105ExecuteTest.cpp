// The " Edit and Measure Molecule " group of the Local Structure Definer.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "edit/EditModes.h"
#include "edit/ExecEdit.h"
#include "tests/edit/EditWorld.h"

namespace vexel::test {
namespace {

// C1 1.5 A from C2 on x, C3 on y from C2 (a right angle at C2), H4 above C3, O5 alone.
std::vector<std::string> RightAngleChain() {
    // O5 has no Conect line, so it loads as a lone atom. H4 sits off the plane of the three
    // carbons, which gives the chain a dihedral with a definite sign.
    return {Hetatm(1, " C", "RAC", 'A', 1, 1.5, 0, 0), Hetatm(2, " C", "RAC", 'A', 1, 0, 0, 0),
            Hetatm(3, " C", "RAC", 'A', 1, 0, 1.5, 0), Hetatm(4, " H", "RAC", 'A', 1, 0, 1.5, 1.1),
            Hetatm(5, " O", "HOH", 'A', 2, 5, 5, 5),   Conect({1, 2}),
            Conect({2, 1, 3}),                          Conect({3, 2, 4}),
            Conect({4, 3})};
}

class Form105Execution : public InOwnFolder {
protected:
    EditWorld w;
    // Neither counter is cleared between runs, so the expected values in a test are running
    // totals.
    int listResets = 0, refreshes = 0;

    void SetUp() override {
        InOwnFolder::SetUp();
        w.Load(RightAngleChain());
    }
    void Mode(ModeItem item) {
        // Toggling is skipped when the item is already checked, since another toggle would switch
        // the mode off again.
        if (!ModeItemState(w.menu, item).Checked) ToggleModeItem(w.menu, item);
        EditContext ctx = w.Context();
        ModeItemClick(ctx, item);
    }
    ExecEditOutcome Execute(std::array<std::string, 4> boxes) {
        EditContext ctx = w.Context();
        return Form105Execute(ctx, boxes, Form105Hooks{[this] { ++listResets; }, [this] { ++refreshes; }});
    }
};

TEST_F(Form105Execution, MeasurementsOnHandGeometry) {
    struct Case {
        ModeItem item;
        std::array<std::string, 4> boxes;
        std::string line;
    };
    // The values follow from the coordinates. C1 lies 1.5 along x from C2, and the arms to C1 and
    // C3 run along x and y, hence 90 degrees. Looking from C2 to C3, H4 is a quarter turn
    // counterclockwise from C1, which is -90 in the usual sign convention.
    const Case cases[] = {
        {ModeItem::InteratomicDistance1, {"1", "2", "", ""}, "Interatomic Distance #1 - #2 = 1.5000 Angstrom"},
        {ModeItem::BondAngle1, {"1", "2", "3", ""}, "Bond Angle #1 - #2 - #3 = 90.0000 degrees"},
        {ModeItem::DihedralAngle1, {"1", "2", "3", "4"}, "Dihedral Angle #1 - #2 - #3 - #4 = -90.0000 degrees"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Mode(c.item);
        // Emptying the log first means the last entry can only come from this run, not from an
        // earlier case.
        w.log.Clear();
        EXPECT_EQ(Execute(c.boxes), ExecEditOutcome::Done);
        ASSERT_FALSE(w.log.Entries().empty());
        EXPECT_EQ(w.log.Entries().back(), c.line);
        EXPECT_EQ(refreshes, 0);
    }
}

// Numbers the mode cannot use run nothing and say nothing; text that is no number says so.
TEST_F(Form105Execution, UnusableNumbersRunNothingSilently) {
    // The four pairs cover a repeated atom, an empty box, a number past the five loaded atoms, and
    // numbers below 1.
    Mode(ModeItem::MakeBond);
    for (const std::array<std::string, 4>& boxes : {std::array<std::string, 4>{"3", "3", "", ""},
                                                   std::array<std::string, 4>{"", "2", "", ""},
                                                   std::array<std::string, 4>{"1", "6", "", ""},
                                                   std::array<std::string, 4>{"0", "-1", "", ""}}) {
        EXPECT_EQ(Execute(boxes), ExecEditOutcome::Refused);
    }
    EXPECT_TRUE(w.prompts.Messages().empty());
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(Execute({"1a", "2", "", ""}), ExecEditOutcome::Refused);
    // The count of one relies on the silent cases above having left no message; the text must
    // quote the offending entry.
    ASSERT_EQ(w.prompts.Messages().size(), 1u);
    EXPECT_NE(w.prompts.Messages()[0].find("1a"), std::string::npos);
}

TEST_F(Form105Execution, AtomEditsRebuildTheListsAndRefreshTheViewers) {
    Mode(ModeItem::DeleteAtom);
    EXPECT_EQ(Execute({"5", "", "", ""}), ExecEditOutcome::Searched);  // the lone water: DeleteIsolatedAtom
    EXPECT_EQ(w.mol.MaxAtmNum, 4);
    EXPECT_EQ(listResets, 1);
    EXPECT_EQ(refreshes, 1);
    // With O5 gone the chain keeps its numbers, so atom 4 is still the hydrogen.
    Mode(ModeItem::AddHydrogen);
    EXPECT_EQ(Execute({"4", "", "", ""}), ExecEditOutcome::Done);  // a hydrogen takes none
    EXPECT_EQ(listResets, 1);
    Mode(ModeItem::MakeBond);
    EXPECT_EQ(Execute({"1", "3", "", ""}), ExecEditOutcome::Searched);
    // Two in total: one from the deletion and one more from the hydrogen and bond steps together.
    EXPECT_EQ(refreshes, 2);
}

TEST_F(Form105Execution, DihedralPanelOnlyOutsideFragmentMode) {
    int panels = 0;
    w.edit.windows.ShowAnglePanel = [&panels] { ++panels; };
    Mode(ModeItem::ModifyDihedralAngle);
    // The boxes are the same in both runs, so the flag alone decides whether the panel opens.
    w.session.LSByFragment = true;
    Execute({"1", "2", "3", "4"});
    EXPECT_EQ(panels, 0);
    w.session.LSByFragment = false;
    Execute({"1", "2", "3", "4"});
    EXPECT_EQ(panels, 1);
}

}  // namespace
}  // namespace vexel::test
