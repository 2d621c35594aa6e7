/*
 * Checks the colouring of surface vertices by a potential grid. The enclosing cell of each vertex
 * is searched axis by axis, the value at the cell's lower corner is taken, and its band between
 * the extremes of the vertex values gives the colour. Every vertex must be found on all three
 * axes, or nothing is mapped. Vertices are in Angstrom and the cube steps in bohr, with the
 * GridFrame between them.
 */
#include "results/PotentialMap.h"

#include <gtest/gtest.h>

#include <random>

namespace vexel {
namespace {

// A cube of n points a side, origin 0, steps of `step` bohr, every value v.
struct Grid {
    GridFrame frame;
    std::vector<double> values;
    // The value comes before the origin in the arguments and the origin defaults to 0, so Grid(4,
    // 2.0, 0.01) starts at 0 and is filled with 0.01.
    Grid(int n, double step, double v, double origin = 0) : values(static_cast<size_t>(n) * n * n, v) {
        CubeGrid c;
        c.CubeOriginX = c.CubeOriginY = c.CubeOriginZ = origin;
        c.nxcube = c.nycube = c.nzcube = n;
        c.CubeStepX = c.CubeStepY = c.CubeStepZ = step;
        frame = CubeFrameOf(c);
    }
    // The index k runs fastest: with n = 4, At(1, 0, 0) is element 16.
    double& At(int i, int j, int k) { return values[(static_cast<size_t>(i) * frame.ny + j) * frame.nz + k]; }
};

TEST(PotentialBands, TenBandsBetweenTheExtremes) {
    // Each sign is divided into fifths of its own extreme, so the bands are 0.01 wide below zero
    // and 0.02 above.
    const PotentialBands b = BandsOf(-0.05, 0.1);
    EXPECT_DOUBLE_EQ(b.neg1, -0.04);
    EXPECT_DOUBLE_EQ(b.neg4, -0.01);
    EXPECT_DOUBLE_EQ(b.pos1, 0.02);
    EXPECT_DOUBLE_EQ(b.pos4, 0.08);
    struct Case {
        double p;
        int band;
    };
    // A limit belongs to the band above it: neg1 itself is in 2, pos1 in 7. An exact 0 has band 0,
    // apart from both sides.
    const std::vector<Case> cases = {{-0.05, 1}, {b.neg1, 2}, {-0.035, 2}, {b.neg2, 3}, {b.neg3, 4},
                                     {b.neg4, 5}, {-1e-9, 5}, {0.0, 0},    {1e-9, 6},   {b.pos1, 7},
                                     {b.pos2, 8}, {b.pos3, 9}, {b.pos4, 10}, {0.1, 10}};
    for (const Case& c : cases) EXPECT_EQ(BandOf(c.p, b), c.band) << c.p;
    // No positive value: pos4 is 0 and an exact 0 is red.
    EXPECT_EQ(BandOf(0.0, BandsOf(-0.05, 0)), 10);
    const std::vector<RGBA> colours = {{0, 0, 0, 0},       {0, 0, 0.8f, 1},       {0, 1, 1, 1},
                                       {0, 0.1f, 0.45f, 1}, {0, 0.45f, 0, 1},      {0, 1, 0, 1},
                                       {1, 1, 0, 1},        {0.7f, 0.56f, 0, 1},   {0.7f, 0.2f, 0, 1},
                                       {0.9f, 0.4f, 0.85f, 1}, {1, 0, 0, 1}};
    for (int band = 0; band <= 10; ++band) EXPECT_EQ(BandColor(band), colours[static_cast<size_t>(band)]) << band;
}

TEST(PotentialMap, CellSearchIsStrictAndEqualsTheScanFromNodeZero) {
    Grid g(5, 1.0, 0);
    // The spacing of the nodes in Angstrom, the unit in which CellIndex takes its coordinate.
    const double node1 = 1.0 * kBohrToAngstrom;
    EXPECT_EQ(CellIndex(g.frame, 0, 0.5 * node1), 0);
    EXPECT_EQ(CellIndex(g.frame, 0, 3.5 * node1), 3);
    EXPECT_EQ(CellIndex(g.frame, 0, node1), -1);   // on a node
    EXPECT_EQ(CellIndex(g.frame, 0, 0), -1);       // the first node
    EXPECT_EQ(CellIndex(g.frame, 0, 4.5 * node1), -1);  // past the last node
    EXPECT_EQ(CellIndex(g.frame, 1, -0.1), -1);
    // Bisection finds what the scan finds, on any frame.
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> u(-3, 12);
    // A long ascending axis, a descending one and one with a single node. Neither of the last two
    // has a cell that encloses anything, so both searches must answer -1 there.
    for (const GridFrame& f : {EngineFrame(40, 3, 2, -2.5, 0, 0, 0.3), EngineFrame(7, 7, 7, 1, 1, 1, -0.5),
                               EngineFrame(1, 5, 5, 0, 0, 0, 1)})
        for (int i = 0; i < 2000; ++i) {
            // Every tenth coordinate is put exactly on a node, which random numbers would hardly
            // hit and where the answer is -1.
            const double x = i % 10 == 0 ? f.X(i % std::max(f.nx, 1)) : u(rng);
            int scan = -1;
            for (int a = 0; a <= f.nx - 2 && scan < 0; ++a)
                if (f.X(a) < x && x < f.X(a + 1)) scan = a;
            ASSERT_EQ(CellIndex(f, 0, x), scan) << x;
        }
}

TEST(PotentialMap, VertexTakesTheLowerCornerAndCloseVerticesAreJoined) {
    Grid g(4, 2.2, 0, -2.1);  // nodes at -1.111, 0.053, 1.217, 2.381 Angstrom
    g.At(0, 0, 0) = -0.05;
    g.At(1, 0, 0) = 0.1;
    g.At(0, 1, 0) = -0.05;
    // Vertex 0 and 1 are 0.39 apart, vertex 2 is 0.4 from vertex 0.
    const std::vector<double> x = {0, 0.39, 0}, y = {0, 0, 0.4}, z = {0, 0, 0};
    const SurfacePotentialMap m = MapPotentialOntoVertices(x, y, z, g.values, g.frame);
    ASSERT_TRUE(m.Mapped);
    EXPECT_DOUBLE_EQ(m.MinPot, -0.05);
    EXPECT_DOUBLE_EQ(m.MaxPot, 0.1);
    EXPECT_EQ(m.SesEdgeColorTable, (std::vector<RGBA>{BandColor(1), BandColor(10), BandColor(1)}));
    ASSERT_EQ(m.SesEdgeCount(), 1);
    EXPECT_EQ(m.SesEdgeColorIndex[0][0], 0);
    EXPECT_EQ(m.SesEdgeColorIndex[1][0], 1);
    EXPECT_DOUBLE_EQ(m.SesEdgeX[1][0], 0.39);
}

TEST(PotentialMap, AllNegativeOrZeroMakesZeroRed) {
    Grid g(4, 2.0, 0);
    g.At(1, 1, 1) = -0.02;
    // The nodes lie at 0, 1.058, 2.117 and 3.175 Angstrom: the vertex at 2.0 reads (1, 1, 1) with
    // -0.02, the one at 2.5 reads (2, 2, 2) with 0.
    const SurfacePotentialMap m = MapPotentialOntoVertices({2.0, 2.5}, {2.0, 2.5}, {2.0, 2.5}, g.values, g.frame);
    ASSERT_TRUE(m.Mapped);
    EXPECT_EQ(m.MaxPot, 0);
    EXPECT_EQ(m.SesEdgeColorTable[0], BandColor(1));
    EXPECT_EQ(m.SesEdgeColorTable[1], BandColor(10));
}

TEST(PotentialMap, VertexOffTheGridOrOnAPlaneFailsWithTheCounts) {
    Grid g(4, 2.0, 0.01);
    const double plane = 2.0 * kBohrToAngstrom;
    // The axes are counted apart. The x of 9.0 is past the last node at 3.175 and one y is exactly
    // on node 1, so X and Y each find two of the three vertices and Z finds all.
    const SurfacePotentialMap m =
        MapPotentialOntoVertices({2.0, 2.0, 9.0}, {2.0, plane, 2.0}, {2.0, 2.0, 2.0}, g.values, g.frame);
    EXPECT_FALSE(m.Mapped);
    EXPECT_EQ(m.FoundX, 2);
    EXPECT_EQ(m.FoundY, 2);
    EXPECT_EQ(m.FoundZ, 3);
    EXPECT_TRUE(m.SesEdgeColorTable.empty());
    // No vertex: nothing to map, the extremes stay 0.
    const SurfacePotentialMap none = MapPotentialOntoVertices({}, {}, {}, g.values, g.frame);
    EXPECT_TRUE(none.Mapped);
    EXPECT_EQ(none.MaxPot, 0);
    EXPECT_EQ(none.SesEdgeCount(), 0);
}

}  // namespace
}  // namespace vexel
