#pragma once
// The terms the panel's rules are written in: a list "is" an item only while that item is
// chosen (a list with no item chosen is no item, so it "is not None"), and the controls of each
// layer by their role. For the rule files only.
#include <initializer_list>
#include <string>

#include "fmo/FmoPanelModel.h"

namespace vexel::fmo_rules {

inline ControlModel& C(FmoPanel& p) { return p.Controls; }

// The panel is the FMO 5.4 one.
inline bool Fmo54(const FmoPanel& p) { return p.Version.Generation == FmoGeneration::Fmo54; }
inline bool Fmo53(const FmoPanel& p) { return p.Version.Generation == FmoGeneration::Fmo53; }
// The panel is one of the levels before 5.5 (5.3, 5.4): their rules leave out the steps of the
// controls those panels lack.
inline bool Fmo41(const FmoPanel& p) { return p.Version.Generation == FmoGeneration::Fmo41; }
inline bool OlderThan55(const FmoPanel& p) { return Fmo54(p) || Fmo53(p) || Fmo41(p); }

// The list shows that item as its chosen one.
inline bool Is(const FmoPanel& p, const char* list, const char* item) {
    const ControlState& c = p.Controls[list];
    return c.ItemIndex >= 0 && static_cast<size_t>(c.ItemIndex) < c.Items.size() &&
           c.Items[static_cast<size_t>(c.ItemIndex)] == item;
}
inline bool IsAny(const FmoPanel& p, const char* list, std::initializer_list<const char*> items) {
    for (const char* item : items)
        if (Is(p, list, item)) return true;
    return false;
}
inline bool IsNone(const FmoPanel& p, const char* list) { return Is(p, list, "None"); }

// Chooses an item from code (its list rule does not run); an item the list lacks leaves it
// with none chosen.
inline void Choose(FmoPanel& p, const char* list, const char* item) { p.Controls.SelectItem(list, item); }
// Chooses a radio group's item by its text; a change runs the group's rule.
inline void ChooseRadio(FmoPanel& p, const char* group, const char* item) {
    const int i = p.Controls.IndexOfItem(group, item);
    if (i >= 0) p.Controls.SetItemIndex(group, i);
}
inline bool RadioIs(const FmoPanel& p, const char* group, const char* item) { return Is(p, group, item); }

inline void Check(FmoPanel& p, const char* box, bool checked) { p.Controls.SetChecked(box, checked); }
inline bool Checked(const FmoPanel& p, const char* box) { return p.Controls.Checked(box); }
inline void Enable(FmoPanel& p, std::initializer_list<std::string_view> names, bool enabled) {
    p.Controls.SetEnabled(names, enabled);
}
inline void Enable(FmoPanel& p, const char* name, bool enabled) { p.Controls.SetEnabled(name, enabled); }

// The controls of one layer of a two-layer FMO.
struct Layer {
    const char* Scftyp;
    const char* Basis;
    const char* Diffuse;
    const char* Dft;
    const char* Correlation;
    const char* Excitation;
};
inline constexpr Layer kMain{"ComboBox4", "ComboBox5", "ComboBox28", "ComboBox15", "ComboBox21", "ComboBox22"};
inline constexpr Layer kHigh{"ComboBox13", "ComboBox14", "ComboBox33", "ComboBox16", "ComboBox23", "ComboBox24"};

// Messages of two or three lines.
inline std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) {
        if (!text.empty()) text += "\r\n";
        text += line;
    }
    return text;
}

inline bool RunIs(const FmoPanel& p, const char* runtyp) { return Is(p, "ComboBox3", runtyp); }

// The excitation details: Multiplicity, Root and State.
inline void EnableExcitationDetails(FmoPanel& p, bool enabled) { Enable(p, {"ComboBox30", "Edit8", "Edit9"}, enabled); }

// The EFP waters are dropped and the controls that show them say so.
inline void EmptyEfpWaters(FmoPanel& p) {
    p.EFPWaterList.Clear();
    p.Controls.SetText("Button21", "Load Water for EFP");
    p.Controls.SetText("Label35", "none");
}

}  // namespace vexel::fmo_rules
