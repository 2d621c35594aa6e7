/*
 * Checks the reader of Tinker XYZ files from file to built model, and the conversion of Tinker
 * output lines to PDB records. LoadPath sets the current file name and calls the reader, which
 * leaves its normalised lines in the session; the tests look at those lines, the atoms and bonds,
 * the log, the menu and the caption. Two kinds of failure are kept apart: a file that is not
 * Tinker XYZ empties the model, while one with an unusable number leaves the previous model in
 * place. The output tests fill the session's lines themselves and read the result from PdbBuffer.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "model/OpenByKind.h"
#include "model/TinkerXyzReader.h"
#include "platform/Text.h"
#include "platform/Version.h"
#include "tests/model/PdbRoadFixture.h"

namespace vexel::test {
namespace {

// The fixtures were written by Open Babel from PDB files:
//   tinker_ion.xyz:  `obabel small.pdb -otxyz`, small.pdb being the first nine atoms of the shared
//                    2form8wat.pdb (two formaldehydes and a water oxygen) and a sodium ion;
//                    the oxygen and the ion have no bond, so their lines are short.
//   tinker_pept.xyz: `obabel pept.pdb -otxyz` of the shared pept.pdb (107 atoms).

class TinkerXyz : public InOwnFolder {
protected:
    ModelWorld w;
    // Holds the last caption that the reader set, for the tests of failed loads.
    std::string caption;
    void SetUp() override {
        InOwnFolder::SetUp();
        w.view.SetCaption = [this](const std::string& c) { caption = c; };
    }
    // The reader takes its path from CurrentFileName, so that has to be set before the call.
    void LoadPath(const std::string& path) {
        w.mol.CurrentFileName = path;
        ModelContext ctx = w.Context();
        LoadTinker(ctx);
    }
    void Load(const std::string& text, const std::string& name = "model.xyz") { LoadPath(WriteTempFile(name, text)); }
    // Gives the tests a known previous model of 3 atoms and 2 bonds. A failed ASSERT here leaves
    // just this helper, not the test that called it.
    void LoadWater() {
        Load("3 water\n1 O 0.0 0.0 0.0 1 2 3\n2 H 0.96 0.0 0.0 5 1\n3 H -0.24 0.93 0.0 5 1\n", "water.xyz");
        ASSERT_EQ(w.mol.MaxAtmNum, 3);
    }
};

// The bonded pairs that a Tinker file names, each once.
std::set<std::pair<int, int>> BondsInFile(const std::string& path) {
    TStringList lines;
    lines.LoadFromFile(path);
    std::set<std::pair<int, int>> bonds;
    // Starts at 1 because the first line holds the atom count and title, not an atom.
    for (int i = 1; i < lines.Count(); ++i) {
        TStringList tokens;
        std::string line = Trim(lines[i]);
        size_t p = 0;
        std::vector<std::string> t;
        // Splits at runs of spaces, so the result does not depend on the column widths that the
        // reader under test uses.
        while (p < line.size()) {
            while (p < line.size() && line[p] == ' ') ++p;
            size_t s = p;
            while (p < line.size() && line[p] != ' ') ++p;
            if (p > s) t.push_back(line.substr(s, p - s));
        }
        // Fields 0 to 5 are serial, name, x, y, z and atom type; the bonded serials begin at field
        // 6. A line without bonds has no field 6 and adds nothing.
        for (size_t k = 6; k < t.size(); ++k) {
            const int a = StrToInt(t[0]), b = StrToInt(t[k]);
            // A bond is named on the lines of both its atoms. Putting the smaller serial first
            // turns 1-2 and 2-1 into the same pair, which the set keeps once.
            bonds.insert({std::min(a, b), std::max(a, b)});
        }
    }
    return bonds;
}

TEST_F(TinkerXyz, UnbondedAtomsDoNotEndTheFile) {
    LoadPath(OwnFixture("model/tinker_ion.xyz"));
    // The two atoms without bonds come last, as atoms 9 and 10, so all ten must be read. The 6
    // bonds are the three of each formaldehyde.
    ASSERT_EQ(w.mol.MaxAtmNum, 10);
    EXPECT_EQ(w.mol.AtomSymbol[8], "O");
    EXPECT_EQ(w.mol.AtomSymbol[9], "Na");
    EXPECT_DOUBLE_EQ(w.mol.AtomX[9], 4.0);
    EXPECT_EQ(w.mol.BondCount, 6);
    EXPECT_TRUE(w.log.Contains("--------------------New Tinker XYZ File-------------------"));
    EXPECT_TRUE(w.log.Contains("parsing Tinker XYZ ..."));
    EXPECT_FALSE(w.log.Contains("Warning: Loaded file is not a Tinker XYZ File!"));
}

TEST_F(TinkerXyz, ObabelPeptideKeepsEveryBondOfTheFile) {
    const std::string path = OwnFixture("model/tinker_pept.xyz");
    LoadPath(path);
    ASSERT_EQ(w.mol.MaxAtmNum, 107);
    // The expected count is worked out from the file by BondsInFile, independently of the reader.
    EXPECT_EQ(w.mol.BondCount, static_cast<int>(BondsInFile(path).size()));
    EXPECT_FALSE(w.menu.Save.Enabled);
    EXPECT_TRUE(w.session.DialogDirChanged);
    EXPECT_FALSE(w.mol.HasInputCoords);
}

TEST_F(TinkerXyz, ObabelFilesAreToldApartByTheirLastLine) {
    struct Case {
        const char* Fixture;
        bool Free;
    };
    for (const Case& c : {Case{"model/tinker_ion.xyz", false}, Case{"model/tinker_pept.xyz", false},
                          Case{"model/free_pept.xyz", true}}) {
        SCOPED_TRACE(c.Fixture);
        TStringList lines;
        lines.LoadFromFile(OwnFixture(c.Fixture));
        // The last line alone decides the kind, since both formats use the extension .xyz.
        EXPECT_EQ(IsFreeFormatXyz(lines[lines.Count() - 1]), c.Free);
    }
}

TEST_F(TinkerXyz, OutputLinesAreAppendedToThePdbBuffer) {
    w.mol.PdbBuffer.Add("REMARK kept");
    w.session.TinkerXyzLines.Clear();
    // The first line is the count and title and gives no PDB record. The atom line has "1" as its
    // atom type and no bonded serial, so its CONECT record names no partner.
    w.session.TinkerXyzLines.Add("     1  one");
    w.session.TinkerXyzLines.Add(TinkerAtomLine(1, "C", 1, 2, 3, {"1"}));
    ModelContext ctx = w.Context();
    LoadTinkerOutput(ctx);
    // One line was there before, and the atom adds a HETATM and a CONECT record. The existing
    // REMARK must stay in front.
    ASSERT_EQ(w.mol.PdbBuffer.Count(), 3);
    EXPECT_EQ(w.mol.PdbBuffer[0], "REMARK kept");
    EXPECT_EQ(w.mol.PdbBuffer[1], "HETATM    1  C                   1.000   2.000   3.000");
    EXPECT_EQ(w.mol.PdbBuffer[2], "CONECT    1");
}

TEST_F(TinkerXyz, NormalisedLinesKeepTheirColumns) {
    struct Case {
        std::string Name;
        std::string Columns7To11;
    };
    // Names of one or two characters are placed towards the middle of the five columns, those of
    // three or four end at the right edge, and longer ones are cut to five.
    const std::vector<Case> cases = {{"C", "  C  "}, {"Cl", " Cl  "}, {"CA1", "  CA1"}, {"CA12", " CA12"}, {"ABCDEF", "ABCDE"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string line = TinkerAtomLine(1, c.Name, 1.5, -2.25, 3, {"6", "2", "3"});
        // Copy counts columns from 1. The serial takes columns 1-6, the name 7-11, and x, y and z
        // twelve each from 12, 24 and 36, with the decimal point in the sixth column of each.
        EXPECT_EQ(Copy(line, 1, 6), "     1");
        EXPECT_EQ(Copy(line, 7, 5), c.Columns7To11);
        EXPECT_EQ(Copy(line, 12, 12), "    1.500000");
        EXPECT_EQ(Copy(line, 17, 1), ".");
        EXPECT_EQ(Copy(line, 29, 1), ".");
        EXPECT_EQ(Copy(line, 41, 1), ".");
        // From column 48 on, the atom type and the bonded serials take six columns each.
        EXPECT_EQ(Copy(line, 48, 18), "     6     2     3");
    }
}

TEST_F(TinkerXyz, CountLineAndTitle) {
    Load("2   two atoms  \n1 C 0 0 0 1 2\n2 O 1.2 0 0 7 1\n");
    ASSERT_EQ(w.mol.MaxAtmNum, 2);
    // The count is set right in six columns, followed by two spaces and the title without its
    // outer blanks.
    EXPECT_EQ(w.session.TinkerXyzLines[0], "     2  two atoms");
}

TEST_F(TinkerXyz, FileOfOnlyItsFirstLine) {
    struct Case {
        const char* Text;
        bool Accepted;
    };
    // A first line with a title passes as a Tinker file without atoms, while a count standing
    // alone is refused. A count alone is still accepted when atom lines follow it, as the next
    // test shows.
    for (const Case& c : {Case{"3 title\n", true}, Case{"3\n", false}}) {
        SCOPED_TRACE(c.Text);
        w.log.Clear();
        Load(c.Text);
        EXPECT_TRUE(w.log.Contains("Warning: There is no data."));
        EXPECT_EQ(w.log.Contains("MaxAtmNum = 0 : There is no atom"), c.Accepted);
        EXPECT_EQ(w.log.Contains("Warning: Loaded file is not a Tinker XYZ File!"), !c.Accepted);
        EXPECT_EQ(w.mol.MaxAtmNum, 0);
    }
}

TEST_F(TinkerXyz, ReadingStopsAtALineWithoutFiveFields) {
    // An atom line needs at least serial, name, x, y and z. The third one has four fields, so
    // reading ends with 2 atoms even though the first line promises 3.
    Load("3\n1 C 0 0 0 1 2\n2 O 1.2 0 0 7 1\n3 H 5 5\n");
    EXPECT_EQ(w.mol.MaxAtmNum, 2);
    Load("3\n1 C 0 0 0 1 2\n2 O 1.2 0 0 7 1\n\n");  // an empty last line
    EXPECT_EQ(w.mol.MaxAtmNum, 2);
}

TEST_F(TinkerXyz, ValueWiderThanItsColumnsStopsReadingWithAMessage) {
    struct Case {
        const char* Name;
        std::string Line;
    };
    // Each value is one character too wide: seven digits for the six columns of a serial or type,
    // and 123456.500000 takes 13 characters where a coordinate has 12.
    const std::vector<Case> cases = {
        {"serial", "1234567 O 1.2 0 0 7 1"},
        {"coordinate", "2 O 123456.5 0 0 7 1"},
        {"atom type", "2 O 1.2 0 0 1234567 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        w.log.Clear();
        Load("2\n1 C 0 0 0 1 2\n" + c.Line + "\n");
        EXPECT_EQ(w.mol.MaxAtmNum, 1);
        EXPECT_TRUE(w.log.Contains(
            "Warning: Line 3 of the Tinker XYZ File has a value wider than its columns; reading stopped there."));
    }
}

TEST_F(TinkerXyz, AtMostTwelveFieldsAfterZ) {
    std::string line = "1 C 0 0 0 1";
    // Together with the atom type this makes 15 fields after z, three more than are kept.
    for (int k = 0; k < 14; ++k) line += " 2";
    Load("2\n" + line + "\n2 O 1.2 0 0 7 1\n");
    ASSERT_EQ(w.session.TinkerXyzLines.Count(), 3);
    // The fixed part up to z is 47 characters, and 12 fields of 6 bring the line to 119.
    EXPECT_EQ(w.session.TinkerXyzLines[1].size(), 47u + 12 * 6);
    // Atom 2 is named again and again as a partner but must give a single bond.
    EXPECT_EQ(w.mol.BondCount, 1);
}

TEST_F(TinkerXyz, AutoCenteringIsTurnedOffOnce) {
    w.menu.AutoCentering.Checked = true;
    LoadWater();
    EXPECT_FALSE(w.menu.AutoCentering.Checked);
    EXPECT_EQ(CountLog(w.log, "*** Auto Centering : OFF ***"), 1);
}

TEST_F(TinkerXyz, BuilderTypeNamesGiveTheirElements) {
    // The names are force-field types rather than element symbols: CT has to become carbon and HC
    // hydrogen.
    Load("3 peptide\n1 CT 0 0 0 1 2\n2 HC 1.09 0 0 34 1\n3 N 0 1.47 0 7 1\n");
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_TRUE(w.log.Contains("*** Tinker XYZ for polypeptide and polynucleotide ***"));
    EXPECT_EQ(w.mol.AtomSymbol[0], "C");
    EXPECT_EQ(w.mol.AtomSymbol[1], "H");
    EXPECT_EQ(w.mol.AtomSymbol[2], "N");
}

TEST_F(TinkerXyz, WaterAndIonNamesOfTheJobResults) {
    w.session.TinkerXyzLines.Clear();
    w.session.TinkerXyzLines.Add("     3  job");
    // In the list after the coordinates the first entry is the atom type and the rest are bonded
    // serials, so this oxygen has type 1 and is bonded to atom 2.
    w.session.TinkerXyzLines.Add(TinkerAtomLine(1, "OW", 0, 0, 0, {"1", "2"}));
    w.session.TinkerXyzLines.Add(TinkerAtomLine(2, "HW", 0.96, 0, 0, {"2", "1"}));
    w.session.TinkerXyzLines.Add(TinkerAtomLine(3, "N+", 5, 0, 0, {"3", "9"}));
    w.session.TinkerJobStarted = true;
    ModelContext ctx = w.Context();
    LoadTinkerOutput(ctx);
    // Three HETATM records followed by three CONECT records; the title line adds none.
    ASSERT_EQ(w.mol.PdbBuffer.Count(), 6);
    EXPECT_EQ(w.mol.PdbBuffer[0], "HETATM    1  O                   0.000   0.000   0.000");
    EXPECT_EQ(w.mol.PdbBuffer[1].substr(0, 14), "HETATM    2  H");
    EXPECT_EQ(w.mol.PdbBuffer[2].substr(0, 14), "HETATM    3  N");
    EXPECT_EQ(w.mol.PdbBuffer[3], "CONECT    1    2");
    EXPECT_EQ(w.mol.PdbBuffer[5], "CONECT    3");  // serial 9 names no atom
    EXPECT_TRUE(w.log.Contains("Warning: 1 bonded-atom serials of the Tinker XYZ data name no atom and were ignored."));
}

TEST_F(TinkerXyz, FailuresBeforeTheEndingKeepTheModel) {
    struct Case {
        const char* Name;
        std::string Text;
    };
    // These files fail on a number that cannot be used. For the coordinate case, -5000.000 needs
    // nine characters where the PDB record has eight.
    const std::vector<Case> cases = {
        {"count is no number", "three\n1 C 0 0 0 1\n"},
        {"serial is no number", "1\nA C 0 0 0 1\n"},
        {"coordinate is no number", "1\n1 C 0 x 0 1\n"},
        {"bonded serial is no number", "1\n1 C 0 0 0 1 two\n"},
        {"coordinate beyond the structure text", "1\n1 C -5000 0 0 1\n"},
        {"huge count", "99999999999999 title\n1 C 0 0 0 1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Loaded anew for each case, so that every failure meets the same model and Save state.
        LoadWater();
        // Taken before the failing load, because the caption has to return to this name.
        const std::string previous = w.mol.CaptionFileName;
        w.log.Clear();
        w.menu.Save.Enabled = true;
        Load(c.Text, "bad.xyz");
        EXPECT_EQ(w.mol.MaxAtmNum, 3);
        EXPECT_EQ(w.mol.BondCount, 2);
        EXPECT_FALSE(w.menu.Save.Enabled);  // Save would put the old model over the file
        bool reported = false;
        // Compares the start of the entry alone, since the text after the colon depends on the
        // failure.
        for (const std::string& e : w.log.Entries())
            reported = reported || e.rfind("Warning: Tinker XYZ File could not be loaded: ", 0) == 0;
        EXPECT_TRUE(reported);
        EXPECT_EQ(caption, std::string(ProgramVersion) + "     ..." + previous);
        EXPECT_TRUE(w.session.DialogDirChanged);
    }
}

TEST_F(TinkerXyz, FileOfAnotherKindEmptiesTheModel) {
    LoadWater();
    // Unlike the failures above, a file whose lines are not of the Tinker kind replaces the model
    // with an empty one.
    Load("2 title\nnot a tinker line\n");
    EXPECT_TRUE(w.log.Contains("Warning: Loaded file is not a Tinker XYZ File!"));
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
}

TEST_F(TinkerXyz, BinaryFileIsReportedAndDoesNoHarm) {
    // The leading "12 " looks like a valid atom count, so the reader gets past the start of the
    // file.
    std::string bytes = "12 ";
    // Since 53 is odd, the pattern runs through all 256 byte values, including zero bytes and line
    // ends, before it repeats.
    for (int i = 0; i < 4000; ++i) bytes.push_back(static_cast<char>((i * 53 + 7) % 256));
    Load(bytes, "binary.xyz");
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
    bool reported = false;
    // Either report will do; the test requires that the failure is logged and the model ends up
    // empty.
    for (const std::string& e : w.log.Entries())
        reported = reported || e == "Warning: Loaded file is not a Tinker XYZ File!" ||
                   e.rfind("Warning: Tinker XYZ File could not be loaded: ", 0) == 0;
    EXPECT_TRUE(reported);
}

TEST_F(TinkerXyz, MissingFileAndCancel) {
    LoadWater();
    w.log.Clear();
    // A missing file is reported and leaves the water in place.
    LoadPath(TempDir() + "/none.xyz");
    EXPECT_TRUE(w.log.Contains("Warning: File does not exist : Tinker XYZ"));
    EXPECT_EQ(w.mol.MaxAtmNum, 3);

    w.log.Clear();
    // An empty answer stands for a cancelled dialog. It clears the current file name but logs
    // nothing and keeps the model.
    w.prompts.AnswerOpen("");
    ModelContext ctx = w.Context();
    LoadNewTinkerXYZClick(ctx);
    EXPECT_TRUE(w.mol.CurrentFileName.empty());
    EXPECT_EQ(w.log.Lines().size(), 0u);
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(w.prompts.History().back().Options.Title, "Load new Tinker (*.xyz) File");
    EXPECT_EQ(w.prompts.History().back().Options.InitialDir, w.settings.TinkerBase);
}

TEST_F(TinkerXyz, LoadDropsTheStateOfThePreviousModel) {
    // Sets leftovers of an earlier session by hand, so that the checks below show that the load
    // itself clears them.
    w.session.HasGamessPreciseCoords = true;
    w.session.TinkerJobStarted = true;
    w.mol.FirstMaxAtmNum = 5;
    w.mol.UndoBuffer.Add("old");
    LoadWater();
    EXPECT_FALSE(w.session.HasGamessPreciseCoords);
    EXPECT_FALSE(w.session.TinkerJobStarted);
    EXPECT_EQ(w.mol.FirstMaxAtmNum, 0);
    EXPECT_TRUE(w.mol.UndoBuffer.Empty());
}

}  // namespace
}  // namespace vexel::test
