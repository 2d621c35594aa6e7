#include <QAction>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "app/ui/MainForm.h"
#include "platform/Paths.h"
#include "results/OptResultsFiles.h"
#include "results/ui/LevelWindows.h"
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

// Atoms named in full in $DATA take the element of their nuclear charge on each road a GAMESS
// output comes in by: the command line, "Load New GAMESS" and the level window's "Load GAMESS".
TEST_F(GamessOutputWindow, AtomsNamedInFullOnEveryRoad) {
    Start();
    Workspace& ws = form->workspace();
    const std::string cadmium = test::OwnFixture("results/cadmium_named_in_full_opt.out");
    const std::string water = test::OwnFixture("results/water_named_in_full_sp.out");
    const std::vector<std::string> complex = {"Cd", "S", "C", "H", "H", "H", "SI", "H", "H",
                                              "H",  "O", "C", "N", "H", "H", "H", "CL", "BQ"};
    const std::vector<std::string> oxygenAndHydrogens = {"O", "H", "H"};

    form->CommandLineWakeUp(cadmium);
    EXPECT_EQ(ws.mol.AtomSymbol, complex) << ws.log.Text();
    EXPECT_EQ(ws.mol.BondCount, 16);

    prompts.AnswerOpen(water);
    Item("LoadNewGamessOutput")->trigger();
    EXPECT_EQ(ws.mol.AtomSymbol, oxygenAndHydrogens);
    EXPECT_EQ(ws.mol.BondCount, 2);  // the two O-H bonds, no H-H
    EXPECT_EQ(ws.results.orbitals.NumMO, 7);

    form->CommandLineWakeUp(cadmium);
    ASSERT_EQ(ws.mol.MaxAtmNum, 18);
    Item("GaussianMOLevelsGraphicalViewer1")->trigger();
    auto* alpha = Window<TForm40>("Form40");
    ASSERT_NE(alpha, nullptr);
    prompts.AnswerOpen(water);
    alpha->Button3->click();
    EXPECT_EQ(alpha->ScrollBar1->value(), 5) << ws.log.Text();
    EXPECT_EQ(ws.mol.AtomSymbol, oxygenAndHydrogens);
    EXPECT_EQ(ws.mol.BondCount, 2);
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
