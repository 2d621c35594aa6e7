/*
 * Tests appending a second PDB file to the loaded molecule and then moving that second molecule as
 * a rigid body. An append reads the file chosen in the dialog, turns both molecules into PDB text
 * with the second one's serials shifted past the first one's, writes and merges the two texts, and
 * rebuilds the model from the result. First and second molecule then share the same arrays, with
 * FirstMaxAtmNum as the boundary: atoms below that index must stay put in each move. The later
 * tests drive the shifts and turns directly and through the positioning window, and check that
 * bonds, pivot, running sums and structure text follow. Failed or cancelled appends have to leave
 * the first molecule as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "model/SecondMolecule.h"
#include "model/SecondMoleculeMotion.h"
#include "model/StructureText.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "tests/model/PdbRoadFixture.h"

namespace vexel::test {
namespace {

constexpr double kPi = 3.141592653589793;

// A chain of n carbons 1.5 Angstrom apart along x, serials from 1, each bonded to its
// neighbours, with a CONECT line for every atom.
std::vector<std::string> CarbonChain(int n, double y = 0) {
    std::vector<std::string> lines;
    for (int i = 0; i < n; ++i) lines.push_back(ShortAtomLine(i + 1, "C", 1.5 * i, y, 0));
    for (int i = 1; i <= n; ++i) {
        // The lower neighbour goes in first, so an inner atom lists its partners in rising order,
        // as in {21, 23} for atom 22 of the merged model. The two end atoms list one partner.
        std::vector<int> partners;
        if (i > 1) partners.push_back(i - 1);
        if (i < n) partners.push_back(i + 1);
        lines.push_back(ConectLine(i, partners));
    }
    return lines;
}

// Runs each test in a folder of its own, because the append writes its merge files under bare
// names into the current folder. The window of the second molecule is replaced by a counter, so a
// test can tell whether it would have opened.
class SecondMolecule : public InOwnFolder {
protected:
    ModelWorld w;
    int form18Shown = 0;
    void SetUp() override {
        InOwnFolder::SetUp();
        w.session.ShowForm18 = [this] { ++form18Shown; };
    }
    ModelContext Ctx() { return w.Context(); }

    void LoadFirst(const std::vector<std::string>& lines) {
        LoadPdbText(w, Lines(lines), "first.pdb");
        // A failed ASSERT leaves only this helper, not the calling test, so later checks in the
        // test still run and may fail as well.
        ASSERT_GT(w.mol.MaxAtmNum, 0);
        // Drops the lines of the first load, so that log checks in the tests see what the append
        // itself wrote.
        w.log.Clear();
    }
    // Answers the open dialog with the file and appends it.
    void Append(const std::string& path) {
        // The answer has to be queued before the call, because Load2ndPDB asks for the file while
        // it runs. An empty path stands for a cancelled dialog.
        w.prompts.AnswerOpen(path);
        ModelContext ctx = Ctx();
        Load2ndPDB(ctx, kLoadAnotherPdbTitle);
    }
    void AppendText(const std::vector<std::string>& lines) { Append(WriteTempFile("second.pdb", Lines(lines))); }
};

TEST_F(SecondMolecule, TenAtomsAppendedToTwentyAreNumberedOnWithTheirBonds) {
    LoadFirst(CarbonChain(20));
    const int paintsBefore = w.paints;
    // The y of 10 keeps the second chain 10 Angstrom away from the first, so the two do not
    // overlap.
    AppendText(CarbonChain(10, 10));

    EXPECT_EQ(w.mol.MaxAtmNum, 30);
    EXPECT_EQ(w.mol.FirstMaxAtmNum, 20);
    EXPECT_EQ(w.mol.FirstMaxSerNum, 20);
    EXPECT_EQ(w.mol.SecondMaxAtmNum, 10);
    // These two are four times the atom counts, 4 * 20 and 4 * 10, and not the numbers of bonds,
    // which are 19 and 9.
    EXPECT_EQ(w.mol.FirstMaxBond, 80);
    EXPECT_EQ(w.mol.SecondMaxBond, 40);
    for (int i = 20; i < 30; ++i) EXPECT_EQ(w.mol.AtomSerial[i], i + 1);
    // A chain of n atoms has n - 1 bonds. The sum also shows that no bond was made between the two
    // molecules.
    EXPECT_EQ(w.mol.BondCount, 19 + 9);
    // The first bond of the second molecule joins its first two atoms, shifted by 20.
    EXPECT_EQ(w.mol.BondList[0][19], 21);
    EXPECT_EQ(w.mol.BondList[1][19], 22);
    EXPECT_EQ(w.session.SecondPdbText[0], ShortAtomLine(21, "C", 0, 10, 0));
    // The ten atom lines take indexes 0 to 9, so the CONECT lines start at 10. Their own serial
    // and their partners are both shifted by 20.
    EXPECT_EQ(w.session.SecondPdbText[10], ConectLine(21, {22}));
    EXPECT_EQ(w.session.SecondPdbText[11], ConectLine(22, {21, 23}));

    EXPECT_TRUE(w.log.Contains("---------------------Another PDB File--------------------"));
    EXPECT_TRUE(w.log.Contains("First and Second PDB are merged."));
    EXPECT_TRUE(w.log.Contains("MaxAtmNum : 30  FirstMaxAtmNum : 20"));
    EXPECT_FALSE(w.log.Contains("*** Two molecules have identical CONECT record in PDB. ***"));
    EXPECT_FALSE(w.session.SuppressBuildRepaint);
    // The Worksheet lines of the append come in the order of its steps.
    const std::vector<std::string> order = {"---------------------Another PDB File--------------------",
                                            "First and Second PDB are merged.", "MaxAtmNum : 30  FirstMaxAtmNum : 20",
                                            "Checking Interatomic Distances..."};
    auto at = w.log.Entries().begin();
    for (const std::string& line : order) {
        // The search resumes at the previous hit, so a line that is present but too early is not
        // found. After a miss the iterator stays at the end and the remaining lines fail too.
        at = std::find(at, w.log.Entries().end(), line);
        EXPECT_NE(at, w.log.Entries().end()) << line;
    }

    // The merge files, under bare names in the current folder.
    TStringList merged, extracted;
    merged.LoadFromFile(TempDir() + "/FirstSecond.pdb");
    extracted.LoadFromFile(TempDir() + "/ExtractedPDB.pdb");
    // The merged file keeps the texts one after the other: 20 atoms, 20 CONECT lines, then 10 and
    // 10 of the second molecule. That puts the first CONECT at index 20 and the second molecule at
    // 40.
    EXPECT_EQ(merged.Count(), 20 + 20 + 10 + 10);
    EXPECT_EQ(merged[20], ConectLine(1, {2}));
    EXPECT_EQ(merged[40], ShortAtomLine(21, "C", 0, 10, 0));
    // The extracted text is grouped differently from the merged file: all 30 atom lines come
    // first, followed by the 30 CONECT lines.
    EXPECT_EQ(extracted.Count(), 30 + 30);

    // The menus and windows of a second molecule.
    EXPECT_EQ(form18Shown, 1);
    EXPECT_FALSE(w.menu.AdjustRelativeDistance1.Enabled);
    EXPECT_TRUE(w.menu.ShowCoordinateAxis1.Checked);
    EXPECT_TRUE(w.menu.DumpDiff1.Enabled);
    // DumpDiff2 stays disabled because the molecules differ in size. It is enabled in the test
    // with two equal chains.
    EXPECT_FALSE(w.menu.DumpDiff2.Enabled);
    EXPECT_TRUE(w.menu.AlignFourAtoms1.Enabled);
    EXPECT_GT(w.paints, paintsBefore);
    EXPECT_TRUE(w.log.Contains("Checking Interatomic Distances..."));
}

TEST_F(SecondMolecule, DialogAsksForAPdbFileInTheLastPdbFolder) {
    struct Case {
        bool UserDefined;
        std::string Dir;
    };
    w.mol.CurrDirPDB = "/some/pdb";
    w.session.AddingUserSubstituent = true;
    for (const Case& c : {Case{false, "/some/pdb"}, Case{true, ProgramDir() + "UserDefinedSubstituents"}}) {
        SCOPED_TRACE(c.UserDefined);
        w.menu.UserDefined1.Checked = c.UserDefined;
        // Cancelling is enough here, since only the options handed to the dialog are examined.
        w.prompts.AnswerOpen("");
        ModelContext ctx = Ctx();
        Load2ndPDB(ctx, c.UserDefined ? kLoadUserSubstituentsTitle : kLoadAnotherPdbTitle);
        const auto& asked = w.prompts.History().back();
        EXPECT_EQ(asked.Options.Title, c.UserDefined ? "Load User Defined Substituents" : "Load another PDB File");
        EXPECT_EQ(asked.Options.InitialDir, c.Dir);
        EXPECT_EQ(asked.Options.FilterIndex, 1);
        EXPECT_EQ(ParseFileFilter(asked.Options.Filter).at(0).Description, "PDB files ( *.pdb/*.ent )");
        EXPECT_EQ(asked.Options.FileName, "");
    }
}

TEST_F(SecondMolecule, CopyOfTheModelHasIdenticalConnectivity) {
    LoadFirst(CarbonChain(6));
    AppendText(CarbonChain(6, 10));
    EXPECT_EQ(w.mol.MaxAtmNum, 12);
    // The second chain's partners are 6 higher in the merged model, yet the comparison holds, so
    // it has to allow for the offset between the molecules.
    EXPECT_TRUE(IdenticalConnectivity(w.mol));
    EXPECT_TRUE(w.log.Contains("*** Two molecules have identical CONECT record in PDB. ***"));
    EXPECT_TRUE(w.menu.DumpDiff2.Enabled);
}

TEST_F(SecondMolecule, UserDefinedSubstituentOpensNoWindowAndRunsNoDistanceCheck) {
    LoadFirst(CarbonChain(6));
    w.menu.UserDefined1.Checked = true;
    w.session.AddingUserSubstituent = true;  // keeps the item checked through the resets
    // These are the same two chains that count as identical in the test above. The missing message
    // therefore comes from the checked menu item and not from the structures.
    AppendText(CarbonChain(6, 10));
    EXPECT_EQ(w.mol.MaxAtmNum, 12);
    EXPECT_FALSE(w.log.Contains("*** Two molecules have identical CONECT record in PDB. ***"));
    EXPECT_FALSE(w.log.Contains("Checking Interatomic Distances..."));
    EXPECT_EQ(form18Shown, 0);
    EXPECT_TRUE(w.menu.AdjustRelativeDistance1.Enabled);
    EXPECT_FALSE(w.menu.ShowCoordinateAxis1.Checked);
    EXPECT_FALSE(w.menu.DumpDiff1.Enabled);
    EXPECT_FALSE(w.menu.DumpDiff2.Enabled);
}

TEST_F(SecondMolecule, AutoCenteringIsTurnedOffAfterTheMerge) {
    LoadFirst(CarbonChain(4));
    w.menu.AutoCentering.Checked = true;
    AppendText(CarbonChain(4, 10));
    EXPECT_FALSE(w.menu.AutoCentering.Checked);
    EXPECT_TRUE(w.log.Contains("*** Auto Centering : OFF ***"));
}

TEST_F(SecondMolecule, VerboseNamesTheFileAndTheCounts) {
    LoadFirst(CarbonChain(4));
    w.menu.Verbose1.Checked = true;
    const std::string path = WriteTempFile("second.pdb", Lines(CarbonChain(3, 10)));
    Append(path);
    // The explicit std::string is needed because a braced list in a range-for must have one
    // element type, and the first element is already a std::string.
    for (const std::string& line : {"Another PDB File: " + path, std::string("FirstMaxAtmNum : 4"),
                                   std::string("FirstMaxSerNum : 4"), std::string("SecondMaxAtmNum : 3")}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(w.log.Contains(line));
    }
}

TEST_F(SecondMolecule, AtomRecordsWithoutTerWithASerialBecomeHetatm) {
    struct Case {
        std::string Ter;
        bool Converted;
    };
    // The third TER line carries serial 3 and is accepted as the end of the chain. The first two
    // have no serial, with or without trailing blanks, and trigger the conversion to HETATM.
    const Case cases[] = {{"TER", true}, {"TER   ", true}, {Ter(3, "GLY", 'A', 1), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Ter);
        // Loading anew replaces the model merged in the previous case and clears the log, so a
        // message from that case cannot satisfy the checks of this one.
        LoadFirst(CarbonChain(4));
        AppendText({Atom(1, " N", "GLY", 'A', 1, 0, 10, 0), Atom(2, " C", "GLY", 'A', 1, 1.4, 10, 0), c.Ter,
                    Conect({1, 2})});
        EXPECT_EQ(w.log.Contains("##### Invalid PDB #####"), c.Converted);
        EXPECT_EQ(w.log.Contains("ATOM records should be terminated by TER record."), c.Converted);
        EXPECT_EQ(w.log.Contains("But I try to load it by changing record type ATOM with HETATM."), c.Converted);
        // The TER record with a serial is an atom of its own in the second molecule.
        EXPECT_EQ(w.mol.MaxAtmNum, 4 + 2 + (c.Converted ? 0 : 1));
        EXPECT_EQ(w.mol.FirstMaxAtmNum, 4);
    }
}

TEST_F(SecondMolecule, FilesThatAddNothingLeaveTheModel) {
    struct Case {
        std::string Name;
        std::string Answer;  // "" cancels
        std::string Text;    // written to the answered file when not empty
        std::string Line;    // the Worksheet line, "" for none
    };
    const Case cases[] = {
        {"cancelled", "", "", ""},
        {"missing", "missing.pdb", "", "Warning: File does not exist : Another PDB"},
        {"not a PDB file", "text.pdb", "HEADER    NOTHING\nREMARK   1\n", "Warning: Loaded file is not a PDB file!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LoadFirst(CarbonChain(5));
        const TStringList extracted = w.mol.ExtractedPdb;
        std::string answer = c.Answer;
        // A case with text gets a real file. A case with a name but no text gets a path in the
        // temporary folder where nothing was written, and the cancelled case keeps the empty
        // string.
        if (!c.Text.empty()) answer = WriteTempFile(c.Answer, c.Text);
        else if (!answer.empty()) answer = TempDir() + "/" + answer;
        const int paintsBefore = w.paints;
        Append(answer);
        EXPECT_EQ(w.mol.MaxAtmNum, 5);
        // Zero means that no second molecule is present. A leftover value here would make later
        // code split the model at the wrong atom.
        EXPECT_EQ(w.mol.FirstMaxAtmNum, 0);
        EXPECT_EQ(w.mol.ExtractedPdb, extracted);
        // The answer is stored even when nothing is appended, and a cancelled dialog stores the
        // empty string.
        EXPECT_EQ(w.session.SecondFileName, answer);
        if (c.Line.empty()) {
            EXPECT_EQ(w.log.Entries().size(), 2u);  // the distance check only
        } else {
            EXPECT_TRUE(w.log.Contains(c.Line));
        }
        // Exactly one repaint is expected even though the model did not change.
        EXPECT_EQ(w.paints, paintsBefore + 1);
        EXPECT_TRUE(w.log.Contains("Checking Interatomic Distances..."));
        EXPECT_TRUE(w.prompts.Messages().empty());
        if (c.Name == "not a PDB file") {
            // The rejected text has replaced the PDB buffer, while ExtractedPdb and the atoms
            // still belong to the first molecule.
            EXPECT_EQ(w.mol.PdbBuffer[0], "HEADER    NOTHING");
        }
    }
}

// What goes wrong after the second file was read puts the first molecule back and says why.
TEST_F(SecondMolecule, FailedAppendKeepsTheFirstMoleculeAndSaysWhy) {
    struct Case {
        std::string Name;
        std::string Folder;  // a folder in the way of a merge file
        std::vector<std::string> Second;
        std::string Why;
    };
    const std::vector<std::string> chain = CarbonChain(3, 10);
    // "HETATM  abc" is 11 characters long and replaces the first 11 of a good line. The rest keeps
    // its columns, so the serial field is the single thing that cannot be read.
    const std::vector<std::string> badSerial = {"HETATM  abc" + ShortAtomLine(1, "C", 0, 10, 0).substr(11)};
    const Case cases[] = {
        {"merge file is a folder", "FirstSecond.pdb", chain, "FirstSecond.pdb"},
        {"extracted file is a folder", "ExtractedPDB.pdb", chain, "ExtractedPDB.pdb"},
        {"serial that does not convert", "", badSerial, "Invalid format was found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ModelWorld& m = w;  // the same world for every case, loaded anew
        LoadFirst(CarbonChain(5));
        // The undo entry and the flag below are markers. Both have to survive the failed append,
        // which shows that more than the atom arrays is put back.
        m.mol.UndoBuffer.Add("undo copy");
        m.session.HasGamessPreciseCoords = true;
        const TStringList extracted = m.mol.ExtractedPdb;
        const std::vector<double> x = m.mol.AtomX;
        const int bonds = m.mol.BondCount;
        // A folder that bears the name of the merge file makes writing that file fail. The
        // relative path works because the merge files go to the current folder.
        if (!c.Folder.empty()) std::filesystem::create_directory(c.Folder);
        // The world and the counter are shared by all cases, so the count starts again here.
        form18Shown = 0;
        AppendText(c.Second);
        // The folder is removed before the checks, so it cannot get in the way of the next case.
        if (!c.Folder.empty()) std::filesystem::remove(c.Folder);

        EXPECT_EQ(m.mol.MaxAtmNum, 5);
        // The bonds are compared as well because a rebuild that was begun and abandoned could
        // leave atoms and bonds out of step.
        EXPECT_EQ(m.mol.BondCount, bonds);
        EXPECT_EQ(m.mol.AtomX, x);
        EXPECT_EQ(m.mol.ExtractedPdb, extracted);
        EXPECT_EQ(m.mol.FirstMaxAtmNum, 0);
        EXPECT_EQ(m.mol.UndoBuffer.Count(), 1);
        EXPECT_TRUE(m.session.HasGamessPreciseCoords);
        EXPECT_FALSE(m.session.SuppressBuildRepaint);
        EXPECT_EQ(form18Shown, 0);
        EXPECT_TRUE(m.menu.AdjustRelativeDistance1.Enabled);
        EXPECT_FALSE(m.log.Contains("First and Second PDB are merged."));
        EXPECT_TRUE(m.log.Contains("The first molecule is kept."));
        bool said = false;
        // Pos counts from 1 and gives 0 for no match. A result of 1 therefore means that the entry
        // begins with the warning, and the reason may stand anywhere in it.
        for (const std::string& e : m.log.Entries())
            said = said || (Pos("Warning: The second molecule was not appended : ", e) == 1 && Pos(c.Why, e) > 0);
        EXPECT_TRUE(said);
        ASSERT_FALSE(m.prompts.Messages().empty());
        EXPECT_GT(Pos(c.Why, m.prompts.Messages().back()), 0);
    }
}

TEST_F(SecondMolecule, LoadAfterAnAppendStillCompletesMissingBonds) {
    w.settings.AllowedIsolatedAtoms = 1;
    LoadFirst(CarbonChain(4));
    // A lone atom makes the merged build complete the missing bonds.
    AppendText({ShortAtomLine(1, "C", 0, 10, 0)});
    ASSERT_EQ(w.mol.MaxAtmNum, 5);
    EXPECT_TRUE(w.log.Contains("Making bond to isolated atom..."));
    // This pair has no CONECT lines, so its one bond has to come from completing missing bonds. It
    // would be absent if the append had left that step switched off.
    LoadPdbText(w, Lines({ShortAtomLine(1, "C", 0, 0, 0), ShortAtomLine(2, "C", 1.5, 0, 0)}), "pair.pdb");
    EXPECT_EQ(w.mol.BondCount, 1);
}

TEST_F(SecondMolecule, BondsOfAModelEmptiedByAFailedLoadAreNotCarriedOver) {
    LoadFirst(CarbonChain(5));
    LoadPdbText(w, "HEADER    NOTHING\n", "empty.pdb");
    ASSERT_EQ(w.mol.MaxAtmNum, 0);
    // The model is empty but was filled with five atoms and four bonds before. The append now has
    // to give serials from 1 and just the two bonds of the new chain.
    AppendText(CarbonChain(3, 10));
    EXPECT_EQ(w.mol.FirstMaxAtmNum, 0);
    EXPECT_EQ(w.mol.FirstMaxSerNum, 0);
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(w.mol.BondCount, 2);
    EXPECT_TRUE(w.session.FirstPdbText.Empty());
}

TEST_F(SecondMolecule, FirstMoleculeBeyondTheFixedColumnsIsNotAppendedTo) {
    // "-1500.00" fits the eight columns of a PDB file, but not the three decimals of the merge text.
    LoadFirst({Hetatm(1, " C", "LIG", 'A', 1, 0, 0, 0), "HETATM    2  C   LIG A   1    -1500.00   0.000   0.000",
               Conect({1, 2})});
    AppendText(CarbonChain(3, 10));
    EXPECT_EQ(w.mol.MaxAtmNum, 2);
    EXPECT_DOUBLE_EQ(w.mol.AtomX[1], -1500.0);
    EXPECT_TRUE(w.log.Contains("The first molecule is kept."));
    // The refusal comes before any merge file is written.
    EXPECT_FALSE(FileExists("FirstSecond.pdb"));
}

TEST(SecondMoleculeText, SecondMoleculeIsShiftedAndUnnamedAtomsKeepOnlyTheirBonds) {
    ModelWorld w;
    Molecule& mol = w.mol;
    mol.MaxAtmNum = 3;
    mol.AtomSerial = {1, 2, 3};
    mol.AtomSymbol = {"O", "", "H"};
    mol.AtomX = {0, 1, 2};
    mol.AtomY = {0, 0, 0};
    mol.AtomZ = {0, 0, 0};
    // The table is indexed by row and then atom: row 0 holds the atom's own serial and the rows
    // below hold its partners, with 0 for an empty slot. Here atom 1 is bonded to 2 and 3.
    SizeTable(mol.ConRec, 9, 3);
    mol.ConRec[0] = {1, 2, 3};
    mol.ConRec[1] = {2, 1, 1};
    mol.ConRec[2] = {3, 0, 0};
    // The shift of 7 turns serials 1, 2 and 3 into 8, 9 and 10.
    mol.FirstMaxSerNum = 7;
    ModelContext ctx = w.Context();
    ASSERT_TRUE(MakeSecondPDB(ctx));
    // Atom 9 has no symbol and so no atom line, but its CONECT line stays and atom 8 still names
    // it. Empty slots are left out and do not become a partner 7.
    const TStringList expected = {ShortAtomLine(8, "O", 0, 0, 0), ShortAtomLine(10, "H", 2, 0, 0),
                                  ConectLine(8, {9, 10}), ConectLine(9, {8}), ConectLine(10, {8})};
    EXPECT_EQ(w.session.SecondPdbText, expected);
    ASSERT_TRUE(MakeFirstPDB(ctx));
    // Three atom lines and three CONECT lines.
    EXPECT_EQ(w.session.FirstPdbText.Count(), 6);  // the unnamed atom keeps its line in the first text
}

TEST(SecondMoleculeText, FieldsTooWideForTheirColumnsAreReported) {
    struct Case {
        std::string Name;
        int32_t FirstMaxSerNum;
        double X;
        bool Fits;
    };
    // A serial has five columns: 1 + 99990 = 99991 fits, 1 + 99999 = 100000 does not. A coordinate
    // has eight columns with three decimals: 9999.999 fills them, while -1000.000 and 10000.000
    // need nine.
    const Case cases[] = {{"in range", 99990, 9999.999, true},
                          {"serial above 99999", 99999, 0, false},
                          {"x of -1000", 0, -1000, false},
                          {"x of 10000", 0, 10000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ModelWorld w;
        w.mol.MaxAtmNum = 1;
        w.mol.AtomSerial = {1};
        w.mol.AtomSymbol = {"C"};
        w.mol.AtomX = {c.X};
        w.mol.AtomY = {0};
        w.mol.AtomZ = {0};
        SizeTable(w.mol.ConRec, 9, 1);
        w.mol.FirstMaxSerNum = c.FirstMaxSerNum;
        ModelContext ctx = w.Context();
        EXPECT_EQ(MakeSecondPDB(ctx), c.Fits);
    }
}

TEST(SecondMoleculeText, IdenticalConnectivityIgnoresSlotsEmptyInOneMolecule) {
    struct Case {
        std::string Name;
        int32_t MaxAtmNum;
        std::vector<std::vector<int32_t>> Rows;  // rows 0 and 1; the others stay 0
        bool Holds;
    };
    // Columns 0 and 1 are the first molecule, 2 and 3 the second. In "same", atom 3 has partner 4,
    // and 4 - 2 = 2 equals the partner of atom 1. In "other partner" it is 3 - 2 = 1, which
    // differs from 2. Five atoms are not twice two, so the last case fails on the count.
    const Case cases[] = {
        {"same", 4, {{1, 2, 3, 4}, {2, 1, 4, 3}}, true},
        {"slot empty in the second", 4, {{1, 2, 3, 4}, {2, 1, 0, 3}}, true},
        {"other partner", 4, {{1, 2, 3, 4}, {2, 1, 3, 3}}, false},
        {"not twice the first", 5, {{1, 2, 3, 4, 5}, {2, 1, 4, 3, 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Molecule mol;
        mol.MaxAtmNum = c.MaxAtmNum;
        mol.FirstMaxAtmNum = 2;
        SizeTable(mol.ConRec, 9, static_cast<size_t>(c.MaxAtmNum));
        mol.ConRec[0] = c.Rows[0];
        mol.ConRec[1] = c.Rows[1];
        EXPECT_EQ(IdenticalConnectivity(mol), c.Holds);
    }
}

class MergeOfTwoTexts : public InOwnFolder {
protected:
    ModelWorld w;
};

TEST_F(MergeOfTwoTexts, EmptyTextsAreNotMerged) {
    ModelContext ctx = w.Context();
    EXPECT_FALSE(MergeFirstSecond(ctx));
    EXPECT_TRUE(w.log.Contains("MaxAtmNum = 0 : Merge was not performed."));
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
}

TEST_F(MergeOfTwoTexts, UnwritableMergeFileLeavesTheModelAsItWas) {
    LoadPdbText(w, Lines(CarbonChain(3)), "second.pdb");
    // The texts are set by hand with serials that already run on from 1 to 2, as the merge takes
    // them from the session and not from the loaded model.
    w.session.FirstPdbText = {ShortAtomLine(1, "O", 0, 0, 5)};
    w.session.SecondPdbText = {ShortAtomLine(2, "C", 0, 0, 0)};
    const TStringList extracted = w.mol.ExtractedPdb;
    std::filesystem::create_directory("FirstSecond.pdb");
    ModelContext ctx = w.Context();
    EXPECT_FALSE(MergeFirstSecond(ctx));
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(w.mol.ExtractedPdb, extracted);
    EXPECT_FALSE(w.prompts.Messages().empty());
    std::filesystem::remove("FirstSecond.pdb");
    // The second attempt uses the same session texts, so the failed one must not have used them
    // up. Two atoms, the first an oxygen, show that the chain of three carbons was replaced.
    EXPECT_TRUE(MergeFirstSecond(ctx));
    EXPECT_EQ(w.mol.MaxAtmNum, 2);
    EXPECT_EQ(w.mol.AtomSymbol[0], "O");
}

TEST(AppendingMolecules, DropWindowItemsAreDisabledWhileItIsOpen) {
    ModelWorld w;
    int shown = 0;
    w.session.ShowForm133 = [&] { ++shown; };
    w.menu.Rendezvous.Enabled = w.menu.Rendezvous2.Enabled = true;
    ModelContext ctx = w.Context();
    // The hook returns at once, yet both items are still disabled after the click, so opening the
    // window does not enable them again by itself.
    RendezvousClick(ctx);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(w.menu.Rendezvous.Enabled);
    EXPECT_FALSE(w.menu.Rendezvous2.Enabled);
}

// ---- Moving the second molecule ----

class SecondMoleculeSteps : public SecondMolecule {
protected:
    // A first molecule of two carbons, and a second one at (1, 0, 0) and (1, 0, 1.5).
    void SetUp() override {
        // The base SetUp has to run first, since it prepares the folder and the window counter
        // that the append needs. In the merged arrays the second molecule then has indexes 2 and
        // 3. If an ASSERT fails in here, GoogleTest skips the test body.
        SecondMolecule::SetUp();
        LoadFirst(CarbonChain(2));
        AppendText({ShortAtomLine(1, "C", 1, 0, 0), ShortAtomLine(2, "C", 1, 0, 1.5), ConectLine(1, {2}),
                    ConectLine(2, {1})});
        ASSERT_EQ(w.mol.MaxAtmNum, 4);
        ASSERT_EQ(w.mol.FirstMaxAtmNum, 2);
        w.log.Clear();
    }
    void Mode(SecondAdjustKind kind) {
        // More than one flag may be set at a time, so the old ones are cleared to make a single
        // kind act.
        w.session.SecondAdjustMode.fill(false);
        w.session.SecondAdjustMode[kind] = true;
    }
};

TEST_F(SecondMoleculeSteps, EachStepMovesOnlyTheSecondMolecule) {
    struct Case {
        std::string Name;
        SecondAdjustKind Kind;
        double Step;
        double Pivot[3];
        double X, Y, Z;  // where the atom at (1, 0, 0) goes
    };
    const double q = kPi / 2;
    // A quarter turn about z takes (1, 0) to (0, 1). With the pivot at (1, 1) the atom's offset is
    // (0, -1), which turns into (1, 0) and lands on (2, 1). A positive step about y takes x to +z,
    // opposite to the right-handed sense.
    const Case cases[] = {
        {"shift x", kShiftX, 0.5, {0, 0, 0}, 1.5, 0, 0},
        {"shift y", kShiftY, -2, {0, 0, 0}, 1, -2, 0},
        {"shift z", kShiftZ, 3, {0, 0, 0}, 1, 0, 3},
        {"turn about z", kTurnZ, q, {0, 0, 0}, 0, 1, 0},
        {"turn about y, the other sense", kTurnY, q, {0, 0, 0}, 0, 0, 1},
        {"turn about x leaves x", kTurnX, q, {0, 0, 0}, 1, 0, 0},
        {"turn about z about a pivot", kTurnZ, q, {1, 1, 0}, 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<double> x = w.mol.AtomX, y = w.mol.AtomY, z = w.mol.AtomZ;
        Mode(c.Kind);
        // The step is stored for all three shifts here and all three turns below, so the flag
        // alone decides what happens. Acting on a wrong axis would show in the coordinates.
        w.session.SecondShiftStep[0] = w.session.SecondShiftStep[1] = w.session.SecondShiftStep[2] = c.Step;
        w.session.SecondTiltStepX = w.session.SecondTiltStepY = w.session.SecondTiltStepZ = c.Step;
        w.session.PivotX = c.Pivot[0], w.session.PivotY = c.Pivot[1], w.session.PivotZ = c.Pivot[2];
        ModelContext ctx = Ctx();
        ASSERT_TRUE(AdjustSecondPDB(ctx));
        EXPECT_NEAR(w.mol.AtomX[2], c.X, 1e-12);
        EXPECT_NEAR(w.mol.AtomY[2], c.Y, 1e-12);
        EXPECT_NEAR(w.mol.AtomZ[2], c.Z, 1e-12);
        for (int i = 0; i < 2; ++i) {
            // The first molecule is compared exactly, without a tolerance, because its values must
            // not be computed anew at all.
            EXPECT_EQ(w.mol.AtomX[i], x[i]);
            EXPECT_EQ(w.mol.AtomY[i], y[i]);
            EXPECT_EQ(w.mol.AtomZ[i], z[i]);
        }
        // AdjustSecondPDB itself leaves the pivot.
        EXPECT_EQ(w.session.PivotX, c.Pivot[0]);
        // Put the atoms back for the next case.
        for (int i = 2; i < 4; ++i) w.mol.AtomX[i] = x[i], w.mol.AtomY[i] = y[i], w.mol.AtomZ[i] = z[i];
        // The arrays were restored by hand, so the bonds and the structure text have to be brought
        // back in line before the next step.
        Recalc2ndMolecule(ctx);
    }
}

TEST_F(SecondMoleculeSteps, ShiftsComeBeforeTurnsAndNoFlagMovesNothing) {
    ModelContext ctx = Ctx();
    w.session.SecondAdjustMode.fill(false);
    // Without a flag the call returns false, which tells the caller that nothing was moved.
    EXPECT_FALSE(AdjustSecondPDB(ctx));
    EXPECT_EQ(w.mol.AtomX[2], 1);
    w.session.SecondAdjustMode[kTurnZ] = w.session.SecondAdjustMode[kShiftZ] = true;
    w.session.SecondShiftStep[2] = 1;
    w.session.SecondTiltStepZ = kPi / 2;
    ASSERT_TRUE(AdjustSecondPDB(ctx));
    EXPECT_NEAR(w.mol.AtomX[2], 1, 1e-12);
    EXPECT_NEAR(w.mol.AtomZ[2], 1, 1e-12);
}

TEST_F(SecondMoleculeSteps, BondsAndTextFollowTheMove) {
    // Bonds of the first molecule come before those of the second in the merged list, so with one
    // bond each the indexes are 0 and 1.
    const int firstBond = 0, secondBond = 1;
    ASSERT_EQ(w.mol.BondCount, 2);
    const double firstLength = w.mol.BondLength[firstBond];
    // Stretch the second molecule's bond by moving one atom by hand, as a fit would.
    w.mol.AtomZ[3] = 3;
    ModelContext ctx = Ctx();
    Recalc2ndMolecule(ctx);
    EXPECT_FALSE(w.mol.BondMoved[firstBond]);
    EXPECT_TRUE(w.mol.BondMoved[secondBond]);
    EXPECT_DOUBLE_EQ(w.mol.BondLength[firstBond], firstLength);
    // Atom 3 is at z = 0 and atom 4 now at z = 3, with equal x and y, so the length goes from 1.5
    // to 3.
    EXPECT_DOUBLE_EQ(w.mol.BondLength[secondBond], 3);
    EXPECT_NEAR(w.mol.BondAngles[0][secondBond], 0, 1e-9);  // along z
    EXPECT_EQ(w.mol.ExtractedPdb[3], ShortAtomLine(4, "C", 1, 0, 3));
    EXPECT_EQ(w.mol.ExtractedPdb[4], ConectLine(1, {2}));
    EXPECT_EQ(w.mol.ExtractedPdb.Count(), 4 + 4);
}

TEST_F(SecondMoleculeSteps, StepBeyondTheFixedColumnsIsRefused) {
    Mode(kShiftX);
    // The atom would land at x = 20001, which does not fit the fixed columns. The check has to
    // come before the arrays are changed, because atoms and text are expected as they were.
    w.session.SecondShiftStep[0] = 20000;
    const TStringList extracted = w.mol.ExtractedPdb;
    ModelContext ctx = Ctx();
    EXPECT_FALSE(AdjustSecondPDB(ctx));
    EXPECT_EQ(w.mol.AtomX[2], 1);
    EXPECT_EQ(w.mol.ExtractedPdb, extracted);
    EXPECT_TRUE(w.log.Contains("Warning: The second molecule cannot be moved beyond -999.999 .. 9999.999 Angstrom."));
}

TEST_F(SecondMoleculeSteps, ScrollBarsOfThePositioningWindow) {
    struct Case {
        int Bar;
        int Change;
        bool Fine;
        double X, Y, Z;  // where the atom at (1, 0, 0) goes
        double PivotX;
        double TiltZ;
    };
    // A shift bar counts hundredths of an Angstrom, or thousandths when fine: 50 gives 0.5 or
    // 0.05. A turn bar counts degrees, or tenths when fine: 90 and 900 are both a quarter turn. A
    // shift carries the pivot along, so PivotX grows by the same amount.
    const Case cases[] = {
        {1, 50, false, 1.5, 0, 0, 0.5, 0},
        {1, 50, true, 1.05, 0, 0, 0.05, 0},
        {6, 90, false, 0, 1, 0, 0, kPi / 2},
        {6, 900, true, 0, 1, 0, 0, kPi / 2},
        // Right-handed about y like the other two: x goes to -z.
        {5, 90, false, 0, 0, -1, 0, 0},
        {5, 900, true, 0, 0, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "ScrollBar" << c.Bar << " by " << c.Change << (c.Fine ? " fine" : ""));
        const SavedSecondCoordinates saved = SaveSecondCoordinates(w.mol);
        // Pivot and turn sums add up over successive calls, so they start from 0 in each case.
        w.session.PivotX = w.session.PivotY = w.session.PivotZ = 0;
        w.session.SecondTiltZ = 0;
        const int paints = w.paints;
        ModelContext ctx = Ctx();
        PositioningScrollBarChange(ctx, c.Bar, c.Change, c.Fine);
        EXPECT_NEAR(w.mol.AtomX[2], c.X, 1e-12);
        EXPECT_NEAR(w.mol.AtomY[2], c.Y, 1e-12);
        EXPECT_NEAR(w.mol.AtomZ[2], c.Z, 1e-12);
        EXPECT_NEAR(w.session.PivotX, c.PivotX, 1e-12);
        EXPECT_NEAR(w.session.SecondTiltZ, c.TiltZ, 1e-12);
        // The bar leaves one mode flag set, so a flag from the previous case must have been
        // cleared.
        EXPECT_EQ(std::count(w.session.SecondAdjustMode.begin(), w.session.SecondAdjustMode.end(), true), 1);
        EXPECT_EQ(w.paints, paints + 1);
        // "Cancel" puts the saved coordinates back.
        CancelPositioning(ctx, saved);
        EXPECT_EQ(w.mol.AtomX[2], 1);
        EXPECT_EQ(w.mol.AtomZ[2], 0);
        // Cancelling also rewrites the structure text and not just the coordinate arrays.
        EXPECT_EQ(w.mol.ExtractedPdb[2], ShortAtomLine(3, "C", 1, 0, 0));
    }
}

TEST_F(SecondMoleculeSteps, PivotAndTurnSumsSnapToZeroAndAllBarsReadTheSameSign) {
    ModelContext ctx = Ctx();
    w.session.PivotX = 0.0004;
    // A change of 0 moves nothing, but the pivot is still rounded off: a remainder of 0.0004
    // becomes exactly 0.
    PositioningScrollBarChange(ctx, 1, 0, true);
    EXPECT_EQ(w.session.PivotX, 0);
    // +30 on the y bar and back by 30 in tenths: the sum is exactly 0 again.
    PositioningScrollBarChange(ctx, 5, 30, false);
    EXPECT_NEAR(w.session.SecondTiltY, -30 * kPi / 180, 1e-15);  // stored negated, shown as +30
    EXPECT_NEAR(w.session.SecondTiltStepY, -30 * kPi / 180, 1e-15);
    // Going back by 299 tenths leaves 0.1 degree, which is a real turn and must not be snapped
    // away. The last tenth then gives exactly 0, where adding up radians alone could leave a tiny
    // remainder.
    PositioningScrollBarChange(ctx, 5, -299, true);
    EXPECT_NE(w.session.SecondTiltY, 0);
    PositioningScrollBarChange(ctx, 5, -1, true);
    EXPECT_EQ(w.session.SecondTiltY, 0);
}

TEST_F(SecondMoleculeSteps, ClosingByTheFrameAfterAMoveDropsTheExactCoordinates) {
    struct Case {
        std::string Name;
        int Change;
        bool Cleared;
    };
    for (const Case& c : {Case{"moved", 10, true}, Case{"not moved", 0, false}}) {
        SCOPED_TRACE(c.Name);
        // All three flags are raised so that the test can see each of them fall after a move, or
        // stay up when the change was 0.
        w.mol.HasInputCoords = w.session.HasGamessPreciseCoords = w.session.FromUTChemOutput = true;
        const SavedSecondCoordinates saved = SaveSecondCoordinates(w.mol);
        ModelContext ctx = Ctx();
        PositioningScrollBarChange(ctx, 2, c.Change, false);
        // The decision rests on comparing the coordinates with the saved ones, so a bar event that
        // changes nothing does not count as a move.
        EXPECT_EQ(SecondCoordinatesMoved(w.mol, saved), c.Cleared);
        ClosePositioningByFrame(ctx, saved);
        EXPECT_EQ(w.mol.HasInputCoords, !c.Cleared);
        EXPECT_EQ(w.session.HasGamessPreciseCoords, !c.Cleared);
        EXPECT_EQ(w.session.FromUTChemOutput, !c.Cleared);
        // Closing by the frame keeps the moved coordinates, so they are put back here for the next
        // case.
        CancelPositioning(ctx, saved);
    }
}

// ---- Real entries ----

class SecondMoleculeOnRealEntries : public SecondMolecule {};

TEST_F(SecondMoleculeOnRealEntries, WatersAndPeptideAppendedTo1tii) {
    struct Case {
        std::string File;
        int Atoms;
        bool Converted;
    };
    const Case cases[] = {{"pdb/2form8wat.pdb", 32, false}, {"pdb/pept.pdb", 107, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        VEXEL_REQUIRE_REAL_OUTPUT(first, "pdb/1tii.pdb");
        VEXEL_REQUIRE_REAL_OUTPUT(second, c.File);
        // The second molecule read alone, for its bonds.
        LoadPdbFile(w, second);
        // These two values from the separate load are the reference for the merged model: the bond
        // count to be added and the x of the first atom.
        const int secondBonds = w.mol.BondCount;
        const double x0 = w.mol.AtomX[0];
        LoadPdbFile(w, first);
        ASSERT_EQ(w.mol.MaxAtmNum, 5691);
        const int firstBonds = w.mol.BondCount;
        // Index 5690 is the last atom of the first molecule. Its serial is what the numbering of
        // the second one continues from.
        const int firstLastSerial = w.mol.AtomSerial[5690];
        w.log.Clear();
        Append(second);

        EXPECT_EQ(w.mol.FirstMaxAtmNum, 5691);
        EXPECT_EQ(w.mol.FirstMaxSerNum, firstLastSerial);
        EXPECT_EQ(w.mol.SecondMaxAtmNum, c.Atoms);
        EXPECT_EQ(w.mol.MaxAtmNum, 5691 + c.Atoms);
        EXPECT_EQ(w.mol.AtomSerial[5691], 5692);
        EXPECT_EQ(w.mol.AtomSerial[5691 + c.Atoms - 1], 5691 + c.Atoms);
        EXPECT_DOUBLE_EQ(w.mol.AtomX[5691], x0);
        // The plain sum means that the merge neither lost a bond nor made one between the
        // molecules.
        EXPECT_EQ(w.mol.BondCount, firstBonds + secondBonds);
        EXPECT_EQ(w.log.Contains("##### Invalid PDB #####"), c.Converted);
        EXPECT_TRUE(w.log.Contains("MaxAtmNum : " + IntToStr(5691 + c.Atoms) + "  FirstMaxAtmNum : 5691"));
        // Every bond of the second molecule joins two of its atoms.
        for (int b = firstBonds; b < w.mol.BondCount; ++b) {
            // BondList holds serials, not indexes, so the second molecule's atoms are those above
            // 5691.
            EXPECT_GT(w.mol.BondList[0][b], 5691);
            EXPECT_GT(w.mol.BondList[1][b], 5691);
        }
        EXPECT_EQ(Trim(Copy(w.session.SecondPdbText[0], 7, 5)), "5692");
    }
}

TEST_F(SecondMoleculeOnRealEntries, SecondMoleculeTurnsAboutThePivotAndTheFirstStays) {
    VEXEL_REQUIRE_REAL_OUTPUT(first, "pdb/1tii.pdb");
    VEXEL_REQUIRE_REAL_OUTPUT(second, "pdb/2form8wat.pdb");
    LoadPdbFile(w, first);
    const int firstBonds = w.mol.BondCount;
    Append(second);
    ASSERT_EQ(w.mol.MaxAtmNum, 5691 + 32);
    const std::vector<double> x = w.mol.AtomX, y = w.mol.AtomY, z = w.mol.AtomZ;
    // The lengths are kept from before the turn, as a rigid rotation may change them by rounding
    // only.
    const std::vector<double> lengths = w.mol.BondLength;

    // Turn about z by 90 degrees about the pivot, moved to the first water atom by shifts.
    ModelContext ctx = w.Context();
    w.session.PivotX = x[5691], w.session.PivotY = y[5691], w.session.PivotZ = z[5691];
    PositioningScrollBarChange(ctx, 6, 90, false);
    // Takes every 97th atom of the first molecule as a sample and compares it exactly.
    for (int i = 0; i < 5691; i += 97) {
        EXPECT_EQ(w.mol.AtomX[i], x[i]);
        EXPECT_EQ(w.mol.AtomY[i], y[i]);
    }
    for (int i = 5691; i < 5723; ++i) {
        // The offset (rx, ry) from the pivot becomes (-ry, rx) in a quarter turn. Atom 5691 has
        // offset 0 and stays where it is.
        const double rx = x[i] - x[5691], ry = y[i] - y[5691];
        EXPECT_NEAR(w.mol.AtomX[i], x[5691] - ry, 1e-9);
        EXPECT_NEAR(w.mol.AtomY[i], y[5691] + rx, 1e-9);
        EXPECT_NEAR(w.mol.AtomZ[i], z[i], 1e-12);
    }
    EXPECT_NEAR(w.session.SecondTiltZ, kPi / 2, 1e-12);
    // A turn keeps the bond lengths; only bonds of the second molecule are marked.
    for (int b = 0; b < w.mol.BondCount; ++b) {
        // Bonds from firstBonds on belong to the second molecule. They are marked as moved
        // although their lengths stay the same.
        EXPECT_EQ(w.mol.BondMoved[b], b >= firstBonds);
        EXPECT_NEAR(w.mol.BondLength[b], lengths[b], 1e-9);
    }
    // The structure text follows the moved atoms.
    EXPECT_EQ(w.mol.ExtractedPdb[5700], ShortAtomLine(5701, w.mol.AtomSymbol[5700], w.mol.AtomX[5700],
                                                      w.mol.AtomY[5700], w.mol.AtomZ[5700]));
}

}  // namespace
}  // namespace vexel::test
