/*
 * Tests the loader of GAMESS molecular dynamics trajectories with texts built column by column,
 * checking the arrays of the steps, the bonds kept per point, the point files and the viewer's
 * menu item. MdHeader and MdAtomLine write single lines, MdText joins them into blocks, and LoadMd
 * hands the file over through the open prompt. A load writes its point files into a folder named
 * like the loaded file with _MD added, and makes it the working folder, so the loading tests use
 * temporary files.
 */
#include "results/GamessMdReader.h"

#include "results/FchkReaders.h"

#include <gtest/gtest.h>

#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/StructureRoad.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::ResultsWorld;

// Coordinates are in Angstrom and are not converted: 2.5 in the text must be 2.5 in MdX, unlike
// the checkpoint entries, which hold bohr.
struct MdAtom {
    int Number;
    double X, Y, Z;
};

// A header line by its columns: potential 5-31, kinetic 36-54, time 59-69, temperature 73-79.
std::string MdHeader(double potential, double kinetic, double time, double temperature) {
    // The literals are part of the layout. Four characters, then 27 give columns 5 to 31; four
    // more, then 19 give 36 to 54. A blank added or lost would move the fields behind it.
    return Format(" P= %27.10f K= %19.10f T= %11.4f T=%7.2f", potential, kinetic, time, temperature);
}

std::string MdAtomLine(const MdAtom& a) { return Format("%3d %15.8f%15.8f%15.8f", a.Number, a.X, a.Y, a.Z); }

std::string MdText(const std::vector<std::vector<MdAtom>>& points) {
    std::string s;
    for (size_t i = 0; i < points.size(); ++i) {
        // The atom count opens only the first block; later ones have a marker line in its place. A
        // block is thus one such line, one header and one line an atom, five lines for water, and
        // all points need as many atoms as the first.
        s += (i == 0 ? Format("%11d", static_cast<int>(points[i].size())) : std::string(" next point")) + "\n";
        // Values that differ from point to point: the second one gets -76.001, 0.02, 0.5 and 301,
        // which the first test looks for.
        s += MdHeader(-76.0 - 0.001 * static_cast<double>(i), 0.01 * static_cast<double>(i + 1),
                      0.5 * static_cast<double>(i), 300.0 + static_cast<double>(i)) +
             "\n";
        for (const MdAtom& a : points[i]) s += MdAtomLine(a) + "\n";
    }
    return s;
}

// Water whose first O-H bond breaks at the second point.
std::vector<std::vector<MdAtom>> BreakingWater() {
    return {{{8, 0, 0, 0}, {1, 0.96, 0, 0}, {1, -0.24, 0.93, 0}}, {{8, 0, 0, 0}, {1, 2.5, 0, 0}, {1, -0.24, 0.93, 0}}};
}

void LoadMd(ResultsWorld& w, const std::string& path) {
    w.prompts.AnswerOpen(path);
    ResultsContext rc = w.Rc();
    LoadGamessMdTrajectory(rc);
}

class MdLoading : public test::InOwnFolder {};

TEST_F(MdLoading, EachPointKeepsItsOwnBondsAndFile) {
    ResultsWorld w;
    const std::string path = test::WriteTempFile("run.trj", MdText(BreakingWater()));
    LoadMd(w, path);
    const MdTrajectory& md = w.results.md;
    ASSERT_EQ(md.MdStepCount, 2);
    EXPECT_EQ(md.MdBondCount, (std::vector<int32_t>{2, 1}));
    // Atoms are numbered from 1: the one bond left at the second point joins atom 1, the oxygen,
    // to atom 3, the second hydrogen. The indexes are the point, then the end of the bond.
    EXPECT_EQ(md.MdBondList[1][0], (std::vector<int32_t>{1}));
    EXPECT_EQ(md.MdBondList[1][1], (std::vector<int32_t>{3}));
    EXPECT_DOUBLE_EQ(md.MdPotential[1], -76.001);
    EXPECT_DOUBLE_EQ(md.MdKinetic[1], 0.02);
    EXPECT_DOUBLE_EQ(md.MdTime[1], 0.5);
    EXPECT_DOUBLE_EQ(md.MdTemperature[1], 301.0);
    EXPECT_DOUBLE_EQ(md.MdX[1][1], 2.5);
    EXPECT_TRUE(FileExists(path + "_MD/MD_0.pdb"));
    TStringList last;
    ASSERT_TRUE(last.TryLoadFromFile(path + "_MD/MD_1.pdb"));
    EXPECT_EQ(last[last.Count() - 1], "END");
    // The model holds the last point; the working folder is the point folder.
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_NEAR(w.mol.AtomX[1], 2.5, 1e-9);
    EXPECT_EQ(w.mol.BondCount, 1);
    EXPECT_EQ(IncludeTrailingPathDelimiter(GetCurrentDir()), IncludeTrailingPathDelimiter(path + "_MD"));
    EXPECT_TRUE(w.menu.GamessMDTrajectoryViewer1.Enabled);
    EXPECT_TRUE(w.log.Contains("2 points of Gamess MD Trajectory was loaded."));
}

// The bonds kept per point are those the structure builder makes of the point's file.
TEST_F(MdLoading, PointBondsEqualAFullBuild) {
    // A chain, hydrogens around it, and a crowd of ten atoms within bonding distance of one
    // carbon (more partners than a CONECT line holds).
    std::vector<std::vector<MdAtom>> points(3);
    for (int p = 0; p < 3; ++p) {
        for (int a = 0; a < 12; ++a) points[static_cast<size_t>(p)].push_back({6, 1.45 * a + 0.07 * p, 0.1 * (a % 2), 0});
        // The shift of 0.0003 a point is finer than the three decimals of a PDB coordinate, so
        // lengths taken from the unrounded values could differ from those of the point's file in
        // the exact comparisons below.
        for (int a = 0; a < 12; ++a)
            points[static_cast<size_t>(p)].push_back({1, 1.45 * a + 0.0003 * p, 1.05 + 0.2 * p, 0.3 * (a % 3)});
        for (int a = 0; a < 10; ++a)
            points[static_cast<size_t>(p)].push_back(
                {6, 30 + 1.2 * std::cos(a * 0.6), 1.2 * std::sin(a * 0.6), 0.12 * a - 0.5 * p});
        // The centre of the crowd comes last, behind its ten neighbours, which lie on a circle of
        // radius 1.2 around it and climb by 0.12 from one to the next.
        points[static_cast<size_t>(p)].push_back({6, 30, 0, 0});
    }
    ResultsWorld w;
    const std::string path = test::WriteTempFile("crowd.trj", MdText(points));
    LoadMd(w, path);
    const MdTrajectory md = w.results.md;
    ASSERT_EQ(md.MdStepCount, 3);
    for (size_t i = 0; i < 3; ++i) {
        // A fresh world builds the point from its file alone, so nothing of the first load can
        // help it. Lengths and angles are compared exactly, which only holds if the loader starts
        // from the same rounded coordinates.
        ResultsWorld b;
        ASSERT_TRUE(b.mol.PdbBuffer.TryLoadFromFile(path + "_MD/MD_" + IntToStr(static_cast<int64_t>(i)) + ".pdb"));
        ModelContext ctx = b.Context();
        ASSERT_TRUE(BuildRoadModel(ctx));
        ASSERT_EQ(md.MdBondCount[i], b.mol.BondCount) << i;
        for (size_t k = 0; k < static_cast<size_t>(b.mol.BondCount); ++k) {
            EXPECT_EQ(md.MdBondList[i][0][k], b.mol.BondList[0][k]) << i << " " << k;
            EXPECT_EQ(md.MdBondList[i][1][k], b.mol.BondList[1][k]) << i << " " << k;
            EXPECT_EQ(md.MdBondLength[i][k], b.mol.BondLength[k]) << i << " " << k;
            EXPECT_EQ(md.MdBondAngles[i][0][k], b.mol.BondAngles[0][k]) << i << " " << k;
            EXPECT_EQ(md.MdBondAngles[i][1][k], b.mol.BondAngles[1][k]) << i << " " << k;
        }
    }
}

// A file whose blocks are not where the atom count puts them, or whose fields do not convert,
// leaves the model and the MD set of the load before.
TEST_F(MdLoading, RefusalsKeepModelAndTrajectory) {
    const std::string good = MdText(BreakingWater());
    std::string shifted = good;  // a block one line longer than the count says
    shifted.insert(shifted.find(" next point"), MdAtomLine({1, 5, 5, 5}) + "\n");
    std::string badCoordinate = good;
    // The replacement is as long as the number, ten characters, so the columns hold and only the
    // conversion can fail. The same is true of the 14 characters in the header case.
    badCoordinate.replace(badCoordinate.rfind("2.50000000"), 10, "2.5x000000");
    std::string extraHeader = good + MdHeader(-1, 0, 0, 0) + "\n";
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"a block longer than the count", shifted},
        {"a coordinate that is not a number", badCoordinate},
        {"an energy line without its block", extraHeader},
        {"no atom count", "  three\n" + good.substr(good.find('\n') + 1)},
        {"a header field that is not a number", [&] {
             std::string s = good;
             s.replace(s.find("-76.0000000000"), 14, "-76.00000000x0");
             return s;
         }()},
    };
    for (const Case& c : cases) {
        ResultsWorld w;
        // One point only, against the two of the damaged texts, so a step count of 1 afterwards
        // can only come from this load.
        LoadMd(w, test::WriteTempFile("good.trj", MdText({BreakingWater()[0]})));
        ASSERT_EQ(w.results.md.MdStepCount, 1);
        const std::vector<double> x = w.mol.AtomX;
        const std::string bad = test::WriteTempFile("bad.trj", c.text);
        LoadMd(w, bad);
        EXPECT_TRUE(w.log.Contains("Warning: Loaded file does NOT contain Gamess MD Trajectory.")) << c.what;
        EXPECT_EQ(w.results.md.MdStepCount, 1) << c.what;
        EXPECT_EQ(w.results.md.MdX.size(), 1u) << c.what;
        EXPECT_EQ(w.mol.MaxAtmNum, 3) << c.what;
        EXPECT_EQ(w.mol.AtomX, x) << c.what;
        // The last point's coordinate can be the bad one, so the whole text has to be checked
        // before the first point file is written.
        EXPECT_FALSE(FileExists(bad + "_MD/MD_0.pdb")) << c.what;
    }
}

TEST_F(MdLoading, AFileWithoutEnergyLinesIsNotTaken) {
    ResultsWorld w;
    w.menu.GamessMDTrajectoryViewer1.Enabled = true;
    LoadMd(w, test::WriteTempFile("other.trj", "          3\n plain line\n"));
    EXPECT_TRUE(w.log.Contains("---------New Gamess MD Trajectory --------"));
    EXPECT_TRUE(w.log.Contains("Warning: Loaded file does NOT contain Gamess MD Trajectory."));
    EXPECT_FALSE(w.log.Contains("Warning: File does not exist : Gamess MD Trajectory"));
    EXPECT_FALSE(w.menu.GamessMDTrajectoryViewer1.Enabled);
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
}

TEST(MdSize, TheEstimateRefusesWhatCannotBeCounted) {
    EXPECT_GT(MdTrajectoryBytes(10000, 100), 0);
    // The product alone is 2 to the power of 70, beyond a 64-bit integer; -1 reports that, as it
    // does a negative count, instead of a wrapped size.
    EXPECT_EQ(MdTrajectoryBytes(int64_t{1} << 40, int64_t{1} << 30), -1);
    EXPECT_EQ(MdTrajectoryBytes(-1, 3), -1);
}

}  // namespace
}  // namespace vexel

namespace vexel {
namespace {

// The fixture the MD viewer is tried with: water whose first O-H bond breaks along the run.
TEST_F(MdLoading, OwnFixtureBreaksABond) {
    test::ResultsWorld w;
    // The fixture is copied first because the point folder is created beside the loaded file,
    // which would otherwise be the fixture folder. The copy is written with LF line ends.
    const std::string path = test::WriteTempFile("water_md.trj", [] {
        TStringList l;
        l.LoadFromFile(test::OwnFixture("results/water_md.trj"));
        return l.Text(LineBreak::LF);
    }());
    LoadMd(w, path);
    const MdTrajectory& md = w.results.md;
    ASSERT_EQ(md.MdStepCount, 10);
    EXPECT_EQ(md.MdBondCount.front(), 2);
    EXPECT_EQ(md.MdBondCount.back(), 1);
    EXPECT_DOUBLE_EQ(md.MdTemperature.back(), 255.0);
    ASSERT_TRUE(w.menu.GamessMDTrajectoryViewer1.Enabled);
    // Another model leaves the points without their model: the viewer's item goes.
    w.prompts.AnswerOpen(test::OwnFixture("results/water_traj.fchk"));
    ResultsContext rc = w.Rc();
    LoadGaussianFchkTrajectory(rc);
    EXPECT_EQ(w.results.traj.TrajStepCount, 12);
    EXPECT_FALSE(w.menu.GamessMDTrajectoryViewer1.Enabled);
}

}  // namespace
}  // namespace vexel
