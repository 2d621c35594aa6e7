// The path viewers through the menu with the view on screen: a checkpoint IRC path plays and
// shuttles with its plot's marker following and saves its plot; a checkpoint geometry loads;
// an optimisation history plays and captures one picture per step.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <filesystem>

#include "app/ui/MainForm.h"
#include "platform/Paths.h"
#include "results/ui/PathViewerWindows.h"
#include "tests/results/FchkFixtures.h"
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

// A checkpoint IRC path of water: point p stretches the first O-H bond by 0.1 Angstrom and
// lies at reaction coordinate 0.1 p.
std::string RoadIrcCheckpoint(int points) {
    constexpr double bohr = 0.529177249;
    std::vector<double> results, geometries;
    for (int p = 0; p < points; ++p) {
        results.push_back(-76.0 - 0.01 * p);
        results.push_back(0.1 * p);
        for (double v : {0.0, 0.0, 0.0, (0.96 + 0.1 * p) / bohr, 0.0, 0.0, -0.24 / bohr, 0.93 / bohr, 0.0})
            geometries.push_back(v);
    }
    std::string s = "water irc\nIRC       RHF                                                         STO-3G\n";
    s += test::FchkScalar("Number of atoms", 'I', 3);
    s += test::FchkInts("Atomic numbers", {8, 1, 1});
    s += test::FchkInts("IRC Number of geometries", {points});
    s += test::FchkScalar("IRC Num results per geometry", 'I', 2);
    s += test::FchkReals("IRC point       1 Results for each geome", results);
    s += test::FchkReals("IRC point       1 Geometries", geometries);
    s += test::FchkReals("IRC point       1 Gradient at each geome", std::vector<double>(geometries.size(), 0.0));
    return s;
}

int MarkerX(const TForm52& plot) {
    for (const PixelStroke& s : plot.Drawing().Strokes)
        if (s.Color == kPlotGreen) return s.Points[0].x;
    return -1;
}

TEST_F(PathViewerRoad, ACheckpointPathPlaysShuttlesAndSavesItsPlot) {
    Workspace& w = ws();
    prompts.AnswerOpen(test::WriteTempFile("path.fchk", RoadIrcCheckpoint(3)));
    form->ItemClicked("LoadGaussianCubeforIRCdata1");
    ASSERT_EQ(w.results.irc.IrcPointCount, 3) << w.log.Text();
    ASSERT_TRUE(ItemEnabled("IRCDataViewer1"));
    form->ItemClicked("IRCDataViewer1");
    TForm27* f = Window<TForm27>("Form27");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Label6->text(), "              IRC");
    EXPECT_EQ(f->Label7->text(), "");
    f->Button2->click();
    TForm52* plot = f->Plot();
    ASSERT_NE(plot, nullptr);
    EXPECT_FALSE(plot->CheckBox2->isChecked());
    EXPECT_FALSE(plot->CheckBox2->isEnabled());
    EXPECT_EQ(MarkerX(*plot), 0);

    f->CheckBox3->click();
    f->CheckBox4->click();
    std::vector<int> positions, markers;
    for (int i = 0; i < 5; ++i) {
        f->Timer1Timer();
        test::PumpEvents();
        positions.push_back(f->ScrollBar1->value());
        markers.push_back(MarkerX(*plot));
    }
    EXPECT_EQ(positions, (std::vector<int>{2, 3, 2, 1, 2}));
    EXPECT_EQ(markers, (std::vector<int>{200, 400, 200, 0, 200}));
    EXPECT_EQ(ExtractFileName(w.mol.CurrentFileName), "IRC_2.pdb");

    plot->Button2->click();
    TStringList energy, coord;
    ASSERT_TRUE(energy.TryLoadFromFile("IRC_Energy.txt"));
    ASSERT_TRUE(coord.TryLoadFromFile("IRC.txt"));
    EXPECT_EQ(energy.Count(), 3);
    EXPECT_EQ(coord.Count(), 3);
    f->close();
    test::ProcessDeletes();
    EXPECT_TRUE(ItemEnabled("IRCDataViewer1"));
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
