/*
 * Loads MOPAC outputs into the main window by each route a user has: the menu item with its
 * dialog, the command line and dropped files. Checks run on the workspace behind the window: atom
 * count, dipole, log lines and enabled menu items. They need real outputs from the test data, and
 * the second test skips only when none of its files is there.
 */
#include <QAction>

#include <gtest/gtest.h>

#include <cmath>

#include "app/ui/MainForm.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

class MopacOutputWindow : public test::MainWindowFixture {};

// The hook that the job window will call after its run, bound at start-up: the model, the
// dipole arrow in the view and Save after a run of the program's own.
TEST_F(MopacOutputWindow, MenuLoadShowsTheMoleculeItsDipoleAndOrbitals) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "mopac-22/h2co_pm7_ef_vectors.out");
    Start();
    Workspace& ws = form->workspace();
    ASSERT_TRUE(Item("LoadMOPACOutputforOptimizedGeometry1")->isEnabled());
    prompts.AnswerOpen(out);
    Item("LoadMOPACOutputforOptimizedGeometry1")->trigger();
    EXPECT_EQ(ws.mol.MaxAtmNum, 4);
    EXPECT_TRUE(ws.session.DipoleReady);
    EXPECT_DOUBLE_EQ(ws.viewState.DipoleX, -2.667);
    // Equal to the size of DipoleX, 2.667, as for a dipole lying along x.
    EXPECT_DOUBLE_EQ(ws.viewState.DipoleLength, 2.667);
    EXPECT_TRUE(ws.log.Contains("          FINAL HEAT OF FORMATION =        -25.54336 KCAL/MOL =    -106.87340 KJ/MOL"));
    EXPECT_TRUE(ws.log.Contains("Molecular Orbitals from #1 to #10 have been found."));
    EXPECT_TRUE(ws.menu.MolecularOrbitalViewer1.Enabled);  // the viewer itself arrives later
    EXPECT_FALSE(ws.menu.Save.Enabled);
    // The scripted answer was used up, so the path did come through the open dialog.
    EXPECT_EQ(prompts.PendingAnswers(), 0u);

    // Stands in for a finished job: with this flag set, the same file loaded through the hook
    // enables Save, which the dialog's load left disabled.
    ws.session.MopacJobLaunched = true;
    ws.mol.CurrentFileName = out;
    ws.session.LoadMopacOptimizedGeometry();
    EXPECT_TRUE(ws.menu.Save.Enabled);
}

TEST_F(MopacOutputWindow, CommandLineAndDroppedOutputsLoadAlike) {
    const char* const files[] = {"mopac-2016/co-.out", "mopac-2016/h2o-force.out", "mopac-22/benzene_pm3_force.out"};
    // Atom counts in the order of the files above.
    const int atoms[] = {2, 3, 12};
    Start();
    Workspace& ws = form->workspace();
    int ran = 0;
    for (int i = 0; i < 3; ++i) {
        const std::string out = test::RealOutput(files[i]);
        if (out.empty()) continue;
        ++ran;
        // Cleared before each route, so a load that did nothing can't pass on the count left by
        // the one before.
        ws.mol.MaxAtmNum = 0;
        form->CommandLineWakeUp(out);
        EXPECT_EQ(ws.mol.MaxAtmNum, atoms[i]) << files[i];
        ws.mol.MaxAtmNum = 0;
        form->DropFiles({out});
        EXPECT_EQ(ws.mol.MaxAtmNum, atoms[i]) << files[i];
    }
    if (ran == 0) GTEST_SKIP() << "no MOPAC output beside the project (../shared/testdata); skipped";
    EXPECT_TRUE(ws.log.Contains("--------- New MOPAC Output for Optimized Geometry --------"));
}

}  // namespace
}  // namespace vexel
