// A cube header whose origin or step reads as "nan" or "inf" is refused by every cube loader
// with the line that holds it; the model and the grids of the load before stay.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Format.h"
#include "results/CubeHeader.h"
#include "results/GaussianCubeLayout.h"
#include "results/GaussianCubeOrbitals.h"
#include "results/PunchCubeOrbitals.h"
#include "results/PunchDensityGrids.h"
#include "tests/results/CubeFixtures.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::CubeWater;
using test::GaussianCube;
using test::GaussianCubeContent;
using test::ResultsWorld;

class NonFiniteCubeHeaders : public test::InOwnFolder {};

// The text with columns c[0]-c[1] (1-based) of line `line` (1-based) replaced by `field`,
// right-aligned as the writers print numbers.
std::string WithCubeHeaderField(std::string text, int line, const int (&c)[2], const std::string& field) {
    size_t at = 0;
    for (int i = 1; i < line; ++i) at = text.find('\n', at) + 1;
    const size_t width = static_cast<size_t>(c[1] - c[0] + 1);
    text.replace(at + static_cast<size_t>(c[0] - 1), width, std::string(width - field.size(), ' ') + field);
    return text;
}

// The 1-based number of the line after the first one that holds `marker`.
int CubeLineAfter(const std::string& text, const std::string& marker) {
    const size_t at = text.find(marker);
    int line = 1;
    for (size_t i = 0; i < at; ++i) line += text[i] == '\n';
    return line + 1;
}

// A Gaussian cube of two orbitals, or a plain cube with this title.
std::string GaussianCubeText(const char* title) {
    GaussianCubeContent content;
    if (title == nullptr) return GaussianCube(content);
    content.Orbitals.clear();
    const std::string text = GaussianCube(content);
    return title + text.substr(text.find('\n'));
}

CubeMergeResult LoadCubeByMenu(ResultsWorld& w, void (*load)(ResultsContext&), const std::string& path) {
    w.prompts.AnswerOpen(path);
    ResultsContext rc = w.Rc();
    load(rc);
    return {};
}

struct CubeLoaderCase {
    const char* name;
    // The merge tells how it ended; the menu loaders leave the result at its defaults.
    std::function<CubeMergeResult(ResultsWorld&, const std::string&)> load;
    std::string good;                   // a file this loader reads whole
    int countLine;                      // its atom count and origin line, 1-based
    const CubeHeaderLayout* layout;     // the columns of its header
    const char* doneLine;               // what a completed load says
    bool merge = false;
};

TEST_F(NonFiniteCubeHeaders, EveryCubeLoaderRefusesThemNamingTheLine) {
    const auto menu = [](void (*load)(ResultsContext&)) {
        return [load](ResultsWorld& w, const std::string& p) { return LoadCubeByMenu(w, load, p); };
    };
    const std::string punchDensity =
        " $DATA\nwater\nC1       0\n $END\n" + test::TitledCubeGroup("ELECTRON DENSITY", 3, 3, 7, CubeWater());
    const std::string punchOrbitals = test::PunchWaterData() + test::OrbitalCubeGroup({4, 5}, 2, 3, 7, CubeWater());
    const std::vector<CubeLoaderCase> loaders = {
        {"Cube for MO(s)", menu(LoadGaussianCubeMO), GaussianCubeText(nullptr), 3, &kCubeLayoutGaussian,
         "Extraction of CUBE MO : Done"},
        {"multi-file merge",
         [](ResultsWorld& w, const std::string& p) {
             ResultsContext rc = w.Rc();
             return GaussCubeMO_Multi(rc, {p});
         },
         GaussianCubeText(nullptr), 3, &kCubeLayoutGaussian, "Extraction of CUBE MO : Done", true},
        {"density", menu(LoadGaussianCubeDensity), GaussianCubeText(" Electron Density"), 3, &kCubeLayoutGaussian,
         "Extraction of Electron Density : Done"},
        {"potential", menu(LoadGaussianCubePotential), GaussianCubeText(" Electrostatic Potential"), 3,
         &kCubeLayoutGaussian, "Extraction of Electrostatic Potential : Done"},
        {"punch density and potential", menu(LoadNewGAMESSPunchpunforElDensElPot1Click), punchDensity,
         CubeLineAfter(punchDensity, "GRID OF VALUES"), &kCubeLayoutTitled, "Extraction of ElDens/ElPot : Done"},
        {"punch $CUBE orbitals", menu(LoadNewGAMESSPunchpunforCubeMOClick), punchOrbitals,
         CubeLineAfter(punchOrbitals, " Orbitals # "), &kCubeLayoutNamed, "Extraction of CUBE MO : Done"},
    };
    struct Fault {
        int axis;  // -1: the origin on the count line; 0 to 2: the step on that axis line
        int component;
        const char* text;
    };
    const Fault faults[] = {{-1, 0, "nan"}, {-1, 1, "INF"}, {-1, 2, "-inf"},
                            {0, 0, "NaN"},  {1, 1, "+inf"}, {2, 2, "-INF"}};
    for (const CubeLoaderCase& loader : loaders) {
        for (const Fault& f : faults) {
            const int line = loader.countLine + 1 + f.axis;
            SCOPED_TRACE(std::string(loader.name) + ", line " + IntToStr(line) + " " + f.text);
            const int(&columns)[2] = f.axis < 0 ? loader.layout->Origin[f.component] : loader.layout->Step[f.axis];
            ResultsWorld w;
            // The model and the grids of an earlier load: the good file of this loader.
            loader.load(w, test::WriteTempFile("good.cube", loader.good));
            ASSERT_TRUE(w.log.Contains(loader.doneLine)) << w.log.Text();
            const int atoms = w.mol.MaxAtmNum;
            const CubeGrid before = w.results.cube;
            w.log.Clear();
            const CubeMergeResult r =
                loader.load(w, test::WriteTempFile("bad.cube", WithCubeHeaderField(loader.good, line, columns, f.text)));
            const std::string why = f.axis < 0 ? " holds a grid origin that is not a finite number."
                                               : " holds a step that is not a finite number.";
            EXPECT_TRUE(w.log.Contains("##### Line " + IntToStr(line) + " of the " + loader.layout->Source + why))
                << w.log.Text();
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
            // The merge stops at the entry, with no box: the Worksheet says why.
            EXPECT_EQ(r.Failed, loader.merge);
            EXPECT_EQ(r.Entry, loader.merge ? 0 : -1);
            EXPECT_EQ(r.Box, "");
            EXPECT_EQ(r.Merged, 0);
        }
    }
}

}  // namespace
}  // namespace vexel
