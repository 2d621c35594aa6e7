#include "tests/support/TestData.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/FileIO.h"

namespace vexel::test {

std::string SourceFile(const std::string& relative) { return std::string(VEXEL_SOURCE_DIR) + "/" + relative; }

std::string OwnFixture(const std::string& relative) { return SourceFile("tests/data/" + relative); }

std::string RealOutput(const std::string& relative) {
    const std::string path = std::string(VEXEL_SHARED_TESTDATA) + "/" + relative;
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? path : std::string();
}

std::string SharedData(const std::string& relative) {
    const std::string path = std::string(VEXEL_SHARED_DATA) + "/" + relative;
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? path : std::string();
}

std::string TempDir() {
    char buf[4096];
    return ::getcwd(buf, sizeof buf) ? std::string(buf) : std::string(".");
}

std::string WriteTempFile(const std::string& name, const std::string& bytes) {
    const std::string path = !name.empty() && name[0] == '/' ? name : TempDir() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return path;
}

std::string FirstLinesOf(const std::string& path, int count) {
    const std::string bytes = ReadFileBytes(path);
    size_t end = 0;
    for (int i = 0; i < count && end != std::string::npos; ++i) {
        end = bytes.find('\n', end);
        if (end != std::string::npos) ++end;
    }
    return bytes.substr(0, end);
}

std::string WithoutTerLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text, line;
    while (std::getline(in, line))
        if (line.rfind("TER", 0) != 0) text += line + "\n";
    return text;
}

void InOwnFolder::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    outer_ = TempDir();
    // A parameterised test's names hold slashes ("Prefix/Suite", "Name/Param"); the folder is one
    // level, so they become dots.
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    std::replace(name.begin(), name.end(), '/', '.');
    const std::string own = outer_ + "/" + name;
    std::filesystem::remove_all(own);  // fresh even when the test is repeated
    ASSERT_TRUE(std::filesystem::create_directory(own));
    ASSERT_EQ(::chdir(own.c_str()), 0);
}

void InOwnFolder::TearDown() { ASSERT_EQ(::chdir(outer_.c_str()), 0); }

}  // namespace vexel::test
