#include "jobs/GamessJobRun.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

#include "jobs/GamessInputWriter.h"
#include "jobs/GamessOptionRules.h"
#include "jobs/GamessOptionsOpening.h"
#include "jobs/JobRunner.h"
#include "model/PdbLoader.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/ShellQuote.h"
#include "platform/Text.h"
#include "platform/Version.h"
#include "results/GamessOutputLoader.h"
#include "results/ImaginaryFrequency.h"
#include "results/MarkerScan.h"
#include "results/OptimizationSummary.h"
#include "results/PunchNormalModes.h"
#include "settings/ProgramLocations.h"
#include "settings/ProgramPaths.h"

namespace vexel {

namespace {

enum class RunMode { Child, Independent, None };

// 8: the run mode of the window.
RunMode ChosenRunMode(const ControlModel& m) {
    if (m.Checked("CheckBox13")) return RunMode::None;
    if (m.Checked("RadioButton1")) return RunMode::Child;
    if (m.Checked("RadioButton2")) return RunMode::Independent;
    return RunMode::None;
}

// The RUNTYP the written input asks for: the applied preview text's, else the window's.
std::string JobRuntyp(const GamessOptions& f) {
    const TStringList& preview = f.env.session.GamessInputPreview;
    return preview.Empty() ? f.Controls.Text("ComboBox4") : RunTypeOfText(preview);
}

void StartLines(Log& log, const std::string& runtyp, bool childShell) {
    if (runtyp == "OPTIMIZE")
        log.Add(childShell ? "*** GAMESS Geometry Optimization has started."
                           : "GAMESS Geometry Optimization has started.");
    else if (runtyp == "SADPOINT")
        log.Add("GAMESS Transition Search has started.");
    else if (runtyp == "ENERGY")
        log.Add("GAMESS Energy Calculation has started.");
    else if (runtyp == "IRC")
        log.Add("GAMESS IRC Calculation has started.");
    else if (runtyp == "HESSIAN") {
        log.Add("GAMESS Hessian Calculation and");
        log.Add("Harmonic Vibrational Analysis has started.");
    } else if (runtyp == "RAMAN")
        log.Add("GAMESS Raman Calculation has started.");
}

// The files of a run in its job folder.
struct JobFiles {
    std::string Output, OutputCopy, MonitorCopy, Punch;
    // Firefly's job script keeps the last punch as PUNCH.OLD before the program starts, and
    // the punch is read back only after the script has gone on to copy the output, so it is
    // left to the script.
    bool PunchRotatedByScript = false;
};

JobFiles FilesOf(const GamessOptions& f, const std::string& J, bool firefly) {
    JobFiles files;
    files.Output = J + "/Vexel.out";
    files.OutputCopy = J + "/Vexel.out_2";
    files.MonitorCopy = J + "/CopyVexel.out";
    if (firefly) {
        files.Punch = J + "/PUNCH";
        files.PunchRotatedByScript = true;
    } else {
        // The bash job leaves the punch in the scratch folder, not in "restart".
        files.Punch = GamessScratchFolder(J, f.env.settings.USERSCR) + "/Vexel.dat";
    }
    return files;
}

// An output, output copy or punch file of an earlier run is never read back as this run's.
bool RemoveEarlierResults(Log& log, const JobFiles& files) {
    std::vector<std::string> paths = {files.Output, files.OutputCopy, files.MonitorCopy};
    if (!files.PunchRotatedByScript) paths.push_back(files.Punch);
    return RemoveEarlierOutputs(log, paths);
}


ProcessOptions ScriptRun(const std::string& shell, const std::string& J) {
    return ShellScriptRun(shell, J + "/Vexel.sh", J);
}

void SetRunButtons(ControlModel& m, bool running) {
    m.SetEnabled({"Button1", "Button2", "Button6"}, !running);
    m.SetEnabled("Button9", running);
}

// The scratch folder of the job script neither is the job folder, by its name or on disk (a
// full path to it, a link to it), nor lies above it.
bool IsScratchFolderOfItsOwn(const std::string& J, const std::string& userscr) {
    if (!IsUsableScratchFolder(userscr)) return false;
    namespace fs = std::filesystem;
    std::error_code ec1, ec2;
    const fs::path job = fs::weakly_canonical(fs::path(J), ec1);
    const fs::path scratch = fs::weakly_canonical(fs::path(GamessScratchFolder(J, userscr)), ec2);
    if (ec1 || ec2) return true;  // nothing on disk to compare: the name alone decides
    // A folder above the job folder is a prefix of its path.
    const auto [s, j] = std::mismatch(scratch.begin(), scratch.end(), job.begin(), job.end());
    return s != scratch.end();
}

// The copies the job script makes into the result folder "Vexel" under the base name.
std::vector<std::string> ResultFolderCopies(const std::string& J, const GamessScriptValues& v) {
    const bool firefly = IsFireflySet(v.Set);
    std::vector<std::string> exts = {".inp", ".out", firefly ? ".pun" : ".dat"};
    if (v.SavedPointRun) exts.push_back(firefly ? ".irc" : ".trj");
    std::vector<std::string> paths;
    for (const std::string& ext : exts) paths.push_back(J + "/Vexel/" + v.BaseName + ext);
    return paths;
}

// When each copy was last written, to tell the copies of this run from those of an earlier
// one of the same base name.
using CopyTimes = std::vector<std::optional<std::filesystem::file_time_type>>;

CopyTimes TimesOf(const std::vector<std::string>& paths) {
    CopyTimes times;
    for (const std::string& p : paths) {
        std::error_code ec;
        const auto t = std::filesystem::last_write_time(p, ec);
        times.push_back(ec ? std::nullopt : std::optional(t));
    }
    return times;
}

// A copy that failed (the program left no such file, a name too long, a full disk) is said,
// since the job itself may still have ended well.
void ReportMissingCopies(Log& log, const std::vector<std::string>& paths, const CopyTimes& before) {
    const CopyTimes after = TimesOf(paths);
    for (size_t i = 0; i < paths.size(); ++i) {
        if (after[i] && after[i] != before[i]) continue;
        log.Add("### " + paths[i] + " was not written by the job: that result is not kept in the result folder. ###");
    }
}

// The child-process run: the job waited for, then its results read back.
void RunChild(GamessOptions& f, GamessRunContext& run, const GamessScriptValues& v, const std::string& runtyp,
              std::string jobGroup) {
    const std::string& J = v.UnixFolder;
    const bool firefly = IsFireflySet(v.Set);
    ResultsContext& rc = run.rc;
    ModelContext& ctx = rc.model;
    GamessResults& g = rc.gamess();
    Log& log = ctx.log;
    ControlModel& m = f.Controls;
    const std::string savedName = ctx.mol.CurrentFileName;
    // 1
    g.FinalEnergyList.Clear();
    g.MP2EnergyList.Clear();
    g.MaxGradList.Clear();
    g.RMSGradList.Clear();
    SetRunButtons(m, true);
    const JobFiles files = FilesOf(f, J, firefly);
    bool started = false;
    const std::vector<std::string> copies = ResultFolderCopies(J, v);
    const CopyTimes copiesBefore = TimesOf(copies);
    if (RemoveEarlierResults(log, files)) {
        // 2 to 5: the wait sleeps between looks and keeps the windows working.
        WaitedJob job;
        job.Process = ScriptRun(run.Shell, J);
        job.Running = &f.env.jobs.JobRunning;
        job.WhileWaiting = run.WhileWaiting;
        job.Announce = [&] {
            StartLines(log, runtyp, true);
            log.Add("*** Please wait patiently. ***");
        };
        job.FinishedLine = "Calculation has finished.";
        // 8: a failed start is logged by the runner.
        started = RunJobWaiting(job, log).Started;
        if (started) ReportMissingCopies(log, copies, copiesBefore);
    }
    // 6
    SetRunButtons(m, false);
    if (!started) {
        log.Add("### The job did not run: nothing is read back and the model is kept. ###");
    } else if (!FileExists(files.OutputCopy)) {
        ctx.prompts.Message("WARNING: Failed to find \"Vexel.out_2\".");
        log.Add("### The job script did not finish (" + files.OutputCopy +
                " is missing): nothing is read back and the model is kept. ###");
    } else {
        const std::string output = firefly ? files.OutputCopy : files.Output;
        if (!HasBegunLine(output)) {
            log.Add("### " + output +
                    " shows no begun GAMESS or Firefly run: nothing is read back and the model is kept. ###");
        } else {
            ReadGamessJobResults(f, rc, output, files.Punch, jobGroup);
        }
    }
    // 9
    if (!ctx.menu.SummarizeEnergyChangesDuring1.Enabled && rc.results.hooks.CloseForm100)
        rc.results.hooks.CloseForm100();
    ctx.mol.CurrentFileName = savedName;
    SetCaptionFromFileName(ctx, savedName);
}

void RunIndependent(GamessOptions& f, const GamessRunContext& run, const std::string& J, bool firefly,
                    const std::string& runtyp) {
    Log& log = run.rc.model.log;
    if (!RemoveEarlierResults(log, FilesOf(f, J, firefly))) return;
    if (StartJob(ScriptRun(run.Shell, J), log)) StartLines(log, runtyp, false);
}

std::string WithoutTrailingSlash(std::string dir) {
    while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    return dir;
}

}  // namespace

// Stops at the begun line, which comes early.
bool HasBegunLine(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (ContainsNoCase(line, "EXECUTION OF GAMESS BEGUN") || ContainsNoCase(line, "EXECUTION OF FIREFLY BEGUN") ||
            ContainsNoCase(line, "EXECUTION OF PC GAMESS BEGUN"))
            return true;
    }
    return false;
}

GamessScriptSet GamessScriptSetOf(const GamessOptions& f) {
    const Settings& s = f.env.settings;
    const bool firefly = f.env.jobs.FireflyMode;
    return ChooseGamessScriptSet(firefly, s.Linux, s.WineskinApp,
                                 firefly ? f.env.drives.FireflyWindowsExe : f.env.drives.GamessWindowsExe);
}

std::string GamessUsJobFolder(const Settings& s, const GamessJobState& jobs, bool shell) {
    if (!shell) return WithoutTrailingSlash(s.WinGamessBase);
    return WithoutTrailingSlash(!jobs.WinGamessBaseUnix.empty() ? jobs.WinGamessBaseUnix : UnixFolder(s.WinGamessBase));
}

std::string GamessJobFolder(const GamessOptions& f, GamessScriptSet set) {
    const Settings& s = f.env.settings;
    const GamessJobState& jobs = f.env.jobs;
    const bool firefly = IsFireflySet(set);
    if (!firefly) return GamessUsJobFolder(s, jobs, IsShellSet(set));
    if (!IsShellSet(set)) return WithoutTrailingSlash(firefly ? s.GamessBase : s.WinGamessBase);
    const std::string& unix = firefly ? jobs.GamessBaseUnix : jobs.WinGamessBaseUnix;
    return WithoutTrailingSlash(!unix.empty() ? unix : UnixFolder(firefly ? s.GamessBase : s.WinGamessBase));
}

GamessScriptValues GamessScriptValuesOf(const GamessOptions& f, const std::string& baseName) {
    const Settings& s = f.env.settings;
    const ControlModel& m = f.Controls;
    GamessScriptValues v;
    v.Set = GamessScriptSetOf(f);
    const bool firefly = IsFireflySet(v.Set);
    v.Mac = s.WineskinApp;
    v.BaseName = baseName;
    v.UnixFolder = GamessJobFolder(f, IsShellSet(v.Set) ? v.Set
                                                        : (firefly ? GamessScriptSet::FireflyShell
                                                                   : GamessScriptSet::GamessUsShell));
    v.WinFolder = WithoutTrailingSlash(firefly ? s.GamessBase : s.WinGamessBase);
    v.ExeName = firefly ? s.GamessExeName : s.WinGamessExeName;
    v.ExeVer = f.env.WinGamessExeVer;
    v.Cpus = IsSemiEmpiricalBasis(m.Text("ComboBox8")) ? 1 : s.NumCPU;
    v.Userscr = s.USERSCR;
    v.ProgramVersion = ProgramVersion;
    v.SavedPointRun = IsSavedPointRun(JobRuntyp(f));
    v.GugaCiVectors = m.Text("ComboBox3") == "MCSCF" && f.env.jobs.Mcscf.McscfCistep == "GUGA";
    v.DirectoryExists = [](const std::string& dir) { return DirectoryExists(dir); };
    return v;
}

bool WriteGamessJobScripts(GamessOptions& f, const GamessScriptValues& v) {
    const std::string J = IsShellSet(v.Set) ? v.UnixFolder : v.WinFolder;
    if (!DirectoryExists(J)) {
        f.env.prompts.Message("The job folder " + J + " does not exist: the job files are not written.");
        return false;
    }
    if (v.Set == GamessScriptSet::GamessUsShell && !IsScratchFolderOfItsOwn(J, v.Userscr)) {
        f.env.prompts.Message("The GAMESS (US) scratch folder $USERSCR (\"" + v.Userscr +
                              "\") is the GAMESS folder itself or a folder above it: the job script empties it of "
                              "\"Vexel.*\", the job's own input and script among them. Choose a folder of its own "
                              "under \"External Programs\". The job files are not written.");
        return false;
    }
    if (const std::string problem = GamessBatchValueProblem(v); !problem.empty()) {
        f.env.prompts.Message(problem);
        return false;
    }
    for (const GamessScriptFile& file : GamessJobScripts(v, f.env.log)) {
        const std::string path = ProgramPath(J, file.Name);
        std::string error;
        if (!WriteJobScript(path, GamessScriptBytes(file), file.Shell, &error)) {
            f.env.prompts.Message("The job file " + path + " cannot be written." +
                                  (error.empty() ? "" : "\r\n" + error));
            return false;
        }
    }
    return true;
}

void ReadGamessJobResults(GamessOptions& f, ResultsContext& rc, const std::string& outputPath,
                          const std::string& punchPath, const std::string& jobGroup) {
    const GamessJobState& jobs = f.env.jobs;
    ModelContext& ctx = rc.model;
    GamessResults& g = rc.gamess();
    const GamessRunKind kind{jobs.RunIsEnergy, jobs.RunIsOptimize, jobs.RunIsIRC, ctx.settings.exetyp};
    if (jobs.RunIsOptimize || jobs.RunIsEnergy || jobs.RunIsIRC) {
        ParseGamessOutput(rc, outputPath, kind);
        ctx.menu.Save.Enabled = true;
    } else if (jobs.RunIsHessian) {
        ParseGamessOutput(rc, outputPath, kind);
        if (!g.GamessTerminatedNormally) return;
        CheckImgFreq(g.GamessOutLines, g.Marks, ctx.log);
        // The group the job was written with: the load has just reset the model's to "C1".
        if (jobGroup == "C1") {
            // The punch is this job's, not a file the user opened.
            ctx.session.PunchFromFile = false;
            // Intensities belong to the modes: none are read for a punch that was refused.
            if (ParseGamessPunch(rc, punchPath, true)) LoadCorrespondOutFile(rc, outputPath);
        } else {
            ctx.prompts.Message("Load Gamess Punch for Normal Mode of Vibration");
        }
    }
}

void Button1Click(GamessOptions& f, GamessRunContext& run) {
    ControlModel& m = f.Controls;
    ModelContext& ctx = run.rc.model;
    SessionState& session = ctx.session;
    if (f.env.jobs.JobRunning) return;
    // 1, 2
    const std::string base = Trim(m.Text("Edit7"));
    if (ctx.mol.MaxAtmNum < 1 || base.empty()) {
        if (base.empty()) ctx.prompts.Message("Please specify the base file name.");
        return;
    }
    // The base name goes into the scripts and the result file names: nothing is written for a
    // name that a shell or a folder could read as more than a name.
    if (!IsSafeBaseName(base)) {
        ctx.prompts.Message("\"" + base + "\" cannot be a base file name.\r\n" + kBaseNameRule);
        return;
    }
    // 3
    if (m.Checked("CheckBox6") && !m["Memo1"].Items.empty()) session.IfreezList = IfreezListFromMemo(m["Memo1"].Items);
    // 4
    session.GamessBaseFileName = base;
    // 5, 6
    const GamessScriptValues v = GamessScriptValuesOf(f, base);
    if (!WriteGamessJobScripts(f, v)) return;
    const std::string runtyp = JobRuntyp(f);
    // 7
    if (!MakeGamessInput(f)) return;
    // 8, 9
    RunMode mode = ChosenRunMode(m);
    if (mode != RunMode::None && !IsShellSet(v.Set)) {
        ctx.prompts.Message("Linux-WINE Mode is off: \"Vexel.bat\" and the input are written for a Windows machine "
                            "in " + v.WinFolder + " and are not run here.");
        mode = RunMode::None;
    }
    const bool firefly = IsFireflySet(v.Set);
    if (mode == RunMode::Child)
        // The group goes by value: the read-back resets the session's.
        RunChild(f, run, v, runtyp, session.GamessGroup);
    else if (mode == RunMode::Independent)
        RunIndependent(f, run, v.UnixFolder, firefly, runtyp);
    FormClose(f);
}

void Button9Click(GamessOptions& f, ResultsContext& rc, const TIniFile* winPos) {
    const GamessScriptSet set = GamessScriptSetOf(f);
    const std::string J = GamessJobFolder(f, set);
    const std::string output = ProgramPath(J, "Vexel.out");
    const std::string copy = ProgramPath(J, "CopyVexel.out");
    Log& log = rc.log();
    // The copy of an earlier click never passes for the job's present state.
    if (FileExists(copy)) DeleteFile(copy);
    std::error_code ec;
    const bool copied = !FileExists(copy) && FileExists(output) &&
                        std::filesystem::copy_file(output, copy, std::filesystem::copy_options::overwrite_existing, ec);
    rc.model.mol.CurrentFileName = copy;
    if (!copied) {
        log.Add("### The output of the running job (" + output + ") cannot be copied yet: nothing is loaded. ###");
        return;
    }
    // A job that has not begun has printed no output yet; the loader would take the copy for
    // a file of another kind and empty the model.
    if (!HasBegunLine(copy)) {
        log.Add("### The running job has not begun its output yet: nothing is loaded. ###");
        return;
    }
    LoadGAMESS(rc);
    SummarizeEnergyChangesDuring1Click(rc, winPos);
}

}  // namespace vexel
