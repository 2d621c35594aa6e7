/*
 * Checks how the surface program is launched: the command built from the settings, a real run
 * against a shell script that takes the program's place, and the Windows mode, which writes a
 * batch file instead. The fixture supplies the folder, a three-atom model and the log, while each
 * test sets density and radius in the settings before it calls. The script compares its arguments
 * with the values given to WriteStandInMsms, so those must match the settings or it exits with 3.
 */
#include "jobs/MsmsRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "tests/jobs/MsmsStandIn.h"
#include "tests/support/AtomModel.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

class MsmsRun : public test::InOwnFolder {
protected:
    void SetUp() override {
        InOwnFolder::SetUp();
        s.MsmsBase = test::TempDir() + "/msms";
        std::filesystem::create_directories(s.MsmsBase);
        mol = test::ModelOfAtoms({{"O", 0, 0, 0.119}, {"Du", 5, 5, 5}, {"H", 0, 0.763, -0.477}});
        mol.AtomCPKRadius = {1.52, 1.0, 1.2};
        mol.ModelLoaded = true;
    }
    std::string In(const char* name) const { return s.MsmsBase + "/" + name; }
    Settings s;
    Molecule mol;
    Log log;
};

TEST_F(MsmsRun, CommandIsAnArgumentVectorInTheMsmsFolder) {
    s.DotDensity = "3";
    s.ProbeRadius = "0.01";
    std::string problem;
    const std::optional<ProcessOptions> p = MsmsCommand(s, problem);
    ASSERT_TRUE(p) << problem;
    EXPECT_EQ(p->Program, s.MsmsBase + "/msms");
    // The file names are relative, so they resolve only because the process starts in WorkingDir.
    EXPECT_EQ(p->Arguments, (std::vector<std::string>{"-if", "Vexel.xyzr", "-de", "3", "-prob", "0.01", "-of", "Vexel"}));
    EXPECT_EQ(p->WorkingDir, s.MsmsBase);
    EXPECT_EQ(p->StdoutFile, In("Vexel.out"));
}

TEST_F(MsmsRun, DensityAndRadiusMustBePositiveNumbers) {
    for (const auto& [density, radius] : std::vector<std::pair<std::string, std::string>>{
             {"0", "1.5"}, {"-3", "1.5"}, {"3; rm -rf /", "1.5"}, {"30", ""}, {"30", "nan"}, {"30", "-1"}}) {
        s.DotDensity = density;
        s.ProbeRadius = radius;
        std::string problem;
        EXPECT_FALSE(MsmsCommand(s, problem)) << density << " " << radius;
        EXPECT_NE(problem.find("not a positive number"), std::string::npos);
    }
}

TEST_F(MsmsRun, StandInRunRemovesEarlierOutputsAndLogsTheExitCode) {
    s.DotDensity = "30";
    s.ProbeRadius = "1.5";
    test::WriteTempFile(In("Vexel.vert"), "old surface");
    test::WriteTempFile(In("Vexel.face"), "old faces");
    test::WriteStandInMsms(s.MsmsBase, 2, "30", "1.5");
    bool running = false, seen = false;
    ASSERT_TRUE(RunMsms(mol, s, log, MsmsRunRequest{&running, [&] { seen = seen || running; }}));
    EXPECT_FALSE(running);
    for (const char* line : {"MSMS has started.", "*** Please wait. ***", "Calculation has finished.",
                             "*** Exit code of the job : 0 ***"})
        EXPECT_TRUE(log.Contains(line)) << line;
    EXPECT_EQ(ReadFileBytes(In("Vexel.vert")), ReadFileBytes(test::OwnFixture("results/msms/Vexel.vert")));
    EXPECT_NE(ReadFileBytes(In("Vexel.out")).find("SES_volume SES_area"), std::string::npos);
}

TEST_F(MsmsRun, FailedOrUnstartedRunLeavesNoEarlierSurfaceToRead) {
    s.DotDensity = "30";
    s.ProbeRadius = "1.5";
    test::WriteTempFile(In("Vexel.vert"), "old surface");
    test::WriteStandInMsms(s.MsmsBase, 99, "30", "1.5");  // its sphere check fails
    // The return value tells whether the process started, not whether it succeeded: exit code 3
    // still returns true and shows only in the log.
    ASSERT_TRUE(RunMsms(mol, s, log, {}));
    EXPECT_TRUE(log.Contains("*** Exit code of the job : 3 ***"));
    EXPECT_FALSE(FileExists(In("Vexel.vert")));
    std::filesystem::remove(In("msms"));
    EXPECT_FALSE(RunMsms(mol, s, log, {}));
    EXPECT_TRUE(log.Contains("Create Process : *** FAILED ***"));
}

TEST_F(MsmsRun, WindowsModeWritesTheBatchFileAndRunsNothing) {
    s.Linux = false;
    s.MsmsBase = test::TempDir() + "/msms";
    test::WriteStandInMsms(s.MsmsBase, 2, "30", "1.5");
    EXPECT_FALSE(RunMsms(mol, s, log, {}));
    const std::string bat = ReadFileBytes(In("Vexel.bat"));
    EXPECT_NE(bat.find("cd \"" + s.MsmsBase + "\"\r\n"), std::string::npos) << bat;
    EXPECT_NE(bat.find(" -de 30 -prob 1.5 -of \"" + s.MsmsBase + "/Vexel\" > \"" + In("Vexel.out") + "\""),
              std::string::npos) << bat;
    // Output is redirected to this file, so its absence shows that nothing was executed.
    EXPECT_FALSE(FileExists(In("Vexel.out")));
}

}  // namespace
}  // namespace vexel
