#include "jobs/TinkerRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TestData.h"

namespace vexel {
namespace {

// A program named as on Windows runs under its Linux name when that one is installed.
TEST(TinkerProgramPath, LinuxNameFirstThenTheNameAsGiven) {
    const std::string folder = test::TempDir() + "/bin";
    std::filesystem::create_directories(folder);
    test::WriteTempFile(folder + "/protein", "");
    test::WriteTempFile(folder + "/Nucleic.exe", "");
    Settings s;
    s.TinkerBase = folder;
    struct Case {
        const char *name, *path;
    };
    const std::vector<Case> cases = {
        {"Protein.exe", "/protein"},      {"Nucleic.exe", "/Nucleic.exe"}, {"minimize.exe", "/minimize.exe"},
        {"minimize", "/minimize"},        {"PROTEIN", "/protein"},         {".exe", "/.exe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TinkerProgramPath(s, c.name), folder + c.path);
    }
}

}  // namespace
}  // namespace vexel
