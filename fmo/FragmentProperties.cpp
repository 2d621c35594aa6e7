/*
 * Applies edits of a fragment's charge, name, layer, subsystem and active state to the FMO data.
 * An edit handler takes the fragment chosen in ComboBox9, stores the value in a per-fragment list
 * and rebuilds the text lines made from that list, so the two stay in step. Layer changes go
 * through ModifyFragmentLayer, which also updates the two-layer flag, the open FMO panel and the
 * layers of the atoms. Two scroll bars hold the distances for the polarizable buffer.
 * BindFragmentProperties sets the starting values and connects the handlers, and must run before
 * the controls respond.
 */
#include "fmo/FragmentProperties.h"

#include <algorithm>

#include "fmo/FmoOptionRules.h"
#include "fmo/FmoPanelModel.h"
#include "fmo/FragmentDefinition.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// The high-layer method boxes of the panel, in the order they are switched.
constexpr const char* kHighLayerBoxes[] = {"ComboBox13", "ComboBox14", "ComboBox33",
                                           "ComboBox16", "ComboBox23", "ComboBox24"};

// Null when no panel is open, so callers test the result; the FMO data is changed either way.
FmoPanel* Panel(LocalStructureDefiner& d) { return d.env.OpenPanel ? d.env.OpenPanel() : nullptr; }

// The chosen fragment (0-based), or -1 without a fragmentation or a choice.
int ChosenFragment(const LocalStructureDefiner& d) {
    const int k = d.Controls.ItemIndex("ComboBox9");
    const int count = d.env.session().NumFrag;
    return count >= 1 && k >= 0 && k < count ? k : -1;
}

void Note(LocalStructureDefiner& d, const std::string& suffix) {
    d.env.log.Add("Fragment  #" + d.Controls.Text("ComboBox9") + suffix);
}

// Needs 0 <= k < count, which ChosenFragment ensures. The list grows to count but never shrinks,
// and new entries are zero or empty: storing charge -1 at k = 2 of 4 fragments in an empty list
// gives 0, 0, -1, 0.
template <class T>
void Store(std::vector<T>& values, int k, T v, int count) {
    if (static_cast<int>(values.size()) < count) values.resize(static_cast<size_t>(count));
    values[static_cast<size_t>(k)] = std::move(v);
}

// Stops at the shorter of count and the list, so a list that was never filled gives no items. The
// width of 3 keeps columns even: -1 becomes " -1".
std::vector<std::string> Formatted3(const std::vector<int32_t>& values, int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count && i < static_cast<int>(values.size()); ++i) out.push_back(Format("%3d", values[static_cast<size_t>(i)]));
    return out;
}

// Clearing CheckBox2 works one way: going back to one layer disables the method boxes but does not
// check it again. This is the FMO panel's CheckBox2, not the definer's.
void HighLayerControls(FmoPanel& p, bool twoLayers) {
    if (twoLayers) p.Controls.SetChecked("CheckBox2", false);
    for (const char* box : kHighLayerBoxes) p.Controls.SetEnabled(box, twoLayers);
}

void RepaintViewer1(LocalStructureDefiner& d) {
    if (d.env.Paint) d.env.Paint();
}

// Charge and subsystem: a whole number; the conversion's error ends the edit before anything
// changes.
void ModifyNumber(LocalStructureDefiner& d, const char* edit, std::vector<int32_t>& values,
                  std::vector<std::string>& lines, const char* suffix) {
    // Without a chosen fragment or with an empty box the edit does nothing and gives no message.
    const int k = ChosenFragment(d);
    const std::string text = Trim(d.Controls.Text(edit));
    if (k < 0 || text.empty()) return;
    const int32_t v = StrToInt(text);
    const int count = d.env.session().NumFrag;
    // Stored before the lines are made, because they are rebuilt from the whole list and not
    // patched.
    Store(values, k, v, count);
    lines = ValueLines(Formatted3(values, count), 10, ",");
    Note(d, suffix);
}

}  // namespace

// Names are written into comma-separated lines of GAMESS input, where blanks and commas separate
// values and "$", "=" and "!" have meanings of their own. "ALA-12" passes, "ALA 12" does not.
bool IsUsableFragmentName(const std::string& name) {
    if (Trim(name).empty()) return false;
    // Unsigned, so that bytes above 127, as in UTF-8 letters, do not become negative and count as
    // control characters.
    for (unsigned char c : name)
        if (c <= ' ' || c == 127 || c == ',' || c == '$' || c == '=' || c == '!') return false;
    return true;
}

void Button1Click(LocalStructureDefiner& d) {
    FmoState& fmo = d.env.frag.fmo;
    ModifyNumber(d, "Edit1", fmo.FMO_Charge, fmo.FMO_IchargStr, " : Charge was Modified");
}

void Button4Click(LocalStructureDefiner& d) {
    FmoState& fmo = d.env.frag.fmo;
    ModifyNumber(d, "Edit12", fmo.FMO_Subsystem, fmo.FMO_MolfrgStr, " : Fragment Subsystem was Modified");
}

void Button2Click(LocalStructureDefiner& d) {
    const int k = ChosenFragment(d);
    // Not trimmed: a name with a blank in front or behind is refused with the message instead of
    // being quietly changed.
    const std::string name = d.Controls.Text("Edit2");
    if (k < 0 || Trim(name).empty()) return;
    if (!IsUsableFragmentName(name)) {
        d.env.prompts.Message("A fragment name cannot hold blanks, \",\", \"$\", \"=\" or \"!\".");
        return;
    }
    FmoState& fmo = d.env.frag.fmo;
    const int count = d.env.session().NumFrag;
    Store(fmo.FMO_FragName, k, name, count);
    std::vector<std::string> padded;
    // Store has just grown the list to count, so the index is within it. Names are padded on the
    // left to 10 characters; longer ones are not cut.
    for (int i = 0; i < count; ++i) padded.push_back(Format("%10s", fmo.FMO_FragName[static_cast<size_t>(i)]));
    fmo.FMO_FrgnamStr = ValueLines(padded, 5, ",");
    Note(d, " : Name was Modified");
}

void Button6Click(LocalStructureDefiner& d) {
    const int k = ChosenFragment(d);
    if (k < 0) return;
    const std::string s = Trim(d.Controls.Text("Edit7"));
    if (s != "1" && s != "2") {
        d.env.prompts.Message("Layer number should be 1 or 2.");
        // Only the box goes back to 1; the stored layer of the fragment stays as it was.
        d.Controls.SetText("Edit7", "1");
    } else {
        Store(d.env.frag.fmo.FMO_FragLayer, k, StrToInt(s), d.env.session().NumFrag);
        ModifyFragmentLayer(d);
        Note(d, " : Layer was Modified");
    }
    if (FmoPanel* p = Panel(d)) CheckDFTBCompatibility(*p);
}

// Derives the rest from FMO_FragLayer, so callers change that list first. Layers 1, 1, 2 set
// FMO_TwoLayer and 1, 1, 1 clear it; an empty list leaves the flag alone. The panel is switched
// after the flag is known.
void ModifyFragmentLayer(LocalStructureDefiner& d) {
    FmoState& fmo = d.env.frag.fmo;
    // 1.
    fmo.FMO_LayerStr = ValueLines(Formatted3(fmo.FMO_FragLayer, static_cast<int>(fmo.FMO_FragLayer.size())), 10, ",");
    // 2.
    if (!fmo.FMO_FragLayer.empty())
        fmo.FMO_TwoLayer = std::find(fmo.FMO_FragLayer.begin(), fmo.FMO_FragLayer.end(), 2) != fmo.FMO_FragLayer.end();
    // 3.
    if (FmoPanel* p = Panel(d)) HighLayerControls(*p, fmo.FMO_TwoLayer);
    // 4.
    RefindAtomToLayer(d.env.frag);
}

void Button8Click(LocalStructureDefiner& d) {
    const int k = ChosenFragment(d);
    if (k < 0) return;
    ControlModel& m = d.Controls;
    FmoState& fmo = d.env.frag.fmo;
    // 1.
    const std::string s = Trim(m.Text("Edit9"));
    if (s != "1" && s != "0") {
        d.env.prompts.Message("Active Fragment should be 0 or 1.");
        m.SetText("Edit9", "0");
        return;
    }
    // 2, 3.
    Store(fmo.FMO_ActiveFrag, k, StrToInt(s), d.env.session().NumFrag);
    // Rebuilt from the flags as fragment numbers counted from 1: flags 0, 1, 0, 1 give "2" and
    // "4".
    fmo.FMO_ActiveFragNum.clear();
    for (size_t i = 0; i < fmo.FMO_ActiveFrag.size(); ++i)
        if (fmo.FMO_ActiveFrag[i] == 1) fmo.FMO_ActiveFragNum.push_back(IntToStr(static_cast<int32_t>(i + 1)));
    // 4. With no active fragment left, no list may name the former ones: the writer's FDD check
    // then sees that nothing is active.
    if (fmo.FMO_ActiveFragNum.empty()) {
        fmo.FMO_IactfgStr.clear();
        fmo.FMO_ActiveAtom.clear();
        fmo.FMO_IactatStr.clear();
        return;
    }
    // 5, 8, 9, 10.
    BuildActiveFragmentLines(d.env.frag);
    // 6.
    Note(d, " : Active Frag was Modified");
    // 7.
    fmo.FMO_TwoLayer = true;
    // Two layers are switched on without a look at FMO_FragLayer; giving the active fragments
    // layer 2 is left to Button9Click.
    if (FmoPanel* p = Panel(d)) HighLayerControls(*p, true);
}

void Button9Click(LocalStructureDefiner& d) {
    const int count = d.env.session().NumFrag;
    if (count < 1) return;
    FmoState& fmo = d.env.frag.fmo;
    ControlModel& m = d.Controls;
    // 1.
    fmo.FMO_FragLayer.resize(std::max(fmo.FMO_FragLayer.size(), static_cast<size_t>(count)), 1);
    // Flags 1, 0, 1 give layers 2, 1, 2. Fragments beyond the end of the flag list keep the layer
    // they have, which is 1 for entries the resize has just added.
    for (int i = 0; i < count && i < static_cast<int>(fmo.FMO_ActiveFrag.size()); ++i) {
        const int32_t a = fmo.FMO_ActiveFrag[static_cast<size_t>(i)];
        if (a == 1) fmo.FMO_FragLayer[static_cast<size_t>(i)] = 2;
        if (a == 0) fmo.FMO_FragLayer[static_cast<size_t>(i)] = 1;
    }
    // 2, 3.
    ModifyFragmentLayer(d);
    d.env.log.Add("Set fragment layer of all the active fragment to high.");
    // 4.
    const int k = ChosenFragment(d);
    int32_t n = 0;
    // TryStrToInt does not throw on a text that is no number, so then only the refresh of the
    // boxes is skipped and the layers set above stand.
    if (m.Checked("CheckBox2") && k >= 0 && TryStrToInt(m.Text("ComboBox9"), n) && n >= 1 && n <= count) {
        d.env.ls.LSV_FromFrag[0] = n;
        d.env.ls.LSV_ToFrag[0] = n;
        m.SetItemIndex("ComboBox10", n - 1);
        const size_t i = static_cast<size_t>(k);
        // The lists can differ in length, as they grow when a value is first stored, so a box
        // without an entry in its list keeps its text.
        if (i < fmo.FMO_Charge.size()) m.SetText("Edit1", IntToStr(fmo.FMO_Charge[i]));
        if (i < fmo.FMO_FragName.size()) m.SetText("Edit2", fmo.FMO_FragName[i]);
        if (i < fmo.FMO_FragLayer.size()) m.SetText("Edit7", IntToStr(fmo.FMO_FragLayer[i]));
        if (i < fmo.FMO_ActiveFrag.size()) m.SetText("Edit9", IntToStr(fmo.FMO_ActiveFrag[i]));
    }
    // 5.
    RepaintViewer1(d);
}

void Button10Click(LocalStructureDefiner& d) {
    if (d.env.session().NumFrag < 1) return;
    ControlModel& m = d.Controls;
    m.SetEnabled("Button10", false);
    // Enables the button again when the function is left, also by an exception from the buffer
    // calculation.
    struct Enable {
        ControlModel& m;
        ~Enable() { m.SetEnabled("Button10", true); }
    } enable{m};
    SetPolarizableBuffer(d.env.frag, d.fdd);
    // The buffer changes the layers: FMO_TwoLayer and the panel follow, as after a layer edit.
    ModifyFragmentLayer(d);
    RepaintViewer1(d);
}

void ScrollBar2Change(LocalStructureDefiner& d) {
    ControlModel& m = d.Controls;
    // The bars count in tenths and are kept at least 10 positions, or 1.0, apart by pushing the
    // other one. With the upper bar at 62, moving this one to 60 puts the upper at 70, and MinD
    // becomes 6.0.
    if (m.Position("ScrollBar3") - m.Position("ScrollBar2") < 10) m.SetPosition("ScrollBar3", m.Position("ScrollBar2") + 10);
    d.fdd.MinD = m.Position("ScrollBar2") / 10.0;
    m.SetText("Edit10", FloatToStr(d.fdd.MinD));
    RepaintViewer1(d);
}

void ScrollBar3Change(LocalStructureDefiner& d) {
    ControlModel& m = d.Controls;
    // The mirror of the rule above: with the lower bar at 39, moving this one to 45 puts the lower
    // at 35, and MaxD becomes 4.5.
    if (m.Position("ScrollBar3") - m.Position("ScrollBar2") < 10) m.SetPosition("ScrollBar2", m.Position("ScrollBar3") - 10);
    d.fdd.MaxD = m.Position("ScrollBar3") / 10.0;
    m.SetText("Edit11", FloatToStr(d.fdd.MaxD));
    RepaintViewer1(d);
}

void BindFragmentProperties(LocalStructureDefiner& d) {
    ControlModel& m = d.Controls;
    m.SetRange("ScrollBar2", 0, 100);
    m.SetRange("ScrollBar3", 0, 100);
    // Positions first, rules after, so that setting them runs nothing.
    m.SetPosition("ScrollBar2", 39);
    m.SetPosition("ScrollBar3", 62);
    // No change rule is bound yet, so the texts are written by hand and must match the positions
    // divided by 10. For the same reason d.fdd keeps the defaults of FddWork until a bar is moved.
    m.SetText("Edit10", "3.9");
    m.SetText("Edit11", "6.2");
    d.fdd = FddWork{};
    ControlState show = ControlOf(ControlKind::CheckBox, "Show Simple Optimization Panel");
    m.Add("CheckBox15", show);
    m.SetText("Button8", "Modify Active Fragment");
    m.SetText("Button9", "Set All the Active Fragment's Layer to High");
    m.SetText("Button10", "Set Polarizable Buffer");
    // The handlers hold d by reference, so the definer must stay at its address for as long as its
    // controls can fire.
    m.OnClick("Button1", [&d] { Button1Click(d); });
    m.OnClick("Button2", [&d] { Button2Click(d); });
    m.OnClick("Button4", [&d] { Button4Click(d); });
    m.OnClick("Button6", [&d] { Button6Click(d); });
    m.OnClick("Button8", [&d] { Button8Click(d); });
    m.OnClick("Button9", [&d] { Button9Click(d); });
    m.OnClick("Button10", [&d] { Button10Click(d); });
    m.OnChange("ScrollBar2", [&d] { ScrollBar2Change(d); });
    m.OnChange("ScrollBar3", [&d] { ScrollBar3Change(d); });
    // These two boxes change no data here; the viewer is only drawn again.
    m.OnClick("CheckBox13", [&d] { RepaintViewer1(d); });
    m.OnClick("CheckBox14", [&d] { RepaintViewer1(d); });
}

}  // namespace vexel
