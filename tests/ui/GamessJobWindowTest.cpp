// Execute Calculation through the options window on a loaded input, with a stand-in rungms that
// waits until the test lets it go: the window works while the job runs, cannot be closed, no
// other command loads a model, and the result comes back when it ends.
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "jobs/ui/GamessOptionsWindow.h"
#include "model/GamessInputReader.h"
#include "platform/FileIO.h"
#include "platform/ShellQuote.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

class GamessJobWindow : public StartedMainWindow {};

TEST_F(GamessJobWindow, ExecuteRunsWaitsWithTheWindowWorkingAndShowsTheResult) {
    VEXEL_REQUIRE_REAL_OUTPUT(input, "gamess-us-2017/dvb_sp.inp");
    VEXEL_REQUIRE_REAL_OUTPUT(output, "gamess-us-2017/dvb_sp.out");
    VEXEL_REQUIRE_REAL_OUTPUT(punch, "gamess-us-2017/dvb_sp.dat");
    form->RunModelStep([&](ModelContext& ctx) {
        ctx.mol.CurrentFileName = input;
        LoadGamessInput(ctx);
    });
    ASSERT_EQ(ws().mol.MaxAtmNum, 20);

    const std::string dir = GetCurrentDir() + "/gamess";
    ASSERT_TRUE(ForceDirectories(dir));
    Settings& s = ws().settings;
    s.Linux = true;
    s.WinGamessBase = dir;
    s.WinGamessExeName = "gamess.2017.x";
    ws().globals.WinGamessExeVer = "2017";
    WriteTempFile(dir + "/gamess.2017.x", "");
    // The stand-in holds the job until the file "go" appears (and gives up after a while, so
    // that a broken test cannot hang).
    const std::string go = dir + "/go";
    WriteTempFile(dir + "/rungms", "#!/bin/bash\n[ \"$1 $2\" = 'Vexel 2017' ] || exit 3\n"
                                   "for i in $(seq 1200); do [ -e " + ShellQuote(go) + " ] && break; sleep 0.05; done\n"
                                   "mkdir -p scratch\ncp " + ShellQuote(punch) + " scratch/Vexel.dat\n"
                                   "cat " + ShellQuote(output) + "\n");
    ::chmod((dir + "/rungms").c_str(), 0755);

    Item("WinGamess1")->trigger();
    TForm12* w = Window<TForm12>("Form12");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Button1->isEnabled());
    EXPECT_EQ(w->Edit7->text().toStdString(), "dvb_sp");

    bool checked = false;
    QTimer::singleShot(0, [&] {
        checked = true;
        EXPECT_TRUE(ws().gamess.JobRunning);
        EXPECT_FALSE(w->Button1->isEnabled());
        EXPECT_FALSE(w->Button2->isEnabled());
        EXPECT_FALSE(w->Button6->isEnabled());
        EXPECT_TRUE(w->Button9->isEnabled());
        // Neither window closes under the job, and no menu command runs.
        EXPECT_FALSE(w->close());
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(form->close());
        const size_t asked = prompts.History().size();
        Item("LoadNewGamessOutput")->trigger();
        EXPECT_EQ(prompts.History().size(), asked);
        // The job has not printed its output yet: Monitor loads nothing (whether or not the
        // script has opened the output by now).
        w->Button9->click();
        EXPECT_TRUE(ws().log.Contains(": nothing is loaded. ###"));
        EXPECT_EQ(ws().mol.MaxAtmNum, 20);
        WriteTempFile(go, "");
    });
    w->Button1->click();
    EXPECT_TRUE(checked);
    EXPECT_FALSE(ws().gamess.JobRunning);
    EXPECT_TRUE(ws().log.Contains("GAMESS Energy Calculation has started."));
    EXPECT_TRUE(ws().log.Contains("*** Exit code of the job : 0 ***"));
    EXPECT_TRUE(ws().log.Contains("Execution of GAMESS terminated normally"));
    EXPECT_TRUE(ws().log.Contains("FName: " + dir + "/Vexel.out"));
    EXPECT_GT(ws().mol.MaxAtmNum, 0);
    EXPECT_EQ(ReadFileBytes(dir + "/Vexel/dvb_sp.out"), ReadFileBytes(output));
    EXPECT_TRUE(FileExists(dir + "/Vexel/dvb_sp.inp"));
    EXPECT_TRUE(FileExists(dir + "/Vexel/dvb_sp.dat"));
    ProcessDeletes();
    EXPECT_EQ(Window<TForm12>("Form12"), nullptr);
    EXPECT_TRUE(ItemEnabled("WinGamess1"));
    EXPECT_TRUE(ws().menu.Save.Enabled);
}

}  // namespace
}  // namespace vexel::test
