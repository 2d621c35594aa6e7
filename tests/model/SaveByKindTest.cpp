/*
 * Exercises the Save command, which picks an output form from the extension of the current file
 * name and overwrites that file in place. A typical test loads a small model, which also sets
 * CurrentFileName, alters one coordinate, symbol or name, runs SaveClick and reads the file back.
 * The refusal tests compare the bytes on disk before and after, because a file that cannot be
 * written properly has to survive untouched.
 */
#include <gtest/gtest.h>

#include "model/SaveByKind.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "tests/model/CoordinateFileFixture.h"

namespace vexel::test {
namespace {

// Only the all-lower and all-upper spellings select a form. The mixed ".Pdb" has to give None, so
// a comparison that ignores case would fail here.
TEST(SaveFormOfExtension, ExactSpellingsOnly) {
    struct Case {
        const char* ext;
        SaveForm form;
    };
    const std::vector<Case> cases = {
        {".pdb", SaveForm::Pdb}, {".PDB", SaveForm::Pdb}, {".cc2", SaveForm::CC2}, {".CC2", SaveForm::CC2},
        {".xyz", SaveForm::Xyz}, {".XYZ", SaveForm::Xyz}, {".vcc", SaveForm::Vcc}, {".VCC", SaveForm::Vcc},
        {".Pdb", SaveForm::None}, {".cc1", SaveForm::None}, {".ent", SaveForm::None}, {".mol", SaveForm::None},
        {"", SaveForm::None},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.ext);
        EXPECT_EQ(SaveFormOfExtension(k.ext), k.form);
    }
}

class Saving : public InOwnFolder {
protected:
    ModelWorld w;
    void Save() {
        ModelContext ctx = w.Context();
        SaveClick(ctx);
    }
};

TEST_F(Saving, NoFileOfThatNameDoesNothing) {
    LoadCc(w, CcFile(CcWater()));
    // An empty name and a name with no file behind it are both silent cases: no prompt is raised
    // and no new file appears.
    for (const std::string& name : {std::string(), TempDir() + "/gone.cc2"}) {
        w.mol.CurrentFileName = name;
        Save();
        EXPECT_TRUE(w.prompts.History().empty());
        EXPECT_FALSE(FileExists(TempDir() + "/gone.cc2"));
    }
}

TEST_F(Saving, UnknownExtensionIsRefusedAndTheFileKept) {
    LoadCc(w, CcFile(CcWater()), "water.cc1");
    const std::string bytes = ReadFileBytes(w.mol.CurrentFileName);
    Save();
    ASSERT_EQ(w.prompts.Messages().size(), 1u);
    EXPECT_EQ(w.prompts.Messages()[0],
              "Save cannot write \"water.cc1\": its extension names no format to save in. Please use Save As.");
    EXPECT_EQ(ReadFileBytes(w.mol.CurrentFileName), bytes);
}

TEST_F(Saving, VccAfterAMoveHoldsTheMovedAtomAndTheFullPath) {
    // The text carries another path than the file it is stored in, so the header check below can
    // tell a freshly written path from one copied from the input.
    LoadVcc(w, VccFile(VccWater(), "somewhere/else.vcc"), "water.vcc");
    const std::string file = w.mol.CurrentFileName;
    // An edit rebuilds from structure text, which drops the exact coordinates.
    w.mol.HasInputCoords = false;
    // Only AtomX changes, not InputX. Finding 1.5 in the file shows that the writer uses the atom
    // arrays once the flag above is down.
    w.mol.AtomX[1] = 1.5;
    Save();
    const TStringList written = ReadLines(file);
    EXPECT_EQ(written[0], "Vexel Cartesian Coordinate : " + file);
    EXPECT_EQ(written[3], VccLine("H", 2, 1.5, 0, 0, {1}));
    EXPECT_EQ(w.mol.CurrentFileName, file);
    LoadVcc(w, ReadFileBytes(file), "again.vcc");
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(w.mol.InputX[1], 1.5);
}

TEST_F(Saving, Cc2WritesTheCc2Form) {
    LoadCc(w, CcFile(CcWater()), "water.CC2");
    // Here the change goes into InputX alone, so the 0.25 expected below can only come from the
    // exact coordinates.
    w.mol.InputX[0] = 0.25;
    Save();
    const TStringList written = ReadLines(w.mol.CurrentFileName);
    EXPECT_EQ(written[1], CcLine("O", 1, 0.25, 0.123456, -0.5, 82, {2, 3}));
}

TEST_F(Saving, XyzLongFormWhileExactCoordinatesLastThenShortForm) {
    LoadVcc(w, VccFile(VccWater()));
    // The file has to exist beforehand, since Save does nothing for a missing one. The ".xyz" name
    // then selects the form, although the model came from vcc text.
    const std::string file = WriteTempFile("water.xyz", "old\n");
    w.mol.CurrentFileName = file;
    Save();
    TStringList written = ReadLines(file);
    ASSERT_EQ(written.Count(), 5);
    EXPECT_EQ(written[0], "3");
    EXPECT_EQ(written[1], "");
    EXPECT_EQ(written[2], "O         0.0000000001     0.1234567891    -0.5000000000");
    // Save does not look at principal-axes coordinates, whatever Save As would do.
    w.session.PrincipalAxesDone = true;
    // A coordinate of 9 in the output would reveal that these arrays had been used.
    w.session.PrincipalAxesX = {9, 9, 9};
    w.session.PrincipalAxesY = {9, 9, 9};
    w.session.PrincipalAxesZ = {9, 9, 9};
    w.mol.HasInputCoords = false;
    Save();
    written = ReadLines(file);
    EXPECT_EQ(written[2], "O                  0.000       0.123      -0.500");
}

TEST_F(Saving, OneAtomPdbHasNoConect) {
    LoadPdbText(w, Lines({Hetatm(1, " O", "HOH", 'A', 1, 1, 2, 3)}), "one.PDB");
    Save();
    const TStringList written = ReadLines(w.mol.CurrentFileName);
    ASSERT_EQ(written.Count(), 2);
    // The input residue is HOH, but the line is written with residue LIG.
    EXPECT_EQ(written[0], "HETATM    1  O   LIG A   1       1.000   2.000   3.000  1.00  0.00           O");
    EXPECT_EQ(written[1], "END");
}

TEST_F(Saving, PdbLosesTerRecordsAndKeepsAnEmptyLineForEach) {
    w.settings.AllowedIsolatedAtoms = 100;
    LoadPdbText(w, Lines({Atom(1, " N", "ALA", 'A', 1, 0, 0, 0), Atom(2, " CA", "ALA", 'A', 1, 1.458, 0, 0),
                          Ter(3, "ALA", 'A', 1), Conect({1, 2}), Conect({2, 1})}),
                "chain.pdb");
    // The TER record counts as an atom, which makes three out of two ATOM lines.
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
    Save();
    const TStringList written = ReadLines(w.mol.CurrentFileName);
    ASSERT_EQ(written.Count(), 6);
    EXPECT_EQ(written[2], "CONECT    1    2");
    EXPECT_EQ(written[3], "CONECT    2    1");
    EXPECT_EQ(written[4], "");
    EXPECT_EQ(written[5], "END");
}

TEST_F(Saving, RejectedFileIsNotOverwrittenByAnEmptyModel) {
    struct Case {
        const char* name;
        const char* bytes;
    };
    const std::vector<Case> cases = {{"rejected.xyz", "not an xyz file\n"}, {"rejected.vcc", "3\nnot a vcc\n"},
                                     {"rejected.pdb", "no atoms here\n"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A new world for each case starts with an empty model and no messages, so exactly one
        // message can be expected.
        ModelWorld fresh;
        fresh.mol.CurrentFileName = WriteTempFile(k.name, k.bytes);
        ModelContext ctx = fresh.Context();
        SaveClick(ctx);
        ASSERT_EQ(fresh.prompts.Messages().size(), 1u);
        EXPECT_EQ(fresh.prompts.Messages()[0], "There is no atom to save.");
        EXPECT_EQ(ReadFileBytes(fresh.mol.CurrentFileName), k.bytes);
    }
}

TEST_F(Saving, ModelThatDoesNotFitTheFormLeavesTheFile) {
    LoadCc(w, CcFile(CcWater()), "water.cc2");
    const std::string bytes = ReadFileBytes(w.mol.CurrentFileName);
    // A symbol of four letters does not fit the cc2 line, and Save has to notice this before it
    // touches the file.
    w.mol.AtomSymbol[0] = "Abcd";
    Save();
    ASSERT_EQ(w.prompts.Messages().size(), 1u);
    EXPECT_EQ(ReadFileBytes(w.mol.CurrentFileName), bytes);
}

}  // namespace
}  // namespace vexel::test
