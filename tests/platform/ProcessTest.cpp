/*
 * Starts real programs, mostly short /bin/sh scripts, through RunProcess and StartDetached and
 * checks what the caller gets: exit code, error text, output files and what becomes of the child.
 * Relative file names land in the folder the fixture provides. Children are looked up under /proc,
 * which ties these tests to Linux. A child left over from an exception or a detached start has to
 * be reaped by a later RunProcess call. The last tests check how programs are searched in PATH.
 */
#include "platform/Process.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/StandInGate.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

// A file that cannot be opened gives an empty string, so comparing with "" does not prove that the
// file exists.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The script is passed as one argument after -c, so it is the shell that parses it. Tests set
// further fields on the returned options.
ProcessOptions Shell(const std::string& script) {
    ProcessOptions options;
    options.Program = "/bin/sh";
    options.Arguments = {"-c", script};
    return options;
}

// The state letter of /proc/<pid>/stat ('Z' for a zombie), or 0 when the process is gone.
char ProcessState(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name stands in parentheses and may itself hold blanks or a ")", so the search
    // runs from the end. The state letter follows the last ")" and one blank: in "12 (sh) Z 1"
    // that is the Z.
    const size_t paren = stat.rfind(')');
    return paren == std::string::npos || paren + 2 >= stat.size() ? 0 : stat[paren + 2];
}

// Our children, from the list the kernel keeps for the main thread.
std::vector<pid_t> ChildPids() {
    // On Linux the main thread's id equals the process id, which gives the name of the task
    // folder.
    std::ifstream in("/proc/self/task/" + std::to_string(::getpid()) + "/children");
    std::vector<pid_t> pids;
    pid_t p = 0;
    while (in >> p) pids.push_back(p);
    return pids;
}

using test::InOwnFolder;
using RunProcessTest = InOwnFolder;
using StartDetachedTest = InOwnFolder;
using ProgramAvailableTest = InOwnFolder;

// A program ended by a signal reports 128 plus the signal's number: SIGTERM is 15, so 143, and
// SIGKILL is 9, so 137. A bad exit is still a successful start, so Started is true and Error stays
// empty.
TEST_F(RunProcessTest, ReportsExitCodeOrSignal) {
    struct Case {
        std::string script;
        int exitCode;
    };
    const std::vector<Case> cases = {
        {"exit 0", 0},
        {"exit 3", 3},
        {"kill -TERM $$", 128 + SIGTERM},
        {"kill -KILL $$", 128 + SIGKILL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const ProcessResult result = RunProcess(Shell(c.script));
        EXPECT_TRUE(result.Started) << result.Error;
        EXPECT_EQ(result.ExitCode, c.exitCode);
        EXPECT_EQ(result.Error, "");
    }
}

// The arguments hold what a shell would split, expand or run, and one is empty. printf reuses its
// format for each further argument, so each ends in "|" and a line break, and the empty one shows
// up as a bare "|". That no file pwned exists shows that none of the commands was run.
TEST_F(RunProcessTest, PassesArgumentsVerbatim) {
    const std::vector<std::string> arguments = {
        "two words", "it's", "say \"hi\"", "$(touch pwned)", "`touch pwned`", "a; touch pwned", "*", "", "$HOME",
        "back\\slash", "line\nbreak", "-n",
    };
    ProcessOptions options;
    options.Program = "/bin/printf";
    options.Arguments = {"%s|\n"};
    options.Arguments.insert(options.Arguments.end(), arguments.begin(), arguments.end());
    options.StdoutFile = "args.txt";
    const ProcessResult result = RunProcess(options);
    ASSERT_TRUE(result.Started) << result.Error;
    EXPECT_EQ(result.ExitCode, 0);
    std::string expected;
    for (const std::string& a : arguments) expected += a + "|\n";
    EXPECT_EQ(ReadFile("args.txt"), expected);
    EXPECT_FALSE(std::ifstream("pwned").good());
}

TEST_F(RunProcessTest, FindsBareNameInPath) {
    ProcessOptions options;
    options.Program = "printf";
    options.Arguments = {"found"};
    options.StdoutFile = "out.txt";
    const ProcessResult result = RunProcess(options);
    ASSERT_TRUE(result.Started) << result.Error;
    EXPECT_EQ(ReadFile("out.txt"), "found");
}

TEST_F(RunProcessTest, RunsInWorkingFolder) {
    ASSERT_EQ(::mkdir("work", 0777), 0);
    ProcessOptions options = Shell("pwd; echo made > made.txt");
    options.WorkingDir = test::TempDir() + "/work";
    // A relative output name means our folder, not the program's.
    options.StdoutFile = "pwd.txt";
    const ProcessResult result = RunProcess(options);
    ASSERT_TRUE(result.Started) << result.Error;
    // The output file is opened relative to our folder, while the script creates made.txt in its
    // own, so the two files end up in different places.
    EXPECT_EQ(ReadFile("pwd.txt"), options.WorkingDir + "\n");
    EXPECT_EQ(ReadFile("work/made.txt"), "made\n");
}

// With no input file named, cat meets the end of input at once; with our own stdin it might wait
// for a terminal. Both rows write cat.txt, so the second one also needs the first row's output to
// be gone.
TEST_F(RunProcessTest, FeedsStdinFileAndDevNullByDefault) {
    struct Case {
        std::string stdinFile;
        std::string expected;
    };
    test::WriteTempFile("in.txt", "first\nsecond\n");
    const std::vector<Case> cases = {
        {"in.txt", "first\nsecond\n"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stdinFile);
        ProcessOptions options;
        options.Program = "/bin/cat";
        options.StdinFile = c.stdinFile;
        options.StdoutFile = "cat.txt";
        const ProcessResult result = RunProcess(options);
        ASSERT_TRUE(result.Started) << result.Error;
        EXPECT_EQ(result.ExitCode, 0);
        EXPECT_EQ(ReadFile("cat.txt"), c.expected);
    }
}

// The new text is shorter than the old, so opening the file without truncating it would leave the
// old tail behind "new".
TEST_F(RunProcessTest, TruncatesStdoutFile) {
    test::WriteTempFile("out.txt", "an old and much longer content\n");
    ProcessOptions options = Shell("printf new");
    options.StdoutFile = "out.txt";
    ASSERT_TRUE(RunProcess(options).Started);
    EXPECT_EQ(ReadFile("out.txt"), "new");
}

// With the flag both streams must share one open file and its position. If the file were opened
// once for each, the second line would be written over the first from the start of the file.
TEST_F(RunProcessTest, SendsStderrToStdoutOnlyWhenAsked) {
    struct Case {
        bool stderrToStdout;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {true, "out\nerr\n"},
        {false, "out\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stderrToStdout);
        // Without the flag the error line goes to our stderr; send it to a file so the test log stays clean.
        ProcessOptions options = Shell(c.stderrToStdout ? "echo out; echo err >&2" : "echo out; echo err >/dev/null");
        options.StdoutFile = "both.txt";
        options.StderrToStdout = c.stderrToStdout;
        ASSERT_TRUE(RunProcess(options).Started);
        EXPECT_EQ(ReadFile("both.txt"), c.expected);
    }
}

// The given entries are laid over the inherited environment: one is new, one replaces an old
// value, and the variable not mentioned comes through unchanged.
TEST_F(RunProcessTest, AddsAndReplacesEnvironmentEntries) {
    ::setenv("VEXEL_TEST_REPLACED", "old", 1);
    ::setenv("VEXEL_TEST_KEPT", "kept", 1);
    ProcessOptions options = Shell("printf '%s,%s,%s' \"$VEXEL_TEST_ADDED\" \"$VEXEL_TEST_REPLACED\" \"$VEXEL_TEST_KEPT\"");
    options.Environment = {{"VEXEL_TEST_ADDED", "a b;c"}, {"VEXEL_TEST_REPLACED", "new"}};
    options.StdoutFile = "env.txt";
    ASSERT_TRUE(RunProcess(options).Started);
    EXPECT_EQ(ReadFile("env.txt"), "a b;c,new,kept");
    // The change is meant for the child alone, so our own variable still has its old value.
    EXPECT_STREQ(::getenv("VEXEL_TEST_REPLACED"), "old");
    ::unsetenv("VEXEL_TEST_REPLACED");
    ::unsetenv("VEXEL_TEST_KEPT");
}

// Whatever stops the start must come back as Started being false, with an error naming the item at
// fault, not as an exit code that looks like the program's own. StartDetached follows the same
// rule through its error pointer.
TEST_F(RunProcessTest, ReportsWhatCouldNotStart) {
    test::WriteTempFile("plain.txt", "not a program\n");
    ASSERT_EQ(::chmod("plain.txt", 0644), 0);
    test::WriteTempFile("noexec.sh", "#!/bin/sh\nexit 0\n");
    ASSERT_EQ(::chmod("noexec.sh", 0644), 0);
    struct Case {
        std::string name;
        ProcessOptions options;
        std::string errorMentions;
    };
    // Starts from options that would run and lets the row spoil a single field, so the error can
    // come only from that field.
    auto with = [](auto change) {
        ProcessOptions o = Shell("exit 0");
        change(o);
        return o;
    };
    const std::vector<Case> cases = {
        {"missing program by path", with([](ProcessOptions& o) { o.Program = "/no/such/program"; }), "/no/such/program"},
        {"missing program by name", with([](ProcessOptions& o) { o.Program = "vexel-no-such-program"; }),
         "vexel-no-such-program"},
        {"not executable", with([](ProcessOptions& o) { o.Program = "./noexec.sh"; }), "noexec.sh"},
        {"a folder", with([](ProcessOptions& o) { o.Program = "/tmp"; }), "/tmp"},
        {"missing working folder", with([](ProcessOptions& o) { o.WorkingDir = "no-such-dir"; }), "no-such-dir"},
        {"missing stdin file", with([](ProcessOptions& o) { o.StdinFile = "no-such-input"; }), "no-such-input"},
        {"stdout in missing folder", with([](ProcessOptions& o) { o.StdoutFile = "no-such-dir/out"; }),
         "no-such-dir/out"},
        {"empty program", with([](ProcessOptions& o) { o.Program = ""; }), "program"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessResult result = RunProcess(c.options);
        EXPECT_FALSE(result.Started);
        EXPECT_NE(result.Error.find(c.errorMentions), std::string::npos) << result.Error;

        std::string error;
        EXPECT_FALSE(StartDetached(c.options, &error));
        EXPECT_NE(error.find(c.errorMentions), std::string::npos) << error;
    }
}

// LetGo is called from the callback alone and the script begins with UntilLetGo, which ties the
// script's end to the callback having run. Exit code 5 shows that the script then went on to its
// last command.
TEST_F(RunProcessTest, CallsWhileWaitingDuringRun) {
    int calls = 0;
    const ProcessResult result = RunProcess(Shell(test::UntilLetGo() + "exit 5"), [&] {
        ++calls;
        test::LetGo();
    });
    ASSERT_TRUE(result.Started) << result.Error;
    EXPECT_EQ(result.ExitCode, 5);
    EXPECT_GT(calls, 0);
}

// Waits (bounded) until the child has ended, then checks that the next call reaps it.
void ExpectReapedByNextCall(pid_t pid) {
    // 1000 rounds of 10 ms bound the wait to about ten seconds. Only 'Z' ends it early; a child
    // that was already reaped gives 0 and fails the assertion after the loop.
    for (int i = 0; i < 1000 && ProcessState(pid) != 'Z'; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(ProcessState(pid), 'Z') << "the child should have ended and wait for its parent";

    // What this program does is of no interest; the call itself has to collect the child that has
    // ended.
    EXPECT_TRUE(RunProcess(Shell("exit 0")).Started);
    int status = 0;
    errno = 0;
    // waitpid answers ECHILD once pid is no longer a child to wait for, so the call above has
    // reaped it. An unreaped zombie would give its pid instead, and WNOHANG keeps the test from
    // blocking on a child that still runs.
    EXPECT_EQ(::waitpid(pid, &status, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(RunProcessTest, ExceptionFromWhileWaitingLeavesNoZombie) {
    // Children of earlier tests may still be listed, so the new child is the one that is missing
    // from this list.
    const std::vector<pid_t> before = ChildPids();
    pid_t pid = 0;
    auto stop = [&] {
        for (const pid_t p : ChildPids())
            if (std::find(before.begin(), before.end(), p) == before.end()) pid = p;
        // This has to come before the throw: once the exception leaves RunProcess, nothing else in
        // the test would let the script go on.
        test::LetGo();
        throw std::runtime_error("stop");
    };
    // The exception passes through RunProcess to the caller, with the child's pid already noted by
    // the callback.
    EXPECT_THROW(RunProcess(Shell(test::UntilLetGo()), stop), std::runtime_error);
    ASSERT_GT(pid, 0);
    ExpectReapedByNextCall(pid);
}

// The sleep keeps the child alive while its pid and session are looked up. StartDetached does not
// wait for it, so the child becomes a zombie when it ends and is left to the next call.
TEST_F(StartDetachedTest, RunsInOwnSessionAndIsReapedLater) {
    const std::vector<pid_t> before = ChildPids();
    ProcessOptions options = Shell("sleep 0.3");
    // A successful start has to clear old text from the error string, not just leave it alone.
    std::string error = "stale";
    ASSERT_TRUE(StartDetached(options, &error));
    EXPECT_EQ(error, "");

    pid_t pid = 0;
    for (const pid_t p : ChildPids())
        if (std::find(before.begin(), before.end(), p) == before.end()) pid = p;
    ASSERT_GT(pid, 0);
    // A process whose session id equals its own pid leads that session, so it is detached from
    // ours.
    EXPECT_EQ(::getsid(pid), pid);
    ExpectReapedByNextCall(pid);
}

// A bare name is looked up in PATH only, so tool.sh in the current folder is not found, while
// "./tool.sh" is taken as a path. /tmp has execute permission too, but a folder is no program.
TEST_F(ProgramAvailableTest, FindsPathsAndNames) {
    test::WriteTempFile("tool.sh", "#!/bin/sh\n");
    ASSERT_EQ(::chmod("tool.sh", 0755), 0);
    test::WriteTempFile("plain.txt", "");
    ASSERT_EQ(::chmod("plain.txt", 0644), 0);
    struct Case {
        std::string program;
        bool available;
    };
    const std::vector<Case> cases = {
        {"/bin/sh", true},       {"sh", true},          {"./tool.sh", true},
        {"tool.sh", false},      {"./plain.txt", false}, {"/no/such/program", false},
        {"vexel-no-such", false}, {"/tmp", false},       {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(ProgramAvailable(c.program), c.available);
    }
}

// The folders of PATH in order: a file that is not executable is passed over, and a folder
// given relative to the current one comes back in full.
TEST_F(ProgramAvailableTest, FindProgramGivesTheFullPathOfTheFirstExecutableInPath) {
    const std::string here = std::filesystem::current_path().string();
    std::filesystem::create_directories("first");
    std::filesystem::create_directories("second");
    test::WriteTempFile("first/tool", "");
    ASSERT_EQ(::chmod("first/tool", 0644), 0);
    test::WriteTempFile("second/tool", "#!/bin/sh\n");
    ASSERT_EQ(::chmod("second/tool", 0755), 0);
    const char* old = std::getenv("PATH");
    // Copied before the loop, since setenv may invalidate the pointer. PATH has to be put back at
    // the end because bare names in other tests, such as printf, are found through it.
    const std::string kept = old ? old : "";
    struct Case {
        std::string path, program, found;
    };
    // A program name holding a slash bypasses PATH and comes back as given, so "second/tool" stays
    // relative. The folder "second/" brings its own slash, and the result must not double it. An
    // empty string means that no executable was found.
    const std::vector<Case> cases = {
        {here + "/first:" + here + "/second", "tool", here + "/second/tool"},
        {"first:second/", "tool", here + "/second/tool"},
        {here + "/first", "tool", ""},
        {"/bin", "sh", "/bin/sh"},
        {"/bin", "second/tool", "second/tool"},
        {"/bin", here + "/first/tool", ""},
        {"/bin", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " " + c.program);
        ::setenv("PATH", c.path.c_str(), 1);
        EXPECT_EQ(FindProgram(c.program), c.found);
    }
    ::setenv("PATH", kept.c_str(), 1);
}

}  // namespace
}  // namespace vexel
