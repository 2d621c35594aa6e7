// The path viewers through the menu with the view on screen: a checkpoint IRC path plays and
// shuttles with its plot's marker following and saves its plot; a checkpoint geometry loads;
// an optimisation history plays and captures one picture per step.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <filesystem>

#include "app/ui/MainForm.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/ui/PathViewerWindows.h"
#include "tests/gl/OnTheScreen.h"
#include "tests/support/WindowManager.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

class PathViewerRoad : public test::StartedMainWindow {
protected:
    void SetUp() override {
        StartedMainWindow::SetUp();
        form->resize(500, 400);
        form->show();
        test::PumpEvents();
    }
};

int MarkerX(const TForm52& plot) {
    for (const PixelStroke& s : plot.Drawing().Strokes)
        if (s.Color == kPlotGreen) return s.Points[0].x;
    return -1;
}

// The IRC viewer stays on top; its energy plot comes up above it, and comes back above it when
// the user turns to it after the viewer.
TEST_F(PathViewerRoad, TheEnergyPlotComesUpAboveItsViewerAndStaysUsable) {
    VEXEL_REQUIRE_WINDOW_MANAGER();
    prompts.AnswerOpen(test::OwnFixture("results/water_irc.fchk"));
    form->ItemClicked("LoadGaussianCubeforIRCdata1");
    form->ItemClicked("IRCDataViewer1");
    TForm27* viewer = Window<TForm27>("Form27");
    ASSERT_NE(viewer, nullptr);
    test::WaitUntilOnScreen(viewer);
    viewer->Button2->click();
    TForm52* plot = viewer->Plot();
    ASSERT_NE(plot, nullptr);
    test::WaitUntilOnScreen(plot);
    EXPECT_TRUE(test::EventuallyTrue([&] { return test::StackedAbove(plot->winId(), viewer->winId()); }));
    viewer->raise();
    viewer->activateWindow();
    EXPECT_TRUE(test::EventuallyTrue([&] { return test::StackedAbove(viewer->winId(), plot->winId()); }));
    plot->raise();
    plot->activateWindow();
    EXPECT_TRUE(test::EventuallyTrue([&] { return test::StackedAbove(plot->winId(), viewer->winId()); }));
}

TEST_F(PathViewerRoad, ACheckpointPathPlaysShuttlesAndSavesItsPlot) {
    Workspace& w = ws();
    prompts.AnswerOpen(test::OwnFixture("results/water_irc.fchk"));
    form->ItemClicked("LoadGaussianCubeforIRCdata1");
    const int n = w.results.irc.IrcPointCount;
    ASSERT_EQ(n, 11) << w.log.Text();
    ASSERT_TRUE(ItemEnabled("IRCDataViewer1"));
    form->ItemClicked("IRCDataViewer1");
    TForm27* f = Window<TForm27>("Form27");
    ASSERT_NE(f, nullptr);
    f->Timer1->stop();  // the test steps the playback itself; a loaded machine's timer would too
    EXPECT_EQ(f->Label6->text(), "              IRC");
    EXPECT_EQ(f->Label7->text(), "");
    f->Button2->click();
    TForm52* plot = f->Plot();
    ASSERT_NE(plot, nullptr);
    EXPECT_FALSE(plot->CheckBox2->isChecked());
    EXPECT_FALSE(plot->CheckBox2->isEnabled());
    EXPECT_EQ(MarkerX(*plot), 0);

    f->CheckBox3->click();
    f->ScrollBar1->setValue(9);
    std::vector<int> positions, markers;
    for (bool shuttle : {false, false, false, true, true, true}) {
        if (shuttle != f->CheckBox4->isChecked()) f->CheckBox4->click();
        f->Timer1Timer();
        test::PumpEvents();
        positions.push_back(f->ScrollBar1->value());
        markers.push_back(MarkerX(*plot));
    }
    // Forward with wrap-around, then back and forth: 40 pixels a point.
    EXPECT_EQ(positions, (std::vector<int>{10, 11, 1, 2, 3, 4}));
    EXPECT_EQ(markers, (std::vector<int>{360, 400, 0, 40, 80, 120}));
    f->ScrollBar1->setValue(11);
    f->Timer1Timer();
    EXPECT_EQ(f->ScrollBar1->value(), 10);
    EXPECT_EQ(MarkerX(*plot), 360);
    EXPECT_EQ(ExtractFileName(w.mol.CurrentFileName), "IRC_10.pdb");
    EXPECT_EQ(w.mol.MaxAtmNum, 3);

    plot->Button2->click();
    TStringList energy, coord;
    ASSERT_TRUE(energy.TryLoadFromFile("IRC_Energy.txt"));
    ASSERT_TRUE(coord.TryLoadFromFile("IRC.txt"));
    EXPECT_EQ(energy.Count(), n);
    EXPECT_EQ(coord.Count(), n);
    f->close();
    test::ProcessDeletes();
    EXPECT_TRUE(ItemEnabled("IRCDataViewer1"));
}

TEST_F(PathViewerRoad, TheTrajectoryAndMdFixturesPlayInTheirViewers) {
    Workspace& w = ws();
    prompts.AnswerOpen(test::OwnFixture("results/water_traj.fchk"));
    form->ItemClicked("LoadGaussianFormattedCheckFileforTrajectory1");
    ASSERT_EQ(w.results.traj.TrajStepCount, 12) << w.log.Text();
    form->ItemClicked("ADMPBOMDTrajectoryViewer1");
    TForm50* traj = Window<TForm50>("Form50");
    ASSERT_NE(traj, nullptr);
    EXPECT_EQ(traj->Values[0]->text().toStdString(), FloatToStr(w.results.traj.TrajTime[0]));
    traj->CheckBox1->click();
    traj->Timer1->stop();  // the test steps the playback itself; a loaded machine's timer would too
    traj->Timer1Timer();
    EXPECT_EQ(w.results.traj.TrajCurrentStep, 1);
    EXPECT_DOUBLE_EQ(w.mol.AtomX[1], w.results.traj.TrajX[1][1]);
    traj->close();
    test::ProcessDeletes();

    const std::string outer = GetCurrentDir();
    // The reader writes its point files beside the trajectory: a copy in the test's folder.
    TStringList trj;
    trj.LoadFromFile(test::OwnFixture("results/water_md.trj"));
    prompts.AnswerOpen(test::WriteTempFile("water_md.trj", trj.Text(LineBreak::LF)));
    form->ItemClicked("GamessMDxyztrj1");
    ASSERT_EQ(w.results.md.MdStepCount, 10) << w.log.Text();
    form->ItemClicked("GamessMDTrajectoryViewer1");
    TForm157* md = Window<TForm157>("Form157");
    ASSERT_NE(md, nullptr);
    EXPECT_EQ(md->Edit1->text(), "0");
    EXPECT_EQ(w.mol.BondCount, 2);
    md->ScrollBar1->setValue(9);
    EXPECT_EQ(w.mol.BondCount, 1);  // the bond broke along the run
    md->CheckBox1->click();
    md->Timer1->stop();  // the test steps the playback itself; a loaded machine's timer would too
    md->Timer1Timer();
    EXPECT_EQ(md->Edit1->text(), "0");
    EXPECT_EQ(w.mol.BondCount, 2);
    md->close();
    test::ProcessDeletes();
    ASSERT_TRUE(SetCurrentDir(outer));
}

TEST_F(PathViewerRoad, ACheckpointGeometryLoadsAndAnOptimisationIsPlayedAndCaptured) {
    VEXEL_REQUIRE_REAL_OUTPUT(fchk, "fchk-gaussian-09/dvb_gopt.fchk");
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gaussian-09/dvb_gopt.out");
    Workspace& w = ws();
    prompts.AnswerOpen(fchk);
    form->ItemClicked("LoadGaussianFormattedCheckpointforGeometry1");
    EXPECT_EQ(w.mol.MaxAtmNum, 20) << w.log.Text();

    prompts.AnswerOpen(out);
    form->ItemClicked("LoadNewGaussian");
    const int steps = w.session.OptGeomLineList.Count();
    ASSERT_GE(steps, 2);
    form->ItemClicked("SummarizeEnergyChangesDuring1");
    TForm100* f = Window<TForm100>("Form100");
    ASSERT_NE(f, nullptr);
    f->CheckBox1->click();
    f->Timer1->stop();  // the test steps the playback itself; a loaded machine's timer would too
    f->Timer1Timer();
    f->Timer1Timer();
    test::PumpEvents();
    EXPECT_EQ(f->Selected(), 1);
    EXPECT_EQ(ExtractFileName(w.mol.CurrentFileName), "dvb_gopt_Opt_2.pdb");

    // The folder beside the output would lie in the shared test data: the test's own instead.
    const std::string folder = GetCurrentDir() + "/frames";
    f->Edit5->setText(QString::fromStdString(folder));
    f->Button1->click();
    EXPECT_EQ(f->Button1->text(), "Capture Screenshots");
    EXPECT_FALSE(f->CheckBox1->isChecked());
    int pictures = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder)) pictures += e.is_regular_file();
    EXPECT_EQ(pictures, steps);
    EXPECT_EQ(w.globals.CaptureFrameNumber, steps + 1);
    EXPECT_FALSE(w.session.SuppressBuildRepaint);
    f->close();
    test::ProcessDeletes();
    EXPECT_TRUE(ItemEnabled("SummarizeEnergyChangesDuring1"));
}

}  // namespace
}  // namespace vexel
