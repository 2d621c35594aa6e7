/*
 * Exercises the comparison of two molecules held in one world, from loading them to the text that
 * is shown or saved. The second molecule is loaded on top of the first through a scripted open
 * dialog, so an answer must be queued before each load or save that asks for a file. Atoms are
 * paired either by connectivity or by proximity, and the tests check the resulting lines, the
 * refusals and the files written. The proximity search is also compared with a plain loop over
 * pairs, and the connectivity dump is checked down to its column widths.
 */
#include <gtest/gtest.h>

#include <random>

#include "edit/GeometryReport.h"
#include "model/SecondMolecule.h"
#include "platform/Paths.h"
#include "tests/edit/GeometryWorld.h"
#include "tests/model/CoordinateFileFixture.h"

namespace vexel::test {
namespace {

// Butane-like chain of four carbons with a dihedral of about 179 degrees, and hydrogens.
std::vector<std::string> Chain(int first, double dx, double twist) {
    // The twist is the turn away from trans, in radians: 0 puts the fourth carbon opposite the
    // first at 180 degrees, and a twist of one degree gives 179. The bond to it stays 1.5 long for
    // any twist. The shift dx moves the whole chain, so it changes no length or angle.
    const double c = std::cos(twist), s = std::sin(twist);
    std::vector<std::string> lines = {
        Hetatm(first, " C", "BUT", 'A', 1, 0 + dx, 1.5, 0),       Hetatm(first + 1, " C", "BUT", 'A', 1, 0 + dx, 0, 0),
        Hetatm(first + 2, " C", "BUT", 'A', 1, 1.5 + dx, 0, 0),   Hetatm(first + 3, " C", "BUT", 'A', 1, 1.5 + dx, -1.5 * c, 1.5 * s),
        Hetatm(first + 4, " O", "BUT", 'A', 1, -1.2 + dx, 1.9, 0.4)};
    lines.push_back(Conect({first, first + 1, first + 4}));
    lines.push_back(Conect({first + 1, first, first + 2}));
    lines.push_back(Conect({first + 2, first + 1, first + 3}));
    lines.push_back(Conect({first + 3, first + 2}));
    lines.push_back(Conect({first + 4, first}));
    return lines;
}

class GeometryReport : public InOwnFolder {
protected:
    GeometryWorld w;
    void LoadTwo(const std::vector<std::string>& first, const std::vector<std::string>& second) {
        w.Load(first, "first.pdb");
        // The answer has to be queued before Load2ndPDB runs, because that call takes the path
        // from the open dialog.
        w.prompts.AnswerOpen(WriteTempFile("second.pdb", Lines(second)));
        ModelContext ctx = w.Context();
        Load2ndPDB(ctx, kLoadAnotherPdbTitle);
        w.session.FirstFileName = "first.pdb";
        w.session.SecondFileName = "second.pdb";
    }
    std::vector<std::string> Report(bool byConnectivity) {
        w.geometry.DumpDiffByConnectivity = byConnectivity;
        TStringList lines;
        GeometryContext ctx = w.Geo();
        EXPECT_TRUE(MakeGeometryReport(ctx, lines));
        return lines.Lines();
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& line) {
        // Compares whole lines, so leading spaces and column padding count too.
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(GeometryReport, IdenticalMoleculesByConnectivityDifferInNothing) {
    // The second chain stands 10 away along x, clear of the first, so equal results can only come
    // from matching bonds and not from matching positions.
    LoadTwo(Chain(1, 0, 3.1241), Chain(1, 10, 3.1241));
    const std::vector<std::string> lines = Report(true);
    ASSERT_GE(lines.size(), 11u);
    EXPECT_EQ(lines[0], "*********** Geometrical Differences of the 1st and 2nd Molecule ***********");
    EXPECT_EQ(lines[2], "Method2 : Corresponding atoms are determined by the connectivity.");
    EXPECT_EQ(lines[8], "1st molecule: first.pdb");
    for (const char* summary : {"    There is no difference in bond length.", "    There is no difference in bond angle.",
                                "    There is no difference in dihedral angle."})
        EXPECT_TRUE(Has(lines, summary)) << summary;
    // Each bond once from each end, in the order of the first atom.
    EXPECT_EQ(lines[14], Format("%2s%5d%5s%2s%5d%15.6f%15.6f%15.6f", std::string("C"), 1, std::string("  -  "),
                                std::string("C"), 2, 1.5, 1.5, 0.0));
    // The same C1-C2 bond seen from its other end. Both lengths are 1.5, as C1 is 1.5 above C2 on
    // y in either chain, and the last column is their difference.
    EXPECT_TRUE(Has(lines, Format("%2s%5d%5s%2s%5d%15.6f%15.6f%15.6f", std::string("C"), 2, std::string("  -  "),
                                  std::string("C"), 1, 1.5, 1.5, 0.0)));
}

TEST_F(GeometryReport, DihedralDifferencesWrapAroundAHalfTurn) {
    // Dihedrals of 179 and -179 degrees (twists of 1 degree either way from trans) differ by 2,
    // not 358.
    LoadTwo(Chain(1, 0, 3.141592653589793 / 180), Chain(1, 10, -3.141592653589793 / 180));
    const std::vector<std::string> lines = Report(true);
    // Records that the line was found; without it the test would pass when the report has no such
    // line. The expected value comes from 179.007 - (-179.007) = 358.014, less a full turn of 360,
    // which is about -1.99.
    bool summary = false;
    for (const std::string& l : lines)
        if (l.rfind("The largest difference in dihedral angle : C1-C2-C3-C4    ", 0) == 0) {
            summary = true;
            // The three decimals of the structure text make it 179.007 and -179.007.
            EXPECT_NEAR(std::stod(l.substr(l.size() - 10)), -2.0, 0.05) << l;
        }
    EXPECT_TRUE(summary);
}

TEST_F(GeometryReport, PairingByProximityMustBeOneToOne) {
    struct Case {
        const char* Name;
        std::vector<std::string> Second;
        std::string Message;
    };
    // The first molecule has atoms at x = 0 and 0.3. In the first case one second atom is 0.1 and
    // about 0.32 from them, so two pairs arise for two atoms, yet both share a partner. In the
    // second case three second atoms each lie 0.1 from a first atom, already more pairs than the
    // two atoms allow. In the last the gap is at least 19.7, so nothing pairs.
    const std::vector<Case> cases = {
        {"a second atom near two first atoms",
         {Hetatm(1, " C", "LIG", 'A', 1, 0, 0, 0.1), Hetatm(2, " C", "LIG", 'A', 1, 5, 0, 0)},
         "not one to one"},
        {"an atom with two partners", {Hetatm(1, " C", "LIG", 'A', 1, 0, 0, 0.1), Hetatm(2, " C", "LIG", 'A', 1, 0, 0, -0.1),
                                        Hetatm(3, " C", "LIG", 'A', 1, 0.3, 0.1, 0)},
         "Warning: The number of atom pairs to be compared > MaxAtmNum"},
        {"too far apart", {Hetatm(1, " C", "LIG", 'A', 1, 20, 0, 0), Hetatm(2, " C", "LIG", 'A', 1, 30, 0, 0)},
         "is smaller than MaxAtmNum of the first molecule."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets its own world, so the message count starts at zero and no earlier second
        // molecule remains loaded.
        GeometryWorld v;
        v.Load({Hetatm(1, " C", "LIG", 'A', 1, 0, 0, 0), Hetatm(2, " C", "LIG", 'A', 1, 0.3, 0, 0)}, "first.pdb");
        v.prompts.AnswerOpen(WriteTempFile("second.pdb", Lines(c.Second)));
        ModelContext m = v.Context();
        Load2ndPDB(m, kLoadAnotherPdbTitle);
        ASSERT_EQ(v.mol.FirstMaxAtmNum, 2);
        GeometryContext ctx = v.Geo();
        DumpDiff1Click(ctx);  // no save dialog: the script has no answer for one
        ASSERT_EQ(v.prompts.Messages().size(), 1u);
        EXPECT_NE(v.prompts.Messages()[0].find(c.Message), std::string::npos) << v.prompts.Messages()[0];
    }
}

TEST_F(GeometryReport, SavedAsATextFileNeverOverAStructureFile) {
    LoadTwo(Chain(1, 0, 3), Chain(1, 10, 3));
    // The proposed name is built from this path: mol.pdb loses its extension and gains _geom.
    w.mol.CurrentFileName = TempDir() + "/mol.pdb";
    const std::string pdb = WriteTempFile("keep.pdb", "ATOM\n");
    struct Case {
        std::string Answer, Written;
    };
    // An answer without an extension gets .txt added. The second answer names an existing
    // structure file, and its empty Written marks that no report is expected.
    for (const Case& c : {Case{TempDir() + "/report", TempDir() + "/report.txt"}, Case{pdb, ""}}) {
        w.prompts.AnswerSave(c.Answer);
        GeometryContext ctx = w.Geo();
        DumpDiff2Click(ctx);
        // When a message followed the save dialog, the dialog is the entry before the last one in
        // the history.
        const auto& asked = w.prompts.History().back().Kind == "Message" ? w.prompts.History()[w.prompts.History().size() - 2]
                                                                          : w.prompts.History().back();
        EXPECT_EQ(asked.Options.Title, "Save Geometrical Differences As Text File");
        EXPECT_EQ(asked.Options.FileName, "mol_geom");
        EXPECT_EQ(asked.Options.FilterIndex, 2);
        EXPECT_EQ(asked.Options.DefaultExt, "txt");
        if (!c.Written.empty()) {
            EXPECT_GT(ReadLines(c.Written).Count(), 20);
        }
    }
    // The single original line shows that keep.pdb was left untouched.
    EXPECT_EQ(ReadLines(pdb).Count(), 1);
    EXPECT_EQ(ReadLines(pdb)[0], "ATOM");
}

TEST(ProximityPairs, GridEqualsTheLoopOverAllPairsOnRandomAtoms) {
    // A fixed seed repeats the same atoms on every run, so a mismatch can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-6, 6);
    for (int round = 0; round < 5; ++round) {
        Molecule mol;
        mol.MaxAtmNum = 400;
        for (int i = 0; i < mol.MaxAtmNum; ++i) {
            mol.AtomSerial.push_back(i + 1);
            mol.AtomSymbol.push_back("C");
            mol.AtomX.push_back(coordinate(random));
            mol.AtomY.push_back(coordinate(random));
            mol.AtomZ.push_back(coordinate(random));
        }
        for (double criterion : {0.3, 0.5, 1.7}) {
            // The last argument is tried at two sizes. 100000 is above the 79800 pairs that 400
            // atoms can form, while 3 is small enough to matter as soon as more pairs are near, so
            // both searches must also agree there.
            EXPECT_EQ(ProximityPairs(mol, 150, criterion, 100000), ProximityPairsByPairLoop(mol, 150, criterion, 100000));
            EXPECT_EQ(ProximityPairs(mol, 150, criterion, 3), ProximityPairsByPairLoop(mol, 150, criterion, 3));
        }
    }
}

TEST_F(GeometryReport, ConnectivityDumpTakesEachAtomsOwnColumn) {
    // Atom 1 has no bond, so the first column of the table is atom 2's.
    w.Load({Hetatm(1, " O", "HOH", 'A', 1, 9, 9, 9), Hetatm(2, " C", "LIG", 'A', 1, 0, 0, 0),
            Hetatm(3, " C", "LIG", 'A', 1, 1.5, 0, 0), Conect({2, 3}), Conect({3, 2})});
    // Looking up columns by atom position would give atom 1 the partner 3 that belongs to atom 2.
    // An atom without bonds still gets its own line, filled with zeros.
    const TStringList lines = ConnectivityDumpLines(w.mol);
    ASSERT_EQ(lines.Count(), 3);
    EXPECT_EQ(lines[0], "    1     0     0     0     0     0     0     0     0");
    EXPECT_EQ(lines[1], "    2     3     0     0     0     0     0     0     0");
    // The serial takes 5 characters and the eight partner fields 6 each: 5 + 48 = 53.
    EXPECT_EQ(lines[0].size(), 53u);
    w.mol.CurrentFileName = TempDir() + "/water.pdb";
    w.prompts.AnswerSave(TempDir() + "/dump");
    GeometryContext ctx = w.Geo();
    DumpClick(ctx);
    EXPECT_EQ(w.prompts.History().back().Options.FileName, "water_ConRec");
    // The answer had no extension, so the dump lands in dump.txt, with one line per atom.
    EXPECT_EQ(ReadLines(TempDir() + "/dump.txt").Count(), 3);
}

}  // namespace
}  // namespace vexel::test
