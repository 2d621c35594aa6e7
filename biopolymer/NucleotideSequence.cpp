/*
 * Keeps a strand as table rows and switches the buttons to match. The constructor registers the
 * controls and then binds a rule to each button: a nucleotide appends a row, "Terminate" appends a
 * row without a residue, and "Back space" takes the last row off. The stage of the chain is read
 * from the last row, not from a separate flag, so the rows must keep that form. The building steps
 * are passed on through RunRequested.
 */
#include "biopolymer/NucleotideSequence.h"

#include <utility>

#include "platform/Text.h"

namespace vexel {

const std::array<const char*, 8> NucleotideSequence::kNucleotides = {"A", "G", "C", "U", "dA", "dG", "dC", "dT"};

NucleotideSequence::NucleotideSequence() {
    ControlModel& m = Controls;
    for (size_t i = 0; i < kNucleotides.size(); ++i)
        m.Add("Button" + IntToStr(static_cast<int>(i) + 1), ControlOf(ControlKind::Button, kNucleotides[i]));
    const std::pair<const char*, const char*> others[] = {
        {"Button10", "Back space"}, {"Button11", "Terminate"}, {"Button12", "Build"},
        {"Button13", "Minimize"},   {"Button14", "Optimize"},  {"Button9", "Close"},
    };
    for (const auto& [name, caption] : others) m.Add(name, ControlOf(ControlKind::Button, caption));
    // An empty strand has nothing to remove, end or build, so these five start disabled.
    m.SetEnabled({"Button10", "Button11", "Button12", "Button13", "Button14"}, false);
    const std::pair<const char*, const char*> forms[] = {{"RadioButton1", "A"}, {"RadioButton2", "B"}, {"RadioButton3", "Z"}};
    for (const auto& [name, form] : forms) m.Add(name, ControlOf(ControlKind::RadioButton, form)).Group = "HelixForm";
    m.SetChecked("RadioButton2", true);
    m.Add("CheckBox1", ControlOf(ControlKind::CheckBox, "Build a Double Helix"));
    m.Add("Edit1", ControlOf(ControlKind::Edit));
    m.Add("Edit2", ControlOf(ControlKind::Edit));
    // The header counts as a row, so Rows.size() is also the number of the next entry: with three
    // entries there are four rows and the next one is numbered 4.
    Rows.push_back({"", " Res "});

    for (size_t i = 0; i < kNucleotides.size(); ++i) {
        const std::string name = "Button" + IntToStr(static_cast<int>(i) + 1);
        // name is captured by value because the loop's variable is gone by the time of a click.
        // The button's caption becomes the table entry.
        Button(name, [this, name] {
            AddToTable(Controls.Text(name));
            SetRadioButtons(false);
            Controls.SetEnabled({"Button10", "Button11"}, true);
        });
    }
    Button("Button11", [this] {
        // The empty second column marks the end of the chain; State() reports Ended from it.
        Rows.push_back({IntToStr(static_cast<int>(Rows.size())), ""});
        SetNucleotideButtons(false);
        Controls.SetEnabled("Button11", false);
        Controls.SetEnabled("Button12", true);
    });
    Button("Button10", [this] { BackSpace(); });
    Button("Button12", [this] {
        // Without a handler the click does nothing.
        if (RunRequested) RunRequested(TinkerBuildStep::Build);
    });
    Button("Button13", [this] {
        if (RunRequested) RunRequested(TinkerBuildStep::Minimize);
    });
    Button("Button14", [this] {
        if (RunRequested) RunRequested(TinkerBuildStep::Optimize);
    });
    // "Close" is taken during a run too: the window closes when the run has ended.
    m.OnClick("Button9", [this] { Closed = true; });
}

ChainState NucleotideSequence::State() const {
    // The header must be ruled out first: its second column is not empty, so an empty strand would
    // otherwise read as Open.
    if (Rows.size() <= 1) return ChainState::Empty;
    return Rows.back()[1].empty() ? ChainState::Ended : ChainState::Open;
}

std::string NucleotideSequence::HelixForm() const {
    for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3"})
        if (Controls.Checked(name)) return Controls.Text(name);
    return "";
}

void NucleotideSequence::AddToTable(const std::string& text) {
    Rows.push_back({IntToStr(static_cast<int>(Rows.size())), text});
    const int count = static_cast<int>(Rows.size());
    // Scrolls so that the newest row is the last visible one: with 12 rows TopRow becomes 2 and
    // rows 2 to 11 show.
    if (count > kVisibleRows) TopRow = count - kVisibleRows;
}

void NucleotideSequence::SetNucleotideButtons(bool enabled) {
    for (size_t i = 0; i < kNucleotides.size(); ++i) Controls.SetEnabled("Button" + IntToStr(static_cast<int>(i) + 1), enabled);
}

void NucleotideSequence::SetRadioButtons(bool enabled) {
    Controls.SetEnabled({"RadioButton1", "RadioButton2", "RadioButton3"}, enabled);
}

// Takes off a nucleotide or the end mark alike. Either way the chain is open again, so nucleotides
// can be added and the three run buttons go off until it is ended anew.
void NucleotideSequence::BackSpace() {
    if (Rows.size() <= 1) return;
    Rows.pop_back();
    SetNucleotideButtons(true);
    Controls.SetEnabled("Button11", true);
    Controls.SetEnabled({"Button12", "Button13", "Button14"}, false);
    const bool empty = Rows.size() == 1;
    // The first nucleotide fixes the helix form.
    SetRadioButtons(empty);
    // Comes after the general enabling of Button11 above and overrules it when only the header is
    // left.
    Controls.SetEnabled({"Button10", "Button11"}, !empty);
    // Keeps TopRow on an existing row: a TopRow of 5 stays while six rows remain and becomes 4
    // when five are left.
    if (TopRow > static_cast<int>(Rows.size()) - 1) TopRow = static_cast<int>(Rows.size()) - 1;
}

}  // namespace vexel
