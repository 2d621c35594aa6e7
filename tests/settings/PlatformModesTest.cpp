/*
 * Checks how two flags, Linux and WineskinApp, decide the look and behaviour of the program on its
 * host. The start-up cases go through the four flag combinations and ask the separate query
 * functions about the same settings. Further tests cover switching the mode by menu, the file
 * filter and the rewriting of a chosen folder path.
 */
#include "settings/PlatformModes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexel {
namespace {

TEST(PlatformModes, LinuxIsTheStartingModeOnThisPlatform) {
    Settings s;
    EXPECT_TRUE(s.Linux);
    EXPECT_EQ(StartUpPlatformMode(s), PlatformMode::LinuxWine);
}

TEST(PlatformModes, StartUpStateFollowsTheFlags) {
    struct Case {
        bool linux, wineskin;
        PlatformMode mode;
        bool checked, enabled, resetVisible;
        WorksheetColor color;
        // The three answers follow different flags: inWine is true when either flag is set, rm1
        // when Linux is off, and writeOnClose when WineskinApp is off. With both flags set this
        // gives true, false, false.
        bool inWine, rm1, writeOnClose;
    };
    const std::vector<Case> cases = {
        {false, false, PlatformMode::Windows, false, true, true, WorksheetColor::Teal, false, true, true},
        {true, false, PlatformMode::LinuxWine, true, true, true, WorksheetColor::Maroon, true, false, true},
        {false, true, PlatformMode::Mac, false, false, false, WorksheetColor::Navy, true, true, false},
        // Both set: the Mac mode decides the look and the close, the Linux-WINE mode the rest.
        {true, true, PlatformMode::Mac, false, false, false, WorksheetColor::Navy, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.linux) + std::to_string(c.wineskin));
        Settings s;
        s.Linux = c.linux;
        s.WineskinApp = c.wineskin;
        EXPECT_EQ(StartUpPlatformMode(s), c.mode);
        const StartUpModeView v = StartUpModeState(s);
        EXPECT_EQ(v.LinuxMode1Checked, c.checked);
        EXPECT_EQ(v.LinuxMode1Enabled, c.enabled);
        EXPECT_EQ(v.ResetCurrentDirectoryofPDB1Visible, c.resetVisible);
        EXPECT_EQ(v.Color, c.color);
        EXPECT_EQ(InWineMode(s), c.inWine);
        EXPECT_EQ(RunsMopacRm1Check(s), c.rm1);
        EXPECT_EQ(WritesLinuxOnClose(s), c.writeOnClose);
        // The filter goes with inWine, so either flag is enough to offer files of any name instead
        // of only the Windows ones.
        EXPECT_EQ(HostExecutableFilter(s), c.inWine ? "All files ( *.* )|*.*" : ExeFilesFilter());
    }
}

TEST(PlatformModes, SwitchingOnThenOffLogsBothModesAndEndsTeal) {
    // Linux is on by default in this build, so it is switched off first to make the first click a
    // real change.
    Settings s;
    s.Linux = false;
    Log log;
    EXPECT_EQ(LinuxMode1Click(true, s, log), WorksheetColor::Maroon);
    EXPECT_TRUE(s.Linux);
    EXPECT_EQ(LinuxMode1Click(false, s, log), WorksheetColor::Teal);
    EXPECT_FALSE(s.Linux);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"*** Linux-WINE mode ***", "*** Windows mode ***"}));
}

TEST(PlatformModes, ExeFilterKeepsExeFirst) {
    // A prefix test, since rfind from position 0 cannot match later in the text. What follows the
    // first filter is left open.
    EXPECT_EQ(ExeFilesFilter().rfind("Exe files ( *.exe )|*.exe", 0), 0u);
}

TEST(PlatformModes, ChosenFolderRewritesOnlyDriveLetterPathsInLinuxMode) {
    struct Case {
        bool linux;
        std::string chosen, kept;
    };
    // In Linux mode drive Z stands for the root, so Z:\opt\dftb becomes /opt/dftb, in either
    // letter case. Another drive keeps its letter and only has its backslashes turned. A path
    // without a drive letter stays as it is, because a backslash may be part of a Linux file name.
    // With Linux off nothing is rewritten.
    const std::vector<Case> cases = {
        {true, "Z:\\home\\user\\3ob-3-1", "/home/user/3ob-3-1"},
        {true, "z:\\opt\\dftb", "/opt/dftb"},
        {true, "/home/user/mio-1-1", "/home/user/mio-1-1"},
        {true, "/home/user/odd\\name", "/home/user/odd\\name"},
        {true, "C:\\gamess-64\\3ob-3-1", "C:/gamess-64/3ob-3-1"},
        {false, "Z:\\home\\user\\3ob-3-1", "Z:\\home\\user\\3ob-3-1"},
        {false, "C:\\gamess-64\\3ob-3-1", "C:\\gamess-64\\3ob-3-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        Settings s;
        s.Linux = c.linux;
        EXPECT_EQ(ChosenFolderForHost(c.chosen, s), c.kept);
    }
}

}  // namespace
}  // namespace vexel
