/*
 * Loads grids from punch files in two ways into one CubeGrid: as an electron density with an
 * optional potential, or as the values of several orbitals. Densities go to DisplayDensityGrid and
 * potentials to ElPotGrid, while orbitals go to CubeValues, so a density load leaves an earlier
 * orbital grid in place. A refused file must change neither the model nor the grids, so a loader
 * has to check the whole group before it stores anything. The search for groups and the reading of
 * the orbital list are also tested on their own, on lines in memory.
 */
#include "results/PunchCubeOrbitals.h"
#include "results/PunchDensityGrids.h"

#include <gtest/gtest.h>

#include "platform/Paths.h"
#include "results/CubeHeader.h"
#include "tests/results/CubeFixtures.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::CubeFixtureValue;
using test::CubeWater;
using test::OrbitalCubeGroup;
using test::PunchWaterData;
using test::ResultsWorld;
using test::TitledCubeGroup;

class DensityLoading : public test::InOwnFolder {};

void LoadDensity(ResultsWorld& w, const std::string& path) {
    // The answer has to be queued before the click, which asks for the file.
    w.prompts.AnswerOpen(path);
    ResultsContext rc = w.Rc();
    LoadNewGAMESSPunchpunforElDensElPot1Click(rc);
}

TEST_F(DensityLoading, DensityAndPotentialShareTheFirstGroupsGrid) {
    for (const char* eol : {"\n", "\r\n"}) {
        ResultsWorld w;
        // The 41 values of a column do not fill whole lines of six: each column takes six full
        // lines and one of five, and the next column starts on a new line.
        const std::string text = " $DATA\nwater\nC1       0\n $END\n" +
                                 TitledCubeGroup("ELECTRON DENSITY", 3, 4, 41, CubeWater(), 1, eol) +
                                 TitledCubeGroup("ES POTENTIAL", 3, 4, 41, CubeWater(), -1, eol);
        LoadDensity(w, test::WriteTempFile("grids.dat", text));
        const CubeGrid& g = w.results.cube;
        EXPECT_TRUE(g.ElDensReady) << eol;
        EXPECT_TRUE(g.ElPotReady);
        EXPECT_EQ(g.nxcube, 3);
        EXPECT_EQ(g.nycube, 4);
        EXPECT_EQ(g.nzcube, 41);
        EXPECT_DOUBLE_EQ(g.CubeOriginY, -2.5);
        EXPECT_DOUBLE_EQ(g.CubeStepZ, 0.3);
        ASSERT_EQ(g.DisplayDensityGrid.size(), 3u * 4 * 41);
        // The last point of the grid, which comes out wrong if an earlier column was shifted or
        // skipped.
        EXPECT_DOUBLE_EQ(g.DisplayDensityGrid[CubeIndex(g, 2, 3, 40)], CubeFixtureValue(2, 3, 40));
        EXPECT_DOUBLE_EQ(g.ElPotGrid[CubeIndex(g, 1, 2, 39)], CubeFixtureValue(1, 2, 39, 0, -1));
        EXPECT_DOUBLE_EQ(g.ElDensMin, 0);
        EXPECT_DOUBLE_EQ(g.ElDensMax, CubeFixtureValue(2, 3, 40));
        // The potential was written with the factor -1, so its largest value is 0 where the
        // density has its smallest.
        EXPECT_DOUBLE_EQ(g.ElPotMax, 0);
        EXPECT_EQ(w.mol.MaxAtmNum, 3);
        EXPECT_EQ(w.mol.AtomSymbol[0], "O");
        // The file gives the atoms in bohr and the model holds Angstrom: 1.43 * 0.529177 is about
        // 0.757.
        EXPECT_NEAR(w.mol.AtomY[1], 1.43 * 0.529177249, 5e-4);
        EXPECT_EQ(w.mol.BondCount, 2);
        EXPECT_TRUE(w.menu.ElDensandElPot1.Enabled);
        EXPECT_TRUE(w.menu.IsosurfaceProperties1.Enabled);
        EXPECT_TRUE(w.log.Contains("Extraction of ElDens/ElPot : Done"));
    }
}

TEST_F(DensityLoading, DensityAloneLeavesNoPotential) {
    ResultsWorld w;
    // Remains of an earlier load. They must go, since three values cannot belong to the new grid
    // of 2 x 2 x 2 points.
    w.results.cube.ElPotGrid = {1, 2, 3};
    w.results.cube.ElPotReady = true;
    LoadDensity(w, test::WriteTempFile("d.dat", TitledCubeGroup("ELECTRON DENSITY", 2, 2, 2, CubeWater())));
    EXPECT_TRUE(w.results.cube.ElDensReady);
    EXPECT_FALSE(w.results.cube.ElPotReady);
    EXPECT_TRUE(w.results.cube.ElPotGrid.empty());
    EXPECT_DOUBLE_EQ(w.results.cube.ElPotMin, 0);
    EXPECT_DOUBLE_EQ(w.results.cube.ElPotMax, 0);
}

// Every refusal leaves the model, the grids and their flags as they were.
TEST_F(DensityLoading, RefusedFilesChangeNothing) {
    // Seven values a column need two lines of six, and 3 x 3 columns make the 18 lines named in
    // the message.
    const std::string good = TitledCubeGroup("ELECTRON DENSITY", 3, 3, 7, CubeWater());
    std::string truncated = good.substr(0, good.size() - 60);
    std::string noNumber = good;
    // Puts an x among the digits of the second number with a negative exponent. The number of
    // lines stays right, so only the conversion of the value can refuse the file.
    noNumber.replace(noNumber.find("E-0", noNumber.find("E-0") + 1) - 6, 1, "x");
    std::string huge = TitledCubeGroup("ELECTRON DENSITY", 2, 2, 2, CubeWater());
    // Replaces the first count of points by 99999. That asks for 99999 x 2 x 2 columns, far more
    // than the lines that follow, so the line count has to refuse it.
    huge.replace(huge.find("\n    2") + 1, 5, "99999");
    struct Case {
        const char* what;
        std::string text;
        const char* line;
    };
    // Each text goes with a part of the log line that its refusal must give. The potential on
    // another grid differs from the density only in z, 6 planes against 7.
    const Case cases[] = {
        {"a truncated last group", truncated, "needs 18 value lines"},
        {"a value that is no number", noNumber, "is not a number"},
        {"more points than the file holds", huge, "value lines"},
        {"a potential as the first group", TitledCubeGroup("ES POTENTIAL", 2, 2, 2, CubeWater()),
         "Electron Density or Electrostatic Potential data!"},
        {"a potential on another grid",
         good + TitledCubeGroup("ES POTENTIAL", 3, 3, 6, CubeWater()), "does not lie on the grid"},
        {"no group at all", " $DATA\n $END\n", "Warning: Loaded file does not contain"},
    };
    for (const Case& c : cases) {
        ResultsWorld w;
        w.mol.MaxAtmNum = 0;
        // Leftovers that none of these files could produce, so that a partial store before the
        // refusal would show.
        w.results.cube.ElDensReady = true;
        w.results.cube.DisplayDensityGrid = {4, 5};
        w.results.cube.nxcube = 1;
        LoadDensity(w, test::WriteTempFile("bad.dat", c.text));
        EXPECT_TRUE(w.log.Contains(c.line)) << c.what << "\n" << w.log.Text();
        EXPECT_TRUE(w.results.cube.ElDensReady) << c.what;
        EXPECT_EQ(w.results.cube.DisplayDensityGrid, (std::vector<double>{4, 5})) << c.what;
        EXPECT_EQ(w.results.cube.nxcube, 1) << c.what;
        EXPECT_EQ(w.mol.MaxAtmNum, 0) << c.what;
        EXPECT_FALSE(w.menu.ElDensandElPot1.Enabled) << c.what;
        // This one does change on a refusal: a file was chosen in the dialog, whatever it held.
        EXPECT_TRUE(w.session.DialogDirChanged) << c.what;
    }
}

TEST_F(DensityLoading, NamedLayoutDensityOfOneOrbital) {
    // The layout of the groups that name their data: four-column counts, wider origin fields.
    std::string g = " $CUBE\n title\n" + Format("%-35s%6d", " molecular orbital density", 7) + "\n";
    g += Format("%4d%13.6f%13.6f%13.6f", 1, -1.0, -1.5, -2.0) + "\n";
    g += Format("%4d%11.6f%11.6f%11.6f", 2, 0.5, 0.0, 0.0) + "\n";
    g += Format("%4d%11.6f%11.6f%11.6f", 2, 0.0, 0.5, 0.0) + "\n";
    g += Format("%4d%11.6f%11.6f%11.6f", 3, 0.0, 0.0, 0.5) + "\n";
    // Atomic number 10 at z = 1.0 bohr, which is the Ne at 0.529 Angstrom checked below.
    g += Format("%4d%10.6f%13.6f%13.6f%13.6f", 10, 10.0, 0.0, 0.0, 1.0) + "\n";
    test::AppendCubeValues(g, 2, 2, 3, 1, 1, "\n");
    g += " $END\n";
    ResultsWorld w;
    w.results.cube.CubeValues = {1, 2};  // an orbital grid of an earlier load stays
    LoadDensity(w, test::WriteTempFile("named.dat", g));
    const CubeGrid& c = w.results.cube;
    ASSERT_TRUE(c.ElDensReady) << w.log.Text();
    EXPECT_EQ(c.ElDensMONumber, 7);
    EXPECT_EQ(c.nzcube, 3);
    EXPECT_DOUBLE_EQ(c.CubeOriginY, -1.5);
    EXPECT_DOUBLE_EQ(c.CubeStepZ, 0.5);
    EXPECT_DOUBLE_EQ(c.DisplayDensityGrid[CubeIndex(c, 1, 1, 2)], CubeFixtureValue(1, 1, 2));
    EXPECT_EQ(c.CubeValues, (std::vector<double>{1, 2}));
    ASSERT_EQ(w.mol.MaxAtmNum, 1);
    EXPECT_EQ(w.mol.AtomSymbol[0], "Ne");
    EXPECT_NEAR(w.mol.AtomZ[0], 0.529, 1e-3);
}

TEST(DensityGroups, NamedLayoutIsRecognisedByItsSecondLine) {
    // Groups are reported by the index of their $CUBE line, counted from 0: the density at 0 and
    // the potential at 4.
    TStringList punch{" $CUBE", " title", Format("%-35s%6d", " molecular orbital density", 12), "rest", " $CUBE", " title",
                      " ESP values"};
    const DensityGroups g = FindDensityGroups(punch);
    EXPECT_EQ(g.db, 0);
    EXPECT_TRUE(g.densityNamed);
    EXPECT_EQ(g.densityMONumber, 12);
    EXPECT_EQ(g.pb, 4);
    EXPECT_TRUE(g.potentialNamed);
    const TStringList orbitals{" $CUBE", " title", " Orbitals #    1"};
    // An orbital group is no density, and -1 says that none was found.
    EXPECT_EQ(FindDensityGroups(orbitals).db, -1);
}

class CubeOrbitalLoading : public test::InOwnFolder {};

void LoadCubeMO(ResultsWorld& w, const std::string& path) {
    w.prompts.AnswerOpen(path);
    ResultsContext rc = w.Rc();
    LoadNewGAMESSPunchpunforCubeMOClick(rc);
}


TEST_F(CubeOrbitalLoading, OrbitalsInterleaveAtEachPoint) {
    ResultsWorld w;
    // Three orbitals over 40 planes give 120 values a column, exactly twenty lines of six, so here
    // no column ends with a short line.
    LoadCubeMO(w, test::WriteTempFile("mo.dat", PunchWaterData() + OrbitalCubeGroup({4, 5, 6}, 4, 3, 40, CubeWater())));
    const CubeGrid& g = w.results.cube;
    EXPECT_EQ(g.CubeMOList, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(g.CubeMOCount, 3);
    EXPECT_EQ(g.nzcube, 40);
    EXPECT_DOUBLE_EQ(g.CubeStepY, 0.25);
    EXPECT_DOUBLE_EQ(g.CubeOriginZ, -3.0);
    ASSERT_EQ(g.CubeValues.size(), 4u * 3 * 40 * 3);
    // The orbital index runs fastest, so the three values of a point lie side by side. This is the
    // last element of the grid: the last point and the third orbital, counted from 0.
    EXPECT_DOUBLE_EQ(g.CubeValues[CubeValueIndex(g, 3, 2, 39, 2)], CubeFixtureValue(3, 2, 39, 2));
    EXPECT_DOUBLE_EQ(g.CubeValues[CubeValueIndex(g, 1, 0, 7, 1)], CubeFixtureValue(1, 0, 7, 1));
    EXPECT_EQ(w.results.orbitals.BasisSet, "STO3");
    EXPECT_FALSE(w.results.orbitals.IsUHF);
    EXPECT_EQ(w.mol.MaxAtmNum, 3);  // from the $DATA group
    EXPECT_TRUE(w.menu.CUBEMOViewer1.Enabled);
    EXPECT_TRUE(w.menu.MOProperties.Enabled);
    EXPECT_TRUE(w.session.PunchFromFile);
    EXPECT_TRUE(w.log.Contains("Extraction of CUBE MO : Done"));
    // No output lies beside the punch file: said once, by the first of the two readers of it.
    EXPECT_EQ(test::CountEntries(w.log, "Warning: The corresponding GAMESS Output does not exist."), 1);
}

TEST_F(CubeOrbitalLoading, BetaOrbitalsMakeTheSetUnrestricted) {
    ResultsWorld w;
    // A list line is known by its length, 12 + 2 * 5 = 22 characters here. A carriage return left
    // at its end would make it 23 and the list would be lost.
    LoadCubeMO(w, test::WriteTempFile("uhf.dat", PunchWaterData() + OrbitalCubeGroup({5, -5}, 2, 2, 41, CubeWater(), "\r\n")));
    // A negative number in the list stands for a beta orbital, and one of them is enough.
    EXPECT_TRUE(w.results.orbitals.IsUHF);
    EXPECT_EQ(w.results.cube.CubeMOList, (std::vector<int>{5, -5}));
    EXPECT_EQ(w.results.cube.CubeValues.size(), 2u * 2 * 41 * 2);
}

// After divinylbenzene's output, a water punch of orbital cubes: the model is water, and the
// orbital set holds nothing of divinylbenzene's 60 orbitals (the cube's spin and basis describe
// an empty set, which its own output would fill), while the cube keeps its list and grid.
TEST_F(CubeOrbitalLoading, AfterAnotherMoleculesOutputTheOrbitalSetIsEmptied) {
    VEXEL_REQUIRE_REAL_OUTPUT(output, "gamess-us-2017/dvb_sp.out");
    TStringList seed;
    ASSERT_TRUE(seed.TryLoadFromFile(test::SourceFile("fuzz/seeds/water_cube_mo.dat")));
    ResultsWorld w;
    test::LoadGamessOutput(w, output);
    // A reference, so the checks below look at the same set before and after the second load.
    const OrbitalSet& o = w.results.orbitals;
    ASSERT_EQ(w.mol.MaxAtmNum, 20) << w.log.Text();
    // The first load has to leave a full set, or finding it empty later would prove nothing.
    ASSERT_EQ(o.NumMO, 60);
    ASSERT_EQ(o.MOCoef.size(), 60u);
    ASSERT_FALSE(o.IsUHF);
    LoadCubeMO(w, test::WriteTempFile("water.dat", PunchWaterData() + seed.Text(LineBreak::LF)));
    ASSERT_TRUE(w.log.Contains("Extraction of CUBE MO : Done")) << w.log.Text();
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(o.NumMO, 0);
    EXPECT_TRUE(o.MOCoef.empty());
    EXPECT_TRUE(o.MOEnergy.empty());
    EXPECT_TRUE(o.MOSymmetry.empty());
    EXPECT_TRUE(o.MoleculeAtoms.empty());
    // The row count must not exceed the rows held, or a loop over it would run past the end of the
    // emptied MOCoef.
    EXPECT_LE(static_cast<size_t>(OrbitalRowCount(o)), o.MOCoef.size());
    EXPECT_TRUE(o.IsUHF);  // the list holds beta orbital 1
    EXPECT_EQ(o.BasisSet, "STO3");
    // The viewers of the orbital set have nothing left to show, while the cube viewer is enabled
    // by its own grid.
    EXPECT_FALSE(w.menu.GAMESSMOViewer1.Enabled);
    EXPECT_FALSE(w.menu.MolecularOrbitalViewer1.Enabled);
    const CubeGrid& g = w.results.cube;
    EXPECT_EQ(g.CubeMOList, (std::vector<int>{1, 2, -1}));
    EXPECT_TRUE(CubeOrbitalsReady(g));
    // 2 x 2 x 3 points with three orbitals each, 36 values.
    EXPECT_EQ(g.CubeValues.size(), 2u * 2 * 3 * 3);
    EXPECT_TRUE(w.menu.CUBEMOViewer1.Enabled);
}

TEST_F(CubeOrbitalLoading, BrokenGridKeepsModelAndGrid) {
    // Two orbitals over five planes give ten values a column, a line of six and a line of four.
    std::string text = PunchWaterData() + OrbitalCubeGroup({1, 2}, 2, 2, 5, CubeWater());
    text = text.substr(0, text.size() - 40);  // the last column cut short
    ResultsWorld w;
    w.mol.MaxAtmNum = 0;
    w.results.cube.CubeValues = {9};
    // Set against the file, whose orbitals 1 and 2 have no beta among them: a spin stored before
    // the grid was checked would turn this to false.
    w.results.orbitals.IsUHF = true;
    LoadCubeMO(w, test::WriteTempFile("short.dat", text));
    EXPECT_TRUE(w.log.Contains("##### The orbital grid is not read; the model and the previous grid are kept."));
    EXPECT_EQ(w.results.cube.CubeValues, std::vector<double>{9});
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
    EXPECT_TRUE(w.results.orbitals.IsUHF);
    EXPECT_FALSE(w.menu.CUBEMOViewer1.Enabled);
    // A fresh world for a file whose only cube group is a density. For this loader it holds no
    // orbitals, so it is refused with a warning.
    ResultsWorld d;
    LoadCubeMO(d, test::WriteTempFile("dens.dat", TitledCubeGroup("ELECTRON DENSITY", 2, 2, 2, CubeWater())));
    EXPECT_TRUE(d.log.Contains("Warning: Loaded file does not contain $CUBE MO data!"));
    EXPECT_FALSE(d.menu.CUBEMOViewer1.Enabled);
}

// The list lines by their lengths: 12 + 5n characters hold n numbers from column 13, other
// lengths none; the header is the first line of exactly 43 characters.
TEST(CubeOrbitalList, ReadsFieldsOfTheListLinesUpToTheHeader) {
    // One field of 4 and three of 13 characters make the 43 by which the header is known.
    const std::string header = Format("%4d%13.6f%13.6f%13.6f", 3, -2.0, -2.5, -3.0);
    ASSERT_EQ(header.size(), 43u);
    // Twelve numbers fill 12 + 60 = 72 characters. The other three go on a second line, again from
    // column 13.
    const std::string fifteen = " Orbitals #     1    2    3    4    5    6    7    8    9   10   11   12";
    struct Case {
        const char* Name;
        std::vector<std::string> List;
        bool Found;
        std::vector<int> Numbers;
        int Lines;
    };
    // 27 characters are 12 + 3 * 5 and hold three numbers. With one blank more, 28 - 12 = 16 is no
    // multiple of 5 and the line holds none. The last field is the number of list lines read, two
    // for fifteen orbitals.
    const std::vector<Case> cases = {
        {"three numbers on 27 characters", {" Orbitals #     1    2    3"}, true, {1, 2, 3}, 1},
        {"one trailing blank more holds none", {" Orbitals #     1    2    3 "}, false, {}, 0},
        {"fifteen over two lines", {fifteen, "               13   14   15"}, true,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 2},
        {"beta orbitals", {" Orbitals #     5   -5"}, true, {5, -5}, 1},
        {"a field that is no number", {" Orbitals #     1    x"}, false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TStringList punch{" $CUBE", " MOLECULAR ORBITALS ON A GRID"};
        for (const std::string& l : c.List) punch.Add(l);
        punch.Add(header);
        // Starts with a number that no case contains, so that a list that was added to instead of
        // replaced would show.
        std::vector<int> list{99};
        int lines = -1;
        EXPECT_EQ(ReadCubeOrbitalList(punch, 0, list, lines), c.Found);
        // After a failure the list and the line count are not compared; only the return value
        // counts.
        if (!c.Found) continue;
        EXPECT_EQ(list, c.Numbers);
        EXPECT_EQ(lines, c.Lines);
    }
    // No header line: no list.
    std::vector<int> list;
    int lines = 0;
    // The list line has 17 characters, a valid length for one number, so the refusal comes from
    // the header that does not follow.
    EXPECT_FALSE(ReadCubeOrbitalList(TStringList{" $CUBE", " t", " Orbitals #     1"}, 0, list, lines));
}

}  // namespace
}  // namespace vexel
