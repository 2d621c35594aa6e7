/*
 * Keeps the sequence table of the peptide builder and lets button clicks grow, end and shorten the
 * chain. The constructor sets the opening state of the controls and binds the rules; residue
 * clicks run through AddResidue and AddToTable, caps and chain ends through NCap and EndChain, and
 * BackSpace undoes the last step. Rows holds the chain itself, and State reads its stage back from
 * the last rows. The enabled flags in Controls carry the rules about what may follow what, so a
 * method that changes Rows must also set them. The presets move the scroll bars, whose handlers
 * fill the edits that the next residue takes its angles from.
 */
#include "biopolymer/PeptideSequence.h"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "biopolymer/BackbonePresets.h"
#include "platform/Text.h"

namespace vexel {

// A missing one-letter code must be "" and not null, because AddResidue and CheckBox1Click read
// its first character to decide whether to fall back to the three-letter name.
const std::array<ResidueButton, 25> kResidueButtons = {{
    {"Button1", "Ala", "A"},  {"Button2", "Cys", "C"},  {"Button3", "Asp", "D"},  {"Button4", "Glu", "E"},
    {"Button5", "Phe", "F"},  {"Button6", "Gly", "G"},  {"Button7", "His", "H"},  {"Button8", "Ile", "I"},
    {"Button9", "Lys", "K"},  {"Button10", "Leu", "L"}, {"Button11", "Met", "M"}, {"Button12", "Asn", "N"},
    {"Button13", "Pro", "P"}, {"Button14", "Gln", "Q"}, {"Button15", "Arg", "R"}, {"Button16", "Ser", "S"},
    {"Button17", "Thr", "T"}, {"Button18", "Val", "V"}, {"Button19", "Trp", "W"}, {"Button20", "Tyr", "Y"},
    {"Button32", "Orn", ""},  {"Button33", "Aib", ""},  {"Button34", "Pca", ""},  {"Button35", "Hid", ""},
    {"Button36", "Hie", ""},
}};

namespace {

// Ways to end a chain, switched as a group: they need at least one residue in the table.
const std::initializer_list<std::string_view> kChainEnds = {"Button24", "Button25", "Button28", "Button29"};
// Entries that can only start a chain, so they are switched off with the first row and return when
// the table is empty again.
const std::initializer_list<std::string_view> kNCapsAndPca = {"Button26", "Button27", "Button34"};
const std::initializer_list<std::string_view> kRelaxations = {"Button31", "Button30"};

// Comparing through string_view compares the text; comparing the two pointers would not.
bool IsPca(const ResidueButton& b) { return std::string_view(b.ThreeLetter) == "Pca"; }

// A preset list with its first item selected.
template <class Table>
ControlState PresetList(const Table& table, bool enabled) {
    ControlState c = ControlOf(ControlKind::List, {}, enabled);
    for (const auto& row : table) c.Items.emplace_back(row.Caption);
    c.ItemIndex = 0;
    return c;
}

}  // namespace

PeptideSequence::PeptideSequence() {
    ControlModel& m = Controls;
    for (const ResidueButton& b : kResidueButtons) {
        m.Add(b.Name, ControlOf(ControlKind::Button, b.ThreeLetter));
        // The rule keeps a reference to the table entry, which stays valid because kResidueButtons
        // lives as long as the program.
        Button(b.Name, [this, &b] { AddResidue(b); });
    }
    const std::pair<const char*, const char*> others[] = {
        {"Button26", "ACE"},       {"Button27", "FOR"},     {"Button28", "NME"},      {"Button29", "NH2"},
        {"Button24", "Terminate"}, {"Button25", "Cyclize"}, {"Button21", "Back space"}, {"Button22", "Build"},
        {"Button31", "Minimize"},  {"Button30", "Optimize"}, {"Button23", "Close"},
    };
    for (const auto& [name, caption] : others) m.Add(name, ControlOf(ControlKind::Button, caption));
    // With no entry in the table there is nothing to end, remove, build or relax.
    m.SetEnabled({"Button28", "Button29", "Button24", "Button25", "Button21", "Button22", "Button31", "Button30"},
                 false);
    m.Add("CheckBox1", ControlOf(ControlKind::CheckBox, " 1 Letter Code"));
    m.Add("CheckBox3", ControlOf(ControlKind::CheckBox, "D chirality"));
    m.Add("CheckBox2", ControlOf(ControlKind::CheckBox, "Inverse", false));
    m.Add("ScrollBar1", ScrollBarOf(-180, 180, -57));
    m.Add("ScrollBar2", ScrollBarOf(-180, 180, -47));
    m.Add("ScrollBar3", ScrollBarOf(-180, 180, 180));
    // The edits repeat the bar positions by hand, since the handlers that copy them are bound
    // further down.
    m.Add("Edit1", ControlOf(ControlKind::Edit, "-57"));
    m.Add("Edit2", ControlOf(ControlKind::Edit, "-47"));
    m.Add("Edit3", ControlOf(ControlKind::Edit, "180"));
    m.Add("Edit4", ControlOf(ControlKind::Edit));
    m.Add("Edit5", ControlOf(ControlKind::Edit));
    const std::pair<const char*, const char*> radios[] = {
        {"RadioButton1", "Helix"}, {"RadioButton2", "Strand"}, {"RadioButton3", "Beta Turn"}};
    // The shared group name ties the three modes together as alternatives.
    for (const auto& [name, caption] : radios) m.Add(name, ControlOf(ControlKind::RadioButton, caption)).Group = "Mode";
    m.SetChecked("RadioButton1", true);

    m.Add("ComboBox1", PresetList(kHelixPresets, true));
    m.Add("ComboBox2", PresetList(kStrandPresets, false));
    m.Add("ComboBox3", PresetList(kBetaTurnPresets, false));
    ControlState position = ControlOf(ControlKind::List, {}, false);
    position.Items = {"2nd residue", "3rd residue"};
    position.ItemIndex = 0;
    m.Add("ComboBox4", position);

    Rows.push_back({"", " Res ", " Phi ", " Psi ", "Omega"});

    // The rules, bound after the opening state is set so that it runs none of them.
    Button("Button26", [this] { NCap("ACE"); });
    Button("Button27", [this] { NCap("FOR"); });
    Button("Button28", [this] { EndChain("NME", false); });
    Button("Button29", [this] { EndChain("NH2", false); });
    Button("Button24", [this] { EndChain(nullptr, false); });
    Button("Button25", [this] { EndChain(nullptr, true); });
    Button("Button21", [this] { BackSpace(); });
    Button("Button22", [this] {
        if (RunRequested) RunRequested(TinkerBuildStep::Build);
    });
    Button("Button31", [this] {
        if (RunRequested) RunRequested(TinkerBuildStep::Minimize);
    });
    Button("Button30", [this] {
        if (RunRequested) RunRequested(TinkerBuildStep::Optimize);
    });
    // "Close" is taken during a run too: the window closes when the run has ended.
    m.OnClick("Button23", [this] { Closed = true; });
    m.OnClick("CheckBox1", [this] { CheckBox1Click(); });
    for (int i = 1; i <= 3; ++i) {
        // The copy goes one way, from bar to edit. An angle typed into the edit leaves the bar
        // where it was, and the typed text is what AddToTable stores.
        const std::string bar = "ScrollBar" + IntToStr(i), edit = "Edit" + IntToStr(i);
        m.OnChange(bar, [this, bar, edit] { Controls.SetText(edit, IntToStr(Controls.Position(bar))); });
    }
    m.OnClick("RadioButton1", [this] {
        // Only the button that is now checked may switch the lists and apply its preset.
        if (!Controls.Checked("RadioButton1")) return;
        Controls.SetEnabled("ComboBox1", true);
        Controls.SetEnabled({"ComboBox2", "ComboBox3", "ComboBox4", "CheckBox2"}, false);
        SetHelix();
    });
    m.OnClick("RadioButton2", [this] {
        if (!Controls.Checked("RadioButton2")) return;
        Controls.SetEnabled("ComboBox2", true);
        Controls.SetEnabled({"ComboBox1", "ComboBox3", "ComboBox4", "CheckBox2"}, false);
        SetStrand();
    });
    m.OnClick("RadioButton3", [this] {
        if (!Controls.Checked("RadioButton3")) return;
        // Turn type, residue position and inversion together choose the angles, so all three
        // controls open with this mode.
        Controls.SetEnabled({"ComboBox3", "ComboBox4", "CheckBox2"}, true);
        Controls.SetEnabled({"ComboBox1", "ComboBox2"}, false);
        SetBetaTurn();
    });
    m.OnChange("ComboBox1", [this] { SetHelix(); });
    m.OnChange("ComboBox2", [this] { SetStrand(); });
    m.OnChange("ComboBox3", [this] { SetBetaTurn(); });
    m.OnChange("ComboBox4", [this] { SetBetaTurn(); });
    m.OnClick("CheckBox2", [this] { SetBetaTurn(); });
}

// The handler holds m and running by reference, so both must outlive it; PeptideSequence passes
// its own members and forbids copying. Enabled state and running are read at each click, not at
// binding.
void BindSequenceButton(ControlModel& m, const std::string& name, const bool& running, std::function<void()> rule) {
    m.OnClick(name, [&m, &running, name, rule = std::move(rule)] {
        if (running || !m.Enabled(name)) return;
        rule();
    });
}

ChainState PeptideSequence::State() const {
    // Row 0 is the header, so one row means no entries.
    if (Rows.size() <= 1) return ChainState::Empty;
    // The blank residue that EndChain appends marks the end. With rows header, ACE, Ala, NME and
    // blank the state is Ended; with header and ACE it is Capped; with header, ACE and Ala it is
    // Open.
    if (Rows.back()[1].empty()) return ChainState::Ended;
    if (Rows.size() == 2 && (Rows[1][1] == "ACE" || Rows[1][1] == "FOR")) return ChainState::Capped;
    return ChainState::Open;
}

void PeptideSequence::SetCell(int col, int row, std::string text) {
    // The range test runs on signed values before the casts, so a negative index is refused too.
    // Row 0 and column 0 hold headers and entry numbers and cannot be edited.
    if (Running || col < 1 || col > 4 || row < 1 || row >= static_cast<int>(Rows.size())) return;
    Rows[static_cast<size_t>(row)][static_cast<size_t>(col)] = std::move(text);
}

// Pca is left out because its availability follows the N-terminal caps, not that of the other
// residues.
void PeptideSequence::SetResidueSet(bool enabled) {
    for (const ResidueButton& b : kResidueButtons)
        if (!IsPca(b)) Controls.SetEnabled(b.Name, enabled);
    Controls.SetEnabled(kChainEnds, enabled);
}

void PeptideSequence::AddResidue(const ResidueButton& b) {
    const bool gly = std::string_view(b.ThreeLetter) == "Gly";
    // Glycine has no chiral centre, so it gets no "D-" prefix.
    const std::string prefix = Controls.Checked("CheckBox3") && !gly ? "D-" : "";
    // Residues without a one-letter code keep the longer name: with both boxes checked Ala gives
    // "D-A", but Orn gives "D-Orn".
    const bool oneLetter = Controls.Checked("CheckBox1") && *b.OneLetter;
    AddToTable(prefix + (oneLetter ? b.OneLetter : b.ThreeLetter));
    Controls.SetEnabled("Button21", true);
    Controls.SetEnabled(kChainEnds, true);
}

void PeptideSequence::AppendRow(const std::string& text) {
    // The number is taken before the row is added, so the header makes the first entry 1.
    Rows.push_back({IntToStr(static_cast<int>(Rows.size())), text, "", "", ""});
}

void PeptideSequence::AddToTable(const std::string& residue) {
    // The letter code is locked once a residue is in the table, so the choice cannot change in
    // mid-chain.
    Controls.SetEnabled("CheckBox1", false);
    Controls.SetEnabled(kNCapsAndPca, false);
    AppendRow(residue);
    std::array<std::string, 5>& row = Rows.back();
    row[2] = Controls.Text("Edit1");
    row[3] = Controls.Text("Edit2");
    row[4] = Controls.Text("Edit3");
    const int count = static_cast<int>(Rows.size());
    // The count includes the header: with 13 rows and 12 visible, TopRow becomes 1 and the new row
    // is the last one shown.
    if (count > kVisibleRows) TopRow = count - kVisibleRows;
}

// Leaves the chain ends disabled, since a cap alone is no chain; AddResidue enables them.
void PeptideSequence::NCap(const char* code) {
    AppendRow(code);
    Controls.SetEnabled("Button21", true);
    Controls.SetEnabled(kNCapsAndPca, false);
}

// Appends the cap, if any, and then the blank end row. CCapAdded records that two rows went in, so
// that BackSpace takes both out. The residue buttons stay off until then.
void PeptideSequence::EndChain(const char* cap, bool cyclize) {
    if (cap) AppendRow(cap);
    AppendRow("");
    CyclizeChain = cyclize;
    CCapAdded = cap != nullptr;
    Controls.SetEnabled("Button22", true);
    SetResidueSet(false);
}

void PeptideSequence::BackSpace() {
    if (Rows.size() <= 1) return;
    // Removes the blank end row of an ended chain, or else the last entry.
    Rows.pop_back();
    CyclizeChain = false;
    // Enables everything first; the branches below switch off again what the remaining rows do not
    // allow, so this call must come before them.
    SetResidueSet(true);
    Controls.SetEnabled("Button22", false);
    Controls.SetEnabled(kRelaxations, false);
    // Undoing an end also removes its cap: header, Ala, NME and blank go back to header and Ala in
    // one click.
    if (CCapAdded && Rows.size() > 1) Rows.pop_back();
    CCapAdded = false;
    if (Rows.size() == 1) {
        Controls.SetEnabled("CheckBox1", true);
        Controls.SetEnabled(kNCapsAndPca, true);
        Controls.SetEnabled("Button21", false);
        Controls.SetEnabled(kChainEnds, false);
    } else {
        Controls.SetEnabled("CheckBox1", false);
        Controls.SetEnabled(kNCapsAndPca, false);
        // A chain cannot end before its first residue.
        if (Rows.size() == 2 && (Rows[1][1] == "ACE" || Rows[1][1] == "FOR")) Controls.SetEnabled(kChainEnds, false);
    }
    // Keeps the first visible row inside the shortened table.
    if (TopRow > static_cast<int>(Rows.size()) - 1) TopRow = static_cast<int>(Rows.size()) - 1;
}

void PeptideSequence::CheckBox1Click() {
    const bool one = Controls.Checked("CheckBox1");
    // Changes button captions only; names already in the table stay as they are.
    for (const ResidueButton& b : kResidueButtons)
        if (*b.OneLetter) Controls.SetText(b.Name, one ? b.OneLetter : b.ThreeLetter);
}

// The edits are not touched here: their text comes from the OnChange handlers of the bars.
void PeptideSequence::ApplyPreset(int phi, int psi, int omega) {
    Controls.SetPosition("ScrollBar1", phi);
    Controls.SetPosition("ScrollBar2", psi);
    Controls.SetPosition("ScrollBar3", omega);
}

void PeptideSequence::SetHelix() {
    // The list was filled from kHelixPresets in order, so the item index is also the index of the
    // table row.
    const BackboneAngles a = HelixPreset(Controls.ItemIndex("ComboBox1"));
    ApplyPreset(a.Phi, a.Psi, a.Omega);
}

void PeptideSequence::SetStrand() {
    const BackboneAngles a = StrandPreset(Controls.ItemIndex("ComboBox2"));
    ApplyPreset(a.Phi, a.Psi, a.Omega);
}

void PeptideSequence::SetBetaTurn() {
    // Item 0 of ComboBox4 is the 2nd residue of the turn, so a nonzero index asks for the 3rd.
    const BackboneAngles a =
        BetaTurnPreset(Controls.ItemIndex("ComboBox3"), Controls.ItemIndex("ComboBox4") != 0, Controls.Checked("CheckBox2"));
    ApplyPreset(a.Phi, a.Psi, a.Omega);
}

}  // namespace vexel
