// A cube header whose origin or step reads as "nan" or "inf" is refused by every cube loader
// with the line that holds it; the model and the grids of the load before stay.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Format.h"
#include "results/GaussianCubeOrbitals.h"
#include "tests/results/CubeFixtures.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::GaussianCube;
using test::GaussianCubeContent;
using test::ResultsWorld;

class NonFiniteCubeHeaders : public test::InOwnFolder {};

// The text with columns first-last (1-based) of line `line` (1-based) replaced by `field`,
// right-aligned as the writers print numbers.
std::string WithCubeHeaderField(std::string text, int line, int first, int last, const std::string& field) {
    size_t at = 0;
    for (int i = 1; i < line; ++i) at = text.find('\n', at) + 1;
    const size_t width = static_cast<size_t>(last - first + 1);
    text.replace(at + static_cast<size_t>(first - 1), width, std::string(width - field.size(), ' ') + field);
    return text;
}

// The text with its title line replaced.
std::string WithCubeTitle(std::string text, const std::string& title) {
    return title + text.substr(text.find('\n'));
}

struct CubeLoaderCase {
    const char* name;
    // The merge tells how it ended; the menu loaders leave the result at its defaults.
    std::function<CubeMergeResult(ResultsWorld&, const std::string&)> load;
    const char* titleKeyword;  // of a plain cube; null for an orbital cube
    const char* doneLine;      // what a completed load says
};

CubeMergeResult LoadByMenu(ResultsWorld& w, void (*load)(ResultsContext&), const std::string& path) {
    w.prompts.AnswerOpen(path);
    ResultsContext rc = w.Rc();
    load(rc);
    return {};
}

TEST_F(NonFiniteCubeHeaders, EveryCubeLoaderRefusesThemNamingTheLine) {
    const std::vector<CubeLoaderCase> loaders = {
        {"Cube for MO(s)", [](ResultsWorld& w, const std::string& p) { return LoadByMenu(w, LoadGaussianCubeMO, p); },
         nullptr, "Extraction of CUBE MO : Done"},
        {"multi-file merge",
         [](ResultsWorld& w, const std::string& p) {
             ResultsContext rc = w.Rc();
             return GaussCubeMO_Multi(rc, {p});
         },
         nullptr, "Extraction of CUBE MO : Done"},
        {"density", [](ResultsWorld& w, const std::string& p) { return LoadByMenu(w, LoadGaussianCubeDensity, p); },
         " Electron Density", "Extraction of Electron Density : Done"},
        {"potential",
         [](ResultsWorld& w, const std::string& p) { return LoadByMenu(w, LoadGaussianCubePotential, p); },
         " Electrostatic Potential", "Extraction of Electrostatic Potential : Done"},
    };
    struct Fault {
        int line, first, last;
        const char* text;
        const char* what;  // the end of the Worksheet line
    };
    const char* origin = " holds a grid origin that is not a finite number.";
    const char* step = " holds a step that is not a finite number.";
    const Fault faults[] = {
        {3, 6, 17, "nan", origin}, {3, 18, 29, "INF", origin}, {3, 30, 41, "-inf", origin},
        {4, 6, 17, "NaN", step},   {5, 18, 29, "+inf", step},  {6, 30, 41, "-INF", step},
    };
    for (const CubeLoaderCase& loader : loaders) {
        GaussianCubeContent content;
        if (loader.titleKeyword) content.Orbitals.clear();
        std::string good = GaussianCube(content);
        if (loader.titleKeyword) good = WithCubeTitle(good, loader.titleKeyword);
        for (const Fault& f : faults) {
            SCOPED_TRACE(std::string(loader.name) + ", line " + IntToStr(f.line) + " " + f.text);
            ResultsWorld w;
            // The model and the grids of an earlier load: the good cube of this loader.
            loader.load(w, test::WriteTempFile("good.cube", good));
            ASSERT_TRUE(w.log.Contains(loader.doneLine)) << w.log.Text();
            const int atoms = w.mol.MaxAtmNum;
            const CubeGrid before = w.results.cube;
            w.log.Clear();
            const CubeMergeResult r =
                loader.load(w, test::WriteTempFile("bad.cube", WithCubeHeaderField(good, f.line, f.first, f.last, f.text)));
            // The merge stops at the entry, with no box: the Worksheet says why.
            const bool merge = std::string(loader.name) == "multi-file merge";
            EXPECT_EQ(r.Failed, merge);
            EXPECT_EQ(r.Entry, merge ? 0 : -1);
            EXPECT_EQ(r.Box, "");
            EXPECT_EQ(r.Merged, 0);
            EXPECT_TRUE(w.log.Contains("##### Line " + IntToStr(f.line) + " of the cube file" + f.what)) << w.log.Text();
            EXPECT_FALSE(w.log.Contains(loader.doneLine));
            EXPECT_EQ(w.mol.MaxAtmNum, atoms);
            const CubeGrid& after = w.results.cube;
            EXPECT_EQ(after.CubeOriginX, before.CubeOriginX);
            EXPECT_EQ(after.CubeStepZ, before.CubeStepZ);
            EXPECT_EQ(after.CubeValues, before.CubeValues);
            EXPECT_EQ(after.DisplayDensityGrid, before.DisplayDensityGrid);
            EXPECT_EQ(after.ElPotGrid, before.ElPotGrid);
            EXPECT_EQ(after.ElDensReady, before.ElDensReady);
            EXPECT_EQ(after.ElPotReady, before.ElPotReady);
        }
    }
}

}  // namespace
}  // namespace vexel
