/*
 * Runs CheckExternalPrograms against made-up installations and checks which menu items it switches
 * and which drive letters it reports. A test fills a Settings, gives a model number (0 stands for
 * no model) and a FileProbe that answers from a fixed set of paths, then reads the menu, program
 * and drive structures the call changed. The item states set before the call matter as much as the
 * files, because with no model some of them have to survive it.
 */
#include "jobs/ExternalPrograms.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace vexel {
namespace {

// The set is captured by value, so the probe outlives the temporary it was built from. The second
// callback accepts whatever path it gets, which leaves the file set alone to decide what is
// missing.
FileProbe Probe(const std::set<std::string>& files) {
    return FileProbe{[files](const std::string& p) { return files.count(p) > 0; },
                     [](const std::string&) { return true; }};
}

Settings UnixPrograms() {
    Settings s;
    s.TinkerBase = "/opt/tinker/bin";
    s.TinkerPrm = "/opt/tinker/params";
    s.TinkerExeName = "minimize";
    s.MsmsBase = "/opt/msms";
    s.MsmsExeName = "msms.x86_64Linux2.2.6.1";
    return s;
}

TEST(ExternalPrograms, TinkerMm3FollowsItsOptimiserAndParametersAndMsmsItsExecutable) {
    struct Case {
        const char* Name;
        std::set<std::string> Files;
        bool Tinker;
        bool Msms;
    };
    const std::vector<Case> cases = {
        {"minimize.exe and mm3.prm", {"/opt/tinker/bin/minimize.exe", "/opt/tinker/params/mm3.prm"}, true, false},
        {"optimize.exe without mm3.prm", {"/opt/tinker/bin/optimize.exe"}, false, false},
        // Programs built for this platform carry no ".exe".
        {"bare optimize", {"/opt/tinker/bin/optimize", "/opt/tinker/params/mm3.prm"}, true, false},
        {"bare minimize", {"/opt/tinker/bin/minimize", "/opt/tinker/params/mm3.prm"}, true, false},
        {"mm3.prm alone", {"/opt/tinker/params/mm3.prm", "/opt/tinker/bin/analyze"}, false, false},
        {"msms", {"/opt/msms/msms.x86_64Linux2.2.6.1"}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MenuState menu;
        ProgramMenuItems program;
        ProgramDrives drives;
        CheckExternalPrograms(UnixPrograms(), 3, menu, program, drives, Probe(c.Files));
        EXPECT_EQ(program.Tinker1.Enabled, c.Tinker);
        EXPECT_EQ(program.Msms1.Enabled, c.Msms);
    }
    // The configured optimiser counts too (newton here).
    Settings s = UnixPrograms();
    // The probe holds newton but neither minimize nor optimize, so Tinker can come on only through
    // TinkerExeName.
    s.TinkerExeName = "newton";
    MenuState menu;
    ProgramMenuItems program;
    ProgramDrives drives;
    CheckExternalPrograms(s, 3, menu, program, drives, Probe({"/opt/tinker/bin/newton", "/opt/tinker/params/mm3.prm"}));
    EXPECT_TRUE(program.Tinker1.Enabled);
}

TEST(ExternalPrograms, WithoutAModelInstalledProgramsKeepTheirStateAndMolekelAndUtchemGoOff) {
    const std::set<std::string> all = {"/opt/tinker/bin/minimize", "/opt/tinker/params/mm3.prm",
                                       "/opt/msms/msms.x86_64Linux2.2.6.1"};
    // Both starting states are needed: with one of them, keeping the state would look the same as
    // setting it to that value.
    for (bool before : {false, true}) {
        MenuState menu;
        // Switched on beforehand, so the false results below show that the call itself cleared
        // them.
        menu.InvokeMolekel1.Enabled = menu.UTChem1.Enabled = true;
        ProgramMenuItems program;
        program.Tinker1.Enabled = program.Msms1.Enabled = before;
        ProgramDrives drives;
        CheckExternalPrograms(UnixPrograms(), 0, menu, program, drives, Probe(all));
        EXPECT_EQ(program.Tinker1.Enabled, before);
        EXPECT_EQ(program.Msms1.Enabled, before);
        EXPECT_FALSE(menu.InvokeMolekel1.Enabled);
        EXPECT_FALSE(menu.UTChem1.Enabled);
        // Missing programs go off with or without a model.
        CheckExternalPrograms(UnixPrograms(), 0, menu, program, drives, Probe({}));
        EXPECT_FALSE(program.Tinker1.Enabled);
        EXPECT_FALSE(program.Msms1.Enabled);
    }
}

TEST(ExternalPrograms, MolekelFollowsTheModelAndUtchemTheLinuxMode) {
    for (bool linux : {true, false}) {
        Settings s = UnixPrograms();
        s.Linux = linux;
        MenuState menu;
        ProgramMenuItems program;
        ProgramDrives drives;
        // No file exists for this probe, so neither item depends on an installed program.
        CheckExternalPrograms(s, 1, menu, program, drives, Probe({}));
        EXPECT_TRUE(menu.InvokeMolekel1.Enabled);
        EXPECT_EQ(menu.UTChem1.Enabled, linux);
    }
}

TEST(ExternalPrograms, EachProgramFolderGivesItsDriveInCapitals) {
    Settings s;
    // The drive is given in lower case and must come back as "C:", without the folder.
    s.GamessBase = "c:\\ff71g";
    s.WinGamessBase = "/usr/local/gamess";
    s.TinkerBase = "\\\\server\\share\\tinker";
    s.MsmsBase = "d:\\msms";
    // A bare drive with no folder behind it still counts as a drive.
    s.MOPACBase = "e:";
    MenuState menu;
    ProgramMenuItems program;
    ProgramDrives drives;
    CheckExternalPrograms(s, 1, menu, program, drives, Probe({}));
    EXPECT_EQ(drives.GamessDrive, "C:");
    EXPECT_EQ(drives.WinGamessDrive, "");
    EXPECT_EQ(drives.TinkerDrive, "");  // a network share has no drive letter
    EXPECT_EQ(drives.MsmsDrive, "D:");
    EXPECT_EQ(drives.MOPACDrive, "E:");
}

}  // namespace
}  // namespace vexel
