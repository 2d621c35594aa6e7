/*
 * Builds the starting state of the FMO input panel: a model of named controls with their items,
 * texts and enabled flags, adapted to one program version. The constructor adds the controls
 * through a filter that knows the version's traits, fills the lists that depend on the molecule
 * and the settings, and binds the panel rules last. After that the control names are the only link
 * between the model and its users, such as the functions at the end, which read typed fields back
 * as checked numbers. A renamed control must be changed in all of these places.
 */
#include "fmo/FmoPanelModel.h"

#include <algorithm>

#include "fmo/FmoOptionRules.h"
#include "jobs/CompanionControls.h"
#include "platform/Text.h"
#include "settings/ProgramPaths.h"

namespace vexel {

const std::vector<std::string> kFmoBasisSets = {"STO-3G",   "3-21G",   "6-31G",   "6-31G*",  "6-31G**",
                                                "6-311G*",  "6-311G**", "cc-pVDZ", "cc-pVTZ", "HF-3c"};
const std::vector<std::string> kFmoDispersion = {"None", "D2", "D3", "D3(BJ)", "3c"};
// The DFTB list and the ab initio list below it differ only in their last entry, so the first four
// positions mean the same in both.
const std::vector<std::string> kFmoDispersionDftb = {"None", "Grimme, v2", "Grimme, v3", "Grimme, v4", "UFF"};
const std::vector<std::string> kFmoDispersionAbInitio = {"None", "Grimme, v2", "Grimme, v3", "Grimme, v4", "3c"};

// Ties each fragmentation command to the name of the button that starts it; the names must match
// those added in AddLeftColumnControls. The table is built on the first call, and each later call
// returns the same one. ManualDefineFP has no button here and is run through
// FmoPanel::ManualDefineFP instead.
const std::vector<FragmentationButton>& FragmentationButtons() {
    static const std::vector<FragmentationButton> buttons = {
        {FragmentationCommand::ResetAndFindInitialPoints, "Button7"},
        {FragmentationCommand::LoadRsqFile, "Button20"},
        {FragmentationCommand::AddIFP, "Button24"},
        {FragmentationCommand::DelIFP, "Button22"},
        {FragmentationCommand::DefineDomain, "Button23"},
        {FragmentationCommand::Peptide, "Button4"},
        {FragmentationCommand::Nucleotide, "Button1"},
        {FragmentationCommand::Saccharide, "Button13"},
        {FragmentationCommand::Skip, "Button14"},
        {FragmentationCommand::DefineFP, "Button10"},
        {FragmentationCommand::UndefineFP, "Button11"},
        {FragmentationCommand::ExchangeFP, "Button15"},
        {FragmentationCommand::LoadDefFile, "Button5"},
        {FragmentationCommand::SaveDefFile, "Button6"},
        {FragmentationCommand::FindGroupMember, "Button3"},
        {FragmentationCommand::DefineNonBondedFP, "Button16"},
        {FragmentationCommand::UndefineNonBondedFP, "Button17"},
        {FragmentationCommand::LoadNbfFile, "Button18"},
        {FragmentationCommand::SaveNbfFile, "Button19"},
    };
    return buttons;
}

namespace {

// Both ends are included: Numbers(1, 9) gives "1" to "9". A from above to gives an empty list.
std::vector<std::string> Numbers(int from, int to) {
    std::vector<std::string> items;
    for (int i = from; i <= to; ++i) items.push_back(IntToStr(i));
    return items;
}

// A list with the item equal to text chosen; a text that is no item is shown with none chosen.
ControlState List(std::vector<std::string> items, const std::string& text, bool enabled = true) {
    ControlState c;
    c.Kind = ControlKind::List;
    c.Items = std::move(items);
    // The search runs over c.Items because items has been moved from. The comparison is exact,
    // case included, and with duplicates the last match wins, as the loop does not stop at the
    // first.
    for (size_t i = 0; i < c.Items.size(); ++i)
        if (c.Items[i] == text) c.ItemIndex = static_cast<int>(i);
    c.Text = text;
    c.Enabled = enabled;
    return c;
}

// A list that shows a text without an item chosen.
ControlState Shown(std::vector<std::string> items, const std::string& text, bool enabled = true) {
    // The text is set after List has done its matching, so it stays unmatched even where it equals
    // an item. The dispersion box, for example, shows "None" while ItemIndex does not point at the
    // "None" entry; its starting choice has to be taken from Text.
    ControlState c = List(std::move(items), "", enabled);
    c.Text = text;
    return c;
}

using controls::Box;
using controls::Button;
using controls::Edit;

// The index counts from 0 and is not checked against the items: Radio({"2", "3"}, 0) starts on
// "2".
ControlState Radio(std::vector<std::string> items, int index, bool enabled = true) {
    ControlState c;
    c.Kind = ControlKind::RadioGroup;
    c.Items = std::move(items);
    c.ItemIndex = index;
    c.Enabled = enabled;
    return c;
}

ControlState Label(const std::string& caption) {
    ControlState c;
    c.Kind = ControlKind::Label;
    c.Text = caption;
    return c;
}

// The controls of one version's panel: the shared design states, without the controls the
// version lacks and with its own initial states.
class VersionedControls {
public:
    // Keeps references only, so the model and the traits must outlive this object. The panel
    // constructor meets this by using it as a local over its own members.
    VersionedControls(ControlModel& m, const FmoVersionTraits& v) : m_(m), v_(v) {}
    void Add(const std::string& name, ControlState state) {
        const auto& absent = v_.AbsentControls;
        // An absent control never enters the model, and its initial state is not asked for either.
        // Code that touches a control some version lacks has to test Has first, as the constructor
        // does for ComboBox34.
        if (std::find(absent.begin(), absent.end(), name) != absent.end()) return;
        // The hook is optional, hence the test before the call. It runs before the state is moved
        // into the model, so the model receives the state as the version wants it.
        if (v_.InitialState) v_.InitialState(name, state);
        m_.Add(name, std::move(state));
    }

private:
    ControlModel& m_;
    const FmoVersionTraits& v_;
};

const std::vector<std::string> kScftyp = {"RHF", "ROHF", "UHF", "MCSCF"};
const std::vector<std::string> kDiffuse = {"None", "Carboxylate", "Heavy Atoms", "All Atoms"};

void AddOptionControls(VersionedControls& m) {
    m.Add("ComboBox3", List({"ENERGY", "GRADIENT", "OPTIMIZE", "MD", "FMOHESS"}, "ENERGY"));
    m.Add("CheckBox20", Box("FMO / FDD", false, false));
    // Index 2 starts the group on "GAMESS Standard Optimizer", though the group is disabled at
    // first.
    m.Add("RadioGroup3",
          Radio({"Conjugate Gradient", "Simple Hessian Update", "GAMESS Standard Optimizer"}, 2, false));
    m.Add("ComboBox4", List(kScftyp, "RHF"));
    m.Add("ComboBox41", List({"None", "Den", "Den+MEP", "SpinDen"}, "None"));
    m.Add("ComboBox29", List({}, "", false));
    m.Add("ComboBox20", List(Numbers(1, 9), "1", false));
    m.Add("ComboBox5", List(kFmoBasisSets, "3-21G"));
    // Only the fixed first entry is given here. The constructor appends the version's DFTB
    // parameter sets behind it, so "None" keeps position 0.
    m.Add("ComboBox34", List({"None"}, "None"));
    m.Add("ComboBox28", List(kDiffuse, "None"));
    m.Add("ComboBox42", List({"None", "AP", "APC"}, "None"));
    m.Add("ComboBox43", List({"aug-cc-pVDZ", "cc-pVTZ", "aug-cc-pVTZ", "6-311G**", "6-31++G**", "6-311++G**", "6-311G*"},
                             "", false));
    m.Add("ComboBox44", List({"cc-pVDZ", "6-31G**", "6-31G*"}, "", false));
    // The mark is built apart from the Add call because it must be hidden before its state goes
    // into the model.
    ControlState apMark = Box("AP", false, false);
    apMark.Visible = false;
    m.Add("CheckBox24", apMark);
    m.Add("ComboBox15", List({"None", "B3LYP", "PBE0", "PW91", "LCBLYP", "M06", "M11", "CAMB3LYP"}, "None"));
    m.Add("ComboBox17", List({"SG1", "Lebedev"}, "SG1", false));
    m.Add("ComboBox21", List({"None", "MP2", "SCS-MP2", "CCSD", "CCSD(T)", "CR-CC(2,3)"}, "None"));
    m.Add("CheckBox19", Box("RI", false, false));
    // ComboBox18 and ComboBox22 use Shown and not List, so both start with a text but no chosen
    // item.
    m.Add("ComboBox18", Shown(kFmoDispersion, "None"));
    // Excitation
    m.Add("ComboBox22", Shown({"None", "CIS", "TDDFT", "EOM-CCSD"}, "None"));
    m.Add("ComboBox30", List(Numbers(1, 9), "1", false));
    m.Add("Edit8", Edit("1", false));
    m.Add("Edit9", Edit("10", false));
    // Solvent
    m.Add("CheckBox8", Box("Use PCM / SMD"));
    m.Add("ComboBox1", List({"WATER", "CH3OH", "C2H5OH", "CHCl3", "CCl4", "CH2Cl2", "C2H4Cl2", "C6H6", "C6H5CH3",
                             "C6H5Cl", "CH3NO2", "C7H16", "C6H12", "C6H5NH2", "ACETONE", "THF", "DMSO"},
                            "WATER"));
    m.Add("ComboBox2", List({"C-PCM", "IEF-PCM", "C-SMD"}, "C-PCM"));
    m.Add("ComboBox7", List({"0", "1", "2"}, "2"));
    m.Add("ComboBox8", List({"0", "1"}, "1"));
    m.Add("ComboBox9", List({"0", "1"}, "1"));
    m.Add("ComboBox10", List({"PCM[1]", "PCM<1>", "PCM[1(2)]", "PCM[2]"}, "PCM<1>"));
    m.Add("CheckBox9", Box("Use Multipoles", true));
    m.Add("ComboBox36", List({"Local", "Partial"}, "Partial"));
    m.Add("ComboBox11", List({"VANDW", "VDWEFP", "SUAHF"}, "SUAHF"));
    m.Add("ComboBox12", List({"60", "240", "960"}, "60"));
    // Effective fragment potential waters
    m.Add("Button21", Button("Load Water for EFP"));
    m.Add("Label35", Label("none"));
    m.Add("ComboBox32", List({"monomer", "subsystem"}, "monomer"));
    m.Add("CheckBox18", Box("IEA", false, false));
    // SCF and properties
    m.Add("CheckBox11", Box("Robust Monomer"));
    m.Add("CheckBox13", Box("Robust DFT", false, false));
    m.Add("CheckBox14", Box("Diffuse Basis"));
    m.Add("CheckBox12", Box("Robust Dimer"));
    m.Add("CheckBox15", Box("Robust SCC"));
    m.Add("CheckBox21", Box("DIRSCF", true));
    m.Add("CheckBox3", Box("Mulliken Charges", true));
    // High layer
    m.Add("ComboBox13", List(kScftyp, "RHF", false));
    // The same basis sets as kFmoBasisSets without its last entry, "HF-3c". The list is written
    // out here, so a set added to the shared list does not appear for the high layer by itself.
    m.Add("ComboBox14", List({"STO-3G", "3-21G", "6-31G", "6-31G*", "6-31G**", "6-311G*", "6-311G**", "cc-pVDZ",
                              "cc-pVTZ"},
                             "3-21G", false));
    m.Add("ComboBox33", List(kDiffuse, "None", false));
    // The high-layer lists are shorter than their counterparts above: this one lacks "CAMB3LYP",
    // the next "CR-CC(2,3)" and the third "EOM-CCSD". A position is therefore comparable between
    // the two layers only as far as the shorter list goes.
    m.Add("ComboBox16", List({"None", "B3LYP", "PBE0", "PW91", "LCBLYP", "M06", "M11"}, "None", false));
    m.Add("ComboBox23", List({"None", "MP2", "SCS-MP2", "CCSD", "CCSD(T)"}, "None", false));
    m.Add("ComboBox24", List({"None", "CIS", "TDDFT"}, "None", false));
    // Accuracy and acceleration
    m.Add("ComboBox25", List({"Point Charge", "Screened Charge", "Standard", "Density"}, "Standard"));
    m.Add("ComboBox26", List({"Approximate", "Standard", "Exact"}, "Standard"));
    m.Add("ComboBox27", List({"None", "ES Dimer", "All"}, "None"));
    // Further options
    m.Add("Edit12", Edit(""));
    m.Add("ComboBox35", List({"None", "ECP-SBKJC", "ECP-READ", "MCP-READ"}, "None"));
    // Edit6, Edit7 and Edit1 are the node count, the cores and the memory in MB that ReadJobSize
    // reads. Their starting texts 1, 1 and 64 already pass its check for positive integers.
    m.Add("Edit6", Edit("1"));
    m.Add("Edit7", Edit("1"));
    m.Add("Edit1", Edit("64"));
    m.Add("ComboBox31", List({"NVE", "NVT"}, "NVT", false));
    m.Add("Edit5", Edit("10000", false));
    m.Add("Edit10", Edit("300", false));
    m.Add("Edit11", Edit("0", false));
    m.Add("CheckBox22", Box("Fluctuation Analysis"));
    m.Add("CheckBox28", Box("PBC", false, false));
    m.Add("CheckBox27", Box("Lattice Opt", false, false));
    // Edit15 to Edit23 form a 3 by 3 matrix. Counted from Edit15, the diagonal is at offsets 0, 4
    // and 8, which are Edit15, Edit19 and Edit23. Those start empty because they need a value from
    // the user, while the other six start at "0".
    for (int i = 15; i <= 23; ++i) {
        const bool diagonal = i == 15 || i == 19 || i == 23;
        ControlState e = Edit(diagonal ? "" : "0", false);
        e.Color = FmoPanel::kSilver;
        // Each field goes through Add under its own name, so a version can leave out or preset
        // single ones.
        m.Add("Edit" + IntToStr(i), e);
    }
    m.Add("ComboBox39", List({"normal", "short"}, "normal"));
    m.Add("ComboBox40", List({"fragmentation", "residue", "PDB"}, "fragmentation", false));
    m.Add("ComboBox38", List({"analytic", "seminumeric"}, "analytic", false));
    m.Add("ComboBox37", List({"none", "LCMO", "LCMOX"}, "none"));
    m.Add("Edit13", Edit("0"));
    m.Add("Edit14", Edit("0"));
    m.Add("RadioGroup1", Radio({"2", "3"}, 0));
    m.Add("ComboBox6", List({"Low", "Medium", "High"}, "Low", false));
    m.Add("CheckBox17", Box("EFMO"));
    m.Add("Edit2", Edit(""));
    m.Add("CheckBox23", Box("PA  (Partition Analysis)", false, false));
    m.Add("CheckBox2", Box("PIEDA  (Pair Interaction Energy Decomposition Analysis)"));
    m.Add("CheckBox26", Box("SA  (Subsystem Analysis)"));
    m.Add("CheckBox30", Box("Auto  (SA)", false, false));
}

void AddLeftColumnControls(VersionedControls& m) {
    m.Add("Button7", Button("Reset and Find Initial Fractioning Points"));
    m.Add("RadioGroup5", Radio({"HOP", "AFO"}, 0));
    m.Add("RadioGroup6", Radio({"Large", "Small"}, 0, false));
    m.Add("Button20", Button("Load RSQ File"));
    m.Add("Label9", Label("Residue Sequence File : "));
    m.Add("Label31", Label("none"));
    m.Add("Label33", Label("Information of "));
    m.Add("Label32", Label("Residue Sequence"));
    // Left empty here; the constructor fills it with the numbers of the atoms that are not
    // hydrogen.
    m.Add("ComboBox19", List({}, "", false));
    m.Add("Button24", Button("Add IFP", false));
    m.Add("Button22", Button("Del IFP", false));
    m.Add("Button23", Button("Define Domain", false));
    m.Add("Button4", Button("Peptide", false));
    m.Add("Button1", Button("Nucleotide", false));
    m.Add("Button13", Button("Saccharide", false));
    m.Add("Button14", Button("Skip", false));
    m.Add("CheckBox29", Box("Conventional Peptide"));
    m.Add("CheckBox4", Box("1-Letter Code for Amino Acid"));
    m.Add("CheckBox25", Box("Conventional Nucleotide"));
    m.Add("CheckBox6", Box("Break Nucleobase"));
    m.Add("CheckBox7", Box("Detach at N-Terminus ", true));
    m.Add("CheckBox5", Box("Break S-S"));
    // The items run from "1" to "6" while the index counts from 0, so the number chosen is the
    // index plus one.
    m.Add("RadioGroup2", Radio(Numbers(1, 6), 0));
    m.Add("CheckBox16", Box("Combine GLY to the neighbor", false, false));
    m.Add("RadioGroup4", Radio({"Atoms", "Bond"}, 0));
    m.Add("Button10", Button("Define", false));
    m.Add("Button11", Button("Undefine", false));
    m.Add("Button15", Button("Exchange", false));
    m.Add("Edit3", Edit("", false));
    m.Add("Edit4", Edit("", false));
    m.Add("CheckBox10", Box("Expert Mode"));
    m.Add("Button5", Button("Load Def. File", false));
    m.Add("Button6", Button("Save As Def. File", false));
    m.Add("Button3", Button("Find Group Member and Charge in Each Fragment", false));
    m.Add("Button16", Button("Define", false));
    m.Add("Button17", Button("Undefine", false));
    m.Add("Button18", Button("Load NBF File", false));
    m.Add("Button19", Button("Save As NBF File", false));
    m.Add("Button8", Button("Make FMO Input", false));
    m.Add("CheckBox1", Box("Show FMO Input Options"));
    m.Add("Button2", Button("Cancel"));
}

}  // namespace

// Lists the DFTB parameter sets to offer. From version 5.5 on, and for a version text that is no
// number, these are three fixed names; an older version gets the last path component of each of
// the four configured DFTB paths.
std::vector<std::string> FmoDftbItems(const Settings& s) {
    double version = 0;
    // The parse comes first, so version is compared only when it holds a parsed number. 5.5 is
    // exact in binary, so the text "5.5" falls on the fixed-name side and "5.4" on the path side.
    if (!TryStrToFloat(s.FMOVersion, version) || version >= 5.5) return {"3OB-3-1", "MATSCI03", "OB2W0PT3"};
    std::vector<std::string> items;
    // One entry is pushed for every path, even when its name comes out empty. The list thus always
    // has four entries, and the position of an entry tells which path it came from.
    for (const std::string* path : {&s.DFTBpath1, &s.DFTBpath2, &s.DFTBpath3, &s.DFTBpath4}) {
        if (s.Linux) {
            // The name starts after the last slash: "/opt/dftb/3ob" gives "3ob". A path ending in
            // a slash gives an empty name, as substr may start right at the end of the string.
            const size_t slash = path->rfind('/');
            items.push_back(slash == std::string::npos ? std::string() : path->substr(slash + 1));
        } else {
            items.push_back(WindowsExtractFileName(*path));
        }
    }
    return items;
}

FmoPanel::FmoPanel(FmoPanelEnv e)
    : Version(e.version ? *e.version : FmoVersionRow(FmoGeneration::Fmo55)), env(std::move(e)), Caption(Version.Caption) {
    // The filter must refer to the member Version and not to the argument e, which has been moved
    // from by now. All controls have to be in the model before the steps below set their items and
    // indexes.
    VersionedControls controls(Controls, Version);
    AddOptionControls(controls);
    AddLeftColumnControls(controls);
    Work.Generation = Version.Generation;
    // 2. The working lists start empty with the panel.
    ExpertMode = false;
    // Picking starts in atom mode, in agreement with RadioGroup4, which starts on "Atoms", but it
    // stays switched off.
    env.frag.FPPickAtoms = true;
    env.frag.FPPickEnabled = false;
    // 3. The atoms that may start an initial fractioning point: every one but hydrogen (a reset
    // deletes initial points on hydrogens, so a list of hydrogens would offer only those).
    const Molecule& mol = env.frag.mol;
    std::vector<std::string> heavy;
    // Bounded by both the atom count and the symbols present, so a symbol list shorter than
    // MaxAtmNum is not read past its end. The entries are 1-based atom numbers: for the symbols H,
    // O, H the list holds just "2".
    for (int32_t i = 0; i < mol.MaxAtmNum && static_cast<size_t>(i) < mol.AtomSymbol.size(); ++i)
        if (mol.AtomSymbol[static_cast<size_t>(i)] != "H") heavy.push_back(IntToStr(i + 1));
    Controls.SetItems("ComboBox19", std::move(heavy));
    Controls.SetItemIndex("ComboBox19", 0);
    // 4.
    StandardOptimizerAllowed = true;
    // 5.
    for (std::string& item : Version.DftbItems(env.settings)) Controls.AddItem("ComboBox34", std::move(item));
    // Position 0 is the "None" from AddOptionControls, so the names appended above leave no
    // parameter set chosen. The test covers versions without this control.
    if (Controls.Has("ComboBox34")) Controls.SetItemIndex("ComboBox34", 0);
    // 6.
    PanelNarrowWidth = env.place.NarrowWidth;
    PanelWideWidth = env.place.WideWidth;
    // The panel opens at its narrow width; the wide one is only remembered here.
    Width = env.place.NarrowWidth;
    Height = env.place.Height;
    Top = env.place.Top;
    Left = env.place.Left;
    // 7.
    env.frag.fmo.FMOInputMade = false;
    // Bound last, so that the rules get a panel whose controls, lists and sizes already have their
    // starting values. A new setup step belongs above this call.
    BindFmoPanelRules(*this);
}

void FmoPanel::ManualDefineFP() {
    // Without an engine the command does nothing.
    if (env.engine) env.engine->Run(*this, FragmentationCommand::ManualDefineFP);
}

// Accepts a whole number above zero, with blanks around it allowed: " 8 " gives 8. Anything else
// brings up a message and returns false, and value is written only on success, so the caller's
// earlier number survives a refusal.
bool ReadPositiveField(FmoPanel& p, const std::string& control, const std::string& label, int& value) {
    int32_t v = 0;
    if (TryStrToInt(Trim(p.Controls.Text(control)), v) && v > 0) {
        value = v;
        return true;
    }
    // Quotes the text as typed, not trimmed, so the user can recognise the entry.
    p.env.prompts.Message("\"" + label + "\" should be a positive integer.\r\n\"" + p.Controls.Text(control) +
                          "\" cannot be used.");
    return false;
}

// The wording follows the version's panel, because ReadPositiveField quotes these labels to point
// the user to the field.
FmoJobSizeLabels JobSizeLabelsOf(FmoGeneration g) {
    if (g == FmoGeneration::Fmo55) return {"Number of CPU Core / Node", "Memory / Node"};
    return {"Number of CPU Core per Node", "Memory per Node"};
}

bool ReadJobSize(FmoPanel& p, FmoJobSize& size) {
    const FmoJobSizeLabels labels = JobSizeLabelsOf(p.Version.Generation);
    // The chain stops at the first refused field, so the user gets one message at a time. Fields
    // before it are already stored: with 2, 0 and 64 typed, Nodes becomes 2, the cores are refused
    // and MemoryMB stays untouched. After false, size must not be used.
    return ReadPositiveField(p, "Edit6", "Number of Node", size.Nodes) &&
           ReadPositiveField(p, "Edit7", labels.Cores, size.Cores) &&
           ReadPositiveField(p, "Edit1", labels.Memory, size.MemoryMB);
}

// Returns a 1-based atom number, or 0 for a text that names no atom of the molecule. It shows no
// message, so the caller has to test for 0 before using the number minus one as an index.
int32_t CheckedAtomNumber(const FmoPanel& p, const std::string& control) {
    int32_t n = 0;
    if (!TryStrToInt(Trim(p.Controls.Text(control)), n)) return 0;
    const Molecule& mol = p.env.frag.mol;
    // n >= 1 is tested before the cast, since a negative number would turn into a huge size_t.
    // With MaxAtmNum 20 but only 18 symbols, 19 gives 0.
    return n >= 1 && n <= mol.MaxAtmNum && static_cast<size_t>(n) <= mol.AtomSymbol.size() ? n : 0;
}

int CheckedFragmentNumber(const FmoPanel& p, const std::string& control) {
    int32_t n = 0;
    if (!TryStrToInt(Trim(p.Controls.Text(control)), n)) return 0;
    // The upper limit is asked for at each call, so a number accepted earlier should be checked
    // again once the fragments have changed.
    return n >= 1 && n <= UsableFragmentCount(p.env.frag) ? n : 0;
}

}  // namespace vexel
