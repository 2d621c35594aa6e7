// "Quit" ends the program itself whatever windows are open: the program runs as a process of its
// own, on a program folder of the test's, and a stand-in user (the driver loaded into it) opens
// windows through the menu and then chooses "Quit". The process must end, and with code 0. The
// same end is checked in this process too, through the main window and EndWithMainWindow.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/ui/Application.h"
#include "app/ui/MainForm.h"
#include "fmo/ui/LocalStructureTools.h"
#include "platform/ControlModel.h"
#include "tests/gl/ProgramRun.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

struct QuitCase {
    const char* name;
    std::vector<std::string> needs;  // real files the steps open, under the shared test data
    std::vector<std::string> steps;  // before "Quit"; "{0}", "{1}" stand for the files
    std::vector<std::string> windows;  // that must be open when "Quit" is chosen
};

std::vector<QuitCase> QuitCases() {
    using test::Step;
    const std::string fmo = "gamess-fmo-5.5/5awl-fmokit.out";
    return {
        {"the main window alone", {}, {}, {"MainForm"}},
        {"the PIEDA chart, local structure viewer #1 by fragment and its definer",
         {fmo},
         {Step({"open", "{0}"}), Step({"trigger", "LoadFMOoutputout1"}), Step({"trigger", "LocalStructureViewer1"}),
          Step({"click", "Form105", "by FMO Fragment / ELG Unit"})},
         {"Form110", "Form105"}},
        {"the PIEDA chart and its two-dimensional map, the Worksheet shown",
         {fmo},
         {Step({"open", "{0}"}), Step({"trigger", "LoadFMOoutputout1"}), Step({"click", "Form110", "2D Map"}),
          Step({"trigger", "ShowWorksheet"})},
         {"Form110", "Form118", "Form2"}},
        {"the GAMESS orbital viewer and the Worksheet",
         {"gamess-us-2017/dvb_gopt_a.out"},
         {Step({"open", "{0}"}), Step({"trigger", "LoadNewGamessOutput"}), Step({"trigger", "GAMESSMOViewer1"}),
          Step({"trigger", "ShowWorksheet"})},
         {"Form167", "Form2"}},
        {"the cube viewer and its multi-display windows",
         {"psi4-1.3.2/water-mo5-mo6.gaussian-layout.cube"},
         {Step({"open", "{0}"}), Step({"trigger", "GaussianCubeMOViewer1"}), Step({"trigger", "CUBEMOViewer1"}),
          Step({"click", "Form31", "Calculate All MO Lobes and Show in Multi Display"})},
         {"Form31", "Form64", "Form65"}},
    };
}

std::string WithFiles(std::string step, const std::vector<std::string>& files) {
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        if (const size_t at = step.find(mark); at != std::string::npos) step.replace(at, mark.size(), files[i]);
    }
    return step;
}

TEST(ProgramQuit, QuitEndsTheProgramWhateverWindowsAreOpen) {
    if (!test::ProgramAndDriverThere()) GTEST_SKIP() << test::kProgramAndDriverMissing;
    for (const QuitCase& c : QuitCases()) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> files;
        for (const std::string& n : c.needs) files.push_back(test::RealOutput(n));
        bool present = true;
        for (const std::string& f : files) present = present && !f.empty();
        if (!present) {
            std::printf("skipped \"%s\": its files are not in the shared test data\n", c.name);
            continue;
        }
        std::vector<std::string> steps;
        for (const std::string& s : c.steps) steps.push_back(WithFiles(s, files));
        steps.push_back("windows");
        steps.push_back(test::Step({"trigger", "Quit1"}));
        const test::ProgramRun run = test::RunProgramWithSteps(steps);
        ASSERT_TRUE(run.Started) << "the program did not start";
        for (const std::string& w : c.windows)
            EXPECT_NE(run.Output.find("driver: window " + w + "\n"), std::string::npos) << w << "\n" << run.Output;
        EXPECT_NE(run.Output.find("driver: trigger Quit1"), std::string::npos) << run.Output;
        EXPECT_TRUE(run.Ended) << "still running " << test::kProgramRunBoundMs / 1000 << " s after Quit\n" << run.Output;
        EXPECT_EQ(run.ExitCode, 0) << run.Output;
    }
}

// The same end inside this process: the main window wired as the program wires it, its message
// loop running, the windows of the fault open, then "Quit".
class QuitInThisProcess : public test::MainWindowFixture {};

TEST_F(QuitInThisProcess, QuitEndsTheMessageLoopWithThePiedaChartAndTheDefinerOpen) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-fmo-5.5/5awl-fmokit.out");
    Start();
    form->show();
    EndWithMainWindow(*qApp, *form);
    prompts.AnswerOpen(out);
    Item("LoadFMOoutputout1")->trigger();
    Item("ShowWorksheet")->trigger();
    Item("LocalStructureViewer1")->trigger();
    auto* tools = static_cast<LocalStructureTools*>(form->findChild<QObject*>("LocalStructureTools"));
    ASSERT_NE(tools, nullptr);
    tools->DefinerWindow()->Handle([](ControlModel& c) { c.UserSelectItem("RadioGroup1", 2); });
    test::PumpEvents();
    std::vector<std::string> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) open.push_back(w->objectName().toStdString());
    for (const char* w : {"Form110", "Form105", "Form2"})
        EXPECT_NE(std::find(open.begin(), open.end(), w), open.end()) << w;
    QTimer::singleShot(0, form.get(), [this] { Item("Quit1")->trigger(); });
    // Stops a loop that Quit did not end, so the test reports it rather than hangs.
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    bound.start(test::kProgramRunBoundMs);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace vexel
