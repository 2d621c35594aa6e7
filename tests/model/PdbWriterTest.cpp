/*
 * Checks how a loaded model is turned into PDB text and written by the Save and Save As handlers.
 * Most tests load records into a ModelWorld, script the answers to the dialogs, call the handler,
 * and then compare the file on disk with the model that the save reloaded from it. The answers
 * have to be scripted first, because the handler asks for them during the call. Refused saves are
 * checked from both sides: the message that is shown, and a file and model that stay as they were.
 * The layout tests call the line builders directly and need no model.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "model/PdbWriter.h"
#include "model/SaveByKind.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "tests/model/PdbRoadFixture.h"

namespace vexel::test {
namespace {

// Copy counts columns from 1, as the PDB format does, so the numbers in the checks can be held
// against the format's own column table. A one-letter element is right-aligned in its two columns
// (" C" in 13-14 and in 77-78), while a two-letter one such as Cl fills both.
TEST(PdbWriterLayout, HetatmLineColumns) {
    const std::string line = PdbHetatmLine(7, "C", 1.5, -2.25, 0);
    EXPECT_EQ(line, "HETATM    7  C   LIG A   1       1.500  -2.250   0.000  1.00  0.00           C");
    EXPECT_EQ(Copy(line, 13, 2), " C");
    EXPECT_EQ(Copy(line, 18, 3), "LIG");
    EXPECT_EQ(Copy(line, 22, 1), "A");
    EXPECT_EQ(Copy(line, 23, 4), "   1");
    EXPECT_EQ(Copy(line, 77, 2), " C");
    EXPECT_EQ(Copy(PdbHetatmLine(12, "Cl", 0, 0, 0), 13, 2), "Cl");
}

// GoogleTest builds a new fixture object for each test, so w never carries a model, log or
// scripted answer from one test to the next. Tests that loop over cases create their own
// ModelWorld inside the loop for the same reason.
class PdbWriting : public InOwnFolder {
protected:
    ModelWorld w;
};

TEST_F(PdbWriting, OneAtomGetsNoConect) {
    LoadPdbText(w, Lines({Hetatm(1, " O", "HOH", 'A', 1, 1, 2, 3)}));
    // Starts as true, so the false expected below can only come from MakePdbText itself, which has
    // to write the flag even when there is no dummy atom.
    bool dummy = true;
    const TStringList text = MakePdbText(w.Context(), dummy);
    EXPECT_FALSE(dummy);
    // The two lines are the atom and END; a CONECT line for the lone atom would make it three.
    ASSERT_EQ(text.Count(), 2);
    EXPECT_EQ(text[1], "END");
}

TEST_F(PdbWriting, SaveRefusedWhileLocalStructuresAreByFragment) {
    w.session.LSByFragment = true;
    ModelContext ctx = w.Context();
    SaveAsPDBClick(ctx);
    // One message and no scripted file name: the handler has to stop at the session flag, before
    // it opens the save dialog.
    ASSERT_EQ(w.prompts.Messages().size(), 1u);
    EXPECT_EQ(w.prompts.Messages()[0], "Select \"by Atom Number\" or close Local Structure Definer/Optimizer");
}

TEST_F(PdbWriting, OverwriteIsAskedAndNoKeepsTheFile) {
    LoadPdbText(w, Lines(Water()), "water.pdb");
    const std::string target = WriteTempFile("old.pdb", "keep\n");
    // The answers are given in the order in which the handler asks: first the file name for the
    // save dialog, then No to the overwrite question that the existing old.pdb brings up.
    w.prompts.AnswerSave(target);
    w.prompts.AnswerNo();
    const std::string before = w.mol.CurrentFileName;
    ModelContext ctx = w.Context();
    SaveAsPDBClick(ctx);
    EXPECT_EQ(w.prompts.History().back().Text, "old.pdb already exists. Overwrite?");
    // The first prompt is the save dialog. It proposes the loaded file's name without folder and
    // extension, so water.pdb gives "water".
    EXPECT_EQ(w.prompts.History()[0].Options.FileName, "water");
    EXPECT_EQ(w.mol.CurrentFileName, before);  // a later Save cannot hit the kept file
    TStringList kept;
    kept.LoadFromFile(target);
    EXPECT_EQ(kept[0], "keep");
}

// A value wider than its columns would shift the later ones: Save As and Save refuse, name the
// atom, and leave the file on disk and the model as they were (the reload after a save would
// otherwise read a broken file and empty the model).
TEST_F(PdbWriting, ValueWiderThanItsColumnsIsRefusedAndFileAndModelKept) {
    // Atom is a zero-based index into the model's arrays, while the message counts from one: index
    // 1 is reported as "Atom #2". X, Z and Serial overwrite the loaded values of that atom; its Y
    // is left alone.
    struct Case {
        const char* Name;
        size_t Atom;
        double X, Z;
        int Serial;
        const char* Reason;
    };
    // One value per row is out of range, and otherwise the serial is the index plus one. With
    // three decimals, 10000.0 and -1000.0 both need nine characters where a coordinate has eight.
    // NaN has its own row because every ordered comparison with it is false, so a check of the
    // form "x > limit" alone would let it pass.
    const std::vector<Case> cases = {
        {"x above 9999.999", 1, 10000.0, 0, 2, "a coordinate lies outside -999.999 to 9999.999 Angstrom."},
        {"z below -999.999", 2, -0.24, -1000.0, 3, "a coordinate lies outside -999.999 to 9999.999 Angstrom."},
        {"x that is not a number", 0, std::nan(""), 0, 1, "a coordinate lies outside -999.999 to 9999.999 Angstrom."},
        {"serial above 99999", 1, 0.96, 0, 100000, "its serial does not fit five columns (at most 99999)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const bool saveAs : {true, false}) {
            SCOPED_TRACE(saveAs ? "Save As" : "Save");
            // Each pass needs a new world: the previous one holds a spoiled atom and already has a
            // message, and exactly one message is expected below.
            ModelWorld m;
            LoadPdbText(m, Lines(Water()), "water.pdb");
            const std::string file = m.mol.CurrentFileName;
            const std::string bytes = ReadFileBytes(file);
            m.mol.AtomX[c.Atom] = c.X;
            m.mol.AtomZ[c.Atom] = c.Z;
            m.mol.AtomSerial[c.Atom] = c.Serial;
            // Cleared after the load, so that the search for the "New PDB File" line at the end
            // sees only what the save itself logged.
            m.log.Clear();
            ModelContext ctx = m.Context();
            if (saveAs)
                SaveAsPDBClick(ctx);  // no answer is scripted: a dialog would throw
            else
                SaveClick(ctx);
            ASSERT_EQ(m.prompts.Messages().size(), 1u);
            EXPECT_EQ(m.prompts.Messages()[0], "Atom #" + IntToStr(static_cast<int64_t>(c.Atom) + 1) + " (serial " +
                                                   IntToStr(c.Serial) + ") does not fit the columns of a PDB file: " +
                                                   c.Reason + " The file is not written.");
            EXPECT_EQ(ReadFileBytes(file), bytes);
            EXPECT_EQ(m.mol.CurrentFileName, file);
            EXPECT_EQ(m.mol.MaxAtmNum, 3);
            EXPECT_EQ(m.mol.BondCount, 2);
            // The spoiled value is still in the model. A reload would have brought back the serial
            // from the file, so this also shows that none took place.
            EXPECT_EQ(m.mol.AtomSerial[c.Atom], c.Serial);
            EXPECT_FALSE(m.log.Contains("---------------------New PDB File-----------------------"));
        }
    }
}

TEST(PdbWriterLayout, ColumnsProblemNamesTheFieldThatDoesNotFit) {
    // An empty string means that everything fits. The limits are inclusive: serial 99999 and the
    // coordinates 9999.999 and -999.999 still pass.
    EXPECT_EQ(PdbColumnsProblem(0, 99999, "Cl", 9999.999, -999.999, 0), "");
    EXPECT_EQ(PdbColumnsProblem(0, 1, "Xyz", 0, 0, 0), "");
    EXPECT_EQ(PdbColumnsProblem(4, 5, "Wxyz", 0, 0, 0),
              "Atom #5 (serial 5) does not fit the columns of a PDB file: its element \"Wxyz\" is longer than three "
              "characters. The file is not written.");
    EXPECT_NE(PdbColumnsProblem(0, 1, "C", 0, 9999.9996, 0), "");  // rounds to 10000.000
    // A negative serial is refused although "-1" would fit into five columns.
    EXPECT_NE(PdbColumnsProblem(0, -1, "C", 0, 0, 0), "");
}

// Writes the model, reads the file back, and compares coordinates and bonds.
TEST_F(PdbWriting, RoundTripKeepsCoordinatesAndBondsAndDropsTer) {
    // Each TER is loaded as a dummy atom with the symbol "Du", so the eight atom and TER records
    // give eight atoms, of which six are real.
    std::vector<std::string> text = {Atom(1, " N", "ALA", 'A', 1, 0, 0, 0), Atom(2, " CA", "ALA", 'A', 1, 1.458, 0, 0),
                                     Atom(3, " C", "ALA", 'A', 1, 2.009, 1.42, 0), Ter(4, "ALA", 'A', 1),
                                     Atom(5, " N", "ALA", 'B', 1, 10, 0, 0), Atom(6, " CA", "ALA", 'B', 1, 11.458, 0, 0),
                                     Ter(7, "ALA", 'B', 1), Hetatm(8, " O", "HOH", 'W', 1, 20.125, -3.5, 7.25),
                                     Conect({1, 2}), Conect({2, 1, 3}), Conect({3, 2}), Conect({5, 6}), Conect({6, 5})};
    w.settings.AllowedIsolatedAtoms = 1 << 30;
    LoadPdbText(w, Lines(text), "two.pdb");
    ASSERT_EQ(w.mol.MaxAtmNum, 8);
    std::vector<std::array<double, 3>> before;
    // Only the real atoms are collected. The save drops the dummies, so before[i] lines up with
    // atom i of the reloaded model.
    for (int i = 0; i < 8; ++i)
        if (w.mol.AtomSymbol[static_cast<size_t>(i)] != "Du")
            before.push_back({w.mol.AtomX[static_cast<size_t>(i)], w.mol.AtomY[static_cast<size_t>(i)],
                              w.mol.AtomZ[static_cast<size_t>(i)]});
    const int bonds = w.mol.BondCount;

    const std::string target = TempDir() + "/written.pdb";
    w.prompts.AnswerSave(target);
    ModelContext ctx = w.Context();
    SaveAsPDBClick(ctx);

    EXPECT_TRUE(w.log.Contains("TER record (dummy atom) was deleted during Save As procedure."));
    EXPECT_TRUE(w.log.Contains("And the saved file will be automatically reloaded."));
    EXPECT_EQ(CountLog(w.log, std::string(61, '#')), 2);
    EXPECT_EQ(w.mol.CurrentFileName, target);
    EXPECT_EQ(w.mol.CurrDirPDB, TempDir() + "/");
    EXPECT_TRUE(w.menu.Save.Enabled);
    // Read as raw bytes, so that the line ends can be checked as well: END stands on its own line
    // between CR LF pairs.
    const std::string bytes = ReadFileBytes(target);
    EXPECT_NE(bytes.find("\r\nEND\r\n"), std::string::npos);

    ASSERT_EQ(w.mol.MaxAtmNum, 6);
    EXPECT_EQ(w.mol.NumTER, 0);
    EXPECT_EQ(w.mol.BondCount, bonds);
    for (size_t i = 0; i < before.size(); ++i) {
        // The file keeps three decimals, so rounding moves a coordinate by at most half a unit of
        // the last one, 0.0005.
        EXPECT_NEAR(w.mol.AtomX[i], before[i][0], 5e-4);
        EXPECT_NEAR(w.mol.AtomY[i], before[i][1], 5e-4);
        EXPECT_NEAR(w.mol.AtomZ[i], before[i][2], 5e-4);
        // The residue names ALA and HOH do not survive the save: each atom is written as LIG.
        EXPECT_EQ(w.mol.PDB_ResName[i], "LIG");
    }
    // The bonds of the chains, renumbered over the dropped dummy atoms: 1-2, 2-3, 4-5.
    std::vector<std::pair<int, int>> list;
    // With serials 4 and 7 gone, 5 becomes 4, 6 becomes 5 and 8 becomes 6, so the bond 5-6 of the
    // second chain is now 4-5.
    for (int b = 0; b < w.mol.BondCount; ++b)
        list.emplace_back(w.mol.BondList[0][static_cast<size_t>(b)], w.mol.BondList[1][static_cast<size_t>(b)]);
    EXPECT_EQ(list, (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {4, 5}}));
}

// An atom with more than four partners (SF6): its CONECT line names all six, and the saved
// file reads back with every bond.
TEST_F(PdbWriting, SixPartnersOfOneAtomAreSavedAndReadBack) {
    const double d = 1.56;
    // Only the sulfur has a CONECT record; the six fluorines do not name it in return. The reader
    // has to make six bonds from this one-sided list.
    LoadPdbText(w,
                Lines({Hetatm(1, " S", "SF6", 'A', 1), Hetatm(2, " F", "SF6", 'A', 1, d, 0, 0),
                       Hetatm(3, " F", "SF6", 'A', 1, -d, 0, 0), Hetatm(4, " F", "SF6", 'A', 1, 0, d, 0),
                       Hetatm(5, " F", "SF6", 'A', 1, 0, -d, 0), Hetatm(6, " F", "SF6", 'A', 1, 0, 0, d),
                       Hetatm(7, " F", "SF6", 'A', 1, 0, 0, -d), Conect({1, 2, 3, 4, 5, 6, 7})}),
                "sf6.pdb");
    ASSERT_EQ(w.mol.MaxAtmNum, 7);
    ASSERT_EQ(w.mol.BondCount, 6);
    const std::string target = TempDir() + "/sf6-saved.pdb";
    w.prompts.AnswerSave(target);
    ModelContext ctx = w.Context();
    SaveAsPDBClick(ctx);
    // Fatal on purpose: if the save had not gone through, the counts below would still hold for
    // the model of the first load and prove nothing.
    ASSERT_EQ(w.mol.CurrentFileName, target);
    // All six partners stand on one line, each in five columns, although the PDB format gives a
    // CONECT record room for four.
    EXPECT_NE(ReadFileBytes(target).find("CONECT    1    2    3    4    5    6    7\r\n"), std::string::npos);
    EXPECT_EQ(w.mol.MaxAtmNum, 7);
    EXPECT_EQ(w.mol.BondCount, 6);
}

// CONECT lines are written from two atoms on: a diatomic keeps its bond in the saved file and in
// the model that the save reloads; a lone atom has none to write.
TEST_F(PdbWriting, BondsFromTwoAtomsOnAreSavedAndReadBack) {
    struct Case {
        const char* name;
        std::vector<std::string> records;
        std::vector<std::string> conect;  // the CONECT lines of the saved file
        std::vector<std::pair<int, int>> bonds;
    };
    const Case cases[] = {
        {"one atom", {Hetatm(1, "AR", "AR", 'A', 1)}, {}, {}},
        {"hydrogen chloride",
         {Hetatm(1, "CL", "HCL", 'A', 1), Hetatm(2, " H", "HCL", 'A', 1, 1.275, 0, 0), Conect({1, 2}), Conect({2, 1})},
         {"CONECT    1    2", "CONECT    2    1"},
         {{1, 2}}},
        {"water", Water(), {"CONECT    1    2    3", "CONECT    2    1", "CONECT    3    1"}, {{1, 2}, {1, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelWorld m;
        LoadPdbText(m, Lines(c.records), "molecule.pdb");
        // The input records are atoms followed by CONECT lines, so the difference is the number of
        // atoms: 4 - 2 = 2 for hydrogen chloride. This works only while a case lists as many
        // CONECT lines in its input as it expects in the output.
        ASSERT_EQ(m.mol.MaxAtmNum, static_cast<int>(c.records.size() - c.conect.size()));
        ASSERT_EQ(Bonds(m.mol), c.bonds);
        // c is a reference into the array, so &c - cases is the index of the case. Every case thus
        // gets a file of its own and no overwrite question, for which no answer is scripted, comes
        // up.
        const std::string target = TempDir() + "/saved-" + std::to_string(&c - cases) + ".pdb";
        m.prompts.AnswerSave(target);
        ModelContext ctx = m.Context();
        SaveAsPDBClick(ctx);
        TStringList saved;
        saved.LoadFromFile(target);
        std::vector<std::string> conect;
        // rfind with position 0 can match only at the very start of the line, which makes this a
        // test for the prefix.
        for (const std::string& l : saved)
            if (l.rfind("CONECT", 0) == 0) conect.push_back(l);
        EXPECT_EQ(conect, c.conect);
        ASSERT_EQ(m.mol.CurrentFileName, target);  // reloaded from the saved file
        EXPECT_EQ(m.mol.MaxAtmNum, static_cast<int>(c.records.size() - c.conect.size()));
        EXPECT_EQ(Bonds(m.mol), c.bonds);
    }
}

TEST_F(PdbWriting, AnimationFrameOnShowIsWritten) {
    LoadPdbText(w, Lines(Water()));
    w.session.AnimationOn = true;
    // Frame indexes start at 0, so 1 selects the second frame. The first is all zeros, and the
    // loaded water differs from both, so the text shows which coordinates were used.
    w.session.AnimFrameIndex = 1;
    w.session.AnimFrameX = {{0, 0, 0}, {9, 9, 9}};
    w.session.AnimFrameY = {{0, 0, 0}, {8, 8, 8}};
    w.session.AnimFrameZ = {{0, 0, 0}, {7, 7, 7}};
    bool dummy = false;
    const TStringList text = MakePdbText(w.Context(), dummy);
    // Columns 31 to 54 hold x, y and z in eight columns each; 9, 8 and 7 differ so that swapped
    // axes would show.
    EXPECT_EQ(Copy(text[0], 31, 24), "   9.000   8.000   7.000");
}

}  // namespace
}  // namespace vexel::test
