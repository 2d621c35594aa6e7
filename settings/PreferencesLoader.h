#pragma once
// The start-up loader of "Vexel.ini" and its auxiliary files, and the loader of the default
// preferences of "DefaultVexel.ini".
#include <string>

#include "settings/MenuState.h"
#include "settings/Settings.h"

namespace vexel {

class Prompts;
class TIniFile;

// The INI files the start-up loader reads, opened on ProgramDir by the start-up.
struct StartupIniFiles {
    const TIniFile& SettingsIni;   // "Vexel.ini"
    const TIniFile& VdwRadiiIni;   // "VdwRadii.ini"
    const TIniFile& CurrDirIni;    // "CurrDir.ini"
    const TIniFile& NboNedaIni;    // "NBONEDA.ini"
};

// LoadPreferences: every key of "Vexel.ini" into its member (the built-in default of Settings
// for a missing or unreadable key), the derived values, the program folders left empty put
// under programDir (a folder the file names is kept), the check marks of ShowHydrogenBonds1,
// AutoCentering and SkipHydrogenBondDetection1, the root-folder warning (one message at most),
// then "VdwRadii.ini", "CurrDir.ini" and "NBONEDA.ini". programDir ends with "/". Writes no file.
void LoadPreferences(Settings& s, MenuState& menu, const StartupIniFiles& files, const std::string& programDir,
                     Prompts& prompts);

// The built-in defaults of "Load Default Preferences": those of Settings with the seven
// differences of the default set (bond and negative-phase colours, gbasis and ngauss).
Settings DefaultPreferenceSettings();

// LoadDefaultPreferences: the keys of programDir + "DefaultVexel.ini" (the built-in defaults of
// DefaultPreferenceSettings when the file is missing, with a message) into s, with the same
// derived values and check marks; MBoxMargin, the four GraphicsQuality keys, spinRate and
// MODotSize come from settingsIni instead; WineskinApp and the auxiliary files are left alone.
// The caller then applies the lights (light 0 and 1 positions, SHININESS, light 0 specular)
// and moves the main window and the Worksheet to MFTop..MFHeight, F2Top and F2Left.
void LoadDefaultPreferences(Settings& s, MenuState& menu, const TIniFile& settingsIni, const std::string& programDir,
                            Prompts& prompts);

// The values derived from the keys: light vectors, MouseSensRight, StickRadius, SphereSlices
// and SphereStacks.
void SetDerivedPreferences(Settings& s);

// The warning of the root-folder check over TinkerBase, TinkerPrm, GamessBase and MsmsBase;
// empty when every folder is long enough.
std::string RootFolderWarning(const Settings& s);

// "VdwRadii.ini", "CurrDir.ini" (defaults from GaussianBase, GamessBase and programDir) and
// "NBONEDA.ini".
void LoadAuxiliaryFiles(Settings& s, const StartupIniFiles& files, const std::string& programDir);

}  // namespace vexel
