// The Gaussian cube readers on real cube files: RHF/STO-3G water written by psi4's cubeprop,
// and the same values laid into the Gaussian columns.
#include "results/GaussianCubeOrbitals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/Paths.h"
#include "platform/Process.h"
#include "results/GaussianCubeLayout.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::ResultsWorld;

class GaussianCubeRealData : public test::InOwnFolder {};

constexpr const char* kPsi4 = "psi4-1.3.2/";

void LoadRealCube(ResultsWorld& w, const std::string& path) {
    w.prompts.AnswerOpen(path);
    ResultsContext rc = w.Rc();
    LoadGaussianCubeMO(rc);
}

// Every value token of a cube as psi4 writes it: whitespace-separated after the atom lines.
std::vector<double> RawCubeTokens(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    // The atom count is on the third line, and its sign is dropped, as cube files may mark an
    // orbital cube by a negative count.
    int n = 0;
    for (int i = 0; i < 3 && std::getline(in, line); ++i)
        if (i == 2) n = std::abs(std::atoi(line.c_str()));
    for (int i = 0; i < 3 + n; ++i) std::getline(in, line);
    std::vector<double> v;
    std::string token;
    while (in >> token) v.push_back(std::strtod(token.c_str(), nullptr));
    return v;
}

// The grid and geometry the psi4 output prints.
struct Psi4Print {
    // Zeros remain where a line is not found in the output. Spacing and minimum are compared with
    // the grid's steps and origin as printed, while the coordinates are compared with the model's,
    // which are in Angstrom.
    int points[3] = {0, 0, 0};
    double spacing[3] = {0, 0, 0}, minimum[3] = {0, 0, 0};
    std::vector<std::string> symbols;
    std::vector<double> x, y, z;  // Angstrom
};

// Goes through the output once. Grid lines are recognised at the start of a line, and a later one
// replaces an earlier. The geometry is read by a small state machine: the heading switches it on,
// lines that are no atom row are passed over until the first atom is stored, and after that such a
// line switches it off. A further geometry block is therefore given up at its first line that is
// no atom row.
Psi4Print ReadPsi4Print(const std::string& path) {
    Psi4Print p;
    std::ifstream in(path);
    std::string line;
    bool geometry = false;
    while (std::getline(in, line)) {
        const char axes[] = "XYZ";
        for (int a = 0; a < 3; ++a) {
            const std::string ax(1, axes[a]);
            const auto value = [&line] { return line.substr(line.find('=') + 1); };
            if (line.find("    " + ax + " Points") == 0) p.points[a] = std::atoi(value().c_str());
            if (line.find("    " + ax + " Spacing") == 0) p.spacing[a] = std::strtod(value().c_str(), nullptr);
            if (line.find("    " + ax + " Minimum") == 0) p.minimum[a] = std::strtod(value().c_str(), nullptr);
        }
        if (line.find("Geometry (in Angstrom)") != std::string::npos) {
            geometry = true;
            continue;
        }
        if (geometry) {
            std::istringstream s(line);
            std::string sym;
            double x = 0, y = 0, z = 0, mass = 0;
            // An atom row needs a symbol, three coordinates and a mass; asking for the fifth field
            // and for O or H keeps column headings and dashed lines out.
            if (s >> sym >> x >> y >> z >> mass && (sym == "O" || sym == "H")) {
                p.symbols.push_back(sym);
                p.x.push_back(x);
                p.y.push_back(y);
                p.z.push_back(z);
            } else if (!p.symbols.empty()) {
                geometry = false;
            }
        }
    }
    return p;
}

TEST_F(GaussianCubeRealData, TwoOrbitalCubeGivesPsi4sGridGeometryAndValues) {
    VEXEL_REQUIRE_REAL_OUTPUT(cube, std::string(kPsi4) + "water-mo5-mo6.gaussian-layout.cube");
    VEXEL_REQUIRE_REAL_OUTPUT(out, std::string(kPsi4) + "water-rhf-sto3g.out");
    VEXEL_REQUIRE_REAL_OUTPUT(raw5, std::string(kPsi4) + "water-mo5.cube");
    VEXEL_REQUIRE_REAL_OUTPUT(raw6, std::string(kPsi4) + "water-mo6.cube");
    ResultsWorld w;
    LoadRealCube(w, cube);
    const CubeGrid& g = w.results.cube;
    ASSERT_TRUE(CubeOrbitalsReady(g)) << w.log.Text();
    EXPECT_EQ(g.CubeMOList, (std::vector<int>{5, 6}));
    const Psi4Print p = ReadPsi4Print(out);
    const int counts[3] = {g.nxcube, g.nycube, g.nzcube};
    const double steps[3] = {g.CubeStepX, g.CubeStepY, g.CubeStepZ};
    const double origin[3] = {g.CubeOriginX, g.CubeOriginY, g.CubeOriginZ};
    for (int a = 0; a < 3; ++a) {
        EXPECT_EQ(counts[a], p.points[a]) << "axis " << a;
        EXPECT_DOUBLE_EQ(steps[a], p.spacing[a]) << "axis " << a;
        EXPECT_NEAR(origin[a], p.minimum[a], 5e-4) << "axis " << a;  // printed with four digits
    }
    ASSERT_EQ(w.mol.MaxAtmNum, static_cast<int>(p.symbols.size()));
    for (size_t a = 0; a < p.symbols.size(); ++a) {
        EXPECT_EQ(w.mol.AtomSymbol[a], p.symbols[a]);
        EXPECT_NEAR(w.mol.InputX[a], p.x[a], 1e-5);
        EXPECT_NEAR(w.mol.InputY[a], p.y[a], 1e-5);
        EXPECT_NEAR(w.mol.InputZ[a], p.z[a], 1e-5);
    }
    // The values digit for digit, orbital by orbital.
    const std::vector<double> t5 = RawCubeTokens(raw5), t6 = RawCubeTokens(raw6);
    const size_t points = static_cast<size_t>(g.OrbitalFrame.PointCount());
    ASSERT_EQ(t5.size(), points);
    ASSERT_EQ(t6.size(), points);
    for (size_t q = 0; q < points; ++q) {
        // The orbitals of a point lie side by side, so with two of them point q holds orbital 5 at
        // 2q and orbital 6 at 2q + 1; for q = 3 that is 6 and 7.
        ASSERT_DOUBLE_EQ(g.CubeValues[2 * q], t5[q]) << "point " << q;
        ASSERT_DOUBLE_EQ(g.CubeValues[2 * q + 1], t6[q]) << "point " << q;
    }
    // The highest occupied orbital is normalised on the grid.
    double norm = 0;
    // Sums the square of orbital 5, to be multiplied by the volume of one grid cell, the product
    // of the three steps as the axes are at right angles. A sum over a finite box with finite
    // steps comes to 1 only roughly, hence the tolerance of 0.03.
    for (size_t q = 0; q < points; ++q) norm += g.CubeValues[2 * q] * g.CubeValues[2 * q];
    norm *= g.CubeStepX * g.CubeStepY * g.CubeStepZ;
    EXPECT_NEAR(norm, 1.0, 0.03);
}

TEST_F(GaussianCubeRealData, OccupiedOrbitalsGiveTheDensity) {
    VEXEL_REQUIRE_REAL_OUTPUT(cube, std::string(kPsi4) + "water-mo1-mo5.gaussian-layout.cube");
    VEXEL_REQUIRE_REAL_OUTPUT(density, std::string(kPsi4) + "water-density.cube");
    ResultsWorld w;
    LoadRealCube(w, cube);
    const CubeGrid& g = w.results.cube;
    ASSERT_TRUE(CubeOrbitalsReady(g)) << w.log.Text();
    EXPECT_EQ(g.CubeMOList, (std::vector<int>{1, 2, 3, 4, 5}));
    const std::vector<double> d = RawCubeTokens(density);
    ASSERT_EQ(d.size(), static_cast<size_t>(g.OrbitalFrame.PointCount()));
    int compared = 0;
    for (size_t q = 0; q < d.size(); ++q) {
        // The tolerance shrinks with the density, down to 1e-7 at the threshold of 1e-3, so
        // thinner points are left out.
        if (d[q] <= 1e-3) continue;
        double rho = 0;
        // In a closed-shell molecule each occupied orbital holds two electrons, so the density is
        // twice the sum of the five squares. Point q starts at 5q: point 2 uses values 10 to 14.
        for (int m = 0; m < 5; ++m) rho += 2 * g.CubeValues[q * 5 + static_cast<size_t>(m)] * g.CubeValues[q * 5 + static_cast<size_t>(m)];
        ASSERT_NEAR(rho, d[q], 1e-4 * d[q]) << "point " << q;
        ++compared;
    }
    // Makes sure the threshold has not skipped nearly the whole grid, which would let the test
    // pass on next to nothing.
    EXPECT_GT(compared, 100);
}

// psi4's own layout and a density cube are refused by the orbital loader; the model stays.
TEST_F(GaussianCubeRealData, OtherLayoutsAreRefusedWithTheModelKept) {
    VEXEL_REQUIRE_REAL_OUTPUT(good, std::string(kPsi4) + "water-mo5-mo6.gaussian-layout.cube");
    for (const char* name : {"water-mo1.cube", "water-mo5.cube", "water-mo6.cube", "water-density.cube",
                             "water-density.gaussian-layout.cube"}) {
        const std::string path = test::RealOutput(std::string(kPsi4) + name);
        if (path.empty()) continue;
        ResultsWorld w;
        LoadRealCube(w, good);
        const std::vector<double> before = w.results.cube.CubeValues;
        const std::vector<std::string> atoms = w.mol.ExtractedPdb.Lines();
        LoadRealCube(w, path);
        EXPECT_TRUE(w.log.Contains("Warning: Loaded file does NOT contain Gaussian Cube MO.")) << name;
        EXPECT_EQ(w.results.cube.CubeValues, before) << name;
        EXPECT_EQ(w.mol.ExtractedPdb.Lines(), atoms) << name;
    }
}

// One-orbital cubes laid from psi4's files by the data folder's own script merge into what the
// two-orbital cube holds; the density cube in the list is refused as no orbital cube.
TEST_F(GaussianCubeRealData, MergedOneOrbitalCubesEqualTheTwoOrbitalCube) {
    VEXEL_REQUIRE_REAL_OUTPUT(pair, std::string(kPsi4) + "water-mo5-mo6.gaussian-layout.cube");
    VEXEL_REQUIRE_REAL_OUTPUT(script, std::string(kPsi4) + "relay_cube.py");
    VEXEL_REQUIRE_REAL_OUTPUT(densityCube, std::string(kPsi4) + "water-density.gaussian-layout.cube");
    if (!ProgramAvailable("python3")) GTEST_SKIP() << "python3 not found; skipped";
    const std::string folder = ExtractFilePath(script);
    std::vector<std::string> made;
    for (int mo : {5, 6}) {
        const std::string out = test::TempDir() + "/mo" + std::to_string(mo) + ".cube";
        // The script runs in the data folder, so the input cube is given by its bare name, while
        // the output goes to the temporary folder by full path.
        ProcessOptions relay{"python3",
                             {"relay_cube.py", out, "water mo", " MO", "water-mo" + std::to_string(mo) + ".cube", "--mo",
                              std::to_string(mo)},
                             folder, "", test::TempDir() + "/relay.log", true, {}};
        ASSERT_EQ(RunProcess(relay).ExitCode, 0) << "relay_cube.py for orbital " << mo;
        // The order matters: it becomes the order of the orbital axis, 5 then 6, as in the
        // two-orbital cube.
        made.push_back(out);
    }
    ResultsWorld single;
    LoadRealCube(single, pair);
    ResultsWorld merged;
    ResultsContext rc = merged.Rc();
    const CubeMergeResult r = GaussCubeMO_Multi(rc, made);
    EXPECT_FALSE(r.Failed);
    EXPECT_EQ(r.Merged, 2);
    EXPECT_EQ(merged.results.cube.CubeMOList, (std::vector<int>{5, 6}));
    EXPECT_TRUE(SameFrame(merged.results.cube.OrbitalFrame, single.results.cube.OrbitalFrame));
    EXPECT_EQ(merged.results.cube.CubeValues, single.results.cube.CubeValues);
    EXPECT_EQ(merged.mol.ExtractedPdb.Lines(), single.mol.ExtractedPdb.Lines());

    ResultsWorld withDensity;
    ResultsContext rd = withDensity.Rc();
    // The density cube stands between two good entries: orbital 5 is merged, the refusal names
    // entry 1, counted from zero, and orbital 6 behind it is not reached.
    const CubeMergeResult d = GaussCubeMO_Multi(rd, {made[0], densityCube, made[1]});
    EXPECT_TRUE(d.Failed);
    EXPECT_EQ(d.Entry, 1);
    EXPECT_EQ(d.Box, kCubeMergeNoCubeBox);
    EXPECT_EQ(withDensity.results.cube.CubeMOList, std::vector<int>{5});
}

}  // namespace
}  // namespace vexel
