#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "app/ui/MainForm.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "platform/Version.h"
#include "results/OptResultsFiles.h"
#include "results/ui/LevelWindows.h"
#include "results/ui/PathViewerWindows.h"
#include "tests/model/PdbRoadFixture.h"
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

// The main view's dipole arrow starts at the point of the output's moments, which for the
// complex lies off the origin (z = -0.442327 bohr).
TEST_F(GamessOutputWindow, TheDipoleArrowStartsAtThePointOfTheMoments) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-us-2017/MoOCl4-sp.out");
    Start();
    prompts.AnswerOpen(out);
    Item("LoadNewGamessOutput")->trigger();
    const Workspace& ws = form->workspace();
    ASSERT_TRUE(ws.session.DipoleReady);
    EXPECT_TRUE(Item("ShowDipoleMoment1")->isEnabled());
    const ViewState& v = ws.viewState;
    constexpr double kBohr = 0.529177249;
    EXPECT_DOUBLE_EQ(v.DipoleOriginX, 0.000644 * kBohr);
    EXPECT_DOUBLE_EQ(v.DipoleOriginY, -0.000644 * kBohr);
    EXPECT_DOUBLE_EQ(v.DipoleOriginZ, -0.442327 * kBohr);
    EXPECT_DOUBLE_EQ(v.DipoleZ, 1.364628);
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

// The first lines of a real output and, when chars > 0, that many characters of the next line
// without its line end: a job still writing, cut at a buffer boundary.
std::string CutOutput(const std::string& path, int lines, int chars) {
    const std::string bytes = ReadFileBytes(path);
    size_t end = 0;
    for (int i = 0; i < lines && end != std::string::npos; ++i) {
        end = bytes.find('\n', end);
        if (end != std::string::npos) ++end;
    }
    return bytes.substr(0, end + static_cast<size_t>(chars));
}

// A single point cut inside a row of its first coordinate block gives no model on any road an
// output comes in by: the command line, "Load New GAMESS" and the FMO output reader, which takes
// the geometry of an output without fragments from the GAMESS step reader. The model, its
// caption and its name stay.
TEST_F(GamessOutputWindow, AnOutputCutInsideARowOfItsFirstBlockIsRefusedOnEveryRoad) {
    struct Case {
        const char* File;
        int Lines, Chars;
        const char* Where;
    };
    const Case cases[] = {
        {"gamess-us-2017/dvb_sp.out", 150, 30, "the block of line 144, after 5 atoms."},
        {"gamess-us-2017/water_mp2.out", 127, 40, "the block of line 125, after 1 atom."},
        {"firefly-8.0/dvb_sp.out", 103, 35, "the block of line 97, after 5 atoms."},
    };
    Start();
    Workspace& ws = form->workspace();
    const std::string previous = test::WriteTempFile("previous.pdb", test::Lines(test::Water()));
    int ran = 0;
    for (const Case& c : cases) {
        const std::string real = test::RealOutput(c.File);
        if (real.empty()) continue;
        ++ran;
        const std::string cut = test::WriteTempFile("cut.out", CutOutput(real, c.Lines, c.Chars));
        for (const char* road : {"command line", "LoadNewGamessOutput", "LoadFMOoutputout1"}) {
            SCOPED_TRACE(std::string(c.File) + " by " + road);
            form->CommandLineWakeUp(previous);
            ASSERT_EQ(ws.mol.MaxAtmNum, 3);
            const std::string shown = ws.mol.CaptionFileName;
            ws.log.Clear();
            if (std::string(road) == "command line") {
                form->CommandLineWakeUp(cut);
            } else {
                prompts.AnswerOpen(cut);
                Item(road)->trigger();
            }
            EXPECT_TRUE(ws.log.Contains("##### The geometry of the output cannot be read: The output ends inside "
                                        "geometry step 1, " + std::string(c.Where)))
                << ws.log.Text();
            EXPECT_EQ(ws.mol.MaxAtmNum, 3);
            EXPECT_EQ(ws.mol.CaptionFileName, shown);
            EXPECT_EQ(form->windowTitle().toStdString(), std::string(ProgramVersion) + "     ..." + shown);
        }
    }
    EXPECT_EQ(prompts.PendingAnswers(), 0u);
    if (ran == 0) GTEST_SKIP() << "no GAMESS output beside the project (../shared/testdata); skipped";
}

// After a refused output the window names the model on show: the caption, the optimisation
// summary's title and the folder its captures go to are those of the single point before.
TEST_F(GamessOutputWindow, ARefusedOutputLeavesTheCaptionAndTheSummaryOnTheModelShown) {
    VEXEL_REQUIRE_REAL_OUTPUT(sp, "gamess-us-2017/dvb_sp.out");
    VEXEL_REQUIRE_REAL_OUTPUT(opt, "gamess-us-2017/dvb_gopt_a.out");
    Start();
    Workspace& ws = form->workspace();
    prompts.AnswerOpen(sp);
    Item("LoadNewGamessOutput")->trigger();
    ASSERT_EQ(ws.mol.MaxAtmNum, 20);
    const std::string title = form->windowTitle().toStdString();
    const std::string shown = ws.mol.CaptionFileName;
    ASSERT_NE(title.find(shown), std::string::npos);
    // The same run's optimisation, cut inside its second geometry, in a folder of its own.
    ForceDirectories(test::TempDir() + "/running/");
    const std::string cut = test::WriteTempFile("running/dvb_gopt_a.out", CutOutput(opt, 1887, 0));
    prompts.AnswerOpen(cut);
    Item("LoadNewGamessOutput")->trigger();
    ASSERT_TRUE(ws.log.Contains("##### The previous model is kept.")) << ws.log.Text();
    EXPECT_EQ(ws.mol.MaxAtmNum, 20);
    EXPECT_EQ(ws.mol.CaptionFileName, shown);
    EXPECT_EQ(form->windowTitle().toStdString(), std::string(ProgramVersion) + "     ..." + shown);
    Item("SummarizeEnergyChangesDuring1")->trigger();
    TForm100* summary = Window<TForm100>("Form100");
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->windowTitle().toStdString(), "Energy/Grad/Geometry Changes during Optimization  [ dvb_sp.out ]");
    EXPECT_EQ(summary->Edit5->text().toStdString(), ExtractFilePath(sp) + "dvb_sp_Opt");
    EXPECT_EQ(summary->ListBox1->count(), ws.results.gamess.FinalEnergyList.Count());
    summary->close();
    test::ProcessDeletes();
    EXPECT_EQ(prompts.PendingAnswers(), 0u);
}

}  // namespace
}  // namespace vexel
