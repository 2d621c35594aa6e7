/*
 * Drives measuring and atom editing through the running main window. A menu item sets the mode,
 * queued atom numbers replace what the mouse would hit, and each click runs the window's own click
 * hook. Results are read back from the log, the molecule and the Undo item. A test that clicks
 * loads its structure and triggers its mode first, because a click brings only an atom number and
 * the mode decides what it means.
 */
#include <gtest/gtest.h>

#include <deque>

#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

// Clicks on the main view with the selection pass answered from a list of hits, through the
// menu items and the click hook the running program uses.
class EditByClicks : public StartedMainWindow {
protected:
    std::deque<int> hits;
    void SetUp() override {
        StartedMainWindow::SetUp();
        // Each call uses up one queued number, and an empty queue answers 0, so a number cannot
        // leak into a later click.
        ws().GetSelectBufferHit = [this] {
            const int h = hits.empty() ? 0 : hits.front();
            if (!hits.empty()) hits.pop_front();
            return h;
        };
    }
    void ClickAtoms(std::initializer_list<int> atoms) {
        for (int a : atoms) {
            hits.push_back(a);
            // On failure this leaves only the helper; the calling test goes on to its next check.
            ASSERT_TRUE(ws().FormClick);
            ws().FormClick();
        }
    }
    // Needs at least one log entry, since back() on an empty list is undefined.
    std::string LastLine() { return ws().log.Entries().back(); }
};

TEST_F(EditByClicks, MeasuringModesReadTheRealProtein) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "pdb/1tii.pdb");
    form->CommandLineWakeUp(pdb);
    // 617 is the highest atom number clicked below.
    ASSERT_GT(ws().mol.MaxAtmNum, 617);
    Item("InteratomicDistance1")->trigger();
    EXPECT_TRUE(Item("InteratomicDistance1")->isChecked());
    ClickAtoms({77, 617});
    EXPECT_EQ(LastLine(), "Interatomic Distance #77 - #617 = 2.0309402 Angstrom");
    Item("BondAngle1")->trigger();
    EXPECT_FALSE(Item("InteratomicDistance1")->isChecked());
    ClickAtoms({76, 77, 617});
    EXPECT_EQ(LastLine(), "Bond Angle #76 - #77 - #617 = 100.9236602 degrees");
    Item("DihedralAngle1")->trigger();
    ClickAtoms({76, 77, 617, 616});
    EXPECT_EQ(LastLine(), "Dihedral Angle #76 - #77 - #617 - #616 = 92.1881937 degrees");
}

TEST_F(EditByClicks, DeleteAtomAndUndoThroughTheMenu) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "pdb/2form8wat.pdb");
    form->CommandLineWakeUp(pdb);
    ASSERT_EQ(ws().mol.MaxAtmNum, 32);
    Item("DeleteAtom")->trigger();
    ClickAtoms({1});
    // One click on atom 1 removes four atoms: 32 - 4 = 28.
    EXPECT_EQ(ws().mol.MaxAtmNum, 28);
    EXPECT_TRUE(ItemEnabled("Undo1"));
    EXPECT_EQ(Item("Undo1")->text().toStdString(), "Undo -- Delete Atom");
    Item("Undo1")->trigger();
    EXPECT_EQ(ws().mol.MaxAtmNum, 32);
    // Index 31 is atom 32, so undo must restore the records up to the end and not just the count.
    EXPECT_EQ(ws().mol.PDB_ResName[31], "HOH");
    EXPECT_FALSE(ItemEnabled("Undo1"));
}

TEST_F(EditByClicks, BondsAndHydrogensThroughTheMenu) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "pdb/2form8wat.pdb");
    form->CommandLineWakeUp(pdb);
    const int bonds = ws().mol.BondCount;
    Item("MakeBond")->trigger();
    ClickAtoms({2, 10});
    EXPECT_EQ(ws().mol.BondCount, bonds + 1);
    Item("DeleteBond")->trigger();
    EXPECT_FALSE(Item("MakeBond")->isChecked());
    // This is another bond than the one made above; the count returns to its start because one was
    // added and one removed.
    ClickAtoms({1, 2});
    EXPECT_EQ(ws().mol.BondCount, bonds);
    Item("AddHydrogen")->trigger();
    ClickAtoms({2});
    EXPECT_EQ(ws().mol.MaxAtmNum, 33);
    Item("Undo1")->trigger();
    EXPECT_EQ(ws().mol.MaxAtmNum, 32);
}

// The substituent items follow "Closely Located Atoms": free while its window is closed.
TEST_F(EditByClicks, EditItemsAreEnabledAfterALoad) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "pdb/2form8wat.pdb");
    form->CommandLineWakeUp(pdb);
    for (const char* name : {"FindCloselyLocatedAtoms1", "DeleteAtom", "AddHydrogen", "MakeBond", "DeleteBond", "InteratomicDistance1",
                             "SmallInteratomicDistance1", "EnableSafetyMode1", "ShowEditToolBox1", "MoveAtom",
                             "ChangeAtom", "AddMethyl", "AddGlycosyl", "UserDefined1"})
        EXPECT_TRUE(Item(name)->isEnabled()) << name;
    Item("SmallInteratomicDistance1")->trigger();
    EXPECT_EQ(LastLine(), "Done.");
}

}  // namespace
}  // namespace vexel::test
