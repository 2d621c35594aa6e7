/*
 * Drives the main window through two ways of loading a Gaussian output, a path given at the
 * command line and a menu item with a scripted file dialog, then checks the workspace, log, step
 * files and menu states that result.
 */
#include <QAction>

#include <gtest/gtest.h>

#include "app/ui/MainForm.h"
#include "platform/Paths.h"
#include "results/OptResultsFiles.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

class GaussianOutputWindow : public test::MainWindowFixture {};

TEST_F(GaussianOutputWindow, CommandLineOptimisationShowsTheLastStep) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gaussian-09/dvb_gopt.out");
    Start();
    form->CommandLineWakeUp(out);
    Workspace& ws = form->workspace();
    EXPECT_EQ(ws.mol.MaxAtmNum, 20);
    EXPECT_EQ(ws.mol.BondCount, 20);
    EXPECT_TRUE(ws.log.Contains("---------New Gaussian Output for Optimized Geometry--------"));
    EXPECT_TRUE(ws.log.Contains("Stationary point found! : Line 2987"));
    EXPECT_TRUE(ws.log.Contains("### Gaussian Coordinate System : Input Orientation"));
    // The step file takes the output's base name without its extension, so dvb_gopt.out gives
    // dvb_gopt_Opt_5.pdb.
    EXPECT_TRUE(FileExists(OptResultsDir() + "dvb_gopt_Opt_5.pdb"));
    // The folder is a setting, kept by the window layer.
    EXPECT_EQ(ws.settings.CurrDirGaussian, ExtractFilePath(out));
}

TEST_F(GaussianOutputWindow, MenuLoadTakesTheDipoleArrow) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gaussian-09/water_mp2.log");
    Start();
    // The answer must be queued before the trigger, since the menu item asks for its file while it
    // runs.
    prompts.AnswerOpen(out);
    Item("LoadNewGaussian")->trigger();
    Workspace& ws = form->workspace();
    EXPECT_EQ(ws.mol.MaxAtmNum, 3);
    EXPECT_TRUE(ws.session.DipoleReady);
    EXPECT_DOUBLE_EQ(ws.viewState.DipoleZ, -1.5994);
    // A length equal to the size of Z means X and Y add nothing: sqrt(0 + 0 + 1.5994^2) = 1.5994.
    EXPECT_DOUBLE_EQ(ws.viewState.DipoleLength, 1.5994);
    // Zero left shows that the load used the queued path.
    EXPECT_EQ(prompts.PendingAnswers(), 0u);
    // The viewer waits for normal modes.
    EXPECT_FALSE(Item("NormalModeViewer1")->isEnabled());
    for (const char* name : {"GaussianNormalModeVibViewer1", "LoadMOPACOutputforNormalModeVib1",
                             "LoadMOPACOutputforOptimizedGeometry1"})
        EXPECT_TRUE(Item(name)->isEnabled()) << name;
    EXPECT_TRUE(Item("LoadUTChemOutputatom1")->isEnabled());
    EXPECT_TRUE(Item("LoadNewWinGamessOutputoutforBulkModelinSIMOMMCalc1")->isEnabled());
}

}  // namespace
}  // namespace vexel
