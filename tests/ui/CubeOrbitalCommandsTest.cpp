#include <QAction>

#include <gtest/gtest.h>

#include "app/ui/MainForm.h"
#include "platform/Paths.h"
#include "tests/results/CubeFixtures.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

class CubeOrbitalWindow : public test::MainWindowFixture {};

TEST_F(CubeOrbitalWindow, GaussianCubeFromTheMenuKeepsItsFolder) {
    Start();
    Workspace& ws = form->workspace();
    test::GaussianCubeContent s;
    s.Orbitals = {5, 6};
    const std::string cube = test::WriteTempFile("water.cube", test::GaussianCube(s));
    prompts.AnswerOpen(cube);
    Item("GaussianCubeMOViewer1")->trigger();
    EXPECT_EQ(ws.mol.MaxAtmNum, 3);
    EXPECT_EQ(ws.results.cube.CubeMOList, (std::vector<int>{5, 6}));
    EXPECT_TRUE(CubeOrbitalsReady(ws.results.cube));
    EXPECT_TRUE(ws.menu.CUBEMOViewer1.Enabled);
    EXPECT_EQ(ws.settings.CurrDirGaussianScr, ExtractFilePath(cube));

    // A cancelled dialog leaves the folder setting alone.
    prompts.AnswerOpen("");
    Item("GaussianCubeMOViewer1")->trigger();
    EXPECT_EQ(ws.settings.CurrDirGaussianScr, ExtractFilePath(cube));
    EXPECT_EQ(prompts.PendingAnswers(), 0u);
}

}  // namespace
}  // namespace vexel
