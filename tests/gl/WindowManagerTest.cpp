// The window manager of this test program when it runs alone, outside CTest (which starts one for
// all the windowed tests before them): openbox, when it is installed and none runs on the display.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/WindowManager.h"

namespace vexel::test {
namespace {

class OwnWindowManager : public ::testing::Environment {
public:
    void SetUp() override {
        if (WindowManagerRunning()) return;
        std::string why;
        const std::string log = (std::filesystem::temp_directory_path() / "vexel-gl-tests-openbox.log").string();
        pid_ = StartWindowManager(log, why);
        if (pid_ == 0) std::printf("No window manager for the windowed tests: %s; their frame checks skip\n", why.c_str());
    }
    void TearDown() override { StopWindowManager(pid_); }

private:
    int pid_ = 0;
};

[[maybe_unused]] ::testing::Environment* const kOwnWindowManager =
    ::testing::AddGlobalTestEnvironment(new OwnWindowManager);

}  // namespace
}  // namespace vexel::test
