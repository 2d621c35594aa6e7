// MINI orbitals through the engine's orbital run, checked by grid values.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/Elements.h"
#include "mogrid/BasisFamilies.h"
#include "mogrid/MOGridEngine.h"
#include "mogrid/MiniBasisData.h"
#include "platform/FileIO.h"
#include "tests/support/AtomModel.h"

namespace vexel {
namespace {

OrbitalSet MiniSet(std::vector<double> row) {
    OrbitalSet set;
    set.BasisSet = "MINI";
    set.NumMO = 1;
    // The size has to be read before the row is moved away below.
    set.NumAO = static_cast<int32_t>(row.size());
    set.MOCoef.push_back(std::move(row));
    return set;
}

// The defaults give a step of 0.125 Angstrom and a GPPA of 8 * 2 = 16 nodes.
OrbitalRunRequest MiniRequest(const char* points = "8", const char* limit = "2") {
    OrbitalRunRequest r;
    r.pointsPerAngstrom = points;
    r.gridLimit = limit;
    return r;
}

// Holds one engine together with the state it writes to, so that each case starts from a fresh
// engine and session.
struct MiniRun {
    OrbitalRunOutcome out;
    MOGridEngine engine{GamessEngineConfig()};
    SessionState lobes;
    Log log;
    // Reads the grid at an offset in nodes from the atom's snapped node, not from its true
    // position, so expected values are worked out from the offset alone. There is no range check:
    // the run must have succeeded, and offsets of a real atom must stay within GPPA nodes to be
    // sure of lying in the grid.
    double At(int32_t atom, int di, int dj, int dk) const {
        const MOGridRun& r = engine.LastRun();
        const MOGridFrame& f = r.frame;
        const size_t a = static_cast<size_t>(atom);
        return r.MOGrid[static_cast<size_t>(
            NodeIndex(f, f.AtomGridIX[a] + di, f.AtomGridIY[a] + dj, f.AtomGridIZ[a] + dk))];
    }
};

void RunMini(MiniRun& run, const std::vector<test::PlacedAtom>& atoms, std::vector<double> row,
             const OrbitalRunRequest& request = MiniRequest()) {
    run.out = run.engine.RunOrbital(request, MiniSet(std::move(row)), test::ModelOfAtoms(atoms), run.lobes, run.log, {});
}

// A contracted Cartesian component of a published row at (x, y, z) bohr, evaluated here from the
// closed form of the primitive normalisation.
double MiniComponentValue(const MiniShellRow& r, int lx, int ly, int lz, double x, double y, double z) {
    const double pi = 3.141592653589793;
    // The double factorial (2n - 1)!!: 15 for n = 3, 3 for n = 2, and 1 for n = 1 and 0, where the
    // loop does not start.
    auto odd = [](int n) {
        double v = 1;
        for (int k = 2 * n - 1; k > 1; k -= 2) v *= k;
        return v;
    };
    const int l = lx + ly + lz;
    const double r2 = x * x + y * y + z * z;
    double v = 0;
    for (int k = 0; k < r.primitives; ++k) {
        const double a = r.exponents[static_cast<size_t>(k)];
        // The norm belongs to the single component, not to the shell: xxx is divided by sqrt(15),
        // xxy by sqrt(3) and xyz by 1.
        const double n = std::pow(2 * a / pi, 0.75) * std::pow(4 * a, 0.5 * l) / std::sqrt(odd(lx) * odd(ly) * odd(lz));
        v += r.coefficients[static_cast<size_t>(k)] * n * std::exp(-a * r2);
    }
    // pow(0, 0) is 1, so an s function keeps its value at the nucleus and xxx its value on the x
    // axis, where y and z are 0.
    return v * std::pow(x, lx) * std::pow(y, ly) * std::pow(z, lz);
}

// Throws on a missing row, so a wrong shell name ends the test with a message and callers can use
// the reference unchecked.
const MiniShellRow& MiniRowOf(int z, const std::string& shell) {
    const MiniShellRow* r = MiniShellRowOf(z, shell);
    if (r == nullptr) throw std::runtime_error("no row " + shell);
    return *r;
}

TEST(MiniOrbitalRun, EachAtomTakesTheColumnsOfItsElementInEitherSpelling) {
    struct Case {
        std::vector<test::PlacedAtom> atoms;
        int columns;
    };
    // Cs, La, Hg and Rn take 30 + 40 + 46 + 49 = 165 columns. Du and X take none, so the last case
    // needs 49 + 1 = 50.
    const std::vector<Case> cases = {
        {{{"Li", 0, 0, 0}, {"H", 1.6, 0, 0}}, 3},  // LiH: 6 under STO-3G
        {{{"Ca", 0, 0, 0}}, 10},   {{{"Zn", 0, 0, 0}}, 16}, {{{"Ga", 0, 0, 0}}, 19}, {{{"Cl", 0, 0, 0}}, 9},
        {{{"CL", 0, 0, 0}}, 9},    {{{"Cs", 0, 0, 0}}, 30}, {{{"CS", 0, 0, 0}}, 30}, {{{"Gd", 0, 0, 0}}, 40},
        {{{"Lu", 0, 0, 0}}, 46},   {{{"Rn", 0, 0, 0}}, 49}, {{{"RN", 0, 0, 0}}, 49},
        // A "Cl" atom before others consumes its columns, so the later atoms read their own.
        {{{"Cl", 0, 0, 0}, {"Cs", 3, 0, 0}, {"La", 0, 3, 0}, {"Hg", 0, 0, 3}, {"Rn", 3, 3, 3}}, 9 + 165},
        {{{"Cs", 0, 0, 0}, {"La", 3, 0, 0}, {"Hg", 0, 3, 0}, {"Rn", 0, 0, 3}}, 165},
        {{{"Du", 0, 0, 0}, {"Rn", 1, 0, 0}, {"Du", 2, 0, 0}, {"X", 2.5, 0, 0}, {"H", 3, 0, 0}}, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.atoms[0].Symbol) + " ... " + std::to_string(c.columns));
        MiniRun ok;
        // The same atoms run twice: a row of exactly the needed length must pass, and one
        // coefficient fewer must be refused with the needed total in the message. Two points per
        // Angstrom keep the grids small.
        RunMini(ok, c.atoms, std::vector<double>(static_cast<size_t>(c.columns), 0.01), MiniRequest("2"));
        EXPECT_TRUE(ok.out.done) << ok.out.message;
        EXPECT_EQ(ok.engine.LastRun().AOCounter, c.columns);
        MiniRun shorter;
        RunMini(shorter, c.atoms, std::vector<double>(static_cast<size_t>(c.columns - 1), 0.01), MiniRequest("2"));
        EXPECT_FALSE(shorter.out.done);
        EXPECT_NE(shorter.out.message.find(std::to_string(c.columns) + " MINI basis functions"), std::string::npos)
            << shorter.out.message;
    }
    // LiH under STO-3G takes 6.
    EXPECT_EQ(FamilyColumnCount(BasisFamily::STO3G, 3) + FamilyColumnCount(BasisFamily::STO3G, 1), 6);
}

TEST(MiniOrbitalRun, SymbolsWithoutMiniDataAreRefused) {
    // "Fr" and "Uuo" lie past radon, the last element with data; the others fail on case or a
    // leading blank. "x" is refused although "X" passes as an atom without columns in the test
    // above.
    for (const char* symbol : {"Fr", "cl", " Cl", "Uuo", "x"}) {
        SCOPED_TRACE(symbol);
        MiniRun run;
        RunMini(run, {{"H", 0, 0, 0}, {symbol, 1, 0, 0}}, {0.1, 0.2}, MiniRequest("2"));
        EXPECT_FALSE(run.out.done);
        EXPECT_NE(run.out.message.find("Atom 2"), std::string::npos) << run.out.message;
        // A refused run leaves no orbital row recorded in the engine.
        EXPECT_EQ(run.engine.LastRun().row, -1);
    }
}

TEST(MiniOrbitalRun, TheCentreNodeTakesOnlyTheSTermsAtTheirRowPositions) {
    struct Case {
        const char* element;
        int columns;
        std::vector<int> sPositions;
        std::vector<const char*> sShells;
    };
    // The positions follow from the column order. For Gd, 5s is at 25, 5p at 26 to 28, 4f at 29 to
    // 38 and 6s at 39. In Hg 4f comes earlier, at 25 to 34, which moves 5s to 35.
    const std::vector<Case> cases = {
        {"Cs", 30, {0, 1, 5, 15, 25, 29}, {"1s", "2s", "3s", "4s", "5s", "6s"}},
        {"Gd", 40, {0, 1, 5, 15, 25, 39}, {"1s", "2s", "3s", "4s", "5s", "6s"}},
        {"Hg", 46, {0, 1, 5, 15, 35, 45}, {"1s", "2s", "3s", "4s", "5s", "6s"}},
        {"Rn", 49, {0, 1, 5, 15, 35, 45}, {"1s", "2s", "3s", "4s", "5s", "6s"}},
        {"Ca", 10, {0, 1, 5, 9}, {"1s", "2s", "3s", "4s"}},
        {"Cd", 26, {0, 1, 5, 15, 25}, {"1s", "2s", "3s", "4s", "5s"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        const int z = AtomNameToAtomicNumber(c.element);
        for (int n = 0; n < c.columns; ++n) {
            std::vector<double> row(static_cast<size_t>(c.columns), 0.0);
            // One nonzero coefficient at a time, so the centre value tells which function sits at
            // position n.
            row[static_cast<size_t>(n)] = 0.5;
            MiniRun run;
            RunMini(run, {{c.element, 0, 0, 0}}, row, MiniRequest("2"));
            ASSERT_TRUE(run.out.done) << run.out.message;
            const auto s = std::find(c.sPositions.begin(), c.sPositions.end(), n);
            if (s == c.sPositions.end()) {
                // p, d and f functions carry a factor x, y or z that is 0 at the centre, so exact
                // equality is right here.
                EXPECT_EQ(run.At(0, 0, 0, 0), 0.0) << "position " << n;
            } else {
                // sPositions and sShells run in parallel: the index of the match picks the shell
                // name.
                const MiniShellRow& r = MiniRowOf(z, c.sShells[static_cast<size_t>(s - c.sPositions.begin())]);
                EXPECT_NEAR(run.At(0, 0, 0, 0), 0.5 * MiniComponentValue(r, 0, 0, 0, 0, 0, 0), 1e-9) << "position " << n;
            }
        }
    }
}

TEST(MiniOrbitalRun, GadoliniumFLobesTakeTheSignsOfTheirMonomialsByOctant) {
    // Gd: 4f1 .. 4f10 at positions 29 to 38, after 5s and 5p.
    const int powers[10][3] = {{3, 0, 0}, {0, 3, 0}, {0, 0, 3}, {2, 1, 0}, {2, 0, 1},
                               {1, 2, 0}, {0, 2, 1}, {1, 0, 2}, {0, 1, 2}, {1, 1, 1}};
    const MiniShellRow& f = MiniRowOf(64, "4f");
    const double gr = 0.125, bohr = 0.529177249;
    for (int c = 0; c < 10; ++c) {
        SCOPED_TRACE("4f" + std::to_string(c + 1));
        std::vector<double> row(40, 0.0);
        row[static_cast<size_t>(29 + c)] = -0.8;
        MiniRun run;
        // The atom lies between nodes and snaps to (0.25, -0.25, 0.125). The expected values use
        // offsets from that node, so the true coordinates do not enter.
        RunMini(run, {{"Gd", 0.3, -0.2, 0.1}}, row);
        ASSERT_TRUE(run.out.done) << run.out.message;
        const int* p = powers[c];
        for (int sx : {1, -1})
            for (int sy : {1, -1})
                for (int sz : {1, -1}) {
                    // Three different distances, so that exchanged axes give another value: in
                    // node units xxy has size 2 * 2 * 1 = 4 and xyy 2 * 1 * 1 = 2. The sign of xxy
                    // follows sy alone.
                    const int i = 2 * sx, j = 1 * sy, k = 3 * sz;
                    const double expected =
                        -0.8 * MiniComponentValue(f, p[0], p[1], p[2], i * gr / bohr, j * gr / bohr, k * gr / bohr);
                    EXPECT_NEAR(run.At(0, i, j, k), expected, 1e-12 + 1e-9 * std::fabs(expected))
                        << sx << " " << sy << " " << sz;
                    // If the expected value were 0, the comparison above would say nothing about
                    // signs.
                    EXPECT_NE(expected, 0.0);
                }
        // Planes and axes where the monomial vanishes receive nothing; the others their value.
        for (const auto& node : std::vector<std::array<int, 3>>{{0, 2, 3}, {2, 0, 3}, {2, 3, 0}, {-3, 0, 0}, {0, 0, -4}}) {
            // At (-3, 0, 0) only xxx survives; at (2, 3, 0) each component containing z is 0.
            const bool vanishes = (node[0] == 0 && p[0] > 0) || (node[1] == 0 && p[1] > 0) || (node[2] == 0 && p[2] > 0);
            const double expected = -0.8 * MiniComponentValue(f, p[0], p[1], p[2], node[0] * gr / bohr,
                                                          node[1] * gr / bohr, node[2] * gr / bohr);
            if (vanishes)
                EXPECT_EQ(run.At(0, node[0], node[1], node[2]), 0.0);
            else
                EXPECT_NEAR(run.At(0, node[0], node[1], node[2]), expected, 1e-12 + 1e-9 * std::fabs(expected));
        }
        EXPECT_EQ(run.At(0, 0, 0, 0), 0.0);
    }
}

TEST(MiniOrbitalRun, RadonAtomSumsEveryShellAtItsOwnColumns) {
    // Each of the 49 columns with its own coefficient; a node off the planes receives the sum
    // of all components, each evaluated here from its row.
    const std::vector<std::pair<const char*, int>> shells = {
        {"1s", 0}, {"2s", 0}, {"2p", 1}, {"3s", 0}, {"3p", 1}, {"3d", 2}, {"4s", 0}, {"4p", 1},
        {"4d", 2}, {"4f", 3}, {"5s", 0}, {"5p", 1}, {"5d", 2}, {"6s", 0}, {"6p", 1}};
    const std::vector<std::vector<std::array<int, 3>>> components = {
        {{0, 0, 0}},
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{2, 0, 0}, {0, 2, 0}, {0, 0, 2}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}},
        {{3, 0, 0}, {0, 3, 0}, {0, 0, 3}, {2, 1, 0}, {2, 0, 1}, {1, 2, 0}, {0, 2, 1}, {1, 0, 2}, {0, 1, 2}, {1, 1, 1}}};
    std::vector<double> row(49);
    // The coefficients vary in size and sign from column to column, starting with about 0.0078 and
    // 0.0198, so shifted or exchanged columns change the sum.
    for (size_t n = 0; n < row.size(); ++n) row[n] = 0.02 * std::sin(1.3 * static_cast<double>(n) + 0.4);
    MiniRun run;
    // The dummy takes no columns, so radon starts at column 0 although it is atom 1 for At. Its
    // coordinates already lie on nodes.
    RunMini(run, {{"Du", 0, 0, 0}, {"Rn", 0.5, 0.25, -0.125}}, row);
    ASSERT_TRUE(run.out.done) << run.out.message;
    const double gr = 0.125, bohr = 0.529177249;
    for (const auto& node : std::vector<std::array<int, 3>>{{1, -2, 3}, {-4, 1, -1}, {7, 7, -7}}) {
        const double x = node[0] * gr / bohr, y = node[1] * gr / bohr, z = node[2] * gr / bohr;
        double expected = 0;
        size_t column = 0;
        // The column counter runs on across the shells, so the order of both lists above has to
        // match the engine's columns. The assertion after the loops shows that the lists cover the
        // whole row.
        for (const auto& [shell, l] : shells)
            for (const auto& p : components[static_cast<size_t>(l)])
                expected += row[column++] * MiniComponentValue(MiniRowOf(86, shell), p[0], p[1], p[2], x, y, z);
        ASSERT_EQ(column, 49u);
        EXPECT_NEAR(run.At(1, node[0], node[1], node[2]), expected, 1e-10 + 1e-9 * std::fabs(expected));
    }
}

TEST(MiniOrbitalRun, AnAtomReadsOnlyItsOwnElementsTables) {
    // Caesium after thallium: its columns meet caesium's tables alone.
    std::vector<double> row(49 + 30, 0.0);
    row[49] = 0.7;       // Cs 1s
    row[49 + 29] = 0.3;  // Cs 6s
    MiniRun run;
    // Thallium takes columns 0 to 48 and caesium 49 to 78. With a limit of 2 Angstrom and 6
    // Angstrom between the atoms, caesium does not reach the thallium node, which therefore stays
    // exactly 0.
    RunMini(run, {{"Tl", 0, 0, 0}, {"Cs", 6, 0, 0}}, row);
    ASSERT_TRUE(run.out.done) << run.out.message;
    const double cs1s = MiniComponentValue(MiniRowOf(55, "1s"), 0, 0, 0, 0, 0, 0);
    const double cs6s = MiniComponentValue(MiniRowOf(55, "6s"), 0, 0, 0, 0, 0, 0);
    EXPECT_NEAR(run.At(1, 0, 0, 0), 0.7 * cs1s + 0.3 * cs6s, 1e-9);
    EXPECT_EQ(run.At(0, 0, 0, 0), 0.0);  // the thallium atom's coefficients are all 0
    EXPECT_EQ(run.engine.LastRun().AOCounter, 79);

    // An atom whose coefficients are all 0 adds nothing, and still takes its columns.
    MiniRun zero;
    RunMini(zero, {{"Rn", 0, 0, 0}}, std::vector<double>(49, 0.0));
    ASSERT_TRUE(zero.out.done) << zero.out.message;
    for (double v : zero.engine.LastRun().MOGrid) ASSERT_EQ(v, 0.0);
    EXPECT_EQ(zero.engine.LastRun().AOCounter, 49);
}

TEST(MiniOrbitalRun, TablesFollowTheModelsAtomsNotTheBasisList) {
    OrbitalSet set = MiniSet(std::vector<double>(49, 0.0));
    set.MOCoef[0][0] = 1.0;
    set.BasisAtomList.Add("Cs");  // disagrees with the model
    MiniRun run;
    run.out = run.engine.RunOrbital(MiniRequest(), set, test::ModelOfAtoms({{"Rn", 0, 0, 0}}), run.lobes, run.log, {});
    ASSERT_TRUE(run.out.done) << run.out.message;
    EXPECT_NEAR(run.At(0, 0, 0, 0), 396.6231, 5e-5);  // radon's 1s, not caesium's

    // Thirty coefficients would fit caesium, the listed atom, so sizing the row from the list
    // would accept them. The message has to give both the needed and the supplied number.
    OrbitalSet thirty = MiniSet(std::vector<double>(30, 0.1));
    thirty.BasisAtomList.Add("Cs");
    MiniRun refused;
    refused.out = refused.engine.RunOrbital(MiniRequest(), thirty, test::ModelOfAtoms({{"Rn", 0, 0, 0}}), refused.lobes,
                                            refused.log, {});
    EXPECT_FALSE(refused.out.done);
    EXPECT_NE(refused.out.message.find("49 MINI basis functions"), std::string::npos) << refused.out.message;
    EXPECT_NE(refused.out.message.find("30 coefficients"), std::string::npos) << refused.out.message;
}

TEST(MiniOrbitalRun, TheEstimateCountsEachHeavyElementsTablesOnce) {
    std::vector<int> elements;
    for (const char* el : {"Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn", "Lu", "Hf", "Ta"})
        elements.push_back(AtomNameToAtomicNumber(el));
    const RunMemory m = EstimateRunMemory(BasisFamily::MINI, elements, 80, 1000);
    EXPECT_EQ(m.tables, 478u);  // 46 * 4 + 49 * 6
    // This is the size of one table, 80^3 doubles of 8 bytes, while the grid is 1000 nodes of 8
    // bytes. The total below is thus 1957896000 bytes.
    EXPECT_EQ(m.tableBytes, 4096000.0L);
    EXPECT_EQ(m.gridBytes, 8000.0L);
    EXPECT_NEAR(static_cast<double>(m.Total()), 478 * 4096000.0 + 8000, 1.0);
    EXPECT_EQ(EstimateRunMemory(BasisFamily::MINI, {55, 57, 71, 86}, 16, 0).tables, 30u + 40 + 46 + 49);
}

TEST(MiniOrbitalRun, AnAtomWhoseTablesExceedTheMemoryIsRefusedBeforeAnythingIsBuilt) {
    // A grid whose nodes fit in the memory but whose 49 radon tables do not.
    const long double available = static_cast<long double>(AvailableMemory());
    if (available > 1e15L) GTEST_SKIP() << "the available memory is not known here; skipped";
    // GPPA^3 of available / 200: the grid takes about 64 bytes per GPPA^3, grid and tables 456.
    const long double perTable = available / 200.0L;
    // With 16e9 bytes available, GPPA becomes 430, points 86 and the grid 861 nodes a side. The
    // grid then needs about 5.1e9 bytes, which fits, and the 49 tables about 31e9, which do not.
    const int32_t gppa = static_cast<int32_t>(std::cbrt(static_cast<double>(perTable)));
    // At least 1, since a GPPA under 5 would divide to 0.
    const int32_t points = std::max<int32_t>(gppa / 5, 1);
    const int32_t gridPoints = 2 * 5 * points + 1;
    // If the grid alone did not fit, a refusal would prove nothing about the tables.
    ASSERT_LT(static_cast<long double>(gridPoints) * gridPoints * gridPoints * sizeof(double), available);
    OrbitalSet set = MiniSet(std::vector<double>(49, 0.1));
    MiniRun run;
    // A marker: the refusal must come before the session state is touched, so this value and the
    // running flag are checked afterwards.
    run.lobes.MOPosDotX = {42.0};
    // The temporary string behind c_str() lives until the whole statement ends, which covers the
    // run as well.
    run.out = run.engine.RunOrbital(MiniRequest(std::to_string(points).c_str(), "5"), set,
                                    test::ModelOfAtoms({{"Rn", 0, 0, 0}}), run.lobes, run.log, {});
    EXPECT_FALSE(run.out.done);
    EXPECT_NE(run.out.message.find("49 basis tables"), std::string::npos) << run.out.message;
    EXPECT_NE(run.out.message.find("MB of memory are available"), std::string::npos) << run.out.message;
    EXPECT_EQ(run.engine.LastRun().row, -1);
    EXPECT_EQ(run.lobes.MOPosDotX, (std::vector<double>{42.0}));
    EXPECT_FALSE(run.lobes.MOEngineRunning);
}

}  // namespace
}  // namespace vexel
