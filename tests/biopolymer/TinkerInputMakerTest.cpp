/*
 * Tests that turn a typed PDB1 and a bonded PDB2 into a TINKER coordinate file, key file and run
 * script, and check those files character by character. Small builders produce PDB lines with
 * exact columns, and the fixture feeds them to the maker and keeps its result, the worksheet log,
 * the prompts and the loaded model for inspection. Free functions for termini, INACTIVE lines and
 * script text are tested without the fixture's files where possible. The later tests run the
 * written script against a fake optimiser and push real entries through the program's own readers,
 * comparing bonds as position pairs.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "biopolymer/AtomNameConversion.h"
#include "biopolymer/HydrogenAddition.h"
#include "biopolymer/TinkerInputMaker.h"
#include "model/PdbLoader.h"
#include "model/PdbWriter.h"
#include "model/TinkerXyzReader.h"
#include "model/Molecule.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/ShellQuote.h"
#include "platform/StringList.h"
#include "platform/Version.h"
#include "tests/biopolymer/PdbToolTestSupport.h"
#include "tests/support/ModelWorld.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

using test::ReadLines;
using test::TempDir;
using test::WritePdb;
using test::WriteTempFile;

// Builds a PDB atom line whose fields lie at fixed zero-based offsets: serial at 6, name at 12,
// residue name at 17, residue number at 22 and x at 30. Other tests overwrite fields by these
// offsets, so the widths in the format must stay. The name has to come with its padding, as in "
// CA ", because %-4s only fills up on the right. Number is text, so it can hold anything that fits
// four columns.
std::string Atom(const std::string& record, int serial, const std::string& name4, const std::string& res3,
                 const std::string& number, double x = 1.0) {
    char buf[120];
    std::snprintf(buf, sizeof buf, "%-6s%5d %-4s %3s A%4s    %8.3f%8.3f%8.3f  1.00  0.00", record.c_str(), serial,
                  name4.c_str(), res3.c_str(), number.c_str(), x, 2.0, 3.0);
    return buf;
}

// A HETATM record of the system's own form: the element right-aligned in columns 12-14.
std::string Het(int serial, const std::string& element) {
    char buf[100];
    std::snprintf(buf, sizeof buf, "HETATM%5d%3s   LIG A   1       0.000   0.000   0.000  1.00  0.00", serial,
                  element.c_str());
    return buf;
}

// The comma expression prints into buf first and then yields buf, which is turned into a string.
// Each number takes five columns, so partner fields start at offset 11, then 16, 21 and so on.
std::string Conect(int serial, const std::vector<int>& partners) {
    char buf[100];
    std::string line = (std::snprintf(buf, sizeof buf, "CONECT%5d", serial), buf);
    for (int p : partners) line += (std::snprintf(buf, sizeof buf, "%5d", p), buf);
    return line;
}

// Bonds as sorted position pairs.
using Bonds = std::set<std::pair<int, int>>;

// Translates bonds given as serials into pairs of 1-based atom positions, so that models with
// differently numbered atoms can be compared. A table indexed by serial gives the position: in
// SmallPeptide serial 5 is the fourth atom, so a 5-6 bond becomes {4, 5}. The table is sized from
// the largest serial, so the model must have at least one atom. Putting the smaller position first
// lets the set merge a bond that is listed from both ends.
Bonds BondsOfModel(const Molecule& mol) {
    std::vector<int> position(static_cast<size_t>(*std::max_element(mol.AtomSerial.begin(), mol.AtomSerial.end())) + 1);
    for (int i = 0; i < mol.MaxAtmNum; ++i) position[static_cast<size_t>(mol.AtomSerial[static_cast<size_t>(i)])] = i + 1;
    Bonds b;
    for (int k = 0; k < mol.BondCount; ++k) {
        const int a = position[static_cast<size_t>(mol.BondList[0][static_cast<size_t>(k)])];
        const int c = position[static_cast<size_t>(mol.BondList[1][static_cast<size_t>(k)])];
        b.insert({std::min(a, c), std::max(a, c)});
    }
    return b;
}

Bonds BondsOfXyz(const TStringList& xyz) {
    Bonds b;
    for (int i = 1; i < xyz.Count(); ++i)
        for (size_t col = 53; col + 6 <= xyz[i].size(); col += 6) {
            const int p = std::stoi(xyz[i].substr(col, 6));
            b.insert({std::min(i, p), std::max(i, p)});
        }
    return b;
}

// Gives each test a TINKER folder inside the temporary folder, while the PDB files are written
// beside it. What lies in the TINKER folder is therefore only what the test or the maker put
// there, which the checks for an empty folder and for leftover files rely on.
class TinkerInputMakerRun : public test::InOwnFolder {
protected:
    test::ModelWorld w;
    TinkerInputResult r;
    std::string tinker;

    void SetUp() override {
        test::InOwnFolder::SetUp();
        tinker = TempDir() + "/tinker";
        std::filesystem::create_directories(tinker);
        w.settings.TinkerBase = tinker;
        w.settings.TinkerPrm = tinker + "/params";
        // Set explicitly because it selects the shell script; with false the script lines are
        // those of a Windows batch file.
        w.settings.Linux = true;
    }

    // Takes the options by value, so a test can reuse its own set while the two paths are filled
    // in here. The outcome is left in the fixture's result, model, log and prompts, and these are
    // shared by successive calls within one test.
    bool Make(const std::string& pdb1, const std::string& pdb2, TinkerInputOptions o = {}) {
        o.Pdb1Path = pdb1;
        o.Pdb2Path = pdb2;
        ModelContext ctx = w.Context();
        return MakeTinkerInput(ctx, o, r);
    }

    // PDB2 as this program saves the model of PDB1.
    std::string SaveHetatmForm(const std::string& pdb1, const std::string& name) {
        // Loading puts PDB1 into the fixture's model, which the next call of Make replaces with
        // PDB2. The flag is required by the writer, but its value is not used here.
        w.mol.CurrentFileName = pdb1;
        ModelContext ctx = w.Context();
        LoadPDB(ctx);
        bool dropped = false;
        MakePdbText(ctx, dropped).SaveToFile(TempDir() + "/" + name);
        return TempDir() + "/" + name;
    }

    std::string File(const std::string& name) const { return tinker + "/" + name; }

    // Returns the last n log lines, or all of them when there are fewer, so index 0 is the n-th
    // line from the end only if the log is long enough. A refusal that ends in the three-line box
    // and "Done." has its reason at index 0 of a tail of five.
    std::vector<std::string> WorksheetTail(size_t n) const {
        const std::vector<std::string> all = w.log.Lines();
        return std::vector<std::string>(all.end() - static_cast<long>(std::min(n, all.size())), all.end());
    }
};

// GLY 1 (N-terminal), HIS 2 with HE2 only, CYS 3 without HG (C-terminal), then a water chain
// after TER. PDB2 numbers its atoms with a gap, as a saved model with TER records does.
struct SmallPeptide {
    // Index 0 is a REMARK and index 9 the TER, so atoms 1 to 8 sit at their own index and the
    // water at index 10. Tests that alter a record by index depend on this layout. The nine atoms
    // correspond, in order, to the nine HETATM records of the second list.
    std::vector<std::string> Pdb1 = {
        "REMARK  small peptide",
        Atom("ATOM", 1, " N  ", "GLY", "1", -1.234), Atom("ATOM", 2, " CA ", "GLY", "1"),
        Atom("ATOM", 3, "1H  ", "GLY", "1"),         Atom("ATOM", 4, " N  ", "HIS", "2"),
        Atom("ATOM", 5, " NE2", "HIS", "2"),         Atom("ATOM", 6, " HE2", "HIS", "2"),
        Atom("ATOM", 7, " SG ", "CYS", "3"),         Atom("ATOM", 8, " OXT", "CYS", "3"),
        "TER       9      CYS A   3",
        Atom("HETATM", 10, " O  ", "HOH", "4"),
    };
    // Serials 1-3, 5-8 (a TER number skipped), 20 for the water; the water has no CONECT.
    std::vector<std::string> Pdb2 = {
        Het(1, "N"), Het(2, "C"), Het(3, "H"), Het(5, "N"), Het(6, "N"), Het(7, "H"), Het(8, "S"), Het(9, "O"),
        Het(20, "O"),
        Conect(1, {2, 3}), Conect(2, {1}), Conect(3, {1}), Conect(5, {6}), Conect(6, {5, 7}), Conect(7, {6}),
        Conect(8, {9}), Conect(9, {8}),
        "END",
    };
};

TEST_F(TinkerInputMakerRun, PartnersArePositionsOfPdb2AndTheFilesAreWritten) {
    SmallPeptide p;
    ASSERT_TRUE(Make(WritePdb("p1.pdb", p.Pdb1), WritePdb("p2.pdb", p.Pdb2)));
    // The three GLY atoms start the chain and the CYS atoms end it. The water after TER is a chain
    // of one residue, which is marked "C".
    EXPECT_EQ(r.ResidueType, (std::vector<std::string>{"N", "N", "N", "-", "-", "-", "C", "C", "C"}));
    // The variant lists are indexed by atom from 0, so index 3 is the N of HIS 2 and index 6 the
    // SG of CYS 3. HE2 without HD1 gives "E", and a cysteine without HG counts as bridged.
    EXPECT_EQ(r.Variants.HisType[3], "E");
    EXPECT_EQ(r.Variants.CysType[6], "-SS-");
    const TStringList xyz = ReadLines(File("Amber.xyz"));
    ASSERT_EQ(xyz.Count(), 10);
    EXPECT_EQ(xyz[0], "     9  TINKER-AMBER input file created by " + std::string(ProgramVersion));
    EXPECT_EQ(xyz[1], "     1  N3    -1.234000    2.000000    3.000000   350     2     3");
    EXPECT_EQ(xyz[4], "     4  N      1.000000    2.000000    3.000000   194     5");
    EXPECT_EQ(xyz[5], "     5  NB     1.000000    2.000000    3.000000   208     4     6");
    EXPECT_EQ(xyz[7], "     7  S      1.000000    2.000000    3.000000    95     8");
    EXPECT_EQ(xyz[8], "     8  O2     1.000000    2.000000    3.000000   553     7");
    // The water: a line without partners; the atom count stays true.
    EXPECT_EQ(xyz[9], "     9  OW     1.000000    2.000000    3.000000  2001");
    // Heavy atoms by position, not by PDB2 serial.
    const TStringList key = ReadLines(File("Amber.key"));
    EXPECT_EQ(key.Lines(), (std::vector<std::string>{"PARAMETERS   " + tinker + "/params/amber99.prm",
                                                      "INACTIVE       1      2      4      5      7      8      9"}));
    const std::string sh = File("Amber.sh");
    struct stat st {};
    ASSERT_EQ(stat(sh.c_str(), &st), 0);
    // The mask removes the file type bits that st_mode also carries, leaving the permissions
    // alone.
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    EXPECT_EQ(ReadLines(sh)[1], "cd " + ShellQuote(tinker) + " || exit 1");
    // PDB2 is the model of the main view.
    EXPECT_EQ(w.mol.CurrentFileName, TempDir() + "/p2.pdb");
    EXPECT_EQ(w.mol.MaxAtmNum, 9);
    EXPECT_EQ(w.log.Lines().front(), "Making Tinker-AMBER Input File...");
    EXPECT_EQ(w.log.Lines().back(), "Done.");
    // Every atom was typed: no box.
    EXPECT_TRUE(w.prompts.History().empty());
}

// Replaces atom 1's CONECT record and looks at what follows the type field. In the first case
// serials 2, 3, 5, 6, 7 become positions 2 to 6 and the sixth partner, serial 8, is not written.
// In the second a blank field ends the list, so the 3 behind it is not read. The last case keeps
// the order of the record: serial 8 is position 7 and comes before 2, and trailing blanks add
// nothing.
TEST_F(TinkerInputMakerRun, PartnerFieldsEndAtTheFirstBlankOneAndFiveAreWritten) {
    const struct {
        const char* Conect;
        const char* Partners;  // columns 54 on of atom 1's line
    } cases[] = {
        {"CONECT    1    2    3    5    6    7    8", "     2     3     4     5     6"},
        {"CONECT    1    2         3", "     2"},
        {"CONECT    1", ""},
        {"CONECT    1    8    2   ", "     7     2"},
    };
    for (const auto& c : cases) {
        SmallPeptide p;
        p.Pdb2[9] = c.Conect;
        ASSERT_TRUE(Make(WritePdb("p1.pdb", p.Pdb1), WritePdb("p2.pdb", p.Pdb2))) << c.Conect;
        EXPECT_EQ(ReadLines(File("Amber.xyz"))[1].substr(53), c.Partners) << c.Conect;
    }
}

TEST_F(TinkerInputMakerRun, TinkerFolderThatCannotTakeTheFilesIsRefusedBeforeTheLoad) {
    SmallPeptide p;
    // The three folders are one that does not exist, one outside the test's own area, and one
    // whose name contains a line break. MaxAtmNum staying 0 shows that PDB2 had not yet been
    // loaded when the folder was refused.
    for (const std::string& folder : {tinker + "/missing", std::string("/usr/bin"), tinker + "/a\nb"}) {
        w.settings.TinkerBase = folder;
        EXPECT_FALSE(Make(WritePdb("p1.pdb", p.Pdb1), WritePdb("p2.pdb", p.Pdb2))) << folder;
        EXPECT_EQ(WorksheetTail(5)[0].rfind("Warning: The TINKER folder", 0), 0u) << WorksheetTail(5)[0];
        EXPECT_EQ(w.mol.MaxAtmNum, 0);
    }
}

// An unknown atom name does not stop the maker: it returns true and writes the atom with blank
// name and type fields at full width, so partner 1 still stands in its proper column. The box
// counts atoms from 1, hence #2 for the CA. With Freeze off the key file holds the PARAMETERS line
// alone.
TEST_F(TinkerInputMakerRun, UntypedAtomsAreNamedInABoxAndWrittenWithoutType) {
    SmallPeptide p;
    p.Pdb1[2].replace(12, 4, " XX ");  // the CA of GLY 1
    TinkerInputOptions o;
    o.Freeze = false;
    ASSERT_TRUE(Make(WritePdb("p1.pdb", p.Pdb1), WritePdb("p2.pdb", p.Pdb2), o));
    ASSERT_EQ(w.prompts.History().size(), 1u);
    EXPECT_EQ(w.prompts.History()[0].Text,
              "WARNING : There exists an atom for which No Atom Type is specified.\r\nCheck atom #2 and others (if any).");
    EXPECT_EQ(ReadLines(File("Amber.xyz"))[2], "     2         1.000000    2.000000    3.000000           1");
    EXPECT_EQ(ReadLines(File("Amber.key")).Count(), 1);
}

TEST_F(TinkerInputMakerRun, CountsAndRecordsThatDoNotMatchWriteNoFiles) {
    SmallPeptide p;
    const std::string p1 = WritePdb("p1.pdb", p.Pdb1);
    const std::vector<std::string> box = {"***********************************************",
                                          "*** No AMBER Input File will be created. ***",
                                          "***********************************************", "Done."};
    std::vector<std::string> shorter = p.Pdb2;
    // The water has no CONECT record, so removing it leaves the other bonds intact and the atom
    // count, eight against nine, is the only mismatch.
    shorter.erase(shorter.begin() + 8);  // the water's HETATM record
    EXPECT_FALSE(Make(p1, WritePdb("p2.pdb", shorter)));
    std::vector<std::string> expected = {"Warning: The number of atoms in PDB1 and those in PDB2 are different."};
    expected.insert(expected.end(), box.begin(), box.end());
    EXPECT_EQ(WorksheetTail(5), expected);
    EXPECT_FALSE(FileExists(File("Amber.xyz")));

    // The first nine records are exactly the atoms, which match PDB1 in number, so the lack of
    // CONECT records is what gets reported.
    std::vector<std::string> noConect(p.Pdb2.begin(), p.Pdb2.begin() + 9);
    EXPECT_FALSE(Make(p1, WritePdb("p2.pdb", noConect)));
    EXPECT_EQ(WorksheetTail(5)[0], "*** WARNING : There is NO CONECT record in PDB2");

    // The last record of PDB1 is the water, a HETATM, so this file has an atom but no ATOM record.
    // The reason is looked up in a tail of six because one more line follows it than in the other
    // refusals.
    EXPECT_FALSE(Make(WritePdb("het.pdb", {p.Pdb1.back()}), WritePdb("p2.pdb", p.Pdb2)));
    EXPECT_EQ(WorksheetTail(6)[0], "*** WARNING : There is NO ATOM record in PDB1");

    EXPECT_FALSE(Make("", TempDir() + "/nothing.pdb"));
    EXPECT_EQ(WorksheetTail(3), (std::vector<std::string>{"Warning: File does not exist. : PDB2",
                                                          "Warning: Specify PDB file(s)", "Done."}));
    EXPECT_FALSE(FileExists(File("Amber.xyz")));
}

TEST_F(TinkerInputMakerRun, FieldsThatAreNoNumbersNameTheirLineAndWriteNoFiles) {
    const struct {
        bool InPdb1;
        int Line;  // index into the fixture
        int Column;
        const char* Text;
        const char* Where;
    } cases[] = {
        {true, 2, 22, "  1x", "PDB1, line 3"},    // residue number
        {true, 4, 30, "  abc   ", "PDB1, line 5"},  // x
        {false, 10, 11, "    A", "PDB2, line 11"},  // a partner field
        {false, 10, 11, "   99", "PDB2, line 11"},  // a partner that is no HETATM record
        {false, 1, 6, "  two", "PDB2, line 2"},    // a HETATM serial
    };
    for (const auto& c : cases) {
        SmallPeptide p;
        std::string& line = c.InPdb1 ? p.Pdb1[static_cast<size_t>(c.Line)] : p.Pdb2[static_cast<size_t>(c.Line)];
        line.replace(static_cast<size_t>(c.Column), std::string(c.Text).size(), c.Text);
        EXPECT_FALSE(Make(WritePdb("p1.pdb", p.Pdb1), WritePdb("p2.pdb", p.Pdb2))) << c.Where;
        const std::vector<std::string> tail = WorksheetTail(5);
        EXPECT_EQ(tail[0].rfind("*** ERROR : " + std::string(c.Where) + ":", 0), 0u) << tail[0];
        EXPECT_EQ(tail.back(), "Done.");
        EXPECT_FALSE(FileExists(File("Amber.xyz"))) << c.Where;
    }
}

TEST_F(TinkerInputMakerRun, BaseNamesThatAreNotSafeAreRefusedBeforeAnythingIsWritten) {
    SmallPeptide p;
    const std::string p1 = WritePdb("p1.pdb", p.Pdb1), p2 = WritePdb("p2.pdb", p.Pdb2);
    // The base name becomes part of file names and of the commands in the script. The list covers
    // an empty name, a path separator, blanks, a leading dot, a quote, a command separator and
    // names that a command would read as options.
    for (const char* name : {"", "a/b", "x y", ".hidden", "it's", "a;rm -rf x", "-rf", "--help"}) {
        TinkerInputOptions o;
        o.BaseName = name;
        EXPECT_FALSE(Make(p1, p2, o)) << name;
        const std::vector<std::string> tail = WorksheetTail(4);
        EXPECT_EQ(tail[0], "\"" + std::string(name) + "\" cannot be a base file name.");
        EXPECT_EQ(tail[1].rfind("The base file name may hold only", 0), 0u);
        // The two PDB files lie outside this folder, so it can be empty only if the maker wrote
        // nothing at all.
        EXPECT_TRUE(std::filesystem::is_empty(tinker)) << name;
        EXPECT_EQ(w.mol.MaxAtmNum, 0) << "PDB2 was loaded for " << name;
    }
}

TEST_F(TinkerInputMakerRun, ForceFieldsNameTheirFilesAndParameterSets) {
    SmallPeptide p;
    const std::string p1 = WritePdb("p1.pdb", p.Pdb1), p2 = WritePdb("p2.pdb", p.Pdb2);
    TinkerInputOptions o;
    o.ForceField = TinkerForceField::Charmm27;
    o.BaseName = TinkerBaseNameOf(o.ForceField);
    ASSERT_TRUE(Make(p1, p2, o));
    TStringList xyz = ReadLines(File("Charmm.xyz"));
    EXPECT_EQ(xyz[0].substr(6), "  TINKER-CHARMM input file created by " + std::string(ProgramVersion));
    EXPECT_EQ(xyz[1].substr(6, 5), "  N  ");
    // The type field covers offsets 47 to 52, so four columns from 49 hold a right-aligned type
    // number of up to four digits. Comparing slices leaves the coordinates out of this test.
    EXPECT_EQ(xyz[1].substr(49, 4), "  65");
    EXPECT_EQ(xyz[9].substr(6, 5), "  OT ");
    EXPECT_EQ(xyz[9].substr(49, 4), " 101");
    EXPECT_EQ(ReadLines(File("Charmm.key"))[0], "PARAMETERS   " + tinker + "/params/charmm27.prm");
    o.ForceField = TinkerForceField::OplsAaL;
    o.BaseName = TinkerBaseNameOf(o.ForceField);
    // A blank in the parameter path makes the key file put the path in quotes; the path without a
    // blank in the CHARMM case above is written bare.
    w.settings.TinkerPrm = tinker + "/my params";
    ASSERT_TRUE(Make(p1, p2, o));
    xyz = ReadLines(File("Oplsaal.xyz"));
    EXPECT_EQ(xyz[1].substr(49, 4), " 124");
    EXPECT_EQ(xyz[9].substr(6, 5), "  OW ");
    EXPECT_EQ(xyz[9].substr(49, 4), " 164");
    EXPECT_EQ(ReadLines(File("Oplsaal.key"))[0], "PARAMETERS   \"" + tinker + "/my params/oplsaal.prm\"");
    EXPECT_STREQ(TinkerButtonCaptionOf(TinkerForceField::OplsAaL), "Make TINKER-OPLSAAL Input, bat and key");
}

// Fifteen atoms fill two lines of seven and leave one for a third. Dropping one gives fourteen,
// exactly two full lines, where an extra empty line would show up as a wrong count. With no atoms
// there is no line at all.
TEST(TinkerInputMaker, InactiveLinesHoldSevenFieldsEach) {
    std::vector<int> atoms;
    for (int i = 1; i <= 15; ++i) atoms.push_back(i);
    const TStringList lines = InactiveLines(atoms);
    ASSERT_EQ(lines.Count(), 3);
    EXPECT_EQ(lines[0], "INACTIVE       1      2      3      4      5      6      7");
    EXPECT_EQ(lines[2], "INACTIVE      15");
    atoms.pop_back();
    EXPECT_EQ(InactiveLines(atoms).Count(), 2);
    EXPECT_TRUE(InactiveLines({}).Empty());
}

// Chains begin only where the second list says "NTERM", since all the lines carry the same chain
// letter. The first residue of a chain is marked "N" and the last "C", and "C" wins when they are
// the same residue: in {"7", "8", "8"} with starts at the first two lines, both chains have one
// residue and every atom gets "C". The case 1, 2, 1, 2 shows that numbers may repeat from chain to
// chain.
TEST(TinkerInputMaker, TerminiFollowChainStartsAndResidueNumbers) {
    const auto line = [](const char* number) { return Atom("ATOM", 1, " CA ", "ALA", number); };
    const struct {
        std::vector<const char*> Numbers;
        std::vector<const char*> Starts;
        std::vector<const char*> Marks;
    } cases[] = {
        {{"1", "1", "2", "3", "3"}, {"NTERM", "-", "-", "-", "-"}, {"N", "N", "-", "C", "C"}},
        {{"5", "5"}, {"NTERM", "-"}, {"C", "C"}},  // one residue: all "C"
        {{"1", "2", "1", "2"}, {"NTERM", "-", "NTERM", "-"}, {"N", "C", "N", "C"}},
        {{"1", "2", "3", "4"}, {"NTERM", "-", "-", "-"}, {"N", "-", "-", "C"}},  // no TER: one chain
        {{"7", "8", "8"}, {"NTERM", "NTERM", "-"}, {"C", "C", "C"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> pdb, starts, expected;
        for (size_t i = 0; i < c.Numbers.size(); ++i) {
            pdb.push_back(line(c.Numbers[i]));
            starts.emplace_back(c.Starts[i]);
            expected.emplace_back(c.Marks[i]);
        }
        EXPECT_EQ(MarkTermini(pdb, starts), expected);
    }
}

TEST(TinkerInputMaker, WindowsModeWritesTheBatchFileThatKeepsTheStructure) {
    Settings s;
    s.Linux = false;
    s.TinkerBase = "C:\\Tinker\\bin";
    EXPECT_EQ(TinkerInputScriptLines(s, "Amber", 2).Lines(),
              (std::vector<std::string>{"C:", "cd \"C:\\Tinker\\bin\"", "copy Amber.xyz Amber-1.xyz",
                                        "if exist Amber.xyz_2 del Amber.xyz_2", "optimize.exe Amber.xyz -k Amber.key 0.1",
                                        "if exist Amber.xyz_2 del Amber.xyz", "if exist Amber.xyz_2 rename Amber.xyz_2 Amber.xyz",
                                        "pause"}));
    s.TinkerPrm = "C:\\Program Files\\Tinker\\params";
    EXPECT_EQ(TinkerInputKeyLines(s, TinkerForceField::Amber99, {}, true)[0],
              "PARAMETERS   \"C:\\Program Files\\Tinker\\params\\amber99.prm\"");
}

// The script runs the chosen optimiser under its Linux name, also when it is written before
// TINKER is installed; a Windows build is named only when it alone is there.
TEST_F(TinkerInputMakerRun, LinuxScriptNamesTheOptimiserByItsLinuxName) {
    struct Case {
        int optimizer;
        std::vector<std::string> installed;
        const char* runs;
    };
    // The lookup is made separately for the chosen program: in the last case the installed
    // minimize does not matter to optimizer 2, and optimize.exe is taken because there is no plain
    // optimize. When both forms are present the plain name wins, and an empty file is enough to
    // count as installed.
    const std::vector<Case> cases = {
        {0, {}, "minimize"},
        {1, {}, "newton"},
        {2, {}, "optimize"},
        {0, {"minimize"}, "minimize"},
        {0, {"minimize.exe"}, "minimize.exe"},
        {0, {"minimize", "minimize.exe"}, "minimize"},
        {2, {"minimize", "optimize.exe"}, "optimize.exe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.optimizer) + " with " + std::to_string(c.installed.size()) + " installed");
        // Removes the programs placed by the previous case, which would otherwise influence the
        // choice in this one.
        std::filesystem::remove_all(tinker);
        std::filesystem::create_directories(tinker);
        for (const std::string& file : c.installed) WriteTempFile(File(file), "");
        const TStringList lines = TinkerInputScriptLines(w.settings, "B", c.optimizer);
        ASSERT_EQ(lines.Count(), 6);
        // The steps are joined by &&, so the structure is replaced only if the optimiser exits
        // with 0 and its result file exists.
        EXPECT_EQ(lines[4], ShellQuote(File(c.runs)) + " 'B.xyz' -k 'B.key' 0.1 && [ -f 'B.xyz_2' ] && mv -f -- 'B.xyz_2' 'B.xyz'");
    }
}

// ---- The script against a stand-in optimiser ----

std::string StandIn(bool succeed) {
    // The fake program checks what the script hands it: exit code 3 means wrong arguments and 4
    // that the input, the key file or the saved copy is not in the current folder. Both leave
    // before a result is written, so such an error shows up as a structure that was not replaced.
    // On request it fails with code 1, also without a result.
    std::string t = "#!/bin/bash\n";
    t += "[ \"$*\" = 'B.xyz -k B.key 0.1' ] || { echo \"arguments: $*\" >&2; exit 3; }\n";
    t += "[ -f B.xyz ] && [ -f B.key ] && [ -f B-1.xyz ] || exit 4\n";
    t += succeed ? "echo relaxed > B.xyz_2\n" : "exit 1\n";
    return t;
}

TEST_F(TinkerInputMakerRun, ScriptReplacesTheStructureOnlyAfterASuccessfulRun) {
    SmallPeptide p;
    const std::string p1 = WritePdb("p1.pdb", p.Pdb1), p2 = WritePdb("p2.pdb", p.Pdb2);
    for (const bool succeed : {true, false}) {
        WriteTempFile(File("minimize"), StandIn(succeed));
        chmod(File("minimize").c_str(), 0755);
        // A result left from an earlier run. If it survived until the check for B.xyz_2, it could
        // be taken for the output of the present run.
        WriteTempFile(File("B.xyz_2"), "stale\n");
        TinkerInputOptions o;
        o.BaseName = "B";
        ASSERT_TRUE(Make(p1, p2, o));
        const TStringList written = ReadLines(File("B.xyz"));
        // Starts from the root folder, so the run works only if the script changes to the TINKER
        // folder itself. The check of system() below tells only whether a shell could be started;
        // the exit status is not tested, because the run that fails is an expected case.
        const std::string command = "cd / && bash " + ShellQuote(File("B.sh")) + " < /dev/null > /dev/null 2>&1";
        ASSERT_NE(std::system(command.c_str()), -1);
        EXPECT_EQ(ReadLines(File("B-1.xyz")), written);
        if (succeed) {
            EXPECT_EQ(ReadLines(File("B.xyz")).Lines(), std::vector<std::string>{"relaxed"});
        } else {
            EXPECT_EQ(ReadLines(File("B.xyz")), written);
            EXPECT_FALSE(FileExists(File("B.xyz_2")));  // the stale result was removed first
        }
    }
}

// The coordinates, the script and the key file are one set: when one of them cannot be replaced
// (a read-only file), none is, no temporary file stays behind, and a message box says so.
TEST_F(TinkerInputMakerRun, ASetThatCannotBeWrittenWholeReplacesNoneOfItsFiles) {
    SmallPeptide p;
    const std::string p1 = WritePdb("p1.pdb", p.Pdb1), p2 = WritePdb("p2.pdb", p.Pdb2);
    const std::vector<std::string> set = {"Amber.xyz", "Amber.sh", "Amber.key"};
    // Each file of the set takes its turn as the read-only one, so the refusal is tested whichever
    // file causes it. A rename over a read-only file needs rights on the folder only, so the
    // expected refusal shows that the mode of the target file itself counts.
    for (const std::string& readOnly : set) {
        SCOPED_TRACE(readOnly);
        for (const std::string& name : set) {
            WriteTempFile(File(name), "old " + name + "\n");
            chmod(File(name).c_str(), name == readOnly ? 0444 : 0644);
        }
        const size_t boxes = w.prompts.Messages().size();
        EXPECT_FALSE(Make(p1, p2));
        for (const std::string& name : set) EXPECT_EQ(ReadLines(File(name)).Lines(), std::vector<std::string>{"old " + name});
        std::vector<std::string> left;
        for (const auto& e : std::filesystem::directory_iterator(tinker)) left.push_back(e.path().filename().string());
        // The directory iterator gives no particular order, so the names are sorted before
        // comparison. Exactly these three names means that no temporary file was left.
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{"Amber.key", "Amber.sh", "Amber.xyz"}));
        ASSERT_EQ(w.prompts.Messages().size(), boxes + 1);
        const std::string box = w.prompts.Messages().back();
        EXPECT_EQ(box.rfind("The TINKER input files were not written:\r\nCannot write \"" + File(readOnly) + "\"", 0), 0u)
            << box;
        EXPECT_NE(box.find("None of \"Amber.xyz\", \"Amber.sh\" and \"Amber.key\" in the TINKER folder was replaced."),
                  std::string::npos)
            << box;
        EXPECT_EQ(WorksheetTail(5)[0].rfind("Warning: Cannot write \"" + File(readOnly) + "\"", 0), 0u);
        EXPECT_EQ(WorksheetTail(5)[2], "*** No AMBER Input File will be created. ***");
        EXPECT_EQ(w.log.Lines().back(), "Done.");
        // Restores write access so that the next round, and the final successful run, can replace
        // this file.
        chmod(File(readOnly).c_str(), 0644);
    }
    // Writable again, the whole set is replaced, the script executable.
    ASSERT_TRUE(Make(p1, p2));
    for (const std::string& name : set) EXPECT_NE(ReadLines(File(name))[0].rfind("old ", 0), 0u) << name;
    struct stat st {};
    ASSERT_EQ(stat(File("Amber.sh").c_str(), &st), 0);
    // The old script had mode 0644, so the execute bits must come from the new write and not from
    // the file it replaced.
    EXPECT_EQ(st.st_mode & 0777, 0755u);
}

// ---- Real entries ----

class TinkerInputMakerReal : public TinkerInputMakerRun {
protected:
    // The hydrogen adder's file of a wwPDB entry.
    std::string WithHydrogens(const std::string& entry, const std::string& name) {
        // Separate prompts keep anything the hydrogen adder asks out of the fixture's history,
        // which a later test expects to be empty.
        ScriptedPrompts prompts;
        const PdbRewrite rw = AddHydrogensByAtomRecord(ReadLines(entry), name, ProteinHydrogenAdder({}), prompts);
        rw.Output.SaveToFile(TempDir() + "/" + name);
        return TempDir() + "/" + name;
    }

    // Runs the maker and checks the XYZ file through the program's own readers: every atom line
    // is there, and its bonds are those of PDB2.
    void CheckRoundTrip(const std::string& pdb1, const std::string& pdb2, TinkerInputOptions o = {}) {
        ASSERT_TRUE(Make(pdb1, pdb2, o));
        // The bonds and atom count of PDB2 must be taken before the XYZ file is loaded, because
        // that load replaces the same model. The title line accounts for the one line more than
        // atoms. An ASSERT that fails here leaves only this helper; the calling test goes on.
        const Bonds fromPdb2 = BondsOfModel(w.mol);
        const int atoms = w.mol.MaxAtmNum;
        const TStringList xyz = ReadLines(File(o.BaseName + ".xyz"));
        ASSERT_EQ(xyz.Count(), atoms + 1);
        EXPECT_EQ(BondsOfXyz(xyz), fromPdb2);
        w.mol.CurrentFileName = File(o.BaseName + ".xyz");
        ModelContext ctx = w.Context();
        ASSERT_TRUE(LoadTinkerFile(ctx));
        EXPECT_EQ(w.mol.MaxAtmNum, atoms);
        EXPECT_EQ(BondsOfModel(w.mol), fromPdb2);
    }
};

TEST_F(TinkerInputMakerReal, CrambinWithHydrogensIsTypedWholeAndReadsBack) {
    VEXEL_REQUIRE_REAL_OUTPUT(crn, "gamess-fmo-5.5/1crn.pdb");
    const std::string pdb1 = WithHydrogens(crn, "1crn_H.pdb");
    const std::string pdb2 = SaveHetatmForm(pdb1, "1crn_H_hetatm.pdb");
    CheckRoundTrip(pdb1, pdb2);
    EXPECT_EQ(r.FirstUntyped, -1);
    EXPECT_TRUE(w.prompts.History().empty());
    EXPECT_EQ(r.PDB1.size(), 642u);
    // Crambin's three disulfides: six CYS typed S 95.
    int bridged = 0;
    for (size_t i = 0; i < r.PDB1.size(); ++i) bridged += r.TinkerAtomType[i] == "95";
    EXPECT_EQ(bridged, 6);
    EXPECT_TRUE(FileExists(File("Amber.sh")));
    EXPECT_TRUE(FileExists(File("Amber.key")));
}

TEST_F(TinkerInputMakerReal, SevenChainsOfOneTiiKeepTheirBondsAcrossTerOffsetsAndWaters) {
    VEXEL_REQUIRE_REAL_OUTPUT(tii, "pdb/1tii.pdb");
    const std::string pdb1 = WithHydrogens(tii, "1tii_H.pdb");
    const std::string pdb2 = SaveHetatmForm(pdb1, "1tii_H_hetatm.pdb");
    // The saved model keeps the TER-counted serials: its numbers run ahead of the positions.
    const TStringList saved = ReadLines(pdb2);
    int lastSerial = 0, records = 0;
    for (const std::string& l : saved)
        if (l.rfind("HETATM", 0) == 0) lastSerial = std::stoi(l.substr(6, 5)), ++records;
    // TER records use up serials, so the last serial exceeds the number of atoms. Without this gap
    // serials and positions would agree, and the comparison of bonds could not tell one from the
    // other.
    ASSERT_GT(lastSerial, records);
    CheckRoundTrip(pdb1, pdb2);
    int waters = 0;
    for (size_t i = 0; i < r.PDB1.size(); ++i) {
        if (r.PDB1[i].substr(17, 3) != "HOH") continue;
        ++waters;
        EXPECT_EQ(r.TinkerAtomType[i], "2001");
        EXPECT_TRUE(r.Partners[i].empty());
    }
    // Makes sure that the loop really met waters; with none, its checks would pass without testing
    // anything.
    EXPECT_GT(waters, 100);
    int chains = 0;
    for (const std::string& s : r.NTermList) chains += s == "NTERM";
    EXPECT_GE(chains, 7);
}

TEST_F(TinkerInputMakerReal, Charmm27OnDownConvertedChignolinGivesN65ForGly1) {
    VEXEL_REQUIRE_REAL_OUTPUT(uao, "pdb/1UAO.pdb");
    TStringList down;
    // Uses the entry's own hydrogens, so no adder is run; only the atom names are converted before
    // the file serves as PDB1.
    for (const std::string& l : ReadLines(uao)) down.Add(ConvertNameFieldLine(l, NameDirection::Down));
    down.SaveToFile(TempDir() + "/1UAO_c.pdb");
    const std::string pdb1 = TempDir() + "/1UAO_c.pdb";
    const std::string pdb2 = SaveHetatmForm(pdb1, "1UAO_hetatm.pdb");
    TinkerInputOptions o;
    o.ForceField = TinkerForceField::Charmm27;
    o.BaseName = "Charmm";
    CheckRoundTrip(pdb1, pdb2, o);
    EXPECT_EQ(r.FirstUntyped, -1);
    ASSERT_EQ(r.PDB1.size(), 138u);
    // Despite its name, AmberAtomType holds the symbol of the force field in use: for this
    // N-terminal nitrogen CHARMM27 gives "N", where the AMBER test above expects "N3".
    EXPECT_EQ(r.AmberAtomType[0], "N");
    EXPECT_EQ(r.TinkerAtomType[0], "65");
}

TEST_F(TinkerInputMakerReal, OpenBabelReadsTheXyzWithTheBondsItPerceivesInPdb1) {
    VEXEL_REQUIRE_REAL_OUTPUT(crn, "gamess-fmo-5.5/1crn.pdb");
    if (std::system("command -v obabel > /dev/null 2>&1") != 0) GTEST_SKIP() << "obabel not installed; skipped";
    const std::string pdb1 = WithHydrogens(crn, "1crn_H.pdb");
    ASSERT_TRUE(Make(pdb1, SaveHetatmForm(pdb1, "1crn_H_hetatm.pdb")));
    // Both as SDF bond blocks through Open Babel: the XYZ's own bonds, and those it perceives.
    const auto bondsOf = [](const std::string& command) {
        Bonds b;
        FILE* f = popen(command.c_str(), "r");
        char buf[256];
        int line = 0, atoms = 0, bonds = 0;
        while (f && fgets(buf, sizeof buf, f)) {
            ++line;
            const std::string s = buf;
            if (line == 4) atoms = std::stoi(s.substr(0, 3)), bonds = std::stoi(s.substr(3, 3));
            else if (line > 4 + atoms && line <= 4 + atoms + bonds) {
                const int a = std::stoi(s.substr(0, 3)), c = std::stoi(s.substr(3, 3));
                b.insert({std::min(a, c), std::max(a, c)});
            }
        }
        if (f) pclose(f);
        return b;
    };
    const Bonds fromXyz = bondsOf("obabel -itxyz " + ShellQuote(File("Amber.xyz")) + " -osdf 2>/dev/null");
    const Bonds perceived = bondsOf("obabel -ipdb " + ShellQuote(pdb1) + " -osdf 2>/dev/null");
    // Two failed conversions would give two empty sets, which compare equal, so at least one has
    // to be shown to hold bonds.
    EXPECT_FALSE(fromXyz.empty());
    EXPECT_EQ(fromXyz, perceived);
}

}  // namespace
}  // namespace vexel
