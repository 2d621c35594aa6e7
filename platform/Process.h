#pragma once
// Outside programs started as processes: an argument vector, never a shell string.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vexel {

struct ProcessOptions {
    // A path, or a bare name looked up in PATH.
    std::string Program;
    std::vector<std::string> Arguments;
    // Empty: the current folder.
    std::string WorkingDir;
    // Empty: standard input is /dev/null.
    std::string StdinFile;
    // Empty: the program's output goes where ours goes. Otherwise the file is created or
    // truncated; StderrToStdout sends the error stream there too.
    std::string StdoutFile;
    bool StderrToStdout = false;
    // Added to (or replacing in) the environment the program inherits.
    std::vector<std::pair<std::string, std::string>> Environment;
};

struct ProcessResult {
    bool Started = false;
    // The program's exit code; 128 + the signal number when a signal ended it.
    int ExitCode = -1;
    // Why it did not start.
    std::string Error;
};

// Starts the program and waits for it. While it runs, whileWaiting (when given) is called about
// every 20 ms, so that a window can keep handling events.
ProcessResult RunProcess(const ProcessOptions& options, const std::function<void()>& whileWaiting = {});

// Starts the program in a session of its own and returns without waiting. Returns false with
// error set when it did not start.
bool StartDetached(const ProcessOptions& options, std::string* error = nullptr);

// Called once at start-up: a write past the process's file-size limit (ulimit -f) then fails
// with "File too large", which every save reports while keeping the old file, where the signal's
// default action would end the program half way through a save. The programs started here get the
// default action back.
void IgnoreFileSizeSignal();

// Whether a program of that name is found (a path that exists and is executable, or a bare
// name in PATH).
bool ProgramAvailable(const std::string& program);

// The program a bare name runs as: the first executable file of that name in the folders of
// PATH, as an absolute path; a path is taken as it stands when it names an executable file.
// "" when none is found.
std::string FindProgram(const std::string& program);

}  // namespace vexel
