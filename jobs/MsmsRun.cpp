/*
 * Prepares and runs MSMS on the current model, or writes a batch file when the Linux mode is off.
 * RunMsms goes in a fixed order: MsmsCommand checks the settings, old outputs are removed, the
 * sphere file is written, and then the process is started and waited for. Each step that fails
 * stops the run with false.
 */
#include "jobs/MsmsRun.h"

#include <cmath>

#include "jobs/JobRunner.h"
#include "jobs/MsmsInput.h"
#include "platform/Paths.h"
#include "results/MsmsSurface.h"
#include "platform/Text.h"
#include "settings/ProgramFolders.h"
#include "settings/ProgramPaths.h"

namespace vexel {

namespace {

// isfinite is needed beside v > 0, because an infinity would pass the comparison alone.
bool PositiveNumber(const std::string& text) {
    double v = 0;
    return TryStrToFloat(Trim(text), v) && std::isfinite(v) && v > 0;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

std::optional<ProcessOptions> MsmsCommand(const Settings& s, std::string& problem) {
    problem = ProgramFolderProblem("MsmsBase", s.MsmsBase);
    if (!problem.empty()) return std::nullopt;
    if (!PositiveNumber(s.DotDensity)) {
        problem = "The dot density \"" + s.DotDensity + "\" is not a positive number.";
        return std::nullopt;
    }
    if (!PositiveNumber(s.ProbeRadius)) {
        problem = "The probe radius \"" + s.ProbeRadius + "\" is not a positive number.";
        return std::nullopt;
    }
    ProcessOptions p;
    p.Program = ProgramPath(s.MsmsBase, s.MsmsExeName);
    // The file names are relative and resolve against WorkingDir, so the process has to run in
    // MsmsBase. Each argument is its own element and needs no quoting. The numbers are trimmed
    // because PositiveNumber judged the trimmed text.
    p.Arguments = {"-if", "Vexel.xyzr", "-de", Trim(s.DotDensity), "-prob", Trim(s.ProbeRadius), "-of", "Vexel"};
    p.WorkingDir = s.MsmsBase;
    p.StdoutFile = MsmsFile(s.MsmsBase, "Vexel.out");
    return p;
}

TStringList MsmsBatchLines(const Settings& s) {
    const std::string exe = ProgramPath(s.MsmsBase, s.MsmsExeName);
    const std::string folder = ExcludeTrailingPathDelimiter(s.MsmsBase);
    const auto in = [&](const char* name) { return ProgramPath(s.MsmsBase, name); };
    // In a batch file a plain "cd" does not change the drive, so the drive stands on a line of its
    // own before it. The paths are quoted because a folder name may hold spaces.
    return TStringList{ExtractFileDrive(exe), "cd " + Quoted(folder),
                       Quoted(exe) + " -if " + Quoted(in("Vexel.xyzr")) + " -de " + s.DotDensity + " -prob " +
                           s.ProbeRadius + " -of " + Quoted(ProgramPath(s.MsmsBase, "Vexel")) + " > " +
                           Quoted(in("Vexel.out"))};
}

std::vector<std::string> MsmsOutputFiles(const Settings& s) {
    return {MsmsFile(s.MsmsBase, "Vexel.vert"), MsmsFile(s.MsmsBase, "Vexel.face"), MsmsFile(s.MsmsBase, "Vexel.out")};
}

bool RunMsms(const Molecule& mol, const Settings& s, Log& log, const MsmsRunRequest& request) {
    std::string problem;
    const std::optional<ProcessOptions> command = MsmsCommand(s, problem);
    if (!command) {
        log.Add("##### " + problem + " MSMS is not started.");
        return false;
    }
    // Removal comes after the settings check, so a bad setting leaves the earlier results in
    // place, and before the sphere file, so a failure from here on leaves no old surface to be
    // taken for a new one.
    if (!RemoveEarlierOutputs(log, MsmsOutputFiles(s))) return false;
    if (!MakeMsmsInput(mol, s, log)) return false;
    if (!s.Linux) {
        std::string error;
        const std::string bat = ProgramPath(s.MsmsBase, "Vexel.bat");
        if (!WriteJobScript(bat, MsmsBatchLines(s).Text(LineBreak::CRLF), false, &error)) {
            log.Add("##### " + bat + " cannot be written: " + error);
            return false;
        }
        log.Add("##### " + bat + " is written for a Windows machine; it is not run here (Linux mode is off).");
        return false;
    }
    WaitedJob job;
    job.Process = *command;
    job.Running = request.Running;
    job.WhileWaiting = request.WhileWaiting;
    job.Announce = [&log] {
        log.Add("MSMS has started.");
        log.Add("*** Please wait. ***");
    };
    job.FinishedLine = "Calculation has finished.";
    // Only the start decides the result: a run that starts and then exits with an error still
    // returns true.
    return RunJobWaiting(job, log).Started;
}

}  // namespace vexel
