#include "jobs/TinkerRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TestData.h"

namespace vexel {
namespace {

// A program named as on Windows runs under its Linux name when that one is installed, under the
// name as given when only that one is, and under its Linux name when neither is: that is what a
// TINKER built for this system installs, and a script written now runs it once it is there.
TEST(TinkerProgramPath, LinuxNameFirstThenTheNameAsGiven) {
    const std::string folder = test::TempDir() + "/bin";
    std::filesystem::create_directories(folder);
    for (const char* file : {"/protein", "/Nucleic.exe", "/optimize", "/optimize.exe"}) test::WriteTempFile(folder + file, "");
    Settings s;
    s.TinkerBase = folder;
    struct Case {
        const char *name, *path;
    };
    const std::vector<Case> cases = {
        {"Protein.exe", "/protein"},   {"Nucleic.exe", "/Nucleic.exe"}, {"minimize.exe", "/minimize"},
        {"minimize", "/minimize"},     {"PROTEIN", "/protein"},         {".exe", "/.exe"},
        {"optimize.exe", "/optimize"}, {"Newton.exe", "/newton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TinkerProgramPath(s, c.name), folder + c.path);
    }
}

}  // namespace
}  // namespace vexel
