#pragma once
// Fixtures of the tests: our own small files under tests/data, the real outputs of outside
// programs beside the project (../shared/testdata) and the published data there
// (../shared/data), both of which may be absent.
#include <gtest/gtest.h>

#include <string>

namespace vexel::test {

// A file of tests/data.
std::string OwnFixture(const std::string& relative);

// A file of the project's source tree (share/DefaultVexel.ini).
std::string SourceFile(const std::string& relative);

// A file of the shared real outputs, or "" when it is not there.
std::string RealOutput(const std::string& relative);

// A file or folder of the shared published data, or "" when it is not there.
std::string SharedData(const std::string& relative);

// The folder the test runs in (fresh and empty at its start).
std::string TempDir();

// Writes bytes to a file relative to the test's folder (or an absolute path) and returns its path.
std::string WriteTempFile(const std::string& name, const std::string& bytes);

// The first count lines of a file, their line ends kept (all of it when it is shorter): an output
// as a job still writing it leaves it.
std::string FirstLinesOf(const std::string& path, int count);

// The lines of a PDB file without its TER records (a protein whose chains the FMO panels take
// as one), each ended by LF.
std::string WithoutTerLines(const std::string& path);

// A fixture whose test works in a fresh folder of its own inside the test's folder.
class InOwnFolder : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    std::string outer_;
};

}  // namespace vexel::test

// Skips the test with a message when the real output is absent.
#define VEXEL_REQUIRE_REAL_OUTPUT(var, relative)                                               \
    const std::string var = ::vexel::test::RealOutput(relative);                               \
    if (var.empty()) GTEST_SKIP() << "real output " << (relative) << " not found beside the " \
                                  << "project (../shared/testdata); skipped"

// Skips the test with a message when the published data is absent.
#define VEXEL_REQUIRE_SHARED_DATA(var, relative)                                                 \
    const std::string var = ::vexel::test::SharedData(relative);                                 \
    if (var.empty()) GTEST_SKIP() << "published data " << (relative) << " not found beside the " \
                                  << "project (../shared/data); skipped"
