/*
 * Checks the MINI basis table, the shell and column order built from it, and the node tables
 * computed from its shells. The rows are compared with the published JSON sets, read through
 * MiniPublishedShells and AgreesWithPublished, and then tested on their own for normalisation,
 * signs and exact quoted values. The family tests go a stage further: MiniShellTables pairs
 * MiniColumnOrder with FamilyShells and hands one shell to BuildShellTables, whose results are
 * checked at single nodes and by integrating over the cube. The last test covers the JSON reader
 * that the published comparison relies on.
 */
#include "mogrid/MiniBasisData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "model/Elements.h"
#include "mogrid/BasisFamilies.h"
#include "mogrid/GaussianShells.h"
#include "mogrid/MiniFamily.h"
#include "tests/support/JsonReader.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

// Reads only the letter after the principal number, so "4f" gives 3; anything other than p, d or f
// counts as s.
int MiniRowL(const MiniShellRow& r) {
    switch (r.shell[1]) {
        case 'p': return 1;
        case 'd': return 2;
        case 'f': return 3;
        default: return 0;
    }
}

// The self-overlap of a contraction of normalised primitives of angular momentum l.
double MiniSelfOverlap(const MiniShellRow& r) {
    const int l = MiniRowL(r);
    double s = 0;
    for (int m = 0; m < r.primitives; ++m)
        for (int n = 0; n < r.primitives; ++n) {
            const double am = r.exponents[static_cast<size_t>(m)], an = r.exponents[static_cast<size_t>(n)];
            // Two normalised primitives on one centre overlap by this power, which is 1 when the
            // exponents are equal. Exponents 1 and 4 with l = 0 give 0.8^1.5, about 0.716. The
            // double loop meets each unequal pair twice, which supplies the factor 2 of the cross
            // terms.
            s += r.coefficients[static_cast<size_t>(m)] * r.coefficients[static_cast<size_t>(n)] *
                 std::pow(2.0 * std::sqrt(am * an) / (am + an), l + 1.5);
        }
    return s;
}

// A published value and ours agree within half a unit of its seventh significant digit or of
// the seventh decimal, whichever is larger, the bound inclusive up to rounding of the doubles.
bool AgreesWithPublished(double ours, const std::string& published) {
    const double p = std::stod(published);
    // log10 of 0 is not finite, so 0 is handled apart. For 112.5769 the leading digit stands at
    // 10^2 and the bound is 0.5e-4; for 0.03255419 it is 0.5e-8, which the next line raises to
    // 0.5e-7.
    const double digit = p == 0 ? 0 : 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(p))) - 6);
    return std::fabs(ours - p) <= std::max(digit, 0.5e-7) + 1e-12 * std::fabs(p);
}

// The numbers stay text until they are compared, so a failure message shows the digits as the file
// has them.
struct PublishedShell {
    std::vector<std::string> exponents, coefficients;
};

// The shells of one element of a component file, named by angular momentum and occurrence
// (the first p shell is 2p, the first f shell 4f).
std::map<std::string, PublishedShell> MiniPublishedShells(const test::JsonValue& file, int z) {
    std::map<std::string, PublishedShell> out;
    const test::JsonValue& shells = file["basis_set_elements"][std::to_string(z)]["element_electron_shells"];
    // One counter per angular momentum, so l must lie between 0 and 3.
    int seen[4] = {0, 0, 0, 0};
    for (const test::JsonValue& s : shells.items) {
        const int l = std::stoi(s["shell_angular_momentum"].items.at(0).text);
        // The name rests on the file listing shells of equal l from the inside out: the second l =
        // 1 shell gets 1 + 1 + 1 = 3 and becomes "3p". The increment takes effect after the read,
        // so the first one is "2p".
        const std::string name = std::to_string(l + 1 + seen[l]++) + "spdf"[l];
        PublishedShell p;
        for (const test::JsonValue& e : s["shell_exponents"].items) p.exponents.push_back(e.text);
        // Only the first row of coefficients is taken, so a shell is expected to hold a single
        // contraction.
        for (const test::JsonValue& c : s["shell_coefficients"].items.at(0).items) p.coefficients.push_back(c.text);
        out[name] = p;
    }
    return out;
}

TEST(MiniBasisData, EveryRowAgreesWithThePublishedScaledSet) {
    VEXEL_REQUIRE_SHARED_DATA(light, "basis-sets/huzinaga-v1/MINI-scaled_duijneveldt1971a.1.json");
    VEXEL_REQUIRE_SHARED_DATA(heavy, "basis-sets/huzinaga-v1/MINI-scaled_andzelm1984a.1.json");
    const test::JsonValue h = test::ReadJsonFile(light);
    const test::JsonValue li = test::ReadJsonFile(heavy);
    size_t compared = 0;
    for (int z = 1; z <= 86; ++z) {
        SCOPED_TRACE(AtomicNumberToAtomName(z));
        const std::map<std::string, PublishedShell> published = MiniPublishedShells(z <= 2 ? h : li, z);
        const auto rows = MiniElementRows(z);
        // Without this a published shell that has no row would go unnoticed, since the loop below
        // starts from the rows.
        ASSERT_EQ(rows.size(), published.size());
        for (const MiniShellRow& r : rows) {
            SCOPED_TRACE(r.shell);
            const auto p = published.find(r.shell);
            ASSERT_NE(p, published.end());
            ASSERT_EQ(static_cast<size_t>(r.primitives), p->second.exponents.size());
            ASSERT_EQ(static_cast<size_t>(r.primitives), p->second.coefficients.size());
            for (size_t k = 0; k < static_cast<size_t>(r.primitives); ++k) {
                EXPECT_TRUE(AgreesWithPublished(r.exponents[k], p->second.exponents[k]))
                    << "exponent " << k + 1 << ": " << r.exponents[k] << " against " << p->second.exponents[k];
                EXPECT_TRUE(AgreesWithPublished(r.coefficients[k], p->second.coefficients[k]))
                    << "coefficient " << k + 1 << ": " << r.coefficients[k] << " against " << p->second.coefficients[k];
            }
            ++compared;
        }
    }
    // A row that no element from 1 to 86 returns is not visited above and shows up here as a
    // difference in the count.
    EXPECT_EQ(compared, MiniShellRows().size());
}

TEST(MiniBasisData, RowsAreNormalisedWithFallingExponentsAndTheirOwnSigns) {
    size_t light = 0, heavy = 0, heavyPrimitives = 0;
    for (const MiniShellRow& r : MiniShellRows()) {
        SCOPED_TRACE(AtomicNumberToAtomName(r.z) + " " + r.shell);
        EXPECT_NEAR(MiniSelfOverlap(r), 1.0, 1e-6);
        // From caesium on the exponents fall; lighter rows keep the published order of their pairs.
        if (r.z >= 55) {
            for (int k = 1; k < r.primitives; ++k)
                EXPECT_GT(r.exponents[static_cast<size_t>(k - 1)], r.exponents[static_cast<size_t>(k)]);
        }
        // Four primitives belong to the 4f shells of elements 57 to 70 alone; 4f from 71 on has
        // three, like the other shells.
        EXPECT_EQ(r.primitives, std::string(r.shell) == "4f" && r.z >= 57 && r.z <= 70 ? 4 : 3);
        (r.z <= 54 ? light : heavy) += 1;
        if (r.z > 54) heavyPrimitives += static_cast<size_t>(r.primitives);
    }
    EXPECT_EQ(light, 376u);
    EXPECT_EQ(heavy, 436u);
    // 436 rows of three make 1308, and the fourteen 4f rows of elements 57 to 70 add one each.
    EXPECT_EQ(heavyPrimitives, 1322u);

    // The signs of the coefficients, largest exponent first.
    struct Signs {
        std::vector<const char*> elements;
        const char* shell;
        const char* signs;
    };
    // Reversing every sign of a row leaves its self-overlap at 1, as each term is a product of two
    // coefficients, so the normalisation check cannot notice it. The orbital values would still
    // change sign. Europium and gadolinium 6s differ in just this way.
    const std::vector<Signs> cases = {
        {{"S", "Cl", "Ar", "Ga"}, "3s", "+--"},
        {{"Al", "Si", "S", "Cl", "Mo", "V"}, "3p", "+++"},
        {{"Tc", "Ag", "Xe"}, "3p", "-++"},
        {{"In", "I"}, "5p", "+++"},
        {{"Xe"}, "5p", "---"},
        {{"Rb", "Sr", "I"}, "5s", "+--"},
        {{"Y", "Xe"}, "5s", "-++"},
        {{"Eu"}, "6s", "---"},
        {{"Gd", "Lu", "Re"}, "6s", "+++"},
        {{"Cs", "Sm", "Os", "Rn"}, "6s", "-++"},
        {{"Cs", "At"}, "4p", "+++"},
        {{"Rn"}, "4p", "-++"},
    };
    for (const Signs& c : cases)
        for (const char* el : c.elements) {
            SCOPED_TRACE(std::string(el) + " " + c.shell);
            const MiniShellRow* r = MiniShellRowOf(AtomNameToAtomicNumber(el), c.shell);
            ASSERT_NE(r, nullptr);
            std::vector<std::pair<double, double>> pairs;
            for (size_t k = 0; k < static_cast<size_t>(r->primitives); ++k)
                pairs.emplace_back(r->exponents[k], r->coefficients[k]);
            // Rows up to xenon need not be in falling order, so the pairs are sorted, with each
            // coefficient kept beside its exponent.
            std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
            std::string signs;
            for (const auto& [a, d] : pairs) signs += d < 0 ? '-' : '+';
            EXPECT_EQ(signs, c.signs);
        }
}

TEST(MiniBasisData, QuotedRowsAreKeptAsWritten) {
    struct Quoted {
        const char* element;
        const char* shell;
        std::vector<double> exponents, coefficients;
    };
    const std::vector<Quoted> cases = {
        {"H", "1s", {7.034063, 1.064756, 0.2365594}, {0.070452, 0.407826, 0.647752}},
        {"Li", "2s", {0.8512533, 0.08395052, 0.03255419}, {-0.09396999, 0.5701001, 0.4997501}},
        {"V", "2s", {112.5769, 10.24291, 4.134658}, {-0.1013124, 0.6865451, 0.3795191}},
        {"Xe", "5p", {0.4784285, 0.1978129, 0.07915387}, {-0.3900001, -0.5233464, -0.1906046}},
        {"Cs", "6s", {0.2118488, 0.04032421, 0.01705814}, {-0.2750217, 0.193604, 0.9141935}},
        {"La", "4f", {23.23103, 6.822167, 2.184354, 0.6250015}, {0.0848026, 0.3185478, 0.5215605, 0.4458382}},
        {"Eu", "6s", {0.8391512, 0.06491549, 0.02469337}, {-0.0819894, -0.3165455, -0.6935623}},
        {"Rn", "3s", {158.9283, 31.74826, 14.19768}, {-0.3022314, 0.9042464, 0.2711234}},
        {"Rn", "4p", {55.83591, 12.26575, 5.638979}, {-0.114409, 0.5688023, 0.5191901}},
    };
    for (const Quoted& q : cases) {
        SCOPED_TRACE(std::string(q.element) + " " + q.shell);
        const MiniShellRow* r = MiniShellRowOf(AtomNameToAtomicNumber(q.element), q.shell);
        ASSERT_NE(r, nullptr);
        ASSERT_EQ(static_cast<size_t>(r->primitives), q.exponents.size());
        for (size_t k = 0; k < q.exponents.size(); ++k) {
            // Exact equality, where the comparison with the published set tolerates half a unit in
            // the seventh digit.
            EXPECT_EQ(r->exponents[k], q.exponents[k]);
            EXPECT_EQ(r->coefficients[k], q.coefficients[k]);
        }
    }
}

// Shell names of an element in column order, joined by blanks.
std::string MiniColumnShells(int z) {
    std::string s;
    for (const MiniShellRow* r : MiniColumnOrder(z)) s += (s.empty() ? "" : " ") + std::string(r->shell);
    return s;
}

TEST(MiniFamily, ElementsTakeTheirShellsInColumnOrderAndTheirCounts) {
    struct Row {
        std::vector<const char*> elements;
        const char* shells;
        int columns;
    };
    // An s shell takes 1 column, p 3, d 6 and f 10, so carbon has 1 + 1 + 3 = 5. In the rows below
    // 4f stands after 5p from lanthanum to ytterbium and before 5s from lutetium on; this place
    // decides which coefficients of an orbital reach the shell.
    const std::vector<Row> cases = {
        {{"H", "He"}, "1s", 1},
        {{"Li", "Be"}, "1s 2s", 2},
        {{"B", "C", "Ne"}, "1s 2s 2p", 5},
        {{"Na", "Mg"}, "1s 2s 2p 3s", 6},
        {{"Al", "Cl", "Ar"}, "1s 2s 2p 3s 3p", 9},
        {{"K", "Ca"}, "1s 2s 2p 3s 3p 4s", 10},
        {{"Sc", "Fe", "Zn"}, "1s 2s 2p 3s 3p 3d 4s", 16},
        {{"Ga", "Kr"}, "1s 2s 2p 3s 3p 3d 4s 4p", 19},
        {{"Rb", "Sr"}, "1s 2s 2p 3s 3p 3d 4s 4p 5s", 20},
        {{"Y", "Cd"}, "1s 2s 2p 3s 3p 3d 4s 4p 4d 5s", 26},
        {{"In", "I", "Xe"}, "1s 2s 2p 3s 3p 3d 4s 4p 4d 5s 5p", 29},
        {{"Cs", "Ba"}, "1s 2s 2p 3s 3p 3d 4s 4p 4d 5s 5p 6s", 30},
        {{"La", "Eu", "Gd", "Yb"}, "1s 2s 2p 3s 3p 3d 4s 4p 4d 5s 5p 4f 6s", 40},
        {{"Lu", "W", "Hg"}, "1s 2s 2p 3s 3p 3d 4s 4p 4d 4f 5s 5p 5d 6s", 46},
        {{"Tl", "At", "Rn"}, "1s 2s 2p 3s 3p 3d 4s 4p 4d 4f 5s 5p 5d 6s 6p", 49},
    };
    for (const Row& c : cases)
        for (const char* el : c.elements) {
            SCOPED_TRACE(el);
            const int z = AtomNameToAtomicNumber(el);
            EXPECT_EQ(MiniColumnShells(z), c.shells);
            EXPECT_EQ(FamilyColumnCount(BasisFamily::MINI, z), c.columns);
            const auto& shells = FamilyShells(BasisFamily::MINI, z);
            int32_t columns = 0;
            // Summing over the shells reaches the count by a second way, so the shell list and the
            // stated count cannot drift apart.
            for (const ContractedShell& s : shells) columns += ColumnCount(s.kind);
            EXPECT_EQ(columns, c.columns);
        }
    // The building order keeps 4f after 4d for La to Yb too.
    std::string built;
    for (const MiniShellRow& r : MiniElementRows(64)) built += (built.empty() ? "" : " ") + std::string(r.shell);
    EXPECT_EQ(built, "1s 2s 2p 3s 3p 3d 4s 4p 4d 4f 5s 5p 6s");
    // Elements without data give no rows and 0 columns rather than an error.
    for (int z : {0, 87, 118}) {
        EXPECT_TRUE(MiniElementRows(z).empty()) << z;
        EXPECT_EQ(FamilyColumnCount(BasisFamily::MINI, z), 0) << z;
    }
}

// The table of one shell of element z on the grid.
std::vector<OctantTable> MiniShellTables(int z, const char* shell, int32_t gppa, double gr) {
    // The two lists must run in step, because shell i of FamilyShells is identified here by the
    // name at entry i of MiniColumnOrder.
    const auto order = MiniColumnOrder(z);
    const auto& shells = FamilyShells(BasisFamily::MINI, z);
    for (size_t i = 0; i < order.size(); ++i)
        if (std::string(order[i]->shell) == shell) return BuildShellTables(shells[i], gppa, gr);
    // An unknown shell name gives an empty list instead of a failure, and a loop over it checks
    // nothing, so the caller has to name a shell the element has.
    return {};
}

TEST(MiniFamily, TablesHoldTheQuotedNodeValues) {
    struct Node {
        const char* element;
        const char* shell;
        int i;
        double value;
        double tolerance;  // half a unit of the last quoted digit
    };
    const std::vector<Node> cases = {
        {"Rn", "1s", 0, 396.6231, 5e-5},       {"Cs", "1s", 0, 201.5892, 5e-5},   {"Eu", "6s", 0, -0.1110383, 5e-8},
        {"Gd", "6s", 0, 0.1079881, 5e-8},      {"Cs", "6s", 8, 0.01096371, 5e-9}, {"H", "1s", 0, 0.678133, 5e-7},
        {"H", "1s", 8, 0.0740813, 5e-8},
    };
    for (const Node& c : cases) {
        SCOPED_TRACE(std::string(c.element) + " " + c.shell);
        // With a step of 0.125, node 8 lies 1 Angstrom from the nucleus and node 0 on it. For H 1s
        // at the nucleus the three primitives add about 0.2169 + 0.3047 + 0.1566 = 0.678.
        const std::vector<OctantTable> t = MiniShellTables(AtomNameToAtomicNumber(c.element), c.shell, 16, 0.125);
        ASSERT_EQ(t.size(), 1u);
        // An s shell depends on the distance alone, so the three axes must give the same value.
        EXPECT_NEAR(t[0].At(c.i, 0, 0), c.value, c.tolerance);
        EXPECT_NEAR(t[0].At(0, c.i, 0), c.value, c.tolerance);
        EXPECT_NEAR(t[0].At(0, 0, c.i), c.value, c.tolerance);
    }
    // Every p, d and f table is 0 at the nucleus; an f table wherever its monomial vanishes.
    for (const char* shell : {"2p", "5d", "4f", "6p"}) {
        for (const OctantTable& t : MiniShellTables(86, shell, 8, 0.25)) EXPECT_EQ(t.At(0, 0, 0), 0.0) << shell;
    }
    const std::vector<OctantTable> f = MiniShellTables(64, "4f", 8, 0.25);
    ASSERT_EQ(f.size(), 10u);
    EXPECT_EQ(f[9].At(3, 2, 0), 0.0);   // xyz
    EXPECT_EQ(f[0].At(0, 2, 3), 0.0);   // xxx
    EXPECT_NE(f[0].At(3, 0, 0), 0.0);   // xxx on the x axis
    EXPECT_NE(f[9].At(1, 2, 3), 0.0);
}

// The integral of a squared table over the whole cube: each octant node weighted by its images,
// h^3 in bohr^3.
double MiniCubeIntegralOfSquare(const OctantTable& t, double gr) {
    // The step is in Angstrom while the exponents, and so the table values, are in bohr units.
    const double h = gr / 0.529177249;
    double sum = 0;
    for (int32_t i = 0; i < t.n; ++i)
        for (int32_t j = 0; j < t.n; ++j)
            for (int32_t k = 0; k < t.n; ++k) {
                // A node off all three planes stands for eight points of the cube, one on a single
                // plane for four: (1, 0, 3) has weight 2 * 1 * 2. The images differ from it at
                // most in sign, which squaring removes.
                const double w = (i > 0 ? 2 : 1) * (j > 0 ? 2 : 1) * (k > 0 ? 2 : 1);
                sum += w * t.At(i, j, k) * t.At(i, j, k);
            }
    return sum * h * h * h;
}

TEST(MiniFamily, ValenceAndFTablesIntegrateToOneOverTheCube) {
    // 16 points per Angstrom, limit 5.
    const int32_t gppa = 80;
    const double gr = 5.0 / 80;
    struct Shell {
        const char* element;
        const char* shell;
    };
    // Inner shells are too narrow for this sum: Rn 1s is 396.6231 at the nucleus, and with h about
    // 0.118 bohr that one node would already add about 259 instead of 1.
    for (const Shell& s : std::vector<Shell>{{"Gd", "4f"}, {"Rn", "5p"}, {"Rn", "5d"}, {"Rn", "6s"}, {"Rn", "6p"}}) {
        const std::vector<OctantTable> tables = MiniShellTables(AtomNameToAtomicNumber(s.element), s.shell, gppa, gr);
        ASSERT_FALSE(tables.empty());
        // Each Cartesian component has its own normalisation, so xxx and xyz must both come to 1.
        for (size_t c = 0; c < tables.size(); ++c)
            EXPECT_NEAR(MiniCubeIntegralOfSquare(tables[c], gr), 1.0, 1e-3) << s.element << " " << s.shell << " " << c;
    }
}

TEST(JsonReader, ReadsNestedValuesAndRefusesBrokenText) {
    const test::JsonValue v = test::ParseJson(R"( {"a": [1, -2.5e3, "x\"y"], "b": {"c": true, "d": null}} )");
    ASSERT_EQ(v["a"].items.size(), 3u);
    EXPECT_EQ(v["a"].items[1].text, "-2.5e3");
    EXPECT_EQ(v["a"].items[2].text, "x\"y");
    EXPECT_TRUE(v["b"]["c"].boolean);
    EXPECT_EQ(v["b"]["d"].kind, test::JsonValue::Kind::Null);
    EXPECT_EQ(v.Find("e"), nullptr);
    // In turn: empty input, an unclosed object, a trailing comma, a missing colon, an open string
    // and text after the end of the value.
    for (const char* broken : {"", "{", "[1,]", "{\"a\" 1}", "\"open", "[1] 2"})
        EXPECT_THROW(test::ParseJson(broken), std::runtime_error) << broken;
}

}  // namespace
}  // namespace vexel
