/*
 * Checks how a list of atoms becomes the regular grid on which orbitals are evaluated.
 * MakeGridParams turns points per Angstrom and a box limit into the step and the reach in nodes.
 * PrepareMOGridFrame then snaps the atoms to that step, bounds them with the limit on each side
 * and works out their node indices. FrameOf joins the two calls for tests that expect success,
 * while the refusal test calls them directly to look at the failure result.
 */
#include "mogrid/MOGridFrame.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/AtomModel.h"

namespace vexel {
namespace {

using FrameAtom = test::PlacedAtom;

Molecule FrameModel(const std::vector<FrameAtom>& atoms) { return test::ModelOfAtoms(atoms); }

// EXPECT rather than ASSERT, because gtest's fatal assertions need a function returning void; a
// refusal is recorded and the frame still comes back.
MOGridFrame FrameOf(const std::vector<FrameAtom>& atoms, int32_t points = 8, int32_t limit = 2) {
    MOGridFrame f;
    std::string problem;
    EXPECT_TRUE(PrepareMOGridFrame(FrameModel(atoms), MakeGridParams(points, limit), f, problem)) << problem;
    return f;
}

TEST(GridParameters, AllThreeComeFromBothBoxes) {
    struct Case {
        int32_t points, limit, gppa;
        double gr;
    };
    // GPPA is points times limit and GR is limit over GPPA, so 6 and 3 give 18 nodes and a step of
    // 3/18.
    const std::vector<Case> cases = {{8, 2, 16, 0.125}, {2, 2, 4, 0.5}, {16, 5, 80, 0.0625}, {6, 3, 18, 3.0 / 18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " per Angstrom, limit " + std::to_string(c.limit));
        const GridParams p = MakeGridParams(c.points, c.limit);
        EXPECT_EQ(p.GridLimit, c.limit);
        EXPECT_EQ(p.GPPA, c.gppa);
        EXPECT_EQ(p.GR, c.gr);
    }
}

TEST(GridFrame, OneAtomAtTheOriginSpansTheLimitOnEachSide) {
    const MOGridFrame f = FrameOf({{"C", 0, 0, 0}});
    EXPECT_EQ(f.GridXmin, -2);
    EXPECT_EQ(f.GridXmax, 2);
    EXPECT_EQ(f.GridZmin, -2);
    EXPECT_EQ(f.GridYmax, 2);
    // From -2 to 2 in steps of 0.125 there are 32 intervals, hence 33 nodes, and the atom sits at
    // (0 + 2) / 0.125 = 16.
    EXPECT_EQ(f.NumGridX, 33);
    EXPECT_EQ(f.NumGridY, 33);
    EXPECT_EQ(f.NumGridZ, 33);
    EXPECT_EQ(f.NodeCount(), 33 * 33 * 33);
    EXPECT_EQ(f.AtomGridIX[0], 16);
    EXPECT_EQ(f.AtomGridIY[0], 16);
    EXPECT_EQ(f.AtomGridIZ[0], 16);
    const GridFrame g = f.Frame(0.125);
    EXPECT_EQ(g.nx, 33);
    EXPECT_EQ(g.X(0), -2);
    EXPECT_EQ(g.Z(32), 2);
    EXPECT_EQ(g.Scale, 1.0);
}

TEST(GridFrame, CoordinatesSnapToTheGridWithTiesToEven) {
    struct Case {
        double x;
        int32_t points, limit;
        double snapped;
    };
    const std::vector<Case> cases = {
        {0.0625, 8, 2, 0.0},  // 0.5 steps: the even neighbour 0
        {0.1875, 8, 2, 0.25}, // 1.5 steps: 2
        {1.23, 8, 2, 1.25},
        {-0.0625, 8, 2, 0.0},
        {-0.1875, 8, 2, -0.25},
        {0.3, 2, 5, 0.5},
        {0.25, 2, 3, 0.0},    // 0.5 of a half-Angstrom step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " at " + std::to_string(c.points) + " per Angstrom");
        const MOGridFrame f = FrameOf({{"H", c.x, c.x, c.x}}, c.points, c.limit);
        // 1.23 / 0.125 is 9.84, which rounds to step 10 and so to 1.25.
        EXPECT_EQ(f.GridAtomX[0], c.snapped);
        EXPECT_EQ(f.GridAtomZ[0], c.snapped);
    }
}

TEST(GridFrame, AtomsOnOneSnappedNodeGiveTwiceGppaPlusOneNodes) {
    // Each offset is under half a step, 0.0625, so all three atoms snap to 0 and only the limits
    // give the box its width.
    const MOGridFrame f = FrameOf({{"C", 0.01, 0, 0}, {"H", -0.02, 0.03, 0}, {"O", 0, 0, 0.05}});
    EXPECT_EQ(f.NumGridX, 2 * 16 + 1);
    EXPECT_EQ(f.NumGridY, 2 * 16 + 1);
    EXPECT_EQ(f.NumGridZ, 2 * 16 + 1);
}

TEST(GridFrame, DummyAtomsWidenTheBoxOnlyAsTheFirstAtom) {
    const MOGridFrame later = FrameOf({{"C", 0, 0, 0}, {"Du", 50, -50, 50}, {"H", 1, 0, 0}});
    // The hydrogen sets the upper edge, 1 + 2 = 3, and (3 + 2) / 0.125 + 1 gives the 41 nodes.
    EXPECT_EQ(later.GridXmax, 3);
    EXPECT_EQ(later.GridXmin, -2);
    EXPECT_EQ(later.GridYmin, -2);
    EXPECT_EQ(later.NumGridX, 41);
    // Its indices are computed all the same, outside the grid.
    EXPECT_EQ(later.AtomGridIX[1], 416);
    EXPECT_EQ(later.AtomGridIY[1], -384);
    // Only the exact symbol "Du" is skipped.
    const MOGridFrame spelled = FrameOf({{"C", 0, 0, 0}, {"DU", 50, 0, 0}});
    EXPECT_EQ(spelled.GridXmax, 52);

    // The first atom sets the starting bounds whatever its symbol, so the dummy at 10 pushes the
    // edge to 12 and has index (10 + 2) / 0.125 = 96.
    const MOGridFrame first = FrameOf({{"Du", 10, 0, 0}, {"C", 0, 0, 0}});
    EXPECT_EQ(first.GridXmax, 12);
    EXPECT_EQ(first.GridXmin, -2);
    EXPECT_EQ(first.AtomGridIX[0], 96);
}

TEST(GridFrame, AModelWithoutAtomsOrWithUndefinedCoordinatesIsRefused) {
    struct Case {
        const char* name;
        Molecule mol;
    };
    Molecule shortArrays = FrameModel({{"C", 0, 0, 0}});
    shortArrays.MaxAtmNum = 2;
    const std::vector<Case> cases = {
        {"no atom", FrameModel({})},
        {"arrays shorter than the count", shortArrays},
        {"undefined coordinate", FrameModel({{"C", 0, std::numeric_limits<double>::quiet_NaN(), 0}})},
        {"infinite coordinate", FrameModel({{"C", std::numeric_limits<double>::infinity(), 0, 0}})},
        {"a box too large to count", FrameModel({{"C", 0, 0, 0}, {"H", 1e300, 0, 0}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MOGridFrame f;
        // A marker value: a refused call must leave the caller's frame as it was.
        f.NumGridX = 7;
        std::string problem;
        EXPECT_FALSE(PrepareMOGridFrame(c.mol, MakeGridParams(8, 2), f, problem));
        EXPECT_FALSE(problem.empty());
        EXPECT_EQ(f.NumGridX, 7);
    }
}

TEST(GridFrame, EveryAtomOfTheBoxLiesAtLeastGppaNodesFromEachFace) {
    const MOGridFrame f = FrameOf({{"C", -1.37, 0.41, 2.2}, {"C", 3.03, -0.77, 0.1}, {"H", 0.5, 2.9, -1.61}}, 10, 3);
    const int32_t gppa = 30;
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(f.AtomGridIX[i], gppa);
        EXPECT_LE(f.AtomGridIX[i], f.NumGridX - 1 - gppa);
        EXPECT_GE(f.AtomGridIY[i], gppa);
        EXPECT_LE(f.AtomGridIY[i], f.NumGridY - 1 - gppa);
        EXPECT_GE(f.AtomGridIZ[i], gppa);
        EXPECT_LE(f.AtomGridIZ[i], f.NumGridZ - 1 - gppa);
    }
    // Atoms 0 and 1 have the extreme x values, so they meet the margin exactly: -1.37 and 3.03
    // snap to -1.4 and 3.0, which puts them at indices 30 and 74 of 105 nodes.
    EXPECT_EQ(f.AtomGridIX[0], gppa);
    EXPECT_EQ(f.AtomGridIX[1], f.NumGridX - 1 - gppa);
}

}  // namespace
}  // namespace vexel
