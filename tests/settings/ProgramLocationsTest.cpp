/*
 * Takes the program paths typed by a user through to settings, drive letters, menu items, warnings
 * and the INI file. The fixture starts from fields and a fake disk that give no warning, and a
 * test then breaks one thing and calls Apply. Whether a program exists is decided by the fake
 * disk, while the INI file is a real one, reopened to see what was saved. The tests without the
 * fixture call the filling, enabling, drive and MOPAC lookup functions directly on a Settings.
 */
#include "settings/ProgramLocations.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "platform/StringList.h"

namespace vexel {
namespace {

// A file system of named files and folders, so that Windows and root paths can be tested too.
struct FakeDisk {
    // Names are matched as exact text, with no folding of case or tidying of paths. A folder does
    // not bring its parents with it: with "/opt/gamess/scratch" listed, "/opt/gamess" still does
    // not exist.
    std::set<std::string> files, dirs;
    std::map<std::string, std::string> onPath;  // program name -> where PATH finds it
    // The functions hold a pointer to this disk, so the probe must not outlive it. Changes made to
    // the sets later are seen by a probe taken earlier.
    FileProbe Probe() const {
        return {[this](const std::string& p) { return files.count(p) > 0; },
                [this](const std::string& p) { return dirs.count(p) > 0; },
                [this](const std::string& name) {
                    // An unknown name gives an empty string, which is how the probe says "not on
                    // PATH".
                    const auto it = onPath.find(name);
                    return it == onPath.end() ? std::string() : it->second;
                }};
    }
};

// Every program installed under /opt, as a Linux user sets them.
ProgramLocationsFields InstalledFields() {
    ProgramLocationsFields f;
    f.Edit1 = "/opt/tinker/bin/minimize";
    f.Edit4 = "/opt/tinker/params/amber99.prm";
    f.Edit2 = "/opt/firefly/firefly";
    f.Edit3 = "/opt/msms/msms";
    f.Edit5 = "/opt/gamess/rungms";
    f.Edit6 = "/opt/g16/g16";
    f.Edit7 = "/opt/mopac/MOPAC2016.exe";
    // Unlike the fields above this is a folder and no program, given relative to the folder of
    // Edit5. It stands for /opt/gamess/scratch on the disk below.
    f.Edit8 = "scratch";
    f.RadioGroup1ItemIndex = 0;
    f.CheckBox2Checked = false;
    return f;
}

FakeDisk InstalledDisk() {
    FakeDisk d;
    // Holds more than the typed files: minimize.exe and mm3.prm serve the MM3 check, Protein.exe
    // and Nucleic.exe the two sequence builders. Without them menu items go off although no typed
    // path is wrong.
    d.files = {"/opt/tinker/bin/minimize", "/opt/tinker/params/amber99.prm", "/opt/firefly/firefly",
               "/opt/msms/msms", "/opt/gamess/rungms", "/opt/g16/g16", "/opt/mopac/MOPAC2016.exe",
               "/opt/tinker/bin/minimize.exe", "/opt/tinker/params/mm3.prm", "/opt/tinker/bin/Protein.exe",
               "/opt/tinker/bin/Nucleic.exe"};
    d.dirs = {"/opt/gamess/scratch"};
    return d;
}

// Keeps the arguments of an Apply as members, so a test can change one before the call and look at
// the outcome after it.
class ProgramLocationsApply : public ::testing::Test {
protected:
    void SetUp() override {
        // Named after the running test, so tests that share a working folder do not read each
        // other's file.
        iniName = std::string("Vexel_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini";
        // A file left by an earlier run would change the outcome, because options already present
        // are passed through.
        DeleteFile(iniName);
        fields = InstalledFields();
        disk = InstalledDisk();
    }
    ProgramLocationsApplyResult Apply() {
        // The INI object lives for one call. Tests open their own afterwards, so they see what
        // reached the disk and not what an object remembers.
        TIniFile ini(iniName);
        // The fields are passed so that the call can change them: quotes are removed in place.
        // Settings, drives, menu, log and prompts carry over when a test applies twice.
        return ApplyProgramLocations(fields, settings, drives, menu, ini, log, prompts, "/usr/bin/vexel", disk.Probe());
    }
    // Apply in the Linux-WINE mode from fresh settings (USERSCR "scratch"), $USERSCR typed.
    ProgramLocationsApplyResult ApplyInLinuxModeWithScratch(const std::string& typed) {
        // Lets a loop start over with settings and fields. The INI file, log and prompts are not
        // reset, so a caller must not count messages across rounds.
        settings = Settings{};
        settings.Linux = true;
        settings.USERSCR = "scratch";
        fields = InstalledFields();
        fields.Edit8 = typed;
        return Apply();
    }
    std::vector<std::string> FileLines() const {
        TStringList l;
        l.LoadFromFile(iniName);
        std::vector<std::string> out;
        for (int i = 0; i < l.Count(); ++i) out.push_back(l[i]);
        return out;
    }

    std::string iniName;
    ProgramLocationsFields fields;
    FakeDisk disk;
    Settings settings;
    ProgramDrives drives;
    ProgramMenuItems menu;
    Log log;
    ScriptedPrompts prompts;
};

TEST_F(ProgramLocationsApply, InstalledProgramsGiveNoWarningAndClose) {
    const ProgramLocationsApplyResult r = Apply();
    EXPECT_EQ(r.Warnings, "");
    EXPECT_EQ(r.ProgramFilesNote, "");
    EXPECT_TRUE(r.CloseWindow);
    // Looks at the whole history and not just at the messages, so no dialog of another kind may
    // appear either.
    EXPECT_TRUE(prompts.History().empty());
    EXPECT_EQ(settings.GamessBase, "/opt/firefly");
    EXPECT_EQ(settings.GamessExeName, "firefly");
    EXPECT_FALSE(drives.FireflyWindowsExe);
    EXPECT_EQ(settings.WinGamessBase, "/opt/gamess");
    EXPECT_EQ(settings.WinGamessExeName, "rungms");
    // A path is cut at its last separator: the folder goes to TinkerPrm and the file name to
    // TinkerPrmName.
    EXPECT_EQ(settings.TinkerPrm, "/opt/tinker/params");
    EXPECT_EQ(settings.TinkerPrmName, "amber99.prm");
    EXPECT_EQ(settings.MOPACBase, "/opt/mopac");
    EXPECT_EQ(settings.MOPACExeName, "MOPAC2016.exe");
    EXPECT_TRUE(menu.Tinker1.Enabled);
    EXPECT_TRUE(menu.Msms1.Enabled);
    EXPECT_TRUE(menu.PeptideSequencer1.Enabled);
    EXPECT_TRUE(menu.NucleotideSequencer1.Enabled);
    // A path without a drive letter gives an empty drive, not a slash.
    EXPECT_EQ(drives.GamessDrive, "");
    EXPECT_EQ(drives.ExeDrive, "");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ProgramLocationsApply, WarningsListEveryProblemInOrder) {
    struct Case {
        std::string name;
        // Changes fresh copies of the good fields, disk and settings, so a case states just its
        // difference from a state without warnings.
        std::function<void(ProgramLocationsFields&, FakeDisk&, Settings&)> change;
        std::string warnings;
    };
    // Kept apart because two modes expect the same text. The line of six blanks is part of the
    // message.
    const std::string rm1Lines = std::string("RM1 parameter file, RM1.rm1 does not exist in the MOPAC6_RM1 base folder\r\n") +
                                 "      \r\n" + "If you want to use MOPAC6_RM1, download RM1.rm1 from\r\n" + kRm1Address +
                                 "\r\n" + "and copy it to the same folder where MOPAC6_RM1.exe is.\r\n";
    // Also puts the program on the disk. Otherwise the warning about a missing executable would
    // come before the one about its parameter file.
    auto rm1Mopac = [](ProgramLocationsFields& f, FakeDisk& d) {
        f.Edit7 = "/opt/mopac/MOPAC6_RM1.exe";
        d.files.insert("/opt/mopac/MOPAC6_RM1.exe");
    };
    // A missing program gives its line, and for several programs a second line when the path lies
    // in a root folder. Gaussian has no such second line, and for Tinker the root line goes away
    // once the file exists.
    const std::vector<Case> cases = {
        {"tinker missing", [](auto& f, auto&, auto&) { f.Edit1 = "/opt/tinker/bin/newton"; },
         "Tinker executable does not exist in the specified absolute path.\r\n"},
        {"tinker missing in root", [](auto& f, auto&, auto&) { f.Edit1 = "C:\\minimize.exe"; },
         "Tinker executable does not exist in the specified absolute path.\r\n"
         "### Tinker executable should not be installed in the root folder. ###\r\n"},
        {"tinker present in root",
         [](auto& f, auto& d, auto&) {
             // The same path as in the case before, but now on the disk: the root folder alone is
             // no reason to warn about Tinker.
             f.Edit1 = "C:\\minimize.exe";
             d.files.insert("C:\\minimize.exe");
         },
         ""},
        {"parameter missing in root", [](auto& f, auto&, auto&) { f.Edit4 = "/amber99.prm"; },
         "Tinker parameter does not exist in the specified absolute path.\r\n"
         "### Tinker parameter should not be installed in the root folder. ###\r\n"},
        {"firefly missing", [](auto& f, auto&, auto&) { f.Edit2 = "/opt/firefly/firefly.x"; },
         "PC GAMESS executable does not exist in the specified absolute path.\r\n"},
        {"firefly missing in root", [](auto& f, auto&, auto&) { f.Edit2 = "/firefly"; },
         "PC GAMESS executable does not exist in the specified absolute path.\r\n"
         "### PC GAMESS executable should not be installed in the root folder. ###\r\n"},
        {"gamess missing in root", [](auto& f, auto&, auto&) { f.Edit5 = "/rungms"; },
         "WinGamess executable does not exist in the specified absolute path.\r\n"
         "### WinGamess executable should not be installed in the root folder. ###\r\n"
         "$USERSCR for Gamess does not exist in the specified absolute path.\r\n"},
        {"scratch missing", [](auto& f, auto&, auto&) { f.Edit8 = "scr"; },
         "$USERSCR for Gamess does not exist in the specified absolute path.\r\n"},
        {"scratch not checked in the Windows mode",
         [](auto& f, auto&, auto& s) {
             // The folder "scr" does not exist here either. The warning is absent because the
             // scratch folder is checked in the WINE modes and not in plain Windows mode.
             f.Edit8 = "scr";
             s.Linux = false;
         },
         ""},
        {"RM1 missing in the Windows mode",
         [&](auto& f, auto& d, auto& s) {
             rm1Mopac(f, d);
             s.Linux = false;
         },
         rm1Lines},
        {"RM1 missing in the Mac mode",
         [&](auto& f, auto& d, auto& s) {
             // The Mac mode is Linux off together with WineskinApp on, so both have to be set.
             rm1Mopac(f, d);
             s.Linux = false;
             s.WineskinApp = true;
         },
         rm1Lines},
        {"RM1 present",
         [&](auto& f, auto& d, auto& s) {
             rm1Mopac(f, d);
             d.files.insert("/opt/mopac/RM1.rm1");
             s.Linux = false;
         },
         ""},
        {"RM1 not checked in the Linux-WINE mode", [&](auto& f, auto& d, auto&) { rm1Mopac(f, d); }, ""},
        {"MOPAC present in root, Linux-WINE mode",
         [](auto& f, auto& d, auto&) {
             // MOPAC differs from Tinker: in the Linux-WINE mode the root line comes even for a
             // file that exists, and it stands without the line about a missing program.
             f.Edit7 = "/mopac";
             d.files.insert("/mopac");
         },
         "### MOPAC executable should not be installed in the root folder. ###\r\n"},
        {"MOPAC present in root, Windows mode",
         [](auto& f, auto& d, auto& s) {
             f.Edit7 = "C:\\mopac.exe";
             d.files.insert("C:\\mopac.exe");
             s.Linux = false;
         },
         ""},
        {"MOPAC missing", [](auto& f, auto&, auto&) { f.Edit7 = "/opt/mopac/mopac"; },
         "MOPAC executable does not exist in the specified absolute path.\r\n"},
        // Where the job finds it: the packaged MOPAC on PATH, a Windows name under its Linux one.
        {"MOPAC on PATH",
         [](auto& f, auto& d, auto&) {
             // The typed folder does not hold the program. The entry on PATH is enough to silence
             // the warning.
             f.Edit7 = "/opt/mopac/mopac";
             d.onPath["mopac"] = "/usr/bin/mopac";
         },
         ""},
        {"Windows name found under its Linux name",
         [](auto& f, auto& d, auto&) {
             // The Linux name is the Windows one in small letters without ".exe": MOPAC2016.exe
             // becomes mopac2016. The erase makes sure the Windows name itself is not what is
             // found.
             f.Edit7 = "/opt/mopac/MOPAC2016.exe";
             d.files.erase("/opt/mopac/MOPAC2016.exe");
             d.files.insert("/opt/mopac/mopac2016");
         },
         ""},
        {"Windows name found on PATH under its Linux name",
         [](auto& f, auto& d, auto&) {
             f.Edit7 = "/opt/mopac/MOPAC2016.exe";
             d.files.erase("/opt/mopac/MOPAC2016.exe");
             d.onPath["mopac2016"] = "/usr/local/bin/mopac2016";
         },
         ""},
        {"MSMS missing in root", [](auto& f, auto&, auto&) { f.Edit3 = "/msms"; },
         "MSMS executable does not exist in the specified absolute path.\r\n"
         "### Msms executable should not be installed in the root folder. ###\r\n"},
        {"Gaussian missing in root", [](auto& f, auto&, auto&) { f.Edit6 = "/g16"; },
         "Gaussian executable does not exist in the specified absolute path.\r\n"},
        {"DFTB folders missing for FMO 5.3", [](auto&, auto&, auto& s) { s.FMOVersion = "5.3"; },
         "No DFTB parameter exists in the specified absolute path."},
        {"one DFTB folder is enough",
         [](auto& f, auto& d, auto& s) {
             // FMO 5.3 brings in the check of the DFTB folders. One that exists satisfies it,
             // whatever the state of the others.
             s.FMOVersion = "5.3";
             f.Edit11 = "/opt/dftb/pbc-0-3";
             d.dirs.insert("/opt/dftb/pbc-0-3");
         },
         ""},
        {"DFTB folders not needed for FMO 5.5", [](auto&, auto&, auto& s) { s.FMOVersion = "5.5"; }, ""},
        {"several problems",
         [](auto& f, auto&, auto& s) {
             // An empty Tinker path counts as missing and as lying in the root, so it gives two
             // lines, whereas Gaussian gives one. The DFTB text comes last and has no line end.
             f.Edit1 = "";
             f.Edit6 = "";
             s.FMOVersion = "5.3";
         },
         "Tinker executable does not exist in the specified absolute path.\r\n"
         "### Tinker executable should not be installed in the root folder. ###\r\n"
         "Gaussian executable does not exist in the specified absolute path.\r\n"
         "No DFTB parameter exists in the specified absolute path."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramLocationsFields f = InstalledFields();
        FakeDisk d = InstalledDisk();
        // Default settings are in the Linux-WINE mode, which is why the cases for the other modes
        // switch Linux off.
        Settings s;
        c.change(f, d, s);
        ProgramDrives drv;
        ProgramMenuItems m;
        Log lg;
        ScriptedPrompts p;
        TIniFile ini(iniName);
        const ProgramLocationsApplyResult r = ApplyProgramLocations(f, s, drv, m, ini, lg, p, "/usr/bin/vexel", d.Probe());
        EXPECT_EQ(r.Warnings, c.warnings);
        // The window closes exactly when there is nothing to warn about, so the user can correct
        // the paths and apply again.
        EXPECT_EQ(r.CloseWindow, c.warnings.empty());
        if (c.warnings.empty()) {
            EXPECT_TRUE(p.Messages().empty());
        } else {
            // All problems are shown in a single message below the title, not one dialog for each.
            EXPECT_EQ(p.Messages(), (std::vector<std::string>{std::string(kWarningTitle) + "\r\n" + c.warnings}));
        }
    }
}

TEST_F(ProgramLocationsApply, QuotedPathsLoseTheirQuotes) {
    fields.Edit5 = "\"C:\\gamess\\gamess.exe\"";
    // A lone quote is the smallest quoted text. It must shrink to an empty string, which then
    // gives an empty folder and an empty name.
    fields.Edit2 = "\"";
    Apply();
    // The field itself loses its quotes, so the window shows the same text that was applied.
    EXPECT_EQ(fields.Edit5, "C:\\gamess\\gamess.exe");
    // The cut works at a backslash on this system too: "C:\gamess\gamess.exe" gives "C:\gamess"
    // and "gamess.exe", with the drive "C:".
    EXPECT_EQ(settings.WinGamessBase, "C:\\gamess");
    EXPECT_EQ(settings.WinGamessExeName, "gamess.exe");
    EXPECT_EQ(drives.WinGamessDrive, "C:");
    EXPECT_EQ(fields.Edit2, "");
    EXPECT_EQ(settings.GamessBase, "");
    EXPECT_EQ(settings.GamessExeName, "");
}

TEST_F(ProgramLocationsApply, OnlyTheListedFieldsLoseQuotes) {
    fields.Edit4 = "\"/opt/tinker/params/amber99.prm\"";
    fields.Edit8 = "\"scratch\"";
    Apply();
    // Edit4 is not stripped, so the cut at the last slash leaves the closing quote on the file
    // name. The scratch folder keeps both of its quotes.
    EXPECT_EQ(settings.TinkerPrmName, "amber99.prm\"");
    EXPECT_EQ(settings.USERSCR, "\"scratch\"");
}

TEST_F(ProgramLocationsApply, DrivesAreUpperCase) {
    fields.Edit3 = "c:\\msms\\msms.exe";
    // The ending in capitals still marks a Windows Firefly, and the small drive letter comes back
    // as "D:".
    fields.Edit2 = "d:\\ff\\Firefly820.EXE";
    Apply();
    EXPECT_EQ(drives.MsmsDrive, "C:");
    EXPECT_EQ(drives.GamessDrive, "D:");
    EXPECT_TRUE(drives.FireflyWindowsExe);
    EXPECT_EQ(drives.TinkerDrive, "");
    // The typed path is not on the disk, so the MSMS menu item goes off even though the path was
    // stored and its drive set.
    EXPECT_FALSE(menu.Msms1.Enabled);
}

TEST_F(ProgramLocationsApply, UnixFireflyPathRefillsToTheSameValues) {
    fields.Edit2 = "/home/user/firefly/firefly";
    disk.files.insert("/home/user/firefly/firefly");
    Apply();
    EXPECT_EQ(settings.GamessBase, "/home/user/firefly");
    EXPECT_EQ(settings.GamessExeName, "firefly");
    EXPECT_FALSE(drives.FireflyWindowsExe);
    // Fill is the reverse of Apply: it joins folder and name again, so opening the window and
    // applying without a change must not alter the settings.
    ProgramLocationsFields again = FillProgramLocations(settings);
    EXPECT_EQ(again.Edit2, "/home/user/firefly/firefly");
    // Both separators occur in one path. The cut is made at the last of either kind, here the
    // backslash, so the folder keeps its slashes and the name is still "firefly".
    again.Edit2 = "/home/user/firefly\\firefly";  // as a Windows build shows it
    fields = again;
    Apply();
    EXPECT_EQ(settings.GamessBase, "/home/user/firefly");
    EXPECT_EQ(settings.GamessExeName, "firefly");
}

TEST_F(ProgramLocationsApply, ProgramFilesNoteComesBeforeTheWarnings) {
    // Written with a small "f" in "files", so the folder is recognised without regard to case. The
    // program is not on the disk either, which brings the second message.
    fields.Edit1 = "C:\\Program files\\Tinker\\minimize.exe";
    Apply();
    // Has to hold before the two messages are indexed.
    ASSERT_EQ(prompts.Messages().size(), 2u);
    EXPECT_EQ(prompts.Messages()[0],
              "There is an external program installed in C:\\Program Files.\r\n\r\n"
              "If your operating system is Windows Vista or 7,\r\n"
              "please install it to the folder other than C:\\Program Files\r\n"
              "or otherwise disable User Account Control (UAC).");
    EXPECT_EQ(prompts.Messages()[1].rfind(kWarningTitle, 0), 0u);
}

TEST_F(ProgramLocationsApply, GaussianInProgramFilesGivesNoNote) {
    fields.Edit6 = "C:\\Program Files\\G16W\\g16w.exe";
    // Present on the disk, so no warning about a missing program hides the point: Gaussian may lie
    // in Program Files without a note.
    disk.files.insert("C:\\Program Files\\G16W\\g16w.exe");
    const ProgramLocationsApplyResult r = Apply();
    EXPECT_EQ(r.ProgramFilesNote, "");
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(ProgramLocationsApply, MissingMm3DisablesTinkerAndLogsWhy) {
    // The chosen parameter file amber99.prm is still there. MM3 needs mm3.prm whatever file is
    // chosen, so this alone turns the menu item off.
    disk.files.erase("/opt/tinker/params/mm3.prm");
    Apply();
    EXPECT_FALSE(menu.Tinker1.Enabled);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"MM3 calculation requires optimize.exe or minimize.exe",
                                                     "and mm3.prm as force field parameter."}));
}

// A TINKER built for this platform has no ".exe": its bare optimiser is enough for MM3.
TEST_F(ProgramLocationsApply, ABareTinkerOptimiserServesMm3) {
    disk.files.erase("/opt/tinker/bin/minimize.exe");
    Apply();
    EXPECT_TRUE(menu.Tinker1.Enabled);
    // Now both spellings of the optimiser are gone, and the item that was on after the first Apply
    // has to go off again.
    disk.files.erase("/opt/tinker/bin/minimize");
    Apply();
    EXPECT_FALSE(menu.Tinker1.Enabled);
}

TEST_F(ProgramLocationsApply, BuildersNeedTheirExecutableAndTheParameterFile) {
    // Takes away the program of one builder, so the other must stay enabled: the two are judged
    // separately.
    disk.files.erase("/opt/tinker/bin/Nucleic.exe");
    Apply();
    EXPECT_TRUE(menu.PeptideSequencer1.Enabled);
    EXPECT_FALSE(menu.NucleotideSequencer1.Enabled);
    disk.files.insert("/opt/tinker/bin/nucleic");  // the Linux name serves as well
    Apply();
    EXPECT_TRUE(menu.NucleotideSequencer1.Enabled);
    // The parameter file is shared, so its loss turns off both builders although their programs
    // are still there.
    disk.files.erase("/opt/tinker/params/amber99.prm");
    Apply();
    EXPECT_FALSE(menu.PeptideSequencer1.Enabled);
    EXPECT_FALSE(menu.NucleotideSequencer1.Enabled);
}

TEST_F(ProgramLocationsApply, ScratchFolderIsTakenOnlyInTheWineModes) {
    struct Case {
        bool linux, wineskin;
        std::string expected;
    };
    // In plain Windows mode the typed "scr2" is dropped and the old "scratch" stays, in the
    // settings as well as in the file. Either WINE mode is enough for the typed folder to be
    // taken.
    const std::vector<Case> cases = {{false, false, "scratch"}, {true, false, "scr2"}, {false, true, "scr2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.linux) + std::to_string(c.wineskin));
        // Without the reset a folder taken in one round would be the old value of the next.
        settings = Settings{};
        settings.Linux = c.linux;
        settings.WineskinApp = c.wineskin;
        settings.USERSCR = "scratch";
        fields = InstalledFields();
        fields.Edit8 = "scr2";
        Apply();
        EXPECT_EQ(settings.USERSCR, c.expected);
        TIniFile ini(iniName);
        EXPECT_EQ(ini.ReadString("ExternalProgram", "USERSCR", "?"), c.expected);
    }
}

// The GAMESS (US) job script empties its scratch folder of "Vexel.*": one that names the GAMESS
// folder itself (its own "Vexel.*" are the job's input and script) or a folder above it is not
// taken, whether or not it exists.
TEST_F(ProgramLocationsApply, ScratchFolderThatIsTheGamessFolderIsRefused) {
    // Makes the refused folders exist, so a refusal cannot come from a folder that is merely
    // missing.
    disk.dirs.insert({"/opt/gamess", "/opt"});
    struct Case {
        std::string typed;
        bool taken;
    };
    // "scratch/.." goes down and back up and so ends in the GAMESS folder itself; "../.." ends
    // above it. "../gamess/scratch" leaves the folder but comes back to one below it and is taken.
    const std::vector<Case> cases = {
        {"", false},          {".", false},          {"..", false},          {"./", false},
        {"scratch/..", false}, {"./scratch/../.", false}, {"../..", false},   {"/", false},
        {"\\", false},        {"scratch", true},     {"./scratch", true},    {"scratch/", true},
        {"../gamess/scratch", true}, {"/opt/gamess/scratch", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // This check gets just the typed text, without the GAMESS folder or the disk, so the
        // outcome rests on the form of the path.
        EXPECT_EQ(IsUsableScratchFolder(c.typed), c.taken);
        const ProgramLocationsApplyResult r = ApplyInLinuxModeWithScratch(c.typed);
        const std::string refusal = "$USERSCR for Gamess cannot be the GAMESS folder itself or a folder above it.\r\n";
        // Looks for the refusal inside the warnings instead of comparing them whole. A folder that
        // is taken may still be reported as missing, since the fake disk does not know "./scratch"
        // under that spelling.
        EXPECT_EQ(r.Warnings.find(refusal) != std::string::npos, !c.taken) << r.Warnings;
        if (!c.taken) {
            EXPECT_FALSE(r.CloseWindow);
        }
        // A refused folder leaves the former one in force, and the file gets that one too.
        EXPECT_EQ(settings.USERSCR, c.taken ? c.typed : "scratch");
        TIniFile ini(iniName);
        EXPECT_EQ(ini.ReadString("ExternalProgram", "USERSCR", "?"), c.taken ? c.typed : "scratch");
    }
}

// The check looks for the scratch folder where the job script puts its files: a full path as it
// stands, a name below the GAMESS folder.
TEST_F(ProgramLocationsApply, ScratchFolderIsLookedForWhereTheJobUsesIt) {
    // The two folders differ by a leading slash in what is typed: "/scr/gamess" is used as it
    // stands, "scr/gamess" becomes /opt/gamess/scr/gamess.
    disk.dirs.insert({"/scr/gamess", "/opt/gamess/scr/gamess"});
    struct Case {
        std::string typed;
        bool missing;
    };
    // "/scratch" is missing although "scratch" is found: with the slash it is a full path and is
    // not looked for below /opt/gamess.
    const std::vector<Case> cases = {
        {"scratch", false},     {"/opt/gamess/scratch", false}, {"/scr/gamess", false}, {"scr/gamess", false},
        {"/scr/none", true},    {"/scratch", true},             {"none", true},
    };
    const std::string missing = "$USERSCR for Gamess does not exist in the specified absolute path.\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const ProgramLocationsApplyResult r = ApplyInLinuxModeWithScratch(c.typed);
        EXPECT_EQ(r.Warnings, c.missing ? missing : "");
        EXPECT_EQ(r.CloseWindow, !c.missing);
        // A missing folder is still stored, with a warning, unlike one that is refused.
        EXPECT_EQ(settings.USERSCR, c.typed);
    }
}

TEST_F(ProgramLocationsApply, WritesTheSectionsInOrderOnAFreshFile) {
    // Index 1 stands for usePCGAMESS being false. Both switches are set away from the installed
    // fields, so the file shows the values typed here.
    fields.RadioGroup1ItemIndex = 1;
    fields.CheckBox2Checked = true;
    Apply();
    EXPECT_FALSE(settings.usePCGAMESS);
    EXPECT_TRUE(settings.onlySymUnique);
    const std::vector<std::string> lines = FileLines();
    std::vector<std::string> sections;
    for (const std::string& l : lines)
        if (!l.empty() && l[0] == '[') sections.push_back(l);
    EXPECT_EQ(sections, (std::vector<std::string>{"[ExternalProgram]", "[GamessOptions]", "[Miscellaneous]",
                                                  "[PositionAndSize]", "[LabelColor]"}));
    // Skips the header and takes the next 17 lines, one for each key listed below.
    const std::vector<std::string> external(lines.begin() + 1, lines.begin() + 18);
    EXPECT_EQ(external, (std::vector<std::string>{
                            "TinkerBase=/opt/tinker/bin", "TinkerPrm=/opt/tinker/params", "GamessBase=/opt/firefly",
                            "MsmsBase=/opt/msms", "WinGamessBase=/opt/gamess", "GaussianBase=/opt/g16",
                            "TinkerExeName=minimize", "TinkerPrmName=amber99.prm", "GamessExeName=firefly",
                            "MsmsExeName=msms", "WinGamessExeName=rungms", "USERSCR=scratch", "GaussianExeName=g16",
                            "usePCGAMESS=0", "onlySymUnique=1", "MOPACBase=/opt/mopac",
                            "MOPACExeName=MOPAC2016.exe"}));
    TIniFile ini(iniName);
    // These options were in no file, so Apply supplies the values. They have to be written even
    // though the window has no field for them.
    EXPECT_EQ(ini.ReadString("GamessOptions", "opttol", "?"), "4");
    EXPECT_EQ(ini.ReadString("GamessOptions", "damp", "?"), ".TRUE.");
    EXPECT_EQ(ini.ReadString("GamessOptions", "gbasis", "?"), "PM3");
    EXPECT_EQ(ini.ReadString("GamessOptions", "dfttyp", "?"), "NONE");
    EXPECT_EQ(ini.ReadString("Miscellaneous", "MolekelBase", "?"), "");  // the loader puts it under ProgramDir
    EXPECT_EQ(ini.ReadString("PositionAndSize", "F41Left", "?"), "437");
    EXPECT_EQ(ini.ReadString("LabelColor", "LB_Blue", "?"), "0");
    // The DFTB folders are left out here. They are saved for FMO 5.3, as another test shows.
    EXPECT_FALSE(ini.ValueExists("ExternalProgram", "DFTBpath1"));
    // The options are written in the order of the preferences writer.
    TStringList keys;
    ini.ReadSection("GamessOptions", keys);
    // An assertion, because the indexes below reach up to 37, the last of 38 keys.
    ASSERT_EQ(keys.Count(), 38);
    // The indexes follow the GamessOptions list of the preferences writer test: ten keys come
    // before "hess", and "damp" is the sixth from there, which gives 15.
    EXPECT_EQ(keys[15], "damp");
    EXPECT_EQ(keys[16], "shift");
    EXPECT_EQ(keys[29], "ieden");
    EXPECT_EQ(keys[37], "diffs");
}

TEST_F(ProgramLocationsApply, PresentOptionsPassThroughUnchanged) {
    {
        // The block ends the life of this object before Apply opens its own on the same file.
        TIniFile ini(iniName);
        ini.WriteString("GamessOptions", "gbasis", "STO");
        // Present but empty, so it has to stay empty and not receive a default.
        ini.WriteString("GamessOptions", "ngauss", "");
        ini.WriteString("Miscellaneous", "MolekelExeName", "molekel");
        ini.WriteString("FMO", "FMOVersion", "5.4");
    }
    Apply();
    TIniFile ini(iniName);
    EXPECT_EQ(ini.ReadString("GamessOptions", "gbasis", "?"), "STO");
    EXPECT_EQ(ini.ReadString("GamessOptions", "ngauss", "?"), "");
    EXPECT_EQ(ini.ReadString("Miscellaneous", "MolekelExeName", "?"), "molekel");
    // Apply does not add this section to a fresh file, so the entry shows that foreign sections
    // are left alone.
    EXPECT_EQ(ini.ReadString("FMO", "FMOVersion", "?"), "5.4");
}

TEST_F(ProgramLocationsApply, Fmo53SavesTheTypedDftbFoldersButKeepsTheSettings) {
    settings.FMOVersion = "5.3";
    // An old value different from the typed one shows the split: the typed folder goes to the file
    // while the settings in memory keep the old one.
    settings.DFTBpath1 = "/old/1";
    fields.Edit9 = "/typed/3ob-3-1";
    fields.Edit10 = "/typed/mio-1-1";
    Apply();
    EXPECT_EQ(settings.DFTBpath1, "/old/1");
    TIniFile ini(iniName);
    EXPECT_EQ(ini.ReadString("ExternalProgram", "DFTBpath1", "?"), "/typed/3ob-3-1");
    EXPECT_EQ(ini.ReadString("ExternalProgram", "DFTBpath2", "?"), "/typed/mio-1-1");
    // Its field was left empty, and yet the key is written: an absent key would give "?".
    EXPECT_EQ(ini.ReadString("ExternalProgram", "DFTBpath4", "?"), "");
}

TEST_F(ProgramLocationsApply, ApplyingTwiceWritesTheSameFile) {
    fields.Edit1 = "";  // a warning keeps the window open for a second Apply
    Apply();
    const std::string first = ReadFileBytes(iniName);
    // The second call meets a file that already holds its keys, so it must replace or keep lines
    // and add none.
    Apply();
    EXPECT_EQ(ReadFileBytes(iniName), first);
}

TEST_F(ProgramLocationsApply, FailedWriteStopsAfterChangingTheSettings) {
    // The folder does not exist, so the INI file cannot be created and the write has to throw.
    iniName = "no_such_folder/Vexel.ini";
    EXPECT_THROW(Apply(), EIniFileException);
    // The settings are changed before the file is written and are not put back. A caller that
    // catches the exception holds values that were not saved.
    EXPECT_EQ(settings.GamessBase, "/opt/firefly");
    EXPECT_FALSE(FileExists(iniName));
}

TEST_F(ProgramLocationsApply, EmptyFieldsAreReportedAndSaved) {
    fields = ProgramLocationsFields{};
    // Emptied explicitly, so the test does not depend on what a new set of fields holds here.
    fields.Edit8 = "";
    const ProgramLocationsApplyResult r = Apply();
    EXPECT_FALSE(r.CloseWindow);
    EXPECT_EQ(settings.TinkerBase, "");
    EXPECT_EQ(settings.TinkerExeName, "");
    TIniFile ini(iniName);
    // An empty name is saved as an empty value, replacing what the file had, and the key is not
    // left out.
    EXPECT_EQ(ini.ReadString("ExternalProgram", "GaussianExeName", "?"), "");
}

TEST(ProgramLocationsFill, FieldsAndEnablingFollowSettingsAndVersion) {
    struct Case {
        std::string version;
        bool linux;
        bool dftbFields, dftbLabel, label15, edit8;
        std::string edit9;
    };
    // FMO 5.3 is the one version here that opens the DFTB fields. Label15 goes with 5.4 and 5.5,
    // and an older version or a text that is no number turns both off. Edit8 follows the Linux
    // switch whatever the version.
    const std::vector<Case> cases = {
        {"5.5", true, false, false, true, true, ""},
        {"5.4", false, false, false, true, false, ""},
        {"5.3", true, true, true, false, true, "/opt/gamess/3ob-3-1"},
        {"4.1", false, false, false, false, false, ""},
        {"junk", true, false, false, false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        Settings s;
        s.FMOVersion = c.version;
        s.Linux = c.linux;
        // Set in every round, so an empty Edit9 comes from the version and not from an empty
        // setting.
        s.DFTBpath1 = "/opt/gamess/3ob-3-1";
        const ProgramLocationsEnabling e = ProgramLocationsEnabled(s);
        EXPECT_EQ(e.DFTBFields, c.dftbFields);
        EXPECT_EQ(e.DFTBLabel, c.dftbLabel);
        EXPECT_EQ(e.Label15, c.label15);
        EXPECT_EQ(e.Edit8, c.edit8);
        EXPECT_EQ(FillProgramLocations(s).Edit9, c.edit9);
    }
}

// The MOPAC folder first, under the Linux name and then the given one; PATH after it.
TEST(MopacExecutableLookup, FolderFirstThenPath) {
    struct Case {
        std::string name;
        std::set<std::string> files;
        std::map<std::string, std::string> onPath;
        std::string found;
    };
    const std::vector<Case> cases = {
        {"mopac", {"/home/u/mopac/mopac"}, {{"mopac", "/usr/bin/mopac"}}, "/home/u/mopac/mopac"},
        {"mopac", {}, {{"mopac", "/usr/bin/mopac"}}, "/usr/bin/mopac"},
        {"MOPAC2016.exe", {"/home/u/mopac/MOPAC2016.exe"}, {{"mopac2016", "/usr/bin/mopac2016"}},
         "/home/u/mopac/MOPAC2016.exe"},
        {"MOPAC2016.exe", {}, {{"mopac2016", "/a/mopac2016"}, {"MOPAC2016.exe", "/b/MOPAC2016.exe"}}, "/a/mopac2016"},
        {"MOPAC2016.exe", {}, {{"MOPAC2016.exe", "/b/MOPAC2016.exe"}}, "/b/MOPAC2016.exe"},
        {"MOPAC2016.exe", {}, {{"mopac", "/usr/bin/mopac"}}, ""},
        {"", {}, {{"", "/usr/bin/"}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDisk d;
        d.files = c.files;
        d.onPath = c.onPath;
        Settings s;
        // The same folder for all cases, so whether it holds the program depends on the files of
        // the case.
        s.MOPACBase = "/home/u/mopac";
        s.MOPACExeName = c.name;
        EXPECT_EQ(MopacExecutable(s, d.Probe()), c.found);
    }
}

TEST(ProgramLocationsFill, JoinsEachFolderAndName) {
    Settings s;
    // A Windows folder is joined with a backslash and a Linux one with a slash, as expected below:
    // the separator follows the folder and not the system the test runs on.
    s.GamessBase = "C:\\ff71g";
    s.GamessExeName = "firefly.exe";
    s.WinGamessBase = "/opt/gamess";
    s.WinGamessExeName = "rungms";
    s.usePCGAMESS = false;
    s.onlySymUnique = true;
    s.USERSCR = "scr";
    const ProgramLocationsFields f = FillProgramLocations(s);
    EXPECT_EQ(f.Edit2, "C:\\ff71g\\firefly.exe");
    EXPECT_EQ(f.Edit5, "/opt/gamess/rungms");
    EXPECT_EQ(f.Edit8, "scr");
    // The reverse of what Apply does with the index: usePCGAMESS false selects entry 1.
    EXPECT_EQ(f.RadioGroup1ItemIndex, 1);
    EXPECT_TRUE(f.CheckBox2Checked);
}

TEST(ProgramDrivesFromSettings, FollowTheProgramFolders) {
    Settings s;
    s.TinkerBase = "e:\\tinker";
    s.GamessBase = "/opt/firefly";
    s.MsmsBase = "c:\\msms";
    ProgramDrives d;
    // Sets the drives from stored folders without typed paths or a disk. The rule is the same as
    // in Apply: "e:" becomes "E:", and a path with no letter gives an empty drive.
    SetProgramDrives(s, d);
    EXPECT_EQ(d.TinkerDrive, "E:");
    EXPECT_EQ(d.GamessDrive, "");
    EXPECT_EQ(d.MsmsDrive, "C:");
}

}  // namespace
}  // namespace vexel
