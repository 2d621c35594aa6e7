#pragma once
// The "Location of External Programs" window's logic without the window: what its fields show
// when it opens, which DFTB controls it enables, and its "Apply and Save to Vexel.ini": split
// every path into a folder and a file name, check that the files exist, report everything that
// is wrong at once, refresh the menu items that depend on the programs and write "Vexel.ini".
#include <functional>
#include <string>

#include "platform/IniFile.h"
#include "platform/Log.h"
#include "platform/Prompts.h"
#include "settings/MenuState.h"
#include "settings/Settings.h"

namespace vexel {

// Derived from the program folders, used by the job scripts: the upper-case drive of each
// program ("" for a Unix path), the drive of this program's own executable, and whether the
// Firefly executable is a Windows program.
struct ProgramDrives {
    std::string TinkerDrive;
    std::string GamessDrive;
    std::string WinGamessDrive;
    std::string MOPACDrive;
    std::string MsmsDrive;
    std::string ExeDrive;
    bool FireflyWindowsExe = false;
    bool GamessWindowsExe = false;  // the GAMESS (US) executable is a Windows program
};

// The main-menu items that follow the program locations (besides those of MenuState).
struct ProgramMenuItems {
    MenuItemState Tinker1{false, false, true, "TINKER-MM3"};
    MenuItemState Msms1{false, false, true, "MSMS"};
    MenuItemState PeptideSequencer1{false, false, true, "Polypeptide Builder"};
    MenuItemState NucleotideSequencer1{false, false, true, "Polynucleotide Builder"};
    MenuItemState LocationofExternalPrograms1{false, true, true, "External Programs"};
};

// How files and folders are looked up; tests give a fake file system.
struct FileProbe {
    std::function<bool(const std::string&)> FileExists;
    std::function<bool(const std::string&)> DirectoryExists;
    // The full path of a program name found on PATH, "" when none; empty: nothing is found.
    std::function<std::string(const std::string&)> FindInPath = {};
    static FileProbe Disk();
};

// The MOPAC executable a job runs: in MOPACBase under its Linux name, then under MOPACExeName,
// then the same two names on PATH (a packaged MOPAC is /usr/bin/mopac); "" when none is found.
// The job files stay in MOPACBase wherever the executable lies.
std::string MopacExecutable(const Settings& settings, const FileProbe& probe = FileProbe::Disk());

// The texts of the window's controls.
struct ProgramLocationsFields {
    std::string Edit1;  // TINKER executable
    std::string Edit2;  // Firefly executable
    std::string Edit3;  // MSMS executable
    std::string Edit4;  // TINKER parameter file
    std::string Edit5;  // GAMESS (US) executable
    std::string Edit6;  // Gaussian executable
    std::string Edit7;  // MOPAC executable
    std::string Edit8;  // $USERSCR
    std::string Edit9, Edit10, Edit11, Edit12;  // DFTB folders
    int RadioGroup1ItemIndex = 0;               // 0 Firefly, 1 Gamess
    bool CheckBox2Checked = false;              // symmetry-unique atoms only
};

// Enabled states of the controls that depend on the mode and the FMO version.
struct ProgramLocationsEnabling {
    bool Edit8 = false;      // $USERSCR: only in the Wine modes
    bool DFTBFields = false; // Edit9 to Edit12 and their Browse buttons
    bool DFTBLabel = false;  // "Absolute Paths to DFTB Parameter Sets for FMO 5.3"
    bool Label15 = false;    // "Absolute Paths are no longer required for FMO 5.4 or later. "
};

// The fields as the window fills them when it opens.
ProgramLocationsFields FillProgramLocations(const Settings& settings);
ProgramLocationsEnabling ProgramLocationsEnabled(const Settings& settings);

struct ProgramLocationsApplyResult {
    std::string ProgramFilesNote;  // the separate box shown first, "" when none
    std::string Warnings;          // the lines of the warning box, "" when none
    bool CloseWindow = false;      // no warning: the window closes
};

// The "Program Files" note and the title line of the warning box.
extern const char* const kProgramFilesNote;
extern const char* const kWarningTitle;
extern const char* const kRm1Address;

// "Apply and Save to Vexel.ini". The fields lose their enclosing quotes (fields is updated),
// the settings and drives change whatever the warnings, the messages are shown through prompts,
// the MM3 note goes to the log and "Vexel.ini" is written through ini. exePath is the path of
// this program's executable. An INI write that fails throws and stops at that key.
ProgramLocationsApplyResult ApplyProgramLocations(ProgramLocationsFields& fields, Settings& settings,
                                                  ProgramDrives& drives, ProgramMenuItems& menu, TIniFile& ini,
                                                  Log& log, Prompts& prompts, const std::string& exePath,
                                                  const FileProbe& probe = FileProbe::Disk());

// Whether TINKER can run an MM3 optimisation: an optimiser in TinkerBase ("optimize",
// "minimize", with or without ".exe", or the configured TinkerExeName, since programs built for
// this platform carry no ".exe") and "mm3.prm" in TinkerPrm.
bool TinkerMM3Present(const Settings& settings, const FileProbe& probe);

// Whether $USERSCR names a scratch folder of its own. The GAMESS (US) job script empties that
// folder of "Vexel.*": "", ".", "a/.." and the like name the GAMESS folder itself, whose
// "Vexel.*" are the job's own input and script, and ".." or "../.." the folders above it.
bool IsUsableScratchFolder(const std::string& userscr);

// The drive globals as the program folders give them (also after every structure load).
void SetProgramDrives(const Settings& settings, ProgramDrives& drives);

// Writes [PositionAndSize] (the eight places) and [LabelColor] from the settings.
void WritePositionsAndLabelColor(const Settings& settings, TIniFile& ini);

}  // namespace vexel
