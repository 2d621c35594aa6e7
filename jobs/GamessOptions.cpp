/*
 * Builds the starting state of the options window and of the MCSCF lists. Small builders turn a
 * caption or a set of items into a control state, and AddControls registers each state under the
 * name by which the rules later find it. The GamessOptions constructor runs in a fixed order: the
 * shared controls first, then the items that depend on the program, then the rules, which need the
 * controls to exist. What stands here is the state before saved options or a molecule have any
 * effect.
 */
#include "jobs/GamessOptions.h"

#include "jobs/CompanionControls.h"
#include "jobs/GamessOptionRules.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

// The window starts with this list in ComboBox18 for both programs. The extern declaration in the
// header gives the const vector external linkage; without it the name would be local to this file.
const std::vector<std::string> kFireflyDfttypItems = {
    "NONE",  "B3LYP1", "B3LYP5", "BHHLYP", "PBE0",  "PBE1PW91", "B3PW91",  "SLATER",   "LSDA",
    "B88",   "GILL96", "XPBE96", "LYP",    "VWN1RPA", "VWN5",   "PW91LDA", "CPBE96",   "CPW91",
    "SLYP",  "BLYP",   "GLYP",   "SVWN1RPA", "BVWN1RPA", "SVWN5", "BVWN5", "PBE96", "PBEPW91"};

// "NONE" is in both lists, so that value stays valid whichever one fills the control.
const std::vector<std::string> kGamessUsDfttypItems = {
    "NONE", "B3LYP", "XALPHA", "SLATER", "LOCAL", "LSDA", "BECKE",  "DEPRISTO", "CAMA", "HALF",   "VWN",    "PWLOC",
    "LYP",  "BVWN",  "BLYP",   "BPWLOC", "CAMB",  "XVWN", "XPWLOC", "SVWN",     "SPWLOC", "WIGNER", "WS",     "WIGEXP"};

namespace {

// Both ends are included and the sign of step sets the direction: Numbers(10, 2, -1) gives "10"
// down to "2", where "3" has index 7. Step must not be 0, since i would then never move towards
// the end.
std::vector<std::string> Numbers(int from, int to, int step = 1) {
    std::vector<std::string> items;
    for (int i = from; step > 0 ? i <= to : i >= to; i += step) items.push_back(IntToStr(i));
    return items;
}

// Text is set even when it matches no item; ItemIndex then keeps the default of ControlState. This
// is how the empty lists are made, with no items and an empty text.
ControlState List(std::vector<std::string> items, const std::string& text, bool enabled = true) {
    ControlState c;
    c.Kind = ControlKind::List;
    c.Items = std::move(items);
    // Searches c.Items because items has been moved from. For "100" among 10, 25, 50, 100, 200 the
    // index becomes 3.
    for (size_t i = 0; i < c.Items.size(); ++i)
        if (c.Items[i] == text) c.ItemIndex = static_cast<int>(i);
    c.Text = text;
    c.Enabled = enabled;
    return c;
}

using controls::Box;
using controls::Button;
using controls::Edit;

// Text holds the caption and Checked the choice. The fixed Group puts every button made here in
// one set, so a second, unrelated set would need another group name.
ControlState Radio(const std::string& caption, bool checked) {
    ControlState c;
    c.Kind = ControlKind::RadioButton;
    c.Text = caption;
    c.Checked = checked;
    c.Group = "RunGamessAs";
    return c;
}

ControlState Label(const std::string& caption, int color = -1) {
    ControlState c;
    c.Kind = ControlKind::Label;
    c.Text = caption;
    c.FontColor = color;
    return c;
}

// .FALSE. has index 0 here, but ComboBox20 and ComboBox21 list .TRUE. first, so code must compare
// the text and not the index.
const std::vector<std::string> kTrueFalse = {".FALSE.", ".TRUE."};

// Each starting value must be spelled exactly like one of its items, or the list opens with a text
// that no item matches. Enabled flags have to agree with the starting values of the controls they
// depend on.
void AddControls(ControlModel& m) {
    // $CONTRL
    m.Add("ComboBox1", List(Numbers(-12, 12), "0"));
    m.Add("ComboBox2", List(Numbers(1, 9), "1"));
    m.Add("ComboBox3", List({"RHF", "ROHF", "UHF", "MCSCF"}, "RHF"));
    m.Add("ComboBox4", List({"OPTIMIZE", "ENERGY", "HESSIAN", "RAMAN", "SADPOINT", "IRC"}, "OPTIMIZE"));
    m.Add("ComboBox5", List({"10", "25", "50", "100", "200"}, "100"));
    m.Add("ComboBox10", List({"RUN", "CHECK"}, "RUN"));
    m.Add("ComboBox13", List({"NONE", "BOYS", "RUEDNBRG", "POP"}, "NONE"));
    m.Add("ComboBox15", List({"0", "-1"}, "0"));
    m.Add("ComboBox18", List(kFireflyDfttypItems, "NONE"));
    m.Add("CheckBox7", Box("NOSYM"));
    // $STATPT
    m.Add("ComboBox6", List(Numbers(10, 2, -1), "3"));
    m.Add("ComboBox7", List({"10", "25", "50", "100", "200", "300"}, "100"));
    m.Add("ComboBox19", List({"QA", "NR", "RFO", "CONOPT"}, "QA"));
    m.Add("ComboBox22", List({"GUESS", "READ", "CALC"}, "GUESS"));
    m.Add("Edit6", Edit("1", false));
    m.Add("CheckBox5", Box("NPRT = -2"));
    m.Add("CheckBox6", Box("IFREEZ"));
    // The memo has no builder, so its state is filled in by hand; it starts disabled.
    ControlState memo;
    memo.Kind = ControlKind::Memo;
    memo.Enabled = false;
    m.Add("Memo1", memo);
    m.Add("Button10", Button("Invert ifreez"));
    m.Add("Button7", Button("Clear ifreez"));
    // $BASIS
    m.Add("ComboBox8", List({"PM3", "AM1", "MNDO", "STO", "N21", "N31", "N311", "MINI", "MIDI", "DZV", "DH", "TZV",
                             "MC", "SBKJC", "HW"},
                            "PM3"));
    m.Add("ComboBox9", List(Numbers(2, 6), "3"));
    // This list and the next two start disabled, alongside the semi-empirical starting basis PM3.
    m.Add("ComboBox23", List(Numbers(0, 3), "0", false));
    m.Add("ComboBox24", List(Numbers(0, 1), "0", false));
    m.Add("ComboBox25", List(Numbers(0, 3), "0", false));
    m.Add("CheckBox3", Box("DIFFSP", false, false));
    m.Add("CheckBox4", Box("DIFFS", false, false));
    // $SCF
    m.Add("ComboBox11", List(kTrueFalse, ".FALSE."));
    m.Add("ComboBox12", List(kTrueFalse, ".FALSE."));
    m.Add("ComboBox26", List(kTrueFalse, ".FALSE."));
    m.Add("ComboBox31", List(Numbers(3, 8), "5"));
    m.Add("ComboBox34", List(kTrueFalse, ".FALSE."));
    m.Add("Label50", Label("      NCONV"));
    // $SYSTEM
    m.Add("Edit1", Edit("600"));
    m.Add("Edit2", Edit("20000000"));
    // $GUESS
    m.Add("ComboBox14", List({"HUCKEL", "HCORE", "MOSAVED", "SKIP", "MOREAD"}, "HUCKEL"));
    // $CUBE
    m.Add("Label24", Label("MESH"));
    m.Add("ComboBox17", List({"COARSE", "MEDIUM", "FINE"}, "COARSE", false));
    m.Add("CheckBox1", Box("$ELDENS"));
    m.Add("CheckBox2", Box("$ELPOT"));
    m.Add("Label23", Label("MORB"));
    m.Add("Edit3", Edit("0", false));
    m.Add("CheckBox8", Box("ICORBS", true, false));
    m.Add("Label48", Label("from HOMO -"));
    // Both orbital lists hold the single item "0" until a recount refills them.
    m.Add("ComboBox29", List({"0"}, "0", false));
    m.Add("Label49", Label("to LUMO + "));
    m.Add("ComboBox30", List({"0"}, "0", false));
    // $IRC
    m.Add("ComboBox16", List({"GS2", "LINEAR", "QUAD", "AMPC4", "RK4"}, "GS2", false));
    m.Add("ComboBox20", List({".TRUE.", ".FALSE."}, ".TRUE.", false));
    m.Add("ComboBox21", List({".TRUE.", ".FALSE."}, ".FALSE.", false));
    m.Add("Edit4", Edit("5", false));
    m.Add("Edit5", Edit("0.30", false));
    // $DATA
    m.Add("ComboBox27", List({"C1", "CN", "CS", "CI", "S2N", "CNH", "CNV", "DN", "DNH", "DND", "TD", "OH"}, "C1"));
    // There is no "1", so index and number differ: "4" has index 3. The list starts disabled
    // because C1 has no axis order to choose.
    m.Add("ComboBox28", List({"0", "2", "3", "4", "5", "6", "7", "8"}, "0", false));
    // Outside the group boxes
    m.Add("ComboBox35", List({}, ""));
    m.Add("ComboBox32", List({"NONE", "H2O", "CH3OH", "CHCl3", "CH2Cl2", "BENZENE", "C6H5Cl", "C7H16", "ANILINE", "THF",
                              "C2H5OH", "CCl4", "C2H4Cl2", "TOLUENE", "CH3NO2", "C6H12", "ACETONE", "DMSO"},
                             "NONE"));
    m.Add("CheckBox9", Box("CITYP=TDDFT"));
    m.Add("Edit8", Edit("3", false));
    m.Add("Edit9", Edit("1", false));
    m.Add("CheckBox10", Box("MPLEVL=2"));
    m.Add("ComboBox33", List({"1", "2", "3"}, "1"));
    m.Add("CheckBox11", Box("SIMOMM", false, false));
    m.Add("CheckBox12", Box("More Options"));
    m.Add("CheckBox13", Box("Just make input and script ( Vexel.sh / .bat ) without execution."));
    m.Add("Edit7", Edit(""));
    m.Add("RadioButton1", Radio("Vexel's child process", true));
    m.Add("RadioButton2", Radio("an independent process", false));
    m.Add("Label37", Label("[ Stationary point data / Long Format Data ] === "));
    m.Add("Label39", Label("Not Available", 0xFF0000));
    m.Add("Label10", Label("--- Firefly (PC GAMESS) ---"));
    // Buttons
    m.Add("Button1", Button("Execute Calculation", false));
    m.Add("Button2", Button("Close"));
    m.Add("Button3", Button("Save Options"));
    // Starts disabled, in step with SCFTYP starting at RHF.
    m.Add("Button4", Button("MCSCF Options", false));
    m.Add("Button5", Button("PES Scan"));
    m.Add("Button6", Button("Preview / Edit Input"));
    m.Add("Button8", Button("Save As Gamess Input"));
    m.Add("Button9", Button("Monitor Energy Conv.", false));
}

}  // namespace

// These names repeat names of the options window but live in a separate ControlModel: ComboBox4 is
// NMCC here and RUNTYP there. The five lists in the loop start empty because their items depend on
// the orbital count.
McscfLists::McscfLists() {
    for (const char* name : {"ComboBox4", "ComboBox14", "ComboBox6", "ComboBox15", "ComboBox7"})
        Controls.Add(name, List({}, ""));
    Controls.Add("ComboBox10", List(Numbers(0, 8), "0"));
    Controls.Add("Edit1", Edit(""));
    Controls.Add("Button1", Button("Apply", false));
    Controls.Add("ComboBox8", List(Numbers(0, 8), "0"));
}

// Call this after code moves one of the lists. If NMCC was recorded at 2, code sets it to 4 and
// the user then picks 5, the change would otherwise be measured as 3 instead of 1.
void McscfLists::RecordIndexes() {
    lastNMCC = Controls.ItemIndex("ComboBox4");
    lastNDOC = Controls.ItemIndex("ComboBox6");
    lastNABOS = Controls.ItemIndex("ComboBox8");
}

// Defined here, where GamessOptions is a complete type; the header only forward-declares it, and
// destroying the unique_ptr Form12 needs the full class.
GamessJobState::GamessJobState() = default;
GamessJobState::~GamessJobState() = default;

// The vexel:: prefix is needed because inside this struct the bare names FileExists and DeleteFile
// mean its own data members.
GamessFiles GamessFiles::Disk() {
    return GamessFiles{[](const std::string& p) { return vexel::FileExists(p); },
                       [](const std::string& p) { vexel::DeleteFile(p); }};
}

// The firefly flag only selects items and is not stored. Binding comes last, so filling the
// controls runs no rule, and the rules get this very object, which cannot be copied.
GamessOptions::GamessOptions(GamessOptionsEnv e, bool firefly) : env(std::move(e)) {
    AddControls(Controls);
    // The program's own run type and basis are there before the saved options are looked up,
    // so a saved "NMR" or "HF-3c" comes back.
    Controls.AddItem("ComboBox4", firefly ? "RSURFACE" : "NMR");
    if (!firefly) Controls.AddItem("ComboBox8", "HF-3c");
    BindGamessOptionRules(*this);
}

}  // namespace vexel
