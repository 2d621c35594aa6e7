/*
 * Exercises the way molecular orbitals get from a punch file into the orbital set, from the file
 * dialog down to single coefficient lines. The dialog tests run the click handler on real, copied
 * or generated files and check the orbital set together with the model, log and menu it changes.
 * Below that, ReadVecGroup is fed groups built by AddOrbitals, whose values encode orbital and
 * coefficient, so a misplaced number shows at once. The last tests cover the basis keyword and the
 * element list taken from the $DATA group.
 */
#include "results/PunchOrbitals.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/Format.h"
#include "platform/Paths.h"
#include "results/PunchVecGroup.h"
#include "tests/results/CubeFixtures.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::ResultsWorld;

class VecPunchLoading : public test::InOwnFolder {};

// Queues the answer first, then runs the handler that asks for it. It can be called repeatedly on
// one world, which is how tests check what a second load does to the state left by the first.
void LoadVec(ResultsWorld& w, const std::string& path) {
    w.prompts.AnswerOpen(path);
    ResultsContext rc = w.Rc();
    LoadNewGAMESSPunchpunforMolecularOrbitals1Click(rc);
}

// A copy of a real punch file alone in the test's folder (no output beside it), with CR LF
// line ends as Firefly writes them.
std::string AloneCopy(const std::string& path, const std::string& name) {
    TStringList lines;
    lines.LoadFromFile(path);
    const std::string copy = test::TempDir() + "/" + name;
    lines.SaveToFile(copy, LineBreak::CRLF);
    return copy;
}

TEST_F(VecPunchLoading, OptimisationTakesTheLastGroupAndTheAtomsOfItsOutput) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-us-2017/dvb_gopt_a.dat");
    ResultsWorld w;
    LoadVec(w, path);
    const OrbitalSet& o = w.results.orbitals;
    EXPECT_EQ(w.mol.MaxAtmNum, 20);  // all atoms, from the output
    // The set keeps the short keyword, while the log shows the customary name of the same basis.
    EXPECT_EQ(o.BasisSet, "STO3");
    EXPECT_TRUE(w.log.Contains("BasisSet : STO-3G"));
    EXPECT_EQ(o.NumMO, 60);
    EXPECT_FALSE(o.IsUHF);
    // One row per orbital, one column per basis function; 60 functions give a square set.
    ASSERT_EQ(o.MOCoef.size(), 60u);
    ASSERT_EQ(o.MOCoef[0].size(), 60u);
    EXPECT_DOUBLE_EQ(o.MOCoef[0][0], 0.699286903);
    EXPECT_DOUBLE_EQ(o.MOCoef[0][5], -0.699286903);
    EXPECT_DOUBLE_EQ(o.MOCoef[59][59], -6.39842844E-02);
    EXPECT_EQ(o.BasisAtomList, (TStringList{"C", "H"}));
    EXPECT_FALSE(o.MopacMOSet);
    EXPECT_TRUE(w.menu.MolecularOrbitalViewer1.Enabled);
    EXPECT_TRUE(w.session.PunchFromFile);
    EXPECT_TRUE(w.log.Contains("Extraction of $VEC : Done"));
    EXPECT_FALSE(w.log.Contains("Dummy MO vectors are added to $VEC."));
    // The energies of the output's last orbital section.
    EXPECT_EQ(o.MOEnergy.size(), 60u);
    // The file named for the model is the output beside the punch file, not the punch file that
    // was opened.
    EXPECT_EQ(w.mol.CurrentFileName, ChangeFileExt(path, ".out"));
}

TEST_F(VecPunchLoading, SemiEmpiricalTransitionState) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-us-2017/nh3_ts_ir.dat");
    ResultsWorld w;
    LoadVec(w, path);
    const OrbitalSet& o = w.results.orbitals;
    EXPECT_EQ(w.mol.MaxAtmNum, 4);
    EXPECT_EQ(o.BasisSet, "AM1");
    // Only valence functions count in AM1: four on N and one on each of three H make 7.
    EXPECT_EQ(o.NumMO, 7);
    ASSERT_EQ(o.MOCoef.size(), 7u);
    EXPECT_EQ(o.MOCoef[6].size(), 7u);
    EXPECT_EQ(o.BasisAtomList, (TStringList{"H", "N"}));
    EXPECT_TRUE(w.menu.MolecularOrbitalViewer1.Enabled);
}

TEST_F(VecPunchLoading, UnrestrictedGroupIsToldByItsRestartingNumbers) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-us-2017/dvb_un_sp.dat");
    ResultsWorld w;
    w.results.orbitals.IsUHF = false;  // no result marker in a single point: the group decides
    LoadVec(w, path);
    const OrbitalSet& o = w.results.orbitals;
    EXPECT_TRUE(o.IsUHF);
    EXPECT_EQ(o.NumMO, 60);
    // Both spins share one array, 60 alpha rows followed by 60 beta rows, while NumMO stays the
    // size of one spin.
    ASSERT_EQ(o.MOCoef.size(), 120u);
    EXPECT_TRUE(w.log.Contains("***** UHF calculation *****"));
    EXPECT_FALSE(w.log.Contains("Dummy MO vectors are added to $VEC."));
    // And a closed-shell group clears a flag an earlier load left set.
    VEXEL_REQUIRE_REAL_OUTPUT(rhf, "gamess-us-2017/dvb_sp.dat");
    LoadVec(w, rhf);
    EXPECT_FALSE(w.results.orbitals.IsUHF);
    EXPECT_EQ(w.results.orbitals.MOCoef.size(), 60u);
}

// A refused basis leaves the punch file's molecule as the model: the set of the molecule before
// does not stay beside it.
TEST_F(VecPunchLoading, PolarisedBasisIsRefusedAndTheSetEmptied) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-us-2017/water_ccd.dat");
    ResultsWorld w;
    OrbitalSet& o = w.results.orbitals;
    // Fills the set, the flag and the menu entry with leftovers of another molecule, so that each
    // check below fails if the refusal forgets to reset one of them.
    o.BasisSet = "AM1";
    o.NumMO = 3;
    o.MOCoef.assign(3, std::vector<double>(3, 1.0));
    o.MOEnergy = {-1, 0, 1};
    o.IsUHF = true;
    w.menu.MolecularOrbitalViewer1.Enabled = true;
    LoadVec(w, path);
    EXPECT_EQ(w.mol.MaxAtmNum, 3);  // the model is the punch file's
    EXPECT_TRUE(w.log.Contains("BasisSet : 6-31G"));
    EXPECT_TRUE(w.log.Contains("Sorry.  MO Lobes can be calculated only for"));
    EXPECT_TRUE(w.log.Contains("MNDO, AM1, PM3, STO-3G and MINI basis sets"));
    EXPECT_TRUE(w.log.Contains("with no polarization or diffuse function."));
    // The basis name and elements describe the new molecule even though its orbitals were refused;
    // only the orbital data is emptied.
    EXPECT_EQ(o.BasisSet, "N316");
    EXPECT_EQ(o.BasisAtomList, (TStringList{"H", "O"}));
    EXPECT_EQ(o.NumMO, 0);
    EXPECT_TRUE(o.MOCoef.empty());
    EXPECT_TRUE(o.MOEnergy.empty());
    EXPECT_FALSE(o.IsUHF);
    EXPECT_FALSE(w.menu.MolecularOrbitalViewer1.Enabled);
}

TEST_F(VecPunchLoading, PunchAloneTakesTheAtomsOfItsDataGroup) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-us-2017/nh3_ts_ir.dat");
    ResultsWorld w;
    LoadVec(w, AloneCopy(path, "alone.dat"));
    // Counted rather than searched for, so a warning given twice fails as well.
    EXPECT_EQ(test::CountEntries(w.log, "Warning: The corresponding GAMESS Output does not exist."), 1);
    EXPECT_EQ(w.mol.MaxAtmNum, 4);
    // The tolerance is half a unit in the third decimal, so a coordinate rounded to three decimals
    // still passes.
    EXPECT_NEAR(w.mol.AtomX[1], -0.4882960784, 5e-4);
    EXPECT_EQ(w.results.orbitals.NumMO, 7);
    // The energies come from the output, so without one the coefficients stand alone.
    EXPECT_TRUE(w.results.orbitals.MOEnergy.empty());
}

TEST_F(VecPunchLoading, FilesWithoutOrbitalsChangeNothing) {
    ResultsWorld w;
    w.mol.MaxAtmNum = 0;
    LoadVec(w, test::WriteTempFile("none.dat", " $DATA\ntitle\nC1       0\n $END\n"));
    EXPECT_TRUE(w.log.Contains("Warning: Loaded file does not contain MO data!"));
    LoadVec(w, test::TempDir() + "/missing.dat");
    EXPECT_TRUE(w.log.Contains("Warning: File does not exist : GAMESS Punch for MO"));
    EXPECT_TRUE(w.session.DialogDirChanged);
    EXPECT_EQ(w.results.orbitals.NumMO, 0);
}

// ---- The group itself ----

// n orbitals of nbf coefficients, numbered from 1 (modulo 100), as GAMESS punches them.
void AddOrbitals(TStringList& lines, int n, int nbf, double scale = 1) {
    for (int o = 1; o <= n; ++o) {
        std::string line;
        int lineNo = 1;
        for (int c = 0; c < nbf; ++c) {
            // A line opens with the orbital number in two columns and the line number in three,
            // then up to five fields of 15. Orbital 100 is written as 0, and the line number
            // starts again at 1 for each orbital.
            if (c % 5 == 0) line = Format("%2d%3d", o % 100, lineNo++);
            line += test::FortranE("%15.8E", scale * (o + 0.001 * c));
            // Flushes a full line or the last short one: 7 coefficients give lines of 5 and 2, and
            // exactly 5 leave no empty line behind.
            if (c % 5 == 4 || c + 1 == nbf) lines.Add(line);
        }
    }
}

// Natural orbitals punched last, after two SCF groups (of two geometries, say): the orbitals
// read are those of the SCF group nearest before them, whose energies the output printed last.
TEST_F(VecPunchLoading, NaturalOrbitalsLastGiveWayToTheNearestScfGroup) {
    TStringList punch;
    punch.SetText(test::PunchWaterData());
    auto group = [&punch](const char* title, double scale) {
        punch.Add(title);
        punch.Add(" $VEC");
        // Index of the $VEC line just added, counted from 0; the log counts lines from 1, hence
        // the + 1 in the checks.
        const int at = punch.Count() - 1;
        AddOrbitals(punch, 7, 7, scale);
        punch.Add(" $END");
        return at;
    };
    // The scales 1, 2 and 3 mark the groups, so the first coefficient read tells which group was
    // chosen.
    group("--- CLOSED SHELL ORBITALS --- GENERATED AT the first geometry", 1);
    const int secondVec = group("--- CLOSED SHELL ORBITALS --- GENERATED AT the second geometry", 2);
    const int naturalVec = group("MP2 NATURAL ORBITALS, E(MP2)=      -75.0022821133", 3);
    const std::string path = test::TempDir() + "/two_scf_groups.dat";
    punch.SaveToFile(path, LineBreak::LF);
    ResultsWorld w;
    LoadVec(w, path);
    const OrbitalSet& o = w.results.orbitals;
    EXPECT_TRUE(w.log.Contains("*** The last $VEC group (line " + IntToStr(naturalVec + 1) +
                               ", MP2 NATURAL ORBITALS, E(MP2)=      -75.0022821133) holds natural orbitals. ***"))
        << w.log.Text();
    EXPECT_TRUE(w.log.Contains("$VEC group read : line " + IntToStr(secondVec + 1) +
                               ", --- CLOSED SHELL ORBITALS --- GENERATED AT the second geometry"))
        << w.log.Text();
    EXPECT_FALSE(o.NaturalOrbitals);
    ASSERT_EQ(o.MOCoef.size(), 7u);
    EXPECT_DOUBLE_EQ(o.MOCoef[0][0], 2);
    // Orbital 7, coefficient 6 of the second group: 2 * (7 + 0.006).
    EXPECT_DOUBLE_EQ(o.MOCoef[6][6], 2 * 7.006);
}

TEST(VecGroup, SevenFunctionsTakeTwoLinesAndMissingOrbitalsAreZeros) {
    TStringList g;
    AddOrbitals(g, 5, 7);
    // The second line of the first orbital: 5 columns of numbers plus 2 * 15 for the coefficients
    // left over from the first five.
    EXPECT_EQ(g[1].size(), 35u);
    VecGroupOrbitals v;
    std::string problem;
    ASSERT_TRUE(ReadVecGroup(g, 0, g.Count(), v, problem)) << problem;
    // The size follows from the 7 coefficients of an orbital, not from the 5 orbitals present;
    // rows 5 and 6 are filled with zeros and Padded reports it.
    EXPECT_EQ(v.NumMO, 7);
    EXPECT_FALSE(v.IsUHF);
    EXPECT_TRUE(v.Padded);
    ASSERT_EQ(v.MOCoef.size(), 7u);
    EXPECT_DOUBLE_EQ(v.MOCoef[4][6], 5.006);
    EXPECT_EQ(v.MOCoef[5], std::vector<double>(7, 0.0));
    EXPECT_EQ(v.MOCoef[6], std::vector<double>(7, 0.0));
}

TEST(VecGroup, HundredOrbitalsWrapTheirNumbers) {
    TStringList g;
    // The last orbital is punched with number 0 after 99. The reader must take this as the next
    // orbital, not as an error or the start of a beta set.
    AddOrbitals(g, 100, 100);
    VecGroupOrbitals v;
    std::string problem;
    ASSERT_TRUE(ReadVecGroup(g, 0, g.Count(), v, problem)) << problem;
    EXPECT_EQ(v.NumMO, 100);
    EXPECT_FALSE(v.IsUHF);
    EXPECT_FALSE(v.Padded);
    EXPECT_DOUBLE_EQ(v.MOCoef[99][0], 100);
}

TEST(VecGroup, UnrestrictedSetsAreCompletedEachAndTrailingBlanksAreIgnored) {
    TStringList g;
    AddOrbitals(g, 4, 6);      // alpha: 4 of 6
    // The negative scale makes beta values recognisable by their sign.
    AddOrbitals(g, 3, 6, -1);  // beta: 3 of 6, numbered from 1 again
    for (std::string& l : g) l += "   ";
    VecGroupOrbitals v;
    std::string problem;
    ASSERT_TRUE(ReadVecGroup(g, 0, g.Count(), v, problem)) << problem;
    EXPECT_TRUE(v.IsUHF);
    EXPECT_EQ(v.NumMO, 6);
    EXPECT_EQ(v.Read[0], 4);
    EXPECT_EQ(v.Read[1], 3);
    // Each spin is completed to 6 rows: alpha fills 0 to 3 with zeros in 4 and 5, beta starts at 6
    // and fills up to 8 with zeros in 9 to 11.
    ASSERT_EQ(v.MOCoef.size(), 12u);
    EXPECT_DOUBLE_EQ(v.MOCoef[3][0], 4);
    EXPECT_EQ(v.MOCoef[4], std::vector<double>(6, 0.0));
    EXPECT_DOUBLE_EQ(v.MOCoef[6][0], -1);
    EXPECT_DOUBLE_EQ(v.MOCoef[8][1], -3.001);
    EXPECT_EQ(v.MOCoef[11], std::vector<double>(6, 0.0));
}

TEST(VecGroup, MalformedGroupsAreRefusedWhole) {
    struct Case {
        const char* what;
        std::function<void(TStringList&)> spoil;
        const char* problem;
    };
    const Case cases[] = {
        {"a group that ends inside its last orbital", [](TStringList& g) { g.Delete(g.Count() - 1); }, "instead of 7"},
        {"a coefficient that is no number", [](TStringList& g) { g[3][10] = 'x'; }, "not a number"},
        {"a line of no coefficient length", [](TStringList& g) { g[2] += "1.0"; }, "not a coefficient line"},
        {"an orbital out of order", [](TStringList& g) { g[4][1] = '7'; g[5][1] = '7'; }, "out of order"},
        {"no orbital at all", [](TStringList& g) { g.Clear(); }, "no orbital"},
    };
    for (const Case& c : cases) {
        TStringList g;
        AddOrbitals(g, 4, 7);
        c.spoil(g);
        VecGroupOrbitals v;
        // A marker that must survive: a refused group leaves the caller's result as it was.
        v.NumMO = 99;
        std::string problem;
        EXPECT_FALSE(ReadVecGroup(g, 0, g.Count(), v, problem)) << c.what;
        EXPECT_EQ(v.NumMO, 99) << c.what;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.what << ": " << problem;
    }
}

TEST(PunchBasis, KeywordLineAndLogLine) {
    struct Case {
        const char* group;
        const char* basisLine;
        bool cube;
        const char* basis;
        const char* log;
    };
    // The keyword joins the name and its number, N31 and 6 becoming N316, except that the 0 after
    // MINI is dropped.
    const Case cases[] = {
        {"C1       0", "   N31     6", false, "N316", "BasisSet : 6-31G"},
        {"C1       0", "   MINI    0", false, "MINI", "BasisSet : MINI"},
        {"C1       0", "   STO     3", false, "STO3", "BasisSet : STO-3G"},
        {"CI       0", "   N21     3", false, "N213", "BasisSet : 3-21G"},
        {"C1       0", "   N311    6", false, "N3116", "BasisSet : 6-311G"},
        {"C1       0", "   STO     2", false, "STO2", "BasisSet : STO-2G"},
    };
    for (const Case& c : cases) {
        // The basis line sits at index 4, right after the first atom.
        const TStringList punch{" $DATA", "title", c.group, "C   6.0   0.0   0.0   0.0", c.basisLine, "", " $END"};
        std::string basis;
        ASSERT_TRUE(PunchBasisKeyword(punch, c.cube, basis));
        EXPECT_EQ(basis, c.basis) << c.basisLine;
        EXPECT_EQ(BasisSetLogLine(basis), c.log) << c.basisLine;
    }
    // A CI group reads its basis line one further down for the cube reader.
    const TStringList ci{" $DATA", "title", "CI       1", "", "C   6.0   0.0   0.0   0.0", "   STO     3", " $END"};
    std::string basis;
    // Here the atom is at index 4 and the basis line at 5; reading index 4 would return the atom
    // line instead.
    ASSERT_TRUE(PunchBasisKeyword(ci, true, basis));
    EXPECT_EQ(basis, "STO3");
    EXPECT_FALSE(PunchBasisKeyword(TStringList{"no group"}, false, basis));
}

TEST(PunchBasis, ElementListIsSortedAndDistinct) {
    const TStringList punch{" $DATA", "t", "C1       0", "C10  6.0 0 0 0", "   STO     3", "", "h    1.0 0 0 0",
                            "   STO     3", "", "H    1.0 0 0 0", "   STO     3", "", "CL  17.0 0 0 0", " $END"};
    // Names are cut to two characters, so C10 becomes C1. Case does not make a new element: H is
    // dropped as a duplicate and the first spelling, h, stays.
    EXPECT_EQ(PunchBasisAtomList(punch), (TStringList{"C1", "CL", "h"}));
}

}  // namespace
}  // namespace vexel
