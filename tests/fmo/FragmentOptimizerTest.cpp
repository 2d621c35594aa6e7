// "Simple Optimization of FMO Fragment": the runs over crambin's fragments with a stand-in
// rungms (GAMESS itself is not installed), the job script, the read-back and the refusals.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fmo/FragmentOptimizer.h"
#include "platform/ShellQuote.h"
#include "platform/Text.h"
#include "tests/fmo/CrambinWorld.h"
#include "tests/fmo/StandInRungms.h"
#include "tests/support/TestData.h"

namespace vexel::test {
namespace {

namespace fs = std::filesystem;

class FragmentRuns : public CrambinWorld {
protected:
    void SetUp() override {
        CrambinWorld::SetUp();
        job = TempDir() + "/gamess";
        fs::create_directories(job);
        w.settings.WinGamessBase = job;
        w.settings.WinGamessExeName = "gamess.00.x";
        w.settings.Linux = true;
        w.settings.USERSCR = "scratch";
        WriteTempFile(job + "/gamess.00.x", "");
    }
    // Crambin fragmented, the definer on fragment f and the stand-in in place.
    bool Ready(int f = 1) {
        // A missing structure file gives an empty path. That and a failed fragmentation both
        // return false, and the tests skip on it before they touch the definer.
        const std::string pdb = RealOutput("gamess-fmo-5.5/1crn-addH.pdb");
        if (pdb.empty() || !Fragment(pdb)) return false;
        Definer(f);
        StandIn();
        return true;
    }
    // The script is rewritten on each Ready, so a test may delete it afterwards to play a missing
    // rungms. It needs the execute bit because the job script starts it as ./rungms, not through a
    // shell given by name.
    void StandIn() {
        WriteTempFile(job + "/rungms", FragmentStandInRungms(RealOutput("gamess-us-2017/dvb_sp.out")));
        ::chmod((job + "/rungms").c_str(), 0755);
    }
    // One word per job, in the order the jobs start: "located\nsp\n" makes the first job converge
    // and the second one not. Without this file the jobs report a located geometry.
    void Modes(const std::string& lines) { WriteTempFile(job + "/standin.modes", lines); }
    // Each job adds one line holding its atom count, so the size of the result is the number of
    // jobs started. If no job ran the file cannot be opened, getline fails at once and the result
    // is empty.
    std::vector<std::string> Calls() {
        std::ifstream in(job + "/standin.calls");
        std::vector<std::string> calls;
        for (std::string l; std::getline(in, l);) calls.push_back(l);
        return calls;
    }
    // Builds a new environment over the fixture's state for each run. WhileWaiting is the one
    // point where a test can act while a job is under way.
    FragmentRunEnv RunEnv() {
        return FragmentRunEnv{.ctx = w.Context(),
                              .jobs = jobs,
                              .WinGamessExeVer = "00",
                              .WhileWaiting = [this] {
                                  // Latched with ||, because JobRunning is false again once the
                                  // run has returned and could not be checked then.
                                  runningSeen = runningSeen || jobs.JobRunning;
                                  // An empty std::function throws when called, and most tests
                                  // leave this one unset.
                                  if (whileWaiting) whileWaiting();
                              }};
    }
    // kind is the index in RadioGroup2: 0 runs the chosen fragment alone, 1 the range between
    // ComboBox9 and ComboBox10, 2 all fragments. The call returns after the last job, so tests can
    // check results right behind it.
    void Execute(int kind) {
        opt.Controls.SetItemIndex("RadioGroup2", kind);
        FragmentRunEnv env = RunEnv();
        Button4Click(opt, *definer, env);
    }
    // from and to are fragment numbers counted from 1, both included; the caps are not part of the
    // sizes.
    std::vector<int> FragmentSizes(int from, int to) {
        std::vector<int> sizes;
        for (int f = from; f <= to; ++f) sizes.push_back(static_cast<int>(w.mol.FMO_Frag[static_cast<size_t>(f - 1)].size()));
        return sizes;
    }
    // Counts lines equal to the whole text, not lines that merely contain it; each match adds 1.
    int Logged(const std::string& line) {
        int n = 0;
        for (const std::string& l : w.log.Lines()) n += l == line;
        return n;
    }

    std::string job;
    GamessJobState jobs;
    FragmentOptimizer opt;
    // Set as soon as one wait callback sees a running job, and not reset between two Execute calls
    // of a test.
    bool runningSeen = false;
    // Optional hook of a test, called on each wait after runningSeen has been updated.
    std::function<void()> whileWaiting;
};

TEST_F(FragmentRuns, SingleFragmentCapsFragmentTenAndMovesItsFreeAtoms) {
    if (!Ready(10)) GTEST_SKIP() << "crambin (gamess-fmo-5.5/1crn-addH.pdb) not found; skipped";
    opt.Controls.SetChecked("CheckBox7", false);  // only the atoms at the cuts stay
    // A copy, since the run writes the new coordinates into the same vector.
    const std::vector<double> before = w.mol.AtomX;
    definer->Controls.SetText("Edit1", "1");
    Execute(0);
    EXPECT_EQ(Calls(), std::vector<std::string>{"26"});  // 24 atoms and 2 cap hydrogens
    // Either sign of a start will do: if the job is over before a callback sees it, runningSeen
    // stays false and the log line has to show it.
    EXPECT_TRUE(runningSeen || Logged("Fragment Optimization has started.") == 1);
    EXPECT_EQ(Logged("*** Exit code of the job : 0 ***"), 1);
    EXPECT_EQ(Logged("*** Equilibrium Geometry Located ***"), 1);
    EXPECT_FALSE(jobs.JobRunning);
    // The free atoms moved by 0.5 Å; the frozen ones at the cuts (112 and 121) and all others stay.
    int moved = 0;
    // Each atom of the model must fall into one of two groups: shifted by 0.5 within 0.001, or
    // unchanged within 1e-9. A partial shift, or a shift outside fragment 10, fails in the else
    // branch with the atom's number.
    for (int32_t a = 1; a <= w.mol.MaxAtmNum; ++a) {
        const double dx = w.mol.AtomX[static_cast<size_t>(a - 1)] - before[static_cast<size_t>(a - 1)];
        if (std::fabs(dx - 0.5) < 1e-3) ++moved;
        else EXPECT_NEAR(dx, 0, 1e-9) << a;
    }
    // 24 atoms of the fragment less the 2 frozen ones; the 2 cap hydrogens are not atoms of the
    // model.
    EXPECT_EQ(moved, 22);
    EXPECT_NEAR(w.mol.AtomX[111], before[111], 1e-9);
    EXPECT_EQ(opt.job.IfreezList.Count(), 2);
    EXPECT_TRUE(w.session.IfreezList.Empty());  // the options' freeze list is not touched
    EXPECT_TRUE(fs::exists(job + "/Vexel/crambin.inp"));
    EXPECT_TRUE(fs::exists(job + "/Vexel/crambin.dat"));
    EXPECT_FALSE(opt.Controls.Enabled("Button5"));  // single runs leave "Abort Next Job" off
    EXPECT_TRUE(opt.Controls.Enabled("Button4"));
    // Opened in binary so that a carriage return would reach the check below instead of being
    // translated away.
    std::ifstream in(job + "/Vexel.inp", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().find('\r'), std::string::npos);
    // The charge 1 typed into Edit1 above. The blank after it matters: ICHARG=10 would not match.
    EXPECT_NE(text.str().find("ICHARG=1 "), std::string::npos);
}

TEST_F(FragmentRuns, RangeRunsAscendingWhicheverWayItIsGiven) {
    if (!Ready()) GTEST_SKIP() << "crambin not found; skipped";
    // The boxes count from 0, so index 4 is fragment 5 and index 2 is fragment 3: the range is
    // given backwards, yet fragment 3 has to run first.
    definer->Controls.UserSelectItem("ComboBox9", 4);
    definer->Controls.SetItemIndex("ComboBox10", 2);
    Execute(1);
    std::vector<std::string> expect;
    for (int n : FragmentSizes(3, 5)) expect.push_back(std::to_string(n));
    // Each fragment has one or two cut bonds, so its count is its size plus its caps.
    const std::vector<std::string> calls = Calls();
    ASSERT_EQ(calls.size(), 3u);
    // Only "greater than" is asked for, since the number of caps differs between fragments. Calls
    // and sizes are compared position by position, in ascending fragment order.
    for (size_t i = 0; i < 3; ++i) EXPECT_GT(StrToInt(calls[i]), StrToInt(expect[i])) << i;
    EXPECT_EQ(definer->Controls.Text("ComboBox9"), "5");  // left on the last fragment
    EXPECT_TRUE(definer->Controls.Checked("CheckBox2"));
    EXPECT_TRUE(opt.Controls.Enabled("Button5"));
}

TEST_F(FragmentRuns, AbortDuringFragmentFourStopsAfterItsJob) {
    if (!Ready()) GTEST_SKIP() << "crambin not found; skipped";
    // Indexes 1 and 8 give the range 2 to 9, so the third job belongs to fragment 4.
    definer->Controls.UserSelectItem("ComboBox9", 1);
    definer->Controls.SetItemIndex("ComboBox10", 8);
    Modes("located\nsp\n");  // fragment 3 is not converged: the range goes on
    ::setenv("SLOW", "3", 1);  // the job of fragment 4 lasts until the abort has been clicked
    whileWaiting = [this] {
        // Three calls mean that the job of fragment 4 has started. The click comes before LetGo,
        // so the job cannot finish before the abort has been asked for.
        if (Calls().size() == 3 && opt.Controls.Enabled("Button5")) {
            opt.Controls.UserClick("Button5");
            LetGo(job + "/go");
        }
    };
    Execute(1);
    ::unsetenv("SLOW");
    // Without the abort the range would go on to fragment 9 and make eight calls.
    EXPECT_EQ(Calls().size(), 3u);
    EXPECT_EQ(Logged("*** The geometry search is NOT converged. ***"), 1);
    ASSERT_FALSE(w.prompts.Messages().empty());
    EXPECT_EQ(w.prompts.Messages().back(), "Optimization has stopped at Fragment #4\r\nCheck " + job + "/Vexel.out.");
    EXPECT_TRUE(opt.Controls.Enabled("Button4"));
}

TEST_F(FragmentRuns, AllFortyThreeFragmentsAndAStaleOutputStopsTheRun) {
    if (!Ready()) GTEST_SKIP() << "crambin not found; skipped";
    Execute(2);
    EXPECT_EQ(Calls().size(), 43u);
    EXPECT_EQ(Logged("*** Equilibrium Geometry Located ***"), 43);
    // A job that writes nothing: the previous output was removed, so nothing is read back.
    fs::remove(job + "/standin.calls");
    // Fragment 1 converges and fragment 2 writes no output. With the calls file removed above, the
    // count starts again at zero; otherwise the two new jobs would make it 45.
    Modes("located\nnothing\n");
    Execute(2);
    EXPECT_EQ(Calls().size(), 2u);
    EXPECT_EQ(w.prompts.Messages().back(), "Optimization has stopped at Fragment #2\r\nCheck " + job + "/Vexel.out.");
}

TEST_F(FragmentRuns, WithoutTheStandInNothingIsReadBackAndTheRangeStops) {
    if (!Ready()) GTEST_SKIP() << "crambin not found; skipped";
    fs::remove(job + "/rungms");
    // ComboBox9 is still on fragment 1, so this gives the range 1 to 2, and a stop at fragment 1
    // shows that the second job was not tried.
    definer->Controls.SetItemIndex("ComboBox10", 1);
    Execute(1);
    // bash starts, but rungms is not there: the exit code is logged, nothing is read, and the
    // range stops as after an output that cannot be read.
    EXPECT_EQ(Logged("*** Exit code of the job : 127 ***"), 1);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(w.prompts.Messages().back(), "Optimization has stopped at Fragment #1\r\nCheck " + job + "/Vexel.out.");
}

TEST_F(FragmentRuns, LinuxModeOffWritesTheBatchFileAndRefusesToRunIt) {
    if (!Ready()) GTEST_SKIP() << "crambin not found; skipped";
    w.settings.Linux = false;
    Execute(0);
    EXPECT_TRUE(Calls().empty());
    ASSERT_TRUE(fs::exists(job + "/Vexel.bat"));
    std::ifstream in(job + "/Vexel.bat", std::ios::binary);
    std::string first;
    // The first line is read only to reach the second; it depends on the base folder, as "C:" does
    // in the batch file test below.
    std::getline(in, first);
    std::string second;
    std::getline(in, second);
    // getline cuts at the line feed and leaves the carriage return, which shows that the batch
    // file has Windows line ends.
    EXPECT_EQ(second, "@echo off\r");
    EXPECT_EQ(w.prompts.Messages().size(), 1u);
}

TEST_F(FragmentRuns, ValuesThatAreNoWholeNumbersWriteNothing) {
    if (!Ready()) GTEST_SKIP() << "crambin not found; skipped";
    // Written as it stands, this text would close the input group early. The value is therefore
    // refused before the input or the script is written, and Button4 is usable again for another
    // try.
    definer->Controls.SetText("Edit1", "1 $END");
    Execute(0);
    EXPECT_FALSE(fs::exists(job + "/Vexel.inp"));
    EXPECT_FALSE(fs::exists(job + "/Vexel.sh"));
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(w.prompts.Messages().size(), 1u);
    EXPECT_TRUE(opt.Controls.Enabled("Button4"));
}

TEST_F(FragmentRuns, TheModelsFileNameNeverReachesTheScript) {
    // Set before Ready, which fragments the model under this name. The quote would end a quoted
    // word in a shell, and the command in it would then leave a file named pwned behind.
    fileName = "x'$(touch pwned)'.pdb";
    if (!Ready()) GTEST_SKIP() << "crambin not found; skipped";
    Execute(0);
    EXPECT_EQ(Calls().size(), 1u);
    EXPECT_TRUE(fs::exists(job + "/Vexel/x'$(touch pwned)'.inp"));
    // Only names that begin with "pwned" count, since the copies kept under the model's own name
    // contain the word further in.
    for (const auto& e : fs::recursive_directory_iterator(TempDir()))
        EXPECT_EQ(e.path().filename().string().find("pwned") == 0, false) << e.path();
    std::ifstream in(job + "/Vexel.sh");
    std::stringstream script;
    script << in.rdbuf();
    EXPECT_EQ(script.str().find("pwned"), std::string::npos);
}

TEST_F(FragmentRuns, AfterThePanelClosesTheRunsFindNoFragment) {
    if (!Ready()) GTEST_SKIP() << "crambin not found; skipped";
    FormClose(*windows.Form156);  // NumFrag 0 and FMO_Frag empty; the combos still list 43
    Execute(2);
    EXPECT_TRUE(Calls().empty());
    // One message for the whole run, not one for each of the 43 entries still in the combos.
    EXPECT_EQ(w.prompts.Messages(), std::vector<std::string>{"No FMO fragment"});
    Execute(1);
    EXPECT_EQ(w.prompts.Messages().size(), 2u);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(FragmentRuns, VerboseSavesTheThreeListsHere) {
    if (!Ready(10)) GTEST_SKIP() << "crambin not found; skipped";
    w.menu.Verbose1.Checked = true;
    Execute(0);
    std::ifstream in("CapAtoms.txt", std::ios::binary);
    std::stringstream caps;
    caps << in.rdbuf();
    // Fragment 10 has 24 atoms, so its two caps are numbered 25 and 26, one per line with Windows
    // line ends.
    EXPECT_EQ(caps.str(), "25\r\n26\r\n");
    EXPECT_TRUE(fs::exists("XRef.txt"));
    EXPECT_TRUE(fs::exists("FreezeList.txt"));
}

TEST(FragmentJobScript, TheBatchFileOfAWindowsMachine) {
    // The callback stands for the check whether a folder exists, so both forms of the batch file
    // can be built without a Windows disk.
    const auto lines = [](bool folders) {
        return FragmentJobBatchFile("C:\\GAMESS", "gamess.00.exe", "00", "prot",
                                    [folders](const std::string&) { return folders; })
            .Lines();
    };
    const std::vector<std::string> fresh = lines(false);
    EXPECT_EQ(fresh, (std::vector<std::string>{"C:", "@echo off", "echo GAMESS (US) job created by Vexel 27.6.1.64",
                                                "mkdir \"C:\\GAMESS\\scr\"", "cd \"C:\\GAMESS\"",
                                                "call rungms.bat Vexel 00 1 0 C:\\GAMESS\\Vexel.out",
                                                "mkdir \"C:\\GAMESS\\Vexel\"", "copy Vexel.inp \"Vexel\\prot.inp\"",
                                                "copy Vexel.out \"Vexel\\prot.out\"",
                                                "copy scr\\Vexel.dat \"Vexel\\prot.dat\"", "echo Job Vexel.inp finished."}));
    const std::vector<std::string> again = lines(true);  // scr and Vexel exist: five folders emptied
    // The two mkdir lines fall away and five pairs of cd and del come in: 11 - 2 + 10 = 19 lines.
    // The pairs start at index 3, so the fifth begins at 3 + 2 * 4 = 11.
    ASSERT_EQ(again.size(), fresh.size() - 2 + 10);
    EXPECT_EQ(again[3], "cd \"C:\\GAMESS\\scr\"");
    EXPECT_EQ(again[4], "del Vexel.*");
    EXPECT_EQ(again[11], "cd \"C:\\GAMESS\\restart\"");
}

TEST(FragmentJobScript, EveryValueIsQuoted) {
    const TStringList l = FragmentJobShellScript("/tmp/it's here", "00 ; rm -rf ~");
    EXPECT_EQ(l[0], "#!/bin/bash");
    EXPECT_EQ(l[1], "echo 'GAMESS (US) job created by Vexel 27.6.1.64'");
    // Inside single quotes bash takes every character literally except the quote itself, so the
    // quote is written as close, escaped quote, reopen.
    EXPECT_EQ(l[2], "cd '/tmp/it'\\''s here'");
    // The version text stays a single argument, so its semicolon does not start a second command.
    // In bash >& sends both output and errors to Vexel.out.
    EXPECT_EQ(l[3], "./rungms Vexel '00 ; rm -rf ~' '1' >& Vexel.out");
}

}  // namespace
}  // namespace vexel::test
