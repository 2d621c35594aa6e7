#include "model/DistanceBonds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace vexel {
namespace {

constexpr size_t kEveryPartner = std::numeric_limits<size_t>::max();

// The first limit partners of each atom.
std::vector<std::vector<int>> Lowest(std::vector<std::vector<int>> partners, size_t limit) {
    for (auto& p : partners)
        if (p.size() > limit) p.resize(limit);
    return partners;
}

// Is the pair a (atom 1) and b (atom 2) at distance d bonded?
bool PairBonded(const char* a, const char* b, double d, const Settings& s = Settings{}) {
    const std::vector<BondAtom> atoms = {{a, 0, 0, 0}, {b, d, 0, 0}};
    const auto partners = DistanceBondPartners(atoms, s);
    EXPECT_EQ(partners, DistanceBondPartnersByPairLoop(atoms, s));
    EXPECT_EQ(partners[0].empty(), partners[1].empty()) << "the rule is symmetric";
    return !partners[0].empty();
}

TEST(DistanceBondRule, ThresholdsWithDefaultSettings) {
    struct Case {
        const char *a, *b;
        double d;
        bool bonded;
    };
    const Case cases[] = {
        {"C", "C", 2.09, true},   {"C", "C", 2.1, false},   {"C", "H", 1.49, true},   {"H", "C", 1.49, true},
        {"C", "H", 1.5, false},   {"C", "H", 2.0, false},   {"H", "H", 0.74, false},  {"H", "H", 0.0, false},
        {"Fe", "O", 2.4, true},   {"O", "FE", 2.4, true},   {"C", "O", 2.4, false},   {"Fe", "O", 2.6, false},
        {"Fe", "O", 2.5999, true}, {"H", "Fe", 2.3, false}, {"Fe", "H", 2.0, false},  {"h", "C", 2.0, true},
        {"h", "h", 2.0, true},    {"h", "Fe", 2.5, true},   {"Du", "C", 2.0, true},   {"Du", "Fe", 2.5, true},
        {"Ca", "O", 2.4, false},  {"C", "C", 0.0, true},
    };
    for (const auto& c : cases) EXPECT_EQ(PairBonded(c.a, c.b, c.d), c.bonded) << c.a << "-" << c.b << " at " << c.d;
}

TEST(DistanceBondRule, SettingsAreReadAsTheyAre) {
    Settings wideHydrogen;
    wideHydrogen.HX_Max = 3.0;  // a bond to hydrogen still needs d < BondCriterion
    EXPECT_TRUE(PairBonded("C", "H", 2.05, wideHydrogen));
    EXPECT_FALSE(PairBonded("C", "H", 2.2, wideHydrogen));

    Settings noLongBonds;
    noLongBonds.BondLimit = 2.1;  // at the criterion: the long-bond path adds nothing
    EXPECT_FALSE(PairBonded("Fe", "O", 2.2, noLongBonds));
    EXPECT_TRUE(PairBonded("Fe", "O", 2.0, noLongBonds));

    Settings longerCriterion;
    longerCriterion.BondCriterion = 3.0;  // wider than the bond limit: the grid must reach it
    EXPECT_TRUE(PairBonded("C", "C", 2.9, longerCriterion));

    Settings nothing;
    nothing.BondCriterion = nothing.BondLimit = 0;
    EXPECT_FALSE(PairBonded("C", "C", 0.0, nothing));
}

TEST(DistanceBondRule, WritesOneConectLinePerAtomWithPartnersInAscendingOrder) {
    // Atom 3 sits between atoms 1 and 7; the others are far away.
    std::vector<BondAtom> atoms = {{"C", 0, 0, 0},   {"C", 50, 0, 0},  {"C", 1.5, 0, 0}, {"C", 100, 0, 0},
                                   {"C", 150, 0, 0}, {"C", 200, 0, 0}, {"C", 3.0, 0, 0}};
    TStringList text;
    text.Add("HETATM lines come first");
    AppendDistanceBondConect(atoms, Settings{}, text);
    ASSERT_EQ(text.Count(), 4);
    EXPECT_EQ(text[1], "CONECT    1    3");
    EXPECT_EQ(text[2], "CONECT    3    1    7");
    EXPECT_EQ(text[2].size(), 21u);
    EXPECT_EQ(text[3], "CONECT    7    3");
}

TEST(DistanceBondRule, IsolatedAtomsGiveNoLines) {
    for (const std::vector<BondAtom>& atoms : {std::vector<BondAtom>{}, std::vector<BondAtom>{{"C", 0, 0, 0}},
                                               std::vector<BondAtom>{{"C", 0, 0, 0}, {"N", 5, 0, 0}}}) {
        TStringList text;
        AppendDistanceBondConect(atoms, Settings{}, text);
        EXPECT_TRUE(text.Empty());
    }
}

TEST(DistanceBondRule, CoordinatesThatAreNotFiniteOrFarAwayBehaveAsThePairLoop) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    const std::vector<BondAtom> atoms = {
        {"C", 0, 0, 0},        {"C", 1.4, 0, 0},      {"C", nan, 0, 0},     {"C", nan, 0, 0},
        {"C", inf, 0, 0},      {"C", inf, 0, 0},      {"C", -inf, 1, 1},    {"C", 1e15, 0, 0},
        {"C", 1e15, 0, 0},     {"C", 1e15, 0, 1.0},   {"Fe", 1e15, 2.5, 0}, {"C", 0, 1e300, 0},
        {"C", 0, -1e300, 0},   {"C", 1.4, 1.4, 1e-300}};
    const auto grid = DistanceBondPartners(atoms, Settings{});
    EXPECT_EQ(grid, DistanceBondPartnersByPairLoop(atoms, Settings{}));
    EXPECT_EQ(grid[7], (std::vector<int>{9, 10, 11}));  // far atoms still bond among themselves
    EXPECT_TRUE(grid[2].empty());
    EXPECT_TRUE(grid[4].empty());
}

// A cloud of a few thousand atoms at the density of a protein, with hydrogens, metals and
// atoms lying on the thresholds, must give exactly the bonds of the pair loop.
TEST(DistanceBondRule, CellGridGivesThePairLoopResultOnRandomAtoms) {
    const char* symbols[] = {"C", "C", "C", "N", "O", "H", "H", "H", "S", "Fe", "Zn", "Cl", "CL", "h", "Du", "Na"};
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        std::uniform_real_distribution<double> coord(-12.0, 12.0);
        std::uniform_int_distribution<int> pick(0, std::size(symbols) - 1);
        std::vector<BondAtom> atoms;
        for (int i = 0; i < 3000; ++i) atoms.push_back({symbols[pick(rng)], coord(rng), coord(rng), coord(rng)});
        // Pairs exactly on the thresholds and on cell boundaries.
        for (double d : {2.1, 1.5, 2.6, 2.6 * 1.01, 0.0}) {
            const double x = coord(rng);
            atoms.push_back({"C", x, 0, 0});
            atoms.push_back({"Fe", x + d, 0, 0});
        }
        Settings s;
        if (seed == 3) {
            s.BondCriterion = 1.2;
            s.BondLimit = 3.3;
        }
        const auto every = DistanceBondPartnersByPairLoop(atoms, s, kEveryPartner);
        for (const size_t limit : {kConRecPartners, size_t{3}, kEveryPartner}) {
            SCOPED_TRACE(limit);
            const auto grid = DistanceBondPartners(atoms, s, limit);
            const auto loop = Lowest(every, limit);
            ASSERT_EQ(grid.size(), loop.size());
            size_t bonds = 0, crowded = 0;
            for (size_t i = 0; i < grid.size(); ++i) {
                ASSERT_EQ(grid[i], loop[i]) << "atom " << i + 1;
                bonds += grid[i].size();
                crowded += grid[i].size() == limit;
            }
            EXPECT_GT(bonds, atoms.size());  // the test is not vacuous
            if (limit == 3) {
                EXPECT_GT(crowded, 100u);  // and the limit is reached often
            }
        }
    }
}

// The structure builder keeps the eight lowest partners of an atom: the rule collects those and
// no more, so atoms that all sit at one point (a converter that lost the coordinates) give
// partner lists in proportion to the atoms, not to their pairs.
TEST(DistanceBondRule, CoincidentAtomsGetTheirLowestPartnersOnly) {
    std::vector<BondAtom> atoms;
    for (int i = 0; i < 20000; ++i) atoms.push_back({i % 3 == 2 ? "H" : "C", 0, 0, 0});
    const auto partners = DistanceBondPartners(atoms, Settings{});
    ASSERT_EQ(partners.size(), atoms.size());
    size_t entries = 0;
    for (const auto& p : partners) entries += p.size();
    EXPECT_EQ(entries, 8 * atoms.size());
    // Carbons 1, 2, 4, 5, ... bond to everything but themselves; hydrogens 3, 6, ... to carbons.
    EXPECT_EQ(partners[0], (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(partners[2], (std::vector<int>{1, 2, 4, 5, 7, 8, 10, 11}));
    EXPECT_EQ(partners[19999], (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(partners[19997], (std::vector<int>{1, 2, 4, 5, 7, 8, 10, 11}));
    TStringList text;
    AppendDistanceBondConect(atoms, Settings{}, text);
    ASSERT_EQ(text.Count(), 20000);
    EXPECT_EQ(text[0], "CONECT    1    2    3    4    5    6    7    8    9");
}

// The completion of missing bonds asks only for the bonds that touch an unbonded atom: an
// unbonded atom takes its lowest partners among all atoms, a bonded one among the unbonded.
TEST(DistanceBondRule, PartnersOfOpenAtomsAreThoseOfTheRuleThatTouchThem) {
    const char* symbols[] = {"C", "C", "N", "O", "H", "H", "Fe", "Du"};
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> coord(-8.0, 8.0);
    std::uniform_int_distribution<int> pick(0, std::size(symbols) - 1);
    std::vector<BondAtom> atoms;
    std::vector<char> open;
    for (int i = 0; i < 2000; ++i) {
        atoms.push_back({symbols[pick(rng)], coord(rng), coord(rng), coord(rng)});
        open.push_back(rng() % 4 == 0);
    }
    for (int i = 0; i < 300; ++i) {  // a crowd at one point, partly open
        atoms.push_back({i % 2 ? "H" : "C", 20, 20, 20});
        open.push_back(i % 3 == 0);
    }
    const auto every = DistanceBondPartnersByPairLoop(atoms, Settings{}, kEveryPartner);
    for (const size_t limit : {kConRecPartners, kEveryPartner}) {
        SCOPED_TRACE(limit);
        const auto got = DistanceBondPartnersOfOpenAtoms(atoms, open, Settings{}, limit);
        ASSERT_EQ(got.size(), atoms.size());
        size_t touching = 0;
        for (size_t a = 0; a < atoms.size(); ++a) {
            std::vector<int> expected;
            for (int b : every[a])
                if ((open[a] || open[static_cast<size_t>(b - 1)]) && expected.size() < limit) expected.push_back(b);
            ASSERT_EQ(got[a], expected) << "atom " << a + 1;
            touching += !expected.empty() && !open[a];
        }
        EXPECT_GT(touching, 100u);  // bonded atoms do receive partners
    }
}

// A few open atoms strewn over a large structure (waters among chains): their cells are sparse
// and most atoms have no open atom near them, which the grid tells without searching.
TEST(DistanceBondRule, FewOpenAtomsInALargeBoxGiveThePairLoopResult) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> coord(-5.0, 5.0);
    std::vector<BondAtom> atoms;
    std::vector<char> open;
    for (double x : {0.0, 60.0, 120.0})
        for (double y : {0.0, 80.0})
            for (int i = 0; i < 250; ++i) {
                atoms.push_back({i % 4 ? "C" : "H", x + coord(rng), y + coord(rng), coord(rng) - x});
                open.push_back(rng() % 40 == 0);
            }
    const auto every = DistanceBondPartnersByPairLoop(atoms, Settings{}, kEveryPartner);
    const auto got = DistanceBondPartnersOfOpenAtoms(atoms, open, Settings{}, kConRecPartners);
    ASSERT_EQ(got.size(), atoms.size());
    size_t touched = 0;
    for (size_t a = 0; a < atoms.size(); ++a) {
        std::vector<int> expected;
        for (int b : every[a])
            if ((open[a] || open[static_cast<size_t>(b - 1)]) && expected.size() < kConRecPartners) expected.push_back(b);
        ASSERT_EQ(got[a], expected) << "atom " << a + 1;
        touched += !expected.empty();
    }
    EXPECT_GT(touched, 20u);
}

// Clusters far apart leave most of the box empty, so the cells are kept sparse.
TEST(DistanceBondRule, SparseCellsGiveThePairLoopResult) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> coord(-4.0, 4.0);
    std::vector<BondAtom> atoms;
    for (double offset : {0.0, 1e5, -3e6, 7e8})
        for (int i = 0; i < 300; ++i)
            atoms.push_back({i % 3 ? "C" : "H", offset + coord(rng), coord(rng) - offset, coord(rng)});
    EXPECT_EQ(DistanceBondPartners(atoms, Settings{}), DistanceBondPartnersByPairLoop(atoms, Settings{}));
}

}  // namespace
}  // namespace vexel
