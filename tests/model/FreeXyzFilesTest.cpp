/*
 * Tests reading and writing of free format xyz files through a model world with scripted prompts.
 * A text goes to a temporary file, the loader turns it into a model, and the tests look at atoms,
 * bonds, log, caption and the Save menu. Writing starts from that model, or from one loaded as
 * PDB, and picks one of several coordinate sources before it formats the lines. Rejected files
 * fall into two groups, those that leave an empty model and those that keep the model on show, and
 * the tests hold them apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/FreeXyzFiles.h"
#include "platform/FileIO.h"
#include "platform/Text.h"
#include "platform/Version.h"
#include "tests/model/PdbRoadFixture.h"

namespace vexel::test {
namespace {

class FreeXyz : public InOwnFolder {
protected:
    ModelWorld w;
    std::string caption;
    // The base set-up runs first, then the caption hook is pointed at a member, so a test can
    // compare the last caption that the loader set.
    void SetUp() override {
        InOwnFolder::SetUp();
        w.view.SetCaption = [this](const std::string& c) { caption = c; };
    }
    void Load(const std::string& text, const std::string& name = "model.xyz") {
        w.mol.CurrentFileName = WriteTempFile(name, text);
        ModelContext ctx = w.Context();
        LoadFFXYZ(ctx);
    }
    // A model already on show, for the failures that must keep it.
    void LoadWater() {
        Load("3\nwater\nO 0 0 0\nH 0.96 0 0\nH -0.24 0.93 0\n", "water.xyz");
        ASSERT_EQ(w.mol.MaxAtmNum, 3);
    }
    // A refusal fails the test here and prints its reason; the lines are returned even then, so
    // callers check their count before they index them.
    TStringList Written(XyzPrincipalAxes pa = XyzPrincipalAxes::Used) {
        TStringList lines;
        std::string refusal;
        EXPECT_TRUE(MakeWebLabXyzText(w.Context(), pa, lines, refusal)) << refusal;
        return lines;
    }
};

// The header form follows from the number of lines. With a count of 3, five lines mean count and
// title and four mean count only; a first line that is an atom means no header. The empty last
// line makes six lines, which fits no form. The cases share one world, so the first rejected one
// also shows that the three atoms loaded before it are gone.
TEST_F(FreeXyz, HeaderIsCountAndTitleOrCountOnlyOrNone) {
    struct Case {
        const char* Name;
        std::string Text;
        int Atoms;  // -1: not accepted
    };
    const std::string atoms = "C 0.0 0.0 0.0\nH 1.09 0.0 0.0\nO 0.0 1.2 0.0\n";
    const std::vector<Case> cases = {
        {"count and title", "3\nthree atoms\n" + atoms, 3},
        {"count only", "3\n" + atoms, 3},
        {"no header", atoms, 3},
        {"count, title and an empty last line", "3\nthree atoms\n" + atoms + "\n", -1},
        {"count that matches no line total", "5\n" + atoms, -1},
        {"zero atoms", "0\ntitle\n", 0},
        {"huge count without atoms", "999999999\n", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        w.log.Clear();
        Load(c.Text);
        if (c.Atoms < 0) {
            EXPECT_TRUE(w.log.Contains("Warning: Loaded file is not a free format xyz file!"));
            EXPECT_EQ(w.mol.MaxAtmNum, 0);
            EXPECT_EQ(w.mol.BondCount, 0);
            EXPECT_FALSE(w.menu.Save.Enabled);
        } else {
            EXPECT_TRUE(w.menu.Save.Enabled);
            EXPECT_FALSE(w.log.Contains("Warning: Loaded file is not a free format xyz file!"));
            EXPECT_EQ(w.mol.MaxAtmNum, c.Atoms);
        }
        if (c.Atoms == 0) {
            EXPECT_TRUE(w.log.Contains("MaxAtmNum = 0 : There is no atom."));
        }
    }
}

// A run of blanks counts as one separator, but a tab does not separate, and a fifth field is
// refused even when it is a number. The good first line does not save the file: one bad line
// rejects it whole and leaves no atoms.
TEST_F(FreeXyz, AtomLineNeedsFourBlankSeparatedFields) {
    struct Case {
        const char* Line;
        bool Accepted;
    };
    const std::vector<Case> cases = {
        {"C    1.5     2.5      3.5", true},
        {"C\t1.5\t2.5\t3.5", false},
        {"C 1.5 2.5", false},
        {"C 1.5 2.5 3.5 4.5", false},
        {"C 1.5 2.5 3.5 extra", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        w.log.Clear();
        Load(std::string("O 0 0 0\n") + c.Line + "\n");
        EXPECT_EQ(w.mol.MaxAtmNum, c.Accepted ? 2 : 0);
        EXPECT_EQ(w.log.Contains("Warning: Loaded file is not a free format xyz file!"), !c.Accepted);
    }
}

// The exact value is kept beside the rounded structure text: 0.1234567891 stays in InputX while
// the HETATM line shows 0.123. The file has no bond records, so NumCONECT is 0 and the one bond
// comes from the distance, 1.0 - 0.123 = 0.877, which is below the 1.5 limit for C-H.
TEST_F(FreeXyz, AcceptedFileBecomesTheModelWithExactCoordinates) {
    Load("2\n\nC   0.1234567891 0 0\nH 1.0 0 0\n");
    ASSERT_EQ(w.mol.MaxAtmNum, 2);
    EXPECT_EQ(w.mol.NumHETATM, 2);
    EXPECT_EQ(w.mol.NumCONECT, 0);
    EXPECT_TRUE(w.mol.HasInputCoords);
    ASSERT_EQ(w.mol.InputX.size(), 2u);
    EXPECT_DOUBLE_EQ(w.mol.InputX[0], 0.1234567891);
    EXPECT_EQ(w.mol.ExtractedPdb[0], "HETATM    1  C                   0.123   0.000   0.000");
    EXPECT_EQ(w.mol.ExtractedPdb[2], "CONECT    1    2");
    EXPECT_EQ(w.mol.BondCount, 1);
    EXPECT_TRUE(w.mol.PdbBuffer.Empty());
    EXPECT_TRUE(w.mol.FileBuffer.Empty());
    EXPECT_TRUE(w.log.Contains("------------------New Free Format XYZ File--------------------"));
    const std::string& path = w.mol.CurrentFileName;
    // A path longer than 45 characters is shown as three dots and its last 45 characters; a
    // shorter one is shown whole.
    EXPECT_EQ(caption, std::string(ProgramVersion) + "     " + (path.size() > 45 ? "..." + path.substr(path.size() - 45) : path));
    EXPECT_TRUE(w.menu.Save.Enabled);
    EXPECT_TRUE(w.session.DialogDirChanged);
}

TEST_F(FreeXyz, NamesAreTakenAsWrittenForTheBondRule) {
    struct Case {
        const char* Name;
        std::string Text;
        int Bonds;
    };
    // The distance 1.8 tells the two spellings apart: it is too long for a bond to "H" but below
    // the 2.1 that applies to other pairs, so two "h" atoms are bonded.
    const std::vector<Case> cases = {
        {"C and H at 1.0 are bonded", "C 0 0 0\nH 1.0 0 0\n", 1},
        {"H and H at 0.74 are not", "H 0 0 0\nH 0.74 0 0\n", 0},
        {"lower-case h is no hydrogen", "h 0 0 0\nh 1.8 0 0\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Load(c.Text);
        ASSERT_EQ(w.mol.MaxAtmNum, 2);
        EXPECT_EQ(w.mol.BondCount, c.Bonds);
    }
    // A number in the name field is kept as the symbol and not turned into an element. With four
    // fields the first line is an atom, not a count.
    Load("6 0 0 0\nC 5 0 0\n");
    ASSERT_EQ(w.mol.MaxAtmNum, 2);
    EXPECT_EQ(w.mol.AtomSymbol[0], "6");
}

TEST_F(FreeXyz, FailuresThatKeepTheModelOnShow) {
    struct Case {
        const char* Name;
        std::string Text;
    };
    // The last three texts have four fields but do not fit the structure text or are not finite.
    // For example, -1000.5 with three decimals is "-1000.500", nine characters for a field of
    // eight.
    const std::vector<Case> cases = {
        {"a short title without count", "water\nO 0 0 0\nH 1 0 0\n"},
        {"a coordinate that is no number", "O 0 0 0\nH 1.0 x 0\n"},
        {"an empty file", ""},
        {"an atom name longer than three characters", "Carb 0 0 0\n"},
        {"a coordinate beyond the structure text", "C -1000.5 0 0\n"},
        {"a coordinate that is not finite", "C NAN 0 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The water is loaded again for each case, so a case cannot pass on what the one before it
        // left. The caption name is taken before the bad load, since the caption must afterwards
        // name the file of the kept model.
        LoadWater();
        const std::string previous = w.mol.CaptionFileName;
        w.log.Clear();
        Load(c.Text, "bad.xyz");
        EXPECT_EQ(w.mol.MaxAtmNum, 3);
        EXPECT_EQ(w.mol.InputX.size(), 3u);
        EXPECT_TRUE(w.mol.HasInputCoords);
        EXPECT_TRUE(w.log.Contains("Warning: Loaded file is not a free format xyz file!"));
        EXPECT_TRUE(w.log.Contains("The model on show is kept."));
        EXPECT_EQ(caption, std::string(ProgramVersion) + "     ..." + previous);
        EXPECT_FALSE(w.menu.Save.Enabled);  // Save would put the old model over the file
    }
}

TEST_F(FreeXyz, BinaryFileIsNotAccepted) {
    std::string bytes;
    // Since 37 is odd, the bytes run through all 256 values, including zero and line ends, and are
    // the same on every run.
    for (int i = 0; i < 2000; ++i) bytes.push_back(static_cast<char>((i * 37) % 256));
    Load(bytes, "binary.xyz");
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
    EXPECT_TRUE(w.log.Contains("Warning: Loaded file is not a free format xyz file!"));
}

// A missing file is reported in the log, while a cancelled dialog logs nothing. Both keep the
// atoms, but the cancel leaves CurrentFileName empty.
TEST_F(FreeXyz, MissingFileKeepsTheModelAndCancelLogsNothing) {
    LoadWater();
    w.log.Clear();
    w.mol.CurrentFileName = TempDir() + "/none.xyz";
    ModelContext ctx = w.Context();
    LoadFFXYZ(ctx);
    EXPECT_TRUE(w.log.Contains("Warning: File does not exist. : New Cartesian Coordinate File"));
    EXPECT_EQ(w.mol.MaxAtmNum, 3);

    w.log.Clear();
    // An empty answer stands for a cancelled open dialog and must be queued before the click.
    w.prompts.AnswerOpen("");
    LoadNewFreeFormattedXYZFilexyz1Click(ctx);
    EXPECT_TRUE(w.mol.CurrentFileName.empty());
    EXPECT_EQ(w.log.Lines().size(), 0u);
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(w.prompts.History().back().Options.Title, "Load new Free Format XYZ File");
}

TEST_F(FreeXyz, ObabelFileOfAPeptideLoads) {
    // free_pept.xyz: `obabel pept.pdb -oxyz` of the shared pept.pdb (107 atoms, no hydrogens).
    w.mol.CurrentFileName = OwnFixture("model/free_pept.xyz");
    ModelContext ctx = w.Context();
    LoadFFXYZ(ctx);
    ASSERT_EQ(w.mol.MaxAtmNum, 107);
    EXPECT_EQ(w.mol.AtomSymbol[0], "N");
    EXPECT_DOUBLE_EQ(w.mol.InputX[0], 4.868);
    EXPECT_GT(w.mol.BondCount, 100);
}

// Ten decimals in fields of 17 columns carry the input coordinates through a write and a read
// without loss. The empty second line is the title, so three atoms give five lines, which the
// reader takes as count and title.
TEST_F(FreeXyz, WrittenFromExactCoordinatesInTheLongFormAndReadBack) {
    Load("3\n\nO 0.1234567891 -2.5 3\nH 1.0987654321 0 0\nH -0.24 0.93 0\n");
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
    const int bonds = w.mol.BondCount;
    const TStringList lines = Written();
    ASSERT_EQ(lines.Count(), 5);
    EXPECT_EQ(lines[0], "3");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "O         0.1234567891    -2.5000000000     3.0000000000");
    lines.SaveToFile("back.xyz");
    Load(ReadFileBytes("back.xyz"), "back.xyz");
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_DOUBLE_EQ(w.mol.InputX[0], 0.1234567891);
    EXPECT_DOUBLE_EQ(w.mol.InputX[1], 1.0987654321);
    EXPECT_EQ(w.mol.BondCount, bonds);
}

// A model from PDB text is written with three decimals in fields of 12 columns.
TEST_F(FreeXyz, WrittenFromAPdbModelInTheShortForm) {
    LoadPdbText(w, Lines(Water()));
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
    const TStringList lines = Written();
    ASSERT_EQ(lines.Count(), 5);
    EXPECT_EQ(lines[3], "H                  0.960       0.000       0.000");
}

// The TER record becomes a third atom with the symbol "Du", which is left out of both the atom
// lines and the count. A count of 3 above two atoms would give four lines, the total of a
// count-only file with three atoms.
TEST_F(FreeXyz, CountLineCountsTheAtomLinesWithoutDummyAtoms) {
    LoadPdbText(w, Lines({Atom(1, " N", "GLY", 'A', 1, 0, 0, 0), Atom(2, " CA", "GLY", 'A', 1, 1.45, 0, 0),
                          Ter(3, "GLY", 'A', 1)}));
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
    ASSERT_EQ(w.mol.AtomSymbol[2], "Du");
    const TStringList lines = Written();
    EXPECT_EQ(lines[0], "2");
    EXPECT_EQ(lines.Count(), 4);
}

TEST_F(FreeXyz, CoordinateSourcesInTheirOrder) {
    Load("2\n\nC 0 0 0\nO 1.2 0 0\n");
    ASSERT_EQ(w.mol.MaxAtmNum, 2);
    // The atoms as a principal-axes turn leaves them (the exact coordinates still as read).
    w.mol.AtomX = {0, 5};
    struct Case {
        const char* Name;
        bool Gamess;
        std::vector<double> PrincipalAxesX;
        XyzPrincipalAxes Use;
        std::string Line2;
    };
    const std::vector<Case> cases = {
        {"GAMESS first", true, {0, 5}, XyzPrincipalAxes::Used, "O         7.0000000000     0.0000000000     0.0000000000"},
        {"principal axes of this model", false, {0, 5}, XyzPrincipalAxes::Used,
         "O         5.0000000000     0.0000000000     0.0000000000"},
        {"principal axes of another model are ignored", false, {0, 5, 5}, XyzPrincipalAxes::Used,
         "O         1.2000000000     0.0000000000     0.0000000000"},
        {"principal axes the atoms have moved away from are ignored", false, {0, 5.5}, XyzPrincipalAxes::Used,
         "O         1.2000000000     0.0000000000     0.0000000000"},
        {"Save ignores principal axes", false, {0, 5}, XyzPrincipalAxes::Ignored,
         "O         1.2000000000     0.0000000000     0.0000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The GAMESS arrays are filled in every case and PrincipalAxesDone stays true, so the
        // choice rests on the flag, the values and the mode of the case.
        w.session.HasGamessPreciseCoords = c.Gamess;
        w.session.GamessPreciseX = {0, 7};
        w.session.GamessPreciseY = w.session.GamessPreciseZ = {0, 0};
        w.session.PrincipalAxesDone = true;
        w.session.PrincipalAxesX = c.PrincipalAxesX;
        w.session.PrincipalAxesY.assign(c.PrincipalAxesX.size(), 0.0);
        w.session.PrincipalAxesZ.assign(c.PrincipalAxesX.size(), 0.0);
        const TStringList lines = Written(c.Use);
        ASSERT_EQ(lines.Count(), 4);
        EXPECT_EQ(lines[3], c.Line2);
    }
}

// The two values take 18 and 19 characters, more than the 17 of the field. A blank still stands
// before each, because the reader splits at blanks and would otherwise see one field too few.
TEST_F(FreeXyz, ValueWiderThanItsFieldStaysSeparated) {
    Load("C 0 0 0\nO 1.2 0 0\n");
    ASSERT_EQ(w.mol.MaxAtmNum, 2);
    w.mol.InputX[0] = 1234567.5;
    w.mol.InputY[0] = -7654321.25;
    const TStringList lines = Written();
    EXPECT_EQ(lines[2], "C     1234567.5000000000 -7654321.2500000000     0.0000000000");
}

// A blank inside a symbol would add a field, and an empty symbol would remove one, so neither
// could be read back. The refusal names the atom counted from 1, though the arrays start at 0.
TEST_F(FreeXyz, ModelTheFormCannotHoldIsRefused) {
    Load("C 0 0 0\nO 1.2 0 0\n");
    ASSERT_EQ(w.mol.MaxAtmNum, 2);
    struct Case {
        const char* Name;
        std::string Symbol;
        double X;
    };
    const std::vector<Case> cases = {
        {"empty symbol", "", 0},
        {"symbol with a blank", "C A", 0},
        {"coordinate not a number", "C", std::numeric_limits<double>::quiet_NaN()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        w.mol.AtomSymbol[0] = c.Symbol;
        w.mol.InputX[0] = c.X;
        TStringList lines;
        std::string refusal;
        EXPECT_FALSE(MakeWebLabXyzText(w.Context(), XyzPrincipalAxes::Used, lines, refusal));
        EXPECT_NE(refusal.find("Atom #1"), std::string::npos);
    }
    // Atom 1 still holds the last case's NaN, so the menu command meets the same refusal and shows
    // it as one message.
    ModelContext ctx = w.Context();
    SaveasWebLab1Click(ctx);
    ASSERT_EQ(w.prompts.Messages().size(), 1u);
    EXPECT_EQ(w.prompts.PendingAnswers(), 0u);
}

// Answers are queued in the order of the prompts, first the file name, then the overwrite
// question. After "no" both the old file and the model's name must be unchanged, or a later Save
// could go to the file the user declined.
TEST_F(FreeXyz, SaveAsWritesAndDeclinedOverwriteKeepsTheName) {
    Load("C 0 0 0\nO 1.2 0 0\n", "first.xyz");
    const std::string first = w.mol.CurrentFileName;
    const std::string target = WriteTempFile("other.xyz", "keep me\n");
    ModelContext ctx = w.Context();
    w.prompts.AnswerSave(target);
    w.prompts.AnswerNo();
    SaveasWebLab1Click(ctx);
    EXPECT_EQ(ReadFileBytes(target), "keep me\n");
    EXPECT_EQ(w.mol.CurrentFileName, first);

    w.prompts.AnswerSave(target);
    w.prompts.AnswerYes();
    SaveasWebLab1Click(ctx);
    EXPECT_EQ(w.mol.CurrentFileName, target);
    EXPECT_EQ(w.prompts.History()[0].Options.Title, "Save As XYZ");
    // The first five bytes are the count line and the empty title line, both ended by CR LF.
    EXPECT_EQ(ReadFileBytes(target).substr(0, 5), "2\r\n\r\n");
}

// No answer is queued for a save dialog: the command is expected to stop at its one message.
TEST_F(FreeXyz, SaveAsRefusesWhileLocalStructuresAreByFragment) {
    Load("C 0 0 0\nO 1.2 0 0\n");
    w.session.LSByFragment = true;
    ModelContext ctx = w.Context();
    SaveasWebLab1Click(ctx);
    ASSERT_EQ(w.prompts.Messages().size(), 1u);
    EXPECT_EQ(w.prompts.Messages()[0], "Select \"by Atom Number\" or close Local Structure Definer/Optimizer");
}

}  // namespace
}  // namespace vexel::test
