/*
 * Runs the menu commands that read GAMESS punch files and IRC data, with the answer to each file
 * prompt queued beforehand, and checks what each load leaves in the workspace. The four loads
 * share one workspace, so a later one also meets the state left by those before it: the density
 * grids must clear old surface vertices and switch the orbital viewer off. The first punch is a
 * real output, the next two are built in the test, and the last file does not exist.
 */
#include <QAction>

#include <gtest/gtest.h>

#include "app/ui/MainForm.h"
#include "platform/Paths.h"
#include "tests/results/CubeFixtures.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

class GamessGridWindow : public test::MainWindowFixture {};

TEST_F(GamessGridWindow, PunchOrbitalsAndGridsFromTheMenu) {
    VEXEL_REQUIRE_REAL_OUTPUT(punch, "gamess-us-2017/nh3_ts_ir.dat");
    Start();
    Workspace& ws = form->workspace();
    prompts.AnswerOpen(punch);
    Item("LoadNewGAMESSPunchpunforMolecularOrbitals1")->trigger();
    EXPECT_EQ(ws.mol.MaxAtmNum, 4);
    // Valence orbitals only: four on nitrogen and one on each of three hydrogens.
    EXPECT_EQ(ws.results.orbitals.NumMO, 7);
    EXPECT_TRUE(ws.menu.MolecularOrbitalViewer1.Enabled);  // the viewer itself arrives later
    EXPECT_TRUE(ws.log.Contains("Extraction of $VEC : Done"));

    const std::string grids = test::WriteTempFile(
        "grids.dat", test::TitledCubeGroup("ELECTRON DENSITY", 3, 3, 8, test::CubeWater()) +
                         test::TitledCubeGroup("ES POTENTIAL", 3, 3, 8, test::CubeWater(), -1));
    // Placeholder vertices, present only to show that the grid load empties them.
    ws.viewState.SesVertexX = {1, 2};
    prompts.AnswerOpen(grids);
    Item("LoadNewGAMESSPunchpunforElDensElPot1")->trigger();
    EXPECT_TRUE(ws.results.cube.ElDensReady);
    EXPECT_TRUE(ws.results.cube.ElPotReady);
    EXPECT_TRUE(ws.viewState.SesVertexX.empty());
    EXPECT_TRUE(ws.menu.ElDensandElPot1.Enabled);
    EXPECT_FALSE(ws.menu.MolecularOrbitalViewer1.Enabled);
    EXPECT_EQ(ws.settings.CurrDirGamess, ExtractFilePath(grids));

    const std::string orbitals = test::WriteTempFile(
        "orbitals.dat", " $DATA\nwater\nC1       0\nO           8.0      0.0000000000      0.0000000000      0.1164\n"
                        "   STO     3\n\nH           1.0      0.0000000000      0.7568000000     -0.4710\n   STO     3\n\n"
                        " $END\n" + test::OrbitalCubeGroup({3, 4}, 2, 2, 5, test::CubeWater()));
    prompts.AnswerOpen(orbitals);
    Item("LoadNewGAMESSPunchpunforCubeMO")->trigger();
    EXPECT_EQ(ws.results.cube.CubeMOList, (std::vector<int>{3, 4}));
    EXPECT_TRUE(ws.menu.CUBEMOViewer1.Enabled);
    EXPECT_TRUE(ws.log.Contains("Extraction of CUBE MO : Done"));

    prompts.AnswerOpen(test::TempDir() + "/missing.irc");
    Item("LoadNewGAMESSIRCdatairc1")->trigger();
    EXPECT_TRUE(ws.log.Contains("Warning: File does not exist : GAMESS IRC data"));
    // Each queued file name was used up, so each command did ask for its file.
    EXPECT_EQ(prompts.PendingAnswers(), 0u);
}

}  // namespace
}  // namespace vexel
