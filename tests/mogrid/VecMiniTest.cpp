// MINI orbitals through the $VEC viewer's engine: the rows its data quote, the hydrogen table's
// nodes, the same grids as the GAMESS viewer's engine on typed sets, its trace lines, and the
// Cartesian d and f tables.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "model/Elements.h"
#include "mogrid/BasisFamilies.h"
#include "mogrid/GaussianShells.h"
#include "mogrid/MOGridEngine.h"
#include "mogrid/MiniBasisData.h"
#include "platform/Log.h"
#include "tests/support/AtomModel.h"

namespace vexel {
namespace {

double MiniSeventhDigit(double v) { return std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 6); }

TEST(VecMiniData, QuotedRowsAreTheOneTablesRows) {
    struct Case {
        const char* element;
        const char* shell;
        std::vector<double> exponents, coefficients;
    };
    const std::vector<Case> cases = {
        {"H", "1s", {7.034063, 1.064756, 0.2365594}, {0.070452, 0.407826, 0.647752}},
        {"He", "1s", {13.62674, 1.999349, 0.382993}, {0.08024095, 0.4091428, 0.6572776}},
        {"C", "1s", {153.1723, 23.07303, 4.92329}, {0.0707401, 0.3953804, 0.6633107}},
        {"C", "2s", {6.616612, 0.5258556, 0.1699578}, {-0.0813805, 0.5748532, 0.5024128}},
        {"C", "2p", {4.91292, 0.9976164, 0.2326851}, {0.1099306, 0.4627127, 0.6275137}},
        {"Fe", "3d", {11.19838, 2.723555, 0.6139552}, {0.1694177, 0.5066518, 0.6105528}},
        {"La", "4f", {23.23103, 6.822167, 2.184354, 0.6250015}, {0.0848026, 0.3185478, 0.5215605, 0.4458382}},
        {"Lu", "4f", {31.79746, 9.14725, 2.494244}, {0.1889543, 0.5299306, 0.5769141}},
        {"Rn", "6p", {0.381996, 0.160392, 0.0661157}, {0.4321029, 0.5050096, 0.1595361}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.element) + " " + c.shell);
        const MiniShellRow* r = MiniShellRowOf(AtomNameToAtomicNumber(c.element), c.shell);
        ASSERT_NE(r, nullptr);
        ASSERT_EQ(static_cast<size_t>(r->primitives), c.exponents.size());
        for (size_t k = 0; k < c.exponents.size(); ++k) {
            EXPECT_LE(std::fabs(r->exponents[k] - c.exponents[k]), MiniSeventhDigit(c.exponents[k]) * 1.0001) << k;
            EXPECT_LE(std::fabs(r->coefficients[k] - c.coefficients[k]), MiniSeventhDigit(c.coefficients[k]) * 1.0001) << k;
        }
    }
    // The published set prints the two diffuse iron 4s exponents to six digits; the quoted row
    // carries one more, which rounds to them.
    const MiniShellRow* fe = MiniShellRowOf(26, "4s");
    ASSERT_NE(fe, nullptr);
    EXPECT_EQ(fe->exponents[0], 0.8119493);
    EXPECT_EQ(fe->exponents[1], 0.0796734);  // quoted 0.07967335
    EXPECT_EQ(fe->exponents[2], 0.0298245);  // quoted 0.02982454
    EXPECT_EQ(fe->coefficients[0], -0.1083327);
    EXPECT_EQ(fe->coefficients[1], 0.5566047);
    EXPECT_EQ(fe->coefficients[2], 0.5194924);
}

// Hydrogen alone at 8 points per Angstrom: its table at the nucleus and one step away.
TEST(VecMiniData, HydrogenTableNodes) {
    const std::vector<ContractedShell>& shells = FamilyShells(BasisFamily::MINI, 1);
    ASSERT_EQ(shells.size(), 1u);
    const std::vector<OctantTable> t = BuildShellTables(shells[0], 16, 0.125);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NEAR(t[0].At(0, 0, 0), 0.67813, 5e-6);
    EXPECT_NEAR(t[0].At(1, 0, 0), 0.58810, 5e-6);
}

// Cartesian d and f tables: yy is xx with x and y exchanged, and likewise yyy and xxx.
TEST(VecMiniData, CartesianComponentsAreEachOthersMirrorImages) {
    struct Case {
        const char* element;
        size_t shell;  // position in the element's build order
        size_t xx, yy;  // components
    };
    // Gadolinium's 4f follows its 5s and 5p in the columns; radon's comes before them.
    for (const Case& c : std::vector<Case>{{"Fe", 5, 0, 1}, {"Gd", 11, 0, 1}, {"Rn", 9, 0, 1}}) {
        SCOPED_TRACE(c.element);
        const std::vector<ContractedShell>& shells = FamilyShells(BasisFamily::MINI, AtomNameToAtomicNumber(c.element));
        ASSERT_GT(shells.size(), c.shell);
        const std::vector<OctantTable> t = BuildShellTables(shells[c.shell], 16, 0.125);
        ASSERT_GT(t.size(), c.yy);
        double largest = 0, worst = 0;
        for (int i = 0; i < 16; ++i)
            for (int j = 0; j < 16; ++j)
                for (int k = 0; k < 16; ++k) {
                    largest = std::max(largest, std::fabs(t[c.xx].At(i, j, k)));
                    worst = std::max(worst, std::fabs(t[c.yy].At(i, j, k) - t[c.xx].At(j, i, k)));
                }
        EXPECT_GT(largest, 0.0);
        EXPECT_LE(worst, 1e-13 * largest);
    }
}

OrbitalSet MiniRow(std::vector<double> row) {
    OrbitalSet set;
    set.BasisSet = "MINI";
    set.NumMO = 1;
    set.MOCoef.push_back(std::move(row));
    return set;
}

std::vector<double> Smooth(int n, double phase = 0.3) {
    std::vector<double> v;
    for (int c = 0; c < n; ++c) v.push_back(0.35 * std::cos(0.9 * c + phase));
    return v;
}

// Typed sets through both engines: the same grid bit for bit, the columns each atom takes, and
// the trace lines of the $VEC viewer's engine alone (one pair per hydrogen).
TEST(VecMiniRuns, BothEnginesGiveTheSameGridOnEveryRow) {
    std::vector<double> gdFOnly(40, 0.0);
    for (int c = 29; c < 39; ++c) gdFOnly[static_cast<size_t>(c)] = 0.2 + 0.05 * c;  // the ten 4f columns
    struct Case {
        const char* what;
        std::vector<test::PlacedAtom> atoms;
        std::vector<double> row;
        int32_t columns;
        int hydrogens;
    };
    const std::vector<Case> cases = {
        {"lithium hydride", {{"Li", 0, 0, 0}, {"H", 1.6, 0, 0}}, Smooth(3), 3, 1},
        {"caesium", {{"Cs", 0, 0, 0}}, Smooth(30), 30, 0},
        {"gadolinium 4f alone", {{"Gd", 0, 0, 0}}, gdFOnly, 40, 0},
        {"radon", {{"Rn", 0, 0, 0}}, Smooth(49), 49, 0},
        {"a dummy between", {{"O", 0, 0, 0}, {"Du", 0.5, 0.5, 0}, {"H", 0.96, 0, 0}, {"H", -0.24, 0.93, 0}}, Smooth(7), 7, 2},
        {"mixed-case chlorine", {{"Cl", 0, 0, 0}, {"H", 1.27, 0, 0}}, Smooth(10), 10, 1},
        {"capital lead", {{"PB", 0, 0, 0}}, Smooth(49, 1.1), 49, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MOGridEngine first(GamessEngineConfig()), second(VecEngineConfig());
        SessionState a, b;
        Log la, lb;
        const OrbitalSet set = MiniRow(c.row);
        const Molecule mol = test::ModelOfAtoms(c.atoms);
        OrbitalRunRequest request;
        const OrbitalRunOutcome oa = first.RunOrbital(request, set, mol, a, la, {});
        const OrbitalRunOutcome ob = second.RunOrbital(request, set, mol, b, lb, {});
        ASSERT_TRUE(oa.done) << oa.message;
        ASSERT_TRUE(ob.done) << ob.message;
        EXPECT_EQ(first.LastRun().MOGrid, second.LastRun().MOGrid);
        EXPECT_EQ(second.LastRun().AOCounter, c.columns);
        EXPECT_TRUE(la.Entries().empty());
        std::vector<std::string> pairs;
        for (int h = 0; h < c.hydrogens; ++h) {
            pairs.push_back("GPPA : 16");
            pairs.push_back("GR : 0.125");
        }
        EXPECT_EQ(lb.Entries(), pairs);
    }
}

TEST(VecMiniRuns, ElementsWithoutMiniDataAreRefusedByName) {
    MOGridEngine engine(VecEngineConfig());
    for (const char* symbol : {"Fr", "Ra", "U"}) {
        SessionState lobes;
        Log log;
        const OrbitalRunOutcome out =
            engine.RunOrbital(OrbitalRunRequest{}, MiniRow(Smooth(49)), test::ModelOfAtoms({{symbol, 0, 0, 0}}), lobes, log, {});
        EXPECT_FALSE(out.done) << symbol;
        EXPECT_NE(out.message.find(symbol), std::string::npos) << out.message;
        EXPECT_FALSE(lobes.MOLobesReady);
    }
}

}  // namespace
}  // namespace vexel
