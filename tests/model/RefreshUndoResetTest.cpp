/*
 * Checks how the model is rebuilt from edited PDB text, how Undo brings the earlier structure
 * back, and what is reset for a new structure. The fixture loads a water, and Edit replaces it
 * through Refresh after storing the undo copy that Undo1Click later reads. The tests of
 * ResetProperties do without the fixture: they set the fields of a bare ModelWorld by hand and
 * look at the menus and the session afterwards.
 */
#include <gtest/gtest.h>

#include "model/Refresh.h"
#include "model/UndoAndReset.h"
#include "tests/model/PdbRoadFixture.h"

namespace vexel::test {
namespace {

class ModelRefresh : public InOwnFolder {
protected:
    ModelWorld w;
    // An override replaces the base SetUp, so that has to be called explicitly, and first. A
    // failed ASSERT here keeps GoogleTest from running the test body on a model that did not load.
    void SetUp() override {
        InOwnFolder::SetUp();
        LoadPdbText(w, Lines(Water()), "water.pdb");
        ASSERT_EQ(w.mol.MaxAtmNum, 3);
    }
    // An edit as every edit does it: undo copy first, then the new text and Refresh.
    void Edit(const std::vector<std::string>& text) {
        // Has to come before Refresh, while ExtractedPdb still holds the text of the structure
        // that is about to be replaced.
        w.mol.UndoBuffer.Assign(w.mol.ExtractedPdb);
        w.mol.UndoFirstMaxAtmNum = w.mol.FirstMaxAtmNum;
        w.session.UndoPivotX = w.session.PivotX;
        w.menu.Undo1.Caption = "Undo -- Move Atom";
        w.menu.Undo1.Enabled = true;
        w.mol.EditedPdbText.Clear();
        for (const auto& l : text) w.mol.EditedPdbText.Add(l);
        ModelContext ctx = w.Context();
        Refresh(ctx);
    }
};

// Four atoms and three bonds against the water's three and two, so the counts alone tell which of
// the two structures the model holds.
std::vector<std::string> Methanol() {
    return {Hetatm(1, " C", "LIG", 'A', 1, 0, 0, 0), Hetatm(2, " O", "LIG", 'A', 1, 1.43, 0, 0),
            Hetatm(3, " H", "LIG", 'A', 1, 1.75, 0.9, 0), Hetatm(4, " H", "LIG", 'A', 1, -0.5, 0.9, 0),
            Conect({1, 2, 4}), Conect({2, 1, 3}), Conect({3, 2}), Conect({4, 1})};
}

TEST_F(ModelRefresh, RebuildsFromTheEditedText) {
    Edit(Methanol());
    EXPECT_EQ(w.mol.MaxAtmNum, 4);
    EXPECT_EQ(w.mol.BondCount, 3);
    EXPECT_TRUE(w.menu.Undo1.Enabled);  // Refresh keeps the undo copy
    // The copy is the water's text: three atom lines and three CONECT lines.
    EXPECT_EQ(w.mol.UndoBuffer.Count(), 3 + 3);
}

TEST_F(ModelRefresh, TextStartingWithAnEmptyLineIsStillTheEdit) {
    // An empty first line is not an empty text. If it were taken for one, Refresh would go back to
    // the water and the count would be 3 instead of 4.
    std::vector<std::string> text = {""};
    for (const auto& l : Methanol()) text.push_back(l);
    Edit(text);
    EXPECT_EQ(w.mol.MaxAtmNum, 4);
}

TEST_F(ModelRefresh, EmptyTextRebuildsThePreviousExtraction) {
    // With no lines at all there is no edit to build from, and the water's counts show that the
    // extraction already in the model was used.
    Edit({});
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(w.mol.BondCount, 2);
}

TEST_F(ModelRefresh, TextWithoutAtomsIsNotPerformed) {
    // The text is not empty, so there is no falling back to the extraction here: it is read,
    // yields no atom, and Refresh reports that.
    Edit({"REMARK nothing"});
    EXPECT_TRUE(w.log.Contains("MaxAtmNum = 0 : Refresh was not performed."));
}

TEST_F(ModelRefresh, StickDisplayGetsTheStickRadiiAgain) {
    w.menu.BallAndStick1.Checked = false;
    w.menu.Stick1.Checked = true;
    w.menu.Verbose1.Checked = true;
    Edit(Methanol());
    ASSERT_TRUE(w.mol.StickMode);
    // The rebuild creates new atoms, so the radius has to be set again for each of them and not
    // just for those that were there before.
    for (double r : w.mol.AtomRadius) EXPECT_DOUBLE_EQ(r, w.settings.StickRadius);
    EXPECT_TRUE(w.log.Contains("Refresh current structure."));
}

TEST_F(ModelRefresh, UndoRestoresThePreviousStructureOnce) {
    w.session.PivotX = 2.5;
    w.mol.FirstMaxAtmNum = 0;
    Edit(Methanol());
    // Edit stored 2.5 as the undo pivot; 9 stands for a change made after the edit. Undo has to
    // bring back 2.5.
    w.session.PivotX = 9;
    ModelContext ctx = w.Context();
    Undo1Click(ctx);
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(w.mol.BondCount, 2);
    EXPECT_DOUBLE_EQ(w.session.PivotX, 2.5);
    // Undo goes back one step only: the item turns itself off and loses the name of the edit.
    EXPECT_FALSE(w.menu.Undo1.Enabled);
    EXPECT_EQ(w.menu.Undo1.Caption, "Undo");
}

TEST_F(ModelRefresh, UndoOfTheSubstituentCopyClearsIt) {
    // This copy and the one that Edit makes both hold the water, so three atoms after Undo would
    // fit either. That the substituent buffer is empty afterwards shows which one was taken.
    w.mol.UserSubstituentUndoBuffer.Assign(w.mol.ExtractedPdb);
    Edit(Methanol());
    w.menu.UserDefined1.Checked = true;
    ModelContext ctx = w.Context();
    Undo1Click(ctx);
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_TRUE(w.mol.UserSubstituentUndoBuffer.Empty());
}

// With "User Defined Substituent" checked but no substituent copy, Undo takes the edit's copy
// (the menu item is enabled by that edit) instead of doing nothing.
TEST_F(ModelRefresh, UndoWithoutASubstituentCopyTakesTheEditCopy) {
    Edit(Methanol());
    ASSERT_EQ(w.mol.MaxAtmNum, 4);
    w.menu.UserDefined1.Checked = true;
    ModelContext ctx = w.Context();
    Undo1Click(ctx);
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_FALSE(w.menu.Undo1.Enabled);
    EXPECT_EQ(w.menu.Undo1.Caption, "Undo");
    EXPECT_EQ(w.mol.UndoBuffer.Count(), 3 + 3);  // the edit copy itself is kept
}

TEST_F(ModelRefresh, UndoWithNoCopyAtAllDoesNothing) {
    w.mol.UndoBuffer.Clear();
    w.menu.UserDefined1.Checked = true;
    // Doing nothing includes saying nothing: the number of log lines must not change either.
    const size_t lines = w.log.Entries().size();
    ModelContext ctx = w.Context();
    Undo1Click(ctx);
    EXPECT_EQ(w.log.Entries().size(), lines);
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
}

TEST_F(ModelRefresh, UndoOfATextWithoutAtomsIsNotPerformed) {
    // A copy exists but holds no atom. Unlike the case without a copy, this is reported in the
    // log.
    w.mol.UndoBuffer = TStringList{"REMARK"};
    ModelContext ctx = w.Context();
    Undo1Click(ctx);
    EXPECT_TRUE(w.log.Contains("MaxAtmNum = 0 : Undo was not performed."));
}

TEST(ResetPropertiesSafetyMode, TurnsOnAboveTheLevelOrForBiopolymers) {
    struct Case {
        int Atoms;
        bool Sequential;
        bool On;
    };
    // With the settings of a new world the limit is 300 atoms: 301 turns the mode on, 300 does
    // not. SequentialResidues turns it on whatever the size, here with three atoms.
    for (const Case c : {Case{301, false, true}, Case{300, false, false}, Case{3, true, true}}) {
        SCOPED_TRACE(c.Atoms);
        ModelWorld w;
        w.mol.MaxAtmNum = c.Atoms;
        w.mol.SequentialResidues = c.Sequential;
        ModelContext ctx = w.Context();
        ResetProperties(ctx);
        EXPECT_EQ(w.session.SafetyMode, c.On);
        EXPECT_EQ(w.menu.EnableSafetyMode1.Checked, c.On);
        EXPECT_EQ(w.log.Contains(c.On ? "Safety Mode is ON" : "Safety Mode is OFF"), true);
        EXPECT_EQ(w.menu.DeleteAtom.Caption, c.On ? "Delete Atom  [ Safety Mode ]" : "Delete Atom");
        EXPECT_EQ(w.menu.AddHydrogen.Caption, c.On ? "Add Hydrogen [ Safety Mode ]" : "Add Hydrogen");
    }
}

TEST(ResetPropertiesMenus, NewStructureResetsMenusAndClosesResultWindows) {
    ModelWorld w;
    // The windows are reached through callbacks in the session, so the test replaces them with
    // counters and can require exactly one call of each.
    int closed18 = 0, closed22 = 0, shown123 = 0, dropped = 0;
    w.session.CloseForm18 = [&] { ++closed18; };
    w.session.CloseForm22 = [&] { ++closed22; };
    w.session.ShowForm123 = [&] { ++shown123; };
    // The later areas' results of the previous molecule (shieldings, density grids) go.
    w.session.DropPreviousModelResults = [&] { ++dropped; };
    // From here on the state of a previous structure is set up, mostly to the opposite of what the
    // reset should leave, so that a field it passes over is noticed.
    w.menu.NMRDataViewer1.Enabled = true;
    w.menu.ElDensandElPot1.Enabled = true;
    w.menu.AdjustRelativeDistance1.Enabled = false;  // Form18 is open
    w.session.VecMOViewerOpen = true;
    w.session.SmallDistanceFound = true;
    w.menu.Undo1.Enabled = true;
    w.menu.MoveAtom.Checked = true;
    w.menu.MolecularBox.Checked = true;
    w.session.KeepGamessInputSymmetry = true;
    w.session.InputPointGroup = "C2V";
    w.session.LSByFragment = true;
    w.session.LSVBox[2][4] = 7;
    w.session.ShowChain[3] = false;
    // Together with SequentialResidues this makes the structure count as a biopolymer, which
    // decides the Save, Save As PDB and chain colouring items below.
    w.mol.NumATOM = 5;
    w.mol.SequentialResidues = true;
    ModelContext ctx = w.Context();
    ResetProperties(ctx);
    EXPECT_EQ(closed18, 1);
    EXPECT_EQ(closed22, 1);
    EXPECT_EQ(shown123, 1);
    EXPECT_EQ(dropped, 1);
    EXPECT_FALSE(w.menu.NMRDataViewer1.Enabled);
    EXPECT_FALSE(w.menu.ElDensandElPot1.Enabled);
    EXPECT_FALSE(w.menu.Undo1.Enabled);
    EXPECT_FALSE(w.menu.MoveAtom.Checked);
    EXPECT_FALSE(w.menu.MolecularBox.Checked);
    EXPECT_FALSE(w.menu.Save.Enabled);  // a biopolymer
    EXPECT_TRUE(w.menu.SaveAsPDB.Enabled);
    EXPECT_TRUE(w.menu.WirecoloredbychainID1.Enabled);
    EXPECT_EQ(w.session.InputPointGroup, "C2V");  // kept once
    // The flag works once: the reset that honours it also clears it, so the point group survives a
    // single new structure.
    EXPECT_FALSE(w.session.KeepGamessInputSymmetry);
    EXPECT_FALSE(w.session.LSByFragment);
    EXPECT_EQ(w.session.LSVBox[2][4], 0);
    EXPECT_TRUE(w.session.ShowChain[3]);
    EXPECT_TRUE(w.mol.ModelLoaded);
    EXPECT_EQ(w.session.HWithTwoBondsAtom, -1);
    // The second reset finds the flag cleared and therefore drops the point group.
    ResetProperties(ctx);
    EXPECT_TRUE(w.session.InputPointGroup.empty());
}

}  // namespace
}  // namespace vexel::test
