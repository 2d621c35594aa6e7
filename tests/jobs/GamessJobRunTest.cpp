// Execute Calculation end to end with stand-in programs: the job files, the run and its wait,
// the results read back into the model, and the runs whose results must not be read.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "jobs/GamessJobRun.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "tests/jobs/GamessJobWorld.h"

namespace vexel::test {
namespace {

// Fixture for whole runs. The water model is in place when a test body starts, so a kept model
// shows as O, H, H and a model read from an output shows as another atom count, such as 10 for
// divinylbenzene.
class GamessJobRun : public GamessJobWorld {
protected:
    // Flat ammonia, four atoms to match the nh3_ts_ir output and punch. The Hessian tests put it
    // in place of the water because the punch is checked against the atom count of the model.
    void Ammonia() {
        Model({{"N", 0, 0, 0}, {"H", -0.488, 0.846, 0}, {"H", -0.488, -0.846, 0}, {"H", 0.977, 0, 0}});
    }
    void SetUp() override {
        GamessJobWorld::SetUp();
        ExampleWater();
    }
    // True only for exactly rwxr-xr-x. The mask drops the file type bits, so a regular file's
    // 0100755 becomes 0755 and passes, while 0644 or 0700 fails. A missing file fails at stat and
    // gives false.
    bool Executable(const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 && (st.st_mode & 0777) == 0755;
    }
    // For the monitor button: the given line was logged and the atoms are still those of the
    // water. The file name is not looked at here, unlike in ExpectWaterKept.
    void ExpectCopyRefused(const std::string& line) {
        EXPECT_TRUE(w.log.Contains(line)) << line;
        EXPECT_EQ(w.mol.MaxAtmNum, 3);
        EXPECT_EQ(w.mol.AtomSymbol, (std::vector<std::string>{"O", "H", "H"}));
    }
    // The model as the test made it: three atoms of water.
    void ExpectWaterKept() {
        EXPECT_EQ(w.mol.MaxAtmNum, 3);
        EXPECT_EQ(w.mol.AtomSymbol, (std::vector<std::string>{"O", "H", "H"}));
        // The name is part of the kept model: loading an output through the monitor button sets it
        // to the path of the file read, so a changed name would give away a load.
        EXPECT_EQ(w.mol.CurrentFileName, "C:\\mols\\water.pdb");
    }
};

TEST_F(GamessJobRun, GamessUsOptimisationRunsWaitsAndComesBackAsTheModel) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-us-2017/dvb_gopt_a.out");
    VEXEL_REQUIRE_REAL_OUTPUT(dat, "gamess-us-2017/dvb_gopt_a.dat");
    StandInRungms(out, dat, "OPTIMIZE");
    OpenJob(false);
    Execute();

    const Log& log = w.log;
    for (const char* line : {"*** GAMESS Geometry Optimization has started.", "*** Please wait patiently. ***",
                             "Calculation has finished.", "*** Exit code of the job : 0 ***",
                             "Execution of GAMESS terminated normally", "*** GAMESS (US) Output ***",
                             "*** Equilibrium Geometry Located ***"})
        EXPECT_TRUE(log.Contains(line)) << line;
    EXPECT_TRUE(results.gamess.GamessTerminatedNormally);
    EXPECT_TRUE(w.session.HasGamessPreciseCoords);
    EXPECT_EQ(w.mol.MaxAtmNum, 10);  // the symmetry-unique atoms of divinylbenzene from the output
    EXPECT_TRUE(w.menu.Save.Enabled);
    EXPECT_FALSE(jobs.JobRunning);
    EXPECT_EQ(runningSeen, waits > 0);  // marked running for as long as it was waited for
    // The caller's file name and caption come back.
    EXPECT_EQ(w.mol.CurrentFileName, "C:\\mols\\water.pdb");
    // The result folder holds the input, output and punch under the base name.
    EXPECT_EQ(ReadFileBytes(GamessDir() + "/Vexel/job1.out"), ReadFileBytes(out));
    EXPECT_EQ(ReadFileBytes(GamessDir() + "/Vexel/job1.dat"), ReadFileBytes(dat));
    // The input has no recorded file to compare with, so the copy in the result folder is held
    // against the one the job ran from.
    EXPECT_EQ(ReadFileBytes(GamessDir() + "/Vexel/job1.inp"), ReadFileBytes(GamessDir() + "/Vexel.inp"));
    for (const char* script : {"/Vexel.sh", "/CopyVexelOut.sh", "/chmod.sh"})
        EXPECT_TRUE(Executable(GamessDir() + script)) << script;
    EXPECT_TRUE(f->Closed);
    // Button9 is the monitor button, which loads the output of a running job, so it must be off
    // once the job is over. Button1 must be usable again for the next one.
    EXPECT_FALSE(f->Controls.Enabled("Button9"));
    EXPECT_TRUE(f->Controls.Enabled("Button1"));
}

TEST_F(GamessJobRun, FireflyOptimisationReadsTheOutputCopyOfItsFolder) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "firefly-8.0/dvb_gopt_a.out");
    StandInFirefly(out, "OPTIMIZE");
    // The punch of an earlier job is kept aside by the job script, never taken for this one's.
    WriteFileAtomically(FireflyDir() + "/PUNCH", "earlier punch\n");
    OpenJob(true);
    Execute();
    EXPECT_EQ(ReadFileBytes(FireflyDir() + "/PUNCH.OLD"), "earlier punch\n");
    EXPECT_FALSE(FileExists(FireflyDir() + "/PUNCH"));
    EXPECT_TRUE(w.log.Contains("*** Exit code of the job : 0 ***"));
    EXPECT_TRUE(w.log.Contains("*** Firefly Output ***"));
    EXPECT_TRUE(w.log.Contains("Execution of GAMESS terminated normally"));
    EXPECT_TRUE(w.log.Contains("*** Equilibrium Geometry Located ***"));
    EXPECT_EQ(w.mol.MaxAtmNum, 10);
    // CR LF kept in the copies of the output.
    EXPECT_EQ(ReadFileBytes(FireflyDir() + "/Vexel/job1.out"), ReadFileBytes(out));
    // "Vexel.out_2" is the copy the script makes after the program ends, and the read-back depends
    // on it: without that file nothing is read.
    EXPECT_EQ(ReadFileBytes(FireflyDir() + "/Vexel.out_2"), ReadFileBytes(out));
    EXPECT_TRUE(FileExists(FireflyDir() + "/Vexel/job1.inp"));
}

TEST_F(GamessJobRun, HessianBringsTheNormalModesOfThePunchAndTheImaginaryMode) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-us-2017/nh3_ts_ir.out");
    VEXEL_REQUIRE_REAL_OUTPUT(dat, "gamess-us-2017/nh3_ts_ir.dat");
    Ammonia();
    // A semi-empirical basis runs on one processor whatever NumCPU says.
    StandInRungms(out, dat, "HESSIAN", "1");
    ControlModel& m = OpenJob(false, "HESSIAN");
    m.SelectItem("ComboBox8", "AM1");
    Execute();

    EXPECT_TRUE(w.log.Contains("GAMESS Hessian Calculation and"));
    EXPECT_TRUE(w.log.Contains("Harmonic Vibrational Analysis has started."));
    EXPECT_TRUE(w.log.Contains("There is Only ONE Imaginary Frequency at Normal Mode #1"));
    EXPECT_EQ(w.mol.MaxAtmNum, 4);
    const VibrationData& v = results.vib;
    // Three modes for each atom: 4 atoms give 12 entries, in the frequencies and in the
    // intensities alike.
    ASSERT_EQ(v.VibFreq.size(), 12u);
    // Entry 0 is the mode the log calls #1, since the log counts from one. It is the imaginary
    // one, yet it is held as a positive number.
    EXPECT_DOUBLE_EQ(v.VibFreq[0], 825.17612);
    ASSERT_EQ(v.VibIRInt.size(), 12u);
    EXPECT_DOUBLE_EQ(v.VibIRInt[0], 21.64357);
    EXPECT_TRUE(w.session.GamessPunchParsed);
    // The punch was taken from the job that just ran, not from a file the user picked, and the
    // session keeps the two apart.
    EXPECT_FALSE(w.session.PunchFromFile);
    EXPECT_TRUE(w.menu.NormalModeViewer1.Enabled);
    EXPECT_EQ(ReadFileBytes(GamessDir() + "/Vexel/job1.dat"), ReadFileBytes(dat));
}

TEST_F(GamessJobRun, HessianPunchOfAnotherMoleculeIsRefusedBeforeTheModesChange) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-us-2017/nh3_ts_ir.out");
    // The output is ammonia's but the punch is divinylbenzene's, so the output is read as usual
    // and only the punch has to be turned down.
    VEXEL_REQUIRE_REAL_OUTPUT(dat, "gamess-us-2017/dvb_ir.dat");
    Ammonia();
    StandInRungms(out, dat, "HESSIAN", "1");
    ControlModel& m = OpenJob(false, "HESSIAN");
    m.SelectItem("ComboBox8", "AM1");
    // Marker values: two entries cannot be mistaken for the 12 modes of ammonia. If the reader
    // cleared or filled the list before checking the block's length, they would be gone below.
    results.vib.VibFreq = {1.0, 2.0};
    Execute();
    EXPECT_EQ(w.mol.MaxAtmNum, 4);
    EXPECT_TRUE(
        w.log.Contains("##### Normal modes not read: the normal-mode block has 1265 lines where 4 atoms need 62."));
    EXPECT_EQ(results.vib.VibFreq, (std::vector<double>{1.0, 2.0}));
    EXPECT_FALSE(w.session.GamessPunchParsed);
}

TEST_F(GamessJobRun, HessianOfASymmetricMoleculeAsksForThePunch) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-us-2017/nh3_ts_ir.out");
    VEXEL_REQUIRE_REAL_OUTPUT(dat, "gamess-us-2017/nh3_ts_ir.dat");
    Ammonia();
    StandInRungms(out, dat, "HESSIAN", "1");
    ControlModel& m = OpenJob(false, "HESSIAN");
    m.SelectItem("ComboBox8", "AM1");
    // The only difference from the plain Hessian run above, which reads the very same punch
    // without asking. With the CS group chosen the program asks for the punch instead.
    m.SelectItem("ComboBox27", "CS");
    Execute();
    EXPECT_EQ(w.prompts.Messages(), (std::vector<std::string>{"Load Gamess Punch for Normal Mode of Vibration"}));
    // No modes may be taken from the punch of the job, although it is there and its size fits the
    // model.
    EXPECT_TRUE(results.vib.VibFreq.empty());
}

TEST_F(GamessJobRun, JobsWhoseOutputShowsNoBegunRunKeepTheModel) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-us-2017/dvb_gopt_a.out");
    struct Case {
        const char* Name;
        bool WriteRungms;
        int Mode;  // of the stand-in
        const char* ExitLine;
    };
    const std::vector<Case> cases = {
        // The stand-in refuses the run (it checks the processors against "4").
        {"failed job", true, 0755, "*** Exit code of the job : 3 ***"},
        {"rungms missing", false, 0, "*** Exit code of the job : 127 ***"},
        {"rungms not executable", true, 0644, "*** Exit code of the job : 126 ***"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Emptied for each case, or the lines logged by the case before would satisfy the checks
        // of this one.
        w.log.Clear();
        DeleteFile(GamessDir() + "/rungms");
        if (c.WriteRungms) {
            StandInRungms(out, "", "OPTIMIZE", "4");
            ::chmod((GamessDir() + "/rungms").c_str(), static_cast<mode_t>(c.Mode));
        }
        OpenJob(false);
        Execute();
        EXPECT_TRUE(w.log.Contains("Calculation has finished."));
        EXPECT_TRUE(w.log.Contains(c.ExitLine));
        EXPECT_TRUE(w.log.Contains("### " + GamessDir() +
                                   "/Vexel.out shows no begun GAMESS or Firefly run: nothing is read back and the "
                                   "model is kept. ###"));
        // That line comes from reading an output, so its absence shows that the reader was not let
        // loose on a file with no begun run.
        EXPECT_FALSE(w.log.Contains("Execution of GAMESS terminated"));
        ExpectWaterKept();
        EXPECT_TRUE(f->Closed);
        ReleaseGamessOptions(jobs);
    }
}

TEST_F(GamessJobRun, StaleResultsOfAnEarlierRunAreNeverReadAsNew) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-us-2017/dvb_gopt_a.out");
    VEXEL_REQUIRE_REAL_OUTPUT(dat, "gamess-us-2017/dvb_gopt_a.dat");
    const std::string old = ReadFileBytes(out);
    // Plants a complete recorded output under each name that a run leaves behind, the punch
    // included. Its content would be accepted as a good result, so only removing or replacing the
    // files keeps it out of the model.
    auto plant = [&] {
        ForceDirectories(GamessDir() + "/scratch");
        for (const char* name : {"/Vexel.out", "/Vexel.out_2", "/CopyVexel.out", "/scratch/Vexel.dat"})
            WriteFileAtomically(GamessDir() + name, old);
    };

    // A job that dies before its script copies the output: "Vexel.out_2" of the earlier run
    // is gone, so there is nothing to read.
    plant();
    StandInRungms(out, dat, "OPTIMIZE", "2", "kill -9 $PPID; exit 9\n");
    OpenJob(false);
    Execute();
    EXPECT_EQ(w.prompts.Messages(), (std::vector<std::string>{"WARNING: Failed to find \"Vexel.out_2\"."}));
    EXPECT_TRUE(w.log.Contains("### The job script did not finish (" + GamessDir() +
                               "/Vexel.out_2 is missing): nothing is read back and the model is kept. ###"));
    ExpectWaterKept();
    // These two were planted as well. They must be gone even though the script was cut short, so
    // the clean-up cannot depend on the script reaching its end.
    EXPECT_FALSE(FileExists(GamessDir() + "/CopyVexel.out"));
    EXPECT_FALSE(FileExists(GamessDir() + "/scratch/Vexel.dat"));
    ReleaseGamessOptions(jobs);

    // A job whose program never runs: the earlier output is not taken for its own.
    plant();
    DeleteFile(GamessDir() + "/rungms");
    OpenJob(false);
    Execute();
    ExpectWaterKept();
    // This time the script does run to its end and "Vexel.out" is written anew, without a begun
    // run in it. Had the planted text survived, it would have been read as this job's result.
    EXPECT_NE(ReadFileBytes(GamessDir() + "/Vexel.out"), old);
    EXPECT_FALSE(FileExists(GamessDir() + "/scratch/Vexel.dat"));
}

TEST_F(GamessJobRun, IndependentRunStartsAndReadsNothingBack) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-us-2017/dvb_gopt_a.out");
    StandInRungms(out, "", "OPTIMIZE");
    ControlModel& m = OpenJob(false);
    m.UserClick("RadioButton2");
    // Stops here if the click did not take: the job would then be waited for, and the checks below
    // would fail for a misleading reason.
    ASSERT_TRUE(m.Checked("RadioButton2"));
    Execute();
    EXPECT_TRUE(w.log.Contains("GAMESS Geometry Optimization has started."));
    // The leading stars belong to the run that is waited for; the independent one logs the same
    // words without them. Both forms are checked so that one cannot pass for the other.
    EXPECT_FALSE(w.log.Contains("*** GAMESS Geometry Optimization has started."));
    EXPECT_FALSE(w.log.Contains("Calculation has finished."));
    // Execute must return without a single wait, so the output may still be unwritten at this
    // point and there is nothing to read back.
    EXPECT_EQ(waits, 0);
    ExpectWaterKept();
    EXPECT_TRUE(f->Closed);
}

TEST_F(GamessJobRun, JustMakeWritesTheInputAndScriptsAndRunsNothing) {
    ControlModel& m = OpenJob(true);
    m.UserClick("CheckBox13");
    Execute();
    EXPECT_TRUE(FileExists(FireflyDir() + "/INPUT"));
    EXPECT_TRUE(Executable(FireflyDir() + "/Vexel.sh"));
    EXPECT_TRUE(Executable(FireflyDir() + "/CopyVexelOut.sh"));
    EXPECT_FALSE(FileExists(FireflyDir() + "/Vexel.out"));
    EXPECT_FALSE(w.log.Contains("Calculation has finished."));
    // The base name is remembered in the session even though no job ran. A refused base name, by
    // contrast, leaves it empty.
    EXPECT_EQ(w.session.GamessBaseFileName, "job1");
    EXPECT_TRUE(f->Closed);
}

TEST_F(GamessJobRun, WithTheLinuxModeOffBatchFilesAreWrittenAndNotRun) {
    w.settings.Linux = false;
    OpenJob(false);
    Execute();
    // Asserted, not expected, because the next line indexes the first message.
    ASSERT_EQ(w.prompts.Messages().size(), 1u);
    EXPECT_EQ(w.prompts.Messages()[0], "Linux-WINE Mode is off: \"Vexel.bat\" and the input are written for a Windows "
                                       "machine in " + GamessDir() + " and are not run here.");
    const std::string bat = ReadFileBytes(GamessDir() + "/Vexel.bat");
    // The CR LF at both ends makes the call a line of its own. The folder is written as it stands
    // and only the separator before "Vexel.out" is a backslash.
    EXPECT_NE(bat.find("\r\ncall rungms.bat Vexel.inp 2017 2 " + GamessDir() + "\\Vexel.out\r\n"), std::string::npos);
    EXPECT_TRUE(FileExists(GamessDir() + "/CopyVexelOut.bat"));
    EXPECT_TRUE(w.log.Contains("WinGamessExeVer: 2017"));
    EXPECT_FALSE(FileExists(GamessDir() + "/Vexel.sh"));
    EXPECT_FALSE(FileExists(GamessDir() + "/Vexel.out"));
    EXPECT_TRUE(FileExists(GamessDir() + "/Vexel.inp"));
    EXPECT_TRUE(f->Closed);
}

TEST_F(GamessJobRun, BaseNamesThatAreNoSafeNameWriteNothing) {
    struct Case {
        const char* Typed;
        const char* Message;
    };
    // A null message means only that exactly one message is shown, whatever its text. The name of
    // blanks gets the message for a missing name, not the one about forbidden characters, so
    // emptiness is tested first.
    const std::vector<Case> cases = {
        {"x\"$(touch pwned)\"",
         "\"x\"$(touch pwned)\"\" cannot be a base file name.\r\nThe base file name may hold only letters, digits and "
         "the characters . _ - +\r\n(no blank, no folder separator, not starting with a dot or a \"-\", at most 240 "
         "characters)."},
        {"a/b", nullptr},
        {"x;touch pwned", nullptr},
        {"-rf",
         "\"-rf\" cannot be a base file name.\r\nThe base file name may hold only letters, digits and the characters "
         ". _ - +\r\n(no blank, no folder separator, not starting with a dot or a \"-\", at most 240 characters)."},
        {"   ", "Please specify the base file name."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        w.prompts = ScriptedPrompts{};
        // OpenFor instead of OpenJob, because the base name is what this test types itself.
        ControlModel& m = OpenFor(false);
        m.SetText("Edit7", c.Typed);
        Execute();
        ASSERT_EQ(w.prompts.Messages().size(), 1u);
        if (c.Message) {
            EXPECT_EQ(w.prompts.Messages()[0], c.Message);
        }
        EXPECT_FALSE(f->Closed);
        // "pwned" is the file the typed text would create if a shell ever ran it. It is looked for
        // here in the GAMESS folder and below in the test's folder.
        for (const char* name : {"/Vexel.sh", "/CopyVexelOut.sh", "/chmod.sh", "/Vexel.inp", "/pwned"})
            EXPECT_FALSE(FileExists(GamessDir() + name)) << name;
        EXPECT_FALSE(FileExists(TempDir() + "/pwned"));
        EXPECT_TRUE(w.session.GamessBaseFileName.empty());
        // A refused name leaves the window open, so each pass has to close and release it before
        // the next one opens its own.
        Button2Click(*f);
        ReleaseGamessOptions(jobs);
    }
}

TEST_F(GamessJobRun, FoldersWithQuotesAndCommandTextRunAsPlainFolders) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-us-2017/dvb_gopt_a.out");
    VEXEL_REQUIRE_REAL_OUTPUT(dat, "gamess-us-2017/dvb_gopt_a.dat");
    // One folder name with a blank, both kinds of quotes and both forms of command substitution.
    // Unless the scripts quote it as plain text, the folder is not found or a "touch" is run.
    w.settings.WinGamessBase = TempDir() + "/it's $(touch pwned) `touch pwned2` \"q\"";
    w.settings.USERSCR = "my scratch";
    ASSERT_TRUE(ForceDirectories(w.settings.WinGamessBase));
    std::string extra = "mkdir -p 'my scratch'\ncp " + ShellQuote(dat) + " 'my scratch'/Vexel.dat\n";
    StandInRungms(out, "", "OPTIMIZE", "2", extra);
    OpenJob(false);
    Execute();
    EXPECT_EQ(w.mol.MaxAtmNum, 10);
    EXPECT_EQ(ReadFileBytes(GamessDir() + "/Vexel/job1.dat"), ReadFileBytes(dat));
    // These files would appear if the command text in the folder name had been run. Both folders
    // are searched because the place depends on the working folder of the shell.
    for (const char* name : {"/pwned", "/pwned2"}) {
        EXPECT_FALSE(FileExists(TempDir() + name)) << name;
        EXPECT_FALSE(FileExists(GamessDir() + name)) << name;
    }
}

TEST_F(GamessJobRun, MonitorLoadsAFreshCopyOfTheRunningOutputOnly) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-us-2017/dvb_gopt_a.out");
    VEXEL_REQUIRE_REAL_OUTPUT(other, "gamess-us-2017/nh3_ts_ir.out");
    // The window is opened but Execute is not called: the test plays the running job by writing
    // "Vexel.out" itself, one stage at a time.
    OpenJob(false);
    const std::string copy = GamessDir() + "/CopyVexel.out";
    // One click on the monitor button, with a results context built anew for each click.
    auto monitor = [&] {
        ResultsContext rc = Rc();
        Button9Click(*f, rc, nullptr);
    };
    // No output yet: the copy of an earlier click is not loaded in its place.
    WriteFileAtomically(copy, ReadFileBytes(other));
    monitor();
    // The old copy is deleted even though no new one can be made. Left in place, the ammonia
    // output could be loaded as if it were the running job's.
    EXPECT_FALSE(FileExists(copy));
    ExpectCopyRefused("### The output of the running job (" + GamessDir() +
                      "/Vexel.out) cannot be copied yet: nothing is loaded. ###");
    // An output that has not begun: nothing is loaded, the model stays.
    WriteFileAtomically(GamessDir() + "/Vexel.out", "stand-in rungms: starting\n");
    monitor();
    ExpectCopyRefused("### The running job has not begun its output yet: nothing is loaded. ###");
    // The job's output so far: copied now and loaded.
    WriteFileAtomically(GamessDir() + "/Vexel.out", ReadFileBytes(out));
    // The ammonia copy is planted again, so the byte comparison after the click proves that it was
    // replaced and not merely left there.
    WriteFileAtomically(copy, ReadFileBytes(other));
    monitor();
    EXPECT_EQ(ReadFileBytes(copy), ReadFileBytes(out));
    // Unlike after Execute, the name of the copy stays as the model's file name.
    EXPECT_EQ(w.mol.CurrentFileName, copy);
    EXPECT_EQ(w.mol.MaxAtmNum, 10);
    EXPECT_GT(results.gamess.FinalEnergyList.Count(), 1);
    EXPECT_TRUE(w.log.Contains("FinalEnergyList.Count : " + IntToStr(results.gamess.FinalEnergyList.Count())));
}

TEST_F(GamessJobRun, AJobWhoseScriptCannotBeStartedReadsNothingBack) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-us-2017/dvb_gopt_a.out");
    StandInRungms(out, "", "OPTIMIZE");
    // A complete output under the name that the read-back looks for. If it were left after the
    // failed start, it would be taken for the result of this job.
    WriteFileAtomically(GamessDir() + "/Vexel.out_2", ReadFileBytes(out));  // of an earlier job
    for (const bool independent : {false, true}) {
        SCOPED_TRACE(independent ? "independent" : "child");
        w.log.Clear();
        ControlModel& m = OpenJob(false);
        if (independent) m.UserClick("RadioButton2");
        Execute(TempDir() + "/no such shell");
        EXPECT_TRUE(w.log.Contains("Create Process : *** FAILED ***"));
        EXPECT_TRUE(w.log.Contains("Cannot start " + TempDir() + "/no such shell"));
        // Only the run that is waited for has a read-back to call off, so only it logs this line.
        // The independent run must not.
        EXPECT_EQ(w.log.Contains("### The job did not run: nothing is read back and the model is kept. ###"),
                  !independent);
        EXPECT_FALSE(w.log.Contains("has started."));
        // Gone although no script ever ran, so the removal has to come from Execute itself, before
        // the start is tried.
        EXPECT_FALSE(FileExists(GamessDir() + "/Vexel.out_2"));
        ExpectWaterKept();
        EXPECT_TRUE(f->Controls.Enabled("Button1"));
        EXPECT_FALSE(f->Controls.Enabled("Button9"));
        EXPECT_TRUE(f->Closed);
        ReleaseGamessOptions(jobs);
    }
}

TEST_F(GamessJobRun, FireflyRamanReadsTheOutputAndSaysThePunchIsMissing) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "firefly-8.0/dvb_raman.out");
    StandInFirefly(out, "RAMAN");
    OpenJob(true, "RAMAN");
    Execute();
    EXPECT_TRUE(w.log.Contains("GAMESS Raman Calculation has started."));
    EXPECT_TRUE(w.log.Contains("Execution of GAMESS terminated normally"));
    EXPECT_TRUE(w.log.Contains("##### The punch file cannot be read: " + FireflyDir() + "/PUNCH"));
    EXPECT_GT(w.mol.MaxAtmNum, 3);  // the model of the output
    // The output was read and gave the model, but it does not fill the modes: after this run they
    // are expected from the punch, and there is none.
    EXPECT_TRUE(results.vib.VibFreq.empty());
    EXPECT_FALSE(w.session.GamessPunchParsed);
}

TEST_F(GamessJobRun, NothingHappensWithoutAtomsOrUnderARunningJob) {
    OpenJob(false);
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running ? "running" : "no atoms");
        // Only the count is changed and the atom lists stay as they are. The first pass has no
        // atoms and no job, the second has atoms and a job, so each guard is tested without the
        // other.
        w.mol.MaxAtmNum = running ? 3 : 0;
        jobs.JobRunning = running;
        Execute();
        // Both cases return silently: no message, no files, and the window stays open.
        EXPECT_TRUE(w.prompts.Messages().empty());
        EXPECT_FALSE(FileExists(GamessDir() + "/Vexel.sh"));
        EXPECT_FALSE(FileExists(GamessDir() + "/Vexel.inp"));
        EXPECT_FALSE(f->Closed);
    }
    // The flag was set by hand and no job will clear it, so it is put back before the fixture is
    // taken down.
    jobs.JobRunning = false;
}

// The job script empties the scratch folder of "Vexel.*" before rungms starts. A scratch
// folder that is the GAMESS folder itself (or above it) would lose the job's input and script
// there: the job is refused before anything is written.
TEST_F(GamessJobRun, ScratchFolderThatIsTheJobFolderIsRefused) {
    // Has to exist for "scratch/.." to resolve and for the link below to have a place.
    ForceDirectories(GamessDir() + "/scratch");
    // A link that by its text lies two levels below the GAMESS folder but leads back to it.
    // Comparing path texts would let it through; only the resolved folder shows the match.
    std::filesystem::create_symlink(GamessDir(), GamessDir() + "/scratch/back");
    // An empty name, relative names that stay, climb or go out and come back in, absolute names
    // with and without a closing slash, and the link. All but ".." resolve to the GAMESS folder
    // itself; ".." is the one above it.
    const std::vector<std::string> cases = {"",  ".",  "..", "./", "scratch/..", "../" + ExtractFileName(GamessDir()),
                                            GamessDir(), GamessDir() + "/", "scratch/back"};
    for (const std::string& userscr : cases) {
        SCOPED_TRACE(userscr);
        w.prompts = ScriptedPrompts{};
        w.settings.USERSCR = userscr;
        // Both names match "Vexel.*", one in the GAMESS folder and one in the folder above, so
        // emptying either place would delete its file and fail the checks below.
        const std::string own = GamessDir() + "/Vexel.keep";
        const std::string above = ExtractFileDir(GamessDir()) + "/Vexel.keep";
        WriteFileAtomically(own, "kept\n");
        WriteFileAtomically(above, "kept\n");
        OpenJob(false);
        Execute();
        ASSERT_EQ(w.prompts.Messages().size(), 1u);
        EXPECT_EQ(w.prompts.Messages()[0],
                  "The GAMESS (US) scratch folder $USERSCR (\"" + userscr +
                      "\") is the GAMESS folder itself or a folder above it: the job script empties it of "
                      "\"Vexel.*\", the job's own input and script among them. Choose a folder of its own under "
                      "\"External Programs\". The job files are not written.");
        for (const char* name : {"/Vexel.sh", "/CopyVexelOut.sh", "/chmod.sh", "/Vexel.inp"})
            EXPECT_FALSE(FileExists(GamessDir() + name)) << name;
        EXPECT_EQ(ReadFileBytes(own), "kept\n");
        EXPECT_EQ(ReadFileBytes(above), "kept\n");
        EXPECT_FALSE(f->Closed);
        Button2Click(*f);
        ReleaseGamessOptions(jobs);
    }
}

// The Windows batch files cannot carry a '"', a '%' or a control character in a folder or a
// program name, quoted or not: nothing is written for such a value.
TEST_F(GamessJobRun, BatchFilesRefuseValuesABatchLineCannotCarry) {
    w.settings.Linux = false;
    struct Case {
        bool Firefly;
        std::string Folder, Exe, Named;
    };
    // Named is how the message has to begin, which shows which value was turned down. In the
    // fourth case the folder "/ff" is fine and only the program name holds a quote.
    const std::vector<Case> cases = {
        {false, "/100%gamess", "gamess.2017.x", "The GAMESS (US) folder"},
        {false, "/q\"x", "gamess.2017.x", "The GAMESS (US) folder"},
        {false, "/line\r\nbreak", "gamess.2017.x", "The GAMESS (US) folder"},
        {true, "/ff", "fire\"fly.exe", "The Firefly program"},
        {true, "/ff%", "firefly.exe", "The Firefly folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Folder + " " + c.Exe);
        w.prompts = ScriptedPrompts{};
        const std::string dir = TempDir() + c.Folder;
        // The folder is really made, odd characters included, so a missing folder cannot be the
        // cause of the refusal.
        ASSERT_TRUE(ForceDirectories(dir));
        (c.Firefly ? w.settings.GamessBase : w.settings.WinGamessBase) = dir;
        (c.Firefly ? w.settings.GamessExeName : w.settings.WinGamessExeName) = c.Exe;
        // Settings carry over from case to case: the GAMESS folder with the line break is still
        // set when the Firefly cases run. The message must name the Firefly value all the same, so
        // only the program in use is checked.
        OpenJob(c.Firefly);
        Execute();
        ASSERT_EQ(w.prompts.Messages().size(), 1u);
        const std::string said = w.prompts.Messages()[0];
        // Searching backwards from position 0 can match only at the start, so this tests the
        // beginning of the message.
        EXPECT_EQ(said.rfind(c.Named + " \"", 0), 0u) << said;
        EXPECT_NE(said.find("cannot be written into a batch file: it holds a double quote, a percent sign or a "
                            "control character. The job files are not written."),
                  std::string::npos)
            << said;
        for (const char* name : {"/Vexel.bat", "/CopyVexelOut.bat", "/Vexel.inp", "/INPUT"})
            EXPECT_FALSE(FileExists(dir + name)) << name;
        EXPECT_FALSE(f->Closed);
        Button2Click(*f);
        ReleaseGamessOptions(jobs);
    }
}

// A copy into the result folder that the job script could not make is said, although the job
// itself ended and its output is read.
TEST_F(GamessJobRun, CopiesMissingFromTheResultFolderAreSaid) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-us-2017/dvb_gopt_a.out");
    // The stand-in leaves no punch in the scratch folder; a copy of an earlier run of the same
    // base name is no copy of this one.
    StandInRungms(out, "", "OPTIMIZE");
    ForceDirectories(GamessDir() + "/Vexel");
    // Same base name as the job below, so the file sits exactly where the new punch would go. Its
    // mere presence must not count as a copy made by this run.
    WriteFileAtomically(GamessDir() + "/Vexel/job1.dat", "earlier punch\n");
    OpenJob(false);
    Execute();
    EXPECT_TRUE(w.log.Contains("*** Exit code of the job : 0 ***"));
    // The missing punch copy does not hold back the rest: the output is still read and the model
    // replaced.
    EXPECT_EQ(w.mol.MaxAtmNum, 10);
    EXPECT_TRUE(w.log.Contains("### " + GamessDir() +
                               "/Vexel/job1.dat was not written by the job: that result is not kept in the result "
                               "folder. ###"));
    // The input and output copies were made, so the complaint has to be about the punch alone.
    for (const char* ext : {".inp", ".out"})
        EXPECT_FALSE(w.log.Contains("### " + GamessDir() + "/Vexel/job1" + ext + " was not written by the job: that "
                                    "result is not kept in the result folder. ###"))
            << ext;
}

}  // namespace
}  // namespace vexel::test
