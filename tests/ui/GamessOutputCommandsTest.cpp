#include <QAction>

#include <gtest/gtest.h>

#include "app/ui/MainForm.h"
#include "platform/Paths.h"
#include "results/OptResultsFiles.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

class GamessOutputWindow : public test::MainWindowFixture {};

TEST_F(GamessOutputWindow, CommandLineOptimisationShowsTheLocatedGeometry) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-us-2017/dvb_gopt_a.out");
    Start();
    form->CommandLineWakeUp(out);
    Workspace& ws = form->workspace();
    EXPECT_EQ(ws.mol.MaxAtmNum, 10);
    EXPECT_TRUE(ws.log.Contains("*** Equilibrium Geometry Located *** : Line 3250"));
    EXPECT_TRUE(ws.log.Contains(" FINAL R-B3LYP ENERGY IS     -382.0506677654 AFTER   8 ITERATIONS"));
    EXPECT_TRUE(FileExists(OptResultsDir() + "dvb_gopt_a_Opt_7.pdb"));
    EXPECT_EQ(ws.settings.CurrDirGamess, ExtractFilePath(out));
}

TEST_F(GamessOutputWindow, DroppedFireflyOutputAndTheMenuItems) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "firefly-8.0/dvb_gopt_a.out");
    Start();
    form->DropFiles({out});
    EXPECT_EQ(form->workspace().mol.MaxAtmNum, 10);
    EXPECT_EQ(form->workspace().session.OptGeomLineList.Count(), 24);

    VEXEL_REQUIRE_REAL_OUTPUT(sp, "firefly-8.0/water_mp2.out");
    prompts.AnswerOpen(sp);
    Item("LoadNewGamessOutput")->trigger();
    EXPECT_EQ(form->workspace().mol.MaxAtmNum, 3);
    EXPECT_TRUE(form->workspace().session.DipoleReady);
    EXPECT_DOUBLE_EQ(form->workspace().viewState.DipoleY, 1.673512);

    VEXEL_REQUIRE_REAL_OUTPUT(punch, "gamess-us-2017/nh3_ts_ir.dat");
    prompts.AnswerOpen(punch);
    Item("LoadNewGAMESSPunch")->trigger();
    EXPECT_EQ(form->workspace().results.vib.VibFreq.size(), 12u);
    EXPECT_EQ(prompts.PendingAnswers(), 0u);
}

// The relaxed scan road leaves the folder of the GAMESS dialogs as the other roads last set it,
// also when an earlier read of an output chose another one.
TEST_F(GamessOutputWindow, TheRelaxedScanLeavesTheGamessFolder) {
    VEXEL_REQUIRE_REAL_OUTPUT(sp, "firefly-8.0/water_mp2.out");
    Start();
    Workspace& ws = form->workspace();
    prompts.AnswerOpen(sp);
    Item("LoadNewGamessOutput")->trigger();
    ASSERT_EQ(ws.settings.CurrDirGamess, ExtractFilePath(sp));
    // An input saved elsewhere moves the folder on.
    const std::string inputs = test::TempDir() + "/inputs/";
    ForceDirectories(inputs);
    ws.settings.CurrDirGamess = inputs;
    prompts.AnswerOpen(test::OwnFixture("results/water_scan.out"));
    Item("LoadNewPCGAMESSOutputoutforPESScan1")->trigger();
    EXPECT_GE(ws.session.PesPointCount, 2);
    EXPECT_TRUE(ws.log.Contains("---Extracting Opt. Geom. from Relaxed PES Scan Output ---"));
    EXPECT_EQ(ws.settings.CurrDirGamess, inputs);
    EXPECT_EQ(prompts.History().back().Options.InitialDir, inputs);
}

}  // namespace
}  // namespace vexel
