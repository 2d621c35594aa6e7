/*
 * Runs the main window's menu commands that read a Gaussian formatted checkpoint or a GAMESS
 * trajectory and checks what reaches the workspace. Each test writes a small input file, queues
 * its path as the answer to the open prompt, triggers the menu action and then reads the model,
 * the results and the remembered folder. The path has to be queued before the trigger, because the
 * command asks for it while it runs.
 */
#include <QAction>

#include <gtest/gtest.h>

#include "app/ui/MainForm.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "tests/results/FchkFixtures.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

class PathReaderWindow : public test::MainWindowFixture {};

// Water in bohr, one geometry.
const std::vector<double> kWaterBohr = {0, 0, 0, 1.814, 0, 0, -0.454, 1.757, 0};

TEST_F(PathReaderWindow, CheckpointGeometryFromTheMenuKeepsItsFolder) {
    Start();
    Workspace& ws = form->workspace();
    const std::string fchk = test::WriteTempFile(
        "water.fchk", "water\nSP        RHF                                                         STO-3G\n" +
                          test::FchkInts("Atomic numbers", {8, 1, 1}) +
                          test::FchkReals("Current cartesian coordinates", kWaterBohr));
    prompts.AnswerOpen(fchk);
    Item("LoadGaussianFormattedCheckpointforGeometry1")->trigger();
    EXPECT_EQ(ws.mol.MaxAtmNum, 3);
    // The file lists no bonds, so the two come from the geometry: both O-H distances are about
    // 1.81 bohr, or 0.96 angstrom.
    EXPECT_EQ(ws.mol.BondCount, 2);
    EXPECT_EQ(ws.settings.CurrDirGaussianScr, ExtractFilePath(fchk));
    EXPECT_EQ(prompts.PendingAnswers(), 0u);
}

TEST_F(PathReaderWindow, CheckpointPathFromTheMenuEnablesItsViewer) {
    Start();
    Workspace& ws = form->workspace();
    // Both points share one geometry: 2 points of 3 atoms with 3 coordinates make 18 numbers, as
    // many as the gradient block holds.
    std::vector<double> two = kWaterBohr;
    two.insert(two.end(), kWaterBohr.begin(), kWaterBohr.end());
    const std::string fchk = test::WriteTempFile(
        "path.fchk", "water\nIRC\n" + test::FchkInts("Atomic numbers", {8, 1, 1}) +
                         test::FchkInts("IRC Number of geometries", {2}) +
                         test::FchkReals("IRC point       1 Results for each geome", {-76.0, 0.1, -76.1, 0.0}) +
                         test::FchkReals("IRC point       1 Geometries", two) +
                         test::FchkReals("IRC point       1 Gradient at each geome", std::vector<double>(18, 0.0)));
    prompts.AnswerOpen(fchk);
    Item("LoadGaussianCubeforIRCdata1")->trigger();
    EXPECT_EQ(ws.results.irc.IrcPointCount, 2);
    EXPECT_TRUE(ws.menu.IRCDataViewer1.Enabled);
    EXPECT_EQ(ws.settings.CurrDirGaussianScr, ExtractFilePath(fchk));
}

TEST_F(PathReaderWindow, GamessMdFromTheMenuKeepsItsFolder) {
    Start();
    Workspace& ws = form->workspace();
    std::string trj = Format("%11d", 2) + "\n";
    trj += Format(" P= %27.10f K= %19.10f T= %11.4f T=%7.2f", -1.0, 0.01, 0.0, 300.0) + "\n";
    trj += Format("%3d %15.8f%15.8f%15.8f", 1, 0.0, 0.0, 0.0) + "\n";
    trj += Format("%3d %15.8f%15.8f%15.8f", 9, 0.92, 0.0, 0.0) + "\n";
    const std::string path = test::WriteTempFile("hf.trj", trj);
    // The working folder is noted here and put back at the end, so a change made by the command
    // does not reach later tests. The checks in between are EXPECTs, so a failed one still gets to
    // the restore.
    const std::string outer = GetCurrentDir();
    prompts.AnswerOpen(path);
    Item("GamessMDxyztrj1")->trigger();
    EXPECT_EQ(ws.results.md.MdStepCount, 1);
    EXPECT_EQ(ws.mol.MaxAtmNum, 2);
    EXPECT_TRUE(ws.menu.GamessMDTrajectoryViewer1.Enabled);
    EXPECT_EQ(ws.settings.CurrDirGamess, ExtractFilePath(path));
    ASSERT_TRUE(SetCurrentDir(outer));
}

}  // namespace
}  // namespace vexel
