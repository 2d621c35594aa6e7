/*
 * Fills Settings and a few menu check marks from INI files. Both loaders walk PreferenceKeys() in
 * its order: each key is read, then AfterKey clamps it or copies it to a menu item. Derived values
 * and empty program folders come after the walk, because they are computed from members the walk
 * has just set. The start-up loader then checks for root folders and reads the auxiliary files,
 * whose current-directory defaults depend on the folders filled in before.
 */
#include "settings/PreferencesLoader.h"

#include <array>
#include <cmath>

#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "settings/PreferenceKeys.h"
#include "settings/ProgramFolders.h"
#include "settings/VdwRadii.h"

namespace vexel {

namespace {

constexpr double kEyeZdiffMax = 400;

// The keys the default loader takes from "Vexel.ini" rather than from the default set.
bool ReadFromSettingsIniOnReset(const PreferenceKey& k) {
    // Matched by key name alone, with exact letter case and without the section, so a name added
    // here must be spelled as in PreferenceKeys().
    static constexpr std::array<std::string_view, 7> kKeys = {"MBoxMargin", "HdivBS",  "VdivBS",   "HdivCPK",
                                                              "VdivCPK",    "spinRate", "MODotSize"};
    for (std::string_view name : kKeys) {
        if (k.Key == name) return true;
    }
    return false;
}

// What the loaders do right after reading some keys.
void AfterKey(const PreferenceKey& k, Settings& s, MenuState& menu) {
    if (k.Key == "ShowHydrogenBonds") {
        menu.ShowHydrogenBonds1.Checked = s.ShowHydrogenBonds;
    } else if (k.Key == "EyeZdiff") {
        // Only the upper end is limited: 500 becomes 400, while a negative value stays as read.
        if (s.EyeZdiff > kEyeZdiffMax) s.EyeZdiff = kEyeZdiffMax;
    } else if (k.Key == "AutoCentering") {
        // Only sets the mark: a false value leaves the item as it was.
        if (s.AutoCentering) menu.AutoCentering.Checked = true;
    } else if (k.Key == "SkipHBondDetection") {
        menu.SkipHydrogenBondDetection1.Checked = s.SkipHBondDetection;
    }
}

// A NaN or an infinity gives def, so such a radius never reaches Settings.
double ReadFiniteFloat(const TIniFile& ini, std::string_view section, std::string_view key, double def) {
    const double v = ini.ReadFloat(section, key, def);
    return std::isfinite(v) ? v : def;
}

}  // namespace

// The vectors are copies, so this must run again after a change to the members it reads. Lights 1
// to 4 get a fixed black specular colour instead of one from keys. A BondRadius of 0.2 gives a
// StickRadius of 0.19.
void SetDerivedPreferences(Settings& s) {
    s.L0Position = {s.L0x, s.L0y, s.L0z, s.L0w};
    s.L1Position = {s.L1x, s.L1y, s.L1z, s.L1w};
    s.L2Position = {s.L2x, s.L2y, s.L2z, s.L2w};
    s.L3Position = {s.L3x, s.L3y, s.L3z, s.L3w};
    s.L4Position = {s.L4x, s.L4y, s.L4z, s.L4w};
    s.L0Specular = {s.L0SR, s.L0SG, s.L0SB, s.L0SA};
    s.L1Specular = s.L2Specular = s.L3Specular = s.L4Specular = {0, 0, 0, 1};
    s.L0Ambient = {s.L0AR, s.L0AG, s.L0AB, s.L0AA};
    s.L0Diffuse = {s.L0DR, s.L0DG, s.L0DB, s.L0DA};
    s.MouseSensRight = s.MouseSens / 10;
    s.StickRadius = s.BondRadius * 0.95;
    s.SphereSlices = s.HdivBS;
    s.SphereStacks = s.VdivBS;
}

// Judges by length alone: "C:\" has three characters and is reported, "C:\a" has four and passes.
// An empty folder would be reported too, so LoadPreferences fills the default folders first.
std::string RootFolderWarning(const Settings& s) {
    std::string lines;
    if (s.TinkerBase.size() < 4) lines += "Tinker executable should not be installed in the root folder.\r\n";
    if (s.TinkerPrm.size() < 4) lines += "Tinker parameter should not be installed in the root folder.\r\n";
    if (s.GamessBase.size() < 4) lines += "PC GAMESS executable should not be installed in the root folder.\r\n";
    if (s.MsmsBase.size() < 4) lines += "MSMS executable should not be installed in the root folder.";
    if (lines.empty()) return {};
    return "************************ WARNING ************************\r\n" + lines;
}

void LoadAuxiliaryFiles(Settings& s, const StartupIniFiles& files, const std::string& programDir) {
    static const Settings kDefaults;
    for (const VdwKey& k : kVdwKeys)
        s.*k.Member = ReadFiniteFloat(files.VdwRadiiIni, "Radii", k.Key, kDefaults.*k.Member);

    const TIniFile& cd = files.CurrDirIni;
    // The fallbacks come from s, so the program folders must already be filled in; otherwise a
    // missing key would leave an empty directory.
    s.CurrDirPDB = cd.ReadString("CurrDir", "PDB", programDir + "PDB");
    s.CurrDirGaussian = cd.ReadString("CurrDir", "Gaussian", s.GaussianBase);
    s.CurrDirGaussianScr = cd.ReadString("CurrDir", "GaussianScr", s.GaussianBase);
    s.CurrDirNBOPAA = cd.ReadString("CurrDir", "NBOPAA", s.GaussianBase);
    s.CurrDirNEDAPAA = cd.ReadString("CurrDir", "NEDAPAA", s.GaussianBase);
    s.CurrDirGamess = cd.ReadString("CurrDir", "Gamess", s.GamessBase);

    const TIniFile& nn = files.NboNedaIni;
    s.NboNedaRoute = nn.ReadString("Gaussian", "Route", "");
    s.NboNedaNBO = nn.ReadString("Gaussian", "NBO", "");
    // The file counts from "Line1", which goes to element 1; element 0 is not touched.
    for (size_t i = 1; i < s.NboNedaFireflyLine.size(); ++i)
        s.NboNedaFireflyLine[i] = nn.ReadString("Firefly", "Line" + std::to_string(i), "");
    for (size_t i = 1; i < s.NboNedaAdditionalLine.size(); ++i)
        s.NboNedaAdditionalLine[i] = nn.ReadString("Additional", "Line" + std::to_string(i), "");
}

void LoadPreferences(Settings& s, MenuState& menu, const StartupIniFiles& files, const std::string& programDir,
                     Prompts& prompts) {
    static const Settings kDefaults;
    for (const PreferenceKey& k : PreferenceKeys()) {
        ReadPreferenceKey(files.SettingsIni, k, s, kDefaults);
        AfterKey(k, s, menu);
    }
    SetDerivedPreferences(s);
    // Must come before the root-folder check and the auxiliary files, which both read these
    // folders.
    SetProgramFolderDefaults(s, programDir);

    const std::string warning = RootFolderWarning(s);
    if (!warning.empty()) prompts.Message(warning);

    LoadAuxiliaryFiles(s, files, programDir);
}

// Elements 0 and 3 of NPhase_Color keep the value Settings starts with.
Settings DefaultPreferenceSettings() {
    Settings d;
    d.Bond_Color = {0.63f, 0.75f, 0.95f, 1};
    d.NPhase_Color[1] = 0.7f;
    d.NPhase_Color[2] = 1;
    d.gbasis = "PM3";
    d.ngauss = "3";
    return d;
}

void LoadDefaultPreferences(Settings& s, MenuState& menu, const TIniFile& settingsIni, const std::string& programDir,
                            Prompts& prompts) {
    const std::string path = programDir + "DefaultVexel.ini";
    // The message does not end the load: every key read from the absent file then falls back to
    // resetDefaults.
    if (!FileExists(path)) prompts.Message("DefaultVexel.ini does not exist. Thus, internal default settings are applied.");
    const TIniFile defaultIni(path);
    // Two sets of fallbacks are needed: keys taken from settingsIni fall back to the plain
    // Settings values, the others to the default set with its own colours and basis.
    static const Settings kStartupDefaults;
    const Settings resetDefaults = DefaultPreferenceSettings();
    for (const PreferenceKey& k : PreferenceKeys()) {
        if (k.Key == "WineskinApp") continue;
        if (ReadFromSettingsIniOnReset(k))
            ReadPreferenceKey(settingsIni, k, s, kStartupDefaults);
        else
            ReadPreferenceKey(defaultIni, k, s, resetDefaults);
        AfterKey(k, s, menu);
    }
    SetDerivedPreferences(s);
    SetProgramFolderDefaults(s, programDir);
}

}  // namespace vexel
