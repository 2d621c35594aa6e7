// The FMO output roads and the elongation roads in the table of damaged outputs.
#include <QLineEdit>
#include <QPushButton>

#include "elg/ui/ElgResultWindows.h"
#include "fmo/ui/OutputDifferenceWindow.h"
#include "tests/ui/WholeStateLoads.h"

namespace vexel::test {
namespace {

using T = WholeStateLoad;

// "Make FMO Output Difference" of output1 and the file, through its window. The first load of a
// row (nothing on show yet) reads the file by "Load GAMESS/FMO Output" instead: the model the
// command must leave on show when it is refused.
std::function<void(WholeStateLoad&, const std::string&)> FmoDifference(const char* output1) {
    // The file under test goes in as Output 2; Output 1 is a whole file, so a refusal that names
    // Output 2 can only come from the damage. The lambda keeps the bare pointer output1, which
    // must outlive the table: the rows pass a string literal.
    return [output1](WholeStateLoad& t, const std::string& path) {
        // The atom count tells the two loads of a row apart: zero atoms means that the first
        // output is still to come. The first output must therefore leave atoms on show, or the
        // second call would take this branch too and never run the difference.
        if (t.ws().mol.MaxAtmNum == 0) {
            T::MenuItem("LoadFMOoutputout1")(t, path);
            return;
        }
        t.Item("MakeFMODifferenceFile1")->trigger();
        TForm120* window = t.form->findChild<TForm120*>();
        // A fatal assertion returns from this lambda only. It keeps the lines below from using a
        // null pointer, but does not by itself stop the caller.
        ASSERT_NE(window, nullptr);
        // Both braced pairs deduce to the same type, const char* and std::string, which the
        // initializer list needs. Button3 takes Output 1 and Button4 takes Output 2.
        for (const auto& [button, file] : {std::pair{"Button3", T::FileOf(output1)}, std::pair{"Button4", path}}) {
            QPushButton* browse = window->findChild<QPushButton*>(button);
            ASSERT_NE(browse, nullptr);
            // The answer has to be in place before the click: click() runs the connected slots
            // before it returns, so the dialog is asked for inside that call.
            t.prompts.AnswerOpen(file);
            browse->click();
        }
        QPushButton* create = window->findChild<QPushButton*>("Button1");
        ASSERT_NE(create, nullptr);
        // Qt ignores click() on a disabled button. Without this check the row would go on with no
        // difference ever asked for, and an unchanged state would say nothing about the command.
        ASSERT_TRUE(create->isEnabled());
        create->click();
    };
}

// "Visualize Local Vibration": the window's Browse, which reads the output as the model and then
// its local modes.
std::function<void(WholeStateLoad&, const std::string&)> LocalVibration() {
    return [](WholeStateLoad& t, const std::string& path) {
        // The road runs once for the first output and again for the damaged one; the second call
        // uses the window again if the form still holds it.
        if (!t.form->findChild<TForm180*>()) t.Item("VisualizeLocalVib1")->trigger();
        TForm180* window = t.form->findChild<TForm180*>();
        ASSERT_NE(window, nullptr);
        // Button names belong to their window: Button1 browses here, while in the difference
        // window it makes the difference.
        QPushButton* browse = window->findChild<QPushButton*>("Button1");
        ASSERT_NE(browse, nullptr);
        t.prompts.AnswerOpen(path);
        browse->click();
    };
}

// Closes the charts a whole FMO output opens: "Load GAMESS/FMO Output" is offered only without
// them.
void CloseFmoCharts(WholeStateLoad&) {
    // The list is returned by value, so closing windows does not disturb the walk. Classes are
    // matched by their full meta-object name, so a chart class renamed or moved to another
    // namespace would be passed over without an error and stay open.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && (top->inherits("vexel::TForm110") || top->inherits("vexel::TForm142") ||
                                 top->inherits("vexel::PairChartWindow")))
            top->close();
}

// A macro and not a constant, because the rows join it to the literal before it at compile time,
// which a const char* variable does not allow.
#define PAIRS_KEPT "##### The previous model and its pair results are kept.\n"

std::vector<LoadRow> FmoRows() {
    const char* fmo = "gamess-fmo-5.5/5awl-fmo.out";
    const char* addH = "gamess-fmo-5.5/5awl-addH.out";
    // The damaged copy lies in a folder of its own, so the input its model comes from has to be
    // copied there with it.
    const std::vector<const char*> fmoInput{"gamess-fmo-5.5/5awl-fmo.inp"};
    // This item needs the charts of the first output closed, so its rows use the Open step to
    // close windows. The two rows through LoadNewGamessOutput leave that step out and keep the
    // charts open during the refusal.
    const auto load = T::MenuItem("LoadFMOoutputout1");
    return {
        {"FMO output cut inside its pair table", load, addH, fmo, {.Lines = 22200},
         "Warning : The output ends inside row 18 of the pair table of line 22062 after 1 of its 17 pairs; the table "
         "is not read.\n" PAIRS_KEPT,
         fmoInput, {}, CloseFmoCharts},
        {"FMO output cut inside its DeltaQ table", load, addH, fmo, {.Lines = 22350},
         "Warning : The output ends inside the DeltaQ table of line 22340 after 9 of the 22 fragments of its pair "
         "table; the table is not read.\n" PAIRS_KEPT,
         fmoInput, {}, CloseFmoCharts},
        {"FMO output with a pair value that is no number", load, addH, fmo,
         {.Edits = {{22100, "-4.675", "-4.6x5"}}},
         "##### The output cannot be read: '-4.6x5' is not a valid floating point value\n"
         "##### The previous model is kept.\n",
         fmoInput, {}, CloseFmoCharts},
        // A pair printed twice keeps its last row: the output is taken whole.
        {"FMO output with a pair row doubled", load, addH, fmo, {.Doubled = {22100}}, "", fmoInput,
         [](WholeStateLoad& t) {
             const FmoResultSet& r = t.ws().fmoResults;
             EXPECT_TRUE(r.PairTableReadLast);
             EXPECT_EQ(r.PIEDA_NumFrag, 22);
             // The expectations above do not stop the lambda, so the size is tested before the
             // table is indexed.
             if (r.PIEDA_Tot.Rows() == 22) {
                 EXPECT_DOUBLE_EQ(r.PIEDA_Tot[9][0], -5.562);
             }
             EXPECT_EQ(t.ws().mol.MaxAtmNum, 203);
             // Two phrases are needed to rule out a refusal: a cut table says "not read", while a
             // bad number says "cannot be read" and is caught by "previous model" alone.
             EXPECT_FALSE(t.ws().log.Contains("not read")) << t.ws().log.Text();
             EXPECT_FALSE(t.ws().log.Contains("previous model")) << t.ws().log.Text();
         },
         CloseFmoCharts},
        // An output that stops before its pair table holds none: its model (from its input) is taken.
        {"FMO output cut before its pair table", load, addH, fmo, {.Lines = 20000}, "", fmoInput,
         [](WholeStateLoad& t) {
             EXPECT_FALSE(t.ws().fmoResults.PairTableReadLast);
             EXPECT_EQ(t.ws().mol.MaxAtmNum, 203);
             EXPECT_TRUE(t.ws().log.Contains("Warning : There is no PIEDA output!")) << t.ws().log.Text();
             EXPECT_TRUE(t.ws().log.Contains("Warning: The output does not end normally (it holds no \"TERMINATED "
                                             "NORMALLY\" line); it holds no pair results that are read."))
                 << t.ws().log.Text();
             EXPECT_FALSE(t.ws().log.Contains("previous model")) << t.ws().log.Text();
         },
         CloseFmoCharts},
        // A file of another program is no GAMESS output: the road says so and takes it.
        {"FMO output road given a Gaussian output", load, addH, "gaussian-09/dvb_sp.out", {}, "", {},
         [](WholeStateLoad& t) {
             EXPECT_TRUE(t.ws().log.Contains("Warning: Loaded file is not a GAMESS Output!")) << t.ws().log.Text();
             EXPECT_FALSE(t.ws().fmoResults.PairTableReadLast);
             // The difference command refuses the same file with the same warning, followed by the
             // line on the previous model. The absence of that line is what marks this load as
             // taken.
             EXPECT_FALSE(t.ws().log.Contains("previous model")) << t.ws().log.Text();
         },
         CloseFmoCharts},
        {"FMO difference with Output 2 cut inside its pair table", FmoDifference(fmo), addH, fmo, {.Lines = 22200},
         "Warning : Output 2 ends inside row 18 of the pair table of line 22062 after 1 of its 17 pairs; no "
         "difference is made.\n##### The previous model is kept.\n",
         fmoInput, {}, CloseFmoCharts},
        {"FMO difference with Output 2 cut inside its DeltaQ table", FmoDifference(fmo), addH, fmo, {.Lines = 22350},
         "Warning : Output 2 ends inside the DeltaQ table of line 22340 after 9 of the 22 fragments of its pair "
         "table; no difference is made.\n##### The previous model is kept.\n",
         fmoInput, {}, CloseFmoCharts},
        {"FMO difference with a pair value of Output 2 that is no number", FmoDifference(fmo), addH, fmo,
         {.Edits = {{22100, "-4.675", "-4.6x5"}}},
         "##### Output 2 cannot be read: '-4.6x5' is not a valid floating point value\n"
         "##### The previous model is kept.\n",
         fmoInput, {}, CloseFmoCharts},
        {"FMO difference with Output 2 of another program", FmoDifference(fmo), addH, "gaussian-09/dvb_sp.out", {},
         "Warning: Loaded file is not a GAMESS Output!\n##### The previous model is kept.\n", {}, {}, CloseFmoCharts},
        // Both outputs whole: the difference is taken, and only then its chart opens.
        {"FMO difference of two whole outputs", FmoDifference(fmo), addH, fmo, {}, "", fmoInput,
         [](WholeStateLoad& t) {
             const FmoResultSet& r = t.ws().fmoResults;
             EXPECT_EQ(r.PIEDA2_NumFrag, 22);
             // The name is made of both file names. They are equal because the copy keeps the name
             // of its file.
             EXPECT_EQ(r.OutputDiffName, "5awl-fmo_-_5awl-fmo");
             if (r.PIEDA_Tot.Rows() == 22) {
                 // Both outputs are the same run, so the pair that holds -5.562 in the single
                 // output gives -5.562 - (-5.562) = 0. A table left over from one output would
                 // show here.
                 EXPECT_DOUBLE_EQ(r.PIEDA_Tot[9][0], 0.0);
             }
             EXPECT_TRUE(r.Form110IsOpen);
             EXPECT_FALSE(t.ws().log.Contains("previous model")) << t.ws().log.Text();
             int charts = 0;
             // Only visible windows count, since a closed Qt window can live on hidden. The charts
             // of the first output were closed before this load, so one found here belongs to the
             // difference.
             for (QWidget* top : QApplication::topLevelWidgets())
                 if (top->isVisible() && top->inherits("vexel::TForm110")) {
                     ++charts;
                     EXPECT_EQ(top->windowTitle().toStdString(),
                               "PIEDA (Pair Interaction Energy Decomposition Analysis) of 5awl-fmo_-_5awl-fmo : "
                               "Fragment #1 : TYR001");
                 }
             // The title is compared only for a chart that is found, so without this count a
             // missing chart would pass.
             EXPECT_EQ(charts, 1);
         },
         CloseFmoCharts},
        {"FMO output cut inside its pair table, through the GAMESS output road with the charts open",
         T::MenuItem("LoadNewGamessOutput"), addH, fmo, {.Lines = 22200},
         "Warning : The output ends inside row 18 of the pair table of line 22062 after 1 of its 17 pairs; the table "
         "is not read.\n" PAIRS_KEPT,
         fmoInput},
        {"FMO output with a pair value that is no number, through the GAMESS output road with the charts open",
         T::MenuItem("LoadNewGamessOutput"), addH, fmo, {.Edits = {{22100, "-4.675", "-4.6x5"}}},
         "##### The output cannot be read: '-4.6x5' is not a valid floating point value\n"
         "##### The previous model is kept.\n",
         fmoInput},
        {"Local vibration of an optimisation cut inside a geometry", LocalVibration(), "gamess-us-2017/dvb_sp.out",
         "gamess-us-2017/dvb_gopt_a.out", {.Lines = 2117},
         "##### The geometry of the output cannot be read: The output ends inside geometry step 2, the block of line "
         "2112, after 3 of its 10 atoms.\n##### The previous model is kept.\n"},
    };
}

#undef PAIRS_KEPT

// GoogleTest calls FmoRows while it registers the tests, before a fixture exists, so the function
// may only build values and lambdas and must not touch a window.
INSTANTIATE_TEST_SUITE_P(Fmo, WholeStateLoad, ::testing::ValuesIn(FmoRows()), RowName);

}  // namespace
}  // namespace vexel::test
