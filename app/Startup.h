#pragma once
// What the main window's creation does that needs no window: the program folder, the INI
// files and the settings, the start-up values of the shared state, the menu states that follow
// the settings, the folders under the program folder and the Worksheet banner.
#include <functional>
#include <string>

#include "app/WorksheetBanner.h"
#include "app/Workspace.h"

namespace vexel {

inline constexpr const char* kMissingVexelIni =
    "Vexel.ini does not exist. Thus, internal default settings are applied.";

struct StartupOptions {
    std::string ProgramDir;  // ends with "/"
    std::string ExePath;     // this program's executable
    size_t PhraseIndex = 0;  // the banner's phrase
};

// The steps of FormCreate in their order, leaving out the windows: the message on a missing
// "Vexel.ini", the twelve INI files, the preferences, the element and residue files, the TINKER
// builder items, the banner into the log, the zoom, the folders "PDB", "PDB/OptResults" and
// "PDB/IRCResults" and the shipped "DefaultVexel.ini" when missing, the drive letters, the menu
// marks of the settings, the FMO panel places and the FMO menu, the Lissajous parameters and the
// platform-mode items. ws.prompts must be set. The menu items (ws.menuItems) are brought up to
// date with the mirrors at the end.
void FormCreate(Workspace& ws, const StartupOptions& options);

// WinGamessExeVer of an executable name: after the first ".", up to the last "."
// ("gamess.11-32.exe" gives "11-32"); the whole rest when it holds no "."; the whole name when
// it has no ".".
std::string WinGamessExeVersion(const std::string& exeName);

// The FMO menu: the caption of FMOInput1 and the checked version item.
void SetFMOVersionMenu(const std::string& fmoVersion, MainMenuModel& items);

// The window places of the FMO panels from "WinPos.ini" and the Lissajous parameters.
void ReadFMOPanelPlaces(MainWindowGlobals& g, const TIniFile& winPos);
void ReadLissajousParameters(ViewState& view, const TIniFile& lissajous);

// Creates the folder when missing; a folder that cannot be made is passed over.
void CreateProgramFolders(const std::string& programDir);

// The loaded zoom (Settings::EyeZdiff) into the view, and the zoom bar to it rounded; the bar's
// change rule runs only when that moves it, and then the zoom takes the integral position.
void TakeLoadedZoom(Workspace& ws);

// Runs a core step on the model with the menu mirrors up to date: the menu items go into the
// mirrors before, and come back after it (also when the step throws).
void RunWithMenuMirrors(Workspace& ws, const std::function<void()>& step);

// The reset of every new model (the session's DropPreviousModelResults) takes the previous
// molecule's shieldings and density and potential grids with it and disables the "Cross
// Section Controller", whose slab would cut a grid of that molecule. FormCreate installs it; the
// window layer chains its windows' steps on it (a hook installed before runs first).
void InstallPreviousModelResets(Workspace& ws);

// FormClose: the writes of the main window's close. False when a write failed (logged).
bool FormClose(Workspace& ws);

}  // namespace vexel
