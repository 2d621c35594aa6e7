/*
 * Checks the steps from a grid of values to the mesh drawn for a surface. ShellPoints takes the
 * grid points whose value lies between two bounds and places them by a GridFrame, PairsWithin
 * joins points whose distance lies in a range, and SegmentsOf turns the pairs into line ends.
 * PairsByLoop is the plain reference that the hashed search has to equal, pair for pair and in the
 * same order. A frame has to fit its values, or no point is taken.
 */
#include "results/IsoSurface.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <random>

namespace vexel {
namespace {

// A row of n points along x from the origin, for cases where the values matter and the places do
// not.
GridFrame Line(int n, double step) { return EngineFrame(n, 1, 1, 0, 0, 0, step); }

TEST(ShellPoints, BoundsAreStrictAtBothEnds) {
    struct Case {
        double value;
        bool taken;
    };
    const std::vector<Case> cases = {{0.1, false}, {0.105, true}, {0.11, false}, {0.1000001, true},
                                     {0.1099999, true}, {0.09, false}, {0.2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ShellPoints({c.value}, Line(1, 1), 0.1, 0.1 + 0.01).Count(), c.taken ? 1 : 0);
    }
    // A thickness of 0 takes nothing; the negative shell of the potential is -u < value < -v.
    EXPECT_EQ(ShellPoints({0.1, 0.105}, Line(2, 1), 0.1, 0.1).Count(), 0);
    EXPECT_EQ(ShellPoints({-0.105, -0.1, -0.11}, Line(3, 1), -0.11, -0.1).Count(), 1);
}

TEST(ShellPoints, VisitsIOutermostAndPlacesByTheFrame) {
    CubeGrid cube;
    cube.nxcube = 3;
    cube.nycube = 1;
    cube.nzcube = 2;
    cube.CubeStepX = cube.CubeStepY = cube.CubeStepZ = 0.5;
    // Values x outermost, z innermost: (2, 0, 1) is the last one.
    const std::vector<double> values = {0, 1, 0, 1, 0, 1};
    // The ones stand at indexes 1, 3 and 5, which are (0, 0, 1), (1, 0, 1) and (2, 0, 1), and come
    // out in that order. Cube steps are in bohr, so the last x is 2 * 0.5 * 0.529177249 Angstrom.
    const PointCloud p = ShellPoints(values, CubeFrameOf(cube), 0.5, 2);
    ASSERT_EQ(p.Count(), 3);
    EXPECT_DOUBLE_EQ(p.X[2], 0.529177249);
    EXPECT_DOUBLE_EQ(p.Y[2], 0);
    EXPECT_DOUBLE_EQ(p.Z[2], 0.2645886245);
    EXPECT_DOUBLE_EQ(p.X[0], 0);
    EXPECT_DOUBLE_EQ(p.X[1], 0.5 * 0.5 * 2 * 0.529177249);
    // An engine box is in Angstrom.
    const PointCloud e = ShellPoints({0, 1}, EngineFrame(1, 1, 2, -3, 1, 2, 0.25), 0.5, 2);
    ASSERT_EQ(e.Count(), 1);
    EXPECT_DOUBLE_EQ(e.X[0], -3);
    EXPECT_DOUBLE_EQ(e.Z[0], 2.25);
}

TEST(ShellPoints, AFrameOfAnotherGridIsRefused) {
    std::string problem;
    const std::vector<double> values(24, 0.105);
    EXPECT_TRUE(FrameFitsGrid(EngineFrame(2, 3, 4, 0, 0, 0, 1), values, problem));
    // Sizes giving 36 or 0 points do not match the 24 values. But -2 * -3 * 4 is 24 as well, so
    // comparing the product is not enough and negative sizes have to be refused on their own.
    for (const GridFrame& f : {EngineFrame(3, 3, 4, 0, 0, 0, 1), EngineFrame(0, 0, 0, 0, 0, 0, 1),
                               EngineFrame(-2, -3, 4, 0, 0, 0, 1)}) {
        problem.clear();
        EXPECT_FALSE(FrameFitsGrid(f, values, problem));
        EXPECT_FALSE(problem.empty());
        // The shell pass itself never reads past the values either.
        EXPECT_EQ(ShellPoints(values, f, 0.1, 0.11).Count(), 0);
    }
}

PointCloud Cloud(const std::vector<std::array<double, 3>>& p) {
    PointCloud c;
    for (const auto& q : p) {
        c.X.push_back(q[0]);
        c.Y.push_back(q[1]);
        c.Z.push_back(q[2]);
    }
    return c;
}

TEST(MeshPairs, JoinsOnlyStrictlyBetweenTheBoundsFromLowerToHigherIndex) {
    struct Case {
        const char* name;
        double d;
        bool joined;
    };
    const std::vector<Case> cases = {{"0.17 apart", 0.17, false}, {"0.4 apart", 0.4, false},
                                     {"0.2 apart", 0.2, true},    {"0.1 apart", 0.1, false},
                                     {"0.3999 apart", 0.3999, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PointCloud p = Cloud({{0, 0, 1}, {0, c.d, 1}});
        PointPairs pairs;
        ASSERT_TRUE(PairsWithin(p, kIsoMeshMin, kIsoMeshMax, pairs, 10));
        EXPECT_EQ(pairs, (c.joined ? PointPairs{{0, 1}} : PointPairs{}));
        EXPECT_EQ(pairs, PairsByLoop(p, kIsoMeshMin, kIsoMeshMax));
    }
    const PointCloud p = Cloud({{0, 0, 0}, {0.2, 0, 0}});
    const MeshRows m = SegmentsOf(p, PairsByLoop(p, kIsoMeshMin, kIsoMeshMax));
    ASSERT_EQ(m.Count(), 1);
    // The first index picks the end of the segment, 0 for its start and 1 for its finish; the
    // second picks the segment.
    EXPECT_EQ(m.X[0][0], 0);
    EXPECT_EQ(m.X[1][0], 0.2);
}

TEST(MeshPairs, HashEqualsThePairLoopOnRandomPointsOrderIncluded) {
    struct Case {
        const char* name;
        double spread;  // points uniform in a cube of this edge
        int count;
        double dmin, dmax;
    };
    // A lower bound of -1 is below any distance, so in that case points at the same place would
    // join too.
    const std::vector<Case> cases = {
        {"iso mesh, dense", 2.0, 1500, kIsoMeshMin, kIsoMeshMax},
        {"iso mesh, sparse", 20.0, 1500, kIsoMeshMin, kIsoMeshMax},
        {"surface map, no lower bound", 3.0, 1200, -1.0, 0.4},
        {"negative coordinates across zero", 1.0, 800, 0.05, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (unsigned seed : {1u, 7u, 2026u}) {
            std::mt19937 rng(seed);
            std::uniform_real_distribution<double> u(-c.spread / 2, c.spread / 2);
            PointCloud p;
            for (int i = 0; i < c.count; ++i) {
                p.X.push_back(u(rng));
                p.Y.push_back(u(rng));
                p.Z.push_back(u(rng));
            }
            // Points on a lattice of the cell width land on cell borders.
            for (int i = 0; i < 50; ++i) {
                p.X.push_back(0.4 * 1.01 * (i % 5));
                p.Y.push_back(0.2 * (i / 5 % 3));
                p.Z.push_back(0.17 * (i / 15));
            }
            PointPairs hashed;
            // At most 1550 points give 1550 * 1549 / 2 = 1,200,475 pairs, so the limit cannot end
            // this search early.
            ASSERT_TRUE(PairsWithin(p, c.dmin, c.dmax, hashed, 100'000'000));
            const PointPairs loop = PairsByLoop(p, c.dmin, c.dmax);
            // Two empty lists would be equal as well, so the reference must hold pairs for the
            // comparison to mean something.
            EXPECT_FALSE(loop.empty());
            EXPECT_EQ(hashed, loop) << "seed " << seed;
        }
    }
}

TEST(MeshPairs, UndefinedCoordinatesJoinNothingAndTooManyPairsStop) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const PointCloud odd = Cloud({{0, 0, 0}, {nan, 0, 0}, {0.2, 0, 0}, {inf, 0, 0}, {inf, 0, 0.2}, {1e300, 0, 0},
                                  {1e300, 0.2, 0}});
    PointPairs pairs;
    // Points 3 and 4 both have an infinite x; the difference is NaN, which passes no comparison.
    // Points 5 and 6 are 0.2 apart and have to be found, although 1e300 is far beyond any integer
    // cell number. Between points 0 and 5 the square overflows to infinity, which is above the
    // upper bound.
    ASSERT_TRUE(PairsWithin(odd, kIsoMeshMin, kIsoMeshMax, pairs, 100));
    EXPECT_EQ(pairs, PairsByLoop(odd, kIsoMeshMin, kIsoMeshMax));
    EXPECT_EQ(pairs, (PointPairs{{0, 2}, {5, 6}}));
    // A budget of pairs: the search stops with the first ones.
    const PointCloud three = Cloud({{0, 0, 0}, {0.2, 0, 0}, {0, 0.2, 0}});
    // All three pairs are within the bounds, the last being sqrt(0.08) = 0.283 apart, so a limit
    // of 2 returns false. The two pairs found first are kept, and those of the search before are
    // gone.
    EXPECT_FALSE(PairsWithin(three, kIsoMeshMin, kIsoMeshMax, pairs, 2));
    EXPECT_EQ(pairs, (PointPairs{{0, 1}, {0, 2}}));
}

TEST(MeshPairs, TheSquaredRuleComparesSquaresWithNoRootBetween) {
    struct Case {
        const char* name;
        std::array<double, 3> b;  // the second point; the first is the origin
        double lower, upper;      // bounds of the distance; the squared rule gets their squares
        bool squaredJoined, distanceJoined;
    };
    // A pair past the lower bound by its square, not by its root.
    const double L = 0.3295621231654795;
    // In the first case the square is above L * L while the root is not above L, so only the
    // squared rule joins the pair. For (0.2, 0.2, 0.2) the square is 0.12, between 0.01 and
    // 0.140625, and both rules join it.
    const std::vector<Case> cases = {
        {"past the bound by the square only", {0.1632766391926943, 0.14813522965568865, 0.24496507068178883}, L, 1.0,
         true, false},
        {"on the lower bound", {0.5 * 1.7, 0, 0}, 0.5 * 1.7, 2.0, false, false},
        {"on the upper bound", {0, 0, 0.375}, 0.1, 0.375, false, false},
        {"inside", {0.2, 0.2, 0.2}, 0.1, 0.375, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PointCloud p = Cloud({{0, 0, 0}, c.b});
        const double lower2 = c.lower * c.lower, upper2 = c.upper * c.upper;
        PointPairs squared, distance;
        ASSERT_TRUE(PairsWithin(p, lower2, upper2, PairRule::SquaredDistance, squared, 10));
        ASSERT_TRUE(PairsWithin(p, c.lower, c.upper, distance, 10));
        EXPECT_EQ(squared, (c.squaredJoined ? PointPairs{{0, 1}} : PointPairs{}));
        EXPECT_EQ(distance, (c.distanceJoined ? PointPairs{{0, 1}} : PointPairs{}));
        EXPECT_EQ(squared, PairsByLoop(p, lower2, upper2, PairRule::SquaredDistance));
        EXPECT_EQ(distance, PairsByLoop(p, c.lower, c.upper, PairRule::Distance));
    }
}

TEST(MeshPairs, TheSquaredRuleOnLatticesEqualsItsPairLoopOrderIncluded) {
    // Lattice points meet both bounds exactly (GR 0.125: two steps at criterion 20, three at 30).
    for (double upper : {2.0, 2.5, 3.0}) {
        SCOPED_TRACE(upper);
        const double gr = 0.125;
        std::mt19937 rng(static_cast<unsigned>(upper * 10));
        std::uniform_int_distribution<int> u(0, 9);
        PointCloud p;
        for (int n = 0; n < 600; ++n) {
            p.X.push_back(-0.5 + gr * u(rng));
            p.Y.push_back(gr * u(rng));
            p.Z.push_back(1.0 + gr * u(rng));
        }
        // Counted in steps of gr, a squared distance has to lie between 1.7 * 1.7 = 2.89 and upper
        // * upper. At upper 2 only 3 fits, one step along each axis; two steps along one axis give
        // 4, which is the bound itself and is left out. Multiples of 0.125 are exact in binary, so
        // such ties are real ones.
        const double lower2 = (gr * 1.7) * (gr * 1.7), upper2 = (upper * gr) * (upper * gr);
        PointPairs hashed;
        ASSERT_TRUE(PairsWithin(p, lower2, upper2, PairRule::SquaredDistance, hashed, 10'000'000));
        const PointPairs loop = PairsByLoop(p, lower2, upper2, PairRule::SquaredDistance);
        EXPECT_FALSE(loop.empty());
        EXPECT_EQ(hashed, loop);
    }
}

TEST(EngineDensity, PublishedGridIsPlacedByTheEngineBox) {
    CubeGrid cube;
    cube.nxcube = 5;
    cube.CubeStepX = 9;
    // The cube's own size of 5 and step of 9 differ from the engine box, so a point placed by them
    // would show. The value 0.105 is second along z and belongs at 3 + 0.5 = 3.5.
    PublishEngineDensity(cube, CubeGrid::DensitySource::SecondEngine, EngineFrame(1, 1, 2, 1, 2, 3, 0.5), {0, 0.105});
    EXPECT_EQ(cube.DisplayDensitySource, CubeGrid::DensitySource::SecondEngine);
    const PointCloud p = ShellPoints(cube.DisplayDensityGrid, cube.DensityFrame, 0.1, 0.11);
    ASSERT_EQ(p.Count(), 1);
    EXPECT_DOUBLE_EQ(p.Z[0], 3.5);
}

}  // namespace
}  // namespace vexel
