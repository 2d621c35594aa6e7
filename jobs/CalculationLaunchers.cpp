/*
 * Computes the starting contents of the calculation tool windows as plain values, without touching
 * a window. Each preset function fills a fresh struct from the molecule, the settings or a launch
 * state, so they can be called in any order. Titles and base names come from the two Launcher text
 * helpers, and editable lists go through SelectOrType. Gaussian1Presets also reads a script from
 * disk, and NEDAPAA1Presets can refuse with a message instead of returning presets.
 */
#include "jobs/CalculationLaunchers.h"

#include <algorithm>

#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/ShellQuote.h"
#include "platform/Text.h"
#include "platform/Version.h"

namespace vexel {

namespace {

// The number of rows that can be read from all the arrays: with MaxAtmNum 5 but four z values it
// is 4. A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
// number.
size_t AtomRows(const Molecule& m) {
    return std::min({static_cast<size_t>(std::max(m.MaxAtmNum, 0)), m.AtomSymbol.size(), m.AtomX.size(),
                     m.AtomY.size(), m.AtomZ.size()});
}

}  // namespace

const std::vector<CalculationLauncher>& CalculationLaunchers() {
    static const std::vector<CalculationLauncher> launchers = {
        {"Gaussian1", "Form36", "Gaussian Input", true},
        {"GaussianUtilities1", "Form37", "Gaussian Utilities", true},
        {"ONIOMLayers1", "Form48", "ONIOM Layers Specification", false},
        {"UTChem1", "Form54", "UTChem Input", true},
        {"MOPAC", "Form61", "MOPAC Input Options", true},
        {"NEDAPAA1", "Form145", "NBO/NEDA/PAA (Probe Atom Analysis)", true},
        {"AMBERInputFileMaker1", "Form60", "TINKER-AMBER/CHARMM/OPLSAAL Input File Maker", true},
        {"GaussianAMBERUtility1", "Form143", "Gaussian/AMBER Utility for Polypeptide", true},
        {"NBOonSESUtilities1", "Form144", "Gaussian NBO/PAA Visualizer", true},
        {"FireflyNEDAPAAUtility1", "Form146", "Firefly NEDA/PAA Visualizer", true},
    };
    return launchers;
}

// Counts bytes from the end, so a name of 45 loses its first 5 and one of 40 or fewer stays whole.
std::string LauncherTitleText(const std::string& name) {
    return name.size() > 40 ? name.substr(name.size() - 40) : name;
}

std::string LauncherBaseName(const std::string& name) { return ChangeFileExt(ExtractFileName(name), ""); }

// The match is exact and the first of equal items wins. With items "0", "1", "2" the value "1"
// gives index 1, while "5" gives -1 and keeps "5" as the text.
ComboPreset SelectOrType(const std::vector<std::string>& items, const std::string& value) {
    const auto it = std::find(items.begin(), items.end(), value);
    if (it == items.end()) return ComboPreset{-1, value};
    return ComboPreset{static_cast<int>(it - items.begin()), value};
}

// Starts from the struct's defaults, with Button1 and Button3 off but Button4 and the geometry
// buttons on; the steps below change only what differs.
GaussianInputPresets Gaussian1Presets(const Molecule& mol, const Settings& s, const GaussianLaunchState& st) {
    GaussianInputPresets p;
    // 2. The batch job script, a file of the program folder only.
    if (IsSafeBaseName(st.BatchJobScript)) {
        const std::string path = st.ProgramDir + st.BatchJobScript;
        // The flag and the label are set only once the script has been read, so a missing or
        // unreadable file leaves both at their defaults.
        if (FileExists(path) && p.Form125Memo1.TryLoadFromFile(path)) {
            p.BatchScriptLoaded = true;
            p.Label10 = st.BatchJobScript;
        }
    }
    // 3.
    const bool model = mol.MaxAtmNum > 0;
    // Without atoms the three memos stay empty and saving stays disabled.
    if (model) {
        // The file name becomes text of the job file's lines; each stays one line.
        const std::string base = BlankControlCharacters(LauncherBaseName(mol.CurrentFileName));
        // An empty or single-blank name falls back to ChkFile; "/data/water.pdb" gives
        // "%Chk=water".
        p.Memo1.Add(base.empty() || base == " " ? "%Chk=ChkFile" : "%Chk=" + base);
        p.Memo1.Add("%Mem=" + s.Mem);
        p.Memo1.Add("%NProcShared=" + s.Nproc);
        p.Memo2.Add(s.CustomRoute1.empty() || s.CustomRoute1 == " " ? "#T RHF/6-31G(d) Opt Test" : s.CustomRoute1);
        p.Memo3.Add("*** " + BlankControlCharacters(LauncherTitleText(mol.CurrentFileName)) + " ***");
        p.Button1Enabled = p.Button3Enabled = true;
    }
    // 4.
    p.Label14 = st.SshServer;
    p.Label15 = st.SshUserName;
    // The two Set_ texts are the defaults of GaussianLaunchState, so a server that was never
    // entered counts as missing, just like an empty one.
    if (st.SshServer == "Set_Host" || st.SshUserName == "Set_Username" || st.SshServer.empty() || st.SshUserName.empty())
        p.Button4Enabled = false;
    // 5.
    p.Label28 = st.HasReactantGeometry ? "OK" : "-----";
    p.Label29 = st.HasProductGeometry ? "OK" : "-----";
    p.Label30 = st.HasInitialTSGeometry ? "OK" : "-----";
    // 6.
    if (!model) p.GeometryButtonsEnabled = false;
    // 7.
    p.ComboBox1 = SelectOrType(st.ChargeItems, st.GaussCharge1);
    p.ComboBox2 = SelectOrType(st.MultiplicityItems, st.GaussMult1);
    // 8, 9. The Linux mode is this build's own form of a job, which runs here; the Mac mode's
    // Wine form does not.
    p.Button13Visible = true;
    // Must come after the model step, which enables Button3; in the other order that step would
    // turn it on again.
    if (s.WineskinApp) p.Button3Enabled = false;
    return p;
}

OniomLayersPresets ONIOMLayers1Presets(const Molecule& mol, const OniomLaunchState& st) {
    OniomLayersPresets p;
    // The order pairs each value with Items and Combo of the same index: 0 to 2 are charges, 3 to
    // 5 multiplicities. Index 4, for example, puts S_IntMod into ComboBox5.
    const std::array<const std::string*, 6> values = {&st.GaussCharge1, &st.C_IntMod, &st.C_Model,
                                                      &st.GaussMult1,   &st.S_IntMod, &st.S_Model};
    for (size_t i = 0; i < 6; ++i) p.Combo[i] = SelectOrType(st.Items[i], *values[i]);
    p.CheckBox1Checked = st.IsONIOM3Layer;
    p.IntermediateControlsEnabled = st.IsONIOM3Layer;
    p.RadioButton2Enabled = st.IsONIOM3Layer;
    // Limits the copy to the layers that exist: with 6 atoms and 4 stored layers, 4 are copied,
    // and a negative atom count copies none.
    const size_t n = std::min(static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.ONIOMLayer.size());
    p.tmpONIOMLayer.assign(mol.ONIOMLayer.begin(), mol.ONIOMLayer.begin() + static_cast<long>(n));
    return p;
}

UTChemInputPresets UTChem1Presets(const Molecule& mol, const Settings& s) {
    return UTChemInputPresets{"*** " + LauncherTitleText(mol.CurrentFileName), s.SCRATCH, s.NPROC};
}

MopacInputPresets MOPACPresets(const Molecule& mol, const Settings& s) {
    MopacInputPresets p;
    p.Edit1 = s.MOPAC_Custom1;
    p.Edit2 = "--- " + LauncherTitleText(mol.CurrentFileName) + " ---";
    p.Edit3 = std::string("MOPAC input generated by ") + ProgramVersion;
    p.Edit4 = LauncherBaseName(mol.CurrentFileName);
    std::array<std::string, 8> header{};
    header[2] = "       X";
    header[4] = "       Y";
    header[6] = "       Z";
    p.StringGrid1.push_back(header);
    // An empty model leaves the grid with its header row alone.
    const size_t n = mol.MaxAtmNum > 0 ? AtomRows(mol) : 0;
    for (size_t i = 0; i < n; ++i) {
        // Columns 2, 4 and 6 hold the coordinates under the header's X, Y and Z, each followed by
        // a "1". Numbering starts at 1, and an x of 0.96 becomes "   0.96000", ten characters
        // wide.
        std::array<std::string, 8> row{IntToStr(static_cast<int64_t>(i) + 1), mol.AtomSymbol[i],
                                       Format("%10.5f", mol.AtomX[i]), "1", Format("%10.5f", mol.AtomY[i]), "1",
                                       Format("%10.5f", mol.AtomZ[i]), "1"};
        // The formatted texts are copied before the row is moved into the grid, since the move may
        // leave its strings empty.
        p.tmpX.push_back(row[2]);
        p.tmpY.push_back(row[4]);
        p.tmpZ.push_back(row[6]);
        p.StringGrid1.push_back(std::move(row));
    }
    p.Caption = ChangeFileExt(s.MOPACExeName, "") + " Input Options";
    return p;
}

// A const at namespace scope is local to its source file by default; the extern declaration in the
// header is what makes it visible to others.
const char* const kNedaPaaNeedsSurface =
    "Please be sure to calculate Solvent Excluded Surface by MSMS, \r\nbefore performing NEDA/PAA (Probe Atom "
    "Analysis)";

// A count below 1 is refused first, so the cast never sees a negative number. 500 vertices with
// 499 normals are refused too, and the caller gets nullopt after the message.
std::optional<NedaPaaPresets> NEDAPAA1Presets(const Settings& s, int sesVertexCount, size_t sesNormalCount,
                                              Prompts& prompts) {
    // The probe placements read one normal per vertex.
    if (sesVertexCount < 1 || sesNormalCount != static_cast<size_t>(sesVertexCount)) {
        prompts.Message(kNedaPaaNeedsSurface);
        return std::nullopt;
    }
    NedaPaaPresets p;
    p.Edit3 = "*** NEDA / Probe Atom Analysis (Type 1) at point #";
    // Slots are read from 1, so element 0 is not used. Empty ones are skipped: with only 1 and 3
    // filled, the memo holds two adjacent lines, and a line's place no longer tells its slot.
    for (size_t i = 1; i <= 15; ++i)
        if (!s.NboNedaFireflyLine[i].empty()) p.Memo2.Add(s.NboNedaFireflyLine[i]);
    for (size_t i = 1; i <= 3; ++i)
        if (!s.NboNedaAdditionalLine[i].empty()) p.Memo1.Add(s.NboNedaAdditionalLine[i]);
    return p;
}

}  // namespace vexel
