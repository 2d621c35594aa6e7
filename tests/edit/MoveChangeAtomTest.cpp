// The one-atom windows: Move Atom shifts one atom by its three bars, Change Atom gives one atom
// another element in place.
#include <gtest/gtest.h>

#include "edit/AtomBondEdits.h"
#include "edit/ChangeAtom.h"
#include "edit/Measuring.h"
#include "edit/MoveAtom.h"
#include "model/UndoAndReset.h"
#include "tests/edit/EditWorld.h"

namespace vexel::test {
namespace {

std::vector<std::string> Ethane() {
    return {Hetatm(1, " C", "ETH", 'A', 1, 0, 0, 0), Hetatm(2, " C", "ETH", 'A', 1, 1.54, 0, 0),
            Hetatm(3, " H", "ETH", 'A', 1, -0.36, 1.03, 0), Hetatm(4, " H", "ETH", 'A', 1, 1.9, 1.03, 0),
            Conect({1, 2, 3}), Conect({2, 1, 4}), Conect({3, 1}), Conect({4, 2})};
}

class OneAtomWindows : public InOwnFolder {
protected:
    EditWorld w;
    int shown = 0, hidden = 0;  // Move Atom
    int changeHidden = 0;       // Change Atom
    void SetUp() override {
        InOwnFolder::SetUp();
        w.Load(Ethane());
        w.edit.windows.ShowMoveAtom = w.edit.windows.ShowChangeAtom = [this] { ++shown; };
        w.edit.windows.HideMoveAtom = [this] { ++hidden; };
        w.edit.windows.HideChangeAtom = [this] { ++changeHidden; };
    }
    EditContext Ctx() { return w.Context(); }
    Vec3 P(int32_t n) const { return ModelPosition(w.mol, n); }
    void Bar(int axis, int position) {
        EditContext ctx = Ctx();
        Form19ScrollBarChange(ctx, axis, position);
    }
    void Start(int32_t atom) {
        EditContext ctx = Ctx();
        StartMoveAtom(ctx, atom);
    }
};

// ---- Move Atom ----

TEST_F(OneAtomWindows, ABarMovesTheAtomByAHundredthPerUnitRelativeToItsLastPosition) {
    Start(2);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(w.edit.moveAtom.MoveAtomFinished);
    Bar(0, 37);
    EXPECT_NEAR(P(2).x, 1.54 + 0.37, 1e-12);
    EXPECT_EQ(w.edit.moveAtom.EditText[0], "0.37");
    Bar(0, 50);
    EXPECT_NEAR(P(2).x, 1.54 + 0.50, 1e-12);
    Bar(0, 0);
    EXPECT_NEAR(P(2).x, 1.54, 1e-12);
    EXPECT_EQ(w.edit.moveAtom.EditText[0], "0");
    EXPECT_EQ(w.edit.moveAtom.MoveAtomTotal[0], 0);
    Bar(2, -200);
    EXPECT_NEAR(P(2).z, -2, 1e-12);
    EXPECT_NEAR(P(1).z, 0, 0);
    // The bond at the atom follows.
    EXPECT_NEAR(w.mol.BondLength[0], std::sqrt(1.54 * 1.54 + 4), 1e-9);
}

TEST_F(OneAtomWindows, CancelPutsTheAtomBackAndEndsTheMove) {
    const Vec3 start = P(3);
    w.mol.FirstMaxAtmNum = 2;
    w.menu.ShowCoordinateAxis1.Checked = true;
    Start(3);
    Bar(0, 12);
    Bar(1, -40);
    Bar(2, 199);
    EditContext ctx = Ctx();
    Form19Button2Click(ctx);
    EXPECT_NEAR(Length(P(3) - start), 0, 1e-12);
    const MoveAtomState& m = w.edit.moveAtom;
    EXPECT_TRUE(m.MoveAtomFinished);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(m.EditText[static_cast<size_t>(k)], "0.0");
        EXPECT_EQ(m.ScrollBarPosition[static_cast<size_t>(k)], 0);
        EXPECT_EQ(m.MoveAtomLastPos[static_cast<size_t>(k)], 0);
    }
    EXPECT_FALSE(w.menu.ShowCoordinateAxis1.Checked);
    EXPECT_EQ(w.mol.FirstMaxAtmNum, 0);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(w.menu.Undo1.Enabled);
}

// Apply keeps the shift in the structure text too, behind an undo copy, so that the next edit,
// a save or Undo see the moved atom.
TEST_F(OneAtomWindows, ApplyWritesTheShiftIntoTheTextBehindAnUndoCopy) {
    const TStringList before = w.mol.ExtractedPdb;
    w.mol.HasInputCoords = true;
    Start(2);
    Bar(1, 25);
    EditContext ctx = Ctx();
    Form19Button1Click(ctx);
    EXPECT_NEAR(P(2).y, 0.25, 1e-12);
    EXPECT_EQ(w.mol.ExtractedPdb[1].substr(30, 24), "   1.540   0.250   0.000");
    EXPECT_EQ(w.mol.UndoBuffer, before);
    EXPECT_EQ(w.menu.Undo1.Caption, "Undo -- Move Atom");
    EXPECT_FALSE(w.mol.HasInputCoords);
    EXPECT_TRUE(w.edit.moveAtom.MoveAtomFinished);
    // A rebuild from the text keeps the atom where Apply left it; Undo brings it back.
    ModelContext m = w.Context();
    Undo1Click(m);
    EXPECT_NEAR(P(2).y, 0, 1e-12);
}

// A move left open (the window closed by its box) has already moved the atom: the exact
// coordinates of a calculation no longer describe it.
TEST_F(OneAtomWindows, AnAbandonedMoveClearsTheExactCoordinateFlags) {
    w.mol.HasInputCoords = true;
    w.session.HasGamessPreciseCoords = true;
    w.session.FromUTChemOutput = true;
    Start(1);
    Bar(0, 0);  // no movement: the flags stay
    EXPECT_TRUE(w.mol.HasInputCoords);
    Bar(0, 1);
    EXPECT_FALSE(w.mol.HasInputCoords);
    EXPECT_FALSE(w.session.HasGamessPreciseCoords);
    EXPECT_FALSE(w.session.FromUTChemOutput);
}

// A rebuild (another edit, an undo, a load) ends the move: the arrays come from the text again.
TEST_F(OneAtomWindows, ARebuildEndsTheMove) {
    Start(4);
    Bar(0, 30);
    EditContext ctx = Ctx();
    MakeBond(ctx, 3, 4);
    EXPECT_TRUE(w.edit.moveAtom.MoveAtomFinished);
    EXPECT_EQ(w.edit.moveAtom.MoveAtomTotal[0], 0);
    EXPECT_EQ(w.edit.moveAtom.EditText[0], "0.0");
    EXPECT_GE(hidden, 1);
    // Cancel afterwards has nothing to take back.
    const Vec3 p = P(4);
    EditContext ctx2 = Ctx();
    Form19Button2Click(ctx2);
    EXPECT_NEAR(Length(P(4) - p), 0, 0);
}

// A fresh start drops the old totals; the old atom keeps its shifted place, also in the text.
TEST_F(OneAtomWindows, AFreshStartKeepsTheOldAtomWhereItIs) {
    Start(3);
    Bar(0, 50);
    Start(4);
    EXPECT_EQ(w.edit.moveAtom.MoveAtomTotal[0], 0);
    Bar(1, 20);
    EditContext ctx = Ctx();
    Form19Button2Click(ctx);
    EXPECT_NEAR(P(3).x, -0.36 + 0.5, 1e-12);
    EXPECT_NEAR(P(4).y, 1.03, 1e-12);
    EXPECT_EQ(w.mol.ExtractedPdb[2].substr(30, 8), "   0.140");
}

// ---- Change Atom ----

void Choose(EditWorld& w, int button, const std::string& typed = "") {
    EditContext ctx = w.Context();
    Form13RadioButtonClick(ctx, button);
    w.edit.changeAtom.Edit1 = typed;
}

TEST_F(OneAtomWindows, ChangeAtomGivesTheElementItsRadiiAndWritesHetatmRecords) {
    EditContext ctx = Ctx();
    PrepareChangeAtom(ctx, 1);
    w.edit.changeAtom.ChangeAtomIndex = 1;
    EXPECT_EQ(w.edit.changeAtom.CheckedRadioButton, 2);
    // An older edit could be undone; the change itself cannot.
    MakeBond(ctx, 3, 4);
    ASSERT_TRUE(w.menu.Undo1.Enabled);
    w.edit.changeAtom.ChangeAtomIndex = 1;
    Choose(w, 9);
    w.mol.HasInputCoords = true;
    w.mol.FirstMaxAtmNum = 2;
    EditContext ctx2 = Ctx();
    Form13Button1Click(ctx2);
    EXPECT_EQ(w.mol.AtomSymbol[0], "Cl");
    const ElementProperties& cl = w.settings.AtomProp[static_cast<size_t>(ElementEntryOfSymbol("Cl"))];
    EXPECT_EQ(w.mol.AtomCPKRadius[0], cl.CPK);
    EXPECT_EQ(w.mol.AtomBallRadius[0], cl.Ball);
    EXPECT_EQ(w.mol.ExtractedPdb[0], "HETATM    1 Cl                   0.000   0.000   0.000");
    EXPECT_EQ(w.mol.ExtractedPdb.Count(), 8);
    EXPECT_EQ(w.menu.Undo1.Caption, "Undo");
    EXPECT_FALSE(w.menu.Undo1.Enabled);
    EXPECT_TRUE(w.mol.UndoBuffer.Empty());
    EXPECT_FALSE(w.mol.HasInputCoords);
    EXPECT_EQ(w.mol.FirstMaxAtmNum, 0);
    EXPECT_EQ(changeHidden, 2);  // the rebuild of Make Bond, then Apply
    EXPECT_TRUE(w.edit.changeAtom.Edit1.empty());
}

TEST_F(OneAtomWindows, TheXButtonTakesTheTypedSymbolOrThePlaceholder) {
    const ElementProperties& x = w.settings.AtomProp[static_cast<size_t>(ElementEntryOfSymbol("X"))];
    const struct {
        std::string Typed, Symbol;
        bool Placeholder;
    } cases[] = {{"", "X", true}, {"  ", "X", true}, {"Fe", "Fe", false}, {" Zz ", "Zz", true}, {"CL", "CL", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        w.edit.changeAtom.ChangeAtomIndex = 3;
        Choose(w, 12, c.Typed);
        EditContext ctx = Ctx();
        Form13Button1Click(ctx);
        EXPECT_EQ(w.mol.AtomSymbol[2], c.Symbol);
        EXPECT_EQ(w.mol.AtomCPKRadius[2] == x.CPK, c.Placeholder);
        EXPECT_EQ(w.mol.ExtractedPdb[2].substr(11, 3), std::string(3 - c.Symbol.size(), ' ') + c.Symbol);
    }
    // An atom named "CL" opens the window on "X" with the symbol in the box.
    EditContext ctx = Ctx();
    PrepareChangeAtom(ctx, 3);
    EXPECT_EQ(w.edit.changeAtom.CheckedRadioButton, 12);
    EXPECT_EQ(w.edit.changeAtom.Edit1, "CL");
}

// A symbol of more than two characters or with a blank inside, an atom no longer in the model,
// and a record that would not keep its columns are refused; the model and texts stay.
TEST_F(OneAtomWindows, ChangeAtomRefusesWhatWouldCorruptTheRecords) {
    const TStringList before = w.mol.ExtractedPdb;
    const struct {
        int32_t Atom;
        const char* Typed;
    } cases[] = {{1, "Fee"}, {1, "F e"}, {1, "Abcd"}, {0, "C"}, {5, "C"}, {-1, "C"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        w.edit.changeAtom.ChangeAtomIndex = c.Atom;
        Choose(w, 12, c.Typed);
        EditContext ctx = Ctx();
        Form13Button1Click(ctx);
        EXPECT_EQ(w.mol.AtomSymbol[0], "C");
        EXPECT_EQ(w.mol.ExtractedPdb, before);
    }
    EXPECT_EQ(w.prompts.Messages().size(), 6u);
    EXPECT_EQ(changeHidden, 0);
    // A coordinate beyond "%8.3f" anywhere in the model.
    w.mol.AtomX[3] = 12345.0;
    w.edit.changeAtom.ChangeAtomIndex = 1;
    Choose(w, 3);
    EditContext ctx = Ctx();
    Form13Button1Click(ctx);
    EXPECT_EQ(w.mol.AtomSymbol[0], "C");
    EXPECT_EQ(w.mol.ExtractedPdb, before);
    EXPECT_NE(w.prompts.Messages().back().find("Atom #4"), std::string::npos);
}

TEST_F(OneAtomWindows, ChangeAtomHidesOnARebuildAndCancelEndsThePickMode) {
    w.edit.changeAtom.ChangeAtomIndex = 2;
    EditContext ctx = Ctx();
    DeleteBond(ctx, 2, 4);
    EXPECT_EQ(changeHidden, 1);
    EXPECT_EQ(w.edit.changeAtom.ChangeAtomIndex, 0);
    w.menu.ChangeAtom.Checked = true;
    w.edit.changeAtom.Edit1 = "Fe";
    EditContext ctx2 = Ctx();
    Form13Button2Click(ctx2);
    EXPECT_FALSE(w.menu.ChangeAtom.Checked);
    EXPECT_TRUE(w.edit.changeAtom.Edit1.empty());
    EXPECT_EQ(changeHidden, 2);
}

TEST_F(OneAtomWindows, AStructureOfAtomRecordsIsWrittenBackAsHetatmAfterAChange) {
    w.Load({Atom(1, " N", "GLY", 'A', 1, 0, 0, 0), Atom(2, " CA", "GLY", 'A', 1, 1.45, 0, 0), Ter(3, "GLY", 'A', 1),
            Conect({1, 2}), Conect({2, 1})});
    w.edit.changeAtom.ChangeAtomIndex = 1;
    Choose(w, 4);
    EditContext ctx = Ctx();
    Form13Button1Click(ctx);
    for (const std::string& line : w.mol.ExtractedPdb)
        EXPECT_TRUE(line.rfind("HETATM", 0) == 0 || line.rfind("CONECT", 0) == 0) << line;
    EXPECT_EQ(w.mol.AtomSymbol[0], "O");
}

}  // namespace
}  // namespace vexel::test
