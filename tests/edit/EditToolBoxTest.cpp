/*
 * Runs the Edit Tool Box the way a user would: choose an item, type atom numbers, press Execute,
 * then look at the model, the log, the messages and the angle panel. The fixture holds one
 * EditWorld and one box state; Run calls the radio group's handler and then the Execute handler,
 * and both work on this shared state. Selection has to come before typing because it empties the
 * fields. Dialogs are replaced by counters and scripted answers. The InvertConfig tests also write
 * files, since that operation saves its result and loads it back as the new model.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "edit/EditModes.h"
#include "edit/EditToolBox.h"
#include "edit/Measuring.h"
#include "edit/SubstituentAttachment.h"
#include "platform/StringList.h"
#include "tests/edit/EditWorld.h"

namespace vexel::test {
namespace {

// A tetrahedral centre C2 with Br1, Cl3, F4 and H5, bond length about 1.6 Angstrom.
std::vector<std::string> Chiral() {
    // The four branches sit on alternate corners of a cube around C2, each at 0.92 * sqrt(3) =
    // 1.593. The plane through Br1, C2 and Cl3 is x = y, and mirroring in it swaps x and y, which
    // carries F4 exactly onto H5. The inversion tests rely on this.
    const double k = 0.92;
    return {Hetatm(1, "BR", "CHI", 'A', 1, k, k, k),    Hetatm(2, " C", "CHI", 'A', 1, 0, 0, 0),
            Hetatm(3, "CL", "CHI", 'A', 1, -k, -k, k),  Hetatm(4, " F", "CHI", 'A', 1, -k, k, -k),
            Hetatm(5, " H", "CHI", 'A', 1, k, -k, -k),  Conect({1, 2}), Conect({2, 1, 3, 4, 5}),
            Conect({3, 2}), Conect({4, 2}), Conect({5, 2})};
}

// C1-C2, C2 with C3 (carrying H6), C4 and C5: a branched centre.
std::vector<std::string> Branched() {
    // Only C3 carries an atom further out, so the branch through it is {3, 6}, while atoms 4 and 5
    // are branches of one atom. C1 lies 1.5 from C2 on the x axis.
    return {Hetatm(1, " C", "BRA", 'A', 1, -1.5, 0, 0),  Hetatm(2, " C", "BRA", 'A', 1, 0, 0, 0),
            Hetatm(3, " C", "BRA", 'A', 1, 0.5, 1.4, 0),  Hetatm(4, " C", "BRA", 'A', 1, 0.5, -0.7, 1.2),
            Hetatm(5, " C", "BRA", 'A', 1, 0.5, -0.7, -1.2), Hetatm(6, " H", "BRA", 'A', 1, 0.1, 2.4, 0),
            Conect({1, 2}), Conect({2, 1, 3, 4, 5}), Conect({3, 2, 6}), Conect({4, 2}), Conect({5, 2}),
            Conect({6, 3})};
}

std::vector<std::string> Cyclopropane() {
    // Every bond belongs to the ring, so cutting one does not split the molecule and no group lies
    // beyond it.
    return {Hetatm(1, " C", "CPR", 'A', 1, 0, 0, 0), Hetatm(2, " C", "CPR", 'A', 1, 1.5, 0, 0),
            Hetatm(3, " C", "CPR", 'A', 1, 0.75, 1.3, 0), Conect({1, 2, 3}), Conect({2, 1, 3}), Conect({3, 1, 2})};
}

class EditToolBox : public InOwnFolder {
protected:
    EditWorld w;
    EditToolBoxState box;
    int glycosylShown = 0, glycosylClosed = 0, changeShown = 0, moveShown = 0;

    void SetUp() override {
        // Overriding SetUp hides the one of the base class, so it has to be called here or its
        // preparation would be skipped.
        InOwnFolder::SetUp();
        // The hooks only count. Whether a window is shown is read from the edit state, and the
        // counters tell how often it was asked for.
        w.edit.windows.ShowGlycosylSet = [this] { ++glycosylShown; };
        w.edit.windows.CloseGlycosylSet = [this] { ++glycosylClosed; };
        w.edit.windows.ShowChangeAtom = [this] { ++changeShown; };
        w.edit.windows.ShowMoveAtom = [this] { ++moveShown; };
    }
    EditContext Ctx() { return w.Context(); }
    void Select(ToolBoxItem item) {
        EditContext ctx = Ctx();
        // Goes through the radio group's handler instead of setting ItemIndex, so the menu marks
        // and the enabled fields change along with the selection.
        Form41RadioGroup1Click(ctx, box, static_cast<int>(item));
    }
    void Execute(std::array<std::string, 4> fields) {
        // Replaces all four fields at once, so nothing typed for an earlier operation is left
        // over.
        box.Edit = fields;
        EditContext ctx = Ctx();
        Form41Button2Click(ctx, box);
    }
    void Run(ToolBoxItem item, std::array<std::string, 4> fields) {
        // The order matters: choosing an item empties the fields, so numbers typed before it would
        // be lost.
        Select(item);
        Execute(fields);
    }
    std::vector<std::string> Messages() const { return w.prompts.Messages(); }
    // Takes the atom number counted from 1, whereas arrays such as AtomSymbol are read at number -
    // 1.
    Vec3 P(int32_t n) const { return ModelPosition(w.mol, n); }
    const std::string& LastLog() const { return w.log.Entries().back(); }
};

// Choosing an item checks its mode item alone and enables as many fields as it needs.
TEST_F(EditToolBox, ChoosingAnItemChecksItsModeItemAndEnablesItsFields) {
    w.Load(Chiral());
    // Without this the alignment item would be refused and left unmarked, and the loop below would
    // fail at its index.
    w.menu.AlignFourAtoms1.Enabled = true;
    for (int index = 0; index < kToolBoxItems; ++index) {
        SCOPED_TRACE(kToolBoxCaptions[static_cast<size_t>(index)]);
        // All four fields are filled in each round, so finding them empty afterwards shows that
        // the choice cleared them.
        box.Edit = {"1", "2", "3", "4"};
        EditContext ctx = Ctx();
        Form41RadioGroup1Click(ctx, box, index);
        int checked = 0;
        for (int k = 0; k < kModeItems; ++k) checked += ModeItemState(w.menu, static_cast<ModeItem>(k)).Checked;
        // The first kModeItems entries of the box share their index with the mode items. Entries
        // beyond them have no mode item, so choosing one must leave nothing marked.
        EXPECT_EQ(checked, index < kModeItems ? 1 : 0);
        if (index < kModeItems) {
            EXPECT_TRUE(ModeItemState(w.menu, static_cast<ModeItem>(index)).Checked);
        }
        const int atoms = ToolBoxItemAtoms(index);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(box.EditEnabled[static_cast<size_t>(k)], k < atoms);
            EXPECT_TRUE(box.Edit[static_cast<size_t>(k)].empty());
        }
    }
    EditContext ctx = Ctx();
    // The other button takes the selection back completely: no item, no marks and no enabled
    // field.
    Form41Button1Click(ctx, box);
    EXPECT_EQ(box.ItemIndex, -1);
    for (int k = 0; k < kModeItems; ++k) EXPECT_FALSE(ModeItemState(w.menu, static_cast<ModeItem>(k)).Checked);
    EXPECT_EQ(box.EditEnabled, (std::array<bool, 4>{false, false, false, false}));
}

TEST_F(EditToolBox, AlignFourAtomsNeedsASecondMolecule) {
    w.Load(Chiral());
    w.menu.AlignFourAtoms1.Enabled = false;
    Select(ToolBoxItem::AlignFourAtoms);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "To use this function, load and append another molecule\r\nas the second one from File menu.");
    // The refusal also leaves the fields disabled, so no numbers can be typed for an operation
    // that cannot run.
    EXPECT_EQ(box.EditEnabled, (std::array<bool, 4>{false, false, false, false}));
    EXPECT_FALSE(w.menu.AlignFourAtoms1.Checked);
}

// The Glycosyl Set opens once with "Glycosyl" and closes when another item is chosen.
TEST_F(EditToolBox, TheGlycosylSetLivesWhileGlycosylIsChosen) {
    w.Load(Chiral());
    Select(ToolBoxItem::Glycosyl);
    // Choosing the item again while its window is shown must not open a second one.
    Select(ToolBoxItem::Glycosyl);
    EXPECT_EQ(glycosylShown, 1);
    EXPECT_TRUE(w.edit.GlycosylSetShown);
    EXPECT_EQ(w.edit.GlycosylAnomer, "alpha");
    Select(ToolBoxItem::CH3);
    EXPECT_EQ(glycosylClosed, 1);
    EXPECT_FALSE(w.edit.GlycosylSetShown);
    EXPECT_TRUE(w.menu.AddMethyl.Checked);
}

// Only the fields the operation needs are read; an empty, unreadable, repeated or out-of-range
// number gives the message and runs nothing; the fields are emptied afterwards.
TEST_F(EditToolBox, ExecuteChecksTheNumbersTheOperationNeeds) {
    // The wording depends on how many atoms the operation takes: one form for a single atom, the
    // other for two or more. With no item chosen the single form appears.
    const std::string one = "The specified atom number is invalid.";
    const std::string many = "At least, one of the specified atom number is invalid.";
    const struct {
        int Item;
        std::array<std::string, 4> Fields;
        const char* Message;
    } cases[] = {
        {-1, {"", "", "", ""}, "one"},
        {static_cast<int>(ToolBoxItem::MakeBond), {"2", "2", "", ""}, "many"},
        {static_cast<int>(ToolBoxItem::MakeBond), {"0", "2", "", ""}, "many"},
        {static_cast<int>(ToolBoxItem::MakeBond), {"1", "6", "", ""}, "many"},
        {static_cast<int>(ToolBoxItem::MakeBond), {"1", "", "", ""}, "many"},
        {static_cast<int>(ToolBoxItem::MakeBond), {"1", "2a", "", ""}, "many"},
        {static_cast<int>(ToolBoxItem::BondAngle), {"1", "2", "1", ""}, "many"},
        {static_cast<int>(ToolBoxItem::DeleteAtom), {"", "3", "", ""}, "one"},
        {static_cast<int>(ToolBoxItem::DeleteAtom), {"1.5", "", "", ""}, "one"},
        {static_cast<int>(ToolBoxItem::InteratomicDistance), {"1", "2", "junk", "junk"}, nullptr},
    };
    // The model has five atoms, so 6 is the first number out of range. Delete Atom with "" and "3"
    // fails because only its first field counts. The distance passes although fields 3 and 4 hold
    // junk, since it reads just two.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Item);
        // A fresh model for each case keeps an operation that ran by mistake from upsetting the
        // counts of the next one.
        w.Load(Chiral());
        const size_t before = Messages().size();
        // Set directly, without the selection handler, which also lets the case of -1, no item, go
        // through the same path.
        box.ItemIndex = c.Item;
        Execute(c.Fields);
        // These counts hold for the accepted case too, as measuring a distance changes nothing in
        // the model.
        EXPECT_EQ(w.mol.MaxAtmNum, 5);
        EXPECT_EQ(w.mol.BondCount, 4);
        if (c.Message) {
            ASSERT_EQ(Messages().size(), before + 1);
            EXPECT_EQ(Messages().back(), std::string(c.Message) == "one" ? one : many);
        } else {
            EXPECT_EQ(Messages().size(), before);
        }
        // The button must be usable again after a refusal as well as after a run.
        EXPECT_TRUE(box.Button2Enabled);
        for (const std::string& f : box.Edit) EXPECT_TRUE(f.empty());
    }
}

TEST_F(EditToolBox, MeasurementsWriteTheirLines) {
    // Atoms 1 to 4 form a path with right angles at 2 and 3. Atom 5 coincides with atom 1, and
    // atoms 6 and 7 continue the line from 1 through 2.
    w.Load({Hetatm(1, " C", "MES", 'A', 1, 0, 0, 0), Hetatm(2, " C", "MES", 'A', 1, 1.5, 0, 0),
            Hetatm(3, " C", "MES", 'A', 1, 1.5, 1.5, 0), Hetatm(4, " C", "MES", 'A', 1, 1.5, 1.5, -1.5),
            Hetatm(5, " C", "MES", 'A', 1, 0, 0, 0), Hetatm(6, " C", "MES", 'A', 1, 3, 0, 0),
            Hetatm(7, " C", "MES", 'A', 1, 4.5, 0, 0), Conect({1, 2}), Conect({2, 1, 3}), Conect({3, 2, 4}),
            Conect({4, 3}), Conect({5, 6}), Conect({6, 5, 7}), Conect({7, 6})});
    Run(ToolBoxItem::InteratomicDistance, {"1", "3", "", ""});
    // The legs are 1.5 in x and 1.5 in y, so the distance is sqrt(4.5) = 2.1213.
    EXPECT_EQ(LastLog(), "Interatomic Distance #1 - #3 = 2.1213 Angstrom");
    Run(ToolBoxItem::BondAngle, {"1", "2", "3", ""});
    EXPECT_EQ(LastLog(), "Bond Angle #1 - #2 - #3 = 90.0000 degrees");
    // Atom1 on Atom2: the line, and 90 degrees.
    Run(ToolBoxItem::BondAngle, {"5", "1", "3", ""});
    // One arm of the angle has no length, so no angle is defined. The notice is logged first,
    // which puts it next to last, and the 90 degrees after it is a fixed fallback.
    EXPECT_EQ(w.log.Entries()[w.log.Entries().size() - 2], "SelectedAtom3 = SelectedAtom2");
    EXPECT_EQ(LastLog(), "Bond Angle #5 - #1 - #3 = 90.0000 degrees");
    Run(ToolBoxItem::DihedralAngle, {"1", "2", "3", "4"});
    // The expected sign is worked out from the coordinates. Here the cross product is (0, -2.25,
    // 0) and its product with the axis (0, 1.5, 0) is -3.375, so the line must read -90.0000.
    const double sign = Dot(P(3) - P(2), Cross(P(1) - P(2), P(4) - P(3))) < 0 ? -1 : 1;
    EXPECT_EQ(LastLog(), std::string("Dihedral Angle #1 - #2 - #3 - #4 = ") + (sign < 0 ? "-" : "") + "90.0000 degrees");
    // Four atoms on one line.
    Run(ToolBoxItem::DihedralAngle, {"1", "2", "6", "7"});
    // Points on one line span no planes, so the angle is undefined; the fallback is 90 degrees
    // without a sign.
    EXPECT_EQ(LastLog(), "Dihedral Angle #1 - #2 - #6 - #7 = 90.0000 degrees");
}

TEST_F(EditToolBox, OneAtomEditsRunOnTheTypedAtom) {
    w.Load(Chiral());
    Run(ToolBoxItem::ChangeAtom, {"3", "", "", ""});
    EXPECT_EQ(changeShown, 1);
    EXPECT_EQ(w.edit.changeAtom.ChangeAtomIndex, 3);
    EXPECT_EQ(w.edit.changeAtom.CheckedRadioButton, 12);  // "CL" is not "Cl"
    Run(ToolBoxItem::MoveAtom, {"4", "", "", ""});
    EXPECT_EQ(moveShown, 1);
    EXPECT_EQ(w.edit.moveAtom.MoveAtomIndex, 4);
    // Execute only starts the move; the atom counts as not yet placed.
    EXPECT_FALSE(w.edit.moveAtom.MoveAtomFinished);
    // Add Hydrogen leaves a hydrogen alone.
    Run(ToolBoxItem::AddHydrogen, {"5", "", "", ""});
    EXPECT_EQ(w.mol.MaxAtmNum, 5);
    // Atom 4 is the fluorine. It gains a hydrogen, which becomes atom 6, and the deletion below
    // removes that atom again so the bond checks start from five atoms.
    Run(ToolBoxItem::AddHydrogen, {"4", "", "", ""});
    EXPECT_EQ(w.mol.MaxAtmNum, 6);
    EXPECT_EQ(w.menu.Undo1.Caption, "Undo -- Add Hydrogen");
    Run(ToolBoxItem::DeleteAtom, {"6", "", "", ""});
    EXPECT_EQ(w.mol.MaxAtmNum, 5);
    Run(ToolBoxItem::MakeBond, {"1", "3", "", ""});
    EXPECT_EQ(w.mol.BondCount, 5);
    // The atoms are given in the opposite order to the one used for making the bond; the bond is
    // found either way.
    Run(ToolBoxItem::DeleteBond, {"3", "1", "", ""});
    EXPECT_EQ(w.mol.BondCount, 4);
}

// The substituents wait while a local structure or the closely located atoms are shown.
TEST_F(EditToolBox, SubstituentsRunOnlyWhileNoLocalStructureIsShown) {
    w.Load(Chiral());
    // Each of the two conditions is tried on its own, so one of them is enough to hold the
    // substituent back.
    w.session.LSV1Shown = true;
    Run(ToolBoxItem::Phenyl, {"5", "", "", ""});
    EXPECT_EQ(w.mol.MaxAtmNum, 5);
    w.session.LSV1Shown = false;
    // The disabled menu item stands for the open window of closely located atoms.
    w.menu.FindCloselyLocatedAtoms1.Enabled = false;
    Run(ToolBoxItem::OH, {"5", "", "", ""});
    EXPECT_EQ(w.mol.MaxAtmNum, 5);
    w.menu.FindCloselyLocatedAtoms1.Enabled = true;
    // Raised by hand so that the check below can see the edit lower it.
    w.mol.HasInputCoords = true;
    Run(ToolBoxItem::OH, {"5", "", "", ""});
    // The oxygen takes the place of hydrogen 5 and brings one hydrogen of its own, so the count
    // grows by one and index 4 holds "O".
    EXPECT_EQ(w.mol.MaxAtmNum, 6);
    EXPECT_EQ(w.mol.AtomSymbol[4], "O");
    EXPECT_FALSE(w.mol.HasInputCoords);
    // Glycosyl reads the sugar of the Glycosyl Set.
    w.Load(Chiral());
    w.edit.windows.CheckedGlycosylButton = [] { return 14; };  // arabinofuranosyl
    Run(ToolBoxItem::Glycosyl, {"5", "", "", ""});
    // The sugar group C5H9O4 has 18 atoms, and one of them takes the place of the hydrogen, which
    // leaves 17 more.
    EXPECT_EQ(w.mol.MaxAtmNum, 5 + 17);
}

TEST_F(EditToolBox, GroupOperationsSetUpThePanel) {
    w.Load(Branched());
    Run(ToolBoxItem::MoveGroupAlongBond, {"1", "2", "", ""});
    // A reference, so after each further Run it shows the new state of the panel without being
    // fetched again.
    const AnglePanelState& p = w.edit.panel;
    EXPECT_TRUE(p.Visible);
    EXPECT_EQ(p.Operation, PanelOperation::MoveGroupAlongBond);
    // The panel starts from the present bond length, here the 1.5 between atoms 1 and 2, and shows
    // the change as 0.0.
    EXPECT_NEAR(p.currentValue, 1.5, 1e-9);
    EXPECT_EQ(p.Edit2, "0.0");
    // The second scroll bar serves lengths and the first serves angles, so an operation along a
    // bond enables just the second.
    EXPECT_TRUE(p.ScrollBar2Enabled);
    EXPECT_FALSE(p.ScrollBar1Enabled);
    Run(ToolBoxItem::ModifyBondAngle, {"1", "2", "3", ""});
    EXPECT_EQ(p.Operation, PanelOperation::ModifyBondAngle);
    // The panel keeps angles in radians, hence the comparison with BondAngleRadians and not with
    // degrees.
    EXPECT_NEAR(p.currentValue, BondAngleRadians(P(1), P(2), P(3)), 1e-12);
    Run(ToolBoxItem::ModifyDihedralAngle, {"1", "2", "3", "6"});
    EXPECT_EQ(p.Operation, PanelOperation::ModifyDihedralAngle);
    // The turn is about the bond 2-3. Atom 3 lies on that axis and would not move, so only atom 6
    // is in the group.
    EXPECT_EQ(p.Group, std::vector<int32_t>{6});
    // Rot. Selected G.: only the branch through Atom3 turns.
    Run(ToolBoxItem::RotateSelectedGroup, {"1", "2", "3", ""});
    EXPECT_EQ(p.Operation, PanelOperation::RotateSelectedGroup);
    std::vector<int32_t> group = p.Group;
    // Sorted before comparing, so the test does not depend on the order in which the branch was
    // walked.
    std::sort(group.begin(), group.end());
    EXPECT_EQ(group, (std::vector<int32_t>{3, 6}));
    EXPECT_EQ(p.Edit1, "0.0");
    EXPECT_TRUE(p.Edit3.empty());
    EXPECT_EQ(box.G1.Count(), 4);
    EXPECT_EQ(box.G2.Count() + box.G3.Count(), 2);
}

// The other neighbours of the centre come from its own column of the neighbour table, which an
// atom without bonds before it shifts.
TEST_F(EditToolBox, TheCentresNeighboursAreReadFromItsOwnColumn) {
    // Placed far away at (20, 20, 20) and without a CONECT line. As atom 1 it pushes every atom of
    // the branched molecule up by one number.
    std::vector<std::string> lines = {Hetatm(1, " O", "HOH", 'A', 9, 20, 20, 20)};  // no bond: no column
    for (std::string l : Branched()) {
        if (l.rfind("HETATM", 0) == 0) {
            // The atom line is rebuilt from its fixed columns: serial plus one, the one-letter
            // symbol, and the three coordinates of eight characters each.
            l = Hetatm(std::stoi(l.substr(6, 5)) + 1, " " + l.substr(13, 1), "BRA", 'A', 1, std::stod(l.substr(30, 8)),
                       std::stod(l.substr(38, 8)), std::stod(l.substr(46, 8)));
        } else {
            std::vector<int> serials;
            // Serials stand in fields of five characters after "CONECT", and each is raised by one
            // to match the atoms. For example, 2 1 3 4 5 becomes 3 2 4 5 6.
            for (size_t k = 6; k + 5 <= l.size(); k += 5) serials.push_back(std::stoi(l.substr(k, 5)) + 1);
            l = Conect(serials);
        }
        lines.push_back(l);
    }
    w.Load(lines);
    ASSERT_EQ(w.mol.MaxAtmNum, 7);
    // Atoms 2, 3 and 4 are the former 1, 2 and 3, so the group must be the former {3, 6}, now {4,
    // 7}. Reading the neighbours by atom number instead of by column would pick the wrong ones.
    Run(ToolBoxItem::RotateSelectedGroup, {"2", "3", "4", ""});
    std::vector<int32_t> group = w.edit.panel.Group;
    std::sort(group.begin(), group.end());
    EXPECT_EQ(group, (std::vector<int32_t>{4, 7}));
    EXPECT_EQ(box.G2.Count() + box.G3.Count(), 2);
}

TEST_F(EditToolBox, TheOtherGroupOperationsSetUpThePanelToo) {
    w.Load(Branched());
    const struct {
        ToolBoxItem Item;
        std::array<std::string, 4> Fields;
        PanelOperation Operation;
        bool LengthRow;
    } cases[] = {
        {ToolBoxItem::MoveGroupWithAngleChange, {"1", "2", "3", ""}, PanelOperation::MoveGroupWithAngleChange, false},
        {ToolBoxItem::RotateGroupAroundBond, {"1", "2", "", ""}, PanelOperation::RotateGroupAroundBond, false},
        {ToolBoxItem::ModifyBondLength, {"2", "3", "", ""}, PanelOperation::ModifyBondLength, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Item));
        Run(c.Item, c.Fields);
        const AnglePanelState& p = w.edit.panel;
        EXPECT_TRUE(p.Visible);
        EXPECT_EQ(p.Operation, c.Operation);
        // Exactly one of the two scroll bars is enabled: the length row for a bond length, the
        // angle row for the other operations.
        EXPECT_EQ(p.ScrollBar2Enabled, c.LengthRow);
        EXPECT_EQ(p.ScrollBar1Enabled, !c.LengthRow);
    }
    // The panel still holds the last case of the loop. Hydrogen 6 is bonded to atom 3 but is not
    // in the group.
    EXPECT_EQ(w.edit.panel.Group, std::vector<int32_t>{3});  // Modify Bond Length: the second atom alone
}

// The substituent items of the box call their builders on the typed hydrogen; the user-defined
// one hands the atom to its sequence.
TEST_F(EditToolBox, EverySubstituentItemAttachesItsGroup) {
    // Added is the net growth, as the head of the group replaces the hydrogen. CH3 has four atoms
    // and adds 3; phenyl, C6H5, has eleven and adds 10.
    const struct {
        ToolBoxItem Item;
        int Added;
        const char* Head;
    } cases[] = {{ToolBoxItem::CH3, 3, "C"},    {ToolBoxItem::CH2, 2, "C"}, {ToolBoxItem::CH, 1, "C"},
                 {ToolBoxItem::Phenyl, 10, "C"}, {ToolBoxItem::OH, 1, "O"},  {ToolBoxItem::Formyl, 2, "C"},
                 {ToolBoxItem::NH2, 2, "N"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Item));
        w.Load(Chiral());
        Run(c.Item, {"5", "", "", ""});
        EXPECT_EQ(w.mol.MaxAtmNum, 5 + c.Added);
        // The head atom takes over the number of the hydrogen, so it is found as atom 5, at index
        // 4.
        EXPECT_EQ(w.mol.AtomSymbol[4], c.Head);
        EXPECT_EQ(w.menu.Undo1.Caption, "Undo -- Add Substituent");
    }
    // Starts at 0, which is no atom's number, so the 4 below can only come from the hook.
    int32_t handed = 0;
    w.edit.windows.UserDefinedSubstituentClick = [&handed](int32_t n) { handed = n; };
    Run(ToolBoxItem::UserDefined, {"4", "", "", ""});
    EXPECT_EQ(handed, 4);
}

TEST_F(EditToolBox, AlignFourAtomsRunsOnAnAppendedMolecule) {
    w.Load({Hetatm(1, " C", "ONE", 'A', 1, 0, 0, 0), Hetatm(2, " C", "ONE", 'A', 1, 1.5, 0, 0),
            Hetatm(3, " C", "TWO", 'A', 2, 5, 5, 5), Hetatm(4, " C", "TWO", 'A', 2, 5, 6.5, 5), Conect({1, 2}),
            Conect({2, 1}), Conect({3, 4}), Conect({4, 3})});
    // Both molecules come from one load here, so the number of the last atom of the first one is
    // set by hand; atoms 3 and 4 then count as the appended molecule.
    w.mol.FirstMaxAtmNum = 2;
    w.menu.AlignFourAtoms1.Enabled = true;
    w.mol.HasInputCoords = true;
    Run(ToolBoxItem::AlignFourAtoms, {"1", "2", "3", "4"});
    // The second pair now points along the first, its first atom 1.5 Angstrom from atom 1.
    EXPECT_NEAR(Length(P(3) - P(1)), 1.5, 1e-6);
    const Vec3 d = P(4) - P(3);
    // Atoms 1 and 2 lie along x, so the x share of the unit vector is the cosine between the
    // pairs. A value of 1 means parallel and in the same sense, not just on parallel lines.
    EXPECT_NEAR(d.x / Length(d), 1, 1e-6);
    EXPECT_FALSE(w.mol.HasInputCoords);
}

TEST_F(EditToolBox, ARingKeepsTheRotationPanelsClosed) {
    w.Load(Cyclopropane());
    // Walking on from atom 2 leads through atom 3 back to atom 1, so the group to be turned cannot
    // be separated from the rest.
    Run(ToolBoxItem::RotateGroupAroundBond, {"1", "2", "", ""});
    EXPECT_FALSE(w.edit.panel.Visible);
    // The flag is down again after the refusal, so the next operation does not start with it
    // raised.
    EXPECT_FALSE(w.edit.group.IsCyclicGroup);
    Run(ToolBoxItem::RotateSelectedGroup, {"1", "2", "3", ""});
    EXPECT_FALSE(w.edit.panel.Visible);
    // Move Group Along Bond opens even so, with the second atom alone.
    Run(ToolBoxItem::MoveGroupAlongBond, {"1", "2", "", ""});
    EXPECT_TRUE(w.edit.panel.Visible);
    EXPECT_EQ(w.edit.panel.Group, std::vector<int32_t>{2});
}

// A load while the box is open keeps "Open Edit Tool Box" disabled (no second box) and clears
// the box's selection.
TEST_F(EditToolBox, ALoadWhileTheBoxIsOpenKeepsItsItemDisabledAndClearsTheSelection) {
    w.Load(Chiral());
    std::vector<int> indexes;
    // Set only after the first load, so the list records the second load alone and must hold a
    // single -1.
    w.session.SetEditToolBoxIndex = [&indexes](int i) { indexes.push_back(i); };
    w.menu.ShowEditToolBox1.Enabled = false;
    w.Load(Branched());
    EXPECT_FALSE(w.menu.ShowEditToolBox1.Enabled);
    EXPECT_EQ(indexes, std::vector<int>{-1});
    // With no callback there is no open box, so the next load enables the item again.
    w.session.SetEditToolBoxIndex = nullptr;
    w.Load(Chiral());
    EXPECT_TRUE(w.menu.ShowEditToolBox1.Enabled);
}

// ---- Invert Config. ----

class InvertConfig : public EditToolBox {
protected:
    void Invert(const std::string& a1, const std::string& a2, const std::string& a3) {
        // Atom1, Atom2 and Atom3 span the mirror plane, with Atom2 as the centre. They stay in
        // place while the centre's remaining branches are reflected.
        Run(ToolBoxItem::InvertConfig, {a1, a2, a3, ""});
    }
};

TEST_F(InvertConfig, TheOtherTwoBranchesAreReflectedAndTheResultLoadedFromItsFile) {
    w.Load(Chiral(), "chiral.pdb");
    // Copies taken beforehand, because the operation replaces the model with the one read from its
    // result file.
    const Vec3 br = P(1), c = P(2), cl = P(3), f = P(4), h = P(5);
    Invert("1", "2", "3");
    EXPECT_TRUE(std::filesystem::exists("chiral.xyz"));
    EXPECT_EQ(w.mol.CurrentFileName, "chiral.xyz");
    ASSERT_EQ(w.mol.MaxAtmNum, 5);
    EXPECT_EQ(w.mol.AtomSymbol[3], "F");
    EXPECT_LT(Length(P(1) - br), 1e-3);
    EXPECT_LT(Length(P(2) - c), 1e-3);
    EXPECT_LT(Length(P(3) - cl), 1e-3);
    // Mirroring in x = y takes F4 from (-0.92, 0.92, -0.92) to (0.92, -0.92, -0.92), where H5 was,
    // and H5 the other way. The atoms keep their numbers, only their places change.
    EXPECT_LT(Length(P(4) - h), 1e-3);  // the two swap places
    EXPECT_LT(Length(P(5) - f), 1e-3);
    // A sum containing not-a-number or an infinity is not finite, so one test covers all three
    // coordinates.
    for (int32_t n = 1; n <= 5; ++n) EXPECT_TRUE(std::isfinite(P(n).x + P(n).y + P(n).z));
    TStringList lines;
    lines.LoadFromFile("chiral.xyz");
    // One line for each atom and no header. Line index 1 is therefore atom 2, the centre, written
    // with ten decimals.
    EXPECT_EQ(lines.Count(), 5);
    EXPECT_EQ(lines[1], "  C     0.0000000000     0.0000000000     0.0000000000");
}

TEST_F(InvertConfig, WithAtom2AlongZTheFirstTurnIsSkippedAndTheReflectionIsTheSame) {
    // Atom 1 is straight below the centre, so that bond already lies along z. Atoms 1 to 3 all
    // have y = 0, so the reflection just changes the sign of y: 1.2 becomes -1.2 for F4 and -0.9
    // becomes 0.9 for H5.
    w.Load({Hetatm(1, "BR", "CHI", 'A', 1, 0, 0, -1.9), Hetatm(2, " C", "CHI", 'A', 1, 0, 0, 0),
            Hetatm(3, "CL", "CHI", 'A', 1, 1.7, 0, 0.6), Hetatm(4, " F", "CHI", 'A', 1, -0.85, 1.2, 0.5),
            Hetatm(5, " H", "CHI", 'A', 1, -0.5, -0.9, 0.4), Conect({1, 2}), Conect({2, 1, 3, 4, 5}),
            Conect({3, 2}), Conect({4, 2}), Conect({5, 2})},
           "upright.pdb");
    Invert("1", "2", "3");
    EXPECT_NEAR(P(4).x, -0.85, 1e-3);
    EXPECT_NEAR(P(4).y, -1.2, 1e-3);
    EXPECT_NEAR(P(4).z, 0.5, 1e-3);
    EXPECT_NEAR(P(5).y, 0.9, 1e-3);
    EXPECT_NEAR(P(3).x, 1.7, 1e-3);
}

TEST_F(InvertConfig, ACentreWithOneFurtherNeighbourReflectsThatBranchAlone) {
    // Atoms 1 to 3 have z = 0, so the mirror plane is z = 0. Oxygen 4, the only branch left, goes
    // from z = 1.2 to -1.2 and keeps its y of -0.7.
    w.Load({Hetatm(1, " C", "THR", 'A', 1, -1.5, 0, 0), Hetatm(2, " N", "THR", 'A', 1, 0, 0, 0),
            Hetatm(3, " C", "THR", 'A', 1, 0.5, 1.4, 0), Hetatm(4, " O", "THR", 'A', 1, 0.5, -0.7, 1.2),
            Conect({1, 2}), Conect({2, 1, 3, 4}), Conect({3, 2}), Conect({4, 2})},
           "three.pdb");
    Invert("1", "2", "3");
    EXPECT_NEAR(P(4).z, -1.2, 1e-3);
    EXPECT_NEAR(P(4).y, -0.7, 1e-3);
    EXPECT_NEAR(P(3).y, 1.4, 1e-3);
}

// An undefined plane, a current file without a name and a file the user keeps are refused; the
// model stays as it was.
TEST_F(InvertConfig, RefusalsLeaveTheModelAsItWas) {
    // After an inversion atoms 4 and 5 would have exchanged their x values of -0.92 and 0.92. The
    // current file name would change too, as the result is loaded from its own file.
    auto unchanged = [this](const std::string& file) {
        EXPECT_EQ(w.mol.CurrentFileName.find(file) != std::string::npos, true);
        EXPECT_NEAR(P(4).x, -0.92, 1e-9);
        EXPECT_NEAR(P(5).x, 0.92, 1e-9);
    };
    // Atom3 on the line of Atom1 and Atom2.
    std::vector<std::string> lines = Chiral();
    // Directly opposite Br1 through the centre. The three points are on one line, and any number
    // of planes contain it, so there is no single mirror plane.
    lines[2] = Hetatm(3, "CL", "CHI", 'A', 1, -0.92, -0.92, -0.92);
    w.Load(lines, "line.pdb");
    Invert("1", "2", "3");
    unchanged("line.pdb");
    EXPECT_FALSE(std::filesystem::exists("line.xyz"));
    EXPECT_NE(Messages().back().find("one line"), std::string::npos);
    // Atom1 on Atom2.
    lines = Chiral();
    // Puts atom 1 on the centre, so the bond from Atom2 to Atom1 has no length and gives no
    // direction.
    lines[0] = Hetatm(1, "BR", "CHI", 'A', 1, 0, 0, 0);
    w.Load(lines, "same.pdb");
    Invert("1", "2", "3");
    unchanged("same.pdb");
    EXPECT_FALSE(std::filesystem::exists("same.xyz"));
    // No name to give the result.
    w.Load(Chiral(), "chiral.pdb");
    // The name of the result is made from the current one, as chiral.pdb gives chiral.xyz, so an
    // empty name leaves nothing to derive it from.
    w.mol.CurrentFileName.clear();
    const size_t before = Messages().size();
    Invert("1", "2", "3");
    EXPECT_EQ(Messages().size(), before + 1);
    EXPECT_NEAR(P(4).x, -0.92, 1e-9);
    // The result would replace a file: asked first, kept on No.
    w.Load(Chiral(), "chiral.pdb");
    WriteTempFile("chiral.xyz", "keep me\n");
    // The answer is laid in before the call, because the question is asked and answered inside it.
    w.prompts.AnswerNo();
    Invert("1", "2", "3");
    unchanged("chiral.pdb");
    TStringList kept;
    kept.LoadFromFile("chiral.xyz");
    // Looks into the file itself, since a file that merely exists could already have been
    // overwritten.
    EXPECT_EQ(kept[0], "keep me");
    EXPECT_EQ(w.prompts.History().back().Text, "chiral.xyz already exists. Overwrite?");
    w.prompts.AnswerYes();
    Invert("1", "2", "3");
    EXPECT_EQ(w.mol.CurrentFileName, "chiral.xyz");
    // With Yes the same call goes through: atom 4 now has x = 0.92, and the model comes from the
    // replaced file.
    EXPECT_NEAR(P(4).x, 0.92, 1e-3);
}

TEST_F(InvertConfig, VerboseLeavesTheStagesInTheWorkingFolder) {
    w.Load(Chiral(), "chiral.pdb");
    // The mark alone switches the stage files on; the operation itself is called just as before.
    w.menu.Verbose1.Checked = true;
    Invert("1", "2", "3");
    // The names are relative to the working folder. Only their presence is checked, not what they
    // contain, and the failing name is printed.
    for (const char* name : {"G1.txt", "G2.txt", "G3.txt", "tmp0.xyz", "tmp1.xyz", "align-12.xyz", "align-123.xyz",
                             "align-123-inverted.xyz", "align-123-inverted_rev1.xyz", "align-123-inverted_rev2.xyz",
                             "align-123-inverted_rev3.xyz", "align-123-inverted_rev4.xyz"})
        EXPECT_TRUE(std::filesystem::exists(name)) << name;
}

}  // namespace
}  // namespace vexel::test
