/*
 * Plays the viewers of reaction paths, scans, optimisation histories and trajectories through the
 * real main window. A test loads an output by its menu command or fills the workspace results by
 * hand, opens the viewer from its menu item, finds it by object name and then works its controls.
 * The tests call the timer slot themselves, so each step of the playback is known before the
 * model, the controls and the recorded plot strokes are compared. Closing is checked too: the
 * window must be gone and its menu item enabled again, and a deletion pass has to run before that
 * lookup.
 */
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <sstream>

#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/ui/PathViewerWindows.h"
#include "tests/support/WidgetPixels.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

class PathViewerWindowsTest : public test::StartedMainWindow {
protected:
    // The water path of three atoms from the GAMESS IRC menu command.
    void LoadWaterPath() {
        prompts.AnswerOpen(test::OwnFixture("results/water_path.irc"));
        Item("LoadNewGAMESSIRCdatairc1")->trigger();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(ws().mol.MaxAtmNum, 3);
        ASSERT_EQ(ws().mol.BondCount, 2);
    }
    // Takes a pointer to member, so one helper serves any item of MenuState. It is for results put
    // into the workspace by hand, where no load command has enabled the viewer.
    void EnableItem(MenuItemState MenuState::*item) {
        form->RunStep([&] { (ws().menu.*item).Enabled = true; });
    }
    // The stroke of a colour in a picture; null when there is none.
    static const PixelStroke* StrokeOf(const PixelDrawing& d, int color) {
        // The first match in drawing order wins. The result points into the picture passed in, so
        // a caller either reads it within the same expression or keeps the picture in a variable.
        for (const PixelStroke& s : d.Strokes)
            if (s.Color == color) return &s;
        return nullptr;
    }
};

TEST_F(PathViewerWindowsTest, TheIrcViewerPlaysItsPointsMovesThePlotMarkerAndClosesOnANewLoad) {
    LoadWaterPath();
    Workspace& w = ws();
    // Kept because the open viewer switches the setting off, and closing must bring back this
    // value, whichever it was.
    const bool autoZoom = w.settings.AutoZoom;
    Item("IRCDataViewer1")->trigger();
    TForm27* f = Window<TForm27>("Form27");
    ASSERT_NE(f, nullptr);
    f->Timer1->stop();  // the test steps the playback itself; a loaded machine's timer would too
    const int n = w.results.irc.IrcPointCount;
    EXPECT_EQ(f->windowTitle(), "IRC Data Viewer ");
    // The scroll bar counts points from 1 to n while the result arrays count from 0. After one
    // step the box shows 2, the energy is IrcEnergy[1] and the current point is 1.
    EXPECT_EQ(f->ScrollBar1->maximum(), n);
    EXPECT_EQ(f->Label6->text(), "RMS Gradient");
    EXPECT_FALSE(ItemEnabled("IRCDataViewer1"));
    EXPECT_FALSE(ItemEnabled("AutoZoom1"));
    EXPECT_FALSE(w.settings.AutoZoom);
    EXPECT_EQ(ExtractFileName(w.mol.CurrentFileName), "IRC_1.pdb");

    f->Timer1Timer();  // "Show Animation" unchecked: nothing moves
    EXPECT_EQ(f->ScrollBar1->value(), 1);
    EXPECT_FALSE(f->CheckBox4->isEnabled());
    // Ticking this box lets the timer move the points and also enables CheckBox4, which was
    // disabled until now.
    f->CheckBox3->click();
    EXPECT_TRUE(f->CheckBox4->isEnabled());
    f->Timer1Timer();
    EXPECT_EQ(f->Edit1->text(), "2");
    EXPECT_EQ(f->Edit2->text().toStdString(), FloatToStr(w.results.irc.IrcEnergy[1]));
    EXPECT_EQ(w.results.irc.IrcCurrentPoint, 1);
    EXPECT_EQ(ExtractFileName(w.mol.CurrentFileName), "IRC_2.pdb");
    // The bar holds tenths of a second: 12 is shown as 1.2 and gives a timer interval of 1200 ms.
    f->ScrollBar2->setValue(12);
    EXPECT_EQ(f->Edit4->text(), "1.2");
    EXPECT_EQ(f->Timer1->interval(), 1200);

    f->Button2->click();
    TForm52* plot = f->Plot();
    ASSERT_NE(plot, nullptr);
    EXPECT_FALSE(f->Button2->isEnabled());
    // The plot spreads the n points over 400 pixels, so neighbours are 400 / (n - 1) apart,
    // rounded. With 5 points that is 100: the marker stands at 100 for index 1, where the viewer
    // is now, and at 200 after the next tick.
    const int td = static_cast<int>(Round(400.0 / (n - 1)));
    // Held in a variable because `marker` points into it.
    const PixelDrawing picture = plot->Drawing();
    const PixelStroke* marker = StrokeOf(picture, kPlotGreen);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->Points[0].x, td);
    f->Timer1Timer();
    EXPECT_EQ(StrokeOf(plot->Drawing(), kPlotGreen)->Points[0].x, 2 * td);
    plot->Button2->click();
    // The names are relative, so the plot's tables land in the current folder.
    EXPECT_TRUE(FileExists("IRC_Energy.txt"));
    EXPECT_TRUE(FileExists("IRC_Grad.txt"));
    plot->close();
    // The plot's deletion has to run before its button is checked, since the button stays disabled
    // while the plot is open.
    test::ProcessDeletes();
    EXPECT_TRUE(f->Button2->isEnabled());

    // A new model closes the viewer, which restores what it changed.
    LoadWaterPath();
    test::ProcessDeletes();
    // The viewer is gone by now, so `f` must not be used any more; the lookup by name shows that
    // it closed.
    EXPECT_EQ(Window<TForm27>("Form27"), nullptr);
    EXPECT_EQ(w.settings.AutoZoom, autoZoom);
    EXPECT_TRUE(ItemEnabled("AutoZoom1"));
    EXPECT_FALSE(w.mol.PathViewerActive);
}

// Moves the scan viewer from its first point to its last by the scroll bar and compares the
// number, the energy, the red line and the model at both ends. Closing by the button must clear
// the viewer flag and give the menu item back.
TEST_F(PathViewerWindowsTest, ThePesViewerShowsItsPointsAndTheRedLineFollows) {
    prompts.AnswerOpen(test::OwnFixture("results/water_scan.out"));
    Item("LoadNewPCGAMESSOutputoutforPESScan1")->trigger();
    Workspace& w = ws();
    ASSERT_TRUE(ItemEnabled("PESScanViewer1"));
    Item("PESScanViewer1")->trigger();
    TForm87* f = Window<TForm87>("Form87");
    ASSERT_NE(f, nullptr);
    const int n = w.session.PesPointCount;
    // With a single point the two ends of the bar would be the same, and moving it to n would show
    // nothing.
    ASSERT_GE(n, 2);
    EXPECT_EQ(f->Edit1->text(), "1");
    EXPECT_TRUE(w.viewState.PESViewerOn);
    EXPECT_FALSE(ItemEnabled("PESScanViewer1"));
    // The red line goes from x = 5 at the first point to x = 295 at the last, a span of 290
    // pixels.
    EXPECT_EQ(StrokeOf(f->Drawing(), kPlotRed)->Points[0].x, 5);
    f->ScrollBar1->setValue(n);
    EXPECT_EQ(w.viewState.PESPointIndex, n - 1);
    // The scan energies are kept as text, so the box must show the stored digits unchanged.
    EXPECT_EQ(f->Edit2->text().toStdString(), w.results.gamess.PesEnergyList[n - 1]);
    EXPECT_EQ(StrokeOf(f->Drawing(), kPlotRed)->Points[0].x, 295);
    // Atom arrays count from 0, so index 1 is the second atom. This shows that the model itself
    // moved to the last geometry, not just the controls.
    EXPECT_DOUBLE_EQ(w.mol.AtomX[1], w.viewState.PESGeomX[static_cast<size_t>(n - 1)][1]);
    f->Button1->click();
    test::ProcessDeletes();
    EXPECT_FALSE(w.viewState.PESViewerOn);
    EXPECT_TRUE(ItemEnabled("PESScanViewer1"));
}

// The energies an output prints after a marker, in file order.
std::vector<std::string> PrintedEnergies(const std::string& path, const std::string& marker) {
    // Reads the output separately from the program's own reader, so the list box is compared with
    // the file and not with itself.
    TStringList lines;
    lines.LoadFromFile(path);
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        const size_t at = line.find(marker);
        if (at == std::string::npos) continue;
        std::istringstream rest(line.substr(at + marker.size()));
        // Takes the first word after the marker that parses as a number. For "SCF Done: E(X) =
        // -1.5 A.U." the words "E(X)" and "=" are passed over and "-1.5" is kept as text, so that
        // its printed digits can be compared. A marker line without a number adds nothing.
        for (std::string token; rest >> token;) {
            double v = 0;
            if (TryStrToFloat(token, v)) {
                out.push_back(token);
                break;
            }
        }
    }
    return out;
}

// Runs the same steps on each real output that is present: the list against the file, two ticks of
// playback, the marker, the switch to gradients and the closing. A missing output only drops its
// case; the test is skipped when none was found.
TEST_F(PathViewerWindowsTest, TheHistoryWindowListsThePrintedEnergiesAndPlaysTheSteps) {
    const struct {
        const char* output;
        const char* command;
        const char* marker;
        const char* base;
    } cases[] = {
        {"gaussian-09/dvb_gopt.out", "LoadNewGaussian", "SCF Done:", "dvb_gopt"},
        {"gamess-us-2017/dvb_gopt_a.out", "LoadNewGamessOutput", "FINAL R-B3LYP ENERGY IS", "dvb_gopt_a"},
        // A relaxed scan: the steps of every point's optimisation, in the order printed.
        {"gaussian-09/dvb_scan_relaxed.log", "LoadNewGaussian", "SCF Done:", "dvb_scan_relaxed"},
    };
    int ran = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        const std::string path = test::RealOutput(c.output);
        if (path.empty()) continue;
        ++ran;
        prompts.AnswerOpen(path);
        Item(c.command)->trigger();
        Workspace& w = ws();
        ASSERT_TRUE(ItemEnabled("SummarizeEnergyChangesDuring1"));
        Item("SummarizeEnergyChangesDuring1")->trigger();
        TForm100* f = Window<TForm100>("Form100");
        ASSERT_NE(f, nullptr);
        f->Timer1->stop();  // the test steps the playback itself; a loaded machine's timer would too
        EXPECT_FALSE(ItemEnabled("SummarizeEnergyChangesDuring1"));
        const std::vector<std::string> printed = PrintedEnergies(path, c.marker);
        ASSERT_EQ(f->ListBox1->count(), w.results.gamess.FinalEnergyList.Count());
        // The file may print more energies than the window lists, so the comparison runs over the
        // list's length. This check also keeps the index into `printed` in range.
        ASSERT_LE(static_cast<size_t>(f->ListBox1->count()), printed.size());
        for (int i = 0; i < f->ListBox1->count(); ++i)
            EXPECT_EQ(f->ListBox1->item(i)->text().toStdString(), printed[static_cast<size_t>(i)]) << i;

        // Turning the animation on also suppresses the repaint of model builds; closing the window
        // has to lift that again.
        f->CheckBox1->click();
        EXPECT_TRUE(w.session.SuppressBuildRepaint);
        EXPECT_TRUE(f->CheckBox2->isEnabled());
        // The first tick lands on step 0, shown as 1, while the IRC viewer opens on point 1 and
        // ticks to 2.
        f->Timer1Timer();
        EXPECT_EQ(f->Selected(), 0);
        EXPECT_EQ(f->Edit2->text(), "1");
        EXPECT_EQ(ExtractFileName(w.mol.CurrentFileName), std::string(c.base) + "_Opt_1.pdb");
        f->Timer1Timer();
        EXPECT_EQ(f->Selected(), 1);
        EXPECT_EQ(f->ListBox1->currentRow(), 1);
        // The marker at the selected step's centre.
        const int steps = f->ListBox1->count();
        // The steps share 500 pixels behind a margin of 2. With 3 steps the spacing is 250, so the
        // second one stands at 252. The division needs at least two steps.
        const int step = static_cast<int>(Round(500.0 / (steps - 1)));
        EXPECT_EQ(StrokeOf(f->Drawing(), kPlotRed)->Points[0].x, step + 2);
        // The second choice replaces the energies in the list by the maximum gradients.
        f->RadioGroup1[1]->click();
        ASSERT_EQ(f->ListBox1->count(), w.results.gamess.MaxGradList.Count());
        EXPECT_EQ(f->ListBox1->item(0)->text().toStdString(), w.results.gamess.MaxGradList[0]);

        f->close();
        test::ProcessDeletes();
        EXPECT_EQ(Window<TForm100>("Form100"), nullptr);
        EXPECT_FALSE(w.session.SuppressBuildRepaint);
        EXPECT_FALSE(w.mol.PathViewerActive);
        EXPECT_TRUE(ItemEnabled("SummarizeEnergyChangesDuring1"));
        EXPECT_TRUE(ItemEnabled("AutoZoom1"));
    }
    if (ran == 0) GTEST_SKIP() << "none of the real optimisation and scan outputs found (../shared/testdata); skipped";
}

// An open history window belongs to the output it was opened on: loading a new GAMESS or
// Gaussian output closes it (and gives its menu item back), so the next one opens fresh.
TEST_F(PathViewerWindowsTest, ANewOptimisationOutputClosesTheOpenHistoryWindow) {
    struct Load {
        const char* output;
        const char* command;
    };
    const Load first{"gaussian-09/dvb_gopt.out", "LoadNewGaussian"};
    // One case changes to the other program, the other loads the same output again: the window
    // must close even when the file is the one it was opened on.
    const Load cases[] = {{"gamess-us-2017/dvb_gopt_a.out", "LoadNewGamessOutput"},
                          {"gaussian-09/dvb_gopt.out", "LoadNewGaussian"}};
    const std::string firstPath = test::RealOutput(first.output);
    if (firstPath.empty()) GTEST_SKIP() << "real output " << first.output << " not found (../shared/testdata); skipped";
    for (const Load& c : cases) {
        SCOPED_TRACE(c.output);
        const std::string path = test::RealOutput(c.output);
        if (path.empty()) GTEST_SKIP() << "real output " << c.output << " not found (../shared/testdata); skipped";
        // Each round opens a fresh window on the first output, since the round before ended with
        // it closed.
        prompts.AnswerOpen(firstPath);
        Item(first.command)->trigger();
        Item("SummarizeEnergyChangesDuring1")->trigger();
        ASSERT_NE(Window<TForm100>("Form100"), nullptr);
        ASSERT_FALSE(ItemEnabled("SummarizeEnergyChangesDuring1"));
        prompts.AnswerOpen(path);
        Item(c.command)->trigger();
        test::ProcessDeletes();
        EXPECT_EQ(Window<TForm100>("Form100"), nullptr);
        EXPECT_TRUE(ItemEnabled("SummarizeEnergyChangesDuring1"));
        EXPECT_FALSE(ws().mol.PathViewerActive);
    }
}

// Fills the energy lists by hand, which gives exact values for the plot. The window opens on the
// MP2 energies because there are some; unticking CheckBox3 goes to the equal ones, whose range is
// zero.
TEST_F(PathViewerWindowsTest, TheHistoryWindowOpensOnMp2EnergiesAndKeepsAFlatSeriesInTheArea) {
    Workspace& w = ws();
    GamessResults& g = w.results.gamess;
    for (const char* e : {"-1.5", "-1.5", "-1.5"}) g.FinalEnergyList.Add(e);
    for (const char* e : {"-1.7", "-1.8", "-1.9"}) g.MP2EnergyList.Add(e);
    Item("SummarizeEnergyChangesDuring1")->trigger();
    TForm100* f = Window<TForm100>("Form100");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->CheckBox3->isEnabled());
    EXPECT_TRUE(f->CheckBox3->isChecked());
    EXPECT_EQ(f->palette().color(QPalette::Window), QColor(Qt::yellow));
    ASSERT_EQ(f->ListBox1->count(), 3);
    EXPECT_EQ(f->ListBox1->item(2)->text(), "-1.9");
    // No maximum gradients: the choice goes back to the energies.
    f->RadioGroup1[1]->click();
    EXPECT_TRUE(f->RadioGroup1[0]->isChecked());
    EXPECT_EQ(f->ListBox1->count(), 3);
    // The energies without MP2 are all equal: on the middle row, not a division by zero.
    f->CheckBox3->click();
    EXPECT_EQ(f->ListBox1->item(0)->text(), "-1.5");
    const PixelDrawing d = f->Drawing();
    ASSERT_FALSE(d.Strokes.empty());
    // Three steps give a spacing of 500 / 2 = 250, so with the margin of 2 the points stand at 2,
    // 252 and 502. A range of zero cannot scale a height, so each one gets 202.
    EXPECT_EQ(d.Strokes[0].Points, (std::vector<PixelPoint>{{2, 202}, {252, 202}, {502, 202}}));
    f->close();
    test::ProcessDeletes();
}

// An optimisation stopped after its first step: one energy, so the plot stays white.
TEST_F(PathViewerWindowsTest, TheHistoryOfOneStepDrawsNothing) {
    const std::string path = test::RealOutput("gaussian-09/dvb_gopt.out");
    if (path.empty()) GTEST_SKIP() << "real output gaussian-09/dvb_gopt.out not found (../shared/testdata); skipped";
    TStringList whole;
    whole.LoadFromFile(path);
    int second = -1;
    // Finds the line of the second energy. `seen` grows only on lines with the marker, because &&
    // looks at the count after a match, and the loop ends once `second` is set.
    for (int i = 0, seen = 0; i < whole.Count() && second < 0; ++i)
        if (whole[i].find("SCF Done:") != std::string::npos && ++seen == 2) second = i;
    // Fails if the output holds fewer than two energies, as `second` is then still -1 and there is
    // nowhere to cut.
    ASSERT_GT(second, 0);
    const std::string cut = test::WriteTempFile("dvb_gopt.out", test::FirstLinesOf(path, second));
    prompts.AnswerOpen(cut);
    Item("LoadNewGaussian")->trigger();
    ASSERT_EQ(ws().results.gamess.FinalEnergyList.Count(), 1);
    Item("SummarizeEnergyChangesDuring1")->trigger();
    TForm100* f = Window<TForm100>("Form100");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ListBox1->count(), 1);
    // A curve needs two points, and the spacing 500 / (steps - 1) has no value for one step, so
    // neither the curve nor the marker is drawn.
    EXPECT_TRUE(f->Drawing().Strokes.empty());
    f->RadioGroup1[1]->click();
    EXPECT_TRUE(f->Drawing().Strokes.empty());
    f->close();
    test::ProcessDeletes();
}

// Builds a trajectory in which the second atom moves 0.1 along x per step: 0.96, 1.06, 1.16. NKE
// and EKE rise, PE falls and TE stays flat, which gives the plot known slopes. `atoms` can differ
// from the loaded model's three on purpose, while the bonds stay at two.
TrajectoryData WaterTrajectory(int steps, int atoms) {
    TrajectoryData t;
    t.TrajStepCount = steps;
    for (int s = 0; s < steps; ++s) {
        t.TrajX.push_back({0.0, 0.96 + 0.1 * s, -0.24, 0.0});
        // Cuts the four x values to `atoms`, or pads them with zeros, so that x, y and z have the
        // same length.
        t.TrajX.back().resize(static_cast<size_t>(atoms));
        t.TrajY.push_back(std::vector<double>(static_cast<size_t>(atoms), 0.0));
        t.TrajZ.push_back(std::vector<double>(static_cast<size_t>(atoms), 0.0));
        t.TrajBondLength.push_back({0.96 + 0.1 * s, 0.96});
        t.TrajBondAngles.push_back({std::vector<double>{90, 90}, std::vector<double>{0, 100}});
        t.TrajTime.push_back(0.1 * s);
        t.TrajNKE.push_back(0.001 * s);
        t.TrajEKE.push_back(0.002 * s);
        t.TrajPE.push_back(-76.0 - 0.01 * s);
        t.TrajTE.push_back(-76.0);
    }
    return t;
}

// Plays three steps back and forth, checks the energy plot's scaling, then closes the viewer
// together with its plot. The second half opens it on steps with another atom count, which must
// leave the model untouched.
TEST_F(PathViewerWindowsTest, TheTrajectoryViewerShuttlesAndItsPlotNormalisesBySomeEnergy) {
    LoadWaterPath();
    Workspace& w = ws();
    w.results.traj = WaterTrajectory(3, 3);
    EnableItem(&MenuState::ADMPBOMDTrajectoryViewer1);
    Item("ADMPBOMDTrajectoryViewer1")->trigger();
    TForm50* f = Window<TForm50>("Form50");
    ASSERT_NE(f, nullptr);
    f->Timer1->stop();  // the test steps the playback itself; a loaded machine's timer would too
    EXPECT_EQ(f->windowTitle(), "Gaussian Trajectory Viewer");
    EXPECT_FALSE(ItemEnabled("ADMPBOMDTrajectoryViewer1"));
    EXPECT_EQ(f->Edit1->text(), "1");
    EXPECT_EQ(f->Values[3]->text(), "-76");
    // These steps carry bond lengths but no bond lists, so the model's own list must be the same
    // after the playback.
    const auto bonds = w.mol.BondList;
    f->CheckBox1->click();
    f->CheckBox2->click();
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        f->Timer1Timer();
        seen.push_back(f->ScrollBar1->value());
    }
    // With both boxes ticked the bar turns round at the last step: from 1 it goes to 2 and 3, then
    // back to 2 and 1, instead of jumping from 3 to 1.
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 2, 1}));
    EXPECT_EQ(w.results.traj.TrajCurrentStep, 0);
    f->ScrollBar1->setValue(3);
    // The third step has index 2, so x is 0.96 + 0.1 * 2 = 1.16.
    EXPECT_DOUBLE_EQ(w.mol.AtomX[1], 1.16);
    EXPECT_EQ(w.mol.BondList, bonds);

    f->Button2->click();
    TEnergyCurvesPlot* plot = f->Plot();
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->windowTitle(), "Trajectory Energy Plot");
    // The time of the last step, 0.1 * 2.
    EXPECT_EQ(plot->Label3->text().toStdString(), FloatToStr(0.2));
    EXPECT_EQ(plot->Drawing().Strokes.size(), 6u);  // frame, marker, four curves (TE flat on the middle row)
    // One of the curves is black too, but the frame is drawn first and so is the stroke found. Its
    // five points are the four corners and the return to the first; a curve here has three.
    EXPECT_EQ(StrokeOf(plot->Drawing(), kPlotBlack)->Points.size(), 5u);
    // The viewer is on the last of the steps, so the marker stands at the right end of the 400
    // pixels.
    EXPECT_EQ(StrokeOf(plot->Drawing(), kPlotMaroon)->Points[0].x, 400);
    plot->RadioGroup1[2]->click();  // "PE": its range for every curve
    const PixelDrawing byPe = plot->Drawing();
    // Heights go from y = 5 at the top to y = 255 at the bottom, 250 pixels. PE starts at its
    // highest value, -76.00, and so at the top.
    EXPECT_EQ(StrokeOf(byPe, kPlotGreen)->Points.front().y, 5);  // PE falls along the run
    // PE covers 0.02 over the run and NKE rises by 0.002, a tenth of it. On the shared scale that
    // is 25 of the 250 pixels, so the red curve ends at 230.
    EXPECT_EQ(StrokeOf(byPe, kPlotRed)->Points.back().y, 255 - 25);  // a tenth of the range of PE
    plot->Button2->click();
    for (const char* name : {"Traj_NKE.txt", "Traj_EKE.txt", "Traj_PE.txt", "Traj_TE.txt"})
        EXPECT_TRUE(FileExists(name)) << name;

    f->Button1->click();
    test::ProcessDeletes();
    EXPECT_EQ(Window<TForm50>("Form50"), nullptr);
    // The plot was still open and must go with its viewer.
    EXPECT_EQ(Window<TForm51>("Form51"), nullptr);
    EXPECT_TRUE(ItemEnabled("ADMPBOMDTrajectoryViewer1"));
    // The viewer was left on index 2, so closing it has set the step back to the first.
    EXPECT_EQ(w.results.traj.TrajCurrentStep, 0);

    // Steps of another model: the viewer closes with a Worksheet line, the model as it was.
    w.results.traj = WaterTrajectory(2, 4);
    const auto x = w.mol.AtomX;
    Item("ADMPBOMDTrajectoryViewer1")->trigger();
    // Events are pumped before the deletions, so that a close queued while the window opened has
    // run by then.
    test::PumpEvents();
    test::ProcessDeletes();
    EXPECT_EQ(Window<TForm50>("Form50"), nullptr);
    EXPECT_EQ(w.mol.AtomX, x);
    EXPECT_TRUE(w.log.Contains(
        "##### Trajectory step 1 holds 4 atoms and 2 bonds, the model 3 atoms and 2 bonds: it belongs to another "
        "model, and the viewer is closed."));
    EXPECT_TRUE(ItemEnabled("ADMPBOMDTrajectoryViewer1"));
}

// Two MD steps of the water path; the bond 1-2 breaks in the second.
void TwoWaterMdSteps(MdTrajectory& md) {
    md.MdStepCount = 2;
    md.MdAtomCount = 3;
    md.MdPotential = {-76.0, -75.9};
    md.MdKinetic = {0.01, 0.02};
    md.MdTime = {0.0, 0.5};
    md.MdTemperature = {300, 310};
    md.MdX = {{0, 0.96, -0.24}, {0, 2.5, -0.24}};
    md.MdY = {{0, 0, 0.93}, {0, 0, 0.93}};
    md.MdZ = {{0, 0, 0}, {0, 0, 0}};
    md.MdBondCount = {2, 1};  // the bond 1-2 breaks
    // Each step holds two parallel lists, the first and the second atoms of its bonds, counted
    // from 1. Step 0 has 1-2 and 1-3; step 1 has only 1-3, because atom 2 moved from 0.96 to 2.5.
    // The bond counts, lengths and angles have to agree with these lists.
    md.MdBondList = {{std::vector<int32_t>{1, 1}, std::vector<int32_t>{2, 3}}, {std::vector<int32_t>{1}, std::vector<int32_t>{3}}};
    md.MdBondLength = {{0.96, 0.96}, {0.96}};
    md.MdBondAngles = {{std::vector<double>{90, 90}, std::vector<double>{0, 104}},
                       {std::vector<double>{90}, std::vector<double>{104}}};
}

// This viewer numbers its steps from 0, unlike the IRC and Gaussian viewers, and takes the bonds
// from the step it shows. The tests of the plot rely on there being two steps, so one tick reaches
// the end and the next one wraps.
TEST_F(PathViewerWindowsTest, TheMdViewerCountsFromZeroAndShowsEachPointsOwnBonds) {
    LoadWaterPath();
    Workspace& w = ws();
    MdTrajectory& md = w.results.md;
    TwoWaterMdSteps(md);
    EnableItem(&MenuState::GamessMDTrajectoryViewer1);
    ASSERT_TRUE(ItemEnabled("GamessMDTrajectoryViewer1"));
    Item("GamessMDTrajectoryViewer1")->trigger();
    TForm157* f = Window<TForm157>("Form157");
    ASSERT_NE(f, nullptr);
    f->Timer1->stop();  // the test steps the playback itself; a loaded machine's timer would too
    EXPECT_EQ(f->windowTitle(), "Gamess MD Trajectory Viewer");
    EXPECT_EQ(f->Edit1->text(), "0");
    EXPECT_EQ(f->ScrollBar1->maximum(), 1);
    EXPECT_EQ(w.mol.BondCount, 2);
    f->CheckBox1->click();
    f->Timer1Timer();
    EXPECT_EQ(f->Edit1->text(), "1");
    EXPECT_EQ(w.mol.BondCount, 1);
    // The only bond left is 1-3, and its second atom has moved to the front of the list.
    EXPECT_EQ(w.mol.BondList[1][0], 3);
    EXPECT_EQ(f->Values[3]->text(), "310");
    f->Button2->click();
    TEnergyCurvesPlot* plot = f->Plot();
    ASSERT_NE(plot, nullptr);
    // Just the frame and the marker. A curve is added when its box is ticked.
    EXPECT_EQ(plot->Drawing().Strokes.size(), 2u);  // both curves hidden at first
    plot->CheckBoxes[0]->click();
    EXPECT_NE(StrokeOf(plot->Drawing(), kPlotRed), nullptr);
    // Step 1 of 0 to 1 is the last, so the marker is at the right end, 400; after the wrap it is
    // back at 0.
    EXPECT_EQ(StrokeOf(plot->Drawing(), kPlotMaroon)->Points[0].x, 400);
    f->Timer1Timer();  // wraps to 0
    EXPECT_EQ(f->Edit1->text(), "0");
    EXPECT_EQ(StrokeOf(plot->Drawing(), kPlotMaroon)->Points[0].x, 0);
    f->close();
    test::ProcessDeletes();
    EXPECT_TRUE(ItemEnabled("GamessMDTrajectoryViewer1"));
    EXPECT_EQ(md.MdCurrentStep, 0);
    // -1 is the value returned for a missing key, so any other number shows that closing stored
    // the window's top position.
    EXPECT_EQ(w.ini.WinPosIni->ReadInteger("Form157", "F157_T", -1) != -1, true);
}

// Every shown caption of a window reads against what it stands on; at least `least` of them.
void ExpectReadableCaptions(QWidget* window, int least) {
    int captions = 0;
    // Labels and check boxes give their text; for other widgets both casts are null and the empty
    // text drops them. Hidden captions are passed over as well, since their look on screen cannot
    // be judged.
    for (QWidget* c : window->findChildren<QWidget*>()) {
        QString text;
        if (auto* l = qobject_cast<QLabel*>(c)) text = l->text();
        if (auto* b = qobject_cast<QCheckBox*>(c)) text = b->text();
        if (text.trimmed().isEmpty() || !c->isVisible()) continue;
        ++captions;
        const test::CaptionLook look = test::LookOfCaption(c);
        EXPECT_GE(look.Contrast, 3.0) << text.toStdString() << " " << look.Text.name().toStdString() << " on "
                                      << look.Background.name().toStdString();
    }
    // Without a least number the check would pass on a window in which no caption was found.
    EXPECT_GE(captions, least);
}

// Every caption of the navy trajectory viewer reads against it, and each plot's check boxes stand
// on their curve's colour with a caption that reads there.
TEST_F(PathViewerWindowsTest, ViewerCaptionsReadOnTheirBackgroundAndPlotBoxesShowTheirCurveColours) {
    LoadWaterPath();
    Workspace& w = ws();
    struct Plot {
        const char* viewer;
        const char* item;
        // The expected backgrounds, in the order CheckBox1, CheckBox2 and so on.
        std::vector<QColor> boxes;
    };
    // The dark green is spelled out because Qt::green is the bright (0, 255, 0). The IRC viewer
    // uses the path loaded above; the other two get their steps just before they open.
    for (const Plot& p : std::vector<Plot>{{"Form27", "IRCDataViewer1", {Qt::red, Qt::blue}},
                                           {"Form50", "ADMPBOMDTrajectoryViewer1", {Qt::red, Qt::blue, QColor(0, 128, 0), Qt::black}},
                                           {"Form157", "GamessMDTrajectoryViewer1", {Qt::red, Qt::blue}}}) {
        SCOPED_TRACE(p.viewer);
        if (std::string(p.viewer) == "Form50") {
            w.results.traj = WaterTrajectory(3, 3);
            EnableItem(&MenuState::ADMPBOMDTrajectoryViewer1);
        }
        if (std::string(p.viewer) == "Form157") {
            TwoWaterMdSteps(w.results.md);
            EnableItem(&MenuState::GamessMDTrajectoryViewer1);
        }
        Item(p.item)->trigger();
        auto* viewer = Window<QWidget>(p.viewer);
        ASSERT_NE(viewer, nullptr);
        test::PumpEvents();
        // "Step #", five value names, "femtosec", two switches, "Interval", "sec"
        if (std::string(p.viewer) == "Form50") ExpectReadableCaptions(viewer, 11);
        viewer->findChild<QPushButton*>("Button2")->click();
        test::PumpEvents();
        std::vector<QCheckBox*> boxes;
        // The plot is a window of its own with the viewer as its parent, so it is looked for among
        // the top-level widgets. Asking for the boxes by number keeps them in the order of the
        // expected colours, and a plot with two boxes simply gives two.
        for (QWidget* plot : QApplication::topLevelWidgets())
            if (plot->isVisible() && plot->parentWidget() == viewer)
                for (int k = 1; k <= 4; ++k)
                    if (auto* b = plot->findChild<QCheckBox*>(QString("CheckBox%1").arg(k))) boxes.push_back(b);
        // Stops here on a mismatch, because the loop below uses one index for both lists.
        ASSERT_EQ(boxes.size(), p.boxes.size());
        for (size_t k = 0; k < boxes.size(); ++k) {
            const test::CaptionLook look = test::LookOfCaption(boxes[k]);
            EXPECT_TRUE(test::NearColour(look.Background, p.boxes[k]))
                << boxes[k]->text().toStdString() << " stands on " << look.Background.name().toStdString();
            EXPECT_GE(look.Contrast, 3.0) << boxes[k]->text().toStdString() << " " << look.Text.name().toStdString();
        }
        // Closes the viewer before the next round opens another one on the same main window.
        viewer->close();
        test::ProcessDeletes();
    }
}

}  // namespace
}  // namespace vexel
