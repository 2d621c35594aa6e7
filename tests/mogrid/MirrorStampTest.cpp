/*
 * Checks the routines that add an atom's orbital contributions to a three-dimensional grid from
 * tables covering one octant of distances, the other octants being reached by mirroring with a
 * sign. The tests build a small frame and tables of seeded random values, stamp them, and compare
 * the grid with a slow node-by-node sum, with table entries read directly, or with symmetry
 * relations between nodes. Random values have no symmetry of their own, so a wrong sign, axis or
 * index shows up as a difference. Components hold bare pointers to their tables, so each test
 * keeps its tables alive and unmoved until the last stamping call.
 */
#include "mogrid/MirrorStamp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace vexel {
namespace {

// A grid of nx x ny x nz nodes with the given atom nodes.
MOGridFrame StampFrame(int32_t nx, int32_t ny, int32_t nz, const std::vector<std::array<int32_t, 3>>& atoms) {
    // Only the node counts and the atom nodes are set; the other fields of the frame keep their
    // defaults. Nothing checks that an atom lies inside the grid, which the rejection test relies
    // on.
    MOGridFrame f;
    f.NumGridX = nx;
    f.NumGridY = ny;
    f.NumGridZ = nz;
    for (const auto& a : atoms) {
        f.AtomGridIX.push_back(a[0]);
        f.AtomGridIY.push_back(a[1]);
        f.AtomGridIZ.push_back(a[2]);
    }
    return f;
}

// Fills all n * n * n entries from a fixed seed, so a failure repeats on the next run. The planes
// at index 0 get values too, even for powers that must vanish there; a component that wrongly
// reads them therefore changes the grid.
OctantTable RandomTable(int32_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    OctantTable t;
    t.n = n;
    t.v.resize(static_cast<size_t>(n) * n * n);
    for (double& x : t.v) x = u(rng);
    return t;
}

// The rule node by node: every offset of the cube, each component in list order with its sign,
// absent where its offset is 0 along an axis of positive power.
void StampByOffsets(std::vector<double>& grid, const MOGridFrame& f, int32_t atom, int32_t gppa,
                    const std::vector<StampComponent>& comps) {
    // The table indices run from 0 to gppa - 1, so the cube has 2 * gppa - 1 nodes along an edge:
    // 7 for a GPPA of 4, and the centre alone for 1. There is no bounds check here, so the caller
    // must place the whole cube inside the grid.
    const int m = gppa - 1;
    // An odd power changes sign on the negative side and an even one does not. For powers {2, 1,
    // 0} at offset (-1, -2, 3) the factors are 1, -1 and 1, so the table entry (1, 2, 3) is
    // subtracted.
    auto sgn = [](int d, int p) { return (d < 0 && (p & 1)) ? -1.0 : 1.0; };
    for (int dx = -m; dx <= m; ++dx)
        for (int dy = -m; dy <= m; ++dy)
            for (int dz = -m; dz <= m; ++dz) {
                double& node = grid[static_cast<size_t>(
                    NodeIndex(f, f.AtomGridIX[atom] + dx, f.AtomGridIY[atom] + dy, f.AtomGridIZ[atom] + dz))];
                for (const StampComponent& c : comps) {
                    if ((dx == 0 && c.powers.x > 0) || (dy == 0 && c.powers.y > 0) || (dz == 0 && c.powers.z > 0))
                        continue;
                    const double s = sgn(dx, c.powers.x) * sgn(dy, c.powers.y) * sgn(dz, c.powers.z);
                    node += s * c.table->At(std::abs(dx), std::abs(dy), std::abs(dz)) * c.coefficient;
                }
            }
}

// The order matters because the test cases pick entries by index: 0 is s, 1 to 3 are p, 4 to 9 are
// d with the squares first, and 10 to 19 are f with the cubes first and xyz last.
const std::vector<Powers>& AllCartesianPowers() {
    static const std::vector<Powers> p = {
        {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2},
        {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {3, 0, 0}, {0, 3, 0}, {0, 0, 3}, {2, 1, 0},
        {2, 0, 1}, {1, 2, 0}, {0, 2, 1}, {1, 0, 2}, {0, 1, 2}, {1, 1, 1}};
    return p;
}

// Stamps each set of components with StampAtom and again with StampByOffsets, then compares every
// node of the two grids, those outside the cube included.
TEST(MirrorStamp, EveryComponentKindFollowsTheSignAndOmissionRule) {
    struct Case {
        const char* name;
        int32_t gppa;
        std::vector<size_t> kinds;  // indices into AllCartesianPowers
    };
    const std::vector<Case> cases = {
        {"s alone", 4, {0}},
        {"each p", 5, {1, 2, 3}},
        {"Cartesian d set", 4, {4, 5, 6, 7, 8, 9}},
        {"Cartesian f set", 3, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {"a 3d row of 19 functions", 6, {0, 0, 1, 2, 3, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3}},
        {"GPPA 1: the centre only", 1, {0, 1, 4}},
        {"GPPA 2", 2, {0, 1, 2, 3, 7, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<OctantTable> tables;
        // All tables are created before any address is taken below, since a later push_back could
        // move them and leave the components with dangling pointers.
        for (size_t n = 0; n < c.kinds.size(); ++n) tables.push_back(RandomTable(c.gppa, static_cast<unsigned>(n + 3)));
        std::vector<StampComponent> comps;
        // Each component gets its own coefficient, 0.3, 0.4, 0.5 and so on, so pairing a table
        // with the wrong coefficient changes the sum.
        for (size_t n = 0; n < c.kinds.size(); ++n)
            comps.push_back({&tables[n], AllCartesianPowers()[c.kinds[n]], 0.3 + 0.1 * static_cast<double>(n)});
        // The three sides differ, so mixed-up axes give other nodes. For a GPPA of 4 the grid is
        // 11 x 12 x 13 with the atom at (5, 5, 6), and its cube spans 2 to 8 along x, clear of the
        // faces.
        const int32_t side = 2 * c.gppa + 3;
        const MOGridFrame f = StampFrame(side, side + 1, side + 2, {{c.gppa + 1, c.gppa + 1, c.gppa + 2}});
        // Starting from 0.25 instead of zero shows that stamping adds to what a node already holds
        // and leaves nodes outside the cube as they were.
        std::vector<double> grid(static_cast<size_t>(f.NodeCount()), 0.25), expected = grid;
        ASSERT_TRUE(StampAtom(grid, f, 0, c.gppa, comps));
        StampByOffsets(expected, f, 0, c.gppa, comps);
        for (size_t n = 0; n < grid.size(); ++n) ASSERT_NEAR(grid[n], expected[n], 1e-12) << "node " << n;
    }
}

// With one s component, a coefficient of 1 and a zero grid, each node of the cube receives a
// single unrounded table value, so exact equality is the right comparison. The reach is one node
// either way, giving 3 * 3 * 3 = 27 nodes.
TEST(MirrorStamp, GppaTwoWritesTheTwentySevenNodesAroundTheAtom) {
    OctantTable t = RandomTable(2, 5);
    const MOGridFrame f = StampFrame(7, 7, 7, {{3, 3, 3}});
    std::vector<double> grid(static_cast<size_t>(f.NodeCount()), 0.0);
    ASSERT_TRUE(StampAtom(grid, f, 0, 2, {{&t, {0, 0, 0}, 1.0}}));
    int written = 0;
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 7; ++j)
            for (int k = 0; k < 7; ++k) {
                const double v = grid[static_cast<size_t>(NodeIndex(f, i, j, k))];
                const bool inCube = std::abs(i - 3) <= 1 && std::abs(j - 3) <= 1 && std::abs(k - 3) <= 1;
                if (inCube) {
                    ++written;
                    EXPECT_EQ(v, t.At(std::abs(i - 3), std::abs(j - 3), std::abs(k - 3)));
                } else {
                    EXPECT_EQ(v, 0.0);
                }
            }
    EXPECT_EQ(written, 27);
}

TEST(MirrorStamp, ALonePxIsAntisymmetricAndNeverReadsItsZeroPlane) {
    const int32_t gppa = 5;
    OctantTable px = RandomTable(gppa, 9);
    // Any read of the plane i = 0 would spread these into the grid.
    for (int j = 0; j < gppa; ++j)
        for (int k = 0; k < gppa; ++k) px.v[px.Index(0, j, k)] = std::numeric_limits<double>::quiet_NaN();
    const MOGridFrame f = StampFrame(11, 11, 11, {{5, 5, 5}});
    std::vector<double> grid(static_cast<size_t>(f.NodeCount()), 0.0);
    ASSERT_TRUE(StampAtom(grid, f, 0, gppa, {{&px, {1, 0, 0}, 0.7}}));
    // The loops over j and k cover 1 to 9, the reach of 4 nodes around the atom at 5. At d = 0
    // both reads hit the same node, and the final comparison holds because 0.0 equals -0.0.
    for (int d = 0; d <= 4; ++d)
        for (int j = 1; j < 10; ++j)
            for (int k = 1; k < 10; ++k) {
                const double plus = grid[static_cast<size_t>(NodeIndex(f, 5 + d, j, k))];
                const double minus = grid[static_cast<size_t>(NodeIndex(f, 5 - d, j, k))];
                ASSERT_FALSE(std::isnan(plus));
                if (d == 0) {
                    EXPECT_EQ(plus, 0.0);
                }
                EXPECT_EQ(plus, -minus);
            }
}

TEST(MirrorStamp, AnXyComponentVanishesOnItsPlanesAndChangesSignWithOneMirror) {
    const int32_t gppa = 4;
    OctantTable xy = RandomTable(gppa, 11);
    const MOGridFrame f = StampFrame(9, 9, 9, {{4, 4, 4}});
    std::vector<double> grid(static_cast<size_t>(f.NodeCount()), 0.0);
    // The table holds random values where its first or second index is 0, so the zeros expected on
    // those planes can only come from leaving the component out.
    ASSERT_TRUE(StampAtom(grid, f, 0, gppa, {{&xy, {1, 1, 0}, 1.5}}));
    auto at = [&](int dx, int dy, int dz) { return grid[static_cast<size_t>(NodeIndex(f, 4 + dx, 4 + dy, 4 + dz))]; };
    for (int dx = -3; dx <= 3; ++dx)
        for (int dy = -3; dy <= 3; ++dy)
            for (int dz = -3; dz <= 3; ++dz) {
                if (dx == 0 || dy == 0) {
                    EXPECT_EQ(at(dx, dy, dz), 0.0);
                    continue;
                }
                // Mirroring both x and y flips the sign twice and so restores it, while mirroring
                // z does nothing because its power is 0. The mirrored nodes share one table entry,
                // for example (2, 1, 3) for (-2, 1, 3), hence exact equality.
                EXPECT_EQ(at(dx, dy, dz), at(-dx, -dy, dz));
                EXPECT_EQ(at(-dx, dy, dz), -at(dx, dy, dz));
                EXPECT_EQ(at(dx, -dy, dz), -at(dx, dy, dz));
                EXPECT_EQ(at(dx, dy, -dz), at(dx, dy, dz));
            }
}

TEST(MirrorStamp, AtomsAddInListOrderWhateverTheNumberOfThreads) {
    const int32_t gppa = 12;
    std::vector<OctantTable> tables;
    for (unsigned s = 0; s < 5; ++s) tables.push_back(RandomTable(gppa, 20 + s));
    const Powers p5[5] = {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // Atoms spread along x so that the slabs cut through their cubes; two share a node.
    const std::vector<std::array<int32_t, 3>> nodes = {{12, 12, 12}, {20, 14, 13}, {20, 14, 13}, {31, 12, 15},
                                                       {40, 13, 12}, {52, 12, 12}};
    const MOGridFrame f = StampFrame(65, 27, 28, nodes);
    std::vector<AtomStamp> atoms;
    for (int32_t a = 0; a < static_cast<int32_t>(nodes.size()); ++a) {
        AtomStamp s;
        s.atom = a;
        // The coefficients differ by atom and component, so the two atoms sharing a node still
        // contribute differently. Atom 0 gets 0.1, 0.05, 0, -0.05 and -0.1.
        for (size_t n = 0; n < 5; ++n) s.components.push_back({&tables[n], p5[n], 0.1 * (a + 1) - 0.05 * n});
        atoms.push_back(s);
    }
    std::vector<double> one(static_cast<size_t>(f.NodeCount()), 0.0), expected = one;
    EXPECT_EQ(StampAtoms(one, f, gppa, atoms, 1), 0);
    for (int threads : {2, 3, 4}) {
        SCOPED_TRACE(threads);
        std::vector<double> many(one.size(), 0.0);
        EXPECT_EQ(StampAtoms(many, f, gppa, atoms, threads), 0);
        // Floating-point addition depends on its order, and neighbouring cubes overlap here: those
        // at x = 12 and 20 share planes 9 to 23. Exact equality therefore requires each node to
        // receive its atoms in the same order for every thread count.
        EXPECT_EQ(many, one);
    }
    // The same sum as the atoms stamped one after the other.
    for (const AtomStamp& a : atoms) StampByOffsets(expected, f, a.atom, gppa, a.components);
    // A tolerance is used only against the reference sum, which may round differently within an
    // atom.
    for (size_t n = 0; n < one.size(); ++n) ASSERT_NEAR(one[n], expected[n], 1e-12);
}

TEST(MirrorStamp, StampsReachOneNodeShortOfEveryFace) {
    const int32_t gppa = 4;
    OctantTable t = RandomTable(gppa, 2);
    // Every entry becomes at least 0.1, so a node within reach cannot stay zero by chance or by
    // cancellation.
    for (double& v : t.v) v = std::fabs(v) + 0.1;
    // Atom nodes at GPPA and at the last index - GPPA, as the frame places the extreme atoms.
    const MOGridFrame f = StampFrame(13, 9, 10, {{4, 4, 4}, {8, 4, 5}});
    std::vector<double> grid(static_cast<size_t>(f.NodeCount()), 0.0);
    std::vector<AtomStamp> atoms = {{0, {{&t, {0, 0, 0}, 1.0}}}, {1, {{&t, {0, 0, 0}, 1.0}}}};
    ASSERT_EQ(StampAtoms(grid, f, gppa, atoms), 0);
    for (int i = 0; i < 13; ++i)
        for (int j = 0; j < 9; ++j)
            for (int k = 0; k < 10; ++k) {
                const bool face = i == 0 || i == 12 || j == 0 || j == 8 || k == 0 || k == 9;
                const double v = grid[static_cast<size_t>(NodeIndex(f, i, j, k))];
                if (face) {
                    EXPECT_EQ(v, 0.0) << i << " " << j << " " << k;
                }
            }
    // These two corners are the farthest nodes reached: (4, 4, 4) minus 3 on each axis by the
    // first atom, and (8, 4, 5) plus 3 by the second.
    EXPECT_GT(grid[static_cast<size_t>(NodeIndex(f, 1, 1, 1))], 0.0);
    EXPECT_GT(grid[static_cast<size_t>(NodeIndex(f, 11, 7, 8))], 0.0);
}

TEST(MirrorStamp, AnAtomWhoseCubeLeavesTheGridOrBadTablesAreNotStampedAtAll) {
    const int32_t gppa = 4;
    OctantTable t = RandomTable(gppa, 4), small = RandomTable(3, 4);
    OctantTable hollow = t;
    // The table still claims n = 4, which calls for 64 values, but now holds 10.
    hollow.v.resize(10);
    struct Case {
        const char* name;
        std::array<int32_t, 3> node;
        const OctantTable* table;
        int32_t atom;
        // Zero stands for the size the frame needs, 1331 nodes; another value sets a mismatched
        // size.
        size_t gridSize;
    };
    const std::vector<Case> cases = {
        {"far dummy atom", {400, -300, 5}, &t, 0, 0},
        {"one node too low", {2, 5, 5}, &t, 0, 0},
        {"one node too high", {5, 5, 8}, &t, 0, 0},
        {"table of another GPPA", {5, 5, 5}, &small, 0, 0},
        {"table without its values", {5, 5, 5}, &hollow, 0, 0},
        {"no such atom", {5, 5, 5}, &t, 3, 0},
        {"grid of another size", {5, 5, 5}, &t, 0, 17},
        {"no table", {5, 5, 5}, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MOGridFrame f = StampFrame(11, 11, 11, {c.node});
        std::vector<double> grid(c.gridSize ? c.gridSize : static_cast<size_t>(f.NodeCount()), 0.0);
        const std::vector<double> before = grid;
        EXPECT_FALSE(StampAtom(grid, f, c.atom, gppa, {{c.table, {0, 0, 0}, 1.0}}));
        // A refusal must come before the first write, so the grid is compared whole. With a reach
        // of 3 in 11 nodes, an atom at 2 would start at -1 and one at 8 would end at 11.
        EXPECT_EQ(grid, before);
    }
    // The other atoms of a run are stamped all the same.
    const MOGridFrame f = StampFrame(11, 11, 11, {{400, 0, 0}, {5, 5, 5}});
    std::vector<double> grid(static_cast<size_t>(f.NodeCount()), 0.0);
    // The result counts the atoms left out: the one at x = 400 is skipped and the one at the
    // centre is still stamped.
    EXPECT_EQ(StampAtoms(grid, f, gppa, {{0, {{&t, {0, 0, 0}, 1.0}}}, {1, {{&t, {0, 0, 0}, 1.0}}}}), 1);
    EXPECT_EQ(grid[static_cast<size_t>(NodeIndex(f, 5, 5, 5))], t.At(0, 0, 0));
}

}  // namespace
}  // namespace vexel
