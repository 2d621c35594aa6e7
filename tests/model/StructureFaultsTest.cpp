/*
 * Checks the search for atoms that lie too close together and the search for hydrogens with two
 * bonds. The close-pair search is compared with a plain double loop on seeded random atoms, then
 * tried on the exact threshold and on a crowd of coincident atoms that has to stop at the limit.
 * The hydrogen test loads a small PDB text and checks the serial found by a direct call as well as
 * the one that the load itself logs and stores.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "model/LoadServices.h"
#include "model/StructureFaults.h"
#include "tests/model/PdbRoadFixture.h"

namespace vexel::test {
namespace {

// The literal pair loop the grid search must equal.
std::vector<AtomPair> LiteralClosePairs(const Molecule& mol, double nearMiss) {
    // The order is part of the contract: pairs come sorted by first atom, then by second, because
    // the tests compare whole vectors and prefixes of them. Serials count from 1, hence i + 1 and
    // j + 1.
    std::vector<AtomPair> pairs;
    for (int i = 0; i < mol.MaxAtmNum - 1; ++i)
        for (int j = i + 1; j < mol.MaxAtmNum; ++j) {
            const double dx = mol.AtomX[j] - mol.AtomX[i], dy = mol.AtomY[j] - mol.AtomY[i],
                         dz = mol.AtomZ[j] - mol.AtomZ[i];
            const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
            // The comparison is strict, and a pair with a "Du" atom on either side is left out.
            if (d < nearMiss && mol.AtomSymbol[i] != "Du" && mol.AtomSymbol[j] != "Du") pairs.push_back({i + 1, j + 1, d});
        }
    return pairs;
}

Molecule RandomAtoms(unsigned seed, int n, double box) {
    // A fixed seed makes a failing case repeatable. The box value is a half-width, so coordinates
    // run from -box to box, and about one atom in ten becomes "Du" to exercise the exclusion.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(-box, box);
    Molecule mol;
    mol.MaxAtmNum = n;
    for (int i = 0; i < n; ++i) {
        mol.AtomX.push_back(u(rng));
        mol.AtomY.push_back(u(rng));
        mol.AtomZ.push_back(u(rng));
        mol.AtomSymbol.push_back(rng() % 10 == 0 ? "Du" : "C");
    }
    return mol;
}

TEST(ClosePairs, GridSearchEqualsTheLiteralLoopOnRandomAtoms) {
    struct Case {
        unsigned seed;
        int atoms;
        double box, nearMiss;
    };
    // The cases vary density and threshold, from 3000 atoms spread over a box 50 wide to a
    // threshold of 1.9 in a box 4 wide.
    const Case cases[] = {{1, 400, 4, 0.7}, {2, 1000, 6, 0.7}, {3, 300, 2, 1.9}, {4, 3000, 25, 0.7}, {5, 200, 1, 0.05}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        const Molecule mol = RandomAtoms(c.seed, c.atoms, c.box);
        const std::vector<AtomPair> expected = LiteralClosePairs(mol, c.nearMiss);
        // The limit of 1 below takes begin() + 1, which needs at least one expected pair.
        ASSERT_FALSE(expected.empty());
        // A limit above the number of pairs must return the full list in the same order; the
        // smaller limits must cut it from the front.
        EXPECT_EQ(FindClosePairs(mol, c.nearMiss, expected.size() + 10), expected);
        EXPECT_EQ(FindClosePairs(mol, c.nearMiss, 1), std::vector<AtomPair>(expected.begin(), expected.begin() + 1));
        EXPECT_EQ(FindClosePairs(mol, c.nearMiss, 7).size(), std::min<size_t>(7, expected.size()));
    }
}

TEST(ClosePairs, ExactlyTheDistanceApartIsNotTooClose) {
    Molecule mol;
    mol.MaxAtmNum = 4;
    // Atoms 1 and 2 are exactly 0.7 apart and must not be reported; atoms 3 and 4 are 0.6999 apart
    // and must be.
    mol.AtomX = {0, 0.7, 10, 10.6999};
    mol.AtomY = {0, 0, 0, 0};
    mol.AtomZ = {0, 0, 0, 0};
    mol.AtomSymbol = {"C", "C", "C", "C"};
    const std::vector<AtomPair> pairs = FindClosePairs(mol, 0.7, 10);
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].First, 3);
    EXPECT_EQ(pairs[0].Second, 4);
}

TEST(ClosePairs, ManyAtomsAtOnePointStopAtTheLimit) {
    Molecule mol;
    // These atoms form 199,990,000 pairs, so the search has to stop early. With a limit of 1000,
    // atom 1 pairs with 2 to 1001 and no other first atom is reached.
    mol.MaxAtmNum = 20000;
    mol.AtomX.assign(20000, 1.0);
    mol.AtomY.assign(20000, 1.0);
    mol.AtomZ.assign(20000, 1.0);
    mol.AtomSymbol.assign(20000, "O");
    const std::vector<AtomPair> pairs = FindClosePairs(mol, 0.7, 1000);
    ASSERT_EQ(pairs.size(), 1000u);
    EXPECT_EQ(pairs.back().First, 1);
    EXPECT_EQ(pairs.back().Second, 1001);
}

// The neighbour table's columns are packed, so the column of the hydrogen is not at its own
// position once an earlier atom (the dummy atom of a TER record here) has none.
TEST(HydrogenWithTwoBonds, IsNamedByItsOwnSerial) {
    // Hydrogen 5 sits between the oxygens 4 and 6 and is bonded to both. Atom 3, the TER record,
    // has no bond, so the hydrogen's packed column is one before its own position.
    ModelWorld w;
    LoadPdbText(w, Lines({Atom(1, " N", "GLY", 'A', 1, 0, 0, 0), Atom(2, " CA", "GLY", 'A', 1, 1.45, 0, 0),
                          Ter(3, "GLY", 'A', 1), Hetatm(4, " O", "HOH", 'B', 2, 5, 0, 0),
                          Hetatm(5, " H", "HOH", 'B', 2, 5.96, 0, 0), Hetatm(6, " O", "HOH", 'B', 3, 6.9, 0, 0),
                          Conect({1, 2}), Conect({2, 1}), Conect({4, 5}), Conect({5, 4, 6}), Conect({6, 5})}));
    ASSERT_EQ(w.mol.MaxAtmNum, 6);
    ASSERT_EQ(w.mol.AtomSymbol[4], "H");
    EXPECT_EQ(FindHydrogensWithTwoBonds(w.mol, 10), (std::vector<int32_t>{5}));
    EXPECT_TRUE(w.log.Contains("### Hydrogen atom #5 has two bonds. ###"));
    EXPECT_TRUE(w.log.Contains("Check atom #5."));
    EXPECT_EQ(w.session.HWithTwoBondsAtom, 5);
}

}  // namespace
}  // namespace vexel::test
