/*
 * Runs one TINKER program in the TINKER folder and loads what it wrote. RunTinkerProgram goes
 * through fixed stages: refuse if busy, remove old outputs, copy the start structure, run and
 * wait, check the exit code, move the result to Vexel.xyz, and let ParseTinkerOutput read it. The
 * order matters, since each stage relies on the one before to tell a fresh result from an old one.
 */
#include "jobs/TinkerRunner.h"

#include <filesystem>
#include <system_error>

#include "jobs/JobRunner.h"
#include "jobs/TinkerMm3.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "settings/ProgramPaths.h"

namespace vexel {

const char* const kTinkerBusy = "### A TINKER run is still in progress: wait until it has finished. ###";

std::string TinkerWorkFile(const Settings& s, std::string_view name) { return ProgramPath(s.TinkerBase, name); }

std::string TinkerProgramPath(const Settings& s, const std::string& windowsName) {
    const std::string found =
        FindProgramInFolder(s.TinkerBase, windowsName, [](const std::string& p) { return FileExists(p); });
    // The result is not empty even if neither file exists: "Protein.exe" then gives "protein" in
    // the TINKER folder.
    return found.empty() ? TinkerWorkFile(s, LinuxProgramName(windowsName)) : found;
}

namespace {

// The error_code overload returns false instead of throwing, and overwriting is needed because an
// earlier run leaves its own copy.
bool CopyStart(const Settings& s, const std::string& to) {
    std::error_code ec;
    return std::filesystem::copy_file(TinkerWorkFile(s, kTinkerXyz), TinkerWorkFile(s, to),
                                      std::filesystem::copy_options::overwrite_existing, ec);
}

// An empty name means no redirection and must stay empty rather than become a path to the folder.
std::string InFolder(const Settings& s, const std::string& name) {
    return name.empty() ? std::string() : TinkerWorkFile(s, name);
}

}  // namespace

TinkerOutcome RunTinkerProgram(ModelContext& ctx, const TinkerProgramRun& run) {
    const Settings& s = ctx.settings;
    // Tested before anything is touched, since the removals below would hit the files of the run
    // in progress.
    if (ctx.session.TinkerRunning) {
        ctx.log.Add(kTinkerBusy);
        return TinkerOutcome::Refused;
    }
    // An old result is never read back as the new one.
    std::vector<std::string> stale;
    for (const std::string& name : run.StaleOutputs) stale.push_back(TinkerWorkFile(s, name));
    if (!run.Result.empty()) stale.push_back(TinkerWorkFile(s, run.Result));
    if (!RemoveEarlierOutputs(ctx.log, stale)) return TinkerOutcome::Refused;
    // A missing backup copy is only a warning; the run does not depend on it.
    if (!run.KeepStartAs.empty() && !CopyStart(s, run.KeepStartAs))
        ctx.log.Add("Warning: " + TinkerWorkFile(s, run.KeepStartAs) + " cannot be written.");

    WaitedJob job;
    job.Process.Program = TinkerProgramPath(s, run.Program);
    job.Process.Arguments = run.Arguments;
    job.Process.WorkingDir = s.TinkerBase;
    job.Process.StdinFile = InFolder(s, run.StdinFile);
    job.Process.StdoutFile = InFolder(s, run.StdoutFile);
    // The same mark is tested at the top of this function and in Tinker1Click.
    job.Running = &ctx.session.TinkerRunning;
    job.WhileWaiting = run.WhileWaiting;
    job.Announce = [&] {
        if (!run.StartLine.empty()) ctx.log.Add(run.StartLine);
    };
    job.FinishedLine = run.FinishedLine;
    const ProcessResult r = RunJobWaiting(job, ctx.log);
    if (!r.Started) return TinkerOutcome::NotStarted;
    if (r.ExitCode != 0) {
        // A failed run keeps the model, whatever it may have left behind.
        ctx.log.Add("### TINKER ended with exit code " + IntToStr(r.ExitCode) +
                    ": its result is not loaded and the model is kept. ###");
        return TinkerOutcome::Failed;
    }
    if (!run.Result.empty()) {
        // The structure the run started from stays until its successor is there.
        const std::string result = TinkerWorkFile(s, run.Result), xyz = TinkerWorkFile(s, kTinkerXyz);
        if (!FileExists(result)) {
            ctx.log.Add("### TINKER wrote no " + run.Result + ": " + kTinkerXyz + " is kept and nothing is loaded. ###");
            return TinkerOutcome::NoResult;
        }
        // ParseTinkerOutput reads only Vexel.xyz, so the rename has to succeed first. If it fails,
        // the outcome is NoResult too.
        if (!RenameFile(result, xyz)) {
            ctx.log.Add("### " + result + " cannot be renamed to " + kTinkerXyz + ": nothing is loaded. ###");
            return TinkerOutcome::NoResult;
        }
    }
    return ParseTinkerOutput(ctx) ? TinkerOutcome::Loaded : TinkerOutcome::NotLoaded;
}

}  // namespace vexel
