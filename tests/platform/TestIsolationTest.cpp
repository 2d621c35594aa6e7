// The tests of a program share one process, yet each starts as if it had a process of its own:
// in a fresh empty folder with its own VEXEL_HOME, and with the environment the program started
// with. Each case checks that and then leaves things behind for the next one to trip over.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TestData.h"

namespace vexel::test {
namespace {

namespace fs = std::filesystem;

class EveryTest : public ::testing::TestWithParam<int> {};

TEST_P(EveryTest, StartsInAFreshFolderWithItsOwnHomeAndTheFirstEnvironment) {
    static std::string previousFolder;
    const std::string folder = TempDir();
    EXPECT_NE(folder, previousFolder);
    previousFolder = folder;

    const char* home = ::getenv("VEXEL_HOME");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(std::string(home), folder + "/home");
    EXPECT_TRUE(fs::is_directory(home));
    EXPECT_TRUE(fs::is_empty(home));
    int entries = 0;
    for (const auto& e : fs::directory_iterator(folder)) entries += e.path().filename() != "home";
    EXPECT_EQ(entries, 0);
    EXPECT_EQ(::getenv("VEXEL_ISOLATION_LEFTOVER"), nullptr);

    std::ofstream(folder + "/leftover.txt") << "x";
    std::ofstream(std::string(home) + "/Vexel.ini") << "[x]\n";
    ::setenv("VEXEL_ISOLATION_LEFTOVER", "1", 1);
    ::setenv("VEXEL_HOME", "/nonexistent", 1);
    ASSERT_EQ(::chdir("/"), 0);
}

INSTANTIATE_TEST_SUITE_P(InOneProcess, EveryTest, ::testing::Range(0, 3));

// A test of a table of cases gets a folder of its own too, though its names hold slashes.
class EveryCaseOfATable : public InOwnFolder, public ::testing::WithParamInterface<int> {};

TEST_P(EveryCaseOfATable, WorksInAFolderOfItsOwnInsideTheTestsFolder) {
    const fs::path own = TempDir();
    EXPECT_TRUE(fs::is_directory(own));
    EXPECT_TRUE(fs::is_directory(own.parent_path() / "home"));
    EXPECT_NE(own.filename().string().find("WorksInAFolderOfItsOwnInsideTheTestsFolder"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(InOneProcess, EveryCaseOfATable, ::testing::Range(0, 2));

}  // namespace
}  // namespace vexel::test
