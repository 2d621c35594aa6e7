/*
 * Starts outside programs with posix_spawn and collects their exit status. RunProcess and
 * StartDetached both go through Start, which first runs CheckBeforeStart for a readable error and
 * then Spawn. RunProcess waits for its child itself, while StartDetached leaves the pid in a
 * shared, mutex-guarded list. Each later start first clears the finished children out of that
 * list. FindProgram searches PATH on its own and starts nothing.
 */
#include "platform/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>

extern char** environ;

namespace vexel {

namespace {

std::string ErrorText(int err) {
    char buf[256];
    // GNU strerror_r: returns the text, which may or may not be in buf.
    return ::strerror_r(err, buf, sizeof buf);
}

std::string CurrentDir() {
    char buf[4096];
    return ::getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

// Children started detached; reaped later so that they do not stay zombies.
std::mutex detachedMutex;
// Touched only under detachedMutex. A pid stays here until waitpid has collected it, so the system
// cannot give the number to another process meanwhile.
std::vector<pid_t> detachedChildren;

void RememberChild(pid_t pid) {
    std::lock_guard<std::mutex> lock(detachedMutex);
    detachedChildren.push_back(pid);
}

// Asks for each remembered pid by number. Waiting for any child would also take the exit status of
// one that a RunProcess in another thread is waiting for.
void ReapFinishedChildren() {
    std::lock_guard<std::mutex> lock(detachedMutex);
    std::erase_if(detachedChildren, [](pid_t pid) {
        int status = 0;
        pid_t r;
        do {
            r = ::waitpid(pid, &status, WNOHANG);
        } while (r == -1 && errno == EINTR);
        // 0 means the child still runs, so it stays in the list. ECHILD means there is nothing
        // left to collect, and the pid is dropped.
        return r == pid || (r == -1 && errno == ECHILD);
    });
}

bool IsDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The program's environment: ours, with the options' entries added or replacing.
std::vector<std::string> BuildEnvironment(const ProcessOptions& options) {
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) env.emplace_back(*e);
    for (const auto& [name, value] : options.Environment) {
        // The "=" belongs to the comparison: without it, PATH would also match an entry such as
        // PATHEXT=... and overwrite it.
        const std::string prefix = name + "=";
        auto it = std::find_if(env.begin(), env.end(),
                               [&](const std::string& entry) { return entry.compare(0, prefix.size(), prefix) == 0; });
        if (it != env.end())
            *it = prefix + value;
        else
            env.push_back(prefix + value);
    }
    return env;
}

// The result points into the strings, so they must outlive it and must not be changed or grow
// while it is in use. The closing null pointer is how the started program finds the end of argv
// and envp.
std::vector<char*> PointerArray(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    pointers.reserve(strings.size() + 1);
    for (auto& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Reports, before spawning, the reasons a start would fail in a way the child could only
// report as exit code 127.
bool CheckBeforeStart(const ProcessOptions& options, std::string& error) {
    const std::string what = "Cannot start " + options.Program + ": ";
    if (options.Program.empty()) {
        error = "Cannot start a program without a name";
        return false;
    }
    if (!options.WorkingDir.empty() && !IsDirectory(options.WorkingDir)) {
        error = what + "the working folder " + options.WorkingDir + " does not exist";
        return false;
    }
    if (!options.StdinFile.empty()) {
        // Opening the file tests the read permission as well as its existence. O_CLOEXEC keeps the
        // descriptor out of a child that another thread starts at this moment.
        const int fd = ::open(options.StdinFile.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            error = what + "cannot open the input file " + options.StdinFile + " (" + ErrorText(errno) + ")";
            return false;
        }
        ::close(fd);
    }
    if (!options.StdoutFile.empty()) {
        const auto slash = options.StdoutFile.rfind('/');
        // "out.txt" is checked against ".", "logs/out.txt" against "logs/". The file itself is not
        // created or emptied here, so a start refused by these checks leaves an old output file as
        // it was.
        const std::string dir = slash == std::string::npos ? "." : options.StdoutFile.substr(0, slash + 1);
        if (!IsDirectory(dir) || IsDirectory(options.StdoutFile)) {
            error = what + "cannot create the output file " + options.StdoutFile;
            return false;
        }
    }
    return true;
}

// Holds the two posix_spawn objects so that they are released however Spawn returns. A copy would
// destroy the same objects twice, hence the deleted copy operations.
class SpawnSetup {
public:
    SpawnSetup() {
        ::posix_spawn_file_actions_init(&actions_);
        ::posix_spawnattr_init(&attr_);
    }
    ~SpawnSetup() {
        ::posix_spawn_file_actions_destroy(&actions_);
        ::posix_spawnattr_destroy(&attr_);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attr_;
};

// Spawns the program; returns 0 and the pid, or the error number.
int Spawn(const ProcessOptions& options, bool newSession, pid_t& pid) {
    SpawnSetup setup;
    // The files are opened before the change of folder, so relative names mean what they mean
    // to the caller (and to CheckBeforeStart).
    const std::string input = options.StdinFile.empty() ? "/dev/null" : options.StdinFile;
    ::posix_spawn_file_actions_addopen(&setup.actions_, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
    if (!options.StdoutFile.empty()) {
        ::posix_spawn_file_actions_addopen(&setup.actions_, STDOUT_FILENO, options.StdoutFile.c_str(),
                                           O_WRONLY | O_CREAT | O_TRUNC, 0666);
    }
    // The actions run in the order they were added, so this must follow the opening of StdoutFile;
    // before it, the error stream would go where our output goes. Without a StdoutFile it joins
    // our own output.
    if (options.StderrToStdout) ::posix_spawn_file_actions_adddup2(&setup.actions_, STDOUT_FILENO, STDERR_FILENO);
    if (!options.WorkingDir.empty())
        ::posix_spawn_file_actions_addchdir_np(&setup.actions_, options.WorkingDir.c_str());

    // A fresh signal state: our blocked signals and an ignored SIGPIPE or SIGXFSZ are not the
    // program's.
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    // A session of its own has no controlling terminal, so a Ctrl+C or a hangup in ours does not
    // reach the program.
    if (newSession) flags |= POSIX_SPAWN_SETSID;
    ::posix_spawnattr_setflags(&setup.attr_, flags);
    sigset_t none;
    sigemptyset(&none);
    ::posix_spawnattr_setsigmask(&setup.attr_, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    // An ignored signal stays ignored across exec, so without this list the program would inherit
    // what IgnoreFileSizeSignal set for us.
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    ::posix_spawnattr_setsigdefault(&setup.attr_, &defaults);

    // A relative path with a folder part means the caller's folder, not the working folder.
    std::string program = options.Program;
    const bool hasSlash = program.find('/') != std::string::npos;
    // The child changes folder before it runs the program. With the caller in /home/u, "bin/x"
    // becomes "/home/u/bin/x" and still names the same file when WorkingDir is set.
    if (hasSlash && program[0] != '/') program = CurrentDir() + "/" + program;

    std::vector<std::string> argStrings;
    argStrings.reserve(options.Arguments.size() + 1);
    // By convention the first argument is the program's name. It is passed as the caller wrote it,
    // not in the completed form above.
    argStrings.push_back(options.Program);
    argStrings.insert(argStrings.end(), options.Arguments.begin(), options.Arguments.end());
    std::vector<char*> argv = PointerArray(argStrings);
    std::vector<std::string> envStrings = BuildEnvironment(options);
    std::vector<char*> envp = PointerArray(envStrings);

    return hasSlash ? ::posix_spawn(&pid, program.c_str(), &setup.actions_, &setup.attr_, argv.data(), envp.data())
                    : ::posix_spawnp(&pid, program.c_str(), &setup.actions_, &setup.attr_, argv.data(), envp.data());
}

// Writes error only on failure; on success error keeps what it held and pid is the new child.
bool Start(const ProcessOptions& options, bool newSession, pid_t& pid, std::string& error) {
    if (!CheckBeforeStart(options, error)) return false;
    const int err = Spawn(options, newSession, pid);
    if (err != 0) {
        error = "Cannot start " + options.Program + ": " + ErrorText(err);
        return false;
    }
    return true;
}

int ExitCodeOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // The shell's convention: a program ended by SIGKILL (9) gives 137. A program can also exit
    // with 137 by itself, so the number alone does not prove a signal.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

}  // namespace

// A failed start returns with Started false and the reason in Error. Once Started is true,
// ExitCode stays -1 if the child's status could not be collected.
ProcessResult RunProcess(const ProcessOptions& options, const std::function<void()>& whileWaiting) {
    ReapFinishedChildren();
    ProcessResult result;
    pid_t pid = 0;
    if (!Start(options, false, pid, result.Error)) return result;
    result.Started = true;

    int status = 0;
    pid_t r = 0;
    if (whileWaiting) {
        try {
            // With WNOHANG, waitpid gives 0 while the child runs. The callback runs on this thread
            // between two polls, so a slow one delays noticing the end, and a program that
            // finishes before the first poll never triggers it.
            while ((r = ::waitpid(pid, &status, WNOHANG)) == 0 || (r == -1 && errno == EINTR)) {
                whileWaiting();
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        } catch (...) {
            // The program runs on; reap it later rather than leave a zombie.
            RememberChild(pid);
            throw;
        }
    } else {
        do {
            r = ::waitpid(pid, &status, 0);
        } while (r == -1 && errno == EINTR);
    }
    // This happens when the child's status was already collected elsewhere, for instance because
    // the process ignores SIGCHLD. errno is still the one waitpid set, so no other call may come
    // in between.
    if (r != pid) {
        result.Error = "Lost track of " + options.Program + ": " + ErrorText(errno);
        return result;
    }
    result.ExitCode = ExitCodeOf(status);
    return result;
}

// True only says that the program was started; how it ends is discarded when it is reaped. The
// error string, when given, is cleared on success, so an old text does not linger.
bool StartDetached(const ProcessOptions& options, std::string* error) {
    ReapFinishedChildren();
    pid_t pid = 0;
    std::string why;
    if (!Start(options, true, pid, why)) {
        if (error) *error = why;
        return false;
    }
    RememberChild(pid);
    if (error) error->clear();
    return true;
}

void IgnoreFileSizeSignal() { ::signal(SIGXFSZ, SIG_IGN); }

bool ProgramAvailable(const std::string& program) { return !FindProgram(program).empty(); }

std::string FindProgram(const std::string& program) {
    if (program.empty()) return "";
    auto executableFile = [](const std::string& path) {
        struct stat st {};
        // Folders usually carry the execute bit too, so access alone would accept them; the test
        // for a regular file keeps them out.
        return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
    };
    if (program.find('/') != std::string::npos) return executableFile(program) ? program : "";

    const char* pathVar = std::getenv("PATH");
    const std::string path = pathVar ? pathVar : "/bin:/usr/bin";
    size_t start = 0;
    // "<=" lets an empty last element count: for "/bin:" the second round starts at 5, the length,
    // and yields "". After the last element start is one past the length and the loop ends.
    while (start <= path.size()) {
        size_t end = path.find(':', start);
        if (end == std::string::npos) end = path.size();
        // An empty element of PATH stands for the current folder. A script that changes folder
        // before it runs the program needs the folder in full.
        std::string dir = path.substr(start, end - start);
        if (dir.empty() || dir[0] != '/') {
            std::error_code ec;
            dir = std::filesystem::absolute(dir.empty() ? "." : dir, ec).lexically_normal().string();
            if (ec) dir.clear();
        }
        if (!dir.empty()) {
            // The current folder comes out of the normalising as "/home/u/", with its slash, while
            // "/usr/bin" has none, so the slash is added only where it is missing.
            const std::string candidate = (dir.back() == '/' ? dir : dir + "/") + program;
            if (executableFile(candidate)) return candidate;
        }
        start = end + 1;
    }
    return "";
}

}  // namespace vexel
