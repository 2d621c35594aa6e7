/*
 * Menu commands here work on Settings, MenuState and the INI files passed in, so they run without
 * a window. Most change memory only and report to the log; the two that save hand a lambda to
 * WriteIniAtomically, which supplies the TIniFile to write to.
 */
#include "settings/PreferenceCommands.h"

#include "platform/IniFile.h"
#include "platform/Log.h"
#include "settings/IniTransaction.h"
#include "settings/PreferenceKeys.h"

namespace vexel {

namespace {

void WriteLabelColor(TIniFile& ini, const Settings& s) {
    ini.WriteFloat("LabelColor", "LB_Red", s.LB_Red);
    ini.WriteFloat("LabelColor", "LB_Green", s.LB_Green);
    ini.WriteFloat("LabelColor", "LB_Blue", s.LB_Blue);
}

}  // namespace

bool SavePositionandSize(const Settings& s, const WindowPlace& mainForm, TIniFile& settingsIni, Log& log) {
    // The lambda must write through its own ini parameter, not settingsIni, or the values would
    // bypass the all-or-nothing write.
    return WriteIniAtomically(
        settingsIni, "Save Position and Size of MainForm",
        [&](TIniFile& ini) {
            ini.WriteInteger("PositionAndSize", "MFTop", mainForm.Top);
            ini.WriteInteger("PositionAndSize", "MFLeft", mainForm.Left);
            ini.WriteInteger("PositionAndSize", "MFWidth", mainForm.Width);
            ini.WriteInteger("PositionAndSize", "MFHeight", mainForm.Height);
            WriteLabelColor(ini, s);
        },
        log);
}

void ResetCurrentDirectoryofPDB(Settings& s, const std::string& programDir, Log& log) {
    // programDir must end with a separator: "C:/App/" gives "C:/App/PDB/", but "C:/App" would give
    // "C:/AppPDB/".
    s.CurrDirPDB = programDir + "PDB/";
    log.Add("*** Reset current directory of PDB to \r\n" + s.CurrDirPDB);
}

void ShowOnlySymmetryUniqueforGAMESS(Settings& s, const MenuState& menu) {
    s.onlySymUnique = menu.ShowOnlySymmetryUniqueforGAMESS1.Checked;
}

void GaussianOutputCoordinate1Click(MenuState& menu, Log& log) {
    // Unchecking an item returns before the other is touched or anything is logged, so neither may
    // be selected.
    if (!menu.GaussianOutputCoordinate1.Checked) return;
    menu.GaussianOutputCoordinate2.Checked = false;
    log.Add("### Gaussian Coordinate System : Input Orientation");
}

void GaussianOutputCoordinate2Click(MenuState& menu, Log& log) {
    if (!menu.GaussianOutputCoordinate2.Checked) return;
    menu.GaussianOutputCoordinate1.Checked = false;
    log.Add("### Gaussian Coordinate System : Standard Orientation");
}

bool WriteMainFormCloseSettings(const Settings& s, TIniFile& currDirIni, TIniFile& settingsIni, Log& log) {
    // Each result is stored before the two are combined, so a failed folder write does not stop
    // the second file from being tried.
    const bool folders = WriteIniAtomically(
        currDirIni, "Writing CurrDir.ini",
        [&](TIniFile& ini) {
            WriteIniStringChecked(ini, "CurrDir", "PDB", s.CurrDirPDB, log);
            WriteIniStringChecked(ini, "CurrDir", "Gamess", s.CurrDirGamess, log);
            WriteIniStringChecked(ini, "CurrDir", "Gaussian", s.CurrDirGaussian, log);
            WriteIniStringChecked(ini, "CurrDir", "GaussianScr", s.CurrDirGaussianScr, log);
            WriteIniStringChecked(ini, "CurrDir", "NBOPAA", s.CurrDirNBOPAA, log);
            WriteIniStringChecked(ini, "CurrDir", "NEDAPAA", s.CurrDirNEDAPAA, log);
        },
        log);
    const bool settings = WriteIniAtomically(
        settingsIni, "Writing Vexel.ini",
        [&](TIniFile& ini) {
            // In the Mac mode the key is skipped rather than written as false, so this step leaves
            // the stored choice alone.
            if (!s.WineskinApp) ini.WriteBool("AppControl", "Linux", s.Linux);
            ini.WriteInteger("PositionAndSize", "F2Top", s.F2Top);
            ini.WriteInteger("PositionAndSize", "F2Left", s.F2Left);
        },
        log);
    return folders && settings;
}

}  // namespace vexel
