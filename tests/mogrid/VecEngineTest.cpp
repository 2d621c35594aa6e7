// The second instance of the MO grid engine, which the $VEC viewer drives: its STO-3G data
// against the rule they follow, the tables of its worked values, its trace lines, and one request
// through both instances.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/Elements.h"
#include "model/Molecule.h"
#include "model/SessionState.h"
#include "mogrid/BasisFamilies.h"
#include "mogrid/GaussianShells.h"
#include "mogrid/MOGridEngine.h"
#include "mogrid/MOGridFrame.h"
#include "platform/Log.h"
#include "results/OrbitalSet.h"

namespace vexel {
namespace {

// Shell types in column order, and the base exponents of each for a Slater exponent of 1.
enum Sto { k1s, k2sp, k3sp, k3d, k4sp, k4d, k5sp };
constexpr double kBase[7][3] = {
    {2.227660584, 0.4057711562, 0.1098175104}, {0.9942027296, 0.2310313333, 0.07513856},
    {0.4828540806, 0.1347150629, 0.05272656258}, {0.522911218, 0.163959588, 0.0638663},
    {0.246458141, 0.0909585536, 0.0401682564},   {0.177771721, 0.0804064737, 0.0394985543},
    {0.134901001, 0.0726361002, 0.0320846001},
};
// The published scale factors of H to Xe, columns 1s, 2sp, 3sp, 3d, 4sp, 4d, 5sp (0: no shell).
constexpr double kZeta[54][7] = {
    {1.24, 0, 0, 0, 0, 0, 0},           {1.69, 0, 0, 0, 0, 0, 0},           {2.69, 0.80, 0, 0, 0, 0, 0},
    {3.68, 1.15, 0, 0, 0, 0, 0},        {4.68, 1.50, 0, 0, 0, 0, 0},        {5.67, 1.72, 0, 0, 0, 0, 0},
    {6.67, 1.95, 0, 0, 0, 0, 0},        {7.66, 2.25, 0, 0, 0, 0, 0},        {8.65, 2.55, 0, 0, 0, 0, 0},
    {9.64, 2.88, 0, 0, 0, 0, 0},        {10.61, 3.48, 1.21, 0, 0, 0, 0},    {11.59, 3.90, 1.28, 0, 0, 0, 0},
    {12.56, 4.36, 1.39, 0, 0, 0, 0},    {13.53, 4.83, 1.55, 0, 0, 0, 0},    {14.50, 5.31, 1.74, 0, 0, 0, 0},
    {15.47, 5.79, 1.93, 0, 0, 0, 0},    {16.43, 6.26, 2.14, 0, 0, 0, 0},    {17.40, 6.74, 2.33, 0, 0, 0, 0},
    {18.61, 7.26, 2.75, 0, 1.43, 0, 0}, {19.58, 7.74, 3.01, 0, 1.36, 0, 0}, {20.56, 8.22, 3.21, 2.33, 1.16, 0, 0},
    {21.54, 8.70, 3.44, 2.68, 1.21, 0, 0}, {22.53, 9.18, 3.67, 2.70, 1.25, 0, 0},
    {23.52, 9.66, 3.89, 3.23, 1.29, 0, 0}, {24.50, 10.13, 4.11, 3.49, 1.32, 0, 0},
    {25.49, 10.61, 4.33, 3.71, 1.36, 0, 0}, {26.47, 11.09, 4.55, 3.94, 1.40, 0, 0},
    {27.46, 11.56, 4.76, 4.16, 1.43, 0, 0}, {28.44, 12.04, 4.98, 4.38, 1.46, 0, 0},
    {29.43, 12.52, 5.19, 4.61, 1.50, 0, 0}, {30.42, 12.99, 5.26, 5.26, 1.80, 0, 0},
    {31.40, 13.47, 5.58, 5.58, 2.00, 0, 0}, {32.39, 13.94, 5.90, 5.90, 2.12, 0, 0},
    {33.37, 14.40, 6.22, 6.22, 2.22, 0, 0}, {34.36, 14.87, 6.54, 6.54, 2.38, 0, 0},
    {35.34, 15.34, 6.86, 6.86, 2.54, 0, 0}, {36.32, 15.81, 7.18, 7.18, 3.02, 0, 1.90},
    {37.31, 16.28, 7.49, 7.49, 3.16, 0, 1.80}, {38.29, 16.72, 7.97, 3.29, 3.29, 3.46, 1.24},
    {39.27, 17.19, 8.21, 3.48, 3.48, 3.00, 1.29}, {40.26, 17.66, 8.51, 3.67, 3.67, 2.92, 1.35},
    {41.24, 18.12, 8.82, 3.87, 3.87, 2.99, 1.40}, {42.22, 18.59, 9.14, 4.05, 4.05, 3.12, 1.45},
    {43.21, 19.05, 9.45, 4.24, 4.24, 3.26, 1.49}, {44.19, 19.51, 9.77, 4.41, 4.41, 3.42, 1.53},
    {45.17, 19.97, 10.09, 4.59, 4.59, 3.58, 1.57}, {46.15, 20.43, 10.41, 4.76, 4.76, 3.74, 1.60},
    {47.14, 20.88, 10.74, 4.93, 4.93, 3.96, 1.63}, {48.12, 21.33, 11.08, 11.08, 4.65, 4.65, 2.05},
    {49.10, 21.79, 11.39, 11.39, 4.89, 4.89, 2.15}, {50.08, 22.25, 11.71, 11.71, 5.12, 5.12, 2.20},
    {51.07, 22.71, 12.03, 12.03, 5.36, 5.36, 2.28}, {52.05, 23.17, 12.35, 12.35, 5.59, 5.59, 2.42},
    {53.03, 23.63, 12.66, 12.66, 5.82, 5.82, 2.57},
};

double SevenDigits(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6e", v);
    return std::strtod(text, nullptr);
}

// One unit of the seventh significant digit of v.
double SeventhDigit(double v) { return std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 6); }

// The exponents of the one STO-3G table follow a_k * zeta^2 with the base exponents above,
// rounded to seven digits, for every shell of H to Xe.
TEST(VecStoData, EveryExponentFollowsTheScaledExpansion) {
    int compared = 0;
    for (int z = 1; z <= 54; ++z) {
        const std::vector<ContractedShell>& shells = FamilyShells(BasisFamily::STO3G, z);
        size_t next = 0;
        for (int t = k1s; t <= k5sp; ++t) {
            const double zeta = kZeta[z - 1][t];
            if (zeta == 0) continue;
            ASSERT_LT(next, shells.size()) << AtomicNumberToAtomName(z);
            const ContractedShell& s = shells[next++];
            ASSERT_EQ(s.exponents.size(), 3u);
            for (int k = 0; k < 3; ++k) {
                const double rule = SevenDigits(kBase[t][k] * zeta * zeta);
                EXPECT_LE(std::fabs(s.exponents[static_cast<size_t>(k)] - rule), SeventhDigit(rule) * 1.0001)
                    << AtomicNumberToAtomName(z) << " shell " << t << " primitive " << k;
                ++compared;
            }
        }
        EXPECT_EQ(next, shells.size()) << AtomicNumberToAtomName(z);
    }
    // H and He one shell, Li to Ne two, Na to Ar three, K and Ca four, Sc to Kr five, Rb and Sr
    // six, Y to Xe seven.
    EXPECT_EQ(compared, 3 * (2 * 1 + 8 * 2 + 8 * 3 + 2 * 4 + 16 * 5 + 2 * 6 + 16 * 7));
}

// Rows the data quote as they result from the rule, beside those another test already pins.
TEST(VecStoData, QuotedRowsAreHeldExactly) {
    struct Case {
        const char* element;
        size_t shell;  // position in column order
        double a1, a2, a3;
    };
    for (const Case& c : std::vector<Case>{{"He", 0, 6.362421, 1.158923, 0.3136498},
                                           {"HE", 0, 6.362421, 1.158923, 0.3136498},
                                           {"Sr", 3, 29.33537, 9.198149, 3.582906},
                                           {"Y", 3, 5.660043, 1.774715, 0.6912952},
                                           {"Y", 5, 2.128212, 0.9625941, 0.4728609}}) {
        const std::vector<ContractedShell>& shells = FamilyShells(BasisFamily::STO3G, AtomNameToAtomicNumber(c.element));
        ASSERT_GT(shells.size(), c.shell) << c.element;
        EXPECT_EQ(shells[c.shell].exponents, (std::vector<double>{c.a1, c.a2, c.a3})) << c.element << " " << c.shell;
    }
}

// The worked node values at 8 points per Angstrom and a limit of 2 (GPPA 16, GR 0.125), to ten
// significant digits, with the coefficients and norms of the one table builder.
TEST(VecStoData, WorkedNodeValuesOfTheThreeShellKinds) {
    const ContractedShell s1{ShellKind::S, {3.425251, 0.6239137, 0.1688554}, {0.154329, 0.5353281, 0.4446345}, {}};
    const ContractedShell sp2{ShellKind::SP, {0.6362897, 0.1478601, 0.04808868}, {-0.09996723, 0.3995128, 0.7001155},
                              {0.1559163, 0.6076837, 0.3919574}};
    const ContractedShell d3{ShellKind::D, {2.838833, 0.8901202, 0.3467238}, {0.1686596, 0.5847985, 0.405678}, {}};
    const auto h = BuildShellTables(s1, 16, 0.125);
    const auto li = BuildShellTables(sp2, 16, 0.125);
    const auto d = BuildShellTables(d3, 16, 0.125);
    struct Case {
        const char* what;
        const OctantTable& table;
        int32_t i, j, k;
        double value;
    };
    const std::vector<Case> cases = {
        {"1s nucleus", h[0], 0, 0, 0, 0.6282469016},   {"1s one Angstrom", h[0], 8, 0, 0, 0.07453264437},
        {"1s (4,4,0)", h[0], 4, 4, 0, 0.1502723876},  {"2s nucleus", li[0], 0, 0, 0, 0.06837544582},
        {"2s one Angstrom", li[0], 8, 0, 0, 0.07796456967}, {"2px one Angstrom", li[1], 8, 0, 0, 0.1331412467},
        {"2px on its plane", li[1], 0, 8, 0, 0.0},    {"3d xx (4,0,0)", d[0], 4, 0, 0, 0.5072007867},
        {"3d xx (4,4,0)", d[0], 4, 4, 0, 0.2029993519}, {"3d xy (4,4,0)", d[3], 4, 4, 0, 0.3516051914},
    };
    for (const Case& c : cases) {
        const double got = c.table.At(c.i, c.j, c.k);
        if (c.value == 0.0)
            EXPECT_EQ(got, 0.0) << c.what;
        else
            EXPECT_NEAR(got, c.value, 5e-11 * std::pow(10.0, std::floor(std::log10(std::fabs(c.value))) + 1)) << c.what;
    }
}

Molecule Model(const std::vector<std::pair<std::string, std::array<double, 3>>>& atoms) {
    Molecule m;
    m.MaxAtmNum = static_cast<int32_t>(atoms.size());
    for (const auto& [symbol, p] : atoms) {
        m.AtomSymbol.push_back(symbol);
        m.AtomX.push_back(p[0]);
        m.AtomY.push_back(p[1]);
        m.AtomZ.push_back(p[2]);
    }
    return m;
}

// An orbital set of the given keyword whose rows hold columns coefficients, orbital n being
// 0.1 n on every column.
OrbitalSet SetOf(const std::string& keyword, int32_t rows, int32_t columns) {
    OrbitalSet s;
    s.BasisSet = keyword;
    s.NumMO = rows;
    for (int32_t r = 0; r < rows; ++r) s.MOCoef.emplace_back(static_cast<size_t>(columns), 0.1 * (r + 1));
    return s;
}

const std::vector<std::pair<std::string, std::array<double, 3>>> kFormaldehyde = {
    {"C", {0, 0, 0}}, {"O", {0, 0, 1.21}}, {"H", {0.94, 0, -0.54}}, {"H", {-0.94, 0, -0.54}}};

TEST(VecEngine, OneRequestThroughBothInstancesGivesTheSameGrid) {
    MOGridEngine first(GamessEngineConfig()), second(VecEngineConfig());
    const Molecule mol = Model(kFormaldehyde);
    OrbitalRunRequest request;
    request.orbital = 3;
    SessionState a, b;
    Log la, lb;
    ASSERT_TRUE(first.RunOrbital(request, SetOf("STO-3G", 12, 12), mol, a, la, {}).done);
    ASSERT_TRUE(second.RunOrbital(request, SetOf("STO3", 12, 12), mol, b, lb, {}).done);
    EXPECT_EQ(first.LastRun().MOGrid, second.LastRun().MOGrid);
    EXPECT_EQ(first.LastRun().AOCounter, 12);
    EXPECT_EQ(second.LastRun().AOCounter, 12);
    EXPECT_EQ(a.MOPosDotX, b.MOPosDotX);
    EXPECT_EQ(a.MOLobesSource, 1);
    EXPECT_EQ(b.MOLobesSource, 2);
    // Only the second writes trace lines: one 2sp build each for C and O, then each hydrogen.
    EXPECT_TRUE(la.Entries().empty());
    EXPECT_EQ(lb.Entries(), (std::vector<std::string>{"GR : 0.125", "GR : 0.125", "GPPA : 16", "GR : 0.125", "GPPA : 16",
                                                      "GR : 0.125"}));
}

TEST(VecEngine, TraceLinesFollowTheBasisAndTheGrid) {
    MOGridEngine engine(VecEngineConfig());
    struct Case {
        const char* what;
        std::string keyword;
        std::vector<std::pair<std::string, std::array<double, 3>>> atoms;
        int32_t columns;
        const char* limit;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"hydrogen molecule, limit 5", "STO3", {{"H", {0, 0, 0}}, {"H", {0.74, 0, 0}}}, 2, "5",
         {"GPPA : 40", "GR : 0.125", "GPPA : 40", "GR : 0.125"}},
        {"MINI lithium hydride", "MINI", {{"Li", {0, 0, 0}}, {"H", {1.6, 0, 0}}}, 3, "2", {"GPPA : 16", "GR : 0.125"}},
        {"PM3 water writes nothing", "PM3", {{"O", {0, 0, 0}}, {"H", {0.96, 0, 0}}, {"H", {-0.24, 0.93, 0}}}, 6, "2", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OrbitalRunRequest request;
        request.gridLimit = c.limit;
        SessionState lobes;
        Log log;
        const OrbitalRunOutcome out = engine.RunOrbital(request, SetOf(c.keyword, 2, c.columns), Model(c.atoms), lobes, log, {});
        ASSERT_TRUE(out.done) << out.message;
        EXPECT_EQ(log.Entries(), c.lines);
    }
}

// Runs the second instance refuses before anything is built, each naming what it cannot take.
TEST(VecEngine, RefusedRunsNameTheirReason) {
    MOGridEngine engine(VecEngineConfig());
    struct Case {
        const char* what;
        OrbitalSet set;
        std::vector<std::pair<std::string, std::array<double, 3>>> atoms;
        const char* named;
    };
    const std::vector<Case> cases = {
        {"the first viewer's keyword", SetOf("STO-3G", 12, 12), kFormaldehyde, "\"STO-3G\""},
        {"no 3-21G here", SetOf("3-21G", 12, 12), kFormaldehyde, "\"3-21G\""},
        {"an unknown keyword", SetOf("DZV", 12, 12), kFormaldehyde, "\"DZV\""},
        {"caesium has no STO-3G data", SetOf("STO3", 2, 31), {{"Cs", {0, 0, 0}}, {"H", {3, 0, 0}}}, "Cs"},
        {"a row shorter than the atoms", SetOf("STO3", 12, 11), kFormaldehyde, "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SessionState lobes;
        Log log;
        const OrbitalRunOutcome out = engine.RunOrbital(OrbitalRunRequest{}, c.set, Model(c.atoms), lobes, log, {});
        EXPECT_FALSE(out.done);
        EXPECT_NE(out.message.find(c.named), std::string::npos) << out.message;
        EXPECT_FALSE(lobes.MOLobesReady);
        EXPECT_FALSE(lobes.MOEngineRunning);
        EXPECT_TRUE(log.Entries().empty());
    }
    // While one viewer's run holds the mark, the other's is refused.
    SessionState busy;
    busy.MOEngineRunning = true;
    Log log;
    const OrbitalRunOutcome out =
        engine.RunOrbital(OrbitalRunRequest{}, SetOf("STO3", 12, 12), Model(kFormaldehyde), busy, log, {});
    EXPECT_FALSE(out.done);
    EXPECT_NE(out.message.find("already running"), std::string::npos);
}

// Mixed-case and capital two-letter symbols are one element: a "Cl" atom takes its nine columns
// like "CL", so the atoms after it read their own.
TEST(VecEngine, EitherSpellingOfAnElementTakesItsColumns) {
    MOGridEngine engine(VecEngineConfig());
    OrbitalRunRequest request;
    SessionState a, b;
    Log log;
    const OrbitalSet set = SetOf("STO3", 2, 10);
    ASSERT_TRUE(engine.RunOrbital(request, set, Model({{"Cl", {0, 0, 0}}, {"H", {1.27, 0, 0}}}), a, log, {}).done);
    const std::vector<double> mixed = engine.LastRun().MOGrid;
    EXPECT_EQ(engine.LastRun().AOCounter, 10);
    ASSERT_TRUE(engine.RunOrbital(request, set, Model({{"CL", {0, 0, 0}}, {"H", {1.27, 0, 0}}}), b, log, {}).done);
    EXPECT_EQ(engine.LastRun().MOGrid, mixed);
}

// The frame of the worked four-atom example: the dummy atom takes no part in the box and lies
// outside the grid.
TEST(VecEngine, FrameOfTheFourAtomExample) {
    const Molecule mol = Model({{"C", {0, 0, 0}}, {"H", {1.09, 0, 0}}, {"H", {-0.3, 0.9, -0.55}}, {"Du", {5, 5, 5}}});
    MOGridFrame f;
    std::string problem;
    ASSERT_TRUE(PrepareMOGridFrame(mol, MakeGridParams(8, 2), f, problem)) << problem;
    EXPECT_EQ(f.NumGridX, 44);
    EXPECT_EQ(f.NumGridY, 40);
    EXPECT_EQ(f.NumGridZ, 37);
    EXPECT_EQ(f.AtomGridIX, (std::vector<int32_t>{18, 27, 16, 58}));
    EXPECT_EQ(f.AtomGridIY, (std::vector<int32_t>{16, 16, 23, 56}));
    EXPECT_EQ(f.AtomGridIZ, (std::vector<int32_t>{20, 20, 16, 60}));
    // And the run stamps the three real atoms only, inside the grid.
    MOGridEngine engine(VecEngineConfig());
    SessionState lobes;
    Log log;
    ASSERT_TRUE(engine.RunOrbital(OrbitalRunRequest{}, SetOf("STO3", 2, 7), mol, lobes, log, {}).done);
    EXPECT_EQ(engine.LastRun().AOCounter, 7);
}

}  // namespace
}  // namespace vexel
