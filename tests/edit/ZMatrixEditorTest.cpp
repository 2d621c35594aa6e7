/*
 * Runs the Z-matrix editor on a five-atom model loaded from a temporary file. The fixture loads
 * the model, opens the editor state on it and switches the session to Z-matrix mode; the tests
 * then fill the table with MakeZMatrixClick, change cells directly and call modify, undo, redefine
 * or save. Model, session, prompts and log live in one ModelWorld, so an action is judged by what
 * it leaves there, in the editor state and on disk.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "edit/ZMatrixEditor.h"
#include "model/FreeXyzFiles.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/Text.h"
#include "tests/support/ModelWorld.h"
#include "tests/support/TestData.h"

namespace vexel::test {
namespace {

// One symbol and three coordinates a line, with no count or title line; LoadFFXYZ reads this form.
const char* const kWater4 =
    "C 0.1 0.2 0.3\n"
    "O 1.3 0.1 -0.2\n"
    "H 1.5 1.3 0.4\n"
    "N 0.4 1.1 1.6\n"
    "H -0.8 0.7 0.9\n";

class ZMatrixEditor : public ::testing::Test {
protected:
    ModelWorld w;
    ZMatrixEditorState st;
    // Counts calls of CloseForm173. A modification replaces the model, and the editor that asked
    // for it has to stay open.
    int closes = 0;
    void SetUp() override {
        w.session.CloseForm173 = [this] { ++closes; };
        LoadXyz(kWater4, "five.xyz");
        // A work file left by an earlier test would defeat the checks that a refused action wrote
        // nothing. If there is none, remove fails and the result is ignored.
        std::remove((ExtractFileDir(w.mol.CurrentFileName) + "/modified_zmat.xyz").c_str());
        ASSERT_EQ(w.mol.MaxAtmNum, 5);
        // The editor takes its row count and file name from the model, so the load must come
        // first.
        OpenZMatrixEditor(w.mol, st);
        w.session.ZMatrixMode = true;
    }
    // Replaces the model without touching the editor state, so a table made earlier goes out of
    // date.
    void LoadXyz(const std::string& text, const std::string& name) {
        w.mol.CurrentFileName = WriteTempFile(name, text);
        ModelContext ctx = w.Context();
        LoadFFXYZ(ctx);
    }
    ModelContext Ctx() { return w.Context(); }
    // Distances by the exact coordinates the load keeps (the model's are rounded to 0.001).
    double Dist(int a, int b) const {
        const auto& m = w.mol;
        const size_t i = static_cast<size_t>(a - 1), j = static_cast<size_t>(b - 1);
        return std::sqrt(std::pow(m.InputX[i] - m.InputX[j], 2) + std::pow(m.InputY[i] - m.InputY[j], 2) +
                         std::pow(m.InputZ[i] - m.InputZ[j], 2));
    }
};

TEST_F(ZMatrixEditor, OpensWithBlankCellsAndTheFileOfTheModel) {
    ASSERT_EQ(st.Grid.size(), 5u);
    EXPECT_EQ(st.Grid[3].Bond, "     ");
    EXPECT_EQ(st.Edit1, "five");
    EXPECT_EQ(st.Edit2, ExtractFileDir(w.mol.CurrentFileName));
    SelectZMatrixCell(st, 2, 2);
    // The entries are 0-based atoms, with -1 for none. On blank cells row 2 gives its own atom
    // alone, index 1; on the made table below its J, atom 1, joins as index 0.
    EXPECT_EQ(st.ZMatSelAtom, (std::array<int, 4>{1, -1, -1, -1}));
    MakeZMatrixClick(w.mol, st);
    EXPECT_TRUE(st.SaveEnabled);
    SelectZMatrixCell(st, 1, 2);
    EXPECT_EQ(st.ZMatSelAtom, (std::array<int, 4>{1, 0, -1, -1}));
    EXPECT_TRUE(st.Button1Enabled);
    EXPECT_FALSE(st.Button6Enabled);
}

TEST_F(ZMatrixEditor, ModifyRebuildsTheModelKeepsTheEditorAndUndoGoesBackToTheMadeTable) {
    MakeZMatrixClick(w.mol, st);
    // Measured before the call, which replaces these coordinates by the rebuilt ones.
    const double d13 = Dist(1, 3), d45 = Dist(4, 5);
    ModelContext ctx = Ctx();
    ASSERT_TRUE(ModifyBondAngleDihedral(ctx, st));
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(w.session.ModifyingZMatStructure);
    EXPECT_EQ(ExtractFileName(w.mol.CurrentFileName), "modified_zmat.xyz");
    EXPECT_NEAR(Dist(1, 3), d13, 2e-5);
    EXPECT_NEAR(Dist(4, 5), d45, 2e-5);
    EXPECT_TRUE(w.mol.HasInputCoords);
    // The rebuilt model is in the standard orientation, where atom 2 lies on the z axis, so its x
    // is exactly 0.
    EXPECT_EQ(w.mol.InputX[1], 0);
    // Two modifications, then Undo: the table as made, and the model rebuilt from it.
    st.Grid[4].Bond = "2.00000";
    ASSERT_TRUE(ModifyBondAngleDihedral(ctx, st));
    // J is read from the cell, because the typed length applies to whichever atom the row is
    // bonded to.
    EXPECT_NEAR(Dist(5, StrToInt(Trim(st.Grid[4].J))), 2.0, 1e-9);
    st.Grid[3].Bond = "3.00000";
    ASSERT_TRUE(ModifyBondAngleDihedral(ctx, st));
    // One Undo goes back past all the modifications to the made table in Backup, not to the step
    // with only the 2.0 bond.
    UndoZMatrix(ctx, st);
    EXPECT_EQ(st.Grid, st.Backup);
    EXPECT_NEAR(Dist(4, 5), d45, 2e-5);
    EXPECT_FALSE(st.Button5Enabled);
}

TEST_F(ZMatrixEditor, RefusedRedefinitionKeepsTheModifiedGeometry) {
    MakeZMatrixClick(w.mol, st);
    ModelContext ctx = Ctx();
    // A valid modification comes first, so that the refusal below has a changed geometry to
    // preserve.
    st.Grid[4].Bond = "2.50000";
    ASSERT_TRUE(ModifyBondAngleDihedral(ctx, st));
    const std::vector<double> x = w.mol.AtomX;
    const ZMatrixGrid modified = st.Grid;
    st.Grid[4].J = "    5";  // names itself
    EXPECT_FALSE(RedefineConnectivity(ctx, st));
    EXPECT_EQ(w.prompts.Messages().back(), kInvalidConnectivityMessage);
    // The copy was taken before the bad J was typed, so the refusal must also put the old J back
    // into the grid.
    EXPECT_EQ(st.Grid, modified);
    EXPECT_EQ(w.mol.AtomX, x);
    EXPECT_TRUE(st.Button5Enabled);
    // Undo still rebuilds the model from the made table.
    EXPECT_TRUE(st.undo4ModifyBondAngleDihedral);
}

TEST_F(ZMatrixEditor, RedefinitionMeasuresTheModelAndMovesNoAtom) {
    MakeZMatrixClick(w.mol, st);
    const std::vector<double> x = w.mol.AtomX;
    st.Grid[4].J = "    1", st.Grid[4].K = "    2", st.Grid[4].L = "    3", st.Grid[4].Bond = "9.0";
    ModelContext ctx = Ctx();
    ASSERT_TRUE(RedefineConnectivity(ctx, st));
    const double dx = w.mol.AtomX[4] - w.mol.AtomX[0], dy = w.mol.AtomY[4] - w.mol.AtomY[0],
                 dz = w.mol.AtomZ[4] - w.mol.AtomZ[0];
    // Redefinition measures AtomX, AtomY and AtomZ, so the expected length is taken from them and
    // not from the input coordinates that Dist uses.
    EXPECT_NEAR(StrToFloat(Trim(st.Grid[4].Bond)), std::sqrt(dx * dx + dy * dy + dz * dz), 1e-5);
    EXPECT_EQ(w.mol.AtomX, x);
    EXPECT_FALSE(st.undo4ModifyBondAngleDihedral);
}

TEST_F(ZMatrixEditor, TableOfAnotherModelIsRefused) {
    MakeZMatrixClick(w.mol, st);
    // The editor survives an edit elsewhere that changes the model.
    LoadXyz("C 0 0 0\nC 1.5 0 0\nH 2 1 0\nH 3 1 1\n", "four.xyz");
    ModelContext ctx = Ctx();
    const std::string name = w.mol.CurrentFileName;
    // The table has five rows and the model now four atoms, so the three actions refuse before a
    // file is written or the model's file name changes.
    EXPECT_FALSE(ModifyBondAngleDihedral(ctx, st));
    EXPECT_FALSE(RedefineConnectivity(ctx, st));
    EXPECT_FALSE(SaveZMatrixCartesian(ctx, st));
    EXPECT_EQ(w.prompts.Messages().back(), kZMatrixTableOutdated);
    EXPECT_EQ(w.mol.CurrentFileName, name);
    EXPECT_FALSE(FileExists(st.Edit2 + "/modified_zmat.xyz"));
    // A moved atom is enough to refuse a redefinition, not a save.
    LoadXyz(kWater4, "five.xyz");
    MakeZMatrixClick(w.mol, st);
    // A redefinition measures the model, so one shifted atom makes its table stale; a save builds
    // its coordinates from the table.
    w.mol.AtomX[4] += 0.5;
    EXPECT_FALSE(RedefineConnectivity(ctx, st));
    // A new name avoids the overwrite question for five.xyz, for which no answer is queued.
    st.Edit1 = "other";
    EXPECT_TRUE(SaveZMatrixCartesian(ctx, st));
}

TEST_F(ZMatrixEditor, LinearChainRowIsRefusedAndNothingIsWritten) {
    LoadXyz("H -1.66 0 0\nC -0.6 0 0\nC 0.6 0 0\nH 1.66 0 0\n", "ethyne.xyz");
    // Opened again so that the table gets the four rows of this model; otherwise the refusal would
    // be about an outdated table.
    OpenZMatrixEditor(w.mol, st);
    MakeZMatrixClick(w.mol, st);
    const std::string name = w.mol.CurrentFileName;
    ModelContext ctx = Ctx();
    EXPECT_FALSE(ModifyBondAngleDihedral(ctx, st));
    EXPECT_EQ(w.prompts.Messages().back().rfind("Z-matrix row 4: its reference atoms", 0), 0u);
    EXPECT_FALSE(FileExists(st.Edit2 + "/modified_zmat.xyz"));
    EXPECT_EQ(w.mol.CurrentFileName, name);
    st.Edit1 = "ethyne2";
    EXPECT_FALSE(SaveZMatrixCartesian(ctx, st));
    EXPECT_FALSE(FileExists(st.Edit2 + "/ethyne2.xyz"));
}

TEST_F(ZMatrixEditor, CartesianSaveAsksBeforeReplacingTheLoadedFile) {
    MakeZMatrixClick(w.mol, st);
    ModelContext ctx = Ctx();
    const std::string loaded = w.mol.CurrentFileName;
    TStringList before;
    before.LoadFromFile(loaded);
    // The answer is queued before the call that asks the question.
    w.prompts.AnswerNo();
    EXPECT_FALSE(SaveZMatrixCartesian(ctx, st));
    EXPECT_EQ(w.prompts.History().back().Text, "five.xyz already exists. Overwrite?");
    TStringList after;
    after.LoadFromFile(loaded);
    EXPECT_EQ(after, before);
    w.prompts.AnswerYes();
    EXPECT_TRUE(SaveZMatrixCartesian(ctx, st));
    after.LoadFromFile(loaded);
    EXPECT_EQ(after.Count(), 5);
    // The loaded file began with "C 0.1", so a symbol padded to three columns shows that it was
    // really replaced.
    EXPECT_EQ(after[0].substr(0, 3), "C  ");
    EXPECT_TRUE(w.log.Contains("*** Z-Matrix was saved as five.xyz"));
    // The work file is replaced without a question.
    st.Edit1 = "modified_zmat";
    // Saved twice: the second call finds the file in place and still succeeds with no answer
    // queued.
    EXPECT_TRUE(SaveZMatrixCartesian(ctx, st));
    EXPECT_TRUE(SaveZMatrixCartesian(ctx, st));
    EXPECT_EQ(w.prompts.PendingAnswers(), 0u);
}

TEST_F(ZMatrixEditor, UnsafeBaseNamesAndMissingFoldersAreRefused) {
    MakeZMatrixClick(w.mol, st);
    ModelContext ctx = Ctx();
    // Both kinds of save apply the same rule to the base name.
    for (const char* base : {"../up", "a b", "", ".hidden", "x;rm"}) {
        SCOPED_TRACE(base);
        st.Edit1 = base;
        EXPECT_FALSE(SaveZMatrixCartesian(ctx, st));
        EXPECT_FALSE(SaveZMatrixText(ctx, st));
    }
    st.Edit1 = "fine";
    st.Edit2 = st.Edit2 + "/no-such-folder";
    EXPECT_FALSE(SaveZMatrixCartesian(ctx, st));
    EXPECT_EQ(w.prompts.Messages().back(), "The folder \"" + st.Edit2 + "\" does not exist.");
    // The text save succeeds although Edit2 names a missing folder, because it writes to the
    // current folder, as Edit1 plus "_zmat.txt".
    EXPECT_TRUE(SaveZMatrixText(ctx, st));
    TStringList text;
    text.LoadFromFile("fine_zmat.txt");
    EXPECT_EQ(text[0], "    1      ");
}

}  // namespace
}  // namespace vexel::test
