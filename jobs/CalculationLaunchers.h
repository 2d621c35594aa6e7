#pragma once
// What the main window does before it shows the tool windows of the Gaussian, MOPAC, UTChem,
// probe-atom and force-field tools: the controls it presets from the settings and the model.
// The windows themselves belong to their own parts; each of those binds its menu item with these
// presets when it arrives (until then the items stay disabled).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/Molecule.h"
#include "platform/Prompts.h"
#include "platform/StringList.h"
#include "settings/Settings.h"

namespace vexel {

// One launcher of the Calculations and Advanced Tools menus.
struct CalculationLauncher {
    const char* MenuItem;      // the main-menu item
    const char* Window;        // the window's instance
    const char* Caption;       // the window's caption
    bool DisablesItem;         // the item stays disabled while the window is open
};
const std::vector<CalculationLauncher>& CalculationLaunchers();

// The current file as the launchers put it into titles: its last 40 characters.
std::string LauncherTitleText(const std::string& currentFileName);
// The file name without folder and extension.
std::string LauncherBaseName(const std::string& currentFileName);

// An editable list preset with a value: the item equal to it is selected, or, when none is, the
// value becomes the text (ItemIndex -1).
struct ComboPreset {
    int ItemIndex = -1;
    std::string Text;
    bool operator==(const ComboPreset&) const = default;
};
ComboPreset SelectOrType(const std::vector<std::string>& items, const std::string& value);

// ---- Gaussian ----
struct GaussianLaunchState {
    std::string ProgramDir;  // ends with "/"
    std::string BatchJobScript;  // file name of the batch job script in the program folder
    std::string SshServer = "Set_Host", SshUserName = "Set_Username";
    std::string GaussCharge1 = "0", GaussMult1 = "1";
    bool HasReactantGeometry = false, HasProductGeometry = false, HasInitialTSGeometry = false;
    std::vector<std::string> ChargeItems, MultiplicityItems;  // the window's list items
};

struct GaussianInputPresets {
    bool BatchScriptLoaded = false;
    TStringList Form125Memo1;  // the batch job script
    std::string Label10;       // its file name
    TStringList Memo1, Memo2, Memo3;  // Link 0 commands, route section, title section
    bool Button1Enabled = false, Button3Enabled = false;  // save, save and execute
    std::string Label14, Label15;                         // host and user of the remote server
    bool Button4Enabled = true;                           // connect to the server
    std::string Label28, Label29, Label30;                // reactant, product, initial TS stored
    bool GeometryButtonsEnabled = true;                   // Button20 to Button23
    ComboPreset ComboBox1, ComboBox2;                     // charge, multiplicity
    bool Button13Visible = true;                          // "NBO / PAA"
};
// A batch job script whose name is not a plain file name of the program folder is not read.
GaussianInputPresets Gaussian1Presets(const Molecule& mol, const Settings& settings, const GaussianLaunchState& state);

// ---- ONIOM layers ----
struct OniomLaunchState {
    std::string GaussCharge1 = "0", C_IntMod = "0", C_Model = "0";
    std::string GaussMult1 = "1", S_IntMod = "1", S_Model = "1";
    bool IsONIOM3Layer = false;
    std::array<std::vector<std::string>, 6> Items;  // the items of ComboBox1 to ComboBox6
};
struct OniomLayersPresets {
    std::array<ComboPreset, 6> Combo;  // ComboBox1 to ComboBox6
    bool CheckBox1Checked = false;     // "ONIOM 3 Layer"
    bool IntermediateControlsEnabled = false;  // ComboBox2, ComboBox5, Label13, Label15
    bool RadioButton2Enabled = false;  // set only with three layers; else the design state stays
    std::vector<std::string> tmpONIOMLayer;  // the layers "Cancel" restores
};
OniomLayersPresets ONIOMLayers1Presets(const Molecule& mol, const OniomLaunchState& state);

// ---- UTChem ----
struct UTChemInputPresets {
    std::string Edit1, Edit2, Edit3;  // TITLE, SCRATCH, nproc
};
UTChemInputPresets UTChem1Presets(const Molecule& mol, const Settings& settings);

// ---- MOPAC ----
struct MopacInputPresets {
    std::string Edit1, Edit2, Edit3, Edit4;  // keywords, title, other information, base name
    std::vector<std::array<std::string, 8>> StringGrid1;  // row 0 the header, then one row per atom
    std::vector<std::string> tmpX, tmpY, tmpZ;
    std::string Caption;
    bool ShowAtomNumber = true;  // the numeric labels go on
};
MopacInputPresets MOPACPresets(const Molecule& mol, const Settings& settings);

// ---- Firefly NBO/NEDA/PAA ----
struct NedaPaaPresets {
    bool IsGaussian_NBO = false;
    std::string Edit3;
    bool GaussianGroupShown = false;  // Edit1 and Edit2: disabled and hidden
    bool FireflyGroupShown = true;    // Memo1 and Memo2: enabled and shown
    TStringList Memo1, Memo2;         // additional lines, Firefly keyword lines
};
extern const char* const kNedaPaaNeedsSurface;
// Refused, with its message, unless MSMS has given a surface with one normal per vertex.
std::optional<NedaPaaPresets> NEDAPAA1Presets(const Settings& settings, int sesVertexCount, size_t sesNormalCount,
                                              Prompts& prompts);

}  // namespace vexel
