// Each test process works in a temporary folder of its own, with VEXEL_HOME inside it, because
// the program writes work files into its current folder and its program folder.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    char pattern[] = "/tmp/vexel-test-XXXXXX";
    const char* dir = ::mkdtemp(pattern);
    if (!dir) {
        std::perror("mkdtemp");
        return 2;
    }
    const std::string home = std::string(dir) + "/home";
    std::filesystem::create_directories(home);
    ::setenv("VEXEL_HOME", home.c_str(), 1);
    if (::chdir(dir) != 0) {
        std::perror("chdir");
        return 2;
    }
    const int rc = RUN_ALL_TESTS();
    if (!::getenv("VEXEL_KEEP_TEST_DIR")) {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    return rc;
}
