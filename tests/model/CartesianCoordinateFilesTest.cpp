/*
 * Exercises reading and writing of Cartesian coordinate files in a ModelWorld whose dialogs, log,
 * menu and settings the tests control. Reading checks the shape of the text, turns it into HETATM
 * and CONECT lines and builds atoms and bonds from those; writing makes the lines from the model
 * and stores them under the name the save dialog returns. CcReading holds the world and the last
 * caption, and CcWriting adds a save step on top. Dialog answers must be queued before a click
 * handler runs, because the handler asks for them during the call. Several writing tests load the
 * saved file again, which ties both directions to one column layout.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "model/SaveByKind.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "tests/model/CoordinateFileFixture.h"
#include "tests/support/DialogFilters.h"

namespace vexel::test {
namespace {

class CcReading : public InOwnFolder {
protected:
    ModelWorld w;
    std::string caption;
    // The override hides the base SetUp, so it has to call it itself or the folder preparation is
    // skipped. The hook stores the latest caption in the fixture, where a test can compare it
    // after a load.
    void SetUp() override {
        InOwnFolder::SetUp();
        w.view.SetCaption = [this](const std::string& c) { caption = c; };
    }
};

TEST_F(CcReading, LoadsAtomsBondsAndExactCoordinates) {
    // Save starts disabled so that the check further down proves the load enabled it.
    w.menu.Save.Enabled = false;
    LoadCc(w, CcFile(CcWater()));
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(w.mol.NumHETATM, 3);
    EXPECT_EQ(w.mol.MaxBond, 12);
    EXPECT_EQ(w.mol.AtomSymbol[0], "O");
    EXPECT_EQ(w.mol.AtomSymbol[2], "H");
    EXPECT_EQ(Bonds(w.mol), (std::vector<std::pair<int, int>>{{1, 2}, {1, 3}}));
    EXPECT_TRUE(w.mol.HasInputCoords);
    // InputX, InputY and InputZ keep the six decimals of the file, while the structure text rounds
    // to three: 0.000001 becomes 0.000 there and 0.123456 becomes 0.123.
    EXPECT_DOUBLE_EQ(w.mol.InputX[0], 0.000001);
    EXPECT_DOUBLE_EQ(w.mol.InputY[0], 0.123456);
    EXPECT_DOUBLE_EQ(w.mol.InputX[2], -0.239987);
    EXPECT_EQ(w.mol.ExtractedPdb[0], "HETATM    1  O                   0.000   0.123  -0.500");
    EXPECT_EQ(w.mol.ExtractedPdb[3], "CONECT    1    2    3");
    EXPECT_EQ(w.mol.PdbBuffer[1], CcWater()[0]);
    EXPECT_TRUE(w.log.Contains("---------------------New Cartesian Coordinate File-----------------------"));
    EXPECT_TRUE(w.menu.Save.Enabled);
    EXPECT_TRUE(w.session.DialogDirChanged);
    const std::string& path = w.mol.CurrentFileName;
    // A path longer than 45 characters is shown as "..." and its last 45 characters. The length of
    // the temporary folder varies between machines, so the test has to allow for both forms.
    EXPECT_EQ(caption, path.size() > 45 ? "Vexel 27.6.1.64     ..." + path.substr(path.size() - 45)
                                        : "Vexel 27.6.1.64     " + path);
}

TEST_F(CcReading, Cc1AndCc2WithTheSameLinesLoadAlike) {
    LoadCc(w, CcFile(CcWater()), "a.cc1");
    const TStringList first = w.mol.ExtractedPdb;
    const auto bonds = Bonds(w.mol);
    LoadCc(w, CcFile(CcWater()), "a.cc2");
    EXPECT_EQ(w.mol.ExtractedPdb, first);
    EXPECT_EQ(Bonds(w.mol), bonds);
}

// The check is called on bare line lists, without a model. An accepted file has a count of exactly
// three characters and exactly that many atom lines after it; for "  3" that makes four lines in
// all, so even an empty fifth line is refused.
TEST(CcAcceptance, FileShapes) {
    const std::string a = CcLine("C", 1, 0, 0, 0, 60);
    const std::string b = CcLine("C", 2, 1.5, 0, 0, 60);
    const std::string c = CcLine("C", 3, 3, 0, 0, 60);
    // An atom line without partners is 49 characters long and each partner adds five. Six partners
    // give 79 characters, which is accepted for the first atom, and nine give 94, which is not.
    std::string sixPartners = CcLine("S", 1, 0, 0, 0, 166, {2, 3, 4, 5, 6, 7});
    std::string ninePartners = CcLine("S", 1, 0, 0, 0, 169, {2, 3, 4, 5, 6, 7, 8, 9, 10});
    std::string noBlankAt9 = a;
    // Index 8 is column 9, the first column of the x field, which has to be blank in the first
    // atom line.
    noBlankAt9[8] = '1';
    struct Case {
        const char* name;
        TStringList lines;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"count of three characters", {"  3", a, b, c}, true},
        {"count in one character", {"3", a, b, c}, false},
        {"count in four characters", {"   3", a, b, c}, false},
        {"an empty line at the end", {"  3", a, b, c, ""}, false},
        {"too few atom lines", {"  3", a, b}, false},
        {"count that is not a number", {"abc", a, b}, false},
        {"negative count", {" -1", a}, false},
        {"empty file", {}, false},
        {"count line only", {"  0"}, false},
        {"no blank at column 9", {"  1", noBlankAt9}, false},
        {"first atom with six partners", {"  1", sixPartners}, true},
        {"first atom with nine partners", {"  1", ninePartners}, false},
        {"first line of 50 characters", {"  1", a + " "}, false},
        {"binary bytes", {std::string("\x01\x02\x03", 3), std::string(60, '\xff')}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(IsCartesianCoordinateFile(k.lines), k.accepted);
    }
}

// A refused file still replaces CurrentFileName, while the caption goes back to the name shown
// before. The model is emptied, so nothing of the earlier file remains behind that caption.
TEST_F(CcReading, RejectedFileEmptiesTheModelAndShowsThePreviousName) {
    LoadCc(w, CcFile(CcWater()), "good.cc2");
    const std::string previous = w.mol.CaptionFileName;
    LoadCc(w, "3\nnot a cc file\n", "bad.cc2");
    EXPECT_TRUE(w.log.Contains("Warning: Loaded file is not a Cartesian coordinate file!"));
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
    EXPECT_EQ(w.mol.BondCount, 0);
    EXPECT_EQ(caption, "Vexel 27.6.1.64     ..." + previous);
    EXPECT_EQ(ExtractFileName(w.mol.CurrentFileName), "bad.cc2");
}

TEST_F(CcReading, EmptyAndOneLineFilesAreRejectedNotRead) {
    // "  2" and "999" are well-formed counts with no atom line after them. The reader has to
    // refuse them by the number of lines before it reads an atom, and it reports this in the log
    // without a message box.
    for (const char* text : {"", "  2\n", "999\n"}) {
        SCOPED_TRACE(text);
        LoadCc(w, text);
        EXPECT_TRUE(w.log.Contains("Warning: Loaded file is not a Cartesian coordinate file!"));
        EXPECT_EQ(w.mol.MaxAtmNum, 0);
        EXPECT_TRUE(w.prompts.Messages().empty());
    }
}

TEST_F(CcReading, MissingFileKeepsTheModel) {
    LoadCc(w, CcFile(CcWater()));
    // Calling LoadCC12 with a path set by hand goes round the dialog. A missing file is noticed
    // before the model is cleared, so the three water atoms stay, unlike after a file of the wrong
    // shape.
    w.mol.CurrentFileName = TempDir() + "/nowhere.cc2";
    ModelContext ctx = w.Context();
    LoadCC12(ctx);
    EXPECT_TRUE(w.log.Contains("Warning: File does not exist. : New Cartesian Coordinate File"));
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
}

// An empty answer stands for a cancelled dialog. Even then Save is enabled and DialogDirChanged is
// set; that flag makes the next dialog start from the program folder instead of the relative
// "./CC".
TEST_F(CcReading, CancelledDialogLoadsNothingButEnablesSave) {
    w.prompts.AnswerOpen("");
    ModelContext ctx = w.Context();
    LoadNewCartesianCoordinateFilecc1cc21Click(ctx);
    EXPECT_EQ(w.prompts.History()[0].Text, "Load new Cartesian Coordinate 1/2 File");
    EXPECT_EQ(w.prompts.History()[0].Options.InitialDir, "./CC");
    EXPECT_TRUE(w.mol.CurrentFileName.empty());
    EXPECT_TRUE(w.log.Entries().empty());
    EXPECT_TRUE(w.menu.Save.Enabled);
    EXPECT_TRUE(w.session.DialogDirChanged);

    // The next dialog starts in the program folder and clears the flag.
    w.prompts.AnswerOpen("");
    LoadNewCartesianCoordinateFilecc1cc21Click(ctx);
    EXPECT_EQ(w.prompts.History()[1].Options.InitialDir, ProgramDir() + "CC");
}

TEST_F(CcReading, ConectLinesFollowTheLineLength) {
    // 50 characters: one blank after the type code, no partner; 54: one partner.
    const std::string isolated = CcLine("C", 1, 0, 0, 0, 60) + " ";
    const std::string bonded = CcLine("C", 2, 1.5, 0, 0, 61, {3});
    const std::string last = CcLine("C", 3, 3, 0, 0, 61, {2});
    TStringList text;
    text.Add("  3");
    text.Add(isolated);
    text.Add(bonded);
    text.Add(last);
    // The text goes straight to ConvertCCtoPDB, because the shape check refuses a first atom line
    // of 50 characters. Three atom lines and two CONECT lines make the five expected; the atom
    // without a partner gets no CONECT line.
    w.mol.PdbBuffer = text;
    ModelContext ctx = w.Context();
    ConvertCCtoPDB(ctx);
    ASSERT_EQ(w.mol.ExtractedPdb.Count(), 5);
    EXPECT_EQ(w.mol.ExtractedPdb[3], "CONECT    2    3");
    EXPECT_EQ(w.mol.ExtractedPdb[4], "CONECT    3    2");
}

// The third atom carries serial 7 in the file. Its atom line keeps the 7, but its CONECT line
// starts with 3, its position, so the two numbers differ when a file is not numbered in sequence.
TEST_F(CcReading, SerialOfTheFileOnTheAtomLinePositionOnTheConectLine) {
    w.mol.PdbBuffer = Split(CcFile({CcLine("C", 1, 0, 0, 0, 61, {2}), CcLine("C", 2, 1.5, 0, 0, 61, {1}),
                                    CcLine("C", 7, 3, 0, 0, 62, {1, 2})}));
    ModelContext ctx = w.Context();
    ConvertCCtoPDB(ctx);
    EXPECT_EQ(Copy(w.mol.ExtractedPdb[2], 7, 5), "    7");
    EXPECT_EQ(w.mol.ExtractedPdb[5], "CONECT    3    1    2");
}

TEST_F(CcReading, TextInANumberFieldIsReportedAndEmptiesTheModel) {
    std::string bad = CcLine("C", 2, 1.5, 0, 0, 61, {1});
    // Offset 12 lies inside the x field, which covers offsets 8 to 19. The line keeps its length,
    // so it passes the shape check and fails only when the number is converted.
    bad.replace(12, 4, "abcd");
    LoadCc(w, CcFile({CcLine("C", 1, 0, 0, 0, 61, {2}), bad}));
    ASSERT_EQ(w.prompts.Messages().size(), 1u);
    EXPECT_EQ(w.prompts.Messages()[0], "Warning : Invalid format was found. Please check the loaded file.");
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
    EXPECT_TRUE(w.mol.ExtractedPdb.Empty());
    EXPECT_TRUE(w.log.Contains("MaxAtmNum = 0 : There is no atom."));
    EXPECT_TRUE(w.menu.Save.Enabled);
}

// The builder's conversion error is caught here too, so the model is never left half built.
TEST_F(CcReading, PartnerFieldThatIsNotANumberIsReported) {
    // The five characters "  abc" fill exactly one partner field behind the 49 fixed columns, so
    // the line looks like one with a single partner.
    LoadCc(w, CcFile({CcLine("C", 1, 0, 0, 0, 61) + "  abc", CcLine("C", 2, 1.5, 0, 0, 61, {1})}));
    ASSERT_EQ(w.prompts.Messages().size(), 1u);
    EXPECT_EQ(w.prompts.Messages()[0], "Warning : Invalid format was found. Please check the loaded file.");
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
    EXPECT_FALSE(w.mol.HasInputCoords);
}

TEST_F(CcReading, PartnerThatNamesNoAtomDoesNotBreakTheLoad) {
    // Atom 3 is 30 Angstrom from the first atom and names only partner -4, so it ends without a
    // bond. The raised setting leaves ample room for such an atom.
    w.settings.AllowedIsolatedAtoms = 100;
    LoadCc(w, CcFile({CcLine("C", 1, 0, 0, 0, 62, {2, 500}), CcLine("C", 2, 1.5, 0, 0, 61, {1}),
                      CcLine("C", 3, 30, 0, 0, 61, {-4})}));
    // The bonds to atoms that do not exist are dropped by the build.
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(Bonds(w.mol), (std::vector<std::pair<int, int>>{{1, 2}}));
}

TEST_F(CcReading, CoordinateBeyondTheStructureTextIsRefused) {
    // 12345.5 fits the twelve columns of the coordinate file as 12345.500000. In the structure
    // text it would need nine characters, 12345.500, where the PDB field has eight, hence the
    // limits -999.999 and 9999.999.
    LoadCc(w, CcFile({CcLine("C", 1, 0, 0, 0, 60), CcLine("C", 2, 12345.5, 0, 0, 60)}));
    ASSERT_EQ(w.prompts.Messages().size(), 1u);
    EXPECT_EQ(w.prompts.Messages()[0],
              "Warning : The coordinates of atom line 2 lie outside -999.999 to 9999.999 Angstrom. Please check the "
              "loaded file.");
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
}

// With Verbose on, the converted text is also saved as CCtoPDB.pdb in the current folder. Index 3
// is the first CONECT line, after the three atoms of the water.
TEST_F(CcReading, VerboseSavesTheStructureText) {
    w.menu.Verbose1.Checked = true;
    LoadCc(w, CcFile(CcWater()));
    EXPECT_TRUE(w.log.Contains("Cartesian Coordinate File: " + w.mol.CurrentFileName));
    EXPECT_EQ(ReadLines("CCtoPDB.pdb")[3], "CONECT    1    2    3");
}

// ---- Writing ----

class CcWriting : public CcReading {
protected:
    // Queues the file name first and then runs the click handler, which takes it as the dialog's
    // answer. Returns the full path so that the caller can read the file back. A target that
    // already exists brings up a second question, for which no answer is queued here.
    std::string SaveAs(const std::string& name) {
        const std::string target = TempDir() + "/" + name;
        w.prompts.AnswerSave(target);
        ModelContext ctx = w.Context();
        SaveAsCC2Click(ctx);
        return target;
    }
};

// The carbon has atomic number 6 and four partners, so its code is 6 * 10 + 4 = 64. "Xx" is no
// element and counts as 0, so with two partners its code is 2. The input line said 11, which shows
// that the code is computed from the model and not carried over.
TEST_F(CcWriting, TypeCodeIsTenTimesTheAtomicNumberPlusPartners) {
    w.settings.AllowedIsolatedAtoms = 100;
    LoadCc(w, CcFile({CcLine("C", 1, 0, 0, 0, 64, {2, 3, 4, 5}), CcLine("H", 2, 1.09, 0, 0, 11, {1}),
                      CcLine("H", 3, -0.36, 1.03, 0, 11, {1}), CcLine("H", 4, -0.36, -0.51, 0.89, 11, {1}),
                      CcLine("Xx", 5, -0.36, -0.51, -0.89, 11, {1, 6}), CcLine("H", 6, -0.9, -1.0, -1.5, 11, {5})}));
    ASSERT_EQ(w.mol.MaxAtmNum, 6);
    TStringList lines;
    std::string refusal;
    ASSERT_TRUE(MakeCC2Text(w.Context(), lines, refusal));
    ASSERT_EQ(lines.Count(), 7);
    EXPECT_EQ(lines[0], "  6");
    EXPECT_EQ(lines[1], CcLine("C", 1, 0, 0, 0, 64, {2, 3, 4, 5}));
    EXPECT_EQ(Copy(lines[5], 45, 5), "    2");
    // 49 fixed columns and two partner fields of five make 59; nothing is padded behind the last
    // partner.
    EXPECT_EQ(lines[5].size(), 59u);
}

TEST_F(CcWriting, DialogNamesTheFileWithoutExtensionAndFolder) {
    LoadCc(w, CcFile(CcWater()), "water.cc2");
    // The folder is set by hand so that the dialog's starting folder can be told from a default.
    // The suggested name is "water", without ".cc2", and after the save the model goes by the new
    // file's name.
    w.mol.CurrentFileDir = TempDir() + "/";
    SaveAs("copy.cc2");
    const auto& asked = w.prompts.History()[0];
    EXPECT_EQ(asked.Text, "Save As Cartesian Coordinate 2");
    EXPECT_EQ(asked.Options.FileName, "water");
    EXPECT_EQ(asked.Options.InitialDir, TempDir() + "/");
    EXPECT_EQ(SelectedFilterEntry(asked.Options), "Cartesian coodinate 2 ( *.cc2 )|*.cc2");
    EXPECT_TRUE(asked.Options.DefaultExt.empty());
    EXPECT_EQ(w.mol.CurrentFileName, TempDir() + "/copy.cc2");
    EXPECT_TRUE(w.log.Contains("Checking Interatomic Distances..."));
}

TEST_F(CcWriting, RoundTripKeepsSixDecimalsAndBonds) {
    LoadCc(w, CcFile(CcWater()));
    const std::vector<double> x = w.mol.InputX, y = w.mol.InputY, z = w.mol.InputZ;
    const auto bonds = Bonds(w.mol);
    const std::string target = SaveAs("back.cc2");
    // The written lines are compared with the source text as a whole, so a shifted column or
    // changed decimal shows here. The second load parses the same digits, which is why the
    // coordinates can then be compared for exact equality.
    EXPECT_EQ(ReadLines(target), Split(CcFile(CcWater())));
    LoadCc(w, ReadFileBytes(target), "again.cc2");
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(w.mol.InputX, x);
    EXPECT_EQ(w.mol.InputY, y);
    EXPECT_EQ(w.mol.InputZ, z);
    EXPECT_EQ(Bonds(w.mol), bonds);
}

// Dummy atoms are left out of the atom lines, so they are left out of the count and the
// numbering too: the file reads back with the same bonds.
TEST_F(CcWriting, ModelWithTerRecordsReadsBack) {
    w.settings.AllowedIsolatedAtoms = 100;
    LoadPdbText(w, Lines({Atom(1, " N", "ALA", 'A', 1, 0, 0, 0), Atom(2, " CA", "ALA", 'A', 1, 1.458, 0, 0),
                          Ter(3, "ALA", 'A', 1), Atom(4, " N", "ALA", 'B', 1, 10, 0, 0),
                          Atom(5, " CA", "ALA", 'B', 1, 11.458, 0, 0), Ter(6, "ALA", 'B', 1), Conect({1, 2}),
                          Conect({2, 1}), Conect({4, 5}), Conect({5, 4})}));
    // The two TER records count as atoms in the model, so four real atoms give a MaxAtmNum of 6.
    // In the file, atoms 4 and 5 become 3 and 4, and partner numbers follow: the second N has code
    // 7 * 10 + 1 = 71 and partner 4.
    ASSERT_EQ(w.mol.MaxAtmNum, 6);
    const std::string target = SaveAs("chains.cc2");
    const TStringList written = ReadLines(target);
    ASSERT_EQ(written.Count(), 5);
    EXPECT_EQ(written[0], "  4");
    EXPECT_EQ(written[3], CcLine("N", 3, 10, 0, 0, 71, {4}));
    LoadCc(w, ReadFileBytes(target), "chains2.cc2");
    ASSERT_EQ(w.mol.MaxAtmNum, 4);
    EXPECT_EQ(Bonds(w.mol), (std::vector<std::pair<int, int>>{{1, 2}, {3, 4}}));
    EXPECT_NEAR(w.mol.AtomX[3], 11.458, 1e-9);
}

TEST_F(CcWriting, GamessCoordinatesWriteEveryAtom) {
    LoadCc(w, CcFile(CcWater()));
    // Once this flag is set, the writer takes the coordinates from the session arrays instead of
    // the ones read from the file. Columns 9 to 44 hold three numbers of twelve characters each.
    w.session.HasGamessPreciseCoords = true;
    w.session.GamessPreciseX = {1.25, 2.5, 3.75};
    w.session.GamessPreciseY = {0, 0, 0};
    w.session.GamessPreciseZ = {0, 0, -1};
    TStringList lines;
    std::string refusal;
    ASSERT_TRUE(MakeCC2Text(w.Context(), lines, refusal));
    EXPECT_EQ(Copy(lines[3], 9, 36), "    3.750000    0.000000   -1.000000");
}

// Sulfur with six fluorines at 1.56 Angstrom along the axes gives a first line of 79 characters.
// The shape check measures that first line, so it has to let through what the writer produces for
// six partners.
TEST_F(CcWriting, FirstAtomWithSixPartnersReadsBack) {
    std::vector<std::string> sf6 = {CcLine("S", 1, 0, 0, 0, 166, {2, 3, 4, 5, 6, 7})};
    const double d = 1.56;
    const double at[6][3] = {{d, 0, 0}, {-d, 0, 0}, {0, d, 0}, {0, -d, 0}, {0, 0, d}, {0, 0, -d}};
    for (int i = 0; i < 6; ++i) sf6.push_back(CcLine("F", i + 2, at[i][0], at[i][1], at[i][2], 91, {1}));
    LoadCc(w, CcFile(sf6));
    ASSERT_EQ(w.mol.MaxAtmNum, 7);
    EXPECT_EQ(w.mol.BondCount, 6);
    const std::string target = SaveAs("sf6.cc2");
    LoadCc(w, ReadFileBytes(target), "sf6b.cc2");
    EXPECT_EQ(w.mol.MaxAtmNum, 7);
    EXPECT_EQ(w.mol.BondCount, 6);
}

TEST_F(CcWriting, ThousandAtomsAreRefusedBeforeAnyQuestion) {
    std::vector<std::string> atoms;
    for (int i = 0; i < 1000; ++i)
        atoms.push_back(VccLine("C", i + 1, 3.0 * (i % 10), 3.0 * ((i / 10) % 10), 3.0 * (i / 100)));
    w.settings.AllowedIsolatedAtoms = 1 << 30;
    LoadVcc(w, VccFile(atoms));
    ASSERT_EQ(w.mol.MaxAtmNum, 1000);
    const std::string before = w.mol.CurrentFileName;
    ModelContext ctx = w.Context();
    SaveAsCC2Click(ctx);
    // A single history entry means the refusal was the only thing shown: no save dialog opened,
    // and the current file name stayed as it was.
    ASSERT_EQ(w.prompts.History().size(), 1u);
    EXPECT_EQ(w.prompts.Messages()[0],
              "A Cartesian Coordinate 2 file holds at most 999 atoms, and this model has 1000. Please save it as "
              "Vexel Cartesian Coordinate ( *.vcc ).");
    EXPECT_EQ(w.mol.CurrentFileName, before);
}

TEST_F(CcWriting, DeclinedOverwriteKeepsTheCurrentFile) {
    LoadCc(w, CcFile(CcWater()), "water.cc2");
    const std::string current = w.mol.CurrentFileName;
    // The target exists beforehand, so the handler asks twice: history entry 0 is the save dialog
    // and entry 1 the overwrite question. The new name may be taken over only after a yes, because
    // Save later writes to CurrentFileName without asking for a name.
    const std::string protectedFile = WriteTempFile("keep.cc2", "precious\n");
    w.prompts.AnswerSave(protectedFile);
    w.prompts.AnswerNo();
    ModelContext ctx = w.Context();
    SaveAsCC2Click(ctx);
    EXPECT_EQ(w.prompts.History()[1].Text, "keep.cc2 already exists. Overwrite?");
    EXPECT_EQ(w.mol.CurrentFileName, current);
    // A later Save writes the file the model came from, not the protected one.
    SaveClick(ctx);
    EXPECT_EQ(ReadFileBytes(protectedFile), "precious\n");
    EXPECT_EQ(ReadLines(current), Split(CcFile(CcWater())));
}

TEST_F(CcWriting, OverwriteAnsweredYesWrites) {
    LoadCc(w, CcFile(CcWater()), "water.cc2");
    const std::string target = WriteTempFile("old.cc2", "old\n");
    w.prompts.AnswerSave(target);
    // The yes is queued after the file name, in the order in which the handler asks for them.
    w.prompts.AnswerYes();
    ModelContext ctx = w.Context();
    SaveAsCC2Click(ctx);
    EXPECT_EQ(ReadLines(target)[0], "  3");
    EXPECT_EQ(w.mol.CurrentFileName, target);
}

// The refusal comes before the save dialog, so the message is the only entry in the history. No
// model is loaded, which shows that this check also comes before the one for a model without
// atoms.
TEST_F(CcWriting, RefusedWhileLocalStructuresAreBySegment) {
    w.session.LSBySegment = true;
    ModelContext ctx = w.Context();
    SaveAsCC2Click(ctx);
    ASSERT_EQ(w.prompts.History().size(), 1u);
    EXPECT_EQ(w.prompts.Messages()[0], "Select \"by Atom Number\" or close Local Structure Definer/Optimizer");
}

TEST_F(CcWriting, CancelWritesNothing) {
    LoadCc(w, CcFile(CcWater()), "water.cc2");
    const std::string current = w.mol.CurrentFileName;
    w.prompts.AnswerSave("");
    ModelContext ctx = w.Context();
    SaveAsCC2Click(ctx);
    EXPECT_EQ(w.mol.CurrentFileName, current);
}

TEST_F(CcWriting, WideValuesAreRefused) {
    LoadCc(w, CcFile(CcWater()));
    struct Case {
        const char* name;
        std::function<void(Molecule&)> spoil;
        const char* refusal;
    };
    // Each case spoils one property of a good model. "Abcd" has four letters for three columns,
    // and -123456.0 with six decimals takes 14 characters for a field of twelve. The messages
    // count atoms from 1, so index 2 is reported as atom #3.
    const std::vector<Case> cases = {
        {"long element text", [](Molecule& m) { m.AtomSymbol[1] = "Abcd"; },
         "The element \"Abcd\" of atom #2 does not fit the three columns of a Cartesian Coordinate 2 file."},
        {"coordinate beyond the field", [](Molecule& m) { m.InputX[2] = -123456.0; },
         "The coordinates of atom #3 do not fit the columns of a Cartesian Coordinate 2 file."},
        // A count line alone would not read back.
        {"no atom", [](Molecule& m) { m.MaxAtmNum = 0; }, "There is no atom to save."},
        {"dummy atoms only", [](Molecule& m) { m.AtomSymbol.assign(3, "Du"); }, "There is no atom to save."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The model is copied before it is spoiled and put back at the end, so one case cannot
        // influence the next.
        Molecule saved = w.mol;
        k.spoil(w.mol);
        TStringList lines;
        std::string refusal;
        EXPECT_FALSE(MakeCC2Text(w.Context(), lines, refusal));
        EXPECT_EQ(refusal, k.refusal);
        w.mol = saved;
    }
}

// A real protein with two chains: the file written without its dummy atoms reads back with the
// same atoms and bonds, renumbered over the left-out TER records.
TEST_F(CcWriting, RealProteinReadsBackWithoutItsTerRecords) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "pdb/3al1.pdb");
    w.settings.AllowedIsolatedAtoms = 1 << 30;
    LoadPdbFile(w, path);
    ASSERT_GT(w.mol.NumTER, 0);
    std::vector<std::string> symbols;
    std::vector<std::array<double, 3>> positions;
    // Maps an old serial, counted from 1, to the serial in the written file; slot 0 is unused and
    // dummy atoms keep 0. If atom 3 is a TER record, atom 4 maps to 3. The numbering keeps the
    // order of the atoms, so the renumbered bond list can be compared directly with the one read
    // back.
    std::vector<int> newSerial(static_cast<size_t>(w.mol.MaxAtmNum) + 1, 0);
    for (int i = 0; i < w.mol.MaxAtmNum; ++i) {
        const size_t a = static_cast<size_t>(i);
        if (w.mol.AtomSymbol[a] == "Du") continue;
        symbols.push_back(w.mol.AtomSymbol[a]);
        positions.push_back({w.mol.AtomX[a], w.mol.AtomY[a], w.mol.AtomZ[a]});
        newSerial[a + 1] = static_cast<int>(symbols.size());
    }
    std::vector<std::pair<int, int>> bonds;
    for (const auto& [a, b] : Bonds(w.mol))
        bonds.emplace_back(newSerial[static_cast<size_t>(a)], newSerial[static_cast<size_t>(b)]);

    const std::string target = SaveAs("3al1.cc2");
    LoadCc(w, ReadFileBytes(target), "3al1b.cc2");
    ASSERT_EQ(w.mol.MaxAtmNum, static_cast<int>(symbols.size()));
    for (size_t i = 0; i < symbols.size(); ++i) {
        EXPECT_EQ(w.mol.AtomSymbol[i], symbols[i]);
        // Exact equality is intended: the PDB coordinates have three decimals, and the six
        // decimals of the written file hold them without loss.
        EXPECT_EQ(w.mol.AtomX[i], positions[i][0]);
        EXPECT_EQ(w.mol.AtomY[i], positions[i][1]);
        EXPECT_EQ(w.mol.AtomZ[i], positions[i][2]);
    }
    EXPECT_EQ(Bonds(w.mol), bonds);
}

}  // namespace
}  // namespace vexel::test
