/*
 * Sends picks through the click dispatcher the way a user works: choose a mode, then click atoms.
 * Picks fill up to four selection slots that persist between clicks, and the pick that completes
 * the number a mode needs starts its action and empties them again. Some modes edit the model at
 * once, others prepare the angle panel or call a window hook, which the tests replace with
 * counters. The mode has to be chosen before the clicks, and the expectations cover the slots as
 * well as the model, log and menu, because a leftover slot would spoil the next selection.
 */
#include <gtest/gtest.h>

#include "edit/ClickDispatcher.h"
#include "edit/EditGeometry.h"
#include "edit/EditModes.h"
#include "model/ConRecColumns.h"
#include "model/UndoAndReset.h"
#include "tests/edit/EditWorld.h"

namespace vexel::test {
namespace {

class ClickDispatcher : public InOwnFolder {
protected:
    EditWorld w;
    int panelShown = 0, panelHidden = 0;

    void SetUp() override {
        InOwnFolder::SetUp();
        w.edit.windows.ShowAnglePanel = [this] { ++panelShown; };
        w.edit.windows.HideAnglePanel = [this] { ++panelHidden; };
    }
    // The item's check mark is flipped first and the handler called second, as the handler acts on
    // the state the menu already shows. Choosing an item that is already on would switch it off.
    void Choose(ModeItem item) {
        EditContext ctx = w.Context();
        ToggleModeItem(w.menu, item);
        ModeItemClick(ctx, item);
    }
    // A pick is an atom's serial, and 0 stands for a click that hit nothing.
    void Click(std::initializer_list<uint32_t> picks) {
        EditContext ctx = w.Context();
        for (uint32_t p : picks) DispatchClick(ctx, p);
    }
    void Undo() {
        ModelContext ctx = w.Context();
        Undo1Click(ctx);
    }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(w.log.Entries().begin(), w.log.Entries().end(), line));
    }
    std::array<int32_t, 4> Slots() const {
        return {w.edit.SelectedAtom1, w.edit.SelectedAtom2, w.edit.SelectedAtom3, w.edit.SelectedAtom4};
    }
    // Looks only in the partner list of a, not in that of b.
    bool Bonded(int32_t a, int32_t b) const {
        const std::vector<int32_t> p = OwnPartners(w.mol, a);
        return std::find(p.begin(), p.end(), b) != p.end();
    }
};

// Ethanol with its hydrogens: C1-C2-O3, hydrogens 4-6 on C1, 7-8 on C2, 9 on O3.
std::vector<std::string> Ethanol() {
    return {Hetatm(1, " C", "ETH", 'A', 1, 0, 0, 0),        Hetatm(2, " C", "ETH", 'A', 1, 1.52, 0, 0),
            Hetatm(3, " O", "ETH", 'A', 1, 2.0, 1.35, 0),     Hetatm(4, " H", "ETH", 'A', 1, -0.36, -1.03, 0),
            Hetatm(5, " H", "ETH", 'A', 1, -0.36, 0.51, 0.89), Hetatm(6, " H", "ETH", 'A', 1, -0.36, 0.51, -0.89),
            Hetatm(7, " H", "ETH", 'A', 1, 1.88, -0.51, 0.89), Hetatm(8, " H", "ETH", 'A', 1, 1.88, -0.51, -0.89),
            Hetatm(9, " H", "ETH", 'A', 1, 2.96, 1.35, 0),
            Conect({1, 2, 4, 5, 6}), Conect({2, 1, 3, 7, 8}), Conect({3, 2, 9}), Conect({4, 1}), Conect({5, 1}),
            Conect({6, 1}), Conect({7, 2}), Conect({8, 2}), Conect({9, 3})};
}

TEST_F(ClickDispatcher, DeleteAtomTakesTheLoneAtomsAndUndoBringsTheResiduesBack) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "pdb/2form8wat.pdb");
    w.LoadFile(path);
    ASSERT_EQ(w.mol.MaxAtmNum, 32);
    ASSERT_EQ(w.mol.PDB_ResName[8], "HOH");
    Choose(ModeItem::DeleteAtom);
    // The first formaldehyde is atoms 1 to 4. With its carbon gone the other three are lone, so 32
    // atoms become 28. The 22 bonds expected after the undo are two times three for the
    // formaldehydes and eight times two for the waters.
    Click({1});
    EXPECT_EQ(Count("Lone atom was found."), 3);
    EXPECT_EQ(w.mol.MaxAtmNum, 28);
    EXPECT_EQ(w.mol.AtomSymbol[0], "C");  // the second formaldehyde moved up
    EXPECT_EQ(w.menu.Undo1.Caption, "Undo -- Delete Atom");
    EXPECT_TRUE(w.menu.DeleteAtom.Checked);  // no safety mode: the mode stays on
    Undo();
    EXPECT_EQ(w.mol.MaxAtmNum, 32);
    EXPECT_EQ(w.mol.PDB_ResName[0], "FRM");
    EXPECT_EQ(w.mol.PDB_ResName[8], "HOH");
    EXPECT_EQ(w.mol.BondCount, 22);
    EXPECT_FALSE(w.menu.Undo1.Enabled);
}

TEST_F(ClickDispatcher, BondEditsByClicksUndoInOneStep) {
    w.Load(Ethanol());
    const int bonds = w.mol.BondCount;
    Choose(ModeItem::MakeBond);
    Click({4, 9});
    EXPECT_TRUE(Bonded(4, 9));
    EXPECT_EQ(w.mol.BondCount, bonds + 1);
    EXPECT_EQ(w.menu.Undo1.Caption, "Undo -- Make Bond");
    EXPECT_EQ(Slots(), (std::array<int32_t, 4>{0, 0, 0, 0}));
    Undo();
    EXPECT_FALSE(Bonded(4, 9));
    EXPECT_EQ(w.mol.BondCount, bonds);

    Choose(ModeItem::DeleteBond);
    Click({2, 3});
    EXPECT_FALSE(Bonded(2, 3));
    EXPECT_EQ(w.mol.BondCount, bonds - 1);
    EXPECT_EQ(w.menu.Undo1.Caption, "Undo -- Delete Bond");
    Undo();
    EXPECT_TRUE(Bonded(2, 3));
}

TEST_F(ClickDispatcher, AddHydrogenByClickAppendsABondedHydrogenAndUndoes) {
    w.Load(Ethanol());
    Choose(ModeItem::AddHydrogen);
    // Set by hand as a marker. Separate input coordinates would not cover the hydrogen about to be
    // added, so the edit has to clear the flag. The next test uses the same marker to show that a
    // refused click resets nothing.
    w.mol.HasInputCoords = true;
    Click({3});
    ASSERT_EQ(w.mol.MaxAtmNum, 10);
    EXPECT_EQ(w.mol.AtomSymbol[9], "H");
    EXPECT_TRUE(Bonded(3, 10));
    EXPECT_EQ(w.menu.Undo1.Caption, "Undo -- Add Hydrogen");
    EXPECT_FALSE(w.mol.HasInputCoords);  // the model-change reset
    Undo();
    EXPECT_EQ(w.mol.MaxAtmNum, 9);
}

TEST_F(ClickDispatcher, AddHydrogenIsRefusedForAHydrogenWithoutAnyReset) {
    w.Load(Ethanol());
    Choose(ModeItem::AddHydrogen);
    w.mol.HasInputCoords = true;
    Click({4});
    EXPECT_EQ(w.mol.MaxAtmNum, 9);
    EXPECT_TRUE(w.mol.HasInputCoords);
    EXPECT_FALSE(w.menu.Undo1.Enabled);
}

// The guard reads the atom's own column. Here the ion 1 has no column, so the column at
// position 2 belongs to atom 3, which has eight partners; atom 2 has one and takes a hydrogen.
TEST_F(ClickDispatcher, AddHydrogenGuardReadsTheAtomsOwnColumn) {
    std::vector<std::string> lines = {Hetatm(1, "NA", "NA", 'A', 1, 9, 9, 9), Hetatm(2, " C", "LIG", 'B', 2, -1.5, 0, 0),
                                      Hetatm(3, " C", "LIG", 'B', 2, 0, 0, 0)};
    // Seven hydrogen positions around atom 3. Together with atom 2 they make its eight partners,
    // the number at which a further hydrogen is refused.
    const double d[7][3] = {{1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}, {0.7, 0.7, 0}, {0.7, 0, 0.7}};
    for (int k = 0; k < 7; ++k) lines.push_back(Hetatm(4 + k, " H", "LIG", 'B', 2, d[k][0], d[k][1], d[k][2]));
    lines.push_back(Conect({2, 3}));
    lines.push_back(Conect({3, 2, 4, 5, 6, 7, 8, 9, 10}));
    for (int k = 4; k <= 10; ++k) lines.push_back(Conect({k, 3}));
    w.Load(lines);
    ASSERT_EQ(w.mol.MaxAtmNum, 10);
    ASSERT_EQ(OwnPartners(w.mol, 3).size(), 8u);
    Choose(ModeItem::AddHydrogen);
    Click({3});
    EXPECT_EQ(w.mol.MaxAtmNum, 10);  // eight bonds: refused
    Click({2});
    EXPECT_EQ(w.mol.MaxAtmNum, 11);
    EXPECT_TRUE(Bonded(2, 11));
}

TEST_F(ClickDispatcher, SafetyModeEndsTheModeAfterOneEdit) {
    w.Load(Ethanol());
    w.menu.EnableSafetyMode1.Checked = true;
    // The handler is called after the check mark is set, since it takes the new state from the
    // menu.
    EditContext ctx = w.Context();
    EnableSafetyMode1Click(ctx);
    Choose(ModeItem::DeleteAtom);
    Click({9});
    EXPECT_EQ(w.mol.MaxAtmNum, 8);
    EXPECT_FALSE(w.menu.DeleteAtom.Checked);
    EXPECT_FALSE(w.session.EditModeOn);
    // Atom 8 exists and would have gone too if the mode had outlived the first edit.
    Click({8});
    EXPECT_EQ(w.mol.MaxAtmNum, 8);  // no mode is on any more
}

TEST_F(ClickDispatcher, DummyAtomIsNotDeletedAndTheModeStays) {
    w.Load({Atom(1, " N", "GLY", 'A', 1, 0, 0, 0), Atom(2, " CA", "GLY", 'A', 1, 1.45, 0, 0), Ter(3, "GLY", 'A', 1),
            Atom(4, " N", "GLY", 'B', 2, 5, 0, 0), Atom(5, " CA", "GLY", 'B', 2, 6.45, 0, 0)});
    ASSERT_EQ(w.mol.AtomSymbol[2], "Du");
    Choose(ModeItem::DeleteAtom);
    Click({3});
    EXPECT_EQ(w.mol.MaxAtmNum, 5);
    ASSERT_EQ(w.prompts.Messages().size(), 1u);
    EXPECT_EQ(w.prompts.Messages()[0],
              "Dummy atom cannot be deleted as usual atoms.\r\nTo delete it, save as (HETATM/CONECT) format PDB "
              "file\r\nand reload the file.\r\n\r\nOr use FMO menu > PDB Utilities > Delete TER Record...");
    EXPECT_TRUE(w.menu.DeleteAtom.Checked);
}

TEST_F(ClickDispatcher, AtomWithoutBondIsDeletedKeepingTheOtherRecordsAndTheUndoCopy) {
    std::vector<std::string> lines = Ethanol();
    // Index 9 is just behind the nine atoms and ahead of the CONECT lines, so the ion becomes atom
    // 10 and the ethanol serials still fit their connection lines.
    lines.insert(lines.begin() + 9, Hetatm(10, "NA", "NA", 'C', 3, 9, 9, 9));
    w.Load(lines);
    ASSERT_EQ(w.mol.MaxAtmNum, 10);
    Choose(ModeItem::DeleteAtom);
    Click({10});
    EXPECT_EQ(w.mol.MaxAtmNum, 9);
    EXPECT_EQ(w.mol.PDB_ResName[0], "ETH");  // records copied as they were
    EXPECT_FALSE(w.menu.Undo1.Enabled);
}

TEST_F(ClickDispatcher, RefusedAndEmptyClicksFollowTheSelectionRules) {
    w.Load(Ethanol());
    struct Case {
        const char* name;
        ModeItem item;
        std::vector<uint32_t> clicks;
        std::array<int32_t, 4> slots;  // afterwards
        std::string lastLine;          // "" : no readout
    };
    // A click on nothing is treated differently by mode. The distance drops its first atom, so {2,
    // 0} ends with empty slots, while angle and dihedral keep waiting, so {5, 0} leaves 5 in the
    // first slot. A pick of 4000 in a model of nine atoms ends the distance like a click on
    // nothing. Repeated atoms are refused in bonds, angles and dihedrals, but the distance of an
    // atom to itself is read out as zero.
    const std::vector<Case> cases = {
        {"distance to itself", ModeItem::InteratomicDistance1, {2, 2}, {0, 0, 0, 0},
         "Interatomic Distance #2 - #2 = 0.0000000 Angstrom"},
        {"second click on nothing", ModeItem::InteratomicDistance1, {2, 0}, {0, 0, 0, 0}, ""},
        {"first click on nothing", ModeItem::InteratomicDistance1, {0}, {0, 0, 0, 0}, ""},
        {"make bond to itself", ModeItem::MakeBond, {2, 2}, {0, 0, 0, 0}, ""},
        {"angle 5-7-5", ModeItem::BondAngle1, {5, 7, 5}, {0, 0, 0, 0}, ""},
        {"angle waits on nothing", ModeItem::BondAngle1, {5, 0}, {5, 0, 0, 0}, ""},
        {"dihedral with a repeat", ModeItem::DihedralAngle1, {1, 2, 3, 1}, {0, 0, 0, 0}, ""},
        {"dihedral third click on nothing", ModeItem::DihedralAngle1, {1, 2, 0}, {1, 2, 0, 0}, ""},
        {"a pick beyond the model", ModeItem::InteratomicDistance1, {1, 4000}, {0, 0, 0, 0}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.log.Clear();
        // With this on, each atom pick would log a line of its own and the cases that expect no
        // readout would fail.
        w.menu.ShowSelectedAtomNumber1.Checked = false;
        // Several cases in a row share a mode, and choosing it a second time would turn it off.
        if (!ModeItemState(w.menu, c.item).Checked) Choose(c.item);
        EditContext ctx = w.Context();
        // Cases that end while waiting leave atoms in the slots, and the next case would count
        // them as its own first picks.
        ResetSelectedAtom1234(ctx);
        for (uint32_t p : c.clicks) DispatchClick(ctx, p);
        EXPECT_EQ(Slots(), c.slots);
        EXPECT_EQ(w.log.Entries().empty() ? "" : w.log.Entries().back(), c.lastLine);
        EXPECT_EQ(w.mol.BondCount, 8);
    }
}

TEST_F(ClickDispatcher, TheNextClickAfterARefusedAngleStartsANewOne) {
    w.Load(Ethanol());
    w.menu.ShowSelectedAtomNumber1.Checked = false;
    Choose(ModeItem::BondAngle1);
    // The third pick repeats the first, so 5-7-5 is refused and the slots are emptied. Picks 1, 2
    // and 3 then make a full angle; had 5 or 7 stayed behind, the readout would name other atoms.
    Click({5, 7, 5, 1, 2, 3});
    EXPECT_EQ(w.log.Entries().back().rfind("Bond Angle #1 - #2 - #3 = ", 0), 0u);
}

TEST_F(ClickDispatcher, SelectedAtomLineIsWrittenForEveryAtomPick) {
    w.Load(Ethanol());
    ASSERT_TRUE(w.menu.ShowSelectedAtomNumber1.Checked);
    // The click on nothing logs no line, so atom 7 is still the last one reported, but it does
    // clear the remembered pick.
    Click({7, 0});
    EXPECT_EQ(w.log.Entries().back(), "Selected Atom : #7");
    EXPECT_EQ(w.edit.LastPickedAtom, 0);
    EXPECT_EQ(w.edit.PickedItem, 0u);
    Click({3});
    EXPECT_EQ(w.edit.LastPickedAtom, 3);
}

TEST_F(ClickDispatcher, LocalStructureViewerLeavesOnlyDistanceAndAlignmentLive) {
    w.Load(Ethanol());
    w.session.LSV1Shown = true;
    Choose(ModeItem::MakeBond);
    // Picks before the completing one are still stored, but the completing pick does nothing. Make
    // Bond needs two atoms, so 4 is kept while 9 and 6 are ignored; the angle below needs three,
    // so 1 and 2 are kept while 3 and 4 are ignored. That 4 is gone by then shows that choosing a
    // mode empties the slots.
    Click({4, 9, 6});
    EXPECT_FALSE(Bonded(4, 9));
    EXPECT_EQ(Slots(), (std::array<int32_t, 4>{4, 0, 0, 0}));
    Choose(ModeItem::BondAngle1);
    Click({1, 2, 3, 4});
    EXPECT_EQ(Slots(), (std::array<int32_t, 4>{1, 2, 0, 0}));
    Choose(ModeItem::InteratomicDistance1);
    w.log.Clear();
    Click({1, 2});
    EXPECT_EQ(w.log.Entries().back(), "Interatomic Distance #1 - #2 = 1.5200000 Angstrom");
    Choose(ModeItem::DeleteAtom);
    Click({9});
    EXPECT_EQ(w.mol.MaxAtmNum, 9);
}

TEST_F(ClickDispatcher, CloselyLocatedAtomsViewerStopsOneAtomEditsOnly) {
    w.Load(Ethanol());
    // The disabled menu item is what tells the dispatcher that the window is open. Deleting is
    // then blocked, while Make Bond, which takes two atoms, still works.
    w.menu.FindCloselyLocatedAtoms1.Enabled = false;  // its window is open
    Choose(ModeItem::DeleteAtom);
    Click({9});
    EXPECT_EQ(w.mol.MaxAtmNum, 9);
    Choose(ModeItem::MakeBond);
    Click({4, 9});
    EXPECT_TRUE(Bonded(4, 9));
}

TEST_F(ClickDispatcher, GroupAndModifyModesSetUpThePanel) {
    w.Load(Ethanol());
    // A reference, so the expectations below follow the panel from mode to mode.
    const AnglePanelState& p = w.edit.panel;
    // Markers that show which fields a mode writes and which it leaves. Moving a group clears
    // Edit1 and sets Edit2 to "0.0"; the Modify modes leave the field of their own scroll bar as
    // it was.
    w.edit.panel.Edit1 = "kept";
    w.edit.panel.Edit2 = "kept";

    Choose(ModeItem::MoveGroupAlongBond1);
    Click({1, 2});
    EXPECT_EQ(p.Operation, PanelOperation::MoveGroupAlongBond);
    EXPECT_EQ(p.atom1, 1);
    EXPECT_EQ(p.atom2, 2);
    EXPECT_FALSE(p.ScrollBar1Enabled);
    EXPECT_TRUE(p.ScrollBar2Enabled);
    EXPECT_EQ(p.Edit1, "");
    EXPECT_EQ(p.Edit2, "0.0");
    EXPECT_DOUBLE_EQ(p.currentValue, 1.52);
    EXPECT_EQ(p.Edit3, "1.52");
    EXPECT_TRUE(p.Visible);
    EXPECT_EQ(panelShown, 1);
    EXPECT_EQ(w.mol.GroupMemberList.Count() > 0 ? w.mol.GroupMemberList[w.mol.GroupMemberList.Count() - 1] : "",
              "2");  // the second atom moves with its side
    EXPECT_EQ(Slots(), (std::array<int32_t, 4>{0, 0, 0, 0}));

    w.edit.panel.Edit2 = "kept";
    Choose(ModeItem::ModifyBondLength1);
    Click({2, 3});
    EXPECT_EQ(p.Operation, PanelOperation::ModifyBondLength);
    EXPECT_EQ(p.Edit2, "kept");
    EXPECT_EQ(p.Edit1, "");

    Choose(ModeItem::RotateGroupAroundBond1);
    Click({1, 2});
    EXPECT_EQ(p.Operation, PanelOperation::RotateGroupAroundBond);
    // Scroll bar 1 and Edit1 serve rotations, scroll bar 2 and Edit2 serve lengths, so the pair is
    // the reverse of the one for moving along a bond.
    EXPECT_TRUE(p.ScrollBar1Enabled);
    EXPECT_FALSE(p.ScrollBar2Enabled);
    EXPECT_EQ(p.Edit1, "0.0");
    EXPECT_EQ(p.Edit2, "");
    EXPECT_EQ(p.Edit3, "");
    EXPECT_FALSE(w.edit.group.IsCyclicGroup);

    w.edit.panel.Edit1 = "kept";
    Choose(ModeItem::ModifyBondAngle1);
    Click({1, 2, 3});
    EXPECT_EQ(p.Operation, PanelOperation::ModifyBondAngle);
    EXPECT_EQ(p.atom3, 3);
    EXPECT_EQ(p.Edit1, "kept");
    // The value is held in radians and shown in degrees, so it is converted before the comparison.
    EXPECT_NEAR(p.currentValue * 180 / kEditPi, std::stod(p.Edit3), 1e-9);

    Choose(ModeItem::MoveGroupwithAngleChange1);
    Click({1, 2, 3});
    EXPECT_EQ(p.Operation, PanelOperation::MoveGroupWithAngleChange);
    EXPECT_EQ(p.Edit1, "0.0");

    w.edit.panel.Edit1 = "kept";
    Choose(ModeItem::ModifyDihedralAngle);
    Click({4, 1, 2, 3});
    EXPECT_EQ(p.Operation, PanelOperation::ModifyDihedralAngle);
    // The picks are 4, 1, 2, 3, so the fourth atom of the dihedral has serial 3. Slot order counts
    // here, not the size of the number.
    EXPECT_EQ(p.atom4, 3);
    EXPECT_EQ(p.Edit1, "kept");
    EXPECT_GE(p.currentValue, 0);  // without the sign
    EXPECT_EQ(Slots(), (std::array<int32_t, 4>{0, 0, 0, 0}));
}

// Cyclopropane: the group on one side of a ring bond reaches the fixed atom again.
std::vector<std::string> Cyclopropane() {
    return {Hetatm(1, " C", "CPR", 'A', 1, 0, 0, 0), Hetatm(2, " C", "CPR", 'A', 1, 1.51, 0, 0),
            Hetatm(3, " C", "CPR", 'A', 1, 0.755, 1.31, 0), Conect({1, 2, 3}), Conect({2, 1, 3}), Conect({3, 1, 2})};
}

TEST_F(ClickDispatcher, RotationAboutARingBondShowsNoPanel) {
    w.Load(Cyclopropane());
    Choose(ModeItem::RotateGroupAroundBond1);
    // The group on the side of atom 2 runs through atom 3 back to atom 1, so it cannot turn about
    // 1-2 on its own. The cyclic flag is expected to be off again afterwards, or it would carry
    // over into the next group edit.
    Click({1, 2});
    EXPECT_EQ(panelShown, 0);
    EXPECT_FALSE(w.edit.panel.Visible);
    EXPECT_FALSE(w.edit.group.IsCyclicGroup);
    EXPECT_EQ(Slots(), (std::array<int32_t, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(w.log.Contains("Selected atoms are in a cyclic structure or not connected."));
}

TEST_F(ClickDispatcher, MoveAlongARingBondStillShowsThePanel) {
    w.Load(Cyclopropane());
    Choose(ModeItem::MoveGroupAlongBond1);
    // The same ring bond that stops a rotation does not stop a move along it.
    Click({1, 2});
    EXPECT_EQ(panelShown, 1);
    EXPECT_TRUE(w.edit.panel.Visible);
}

TEST_F(ClickDispatcher, GroupModesNeedTwoDifferentAtoms) {
    w.Load(Ethanol());
    Choose(ModeItem::MoveGroupAlongBond1);
    Click({2, 2});
    EXPECT_EQ(panelShown, 0);
    EXPECT_EQ(Slots(), (std::array<int32_t, 4>{0, 0, 0, 0}));
    Choose(ModeItem::MoveGroupwithAngleChange1);
    // The first and third picks are the same atom, which gives no angle to change.
    Click({1, 2, 1});
    EXPECT_EQ(panelShown, 0);
    EXPECT_EQ(Slots(), (std::array<int32_t, 4>{0, 0, 0, 0}));
}

TEST_F(ClickDispatcher, ARebuildEndsThePendingGroupEditAndHidesThePanel) {
    w.Load(Ethanol());
    Choose(ModeItem::MoveGroupAlongBond1);
    Click({1, 2});
    ASSERT_TRUE(w.edit.panel.Visible);
    // Switched on by hand, so that finding it off later proves the rebuild cleared it and not that
    // it was off all along.
    w.edit.group.IsCyclicGroup4Invert = true;
    Choose(ModeItem::MakeBond);
    Click({4, 9});  // an edit rebuilds the model
    EXPECT_FALSE(w.edit.panel.Visible);
    EXPECT_EQ(w.edit.panel.Operation, PanelOperation::None);
    EXPECT_EQ(panelHidden, 1);
    EXPECT_FALSE(w.edit.group.IsCyclicGroup4Invert);
}

TEST_F(ClickDispatcher, AlignFourAtomsClearsTheCoordinateSourcesOnly) {
    w.Load(Ethanol());
    // Both values are set by hand to make the mode available. The count must still be 4 after the
    // alignment, which changes positions but not the number of atoms; compare the substituent
    // below, which sets it to 0.
    w.mol.FirstMaxAtmNum = 4;
    w.menu.AlignFourAtoms1.Enabled = true;
    w.mol.HasInputCoords = true;
    w.session.RestartDropped = false;
    Choose(ModeItem::AlignFourAtoms1);
    Click({1, 2, 5, 6});
    EXPECT_FALSE(w.mol.HasInputCoords);
    EXPECT_TRUE(w.session.RestartDropped);
    EXPECT_EQ(w.mol.FirstMaxAtmNum, 4);
    EXPECT_EQ(Slots(), (std::array<int32_t, 4>{0, 0, 0, 0}));
}

TEST_F(ClickDispatcher, OneAtomToolsGetTheirPick) {
    w.Load(Ethanol());
    int shown = 0;
    int32_t replaced = -1;
    w.edit.windows.ShowChangeAtom = [&] { ++shown; };
    // The hook only records the serial it is given and builds nothing, so the resets checked below
    // come from the dispatcher.
    w.edit.windows.AddCH3Substituent = [&](int32_t n) { replaced = n; };
    Choose(ModeItem::ChangeAtom);
    Click({3});
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(w.edit.changeAtom.ChangeAtomIndex, 3);
    EXPECT_EQ(w.edit.changeAtom.CheckedRadioButton, 4);  // "O"

    // A substituent on a carbon is refused by its builder, yet the coordinate sources are reset.
    Choose(ModeItem::AddMethyl);
    w.mol.HasInputCoords = true;
    w.mol.FirstMaxAtmNum = 3;
    Click({1});
    EXPECT_EQ(replaced, 1);
    EXPECT_FALSE(w.mol.HasInputCoords);
    EXPECT_EQ(w.mol.FirstMaxAtmNum, 0);

    // Move Atom: another atom while a move is under way starts the window's values again.
    int moveShown = 0;
    w.edit.windows.ShowMoveAtom = [&] { ++moveShown; };
    Choose(ModeItem::MoveAtom);
    Click({8});
    EXPECT_EQ(moveShown, 1);
    EXPECT_TRUE(w.menu.ShowCoordinateAxis1.Checked);
    // Pretends that atom 8 has already been moved. These totals belong to that atom alone, so
    // picking atom 3 has to zero them, or its move would start with the offset of atom 8.
    w.edit.moveAtom.MoveAtomTotal = {1, 2, 3};
    w.edit.moveAtom.EditText = {"1", "2", "3"};
    Click({3});
    // The window is already open, so the second pick changes its atom without showing it again,
    // and the earlier atom is remembered as the last index.
    EXPECT_EQ(moveShown, 1);
    EXPECT_EQ(w.edit.moveAtom.MoveAtomIndex, 3);
    EXPECT_EQ(w.edit.moveAtom.MoveAtomLastIndex, 8);
    EXPECT_EQ(w.edit.moveAtom.MoveAtomTotal, (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(w.edit.moveAtom.EditText[0], "0.0");
}

}  // namespace
}  // namespace vexel::test
