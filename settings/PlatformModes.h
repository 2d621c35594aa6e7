#pragma once
// The two platform flags, Linux (the Linux-WINE mode: bash scripts, Unix folders) and
// WineskinApp (the Mac mode, set only in "Vexel.ini"), and what they decide. With neither set
// the program prepares jobs for Windows. Both may be set; the Mac mode then decides the
// start-up look and the shut-down write, the Linux-WINE mode everything else.
#include <string>

#include "platform/Log.h"
#include "settings/Settings.h"

namespace vexel {

enum class PlatformMode { Windows, LinuxWine, Mac };

// The Worksheet's text colour, which tells the user the mode at a glance.
enum class WorksheetColor { Teal, Maroon, Navy };

// The mode shown at start-up: the Mac mode first, then the Linux-WINE mode.
PlatformMode StartUpPlatformMode(const Settings& settings);

// Either Wine mode: the $USERSCR field is used and the file dialogs for Firefly, GAMESS (US)
// and Gaussian show every file (Unix executables have no ".exe").
bool InWineMode(const Settings& settings);

// The RM1 parameter check of MOPAC runs only outside the Linux-WINE mode.
bool RunsMopacRm1Check(const Settings& settings);

// The close of the main window stores Linux except in the Mac mode, which never changes it.
bool WritesLinuxOnClose(const Settings& settings);

// What the main menu and the Worksheet show for the mode at start-up.
struct StartUpModeView {
    bool LinuxMode1Checked = false;
    bool LinuxMode1Enabled = true;
    bool ResetCurrentDirectoryofPDB1Visible = true;
    WorksheetColor Color = WorksheetColor::Teal;
};
StartUpModeView StartUpModeState(const Settings& settings);

// "Linux-WINE Mode" of the Preferences menu: newChecked is the item's check state after its
// click. Sets Linux, logs the mode line and returns the Worksheet's new colour. Nothing is
// written to a file here.
WorksheetColor LinuxMode1Click(bool newChecked, Settings& settings, Log& log);

// The filter of the Browse buttons for Firefly, GAMESS (US) and Gaussian.
std::string HostExecutableFilter(const Settings& settings);
// The filter of the other executables' Browse buttons. A second entry shows every file, since
// on this platform executables have no ".exe".
std::string ExeFilesFilter();

// A folder chosen in the folder dialog, as the program keeps it. In the Linux-WINE mode a folder
// given with a drive letter (as Wine names "/" with "Z:") loses "Z:" and gets "/" separators;
// a Unix folder, and every folder in the other modes, is taken as chosen.
std::string ChosenFolderForHost(const std::string& folder, const Settings& settings);

}  // namespace vexel
