// The steps every outside program's run shares: old outputs removed, the script written whole
// and executable, a detached start, and a waited run under the running mark with its exit code.
#include "jobs/JobRunner.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "tests/support/TestData.h"

namespace vexel::test {
namespace {

class JobRunnerTest : public InOwnFolder {};

TEST_F(JobRunnerTest, EarlierOutputsGoAndTheScriptIsExecutable) {
    Log log;
    const std::string a = WriteTempFile(TempDir() + "/a.log", "old");
    EXPECT_TRUE(RemoveEarlierOutputs(log, {a, TempDir() + "/never-there.out"}));
    EXPECT_FALSE(FileExists(a));
    // A file that cannot be removed (its folder is read-only) stops the job.
    ForceDirectories(TempDir() + "/locked");
    const std::string stuck = WriteTempFile(TempDir() + "/locked/b.out", "old");
    ::chmod((TempDir() + "/locked").c_str(), 0555);
    if (::geteuid() != 0) {
        EXPECT_FALSE(RemoveEarlierOutputs(log, {stuck}));
        EXPECT_EQ(log.Entries().back(),
                  "### " + stuck + " of an earlier run cannot be removed: the job is not started. ###");
    }
    ::chmod((TempDir() + "/locked").c_str(), 0755);

    const std::string script = TempDir() + "/Vexel.sh";
    EXPECT_TRUE(WriteJobScript(script, "exit 0\n", true));
    struct stat st {};
    ASSERT_EQ(::stat(script.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    std::string error;
    EXPECT_FALSE(WriteJobScript(TempDir() + "/no-folder/Vexel.sh", "x", true, &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(JobRunnerTest, WaitedRunHoldsTheMarkAndLogsTheExitCode) {
    Log log;
    const std::string script = TempDir() + "/Vexel.sh";
    ASSERT_TRUE(WriteJobScript(script, "sleep 0.1; echo done > result.txt; exit 7\n", true));
    bool running = false, seenRunning = false;
    int announced = 0;
    WaitedJob job;
    job.Process = ShellScriptRun("/bin/bash", script, TempDir());
    job.Running = &running;
    job.WhileWaiting = [&] { seenRunning = seenRunning || running; };
    job.Announce = [&] { ++announced; };
    job.FinishedLine = "Calculation has finished.";
    const ProcessResult r = RunJobWaiting(job, log);
    EXPECT_TRUE(r.Started);
    EXPECT_EQ(r.ExitCode, 7);
    EXPECT_TRUE(seenRunning);
    EXPECT_FALSE(running);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(FileExists(TempDir() + "/result.txt"));  // run in its folder
    const std::vector<std::string>& lines = log.Entries();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "Calculation has finished.");
    EXPECT_EQ(lines.back(), "*** Exit code of the job : 7 ***");

    job.Process.Program = TempDir() + "/no-such-shell";
    EXPECT_FALSE(RunJobWaiting(job, log).Started);
    EXPECT_FALSE(running);
    EXPECT_EQ(log.Entries()[log.Entries().size() - 2], "Create Process : *** FAILED ***");
    EXPECT_FALSE(StartJob(job.Process, log));
    const std::string detached = TempDir() + "/Detached.sh";
    ASSERT_TRUE(WriteJobScript(detached, "echo started > started.txt\n", true));
    EXPECT_TRUE(StartJob(ShellScriptRun("/bin/bash", detached, TempDir()), log));
    for (int i = 0; i < 500 && !FileExists(TempDir() + "/started.txt"); ++i) ::usleep(10000);
    EXPECT_TRUE(FileExists(TempDir() + "/started.txt"));
}

// The program ignores SIGPIPE and SIGXFSZ (a save past the file-size limit is refused, not fatal);
// a job it starts, waited for or on its own, has the default action of both: a writer past its
// file-size limit or into a closed pipe ends by the signal, as the job's own programs expect.
TEST_F(JobRunnerTest, JobsGetTheDefaultActionOfTheSignalsTheProgramIgnores) {
    struct sigaction ignore {}, oldPipe {}, oldSize {};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGPIPE, &ignore, &oldPipe), 0);
    ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &oldSize), 0);
    // The exit codes of a writer past a 4 kB limit and of "yes" into a pipe closed after a byte.
    const std::string steps = "exec 2>/dev/null\n"
                              "ulimit -f 4\n"
                              "head -c 10000 /dev/zero > big.bin\n"
                              "size=$?\n"
                              "yes | head -c 1 > /dev/null\n"
                              "pipe=${PIPESTATUS[0]}\n"
                              "echo \"$size $pipe\" > ";
    const std::string expected = std::to_string(128 + SIGXFSZ) + " " + std::to_string(128 + SIGPIPE) + "\n";
    for (const bool waited : {true, false}) {
        SCOPED_TRACE(waited ? "waited for" : "detached");
        const std::string folder = TempDir() + (waited ? "/waited" : "/detached");
        ForceDirectories(folder);
        const std::string script = folder + "/Vexel.sh";
        Log log;
        if (waited) {
            ASSERT_TRUE(WriteJobScript(script, steps + "codes.txt\n", true));
            WaitedJob job;
            job.Process = ShellScriptRun("/bin/bash", script, folder);
            EXPECT_EQ(RunJobWaiting(job, log).ExitCode, 0);
        } else {
            // The job tells its codes through a pipe that the test reads to its end.
            ASSERT_EQ(::mkfifo((folder + "/codes.fifo").c_str(), 0600), 0);
            ASSERT_TRUE(WriteJobScript(script, steps + "codes.fifo\n", true));
            ASSERT_TRUE(StartJob(ShellScriptRun("/bin/bash", script, folder), log));
            std::ifstream in(folder + "/codes.fifo");
            const std::string codes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            WriteTempFile(folder + "/codes.txt", codes);
        }
        std::ifstream in(folder + "/codes.txt");
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), expected);
    }
    ::sigaction(SIGPIPE, &oldPipe, nullptr);
    ::sigaction(SIGXFSZ, &oldSize, nullptr);
}

}  // namespace
}  // namespace vexel::test
