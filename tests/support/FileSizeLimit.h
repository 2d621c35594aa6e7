#pragma once
// A write that meets a full disk, for the tests of saves that must keep the old file: the
// process's file-size limit lowered for one step, its signal ignored as the program ignores it
// (a write past the limit then fails with EFBIG, as on a full disk).
#include <signal.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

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

}  // namespace vexel::test
