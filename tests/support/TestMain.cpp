// Every test works in a temporary folder of its own, with VEXEL_HOME inside it, because the
// program writes work files into its current folder and its program folder. A test program
// runs all its tests in one process, so the folder is made fresh before each test and removed
// after it, and the environment a test changed is put back, as if each test had a process of
// its own.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

extern char** environ;

namespace {

std::map<std::string, std::string> EnvironmentNow() {
    std::map<std::string, std::string> vars;
    for (char** e = environ; e && *e; ++e) {
        const char* eq = std::strchr(*e, '=');
        if (eq) vars.emplace(std::string(*e, static_cast<size_t>(eq - *e)), std::string(eq + 1));
    }
    return vars;
}

class FreshFolderPerTest : public ::testing::EmptyTestEventListener {
public:
    explicit FreshFolderPerTest(std::string outside) : outside_(std::move(outside)), env_(EnvironmentNow()) {}

    void OnTestStart(const ::testing::TestInfo&) override {
        char pattern[] = "/tmp/vexel-test-XXXXXX";
        const char* dir = ::mkdtemp(pattern);
        if (!dir) {
            std::perror("mkdtemp");
            std::exit(2);
        }
        dir_ = dir;
        const std::string home = dir_ + "/home";
        std::filesystem::create_directories(home);
        ::setenv("VEXEL_HOME", home.c_str(), 1);
        if (::chdir(dir_.c_str()) != 0) {
            std::perror("chdir");
            std::exit(2);
        }
    }

    void OnTestEnd(const ::testing::TestInfo& info) override {
        if (::chdir(outside_.c_str()) != 0) std::perror("chdir");
        RestoreEnvironment();
        if (::getenv("VEXEL_KEEP_TEST_DIR")) {
            std::fprintf(stderr, "%s.%s kept its folder %s\n", info.test_suite_name(), info.name(), dir_.c_str());
        } else {
            std::error_code ec;
            std::filesystem::remove_all(dir_, ec);
        }
    }

private:
    void RestoreEnvironment() const {
        for (const auto& [name, value] : EnvironmentNow())
            if (!env_.count(name)) ::unsetenv(name.c_str());
        for (const auto& [name, value] : env_) {
            const char* now = ::getenv(name.c_str());
            if (!now || value != now) ::setenv(name.c_str(), value.c_str(), 1);
        }
    }

    std::string outside_;
    std::map<std::string, std::string> env_;
    std::string dir_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    char buf[4096];
    const std::string outside = ::getcwd(buf, sizeof buf) ? buf : "/tmp";
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshFolderPerTest(outside));
    return RUN_ALL_TESTS();
}
