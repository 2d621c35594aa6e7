/*
 * Checks the built-in basis set tables element by element: shell order, exponents, contraction
 * norms and column counts, first against fixed numbers and then against printed GAMESS and Firefly
 * outputs. FamilyShells supplies the contracted shells; the contraction helpers integrate them in
 * closed form, and CheckNodeValues runs them through BuildShellTables to pin function values at
 * single grid nodes. ReadAtomicBasisSet turns the basis section of an output into a PrintedBasis,
 * which is then compared shell by shell and row by row with the stored data. The last two tests
 * depend on output files on disk and skip themselves when none is found.
 */
#include "mogrid/BasisFamilies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "model/Elements.h"
#include "platform/StringList.h"
#include "tests/results/ResultsWorld.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

constexpr double kFamiliesPi = 3.141592653589793;

// Selects which coefficient list of a shell takes part in an overlap. An SP shell has one set of
// exponents but separate s and p coefficients, so the shell alone does not name a single function.
enum class Part { S, P };

// The squared norm of a contraction of normalised primitives with angular momentum l.
double ContractionNormSquared(const std::vector<double>& a, const std::vector<double>& c, int l) {
    // Two normalised primitives on one centre overlap by (2 sqrt(ab) / (a + b))^(l + 3/2). For m
    // == n the factor is 1, so a single primitive with coefficient 1 gives exactly 1. The list c
    // must be at least as long as a, since it is indexed without a check.
    double sum = 0.0;
    for (size_t m = 0; m < a.size(); ++m)
        for (size_t n = 0; n < a.size(); ++n)
            sum += c[m] * c[n] * std::pow(2.0 * std::sqrt(a[m] * a[n]) / (a[m] + a[n]), l + 1.5);
    return sum;
}

// The overlap of two contractions of normalised primitives with angular momentum l.
double ContractionOverlap(const ContractedShell& s, Part ps, const ContractedShell& t, Part pt, int l) {
    // Part::P reads coefP, which is filled for SP shells; for a shell without it, the loop below
    // would index an empty vector. The caller must pass an l that agrees with the part: 0 for S
    // and 1 for P.
    const std::vector<double>& cs = ps == Part::P ? s.coefP : s.coef;
    const std::vector<double>& ct = pt == Part::P ? t.coefP : t.coef;
    double sum = 0.0;
    for (size_t m = 0; m < s.exponents.size(); ++m)
        for (size_t n = 0; n < t.exponents.size(); ++n) {
            // The two shells may differ in primitive count, as the inner and outer shells of 3-21G
            // do, so each index runs over its own exponents.
            const double a = s.exponents[m], b = t.exponents[n];
            sum += cs[m] * ct[n] * std::pow(2.0 * std::sqrt(a * b) / (a + b), l + 1.5);
        }
    return sum;
}

// SP answers 0, which is right for its s coefficients only. Callers check the p coefficients of
// such a shell separately with l = 1.
int AngularMomentum(ShellKind kind) {
    switch (kind) {
        case ShellKind::S: case ShellKind::SP: return 0;
        case ShellKind::P: return 1;
        case ShellKind::D: return 2;
        case ShellKind::F: return 3;
    }
    // Reached only by a value outside the cases above; it keeps a return on every path.
    return 0;
}

TEST(BasisFamilies, FamilyNames) {
    struct Case {
        BasisFamily family;
        const char* name;
    };
    for (const Case& c : std::vector<Case>{{BasisFamily::STO3G, "STO-3G"}, {BasisFamily::N21, "3-21G"},
                                           {BasisFamily::MINI, "MINI"}, {BasisFamily::MNDO, "MNDO"},
                                           {BasisFamily::AM1, "AM1"}, {BasisFamily::PM3, "PM3"},
                                           {BasisFamily::PM6, "PM6"}})
        EXPECT_EQ(FamilyName(c.family), c.name);
}

TEST(BasisFamilies, StoTellingRowsExactlyAsStored) {
    struct Case {
        const char* element;
        // An index into the list FamilyShells returns. From Sc on, the 3d shell comes before the
        // 4sp one, so Fe has D at 3 and SP at 4.
        size_t shell;  // position in column order
        ShellKind kind;
        double a1, a2, a3;
    };
    const std::vector<Case> cases = {
        {"H", 0, ShellKind::S, 3.425251, 0.6239137, 0.1688554},
        {"C", 0, ShellKind::S, 71.61684, 13.0451, 3.530512},
        {"C", 1, ShellKind::SP, 2.941249, 0.6834831, 0.2222899},
        {"Cl", 0, ShellKind::S, 601.3456, 109.5359, 29.64468},
        {"Cl", 1, ShellKind::SP, 38.96042, 9.053563, 2.9445},
        {"Cl", 2, ShellKind::SP, 2.211279, 0.6169411, 0.2414666},
        {"Fe", 0, ShellKind::S, 1447.4, 263.6458, 71.35284},
        {"Fe", 1, ShellKind::SP, 111.9195, 26.00768, 8.458505},
        {"Fe", 2, ShellKind::SP, 9.052983, 2.525759, 0.988565},
        {"Fe", 3, ShellKind::D, 7.197402, 2.256756, 0.8790621},
        {"Fe", 4, ShellKind::SP, 0.455849, 0.1682369, 0.07429521},
        {"Kr", 0, ShellKind::S, 2782.16, 506.7739, 137.1528},
        {"Kr", 1, ShellKind::SP, 233.9514, 54.36528, 17.68128},
        {"Kr", 2, ShellKind::SP, 22.72292, 6.339637, 2.481291},
        {"Kr", 3, ShellKind::D, 24.60799, 7.715873, 3.005523},
        {"Kr", 4, ShellKind::SP, 1.590049, 0.5868282, 0.2591495},
        {"Y", 0, ShellKind::S, 3266.027, 594.9109, 161.0061},
        {"Y", 1, ShellKind::SP, 277.9377, 64.58675, 21.00562},
        {"Y", 2, ShellKind::SP, 30.67133, 8.557222, 3.349239},
        {"Y", 3, ShellKind::D, 5.660043, 1.774715, 0.6912952},
        {"Y", 4, ShellKind::SP, 2.667688, 0.9845445, 0.4347852},
        {"Y", 5, ShellKind::D, 2.128212, 0.9625941, 0.4728609},
        {"Y", 6, ShellKind::SP, 0.2074238, 0.1116853, 0.04933328},
        {"Xe", 0, ShellKind::S, 6264.585, 1141.102, 308.8267},
        {"Xe", 1, ShellKind::SP, 555.1398, 129.0026, 41.95564},
        {"Xe", 2, ShellKind::SP, 77.38973, 21.59154, 8.450781},
        {"Xe", 3, ShellKind::D, 83.80991, 26.27872, 10.23621},
        {"Xe", 4, ShellKind::SP, 8.348129, 3.080985, 1.360595},
        {"Xe", 5, ShellKind::D, 6.021555, 2.72356, 1.337911},
        {"Xe", 6, ShellKind::SP, 0.8910076, 0.4797542, 0.2119156},
        // Shells with an exponent whose rounding the seventh digits of the base exponents decide.
        {"Be", 1, ShellKind::SP, 1.314833, 0.3055389, 0.09937075},
        {"Ti", 2, ShellKind::SP, 5.713902, 1.594164, 0.6239451},
        {"Br", 4, ShellKind::SP, 1.396037, 0.5152256, 0.2275291},
        {"Sr", 5, ShellKind::SP, 0.4370792, 0.235341, 0.1039541},
        {"Ru", 5, ShellKind::D, 1.889287, 0.8545278, 0.4197748},
        {"Sb", 6, ShellKind::SP, 0.6529208, 0.3515587, 0.1552895},
        {"I", 6, ShellKind::SP, 0.7900342, 0.4253861, 0.1879003},
    };
    for (const Case& c : cases) {
        const std::vector<ContractedShell>& shells = FamilyShells(BasisFamily::STO3G, AtomNameToAtomicNumber(c.element));
        // Guards the index below. A failed ASSERT leaves the whole test, so later rows are not
        // checked once a shell is missing.
        ASSERT_GT(shells.size(), c.shell) << c.element;
        const ContractedShell& s = shells[c.shell];
        EXPECT_EQ(s.kind, c.kind) << c.element << " shell " << c.shell;
        const std::vector<double> printed = {c.a1, c.a2, c.a3};
        ASSERT_EQ(s.exponents.size(), printed.size()) << c.element << " shell " << c.shell;
        // The comparison is exact, without a tolerance: a stored exponent must be the very double
        // that the seven-digit decimal parses to. A product left unrounded, or rounded to a
        // different digit, fails here.
        for (size_t k = 0; k < printed.size(); ++k)
            EXPECT_EQ(s.exponents[k], printed[k]) << c.element << " shell " << c.shell << " exponent " << k;
    }
}

TEST(BasisFamilies, StoShellsAndColumnsPerElement) {
    using K = ShellKind;
    // Columns follow from the kinds: S gives 1, SP 4 and D 6, because d functions are Cartesian.
    // Sc has 1 + 4 + 4 + 6 + 4 = 19, and Y adds another D and SP to reach 29.
    struct Case {
        const char* element;
        std::vector<ShellKind> kinds;
        int32_t columns;
    };
    const std::vector<Case> cases = {
        {"H", {K::S}, 1},
        {"He", {K::S}, 1},
        {"Li", {K::S, K::SP}, 5},
        {"Ne", {K::S, K::SP}, 5},
        {"Na", {K::S, K::SP, K::SP}, 9},
        {"Ar", {K::S, K::SP, K::SP}, 9},
        {"K", {K::S, K::SP, K::SP, K::SP}, 13},
        {"Ca", {K::S, K::SP, K::SP, K::SP}, 13},
        {"Sc", {K::S, K::SP, K::SP, K::D, K::SP}, 19},
        {"Ga", {K::S, K::SP, K::SP, K::D, K::SP}, 19},
        {"Kr", {K::S, K::SP, K::SP, K::D, K::SP}, 19},
        {"Rb", {K::S, K::SP, K::SP, K::D, K::SP, K::SP}, 23},
        {"Sr", {K::S, K::SP, K::SP, K::D, K::SP, K::SP}, 23},
        {"Y", {K::S, K::SP, K::SP, K::D, K::SP, K::D, K::SP}, 29},
        {"Xe", {K::S, K::SP, K::SP, K::D, K::SP, K::D, K::SP}, 29},
        {"Cs", {}, 0},
        {"Rn", {}, 0},
    };
    // Cs and Rn expect an empty list and 0 columns: an element beyond the family's range is an
    // ordinary answer, not an error.
    for (const Case& c : cases) {
        const int z = AtomNameToAtomicNumber(c.element);
        std::vector<ShellKind> kinds;
        for (const ContractedShell& s : FamilyShells(BasisFamily::STO3G, z)) kinds.push_back(s.kind);
        EXPECT_EQ(kinds, c.kinds) << c.element;
        EXPECT_EQ(FamilyColumnCount(BasisFamily::STO3G, z), c.columns) << c.element;
    }
    // Numbers outside the periodic table, negative ones included, must give the same empty answer,
    // so the lookup has to check its range before it indexes.
    for (int z : {0, -1, 119, 1000}) {
        EXPECT_TRUE(FamilyShells(BasisFamily::STO3G, z).empty()) << z;
        EXPECT_EQ(FamilyColumnCount(BasisFamily::STO3G, z), 0) << z;
    }
}

TEST(BasisFamilies, EveryStoRowFallsAndIsNormalised) {
    // The start values lie outside the range of the data, so the first exponent replaces both.
    double largest = 0.0, smallest = 1e300;
    int rows = 0;
    // 54 is Xe, the last element for which the family has shells in these tests.
    for (int z = 1; z <= 54; ++z)
        for (const ContractedShell& s : FamilyShells(BasisFamily::STO3G, z)) {
            ++rows;
            // Has to be an ASSERT, because the next lines index the three exponents directly.
            ASSERT_EQ(s.exponents.size(), 3u);
            // Exponents must fall strictly, from the tightest primitive to the most diffuse. The
            // coefficients pair with them by position, so a swapped row would also attach the
            // wrong coefficients.
            EXPECT_GT(s.exponents[0], s.exponents[1]) << z;
            EXPECT_GT(s.exponents[1], s.exponents[2]) << z;
            for (double a : s.exponents) {
                largest = std::max(largest, a);
                smallest = std::min(smallest, a);
            }
            const int l = AngularMomentum(s.kind);
            // For SP shells this covers the s coefficients, since AngularMomentum returns 0 for
            // them.
            EXPECT_NEAR(ContractionNormSquared(s.exponents, s.coef, l), 1.0, 1e-6) << z << " kind " << int(s.kind);
            // The p part of an SP shell is a function of its own and must have unit norm over the
            // same exponents. Other kinds must leave coefP empty.
            if (s.kind == ShellKind::SP) {
                EXPECT_NEAR(ContractionNormSquared(s.exponents, s.coefP, 1), 1.0, 1e-6) << z;
            } else {
                EXPECT_TRUE(s.coefP.empty()) << z;
            }
        }
    // The count follows from the shells per element: 2 x 1 for H and He, 8 x 2 to Ne, 8 x 3 to Ar,
    // 2 x 4 for K and Ca, 16 x 5 to Kr, 2 x 6 for Rb and Sr, 16 x 7 to Xe. That makes 2 + 16 + 24
    // + 8 + 80 + 12 + 112 = 254.
    EXPECT_EQ(rows, 254);
    // The largest exponent is the first one of Xe's 1s shell. Together with the smallest, it
    // bounds the whole table, so a misplaced decimal point that leaves this range shows up here.
    EXPECT_EQ(largest, 6264.585);
    EXPECT_EQ(smallest, 0.04808868);
}

TEST(BasisFamilies, StoSlaterExponentsSharedWhereTheDataShareThem) {
    // The spelled-out return type keeps the result a reference to the stored list. With a deduced
    // type the lambda would return a copy.
    const auto& sto = [](const char* el) -> const std::vector<ContractedShell>& {
        return FamilyShells(BasisFamily::STO3G, AtomNameToAtomicNumber(el));
    };
    // Ga's 3d takes the 3sp zeta (5.26), Y's 3d the 4sp zeta (3.29): the ratios of the base
    // exponents tell the shell types apart, so compare the 1st primitive with zeta^2 a1, rounded.
    EXPECT_EQ(sto("Ga")[3].exponents[0], 14.4677);
    // Both 3d values lead back to one base exponent: 14.4677 / 5.26^2 and 5.660043 / 3.29^2 each
    // come to about 0.522911.
    EXPECT_EQ(sto("Y")[3].exponents[0], 5.660043);
    // The 4sp shell has index 3 in Ca and K but 4 in Fe and Ni, where the 3d shell stands before
    // it. The vectors are compared exactly, so the zeta behind each pair must be the same.
    EXPECT_EQ(sto("Ca")[3].exponents, sto("Fe")[4].exponents);
    EXPECT_EQ(sto("K")[3].exponents, sto("Ni")[4].exponents);
    // Two calls give the very same data: it is built once.
    EXPECT_EQ(&FamilyShells(BasisFamily::STO3G, 26), &FamilyShells(BasisFamily::STO3G, 26));
}

// One expected function value at one grid node. Listing several tables in a case adds them with
// equal weight, which is how the inner and outer shells of 3-21G are checked together.
struct NodeCase {
    const char* what;
    BasisFamily family;
    const char* element;
    std::vector<std::pair<size_t, size_t>> tables;  // (shell, component) summed
    // Node offsets from the atom along x, y and z, counted in grid steps. They must stay within 0
    // to 8, because CheckNodeValues builds tables of 9 points per axis.
    int32_t i, j, k;
    double value;
};

// Node values of built tables, GR 0.125 (8 points per Angstrom): node 8 lies one Angstrom out.
void CheckNodeValues(const std::vector<NodeCase>& cases) {
    // The ASSERT checks below return from this helper, not from the calling test, and so end the
    // remaining cases of the list.
    for (const NodeCase& c : cases) {
        const std::vector<ContractedShell>& shells = FamilyShells(c.family, AtomNameToAtomicNumber(c.element));
        double sum = 0.0;
        for (const auto& [shell, comp] : c.tables) {
            ASSERT_GT(shells.size(), shell) << c.what;
            // Nine points per axis are the fewest that include node 8, at 8 x 0.125 = 1 Angstrom.
            const std::vector<OctantTable> t = BuildShellTables(shells[shell], 9, 0.125);
            ASSERT_GT(t.size(), comp) << c.what;
            sum += t[comp].At(c.i, c.j, c.k);
        }
        // To the seven significant digits given.
        const double digit = c.value == 0.0 ? 0.0 : std::pow(10.0, std::floor(std::log10(std::fabs(c.value))) - 6);
        // The tolerance is half a unit of the seventh digit. For 6.142886 the logarithm floors to
        // 0, so digit is 1e-6 and the tolerance 5e-7; for 0.07453264 it floors to -2, giving 1e-8
        // and 5e-9. An expected 0 has no logarithm, so digit is set to 0 and only the 1e-15
        // remains.
        EXPECT_NEAR(sum, c.value, 0.5 * digit + 1e-15) << c.what;
    }
}

TEST(BasisFamilies, StoTableNodeValues) {
    const BasisFamily f = BasisFamily::STO3G;
    // The p and d centre values are 0 because a factor x, y or z vanishes there. At node (4,4,0) x
    // equals y, so the xx and xy polynomials agree and only the norms differ: 0.1625322 x sqrt(3)
    // = 0.2815141.
    CheckNodeValues({
        {"H 1s centre", f, "H", {{0, 0}}, 0, 0, 0, 0.6282469},
        {"C 1s centre", f, "C", {{0, 0}}, 0, 0, 0, 6.142886},
        {"C 2s centre", f, "C", {{1, 0}}, 0, 0, 0, 0.2155548},
        {"Xe 1s centre", f, "Xe", {{0, 0}}, 0, 0, 0, 175.7035},
        {"C 2px centre", f, "C", {{1, 1}}, 0, 0, 0, 0.0},
        {"Fe 3d xx centre", f, "Fe", {{3, 0}}, 0, 0, 0, 0.0},
        {"Xe 4d yz centre", f, "Xe", {{5, 5}}, 0, 0, 0, 0.0},
        {"H 1s one Angstrom", f, "H", {{0, 0}}, 8, 0, 0, 0.07453264},
        {"C 2px one Angstrom", f, "C", {{1, 1}}, 8, 0, 0, 0.1614993},
        {"Fe 3d xx (4,4,0)", f, "Fe", {{3, 0}}, 4, 4, 0, 0.1625322},
        {"Fe 3d xy (4,4,0)", f, "Fe", {{3, 3}}, 4, 4, 0, 0.2815141},
    });
}

TEST(BasisFamilies, N21InnerAndOuterAreShellsOfTheirOwn) {
    const BasisFamily f = BasisFamily::N21;
    // For H, shell 0 is the inner contraction and shell 1 the outer primitive; C has its 1s first,
    // so its valence pair is shells 1 and 2. The sums confirm that the two are kept apart yet add
    // plainly: 0.9550713 + 0.1995672 = 1.154639 after rounding.
    CheckNodeValues({
        {"H inner centre", f, "H", {{0, 0}}, 0, 0, 0, 0.9550713},
        {"H outer centre", f, "H", {{1, 0}}, 0, 0, 0, 0.1995672},
        {"H inner + outer centre", f, "H", {{0, 0}, {1, 0}}, 0, 0, 0, 1.154639},
        {"C 1s centre", f, "C", {{0, 0}}, 0, 0, 0, 6.831621},
        {"C inner + outer 2s centre", f, "C", {{1, 0}, {2, 0}}, 0, 0, 0, 0.1751052},
        {"H inner + outer one Angstrom", f, "H", {{0, 0}, {1, 0}}, 8, 0, 0, 0.1331098},
        {"C inner + outer 2s one Angstrom", f, "C", {{1, 0}, {2, 0}}, 8, 0, 0, 0.1497399},
        {"C inner + outer 2px one Angstrom", f, "C", {{1, 1}, {2, 1}}, 8, 0, 0, 0.2812023},
    });
}

TEST(BasisFamilies, N21ColumnsAsGamessPrintsThem) {
    using K = ShellKind;
    struct Case {
        const char* element;
        // The primitive count tells the inner shell from the outer one, as both have the same
        // kind. C reads 3, 2, 1, and its columns add up to 1 + 4 + 4 = 9.
        std::vector<std::pair<ShellKind, size_t>> shells;  // kind and primitive count
        int32_t columns;
    };
    const std::vector<Case> cases = {
        {"H", {{K::S, 2}, {K::S, 1}}, 2},
        {"C", {{K::S, 3}, {K::SP, 2}, {K::SP, 1}}, 9},
        {"N", {{K::S, 3}, {K::SP, 2}, {K::SP, 1}}, 9},
        {"O", {{K::S, 3}, {K::SP, 2}, {K::SP, 1}}, 9},
        {"He", {}, 0}, {"Li", {}, 0}, {"Be", {}, 0}, {"B", {}, 0}, {"F", {}, 0}, {"Ne", {}, 0},
        {"Na", {}, 0}, {"Cl", {}, 0}, {"Cs", {}, 0},
    };
    // Elements with an empty list have no 3-21G data here, even light ones such as He or F, so
    // callers must cope with gaps inside a row of the periodic table.
    for (const Case& c : cases) {
        const int z = AtomNameToAtomicNumber(c.element);
        std::vector<std::pair<ShellKind, size_t>> got;
        for (const ContractedShell& s : FamilyShells(BasisFamily::N21, z)) got.emplace_back(s.kind, s.exponents.size());
        EXPECT_EQ(got, c.shells) << c.element;
        EXPECT_EQ(FamilyColumnCount(BasisFamily::N21, z), c.columns) << c.element;
    }
}

TEST(BasisFamilies, N21ContractionsNormalisedAndTheirOverlaps) {
    // Each contraction is of unit norm; inner and outer added with equal weight would have a
    // squared norm of 2 plus twice their overlap.
    for (int z : {1, 6, 7, 8})
        for (const ContractedShell& s : FamilyShells(BasisFamily::N21, z)) {
            // l = 0 suits both kinds that occur here, S and SP. The tolerance of 1e-8 is a hundred
            // times tighter than the one used for STO-3G, so the stored coefficients need
            // correspondingly more digits.
            EXPECT_NEAR(ContractionNormSquared(s.exponents, s.coef, 0), 1.0, 1e-8) << z;
            if (s.kind == ShellKind::SP) {
                EXPECT_NEAR(ContractionNormSquared(s.exponents, s.coefP, 1), 1.0, 1e-8) << z;
            }
        }
    const auto& h = FamilyShells(BasisFamily::N21, 1);
    const auto& c = FamilyShells(BasisFamily::N21, 6);
    // Solving for the overlap gives (3.291796 - 2) / 2 = 0.645898 for hydrogen. The outer shell
    // has a single primitive, so these sums have two terms each.
    EXPECT_NEAR(2.0 + 2.0 * ContractionOverlap(h[0], Part::S, h[1], Part::S, 0), 3.291796, 5e-7);
    EXPECT_NEAR(2.0 + 2.0 * ContractionOverlap(c[1], Part::S, c[2], Part::S, 0), 3.522715, 5e-7);
    // Same two carbon shells as the line above, but with the p coefficients and l = 1; the
    // exponents are shared, the overlap is not.
    EXPECT_NEAR(2.0 + 2.0 * ContractionOverlap(c[1], Part::P, c[2], Part::P, 1), 3.057918, 5e-7);
}

TEST(BasisFamilies, FamiliesWithoutDataAnswerNothing) {
    // None is a valid argument and must answer with an empty list for elements that other families
    // do cover, such as H and C.
    for (BasisFamily f : {BasisFamily::None})
        for (int z : {1, 6, 26, 54, 86}) {
            EXPECT_TRUE(FamilyShells(f, z).empty()) << FamilyName(f) << " " << z;
            EXPECT_EQ(FamilyColumnCount(f, z), 0) << FamilyName(f) << " " << z;
        }
}

// One shell of a printed "ATOMIC BASIS SET" section.
struct PrintedShell {
    char type = 'S';
    // The three lists grow one entry per printed row, so they stay parallel. coefP stays empty
    // unless the row shows a second coefficient.
    std::vector<double> exponents, coef, coefP;
    // coefDecimals is measured on the first coefficient of a row, and the comparison applies it to
    // the p coefficient of that row as well.
    std::vector<int> expDecimals, coefDecimals;  // decimals printed
};
struct PrintedAtom {
    std::string element;
    std::vector<PrintedShell> shells;
};
struct PrintedBasis {
    std::vector<PrintedAtom> atoms;
    // Stays at -1 when no count line is found, a value that no sum of columns can equal.
    int32_t functions = -1;  // the count line after the section
};

// Counts the characters after the point: "0.154329" has 8 characters with the point at index 1,
// which leaves 6. A token without a point has 0 decimals.
int DecimalsOf(const std::string& token) {
    const size_t dot = token.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(token.size() - dot - 1);
}

// The section by its structure: element header lines, shell lines "n TYPE k exponent coef
// [coefP]" grouped by shell number, blank lines between shells, and the count lines after it.
// Where a coefficient is followed by its normalised form in parentheses, that one is taken.
PrintedBasis ReadAtomicBasisSet(const std::string& path) {
    TStringList lines;
    lines.LoadFromFile(path);
    PrintedBasis basis;
    std::vector<PrintedAtom>& atoms = basis.atoms;
    // Two searches in sequence: the section title first, then the column heading below it. If
    // either is missing, i runs to the end, the main loop does not start, and the caller gets a
    // basis without atoms.
    int i = 0;
    while (i < lines.Count() && lines[i].find("ATOMIC BASIS SET") == std::string::npos) ++i;
    while (i < lines.Count() && lines[i].find("SHELL TYPE") == std::string::npos) ++i;
    // No shell of the current atom has been opened yet.
    int lastShell = -1;
    // The first increment steps over the column heading itself.
    for (++i; i < lines.Count(); ++i) {
        std::istringstream in(lines[i]);
        std::vector<std::string> tok;
        for (std::string t; in >> t;) tok.push_back(t);
        if (tok.empty()) continue;
        if (tok[0] == "TOTAL") {
            // "NUMBER OF CARTESIAN GAUSSIAN BASIS FUNCTIONS =" (GAMESS) or "TOTAL NUMBER OF
            // BASIS FUNCTIONS =" (Firefly) follows within a few lines.
            for (int j = i; j < lines.Count() && j < i + 4; ++j) {
                // Both texts must stand on one line. A line that counts shells has the equals sign
                // but not "BASIS FUNCTIONS", so it is passed over.
                const size_t at = lines[j].find("BASIS FUNCTIONS");
                const size_t eq = lines[j].find('=');
                if (at != std::string::npos && eq != std::string::npos)
                    basis.functions = std::atoi(lines[j].c_str() + eq + 1);
            }
            // The count lines close the section; whatever follows in the output is not basis data.
            break;
        }
        // A lone word starting with a letter opens a new atom. Resetting lastShell makes its first
        // row open a new shell even if that row repeats the previous atom's last number; otherwise
        // back() below would be called on an empty list.
        if (tok.size() == 1 && std::isalpha(static_cast<unsigned char>(tok[0][0]))) {
            atoms.push_back({tok[0], {}});
            lastShell = -1;
            continue;
        }
        // A shell row has at least five tokens: number, type, primitive index, exponent and one
        // coefficient. Anything shorter, or a row before the first atom, ends the table.
        if (atoms.empty() || tok.size() < 5) break;
        const int shellNo = std::atoi(tok[0].c_str());
        // Rows with the same shell number are primitives of one shell. A row "2 L 4 2.94 -0.1
        // 0.156" opens an L shell if the last number was not 2, then adds exponent 2.94 with
        // coefficients -0.1 and 0.156; tok[2] is not used.
        if (shellNo != lastShell) atoms.back().shells.push_back({tok[1][0], {}, {}, {}, {}, {}});
        lastShell = shellNo;
        PrintedShell& s = atoms.back().shells.back();
        s.exponents.push_back(std::strtod(tok[3].c_str(), nullptr));
        s.expDecimals.push_back(DecimalsOf(tok[3]));
        // Firefly prints each coefficient beside its normalised form in parentheses.
        std::vector<std::string> coefs;
        // The raw line is searched instead of the tokens, because a blank after the opening
        // parenthesis splits "( 0.15)" into two tokens. Reading through a stream drops such
        // blanks.
        const std::string& line = lines[i];
        if (line.find('(') != std::string::npos) {
            for (size_t open = line.find('('); open != std::string::npos; open = line.find('(', open + 1)) {
                const size_t close = line.find(')', open);
                std::istringstream value(line.substr(open + 1, close - open - 1));
                std::string v;
                value >> v;
                coefs.push_back(v);
            }
        } else {
            // Without parentheses the coefficients are the tokens from index 4 on: one for a plain
            // shell, two for an L shell.
            coefs.assign(tok.begin() + 4, tok.end());
        }
        if (!coefs.empty()) {
            s.coef.push_back(std::strtod(coefs[0].c_str(), nullptr));
            s.coefDecimals.push_back(DecimalsOf(coefs[0]));
        }
        // The second coefficient belongs to the p part of an L shell.
        if (coefs.size() > 1) s.coefP.push_back(std::strtod(coefs[1].c_str(), nullptr));
    }
    return basis;
}

// L is the printed letter for a shell with shared s and p exponents. An unknown letter falls back
// to S, like S itself.
ShellKind KindOfPrintedType(char type) {
    switch (type) {
        case 'L': return ShellKind::SP;
        case 'P': return ShellKind::P;
        case 'D': return ShellKind::D;
        case 'F': return ShellKind::F;
        default: return ShellKind::S;
    }
}

// Agreement within one unit of the seventh significant digit of our value plus half a unit of
// the last printed decimal.
double PrintTolerance(double ours, int decimals) {
    // For ours = 3.425251 printed with 6 decimals the result is 1e-6 + 5e-7, about 1.5e-6. For
    // 71.61684 with 7 decimals the seventh digit dominates and gives about 1e-5. Zero is handled
    // apart because it has no logarithm.
    const double seventh = ours == 0.0 ? 0.0 : std::pow(10.0, std::floor(std::log10(std::fabs(ours))) - 6);
    return seventh + 0.5 * std::pow(10.0, -decimals) + 1e-12;
}

TEST(BasisFamilies, DataMatchGamessOwnPrintouts) {
    struct Case {
        const char* file;
        BasisFamily family;
        // Compared as an ordered list, so the names must stand in the order in which they first
        // appear in the file.
        std::vector<std::string> elements;  // the elements the file must show
        bool everyAtom;                      // C1: every atom printed, not the unique ones only
    };
    const std::vector<Case> cases = {
        {"gamess-us-2017/water_mp2.out", BasisFamily::STO3G, {"O", "H"}, true},
        {"gamess-us-2017/dvb_gopt_a.out", BasisFamily::STO3G, {"C", "H"}, false},
        {"gamess-us-2017/Trp_polar_tdhf.out", BasisFamily::STO3G, {"N", "C", "O", "H"}, true},
        {"gamess-us-2017/dvb_td.out", BasisFamily::N21, {"C", "H"}, false},
        {"firefly-8.0/water_mp2.out", BasisFamily::STO3G, {"O", "H"}, true},
        {"firefly-8.0/dvb_gopt_a.out", BasisFamily::STO3G, {"C", "H"}, false},
        {"firefly-8.0/dvb_td.out", BasisFamily::STO3G, {"C", "H"}, false},
    };
    // Counts the files actually found, so that a run without any is reported as skipped instead of
    // passed.
    int compared = 0;
    for (const Case& c : cases) {
        const std::string path = test::RealOutput(c.file);
        if (path.empty()) continue;
        const PrintedBasis basis = ReadAtomicBasisSet(path);
        ASSERT_FALSE(basis.atoms.empty()) << c.file;
        std::vector<std::string> seen;
        int32_t columns = 0;
        for (const PrintedAtom& atom : basis.atoms) {
            // Added for each printed atom, repeats included, while seen keeps each element once.
            columns += FamilyColumnCount(c.family, AtomNameToAtomicNumber(atom.element));
            if (std::find(seen.begin(), seen.end(), atom.element) == seen.end()) seen.push_back(atom.element);
            const int z = AtomNameToAtomicNumber(atom.element);
            const std::vector<ContractedShell>& ours = FamilyShells(c.family, z);
            // The shells are paired by position below, so a different count stops the test before
            // any index can run past the end.
            ASSERT_EQ(ours.size(), atom.shells.size()) << c.file << " " << atom.element;
            for (size_t s = 0; s < ours.size(); ++s) {
                const PrintedShell& p = atom.shells[s];
                const std::string where = std::string(c.file) + " " + atom.element + " shell " + std::to_string(s);
                EXPECT_EQ(ours[s].kind, KindOfPrintedType(p.type)) << where;
                ASSERT_EQ(ours[s].exponents.size(), p.exponents.size()) << where;
                for (size_t k = 0; k < p.exponents.size(); ++k) {
                    EXPECT_NEAR(ours[s].exponents[k], p.exponents[k], PrintTolerance(ours[s].exponents[k], p.expDecimals[k]))
                        << where << " exponent " << k;
                    EXPECT_NEAR(ours[s].coef[k], p.coef[k], PrintTolerance(ours[s].coef[k], p.coefDecimals[k]))
                        << where << " coefficient " << k;
                    // Only SP shells have a second list on both sides. Its length is asserted
                    // first, because a row printed without a p coefficient would leave it short.
                    if (ours[s].kind == ShellKind::SP) {
                        ASSERT_EQ(p.coefP.size(), p.exponents.size()) << where;
                        EXPECT_NEAR(ours[s].coefP[k], p.coefP[k], PrintTolerance(ours[s].coefP[k], p.coefDecimals[k]))
                            << where << " p coefficient " << k;
                    }
                }
            }
        }
        EXPECT_EQ(seen, c.elements) << c.file;
        // If the file lists symmetry-unique atoms only, their columns add up to less than the
        // total printed for the molecule, so the sum is compared only where each atom is printed.
        // For water in STO-3G it is 5 + 1 + 1 = 7.
        if (c.everyAtom) {
            EXPECT_EQ(columns, basis.functions) << c.file << ": the columns of every atom against the printed count";
        }
        ++compared;
    }
    if (compared == 0) GTEST_SKIP() << "no GAMESS or Firefly output beside the project (../shared/testdata); skipped";
}

// TEST_F needs a class with the name of the suite; the behaviour all comes from the base.
class RealOrbitalSetColumns : public test::InOwnFolder {};

// Over every atom of the model the reader loads (all atoms, not the symmetry-unique ones), the
// columns of the family add up to the basis functions GAMESS counted and to the length of the
// orbital vectors the reader stores, where it stores them.
TEST_F(RealOrbitalSetColumns, EveryAtomsColumnsMakeTheOrbitalVector) {
    struct Case {
        const char* file;
        BasisFamily family;
        // Expected size of the whole basis. The dvb values fit ten C and ten H: 10 x 5 + 10 x 1 =
        // 60 in STO-3G and 10 x 9 + 10 x 2 = 110 in 3-21G.
        int32_t functions;
    };
    const std::vector<Case> cases = {
        {"gamess-us-2017/dvb_gopt_a.out", BasisFamily::STO3G, 60},
        {"gamess-us-2017/dvb_td.out", BasisFamily::N21, 110},
        {"gamess-us-2017/water_mp2.out", BasisFamily::STO3G, 7},
        {"firefly-8.0/dvb_gopt_a.out", BasisFamily::STO3G, 60},
        {"firefly-8.0/water_mp2.out", BasisFamily::STO3G, 7},
    };
    int loaded = 0;
    for (const Case& c : cases) {
        const std::string path = test::RealOutput(c.file);
        if (path.empty()) continue;
        test::ResultsWorld w;
        // Has to be set before the load, so that it is in force while the atoms are read.
        w.settings.onlySymUnique = false;
        test::LoadGamessOutput(w, path);
        int32_t columns = 0;
        for (int32_t a = 0; a < w.mol.MaxAtmNum; ++a)
            columns += FamilyColumnCount(c.family, AtomNameToAtomicNumber(w.mol.AtomSymbol[static_cast<size_t>(a)]));
        EXPECT_EQ(columns, c.functions) << c.file;
        // Ties the printed count to the same number, which also fails if the count line was not
        // found, since the reader then returns -1.
        EXPECT_EQ(ReadAtomicBasisSet(path).functions, c.functions) << c.file;
        const OrbitalSet& o = w.results.orbitals;
        // Checks the length of the first orbital only, and only if orbitals were stored, since
        // indexing an empty list would be undefined.
        if (!o.MOCoef.empty()) {
            EXPECT_EQ(o.MOCoef[0].size(), static_cast<size_t>(c.functions)) << c.file;
        }
        ++loaded;
    }
    if (loaded == 0) GTEST_SKIP() << "no GAMESS or Firefly output beside the project (../shared/testdata); skipped";
}

}  // namespace
}  // namespace vexel
