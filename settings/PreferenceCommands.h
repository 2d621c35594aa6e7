#pragma once
// The Preferences menu commands that open no window, and the writes of the main window's close.
// The window layer copies the menu's check marks into MenuState before a command and back after.
#include <string>

#include "settings/MenuState.h"
#include "settings/Settings.h"

namespace vexel {

class Log;
class TIniFile;

struct WindowPlace {
    int Top = 0, Left = 0, Width = 0, Height = 0;
};

// SavePositionandSize1Click: [PositionAndSize] MFTop, MFLeft, MFWidth, MFHeight from the main
// window's place now, then [LabelColor]; changes no setting. False (logged) when it failed.
bool SavePositionandSize(const Settings& s, const WindowPlace& mainForm, TIniFile& settingsIni, Log& log);

// ResetCurrentDirectoryofPDB1Click: CurrDirPDB := programDir + "PDB/", and the Worksheet says so.
void ResetCurrentDirectoryofPDB(Settings& s, const std::string& programDir, Log& log);

// ShowOnlySymmetryUniqueforGAMESS1Click, after the item has toggled its mark: onlySymUnique
// follows the mark. Nothing is written.
void ShowOnlySymmetryUniqueforGAMESS(Settings& s, const MenuState& menu);

// GaussianOutputCoordinate1Click and 2Click, after the clicked item has toggled its mark: a
// checked item unchecks the other and logs the choice; an unchecked one leaves both unchecked.
void GaussianOutputCoordinate1Click(MenuState& menu, Log& log);
void GaussianOutputCoordinate2Click(MenuState& menu, Log& log);

// FormClose of the main window: the six last folders to "CurrDir.ini", then [AppControl]
// Linux (not in the Mac mode) and [PositionAndSize] F2Top, F2Left to "Vexel.ini". Each file is
// written whole or not at all; false when either failed (logged).
bool WriteMainFormCloseSettings(const Settings& s, TIniFile& currDirIni, TIniFile& settingsIni, Log& log);

}  // namespace vexel
