#include "app/MsmsCalculation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/Workspace.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "tests/jobs/MsmsStandIn.h"
#include "tests/support/AtomModel.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

class MsmsCalculation : public test::InOwnFolder {
protected:
    void SetUp() override {
        InOwnFolder::SetUp();
        ws.prompts = &prompts;
        ws.settings.MsmsBase = test::TempDir() + "/msms";
        std::filesystem::create_directories(ws.settings.MsmsBase);
        ws.mol = test::ModelOfAtoms({{"O", 0, 0, 0.119}, {"H", 0, 0.763, -0.477}, {"H", 0, -0.763, -0.477}});
        ws.mol.AtomCPKRadius = {1.52, 1.2, 1.2};
        ws.mol.ModelLoaded = true;
        // Counts repaints, so a test can tell that the main view was refreshed without having a
        // window.
        ws.view.FormPaint = [this] { ++paints; };
    }
    Workspace ws;
    ScriptedPrompts prompts;
    int paints = 0;
};

TEST_F(MsmsCalculation, OpeningTakesTheBarsFromTheSettings) {
    ws.settings.DotDensity = "30";
    ws.settings.ProbeRadius = "1.5";
    ws.globals.SesScale = 2.0;
    MsmsCalculationForm f(ws);
    EXPECT_EQ(f.Controls.Position("ScrollBar1"), 30);
    EXPECT_EQ(f.Controls.Text("Edit1"), "30");
    // The bars hold whole numbers, so radius and scale are kept in hundredths: 1.5 becomes 150 and
    // 2.0 becomes 200. The dot density is used as it is.
    EXPECT_EQ(f.Controls.Position("ScrollBar2"), 150);
    EXPECT_EQ(f.Controls.Position("ScrollBar3"), 200);
    EXPECT_FALSE(ws.programMenu.Msms1.Enabled);
    f.Controls.UserSetPosition("ScrollBar2", 1);
    // The same factor backwards: position 1 is written to the settings as 0.01.
    EXPECT_EQ(ws.settings.ProbeRadius, "0.01");
    f.Controls.UserSetText("Edit1", "77");  // a typed box is not read
    EXPECT_EQ(ws.settings.DotDensity, "30");
    f.Controls.UserClick("Button2");
    EXPECT_TRUE(f.Closed);
    EXPECT_TRUE(ws.programMenu.Msms1.Enabled);
}

TEST_F(MsmsCalculation, StartReadsTheNewSurfaceScaledAndOffersTheMapping) {
    test::WriteStandInMsms(ws.settings.MsmsBase, 3, "3", "1.5");
    MsmsCalculationForm f(ws);
    f.Controls.UserClick("Button3");  // "Set Dot Density to 3"
    f.Controls.UserSetPosition("ScrollBar3", 200);
    // Position 100 is an x offset of 1, again in hundredths.
    f.Controls.UserSetPosition("ScrollBar4", 100);
    ws.session.ElDensElPotViewerOpen = true;
    ws.results.cube.ElPotGrid.assign(8, 0.1);
    ws.results.cube.ElPotReady = true;
    int mappings = 0;
    ws.results.hooks.EnableElPotMapping = [&] { ++mappings; };
    // Kept to show that a new surface raises the generation, whatever number it started from.
    const int generation = ws.viewState.SesGeneration;
    f.Controls.UserClick("Button1");
    for (const char* line : {"MSMS has started.", "*** Please wait. ***", "Calculation has finished.",
                             "*** Exit code of the job : 0 ***", "### Numerical Volume and Area calculated by MSMS. ###"})
        EXPECT_TRUE(ws.log.Contains(line)) << line;
    ASSERT_EQ(ws.viewState.SesVertexCount, 4);
    // The raw x of the first vertex is 2, so scale 2 and offset 1 give 5. The normal checked next
    // is a direction and keeps its raw value.
    EXPECT_DOUBLE_EQ(ws.viewState.SesVertexX[0], 2 * 2.0 + 1);  // (2x + 1, 2y, 2z)
    EXPECT_DOUBLE_EQ(ws.viewState.SesNormalX[0], 0.577);
    EXPECT_GT(ws.viewState.SesGeneration, generation);
    EXPECT_TRUE(ws.menu.SeeThrough1.Enabled);
    EXPECT_EQ(mappings, 1);
    EXPECT_TRUE(f.Closed);
    EXPECT_GE(paints, 1);
    EXPECT_TRUE(ws.programMenu.Msms1.Enabled);
}

TEST_F(MsmsCalculation, FailedRunKeepsTheSurfaceAndTheWindowCloses) {
    ws.viewState.SesVertexX = ws.viewState.SesVertexY = ws.viewState.SesVertexZ = {7};
    ws.viewState.SesVertexCount = 1;
    // A leftover output file must be gone after the failed start, or it could be taken for the
    // result of this run.
    test::WriteTempFile(ws.settings.MsmsBase + "/Vexel.vert", "left by an earlier run");
    MsmsCalculationForm f(ws);  // no msms in the folder
    f.Controls.UserClick("Button1");
    EXPECT_TRUE(ws.log.Contains("Create Process : *** FAILED ***"));
    EXPECT_FALSE(FileExists(ws.settings.MsmsBase + "/Vexel.vert"));
    EXPECT_EQ(ws.viewState.SesVertexX, std::vector<double>{7});
    EXPECT_TRUE(f.Closed);
}

TEST_F(MsmsCalculation, ModelClearedAfterOpeningRunsNothing) {
    test::WriteStandInMsms(ws.settings.MsmsBase, 3, "30", "1.5");
    MsmsCalculationForm f(ws);
    // Emptied after the form is open, so the atom count has to be tested at the click and not only
    // on opening. No input file is written, yet the window closes and paints once.
    ws.mol.MaxAtmNum = 0;
    f.Controls.UserClick("Button1");
    EXPECT_FALSE(FileExists(ws.settings.MsmsBase + "/Vexel.xyzr"));
    EXPECT_FALSE(ws.log.Contains("MSMS has started."));
    EXPECT_TRUE(f.Closed);
    EXPECT_EQ(paints, 1);
}

}  // namespace
}  // namespace vexel
