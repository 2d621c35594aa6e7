/*
 * Clears old result files, writes job scripts and starts outside processes, reporting trouble in
 * the log or an error string. A job first has its outputs cleared and its script written, then its
 * process options go to one of two starters. The detached starter returns at once; the waiting one
 * serves callbacks while the process runs and logs the exit code. Both report a failed start
 * through the same two log lines.
 */
#include "jobs/JobRunner.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

namespace {

void StartFailed(Log& log, const std::string& reason) {
    log.Add("Create Process : *** FAILED ***");
    log.Add(reason);
}

// Marks the run for its whole length, whatever ends it.
class RunningMark {
public:
    // A null flag is allowed and leaves the mark without effect. Otherwise the flag must outlive
    // this object, because the destructor writes to it.
    explicit RunningMark(bool* flag) : flag_(flag) {
        if (flag_) *flag_ = true;
    }
    ~RunningMark() {
        if (flag_) *flag_ = false;
    }
    // A copy would clear the flag at its own end while the run is still going on.
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    bool* flag_;
};

}  // namespace

bool RemoveEarlierOutputs(Log& log, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (FileExists(path)) DeleteFile(path);
        // The second existence test decides, not the deletion's result, so a path that never
        // existed passes too.
        if (!FileExists(path)) continue;
        log.Add("### " + path + " of an earlier run cannot be removed: the job is not started. ###");
        return false;
    }
    return true;
}

bool WriteJobScript(const std::string& path, const std::string& bytes, bool executable, std::string* error) {
    if (!WriteFileAtomically(path, bytes, error)) return false;
    if (!executable) return true;
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::permissions(path,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                        fs::perms::others_exec,
                    fs::perm_options::replace, ec);
    // The script is already on disk when this step fails, so the caller gets false with the file
    // left behind.
    if (ec && error) *error = "It cannot be made executable: " + ec.message();
    return !ec;
}

bool WorkFolderWritable(const std::string& folder) {
    const std::string f = ExcludeTrailingPathDelimiter(folder);
    if (f.empty() || f == "/") return false;
    // Each name is matched whole or followed by a slash: "/usr/bin" is refused, while "/usrdata"
    // is not.
    for (const char* system : {"/usr", "/bin", "/sbin", "/lib", "/lib32", "/lib64", "/etc", "/boot", "/proc", "/sys"})
        if (f == system || f.rfind(std::string(system) + "/", 0) == 0) return false;
    return DirectoryExists(f) && ::access(f.c_str(), W_OK | X_OK) == 0;
}

ProcessOptions ShellScriptRun(const std::string& shell, const std::string& script, const std::string& folder) {
    ProcessOptions p;
    p.Program = shell;
    p.Arguments = {script};
    p.WorkingDir = folder;
    return p;
}

bool StartJob(const ProcessOptions& process, Log& log) {
    std::string error;
    if (StartDetached(process, &error)) return true;
    StartFailed(log, error);
    return false;
}

ProcessResult RunJobWaiting(const WaitedJob& job, Log& log) {
    const RunningMark mark(job.Running);
    bool announced = false;
    auto announce = [&] {
        if (announced) return;
        announced = true;
        if (job.Announce) job.Announce();
    };
    const ProcessResult r = RunProcess(job.Process, [&] {
        announce();
        if (job.WhileWaiting) job.WhileWaiting();
    });
    if (!r.Started) {
        StartFailed(log, r.Error);
        return r;
    }
    // A job that ends before the first wait callback is still announced here, ahead of its finish
    // lines.
    announce();
    if (!job.FinishedLine.empty()) log.Add(job.FinishedLine);
    log.Add("*** Exit code of the job : " + IntToStr(r.ExitCode) + " ***");
    return r;
}

}  // namespace vexel
