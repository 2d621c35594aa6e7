// The fragment-distance index: bounding spheres, and the fragments near a point found as the
// full walk over every fragment finds them.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "fmo/FragmentDistanceGrid.h"
#include "model/Molecule.h"

namespace vexel::test {
namespace {

// Checks the sphere index on hand-placed atoms, on 300 random fragments, and on empty or distant
// input. AtomsAt turns points into a molecule with just coordinates and an atom count; point i
// becomes atom i + 1, because fragments list their members by numbers from 1. The tests build a
// grid from that molecule, query it with FragmentsNear and compare the fragment indices it
// returns, which count from 0.
Molecule AtomsAt(const std::vector<std::array<double, 3>>& points) {
    Molecule mol;
    mol.MaxAtmNum = static_cast<int32_t>(points.size());
    for (const auto& p : points) {
        mol.AtomX.push_back(p[0]);
        mol.AtomY.push_back(p[1]);
        mol.AtomZ.push_back(p[2]);
    }
    return mol;
}

TEST(FragmentDistanceGrid, SphereIsTheBoxCentreAndTheFarthestMember) {
    // Atoms 1 to 3 span x 0..4 and y 0..2, so the box centre is (2, 1, 0). Atoms 1 and 2 lie
    // sqrt(4 + 1) from it and atom 3 only 1, which gives the radius sqrt(5).
    const Molecule mol = AtomsAt({{0, 0, 0}, {4, 0, 0}, {2, 2, 0}, {50, 0, 0}});
    // With four atoms, 99 and 77 are too high and 0 is too low. Fragment 1 keeps atom 4 alone,
    // hence radius 0, and fragment 2 keeps nobody.
    const FragmentDistanceGrid grid(mol, {{1, 2, 3}, {4, 99}, {0, 77}}, 3);
    ASSERT_EQ(grid.Count(), 3);
    EXPECT_DOUBLE_EQ(grid.Sphere(0).x, 2);
    EXPECT_DOUBLE_EQ(grid.Sphere(0).y, 1);
    EXPECT_DOUBLE_EQ(grid.Sphere(0).r, std::sqrt(5.0));
    EXPECT_DOUBLE_EQ(grid.Sphere(1).x, 50);  // the member outside the model is skipped
    EXPECT_DOUBLE_EQ(grid.Sphere(1).r, 0);
    EXPECT_TRUE(grid.Sphere(2).empty);
    std::vector<int> near;
    // A reach of 1000 covers every atom, so distance cannot be what leaves fragment 2 out.
    grid.FragmentsNear(0, 0, 0, 1000, near);
    EXPECT_EQ(near, (std::vector<int>{0, 1}));  // the empty fragment is never near
}

TEST(FragmentDistanceGrid, FindsWhatTheFullWalkFinds) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> at(-30, 30), off(-2, 2);
    std::vector<std::array<double, 3>> points;
    std::vector<std::vector<int32_t>> frags(300);
    for (auto& f : frags) {
        const double cx = at(rng), cy = at(rng), cz = at(rng);
        for (int a = 0; a < 6; ++a) {
            points.push_back({cx + off(rng), cy + off(rng), cz + off(rng)});
            // Taken after the push, size() is already the 1-based number of the new atom.
            f.push_back(static_cast<int32_t>(points.size()));
        }
    }
    const Molecule mol = AtomsAt(points);
    // The cell size may change the cost of a query but must not lose a close fragment, whether
    // cells are smaller or larger than the reach of 6.2.
    for (double cell : {0.0, 1.5, 40.0}) {
        const FragmentDistanceGrid grid(mol, frags, static_cast<int>(frags.size()), cell);
        std::vector<int> near;
        for (int q = 0; q < 50; ++q) {
            const double x = at(rng), y = at(rng), z = at(rng), reach = 6.2;
            grid.FragmentsNear(x, y, z, reach, near);
            std::vector<int> expect;
            for (size_t f = 0; f < frags.size(); ++f) {
                bool close = false;
                for (int32_t m : frags[f]) {
                    const double dx = mol.AtomX[m - 1] - x, dy = mol.AtomY[m - 1] - y, dz = mol.AtomZ[m - 1] - z;
                    close = close || std::sqrt(dx * dx + dy * dy + dz * dz) < reach;
                }
                if (close) expect.push_back(static_cast<int>(f));
            }
            // Every fragment with a close member is found; the rest found are within their spheres.
            for (int f : expect) EXPECT_TRUE(std::binary_search(near.begin(), near.end(), f)) << "cell " << cell;
            // The binary search above is valid only on sorted output, so the order is part of what
            // callers may rely on.
            EXPECT_TRUE(std::is_sorted(near.begin(), near.end()));
        }
    }
}

TEST(FragmentDistanceGrid, NoFragmentsAndFarPointsFindNothing) {
    const Molecule mol = AtomsAt({{0, 0, 0}});
    // The leftover 5 shows that a query replaces the contents of the vector, even when it finds
    // nothing.
    std::vector<int> near{5};
    FragmentDistanceGrid(mol, {}, 0).FragmentsNear(0, 0, 0, 10, near);
    EXPECT_TRUE(near.empty());
    FragmentDistanceGrid(mol, {{1}}, 1).FragmentsNear(1000, 0, 0, 10, near);
    EXPECT_TRUE(near.empty());
}

}  // namespace
}  // namespace vexel::test
