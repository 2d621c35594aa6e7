/*
 * Checks how an isosurface is picked out of a density or potential grid as a shell of grid points,
 * and how near neighbours among them are joined into a mesh. The texts of the request are parsed
 * first, then the grid is matched against the cube's current frame, and then the points, counts
 * and flags in the globals are replaced. A false result means the request was refused and earlier
 * results stay; finding no point still returns true. The last test repeats the frame check with
 * grids read from punch files.
 */
#include "app/IsoSurfaceExtraction.h"

#include <gtest/gtest.h>

#include "platform/Prompts.h"
#include "results/IsoSurface.h"
#include "results/PunchCubeOrbitals.h"
#include "results/PunchDensityGrids.h"
#include "tests/results/CubeFixtures.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

class IsoSurfaceExtraction : public ::testing::Test {
protected:
    // A cube of n x 1 x 1 points, 0.5 bohr apart, holding values.
    void Density(const std::vector<double>& values) {
        CubeGrid& c = ws.results.cube;
        c.nxcube = static_cast<int>(values.size());
        c.nycube = c.nzcube = 1;
        c.CubeStepX = c.CubeStepY = c.CubeStepZ = 0.5;
        c.DisplayDensityGrid = values;
        c.ElDensReady = true;
        // Recorded after the counts and steps are set, because the frame is built from the cube as
        // it stands. Density and Potential share those counts, so a later load can change them
        // under an older grid; the recorded frame is how extraction notices.
        c.DensityFrame = CubeFrameOf(c);
    }
    void Potential(const std::vector<double>& values) {
        CubeGrid& c = ws.results.cube;
        c.nxcube = static_cast<int>(values.size());
        c.nycube = c.nzcube = 1;
        c.CubeStepX = c.CubeStepY = c.CubeStepZ = 0.5;
        c.ElPotGrid = values;
        c.ElPotReady = true;
        c.PotentialFrame = CubeFrameOf(c);
    }
    Workspace ws;
    // The isovalue, the shell thickness and whether to build the mesh. With these texts a point
    // counts when its value lies strictly between 0.1 and 0.11.
    IsoSurfaceRequest request{"0.1", "0.01", true};
};

TEST_F(IsoSurfaceExtraction, DensityShellPointsAndTheirMesh) {
    // Points 0.2646 Angstrom apart: neighbours in the shell are joined, the next but one not.
    Density({0.105, 0.105, 0.5, 0.105, 0.104, 0.1});
    ws.menu.Verbose1.Checked = true;
    ASSERT_TRUE(ExtractIsoDens(ws, request));
    const MainWindowGlobals& g = ws.globals;
    EXPECT_TRUE(g.IsoDensShown);
    // 0.5 lies above the shell and 0.1 exactly on its lower edge, which is excluded, so grid
    // points 0, 1, 3 and 4 remain. Shell point 2 is therefore grid point 3, which gives the factor
    // 3 in its x below.
    ASSERT_EQ(g.NumIsoDensPoint, 4);
    EXPECT_DOUBLE_EQ(g.IsoDensX[2], 3 * 0.5 * 0.529177249);
    EXPECT_TRUE(ws.log.Contains("Number of IsoDens Point : 4"));
    EXPECT_TRUE(g.ShowElDensMesh);
    ASSERT_EQ(g.ElDensMeshCount, 2);  // grid points 0-1 and 3-4; 1-3 are 0.529 apart
    EXPECT_DOUBLE_EQ(g.ElDensMeshX[0][1], g.IsoDensX[2]);
    EXPECT_DOUBLE_EQ(g.ElDensMeshX[1][1], g.IsoDensX[3]);
}

TEST_F(IsoSurfaceExtraction, NoPointKeepsTheArraysAndGivesAnEmptyMesh) {
    Density({0.105, 0.105});
    ASSERT_TRUE(ExtractIsoDens(ws, request));
    request.Edit1 = "0.5";
    ASSERT_TRUE(ExtractIsoDens(ws, request));
    const MainWindowGlobals& g = ws.globals;
    EXPECT_FALSE(g.IsoDensShown);
    EXPECT_EQ(g.NumIsoDensPoint, 0);
    // The old coordinates stay in the arrays, so readers must go by NumIsoDensPoint and not by the
    // array size.
    EXPECT_EQ(g.IsoDensX.size(), 2u);
    EXPECT_EQ(g.ElDensMeshCount, 0);
    EXPECT_TRUE(ws.log.Contains("No isosurface found. Adjust isosurface value and thickness."));
    // Without "Mesh surface" the mesh keeps what it had.
    ws.globals.ElDensMeshCount = 7;
    ws.globals.ShowElDensMesh = false;
    request = {"0.1", "0.01", false};
    ASSERT_TRUE(ExtractIsoDens(ws, request));
    EXPECT_EQ(g.ElDensMeshCount, 7);
    EXPECT_FALSE(g.ShowElDensMesh);
}

TEST_F(IsoSurfaceExtraction, TextsThatAreNotNumbersChangeNothing) {
    Density({0.105});
    ws.globals.NumIsoDensPoint = 3;
    // An empty text is refused here just like "x". Replacing it by 0.00 is the work of
    // CalculateIsosurfaceAndShow, which sits above these functions.
    for (IsoSurfaceRequest r : {IsoSurfaceRequest{"x", "0.01", true}, IsoSurfaceRequest{"0.1", "", true}}) {
        EXPECT_FALSE(ExtractIsoDens(ws, r));
        EXPECT_FALSE(ExtractIsoPot(ws, r));
    }
    EXPECT_EQ(ws.globals.NumIsoDensPoint, 3);
}

// The $CUBE orbital reader takes a new frame and keeps the density of an earlier load: the
// density is never read through the other frame.
TEST_F(IsoSurfaceExtraction, GridOfAnotherFrameIsRefusedNeverReadPastItsEnd) {
    Density({0.105, 0.105});
    Potential({0.105, -0.105});
    ws.results.cube.DensityFrame = ws.results.cube.PotentialFrame;
    // The frame now calls for 40 * 40 * 1 = 1600 values while each grid holds 2, so indexing by
    // the frame would run far past the end.
    ws.results.cube.nxcube = 40;
    ws.results.cube.nycube = 40;
    ws.globals.NumIsoDensPoint = 9;
    EXPECT_FALSE(ExtractIsoDens(ws, request));
    EXPECT_FALSE(ExtractIsoPot(ws, request));
    EXPECT_EQ(ws.globals.NumIsoDensPoint, 9);
    EXPECT_FALSE(ws.globals.HasPosElPot);
    // Same counts, another origin: still another frame.
    ws.results.cube.nxcube = 2;
    ws.results.cube.nycube = 1;
    ws.results.cube.CubeOriginX = 3;
    EXPECT_FALSE(ExtractIsoDens(ws, request));
    // A grid nobody recorded a frame for is read when its size fits.
    ws.results.cube.DensityFrame = GridFrame{};
    EXPECT_TRUE(ExtractIsoDens(ws, request));
    ws.results.cube.DisplayDensityGrid.push_back(1);
    EXPECT_FALSE(ExtractIsoDens(ws, request));
    EXPECT_NE(ws.log.Text().find("does not lie on the grid frame"), std::string::npos);
}

TEST_F(IsoSurfaceExtraction, EngineDensityIsPlacedByItsBoxWhateverCubeCameBefore) {
    // Leaves a cube with its own counts and steps behind; the engine density published next must
    // not be placed by them.
    Density({0.105, 0.105, 0.105});
    PublishEngineDensity(ws.results.cube, CubeGrid::DensitySource::FirstEngine, EngineFrame(1, 1, 2, -1, 2, 5, 0.3),
                         {0.105, 0.0});
    ASSERT_TRUE(ExtractIsoDens(ws, request));
    ASSERT_EQ(ws.globals.NumIsoDensPoint, 1);
    // The x and z given to EngineFrame come back unchanged, without the factor from bohr that the
    // cube grids get.
    EXPECT_DOUBLE_EQ(ws.globals.IsoDensX[0], -1);
    EXPECT_DOUBLE_EQ(ws.globals.IsoDensZ[0], 5);
}

TEST_F(IsoSurfaceExtraction, PotentialWithPositivePointsOnlyKeepsTheNegativeArrays) {
    MainWindowGlobals& g = ws.globals;
    // Marker values: after a run without negative points the coordinates must still be 9, 9, while
    // the mesh count must drop from 5 to 0.
    g.IsoPotNegX = {9, 9};
    g.ElPotNegMeshCount = 5;
    // Only the two 0.105 values count. -0.1 and -0.11 sit exactly on the edges of the negative
    // shell, which are excluded as on the positive side.
    Potential({0.105, 0.105, -0.1, -0.11, 0.3});
    ws.menu.Verbose1.Checked = true;
    ASSERT_TRUE(ExtractIsoPot(ws, request));
    EXPECT_TRUE(g.HasPosElPot);
    EXPECT_FALSE(g.HasNegElPot);
    EXPECT_EQ(g.NumIsoPotPosPoint, 2);
    EXPECT_EQ(g.NumIsoPotNegPoint, 0);
    EXPECT_EQ(g.IsoPotNegX, (std::vector<double>{9, 9}));
    EXPECT_EQ(g.ElPotPosMeshCount, 1);
    EXPECT_EQ(g.ElPotNegMeshCount, 0);
    EXPECT_TRUE(g.ShowElPotMesh);
    EXPECT_TRUE(ws.log.Contains("IsoPot Point --- Positive : 2  Negative : 0"));
    // -0.105 is negative, -0.1 and -0.11 are not.
    Potential({-0.105, -0.1, -0.11});
    ASSERT_TRUE(ExtractIsoPot(ws, request));
    EXPECT_EQ(g.NumIsoPotNegPoint, 1);
    EXPECT_FALSE(g.HasPosElPot);
    EXPECT_EQ(g.IsoPotPosX.size(), 2u);
}

TEST_F(IsoSurfaceExtraction, EmptyGridFindsNothing) {
    EXPECT_TRUE(ExtractIsoDens(ws, request));
    EXPECT_TRUE(ExtractIsoPot(ws, request));
    EXPECT_EQ(ws.globals.NumIsoDensPoint, 0);
    EXPECT_FALSE(ws.globals.IsoDensShown);
    // Each kind reports its empty result, giving two entries for the two calls.
    EXPECT_EQ(ws.log.Entries().size(), 2u);
}

TEST_F(IsoSurfaceExtraction, TheButtonShowsTheKindInTheStickWithSurfaceModel) {
    Density({0.105});
    ws.mol.BallAndStickMode = true;
    ASSERT_TRUE(CalculateIsosurfaceAndShow(ws, request, true));
    EXPECT_TRUE(ws.mol.StickWithSurfaceMode);
    EXPECT_FALSE(ws.mol.BallAndStickMode);
    EXPECT_TRUE(ws.session.ShowElDens);
    EXPECT_FALSE(ws.session.ShowElPot);
    // Empty edits stand for 0.00: a shell of no thickness.
    EXPECT_TRUE(CalculateIsosurfaceAndShow(ws, IsoSurfaceRequest{"0.1", "", false}, true));
    // With a thickness of 0.00 both edges coincide at 0.1 and nothing lies strictly between them,
    // so the one point found before is gone, yet the call succeeds.
    EXPECT_EQ(ws.globals.NumIsoDensPoint, 0);
}

class PunchGridsThenIsosurface : public test::InOwnFolder {};

// The real readers: a density and potential punch, then a $CUBE orbital punch on another grid,
// which keeps the density and potential of the first load and takes its own frame.
TEST_F(PunchGridsThenIsosurface, OrbitalCubeOnAnotherGridLeavesTheDensityUnread) {
    Workspace ws;
    ScriptedPrompts prompts;
    ws.prompts = &prompts;
    const std::string grids = test::WriteTempFile(
        "grids.dat", test::TitledCubeGroup("ELECTRON DENSITY", 5, 5, 5, test::CubeWater()) +
                         test::TitledCubeGroup("ES POTENTIAL", 5, 5, 5, test::CubeWater(), -1));
    // The model of the orbital load comes from its $DATA group.
    const std::string water =
        " $DATA\nwater\nC1       0\nO           8.0      0.0000000000      0.0000000000      0.1164000000\n"
        "   STO     3\n\nH           1.0      0.0000000000      0.7568000000     -0.4710000000\n   STO     3\n\n"
        "H           1.0      0.0000000000     -0.7568000000     -0.4710000000\n   STO     3\n\n $END\n";
    const std::string orbitals =
        test::WriteTempFile("orbitals.dat", water + test::OrbitalCubeGroup({3, 4}, 3, 3, 3, test::CubeWater()));
    // The answer must be queued before the load that asks for a file name.
    prompts.AnswerOpen(grids);
    ResultsContext rc = ws.ResultsCtx();
    LoadNewGAMESSPunchpunforElDensElPot1Click(rc);
    ASSERT_TRUE(ws.results.cube.ElDensReady && ws.results.cube.ElPotReady) << ws.log.Text();
    const IsoSurfaceRequest request{"0.1", "0.01", true};
    ASSERT_TRUE(ExtractIsoDens(ws, request));
    ASSERT_TRUE(ExtractIsoPot(ws, request));
    EXPECT_EQ(ws.globals.NumIsoDensPoint, 5);
    EXPECT_EQ(ws.globals.NumIsoPotNegPoint, 5);
    prompts.AnswerOpen(orbitals);
    LoadNewGAMESSPunchpunforCubeMOClick(rc);
    ASSERT_EQ(ws.results.cube.nxcube, 3) << ws.log.Text();
    ASSERT_EQ(ws.results.cube.DisplayDensityGrid.size(), 125u);
    // The density still has 5 * 5 * 5 = 125 values, but the frame now describes 3 * 3 * 3 = 27.
    // Reading on would stay within the array and give wrong places, so the size alone would not
    // protect it.
    EXPECT_FALSE(ExtractIsoDens(ws, request));
    EXPECT_FALSE(ExtractIsoPot(ws, request));
    // The points of the first extraction survive both refusals.
    EXPECT_EQ(ws.globals.NumIsoDensPoint, 5);
    EXPECT_EQ(ws.globals.IsoDensX.size(), 5u);
    // A new density load brings its own frame again.
    prompts.AnswerOpen(grids);
    LoadNewGAMESSPunchpunforElDensElPot1Click(rc);
    EXPECT_TRUE(ExtractIsoDens(ws, request));
}

}  // namespace
}  // namespace vexel
