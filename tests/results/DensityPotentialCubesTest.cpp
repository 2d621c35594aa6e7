// The density and potential cube loaders: psi4's density cubes (its own layout refused, the
// Gaussian layout read and checked against the orbitals), and own potential cubes of point
// charges on the same water, plain and on the FFSES scale.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/GaussianCubeOrbitals.h"
#include "tests/results/CubeFixtures.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::CubeAtom;
using test::PlainCube;
using test::PointCharges;
using test::Psi4Water;
using test::WritePlainCube;
using test::ResultsWorld;

// The point charge test checks that no ElPotGrid.txt appears in the current folder, which proves
// something only if no other test has left one there.
class DensityPotentialCubes : public test::InOwnFolder {};

constexpr const char* kPsi4 = "psi4-1.3.2/";

// Every value token after the atom lines, as written.
std::vector<double> CubeTokens(const std::string& path) {
    // A file that cannot be opened yields an empty vector rather than an error, so callers compare
    // the size before they index.
    std::ifstream in(path);
    std::string line;
    int n = 0;
    for (int i = 0; i < 3 && std::getline(in, line); ++i)
        if (i == 2) n = std::abs(std::atoi(line.c_str()));
    // Three axis lines and n atom lines come before the values, so water skips six. An orbital
    // cube has one more line, its orbital list, which would be returned as values; pass density or
    // potential cubes only.
    for (int i = 0; i < 3 + n; ++i) std::getline(in, line);
    std::vector<double> v;
    std::string token;
    while (in >> token) v.push_back(std::strtod(token.c_str(), nullptr));
    return v;
}

// Runs one loader as a user would: the path is queued as the answer to the open prompt first,
// because the loader takes its file from there. Taking the loader as a function pointer lets a
// test table choose it for each case.
void Load(ResultsWorld& w, void (*load)(ResultsContext&), const std::string& path) {
    w.prompts.AnswerOpen(path);
    ResultsContext rc = w.Rc();
    load(rc);
}

// Checks the density two ways: against psi4's own numbers, token by token, and against the density
// rebuilt from the five occupied orbitals. The orbital cube is loaded first because both loaders
// work on the same CubeGrid.
TEST_F(DensityPotentialCubes, Psi4DensityInTheGaussianLayoutIsTheOrbitalsDensity) {
    VEXEL_REQUIRE_REAL_OUTPUT(relaid, std::string(kPsi4) + "water-density.gaussian-layout.cube");
    VEXEL_REQUIRE_REAL_OUTPUT(raw, std::string(kPsi4) + "water-density.cube");
    VEXEL_REQUIRE_REAL_OUTPUT(mos, std::string(kPsi4) + "water-mo1-mo5.gaussian-layout.cube");
    ResultsWorld w;
    Load(w, LoadGaussianCubeMO, mos);
    // A copy, not a reference: the density load below changes w.results.cube, and the earlier
    // orbitals are needed for comparison afterwards.
    const CubeGrid orbitals = w.results.cube;
    ASSERT_TRUE(CubeOrbitalsReady(orbitals));
    // Both values are planted so that their reset shows; with the defaults, a loader that forgot
    // to clear them could pass unnoticed.
    w.results.cube.ElDensMONumber = 3;  // as an earlier punch file of one orbital leaves it
    w.results.cube.ElPotReady = true;
    Load(w, LoadGaussianCubeDensity, relaid);
    const CubeGrid& g = w.results.cube;
    ASSERT_TRUE(g.ElDensReady) << w.log.Text();
    EXPECT_FALSE(g.ElPotReady);
    EXPECT_EQ(g.ElDensMONumber, 0);
    EXPECT_TRUE(w.menu.ElDensandElPot1.Enabled);
    EXPECT_TRUE(w.log.Contains("Extraction of Electron Density : Done"));
    // Point q must mean the same place in both cubes, or the sum over orbitals below would compare
    // unrelated points.
    EXPECT_TRUE(SameFrame(g.DensityFrame, CubeFrameOf(g)));
    EXPECT_TRUE(SameFrame(g.DensityFrame, orbitals.OrbitalFrame));
    EXPECT_EQ(g.DisplayDensitySource, CubeGrid::DensitySource::Cube);
    // The orbitals of the earlier load stay as they were.
    EXPECT_EQ(g.CubeValues, orbitals.CubeValues);
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    // The values are psi4's own tokens, and twice the sum of the occupied orbitals squared.
    const std::vector<double> tokens = CubeTokens(raw);
    // The tokens come from psi4's raw file while the grid came from the relaid one, so equality
    // also shows that the new layout changed no value or order.
    ASSERT_EQ(tokens.size(), g.DisplayDensityGrid.size());
    int compared = 0;
    for (size_t q = 0; q < tokens.size(); ++q) {
        ASSERT_DOUBLE_EQ(g.DisplayDensityGrid[q], tokens[q]) << "point " << q;
        // The tolerance below is relative and shrinks with the density: at 1e-3 it is already
        // 1e-7. Smaller values are therefore left out of the orbital comparison, though not out of
        // the token comparison above.
        if (tokens[q] <= 1e-3) continue;
        double rho = 0;
        // Water's ten electrons fill five orbitals in pairs, hence the factor 2. The orbital
        // values are interleaved by point, so orbital m = 3 at point q = 2 is element 2 * 5 + 3 =
        // 13.
        for (size_t m = 0; m < 5; ++m) rho += 2 * orbitals.CubeValues[q * 5 + m] * orbitals.CubeValues[q * 5 + m];
        ASSERT_NEAR(g.DisplayDensityGrid[q], rho, 1e-4 * rho) << "point " << q;
        ++compared;
    }
    // Without this count, a grid with nothing above the threshold would pass with no orbital
    // comparison made.
    EXPECT_GT(compared, 100);
}

// psi4's own cubes, a density and an orbital, speak of "85% of the density" on line 2; neither
// names an electron density as the loader knows one, so both are refused by their titles.
TEST_F(DensityPotentialCubes, Psi4sOwnLayoutHasNoDensityTitleAndIsRefused) {
    VEXEL_REQUIRE_REAL_OUTPUT(relaid, std::string(kPsi4) + "water-density.gaussian-layout.cube");
    for (const char* name : {"water-density.cube", "water-mo1.cube"}) {
        SCOPED_TRACE(name);
        VEXEL_REQUIRE_REAL_OUTPUT(raw, std::string(kPsi4) + name);
        ResultsWorld w;
        // A good density goes in first, so that the refused load has a grid, a flag and a model it
        // could damage.
        Load(w, LoadGaussianCubeDensity, relaid);
        const std::vector<double> before = w.results.cube.DisplayDensityGrid;
        const std::vector<std::string> atoms = w.mol.ExtractedPdb.Lines();
        Load(w, LoadGaussianCubeDensity, raw);
        EXPECT_TRUE(w.log.Contains("Warning: Loaded file does NOT contain Gaussian Electron Density."));
        EXPECT_EQ(test::EntryAfter(w.log, "Warning: Loaded file does NOT contain Gaussian Electron Density."),
                  "##### Line 1, the title \"Psi4 Gaussian Cube File.\", does not hold \"Density\", and line 2 does "
                  "not begin with \"Electron density from\".");
        EXPECT_EQ(w.results.cube.DisplayDensityGrid, before);
        EXPECT_EQ(w.mol.ExtractedPdb.Lines(), atoms);
        EXPECT_TRUE(w.results.cube.ElDensReady);
        // The refusal is not wholly without effect: the first load enabled the menu item, and the
        // refused one leaves it disabled although the density is still ready.
        EXPECT_FALSE(w.menu.ElDensandElPot1.Enabled);
    }
}

TEST_F(DensityPotentialCubes, PointChargePotentialIsStoredAndWrittenBesideTheCube) {
    PlainCube c;
    // The cube gets a folder of its own, so that a text written beside it can be told from one
    // written to the current folder.
    ASSERT_TRUE(ForceDirectories(test::TempDir() + "/cubes"));
    const std::string path = test::WriteTempFile("cubes/charges.cube", WritePlainCube(c, PointCharges));
    ResultsWorld w;
    int emptied = 0;
    w.results.hooks.EmptySesVertices = [&emptied] { ++emptied; };
    // Planted so that the clearing shows: loading a potential withdraws the density's ready flag,
    // as loading a density withdraws the potential's.
    w.results.cube.ElDensReady = true;
    Load(w, LoadGaussianCubePotential, path);
    const CubeGrid& g = w.results.cube;
    ASSERT_TRUE(g.ElPotReady) << w.log.Text();
    EXPECT_FALSE(g.ElDensReady);
    EXPECT_EQ(emptied, 1);
    EXPECT_TRUE(w.log.Contains("Extraction of Electrostatic Potential : Done"));
    EXPECT_TRUE(SameFrame(g.PotentialFrame, CubeFrameOf(g)));
    const GridFrame f = g.PotentialFrame;
    ASSERT_EQ(g.ElPotGrid.size(), static_cast<size_t>(f.PointCount()));
    // Near each hydrogen the potential is positive; beyond the oxygen, away from the hydrogens
    // on the C2 axis, negative.
    const auto at = [&](int i, int j, int k) { return g.ElPotGrid[CubeIndex(g, i, j, k)]; };
    // Turns a coordinate into the closest grid index. With an origin of -3 and a step of 0.5, for
    // example, y = 1.4276 gives 8.855 and so index 9.
    const auto nearest = [&](double v, double o, double s) { return static_cast<int>(std::lround((v - o) / s)); };
    const int i0 = nearest(0, c.Origin[0], c.Step[0]);
    // The two y values are those of the hydrogens; the probe sits 0.7 further out in z, at
    // -1.590365, to stay off the point charge itself.
    for (double y : {1.427599, -1.427599})
        EXPECT_GT(at(i0, nearest(y, c.Origin[1], c.Step[1]), nearest(-0.890365 - 0.7, c.Origin[2], c.Step[2])), 0);
    // The oxygen lies at z = 0.222591, so this probe is at 1.622591, on the side opposite the
    // hydrogens.
    EXPECT_LT(at(i0, nearest(0, c.Origin[1], c.Step[1]), nearest(0.222591 + 1.4, c.Origin[2], c.Step[2])), 0);
    // "ElPotGrid.txt" beside the cube: one value a line, i outermost, as plain number text.
    TStringList text;
    ASSERT_TRUE(text.TryLoadFromFile(ExtractFilePath(path) + "ElPotGrid.txt"));
    ASSERT_EQ(static_cast<size_t>(text.Count()), g.ElPotGrid.size());
    // A stride of 97 samples 23 of the 12 * 13 * 14 = 2184 values. As 97 is no multiple of 14, the
    // samples do not all share one k, and a swapped axis order would show.
    for (size_t q = 0; q < g.ElPotGrid.size(); q += 97) EXPECT_EQ(text[static_cast<int>(q)], FloatToStr(g.ElPotGrid[q]));
    EXPECT_FALSE(FileExists(GetCurrentDir() + "/ElPotGrid.txt"));
}

// Positive values are scaled by P, minus the log10 of the smallest positive one, and negative
// values by N, the log10 of the smallest magnitude among them. So 10 becomes (4 + 1) / 4 = 1.25,
// -100 becomes (-2 - 2) / 2 = -2, and zero stays zero.
TEST_F(DensityPotentialCubes, FfsesTitleRescalesEachSignOnItsLogarithm) {
    // p = 1e-4 (P = 4), q = -1e-2 (N = -2).
    const std::vector<double> raw = {1e-4, 1e-3, 1.0, 10.0, 0.0, -1e-2, -0.1, -1.0, -100.0, 0.5, -0.5, 2e-4};
    PlainCube c;
    c.Title = " FFSES Electrostatic Potential";
    // 1 * 2 * 6 points match the twelve raw values. The lambda below takes the next one at each
    // call, so a larger grid would read past the end of raw.
    c.n[0] = 1;
    c.n[1] = 2;
    c.n[2] = 6;  // one full line a column, no rest line
    size_t next = 0;
    const std::string path =
        test::WriteTempFile("ffses.cube", WritePlainCube(c, [&](double, double, double) { return raw[next++]; }));
    ResultsWorld w;
    Load(w, LoadGaussianCubePotential, path);
    const std::vector<double>& g = w.results.cube.ElPotGrid;
    ASSERT_EQ(g.size(), raw.size()) << w.log.Text();
    const double P = 4, N = -2;
    for (size_t q = 0; q < raw.size(); ++q) {
        const double v = raw[q];
        const double expected = v > 0 ? (P + std::log10(v)) / P : v < 0 ? (N - std::log10(-v)) / (-N) : 0.0;
        EXPECT_NEAR(g[q], expected, 1e-12) << "value " << v;
    }
    EXPECT_DOUBLE_EQ(g[0], 0);   // the floor
    EXPECT_DOUBLE_EQ(g[2], 1);   // 1.0
    EXPECT_DOUBLE_EQ(g[5], 0);   // the ceiling
    EXPECT_DOUBLE_EQ(g[7], -1);  // -1.0
    // The text file holds the grid as stored.
    TStringList text;
    ASSERT_TRUE(text.TryLoadFromFile(ExtractFilePath(path) + "ElPotGrid.txt"));
    // Entry 2 was 1.0 before and after scaling, and a whole number is written without a decimal
    // point.
    EXPECT_EQ(text[2], "1");
}

// A smallest magnitude of 1 makes P or N zero, and the divisor is then 1. The other sign keeps its
// own range: in the first case -0.1 is alone, so N = -1 and it becomes (-1 + 1) / 1 = 0.
TEST_F(DensityPotentialCubes, FfsesWithoutARangeDividesByOne) {
    struct Case {
        std::vector<double> values, expected;
    };
    const Case cases[] = {
        {{1.0, 10.0, 100.0, -0.1}, {0.0, 1.0, 2.0, 0.0}},  // P = 0: log10 v
        {{0.1, -1.0, -10.0, 0.0}, {0.0, 0.0, -1.0, 0.0}},   // N = 0: -log10(-v)
    };
    for (const Case& c : cases) {
        // RescaleFFSES works in place, so it gets a copy and the original stays available for the
        // failure message.
        std::vector<double> v = c.values;
        RescaleFFSES(v);
        for (size_t q = 0; q < v.size(); ++q) {
            EXPECT_TRUE(std::isfinite(v[q]));
            EXPECT_NEAR(v[q], c.expected[q], 1e-12) << "value " << c.values[q];
        }
    }
}

// The word on line 1, or the start of line 2 as cubegen writes it under the job's own title;
// the word alone on line 2 is not enough (a potential's line 2 ends "SCF Density").
TEST_F(DensityPotentialCubes, TitleKeywordsDecide) {
    PlainCube c;
    // 0.25 is exact in binary and in short decimal text, so the whole grid can be compared with
    // plain equality after its trip through the file.
    const auto flat = [](double, double, double) { return 0.25; };
    constexpr const char* kCubegenDensity = " Electron density from Total SCF Density";
    constexpr const char* kCubegenPotential = " Electrostatic potential from Total SCF Density";
    struct Case {
        const char* title;
        const char* line2;
        void (*load)(ResultsContext&);
        bool read;
    };
    const Case cases[] = {
        {" total electron DENSITY", " comment", LoadGaussianCubeDensity, true},
        {" electrostatic potential", " comment", LoadGaussianCubeDensity, false},
        {" Electrostatic POTENTIAL", " comment", LoadGaussianCubePotential, true},
        {" FFSES Density", " comment", LoadGaussianCubePotential, false},  // FFSES without "Potential"
        {" Density", " comment", LoadGaussianCubePotential, false},
        {" water single point", kCubegenDensity, LoadGaussianCubeDensity, true},
        {" water single point", "ELECTRON DENSITY FROM Total MP2 Density", LoadGaussianCubeDensity, true},
        {" water single point", kCubegenPotential, LoadGaussianCubePotential, true},
        {" water single point", kCubegenPotential, LoadGaussianCubeDensity, false},
        {" water single point", kCubegenDensity, LoadGaussianCubePotential, false},
        {" water single point", " Total SCF density, not from cubegen", LoadGaussianCubeDensity, false},
        {" water single point", " MO coefficients", LoadGaussianCubeDensity, false},
    };
    for (const Case& k : cases) {
        const std::string what = std::string(k.title) + " /" + k.line2;
        c.Title = k.title;
        c.Comment = k.line2;
        const std::string path = test::WriteTempFile("title.cube", WritePlainCube(c, flat));
        // A new world for each case starts without atoms, so MaxAtmNum tells a refused file (0)
        // from a read one (3).
        ResultsWorld w;
        Load(w, k.load, path);
        const bool density = k.load == LoadGaussianCubeDensity;
        EXPECT_EQ(density ? w.results.cube.ElDensReady : w.results.cube.ElPotReady, k.read) << what;
        EXPECT_EQ(w.mol.MaxAtmNum, k.read ? 3 : 0) << what;
        if (k.read) {
            const std::vector<double>& grid = density ? w.results.cube.DisplayDensityGrid : w.results.cube.ElPotGrid;
            EXPECT_EQ(grid, std::vector<double>(12 * 13 * 14, 0.25)) << what;
        } else {
            const std::string refused = density ? "Warning: Loaded file does NOT contain Gaussian Electron Density."
                                                : "Warning: Loaded file does NOT contain Gaussian Electrostatic Potential.";
            EXPECT_TRUE(w.log.Contains(refused)) << what;
            EXPECT_EQ(test::EntryAfter(w.log, refused),
                      "##### Line 1, the title \"" + Trim(k.title) + "\", does not hold \"" +
                          (density ? "Density\", and line 2 does not begin with \"Electron density from\"."
                                   : "Potential\", and line 2 does not begin with \"Electrostatic potential from\"."))
                << what;
        }
    }
}

// The first n lines of a text.
std::string HeaderLines(const std::string& text, int n) {
    // end stays just past the last newline found, so the result includes the nth newline. The text
    // must hold at least n of them, since npos + 1 wraps to 0.
    size_t end = 0;
    for (int i = 0; i < n; ++i) end = text.find('\n', end) + 1;
    return text.substr(0, end);
}

// A file cut short or with a field that is no number changes nothing: the model, both grids
// and their flags stay.
TEST_F(DensityPotentialCubes, ShortOrBrokenFilesKeepEverything) {
    PlainCube c;
    const std::string good = WritePlainCube(c, [](double x, double, double) { return 0.01 * x; });
    const std::string goodPath = test::WriteTempFile("good.cube", good);
    std::string broken = good;
    // Three characters replace three, so every column stays in place and only the number is
    // spoilt: a field such as 1.23456E-02 would become 1.2x.y6E-02.
    broken.replace(broken.rfind("E-0") - 4, 3, "x.y");
    struct Case {
        const char* what;
        std::string text;
        const char* line;
    };
    // The first case searches from size - 2 to step over the final newline, and so cuts exactly
    // the last line. The nine header lines of the third are two titles, the atom count, three axes
    // and three atoms. A null line means no truncation warning is expected.
    const Case cases[] = {
        {"one value line short", good.substr(0, good.rfind('\n', good.size() - 2) + 1),
         "*** Warning : CUBE data may be truncated. ***"},
        {"a field that is no number", broken, nullptr},
        {"no value line", HeaderLines(good, 9), "*** Warning : CUBE data may be truncated. ***"},
    };
    for (const Case& k : cases) {
        ResultsWorld w;
        Load(w, LoadGaussianCubePotential, goodPath);
        // Copied before the bad load, which works on the same object.
        const CubeGrid before = w.results.cube;
        const std::vector<std::string> atoms = w.mol.ExtractedPdb.Lines();
        w.menu.ElDensandElPot1.Enabled = true;
        Load(w, LoadGaussianCubePotential, test::WriteTempFile("bad.cube", k.text));
        EXPECT_EQ(w.results.cube.ElPotGrid, before.ElPotGrid) << k.what;
        EXPECT_TRUE(w.results.cube.ElPotReady) << k.what;
        EXPECT_EQ(w.mol.ExtractedPdb.Lines(), atoms) << k.what;
        if (k.line) {
            EXPECT_TRUE(w.log.Contains(k.line)) << k.what;
        }
        EXPECT_TRUE(w.log.Contains("##### The potential grid is not read; the model and the previous grids are kept."))
            << k.what;
    }
}

TEST_F(DensityPotentialCubes, AnOpenViewerKeepsTheItemDisabledAndIsRefreshed) {
    PlainCube c;
    c.Title = " Density";
    const std::string path = test::WriteTempFile("d.cube", WritePlainCube(c, [](double, double, double) { return 1.0; }));
    ResultsWorld w;
    int refreshed = 0;
    // The hook must be set before the load, as the loader calls it while running.
    w.results.hooks.DensityGridsReplaced = [&refreshed] { ++refreshed; };
    w.session.ElDensElPotViewerOpen = true;
    Load(w, LoadGaussianCubeDensity, path);
    EXPECT_TRUE(w.results.cube.ElDensReady);
    EXPECT_FALSE(w.menu.ElDensandElPot1.Enabled);
    EXPECT_EQ(refreshed, 1);
    // Closed, a load enables the item and asks no refresh.
    w.session.ElDensElPotViewerOpen = false;
    Load(w, LoadGaussianCubeDensity, path);
    EXPECT_TRUE(w.menu.ElDensandElPot1.Enabled);
    // Still 1 after two loads: the second, with the viewer closed, did not call the hook.
    EXPECT_EQ(refreshed, 1);
}

TEST_F(DensityPotentialCubes, ElPotGridTextThatCannotBeWrittenIsLogged) {
    PlainCube c;
    ASSERT_TRUE(ForceDirectories(test::TempDir() + "/ro"));
    const std::string path = test::WriteTempFile("ro/p.cube", WritePlainCube(c, PointCharges));
    // A folder in the file's place: the text cannot be made.
    ASSERT_TRUE(ForceDirectories(ExtractFilePath(path) + "ElPotGrid.txt"));
    ResultsWorld w;
    Load(w, LoadGaussianCubePotential, path);
    // The text is a by-product: failing to write it is logged, but the potential itself still
    // counts as loaded.
    EXPECT_TRUE(w.results.cube.ElPotReady);
    bool logged = false;
    for (const std::string& e : w.log.Entries()) logged = logged || e.find("ElPotGrid.txt cannot be written") != std::string::npos;
    EXPECT_TRUE(logged) << w.log.Text();
}

}  // namespace
}  // namespace vexel
