/*
 * Brings the workspace to its start-up state, and writes settings back at close. FormCreate opens
 * the INI files, loads the preferences from them, and then derives menu states, folders, drive
 * letters and view values from the loaded settings, so its order matters. Menu state lives both in
 * ws.menuItems and in mirror structures that core code reads and changes; RunWithMenuMirrors wraps
 * such code to keep the two in step. FormCreate also hooks the cleanup for a new model into the
 * session, and FormClose uses the INI files it opened.
 */
#include "app/Startup.h"

#include <filesystem>
#include <system_error>

#include "app/EditClicks.h"
#include "model/ViewFit.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/PreviousModelResults.h"
#include "settings/AtomPropFiles.h"
#include "settings/DefaultPreferencesFile.h"
#include "settings/DriveLetter.h"
#include "settings/PlatformModes.h"
#include "settings/PreferenceCommands.h"
#include "settings/PreferencesLoader.h"
#include "settings/ProgramFolders.h"
#include "settings/ProgramPaths.h"

namespace vexel {

// The names are appended to dir as it stands, so dir must end with a separator. Calling this again
// replaces the earlier objects, which leaves references to them dangling.
void AppIniFiles::Open(const std::string& dir) {
    MultiMoIni = std::make_unique<TIniFile>(dir + "MultiMO.ini");
    MultiDispIni = std::make_unique<TIniFile>(dir + "MultiDisp.ini");
    FMOColumnChartIni = std::make_unique<TIniFile>(dir + "FMOColumnChart.ini");
    WinPosIni = std::make_unique<TIniFile>(dir + "WinPos.ini");
    AtomPropIni = std::make_unique<TIniFile>(dir + "AtomProp.ini");
    TqcIni = std::make_unique<TIniFile>(dir + "TQC.ini");
    FMO2DMapIni = std::make_unique<TIniFile>(dir + "FMO2DMap.ini");
    VdwRadiiIni = std::make_unique<TIniFile>(dir + "VdwRadii.ini");
    LissajousIni = std::make_unique<TIniFile>(dir + "Lissajous.ini");
    CurrDirIni = std::make_unique<TIniFile>(dir + "CurrDir.ini");
    NboNedaIni = std::make_unique<TIniFile>(dir + "NBONEDA.ini");
    SettingsIni = std::make_unique<TIniFile>(dir + "Vexel.ini");
}

// Cutting at the first and the last "." keeps inner dots: "gamess.2021.R1.exe" gives "2021.R1".
// With a single dot the extension itself remains: "gamess.exe" gives "exe".
std::string WinGamessExeVersion(const std::string& exeName) {
    const size_t first = exeName.find('.');
    if (first == std::string::npos) return exeName;
    const std::string rest = exeName.substr(first + 1);
    const size_t last = rest.rfind('.');
    return last == std::string::npos ? rest : rest.substr(0, last);
}

// A version other than the three tested ones checks the 5.5 item, while the caption still shows
// the text as given.
void SetFMOVersionMenu(const std::string& fmoVersion, MainMenuModel& items) {
    items["FMOInput1"].Caption = "FMO " + fmoVersion + " (Gamess) Control Panel";
    const char* checked = fmoVersion == "4.1"   ? "UseFMO41GUI1"
                          : fmoVersion == "5.3" ? "UseFMO53GUI1"
                          : fmoVersion == "5.4" ? "UseFMO54GUI1"
                                                : "UseFMO55GUI1";
    // Visiting all four items clears the old mark, so exactly one stays checked. The string_view
    // makes this a comparison of text instead of pointers.
    for (const char* name : {"UseFMO41GUI1", "UseFMO53GUI1", "UseFMO54GUI1", "UseFMO55GUI1"})
        items[name].Checked = std::string_view(name) == checked;
}

// The numbers are the places used when an entry is missing from the file.
void ReadFMOPanelPlaces(MainWindowGlobals& g, const TIniFile& w) {
    g.F103_T = w.ReadInteger("Form103", "F103_T", 106);
    g.F103_L = w.ReadInteger("Form103", "F103_L", 8);
    g.F103_W1 = w.ReadInteger("Form103", "F103_W1", 410);
    g.F103_W2 = w.ReadInteger("Form103", "F103_W2", 1036);
    g.F103_H = w.ReadInteger("Form103", "F103_H", 643);
    g.F140_T = w.ReadInteger("Form140", "F140_T", 106);
    g.F140_L = w.ReadInteger("Form140", "F140_L", 8);
    g.F140_W1 = w.ReadInteger("Form140", "F140_W1", 406);
    g.F140_H1 = w.ReadInteger("Form140", "F140_H1", 560);
    g.F140_W2 = w.ReadInteger("Form140", "F140_W2", 912);
    g.F140_H2 = w.ReadInteger("Form140", "F140_H2", 656);
    g.F154_T = w.ReadInteger("Form154", "F154_T", 157);
    g.F154_L = w.ReadInteger("Form154", "F154_L", 61);
    g.F154_W1 = w.ReadInteger("Form154", "F154_W1", 415);
    g.F154_W2 = w.ReadInteger("Form154", "F154_W2", 1036);
    g.F154_H = w.ReadInteger("Form154", "F154_H", 678);
    g.F156_T = w.ReadInteger("Form156", "F156_T", 157);
    g.F156_L = w.ReadInteger("Form156", "F156_L", 61);
    // The FMO 5.5 panel always opens at its design size.
    g.F156_W1 = 415;
    g.F156_W2 = 1256;
    g.F156_H = 706;
}

void ReadLissajousParameters(ViewState& g, const TIniFile& l) {
    g.Lissajous_w1 = l.ReadFloat("Freq", "w1", 1.0);
    g.Lissajous_w2 = l.ReadFloat("Freq", "w2", 1.3);
    g.Lissajous_w3 = l.ReadFloat("Freq", "w3", 1.7);
    g.Lissajous_p2 = l.ReadFloat("Phase", "p2", 0.0);
    g.Lissajous_p3 = l.ReadFloat("Phase", "p3", 0.25);
    g.Lissajous_s = l.ReadFloat("TimeStep", "s", 0.015);
}

// The parent must come first in the list, since create_directory makes one level at a time. The
// error code overload keeps a failure from throwing and ending start-up.
void CreateProgramFolders(const std::string& programDir) {
    for (const char* sub : {"PDB", "PDB/OptResults", "PDB/IRCResults"}) {
        const std::string dir = programDir + sub;
        std::error_code ec;
        if (!DirectoryExists(dir)) std::filesystem::create_directory(dir, ec);
    }
}

// The session gets the exact zoom before the bar is moved to the rounded one: for 12.6 the session
// is given 12.6 and the bar 13.
void TakeLoadedZoom(Workspace& ws) {
    ws.session.EyeZdiff = ws.settings.EyeZdiff;
    ModelContext ctx = ws.Context();
    SetZoomScrollBarPosition(ctx, static_cast<int>(Round(ws.settings.EyeZdiff)));
}

// The work before and after the step sits in a guard's constructor and destructor, so that the
// second half also runs while an exception unwinds.
void RunWithMenuMirrors(Workspace& ws, const std::function<void()>& step) {
    struct Guard {
        Workspace& ws;
        std::string folder;
        explicit Guard(Workspace& w) : ws(w) {
            ws.menuItems.Push(ws.menu, ws.programMenu, ws.viewState);
            // The model and the settings each keep the last PDB folder (the settings' copy is
            // the one written at shut-down): a change of either reaches the other.
            ws.mol.CurrDirPDB = folder = ws.settings.CurrDirPDB;
        }
        // The folder noted at the start shows whether the step changed the model's copy; if it
        // did, that copy wins, even over a change in the settings. A change in the settings alone
        // stays there, and the model receives it when the next guard is built.
        ~Guard() {
            if (ws.mol.CurrDirPDB != folder) ws.settings.CurrDirPDB = ws.mol.CurrDirPDB;
            ws.menuItems.Pull(ws.menu, ws.programMenu, ws.viewState);
        }
    } guard(ws);
    step();
}

namespace {

// A builder needs both its program and the parameter file; with either one missing its menu item
// is disabled.
bool TinkerBuilderPresent(const Settings& s, const char* exe) {
    // Under either name: the runner takes the Linux one ("protein", "nucleic") when it is there.
    return !FindProgramInFolder(s.TinkerBase, exe, [](const std::string& p) { return FileExists(p); }).empty() &&
           FileExists(ProgramPath(s.TinkerPrm, s.TinkerPrmName));
}

}  // namespace

// Steps that use settings must stay below LoadPreferences, and those that read INI files below
// ini.Open. The numbers in the comments mark the steps.
void FormCreate(Workspace& ws, const StartupOptions& o) {
    Settings& s = ws.settings;
    MainWindowGlobals& g = ws.globals;
    MainMenuModel& items = ws.menuItems;
    // 2, 4, 5
    ws.ProgramDir = o.ProgramDir;
    // The message doesn't stop start-up: the files are opened and the loader runs all the same.
    if (!FileExists(o.ProgramDir + "Vexel.ini")) ws.prompts->Message(kMissingVexelIni);
    ws.ini.Open(o.ProgramDir);
    // 6: the loader sets mirrored check marks, so it runs with the mirrors up to date.
    RunWithMenuMirrors(ws, [&] {
        LoadPreferences(s, ws.menu, StartupIniFiles{*ws.ini.SettingsIni, *ws.ini.VdwRadiiIni, *ws.ini.CurrDirIni,
                                                    *ws.ini.NboNedaIni},
                        o.ProgramDir, *ws.prompts);
    });
    // The job folders under ProgramDir that the program folders still point at.
    CreateDefaultWorkFolders(s, o.ProgramDir, ws.log);
    ReadAtomProp(s.AtomProp, *ws.ini.AtomPropIni);
    ReadTQC(s.ResidueColors, *ws.ini.TqcIni);
    // 15
    items["PeptideSequencer1"].Enabled = TinkerBuilderPresent(s, "Protein.exe");
    // Uses the TINKER folders from the settings, so it can't move above the loading of the
    // preferences.
    items["NucleotideSequencer1"].Enabled = TinkerBuilderPresent(s, "Nucleic.exe");
    // 16
    g.NoSymFlag = false;
    // 18
    const WorksheetBanner banner = MakeWorksheetBanner(s, o.PhraseIndex);
    for (const std::string& line : banner.Lines) ws.log.Add(line);
    // 19
    g.GaussCharge1 = g.GaussCharge2 = g.GaussCharge3 = "0";
    g.GaussMult1 = g.GaussMult2 = g.GaussMult3 = "1";
    g.IsONIOM3Layer = false;
    ws.session.HighlightSpecifiedAtoms = false;
    ws.session.SuppressBuildRepaint = false;
    // 20
    RunWithMenuMirrors(ws, [&] { TakeLoadedZoom(ws); });
    // 21: the view starts unturned (ViewState's start values).
    g.TransparentColor = {0, 0, 0, 1.0f};
    ws.viewState.RotationQuaternion = {1, 0, 0, 0};
    // {1, 0, 0, 0} is the quaternion of no rotation. The matrix is derived from it at once so that
    // the two describe the same orientation.
    Qrot(ws.viewState.RotationMatrix, ws.viewState.RotationQuaternion);
    // 22, and the default preference set that "Load Default Preferences" reads.
    CreateProgramFolders(o.ProgramDir);
    InstallDefaultPreferences(o.ProgramDir, ws.log, ShippedDefaultPreferencesPath(o.ExePath));
    // 23
    ws.viewState.FPPickAtoms = true;
    g.ExeDrive = ExtractFileDrive(o.ExePath);
    ws.drives.ExeDrive = g.ExeDrive;
    // Works on the loaded settings, and runs before the model takes its copy of CurrDirPDB further
    // down.
    ApplyVexelDriveLetter(s, g.ExeDrive);
    // 24
    g.MarbleRadius = s.Dot_Ball;
    items["AutoZoom1"].Checked = s.AutoZoom;
    items["ShowOnlySymmetryUniqueforGAMESS1"].Checked = s.onlySymUnique;
    // 25
    ws.viewState.HBondBrokenLine = true;
    ws.viewState.HBondLineWidth = 2;
    // The current file folder starts at the program's own "PDB", whereas CurrDirPDB is the folder
    // remembered in the settings.
    ws.mol.CurrentFileDir = o.ProgramDir + "PDB";
    ws.mol.CurrDirPDB = s.CurrDirPDB;
    // 26
    g.WinGamessExeVer = WinGamessExeVersion(s.WinGamessExeName);
    g.UseRestartFolder = true;
    // 27 to 29
    ReadFMOPanelPlaces(g, *ws.ini.WinPosIni);
    SetFMOVersionMenu(s.FMOVersion, items);
    ws.menu.FMOInput1.Caption = items["FMOInput1"].Caption;  // the mirror, so the next step keeps it
    ReadLissajousParameters(ws.viewState, *ws.ini.LissajousIni);
    // 30 to 32
    g.DotPointSize = 1.0;
    g.ShowHiddenControls = true;
    // WineskinApp is tested first: with both flags set, the Linux item ends up unchecked and
    // disabled.
    const StartUpModeView mode = StartUpModeState(s);
    if (s.WineskinApp) {
        items["LinuxMode1"].Checked = false;
        items["LinuxMode1"].Enabled = false;
    } else if (s.Linux) {
        items["LinuxMode1"].Checked = true;
    }
    items["ResetCurrentDirectoryofPDB1"].Visible = mode.ResetCurrentDirectoryofPDB1Visible;
    g.SesScale = 1.0;
    g.SesOffsetX = g.SesOffsetY = g.SesOffsetZ = 0;
    g.WireAntialiasing = true;
    // 33
    g.BoxCenterX = g.BoxCenterY = g.BoxCenterZ = 0;
    g.BoxSizeX = g.BoxSizeY = g.BoxSizeZ = 15.0;
    ws.viewState.ShowBox = false;
    InstallEditHooks(ws);
    InstallPreviousModelResets(ws);
    // Several items were set directly after the last mirrored step. This carries them into the
    // mirrors; a Pull here would overwrite them with the mirrors' older values.
    items.Push(ws.menu, ws.programMenu, ws.viewState);
}

// Wraps the hook already present instead of replacing it, so each call adds a layer and a second
// call would repeat the cleanup. The closure holds ws by reference, so the workspace must outlive
// the session's use of the hook.
void InstallPreviousModelResets(Workspace& ws) {
    ws.session.DropPreviousModelResults = [&ws, before = ws.session.DropPreviousModelResults] {
        if (before) before();
        DropResultsOfPreviousModel(ws.results);
        ws.menuItems["CrossSectionController1"].Enabled = false;
    };
}

// Also false when the INI files were never opened; this check must precede the dereferences below.
bool FormClose(Workspace& ws) {
    if (!ws.ini.IsOpen()) return false;
    return WriteMainFormCloseSettings(ws.settings, *ws.ini.CurrDirIni, *ws.ini.SettingsIni, ws.log);
}

}  // namespace vexel
