/*
 * Checks the tabulated Slater functions of the semi-empirical methods and the column bookkeeping
 * around them. Tables() turns a method, an element symbol and a grid into that element's tables,
 * one per basis column in the order s, p, d, and the first three tests read them by column and
 * node. There the values are held against fixed numbers, closed forms and the symmetry between
 * components. The later tests cover mirror parities, column counts, principal quantum numbers and
 * the message for elements without exponents. No test depends on the state left by another.
 */
#include "mogrid/SlaterTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <functional>
#include <string>
#include <vector>

#include "model/Elements.h"
#include "results/GridFrame.h"
#include "mogrid/SemiEmpirical.h"

namespace vexel {
namespace {


// The element's table of column `column` under method, at gppa 16 and 0.125 Angstrom.
std::vector<OctantTable> Tables(BasisFamily method, const char* symbol, int gppa = 16, double gr = 0.125) {
    // GPPA bounds the node index on each axis and GR is the step, so the defaults reach node 15,
    // which is 15 * 0.125 = 1.875 Angstrom from the nucleus.
    GridParams p;
    p.GPPA = gppa;
    p.GR = gr;
    return SemiEmpiricalElementTables(method, AtomNameToAtomicNumber(symbol), p).tables;
}

// Nodes are given in steps from the nucleus, so (2, 1, 0) lies at 0.25, 0.125 and 0 Angstrom.
TEST(SlaterTables, NodeValuesAtAnEighthOfAnAngstrom) {
    struct Case {
        BasisFamily method;
        const char* symbol;
        size_t column;  // 0 s, 1-3 p, 4-8 d
        int i, j, k;
        double value;
    };
    const std::vector<Case> cases = {
        {BasisFamily::PM6, "Y", 4, 2, 1, 0, 0.0217196},      // d1, x2 - y2
        {BasisFamily::PM6, "Y", 6, 2, 1, 0, -0.0208997},     // d3, 3z2 - r2
        {BasisFamily::PM6, "Y", 8, 2, 1, 0, 0.0289595},      // d5, xy
        {BasisFamily::AM1, "I", 0, 1, 0, 0, 0.000757081},    // 5s
        {BasisFamily::PM6, "Xe", 0, 2, 0, 0, 0.00547103},    // 6s in the 5s column
        {BasisFamily::MNDO, "Sn", 3, 0, 0, 3, 0.0281602},    // 5pz
    };
    for (const Case& c : cases) {
        const std::vector<OctantTable> t = Tables(c.method, c.symbol);
        // An element without exponents gives an empty vector, so the size has to be asserted
        // before the column is indexed.
        ASSERT_GT(t.size(), c.column) << c.symbol;
        // The bound is relative because the values run from 0.00076 to 0.029; one absolute bound
        // fit for the largest would be loose for the smallest.
        EXPECT_NEAR(t[c.column].At(c.i, c.j, c.k), c.value, 5e-6 * std::fabs(c.value)) << c.symbol << " " << c.column;
    }
}

// Each column against the closed form of its normalised function, at nodes of every kind.
TEST(SlaterTables, EveryKindEqualsItsClosedForm) {
    using Form = std::function<double(double x, double y, double z, double r)>;
    struct Case {
        BasisFamily method;
        const char* symbol;
        size_t column;
        double zeta;
        Form form;
    };
    // The forms below capture this lambda by reference, so it has to outlive the case list.
    auto e = [](double zeta, double r) { return std::exp(-zeta * r); };
    const std::vector<Case> cases = {
        {BasisFamily::PM3, "H", 0, 0.967807,
         [&](double, double, double, double r) { return std::sqrt(std::pow(0.967807, 3) / std::numbers::pi) * e(0.967807, r); }},
        {BasisFamily::AM1, "N", 3, 2.15794,
         [&](double, double, double z, double r) { return std::sqrt(std::pow(2.15794, 5) / std::numbers::pi) * z * e(2.15794, r); }},
        {BasisFamily::PM6, "Ne", 0, 6.000148,  // an n = 3 function in the 2s column
         [&](double, double, double, double r) {
             // The norm of an s function is (2 zeta)^(2n+1) / (2n)! / (4 pi) under the root. For n
             // = 3 that is 128 / (720 * 4) = 2/45 times zeta^7 / pi, and the radial power is
             // r^(n-1) = r^2.
             return std::sqrt(2 * std::pow(6.000148, 7) / (45 * std::numbers::pi)) * r * r * e(6.000148, r);
         }},
        {BasisFamily::PM6, "S", 6, 3.109401,
         [&](double, double, double z, double r) {
             // For d functions with n = 3 the polynomial already carries the whole r^2, so no
             // further power of r appears.
             return std::sqrt(std::pow(3.109401, 7) / (2 * std::numbers::pi)) / 3 * (3 * z * z - r * r) * e(3.109401, r);
         }},
        {BasisFamily::PM6, "Br", 4, 1.521031,  // 4d in the d columns
         [&](double x, double y, double, double r) {
             // With n = 4 the radial part is r^3; x2 - y2 takes two of these powers and leaves a
             // single r.
             return std::sqrt(3 * std::pow(1.521031, 9) / (7 * std::numbers::pi)) / 6 * (x * x - y * y) * r * e(1.521031, r);
         }},
        {BasisFamily::PM6, "Kr", 0, 1.312248,  // 5s in the 4s column
         [&](double, double, double, double r) {
             return std::sqrt(2 * std::pow(1.312248, 11) / (14175 * std::numbers::pi)) * std::pow(r, 4) * e(1.312248, r);
         }},
        {BasisFamily::PM6, "Au", 5, 5.053167,
         [&](double x, double, double z, double r) {
             // With n = 5 the radial part is r^4, of which x * z takes two powers and r * r the
             // rest.
             return std::sqrt(30 * std::pow(5.053167, 11) / (7 * std::numbers::pi)) / 45 * x * z * r * r * e(5.053167, r);
         }},
        {BasisFamily::PM3, "Bi", 0, 4.916451,
         [&](double, double, double, double r) {
             return std::sqrt(2 * std::pow(4.916451, 13) / (467775 * std::numbers::pi)) * std::pow(r, 5) * e(4.916451, r);
         }},
        {BasisFamily::PM6, "Pb", 2, 1.685246,
         [&](double, double y, double, double r) {
             // A 6p function: r^5 in all, split into y and r^4.
             return std::sqrt(2 * std::pow(1.685246, 13) / (155925 * std::numbers::pi)) * std::pow(r, 4) * y * e(1.685246, r);
         }},
    };
    const double gr = 0.2;
    for (const Case& c : cases) {
        const std::vector<OctantTable> t = Tables(c.method, c.symbol, 10, gr);
        ASSERT_GT(t.size(), c.column) << c.symbol;
        // The nodes are the nucleus, one on an axis, one in a coordinate plane, one off all planes
        // and the far corner, which is index 9 at gppa 10.
        for (const auto& [i, j, k] : std::vector<std::array<int, 3>>{{0, 0, 0}, {3, 0, 0}, {0, 2, 5}, {1, 4, 2}, {9, 9, 9}}) {
            // The grid step is in Angstrom while the exponents are per Bohr, so coordinates are
            // converted before the form is evaluated.
            const double x = gr * i / kBohrToAngstrom, y = gr * j / kBohrToAngstrom, z = gr * k / kBohrToAngstrom;
            const double want = c.form(x, y, z, std::sqrt(x * x + y * y + z * z));
            // The bound is absolute for values below 1 and relative above, which keeps it usable
            // where a function is zero.
            EXPECT_NEAR(t[c.column].At(i, j, k), want, 1e-12 * std::max(1.0, std::fabs(want)))
                << c.symbol << " column " << c.column << " at " << i << j << k;
        }
    }
}

// Swapping x and y must turn one component into its partner. The comparisons are exact, so
// mirrored nodes have to round alike in the table code. On the diagonal i = j the x2 - y2 line
// demands a value equal to its own negative, which is zero.
TEST(SlaterTables, ComponentsMirrorEachOtherAndVanishOnTheirPlanes) {
    const std::vector<OctantTable> fe = Tables(BasisFamily::PM6, "Fe", 8);
    ASSERT_EQ(fe.size(), 9u);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            for (int k = 0; k < 8; ++k) {
                EXPECT_EQ(fe[1].At(i, j, k), fe[2].At(j, i, k));   // px, py
                EXPECT_EQ(fe[4].At(i, j, k), -fe[4].At(j, i, k));  // x2 - y2
                EXPECT_EQ(fe[5].At(i, j, k), fe[7].At(j, i, k));   // xz, yz
                if (i == 0) {
                    EXPECT_EQ(fe[1].At(i, j, k), 0.0);
                }
                if (k == 0) {
                    EXPECT_EQ(fe[3].At(i, j, k), 0.0);
                }
                // xy changes sign across both planes, so it vanishes on either one, whereas px and
                // pz vanish on a single plane.
                if (i == 0 || j == 0) {
                    EXPECT_EQ(fe[8].At(i, j, k), 0.0);
                }
            }
    EXPECT_EQ(fe[0].At(0, 0, 0), 0.0);  // 4s grows as r^3
}

TEST(SlaterTables, PowersGiveEachColumnItsMirrorParity) {
    // An entry is 1 for an axis along which the component is odd. x2 - y2 and 3z2 - r2 are even
    // along all three and give {0, 0, 0}; xz flips with x and with z and gives {1, 0, 1}. These
    // are parities, not the polynomial's exponents.
    EXPECT_EQ(SlaterComponents(SlaterKind::D),
              (std::vector<Powers>{{0, 0, 0}, {1, 0, 1}, {0, 0, 0}, {0, 1, 1}, {1, 1, 0}}));
    EXPECT_EQ(SlaterColumnCount(SlaterKind::S), 1);
    EXPECT_EQ(SlaterColumnCount(SlaterKind::P), 3);
    EXPECT_EQ(SlaterColumnCount(SlaterKind::D), 5);
}

// Columns and tables per method: the columns follow the orbital vectors of each method, and an
// element the method has no exponents for takes them without tables.
TEST(SemiEmpiricalFamily, ColumnsAndTablesPerMethod) {
    struct Case {
        BasisFamily method;
        const char* symbol;
        int32_t columns;
        bool tables;
    };
    // The two expectations are independent: MNDO Li takes 4 columns but yields 0 tables. Its
    // columns still have to be counted, or the coefficients of the atoms after it would be read
    // from the wrong places.
    const std::vector<Case> cases = {
        {BasisFamily::MNDO, "H", 1, true},   {BasisFamily::MNDO, "C", 4, true},   {BasisFamily::MNDO, "Li", 4, false},
        {BasisFamily::MNDO, "Ga", 4, false}, {BasisFamily::MNDO, "Sn", 4, true},  {BasisFamily::MNDO, "Bi", 4, false},
        {BasisFamily::MNDO, "Cl", 4, true},  {BasisFamily::MNDO, "Fe", 4, false}, {BasisFamily::AM1, "Be", 4, false},
        {BasisFamily::AM1, "Sn", 4, false},  {BasisFamily::AM1, "Pb", 4, false},  {BasisFamily::AM1, "Hg", 4, true},
        {BasisFamily::AM1, "I", 4, true},    {BasisFamily::PM3, "Be", 4, true},   {BasisFamily::PM3, "B", 4, false},
        {BasisFamily::PM3, "Tl", 4, true},   {BasisFamily::PM3, "Cs", 4, false},  {BasisFamily::PM6, "He", 4, true},
        {BasisFamily::PM6, "Na", 4, true},   {BasisFamily::PM6, "Si", 9, true},   {BasisFamily::PM6, "Fe", 9, true},
        {BasisFamily::PM6, "As", 9, true},   {BasisFamily::PM6, "Se", 4, true},   {BasisFamily::PM6, "I", 9, true},
        {BasisFamily::PM6, "La", 9, true},   {BasisFamily::PM6, "Ce", 4, false},  {BasisFamily::PM6, "Yb", 4, false},
        {BasisFamily::PM6, "Au", 9, true},   {BasisFamily::PM6, "Rn", 4, false},  {BasisFamily::PM6, "Xe", 4, true},
    };
    for (const Case& c : cases) {
        const int z = AtomNameToAtomicNumber(c.symbol);
        EXPECT_EQ(FamilyColumnCount(c.method, z), c.columns) << FamilyName(c.method) << " " << c.symbol;
        // Only the number of tables matters here, so two nodes per axis are enough.
        const size_t tables = Tables(c.method, c.symbol, 2).size();
        EXPECT_EQ(tables, c.tables ? static_cast<size_t>(c.columns) : 0u) << FamilyName(c.method) << " " << c.symbol;
    }
    // Atomic number 0 takes no column at all.
    EXPECT_EQ(FamilyColumnCount(BasisFamily::PM6, 0), 0);
}

// The number belongs to the shell and not to the element: PM6 neon has n = 3 for s but 2 for p,
// and xenon 6 for s but 5 for p. Code that takes n from the row of the periodic table would fail
// here.
TEST(SemiEmpiricalFamily, PrincipalQuantumNumbersOfTheDepartures) {
    struct Case {
        const char* symbol;
        SlaterKind kind;
        int n;
    };
    for (const Case& c : std::vector<Case>{{"He", SlaterKind::S, 1}, {"Ne", SlaterKind::S, 3}, {"Ne", SlaterKind::P, 2},
                                           {"Ar", SlaterKind::S, 4}, {"Kr", SlaterKind::S, 5}, {"Xe", SlaterKind::S, 6},
                                           {"Xe", SlaterKind::P, 5}, {"As", SlaterKind::D, 4}, {"Br", SlaterKind::D, 4},
                                           {"Sb", SlaterKind::D, 5}, {"I", SlaterKind::D, 5},  {"Fe", SlaterKind::D, 3},
                                           {"Ag", SlaterKind::D, 4}, {"Pt", SlaterKind::D, 5}, {"Cl", SlaterKind::D, 3}}) {
        // Without this flag an element lacking the shell would pass, as the loop would compare
        // nothing.
        bool found = false;
        for (const SlaterShell& s : SlaterShells(BasisFamily::PM6, AtomNameToAtomicNumber(c.symbol)))
            if (s.kind == c.kind) {
                EXPECT_EQ(s.n, c.n) << c.symbol;
                found = true;
            }
        EXPECT_TRUE(found) << c.symbol;
    }
    // The argument holds atomic numbers and the line prints symbols: 31 is Ga and 33 is As.
    EXPECT_EQ(ElementsWithoutExponentsLine(BasisFamily::AM1, {31, 33}),
              "### AM1 has no Slater exponents for Ga, As: their atoms add nothing to the grid.");
}

}  // namespace
}  // namespace vexel
