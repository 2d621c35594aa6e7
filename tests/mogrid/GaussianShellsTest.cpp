/*
 * Checks how contracted Gaussian shells are split into Cartesian components, normalised and
 * tabulated on the nodes of one octant around an atom. BuildShellTables is the main subject: it
 * yields one table per component, in the order of ComponentsOf, and the tests read nodes through
 * At. NormBySelfOverlap and EvaluateComponent compute the same quantities by a separate route, so
 * the tables are compared with an independent result. Further tests pin fixed node values,
 * symmetry between the tables, additivity of the primitives, and odd sizes or short coefficient
 * lists.
 */
#include "mogrid/GaussianShells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vexel {
namespace {

constexpr double kShellsPi = 3.141592653589793;
// Angstroms per bohr. Grid steps are in Angstrom while the exponents work on bohr, so a step of
// 0.125 becomes about 0.236. The comparison at 1e-12 needs this same value on both sides; a
// differently rounded constant would fail it.
constexpr double kShellsBohr = 0.529177249;

// Does not check the list lengths against each other; the test of short coefficient lists relies
// on that.
ContractedShell MakeShell(ShellKind kind, std::vector<double> exponents, std::vector<double> coef,
                          std::vector<double> coefP = {}) {
    ContractedShell s;
    s.kind = kind;
    s.exponents = std::move(exponents);
    s.coef = std::move(coef);
    s.coefP = std::move(coefP);
    return s;
}

// Coefficients belong to exponents by position. The 2s and 2p lists share the exponents of
// kCarbon2sp, and the negative first 2s coefficient means that this sum can cancel in part.
const std::vector<double> kSto1s = {0.154329, 0.5353281, 0.4446345};
const std::vector<double> kSto2s = {-0.09996723, 0.3995128, 0.7001155};
const std::vector<double> kSto2p = {0.1559163, 0.6076837, 0.3919574};
const std::vector<double> kHydrogen1s = {3.425251, 0.6239137, 0.1688554};
const std::vector<double> kCarbon2sp = {2.941249, 0.6834831, 0.2222899};

// The norm of a primitive from its self-overlap, integral of x^2px y^2py z^2pz exp(-2a r^2).
double NormBySelfOverlap(double a, Powers p) {
    // One axis of the integral is (2n - 1)!! / (4a)^n x sqrt(pi / 2a). The loop leaves df at 1 for
    // n = 0 and 1, and gives 3 for n = 2. With a = 1 and powers (1,0,0) the product is about
    // 0.4922, whose inverse root is the 1.425411 expected further down.
    auto axis = [a](int n) {
        double df = 1.0;
        for (int k = 2 * n - 1; k > 1; k -= 2) df *= k;
        return df / std::pow(4.0 * a, n) * std::sqrt(kShellsPi / (2.0 * a));
    };
    return 1.0 / std::sqrt(axis(p.x) * axis(p.y) * axis(p.z));
}

// One component of a contracted shell evaluated directly at a point given in bohr.
double EvaluateComponent(const ContractedShell& s, Powers p, double x, double y, double z) {
    // Only an SP shell switches lists, and only for components with a power above zero. A plain P
    // shell keeps its coefficients in coef.
    const bool pPart = s.kind == ShellKind::SP && (p.x + p.y + p.z) > 0;
    const std::vector<double>& c = pPart ? s.coefP : s.coef;
    // A power of 0 contributes a factor 1 even at a zero coordinate, so the s component survives
    // at the centre while the others vanish.
    double sum = 0.0;
    for (size_t k = 0; k < s.exponents.size(); ++k)
        sum += c[k] * NormBySelfOverlap(s.exponents[k], p) * std::pow(x, p.x) * std::pow(y, p.y) * std::pow(z, p.z) *
               std::exp(-s.exponents[k] * (x * x + y * y + z * z));
    return sum;
}

TEST(GaussianShells, ComponentsInColumnOrder) {
    struct Case {
        ShellKind kind;
        // Each name spells the powers by repeating letters: "xxy" means x squared times y, and the
        // empty name is the s function. The position in the list is the table index used
        // throughout, so xy is table 3 of a D shell.
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {ShellKind::S, {""}},
        {ShellKind::P, {"x", "y", "z"}},
        {ShellKind::SP, {"", "x", "y", "z"}},
        {ShellKind::D, {"xx", "yy", "zz", "xy", "xz", "yz"}},
        {ShellKind::F, {"xxx", "yyy", "zzz", "xxy", "xxz", "xyy", "yyz", "xzz", "yzz", "xyz"}},
    };
    for (const Case& c : cases) {
        const std::vector<Powers> comps = ComponentsOf(c.kind);
        ASSERT_EQ(comps.size(), c.names.size());
        EXPECT_EQ(ColumnCount(c.kind), static_cast<int32_t>(c.names.size()));
        for (size_t i = 0; i < comps.size(); ++i) {
            const std::string& n = c.names[i];
            // Counting the letters turns a name into powers, so "xzz" becomes (1, 0, 2).
            const Powers want{static_cast<int8_t>(std::count(n.begin(), n.end(), 'x')),
                              static_cast<int8_t>(std::count(n.begin(), n.end(), 'y')),
                              static_cast<int8_t>(std::count(n.begin(), n.end(), 'z'))};
            EXPECT_EQ(comps[i], want) << "component " << i << " (" << n << ")";
        }
    }
}

TEST(GaussianShells, PrimitiveNormsAtUnitExponent) {
    struct Case {
        Powers p;
        double norm;
    };
    // At exponent 1 the s norm is (2/pi)^(3/4) = 0.712705. One power doubles it, two different
    // powers give a factor of 4, and a square gives 4 / sqrt(3), hence 1.645923 against 2.850822.
    const std::vector<Case> cases = {
        {{0, 0, 0}, 0.712705}, {{1, 0, 0}, 1.425411}, {{0, 0, 1}, 1.425411},
        {{2, 0, 0}, 1.645923}, {{1, 1, 0}, 2.850822}, {{0, 1, 1}, 2.850822},
    };
    for (const Case& c : cases) EXPECT_NEAR(PrimitiveNorm(1.0, c.p), c.norm, 5e-7) << int(c.p.x) << int(c.p.y) << int(c.p.z);
    // The mixed d component is sqrt(3) times the square one.
    EXPECT_NEAR(PrimitiveNorm(0.7, {1, 1, 0}), std::sqrt(3.0) * PrimitiveNorm(0.7, {2, 0, 0}), 1e-12);
}

TEST(GaussianShells, EveryComponentNormalisedByItself) {
    // SP is left out because its components are those of S and P. The first and last exponents are
    // the extremes of the STO-3G table.
    for (ShellKind kind : {ShellKind::S, ShellKind::P, ShellKind::D, ShellKind::F})
        for (Powers p : ComponentsOf(kind))
            for (double a : {0.04808868, 1.0, 3.425251, 6264.585}) {
                const double want = NormBySelfOverlap(a, p);
                // The ratio is tested because the norms span many orders of magnitude between
                // these exponents, where one absolute tolerance would not suit both ends.
                EXPECT_NEAR(PrimitiveNorm(a, p) / want, 1.0, 1e-13)
                    << "powers " << int(p.x) << int(p.y) << int(p.z) << " exponent " << a;
            }
}

TEST(GaussianShells, NodeValuesOfHydrogenAndCarbon) {
    const ContractedShell h = MakeShell(ShellKind::S, kHydrogen1s, kSto1s);
    const ContractedShell c = MakeShell(ShellKind::SP, kCarbon2sp, kSto2s, kSto2p);
    struct Case {
        const char* what;
        const ContractedShell* shell;
        // Points per axis and the step in Angstrom. The two centre cases for H use different steps
        // and must still agree, as node 0 lies on the atom whatever the spacing.
        int32_t gppa;
        double gr;
        size_t table;
        int32_t i, j, k;
        // A tolerance of 0 asks for an exact zero: one step along x, the py and pz functions have
        // a factor of 0.
        double value, tolerance;
    };
    const std::vector<Case> cases = {
        {"H 1s centre, 8 per A", &h, 16, 0.125, 0, 0, 0, 0, 0.628247, 5e-7},
        {"H 1s centre, 2 per A", &h, 4, 0.5, 0, 0, 0, 0, 0.6282469, 5e-8},
        {"H 1s one step, 8 per A", &h, 16, 0.125, 0, 1, 0, 0, 0.570123, 5e-7},
        {"H 1s one Angstrom", &h, 16, 0.125, 0, 8, 0, 0, 0.07453264, 5e-9},
        {"C 2px one step", &c, 16, 0.125, 1, 1, 0, 0, 0.313898, 5e-7},
        {"C 2py one step along x", &c, 16, 0.125, 2, 1, 0, 0, 0.0, 0.0},
        {"C 2pz one step along x", &c, 16, 0.125, 3, 1, 0, 0, 0.0, 0.0},
        {"C 2px one Angstrom", &c, 16, 0.125, 1, 8, 0, 0, 0.1614993, 5e-8},
        {"C 2s centre", &c, 16, 0.125, 0, 0, 0, 0, 0.2155548, 5e-8},
    };
    for (const Case& t : cases) {
        const std::vector<OctantTable> tables = BuildShellTables(*t.shell, t.gppa, t.gr);
        ASSERT_GT(tables.size(), t.table) << t.what;
        EXPECT_NEAR(tables[t.table].At(t.i, t.j, t.k), t.value, t.tolerance) << t.what;
    }
}

TEST(GaussianShells, TablesHoldTheFunctionAtEveryOffset) {
    const ContractedShell d = MakeShell(ShellKind::D, {7.197402, 2.256756, 0.8790621}, {0.1686596, 0.5847985, 0.405678});
    // The shells have two, three and four primitives, so a table builder that assumed three would
    // be caught.
    const ContractedShell f = MakeShell(ShellKind::F, {1.3, 0.4}, {0.6, 0.5});
    const ContractedShell sp = MakeShell(ShellKind::SP, kCarbon2sp, kSto2s, kSto2p);
    const ContractedShell p = MakeShell(ShellKind::P, {5.0, 0.9, 0.2, 0.05}, {0.1, 0.4, 0.5, 0.2});
    for (const ContractedShell* s : {&d, &f, &sp, &p}) {
        const int32_t n = 6;
        const double gr = 0.2;
        const std::vector<OctantTable> tables = BuildShellTables(*s, n, gr);
        const std::vector<Powers> comps = ComponentsOf(s->kind);
        ASSERT_EQ(tables.size(), comps.size());
        for (size_t c = 0; c < comps.size(); ++c) {
            ASSERT_EQ(tables[c].n, n);
            // A table is a full cube of n x n x n values, with no entries left out for symmetry.
            ASSERT_EQ(tables[c].v.size(), static_cast<size_t>(n * n * n));
            for (int32_t i = 0; i < n; ++i)
                for (int32_t j = 0; j < n; ++j)
                    for (int32_t k = 0; k < n; ++k) {
                        // Offsets are converted to bohr after multiplying by the step, from node 0
                        // up to 5 x 0.2 = 1 Angstrom on each axis.
                        const double want = EvaluateComponent(*s, comps[c], gr * i / kShellsBohr, gr * j / kShellsBohr,
                                                              gr * k / kShellsBohr);
                        // The tolerance is close to absolute for small values and grows with large
                        // ones.
                        ASSERT_NEAR(tables[c].At(i, j, k), want, 1e-12 * (1.0 + std::fabs(want)))
                            << "kind " << int(s->kind) << " component " << c << " node " << i << j << k;
                    }
        }
    }
}

TEST(GaussianShells, ComponentsVanishOnTheirFaces) {
    const ContractedShell f = MakeShell(ShellKind::F, {0.8}, {1.0});
    const ContractedShell d = MakeShell(ShellKind::D, {0.8}, {1.0});
    const ContractedShell sp = MakeShell(ShellKind::SP, kCarbon2sp, kSto2s, kSto2p);
    for (const ContractedShell* s : {&sp, &d, &f}) {
        // The farthest node is 1 Angstrom out on each axis, so r^2 is about 10.7 bohr^2 and the
        // exponent about -8.6 for 0.8. Nothing underflows, and a zero off the faces would be a
        // real error.
        const int32_t n = 5;
        const std::vector<OctantTable> tables = BuildShellTables(*s, n, 0.25);
        const std::vector<Powers> comps = ComponentsOf(s->kind);
        for (size_t c = 0; c < comps.size(); ++c)
            for (int32_t i = 0; i < n; ++i)
                for (int32_t j = 0; j < n; ++j)
                    for (int32_t k = 0; k < n; ++k) {
                        // A component is zero on the plane of each coordinate it contains: xy on i
                        // = 0 and on j = 0, but not on k = 0. The s component contains none and
                        // has no such face.
                        const bool onFace = (comps[c].x > 0 && i == 0) || (comps[c].y > 0 && j == 0) ||
                                            (comps[c].z > 0 && k == 0);
                        if (onFace) {
                            EXPECT_EQ(tables[c].At(i, j, k), 0.0) << c << " at " << i << j << k;
                        } else {
                            EXPECT_NE(tables[c].At(i, j, k), 0.0) << c << " at " << i << j << k;
                        }
                    }
    }
}

TEST(GaussianShells, TablesOfOneShellMirrorEachOther) {
    const ContractedShell sp = MakeShell(ShellKind::SP, kCarbon2sp, kSto2s, kSto2p);
    const ContractedShell d = MakeShell(ShellKind::D, {7.197402, 2.256756, 0.8790621}, {0.1686596, 0.5847985, 0.405678});
    const int32_t n = 7;
    // Tables 1, 2 and 3 of an SP shell are px, py and pz. The mirror rule means that py at (2,5,1)
    // must equal px at (5,2,1).
    const std::vector<OctantTable> p = BuildShellTables(sp, n, 0.125);
    const std::vector<OctantTable> dd = BuildShellTables(d, n, 0.125);
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = 0; j < n; ++j)
            for (int32_t k = 0; k < n; ++k) {
                // Swapping x and y leaves r^2 bit for bit the same.
                EXPECT_EQ(p[2].At(i, j, k), p[1].At(j, i, k));    // py, px
                EXPECT_EQ(dd[1].At(i, j, k), dd[0].At(j, i, k));  // yy, xx
                // xy is its own mirror image, so the table is compared with itself.
                EXPECT_EQ(dd[3].At(i, j, k), dd[3].At(j, i, k));  // xy
                // Swapping x and z sums the squares in another order: r^2 differs in its last
                // bit, which the exponential scales by a r^2.
                EXPECT_NEAR(p[3].At(i, j, k), p[1].At(k, j, i), 2e-14 * std::fabs(p[1].At(k, j, i)));
                EXPECT_NEAR(dd[2].At(i, j, k), dd[0].At(k, j, i), 2e-14 * std::fabs(dd[0].At(k, j, i)));
            }
}

TEST(GaussianShells, ContractionIsTheSumOfItsPrimitives) {
    // Any number of primitives, the coefficients used as given: an outer primitive of
    // coefficient 1 keeps its own norm, and the contracted table is the plain sum.
    const std::vector<double> a = {5.447178, 0.8245472, 0.1831916, 0.05};
    // The coefficients are deliberately not those of a normalised contraction, so rescaling the
    // whole to unit norm would make it differ from the sum.
    const std::vector<double> c = {0.156284978695, 0.90469087667, 1.0, -0.3};
    const int32_t n = 4;
    const std::vector<OctantTable> whole = BuildShellTables(MakeShell(ShellKind::S, a, c), n, 0.5);
    std::vector<double> sum(static_cast<size_t>(n * n * n), 0.0);
    for (size_t k = 0; k < a.size(); ++k) {
        // Each primitive is built as a shell of its own with its original coefficient, then added
        // node by node.
        const std::vector<OctantTable> one = BuildShellTables(MakeShell(ShellKind::S, {a[k]}, {c[k]}), n, 0.5);
        for (size_t v = 0; v < sum.size(); ++v) sum[v] += one[0].v[v];
    }
    for (size_t v = 0; v < sum.size(); ++v) EXPECT_NEAR(whole[0].v[v], sum[v], 1e-14);
    const std::vector<OctantTable> outer = BuildShellTables(MakeShell(ShellKind::S, {0.1831916}, {1.0}), n, 0.5);
    // At the centre the exponential is 1, which leaves the bare s norm (2a/pi)^(3/4), here about
    // 0.19957.
    EXPECT_DOUBLE_EQ(outer[0].At(0, 0, 0), std::pow(2.0 * 0.1831916 / kShellsPi, 0.75));
}

TEST(GaussianShells, DegenerateSizesAndShortCoefficientLists) {
    const ContractedShell h = MakeShell(ShellKind::SP, kCarbon2sp, kSto2s, kSto2p);
    struct Case {
        int32_t gppa;
        // Values per table, the cube of the size. Zero and negative sizes give empty tables, but
        // there is still one table for each of the four components.
        size_t values;
    };
    for (const Case& c : std::vector<Case>{{0, 0}, {-3, 0}, {1, 1}, {2, 8}}) {
        const std::vector<OctantTable> t = BuildShellTables(h, c.gppa, 0.5);
        ASSERT_EQ(t.size(), 4u) << c.gppa;
        for (const OctantTable& table : t) EXPECT_EQ(table.v.size(), c.values) << c.gppa;
    }
    // A coefficient list shorter than the exponents: the primitives without one add nothing.
    const ContractedShell shortList = MakeShell(ShellKind::SP, kCarbon2sp, {kSto2s[0]}, {});
    // shortList has one s coefficient and no p coefficients for three exponents.
    const std::vector<OctantTable> t = BuildShellTables(shortList, 3, 0.5);
    const ContractedShell first = MakeShell(ShellKind::S, {kCarbon2sp[0]}, {kSto2s[0]});
    EXPECT_DOUBLE_EQ(t[0].At(1, 1, 1), BuildShellTables(first, 3, 0.5)[0].At(1, 1, 1));
    // Node (1,1,1) lies off every face, so the zero comes from the missing p coefficients and not
    // from a vanishing coordinate.
    EXPECT_EQ(t[1].At(1, 1, 1), 0.0);
}

}  // namespace
}  // namespace vexel
