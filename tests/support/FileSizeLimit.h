#pragma once
// A write that meets a full disk, for the tests of saves that must keep the old file: the
// process's file-size limit lowered for one step, its signal ignored as the program ignores it
// (a write past the limit then fails with EFBIG, as on a full disk).
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "platform/Process.h"

namespace vexel::test {

template <class Step>
void UnderFileSizeLimit(rlim_t bytes, Step step) {
    struct Limit {
        struct rlimit saved {};
        void (*handler)(int) = SIG_DFL;
        bool set = false;
        ~Limit() {
            if (!set) return;
            ::setrlimit(RLIMIT_FSIZE, &saved);
            ::signal(SIGXFSZ, handler);
        }
    } limit;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit.saved), 0);
    struct rlimit small = limit.saved;
    small.rlim_cur = bytes;
    limit.handler = ::signal(SIGXFSZ, SIG_IGN);
    limit.set = true;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    step();
}

// What a child process that starts as the program does (the file-size signal ignored) says of a
// step run under a limit of bytes: the text the step returns, or how the child ended.
template <class Step>
std::string SaidUnderFileSizeLimitInChild(rlim_t bytes, Step step) {
    int report[2];
    if (::pipe(report) != 0) return "no pipe";
    const pid_t pid = ::fork();
    if (pid < 0) return "no child";
    if (pid == 0) {
        ::close(report[0]);
        ::signal(SIGXFSZ, SIG_DFL);  // as a fresh process has it
        IgnoreFileSizeSignal();
        struct rlimit small {};
        ::getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = bytes;
        if (::setrlimit(RLIMIT_FSIZE, &small) != 0) ::_exit(3);
        const std::string said = step();
        if (::write(report[1], said.data(), said.size()) < 0) ::_exit(4);
        ::_exit(0);
    }
    ::close(report[1]);
    std::string said;
    char buf[512];
    for (ssize_t n; (n = ::read(report[0], buf, sizeof buf)) > 0;) said.append(buf, size_t(n));
    ::close(report[0]);
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return "lost child";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child ended by signal " + std::to_string(WIFSIGNALED(status) ? WTERMSIG(status) : 0) + ", status " +
               std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : 0);
    return said;
}

}  // namespace vexel::test
