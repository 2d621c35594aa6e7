#pragma once
// The steps every run of an outside program shares: the outputs an earlier run left are removed,
// the job script is written whole and made executable, and the script is started on its own or
// waited for under the running mark, with its exit code in the Worksheet. A job road adds its
// own files and checks around these steps, never its own copy of them.
#include <functional>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Process.h"

namespace vexel {

// Removes each file that exists. False, with a Worksheet line naming it, when one is still there
// afterwards: an old result must never be read back as the new one, so the job is not started.
bool RemoveEarlierOutputs(Log& log, const std::vector<std::string>& paths);

// Writes the script whole (a failed write leaves no half file) and, when executable, gives it
// mode 0755 before anything runs it. False with the reason in error.
bool WriteJobScript(const std::string& path, const std::string& bytes, bool executable, std::string* error = nullptr);

// Whether work files may go into the folder: it exists, can be written, and is no system folder
// (/usr/bin and the like, where a packaged program lives; even root writes nothing there).
bool WorkFolderWritable(const std::string& folder);

// A bash script run as "<shell> <script>" in its job folder, never through a shell string.
ProcessOptions ShellScriptRun(const std::string& shell, const std::string& script, const std::string& folder);

// Starts the job in a session of its own and returns at once. A start that fails is logged as
// "Create Process : *** FAILED ***" and the reason; false then.
bool StartJob(const ProcessOptions& process, Log& log);

// A job the program waits for.
struct WaitedJob {
    ProcessOptions Process;
    // The running mark, set for the whole run whatever ends it; menus, drops and closes read it.
    bool* Running = nullptr;
    // Called while the job runs, so the windows keep working.
    std::function<void()> WhileWaiting;
    // The job's start lines: called once, as soon as the job is seen running or has ended.
    std::function<void()> Announce;
    // Logged after the job has ended, before its exit code ("" for none).
    std::string FinishedLine;
};

// Runs the job and waits for it. After a start, logs FinishedLine and
// "*** Exit code of the job : <code> ***"; a start that fails is logged as in StartJob.
ProcessResult RunJobWaiting(const WaitedJob& job, Log& log);

}  // namespace vexel
