/*
 * Applies the rules of the Local Structure Definer to a ControlModel: atom numbers, segments or
 * fragments define what each of four viewers holds. The constructor builds the controls and binds
 * their handlers, and Form105Create fills them from the molecule and resets the session. A range
 * change stores the ordered range and, in the group modes, rebuilds that viewer's FragMem or
 * SegMem table. RadioGroup1Click switches modes through ByAtomNumber, BySegment and ByFragment,
 * and a refused switch falls back to atom numbers. These paths share LSByFragment and LSBySegment
 * in the session; both are false in atom mode and they are not set together.
 */
#include "fmo/LocalStructures.h"

#include "fmo/FragmentProperties.h"

#include <algorithm>
#include <utility>

#include "model/ConRecColumns.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// These are the item indexes of RadioGroup1, so they must keep the order of mode.Items in
// BuildControls.
constexpr int kAtomMode = 0, kSegmentMode = 1, kFragmentMode = 2;

bool& Shown(SessionState& s, int n) {
    // Viewers count from 1 to 4 here, and any other n would index outside the table. InAtomRange,
    // in contrast, takes n from 0.
    bool* flags[4] = {&s.LSV1Shown, &s.LSV2Shown, &s.LSV3Shown, &s.LSV4Shown};
    return *flags[n - 1];
}

ControlState Box(const std::string& caption, bool checked, bool enabled = true) {
    ControlState c = ControlOf(ControlKind::CheckBox, caption, enabled);
    c.Checked = checked;
    return c;
}

// The list starts empty and disabled; SetNumberedItems fills it once the number of atoms or groups
// is known.
ControlState NumberedBox() {
    ControlState c = ControlOf(ControlKind::NumberedList, "", false);
    return c;
}

ControlState ListOf(std::vector<std::string> items, const std::string& text, bool enabled = true) {
    ControlState c = ControlOf(ControlKind::List, "", enabled);
    c.Items = std::move(items);
    // Text that matches no item leaves the index at -1 but is still shown. The comparison is
    // exact, so a default must be spelled as its item is.
    c.ItemIndex = -1;
    for (size_t i = 0; i < c.Items.size(); ++i)
        if (c.Items[i] == text) c.ItemIndex = static_cast<int>(i);
    c.Text = text;
    return c;
}

// A range box's value: a whole number from 1 to the number of its items, else false.
bool RangeValue(const ControlModel& m, const std::string& box, int32_t& v) {
    // The item count as upper limit makes v - 1 a valid index for the partner box, which is filled
    // with the same count. An empty list accepts no value.
    return TryStrToInt(m.Text(box), v) && v >= 1 && v <= m.ItemCount(box);
}

void Repaint(LocalStructureDefiner& d) {
    if (d.env.Paint) d.env.Paint();
}

void Recentre(LocalStructureDefiner& d, int n) {
    // A viewer that is not shown is never recentred, and the callback itself is optional.
    if (Shown(d.env.session(), n) && d.env.MoveSelectedAtomsToCenter) d.env.MoveSelectedAtomsToCenter(n);
}

void SetOptimizerExecute(LocalStructureDefiner& d, bool enabled) {
    if (d.env.SetOptimizerExecute) d.env.SetOptimizerExecute(enabled);
}

const std::vector<std::vector<int32_t>>& Segments(const SessionState& s) { return s.PA_SegMembers; }

// The fragment properties of fragment i (0-based) shown in the boxes of local structure 1.
void ShowFragmentProperties(LocalStructureDefiner& d, size_t i, bool withSubsystem) {
    ControlModel& m = d.Controls;
    const FmoState& fmo = d.env.frag.fmo;
    // Each table is checked on its own, so one that is too short leaves its box with the previous
    // text while the others are updated.
    if (i < fmo.FMO_Charge.size()) m.SetText("Edit1", IntToStr(fmo.FMO_Charge[i]));
    if (i < fmo.FMO_FragName.size()) m.SetText("Edit2", fmo.FMO_FragName[i]);
    if (i < fmo.FMO_FragLayer.size()) m.SetText("Edit7", IntToStr(fmo.FMO_FragLayer[i]));
    if (i < fmo.FMO_ActiveFrag.size()) m.SetText("Edit9", IntToStr(fmo.FMO_ActiveFrag[i]));
    if (withSubsystem && i < fmo.FMO_Subsystem.size()) m.SetText("Edit12", IntToStr(fmo.FMO_Subsystem[i]));
}

bool SubsystemShown(const LocalStructureDefiner& d) {
    return d.env.menu.Elg2.Enabled && d.env.frag.fmo.FMOInputMade;
}

// The measuring modes that segment and fragment modes leave usable.
void MeasuringOnly(LocalStructureDefiner& d) {
    ControlModel& m = d.Controls;
    const MenuState& menu = d.env.menu;
    // The number of atoms the checked measurement needs. It stays 0 when none is checked, which
    // disables Button3 and all four boxes; a bond angle gives 3, so Edit3 to Edit5 are enabled and
    // Edit6 is not.
    int boxes = 0;
    if (menu.InteratomicDistance1.Checked)
        boxes = 2;
    else if (menu.BondAngle1.Checked)
        boxes = 3;
    else if (menu.DihedralAngle1.Checked)
        boxes = 4;
    m.SetEnabled("Button3", boxes > 0);
    const char* edits[4] = {"Edit3", "Edit4", "Edit5", "Edit6"};
    for (int k = 0; k < 4; ++k) m.SetEnabled(edits[k], k < boxes);
}

void RainbowOff(LocalStructureDefiner& d, bool boxEnabled) {
    ControlModel& m = d.Controls;
    // boxEnabled only decides whether the rainbow can be chosen next: false in atom mode, true in
    // the group modes. The rainbow itself is switched off either way, since both session flags are
    // cleared directly and not left to the CheckBox11 handler.
    m.SetEnabled("CheckBox11", boxEnabled);
    m.SetChecked("CheckBox11", false);
    d.env.session().RainbowFragment = false;
    d.env.session().RainbowSegment = false;
    m.SetEnabled("ComboBox20", boxEnabled);
}

void AttachedHydrogenOff(LocalStructureDefiner& d) {
    d.Controls.SetEnabled("CheckBox1", false);
    d.Controls.SetChecked("CheckBox1", false);
    // The session flag is cleared together with the check mark, because the hydrogen pass of the
    // PDB output reads the flag and the file label reads the box.
    d.env.session().LSShowAttachedH = false;
}

void SetCaptions(LocalStructureDefiner& d, bool segments) {
    ControlModel& m = d.Controls;
    m.SetText("Label13", segments ? "Segment Name" : "Fragment Name");
    m.SetText("Label8", segments ? "From Seg #" : "From Frag #");
    m.SetText("Label9", segments ? "To Seg #" : "To Frag #");
}

void SetFragmentOnlyControls(ControlModel& m, bool enabled) {
    // Edit2 and Button2 are left out because Edit2 also shows segment names; the mode branches set
    // those two themselves.
    m.SetEnabled({"Edit1", "Button1", "Edit7", "Button6", "Edit9"}, enabled);
}

void SetBufferControls(ControlModel& m, bool enabled) {
    m.SetEnabled({"CheckBox9", "Edit10", "Edit11", "ScrollBar2", "ScrollBar3", "Button8", "Button9", "Button10",
                  "CheckBox13", "CheckBox14"},
                 enabled);
}

void EnableFragBoxesOfOpenViewers(LocalStructureDefiner& d, int first) {
    // Callers pass 2 as first when they have already handled viewer 1, whose boxes come with extra
    // property controls.
    for (int n = first; n <= 4; ++n)
        if (Shown(d.env.session(), n)) {
            d.Controls.SetEnabled(FragFromBox(n), true);
            d.Controls.SetEnabled(FragToBox(n), true);
        }
}

// Besides serving the user's choice, this is the state a refused switch falls back to, so it must
// set again every control that GroupModeControls may have changed.
void ByAtomNumber(LocalStructureDefiner& d) {
    ControlModel& m = d.Controls;
    SessionState& s = d.env.session();
    SetCaptions(d, false);
    s.LSByFragment = false;
    s.LSBySegment = false;
    SetBufferControls(m, true);
    SetFragmentOnlyControls(m, false);
    m.SetEnabled({"Edit2", "Button2"}, false);
    // All four atom boxes are opened here, whereas the group modes open only as many as the
    // checked measurement needs.
    m.SetEnabled({"Button3", "Edit3", "Edit4", "Edit5", "Edit6"}, true);
    for (int n = 1; n <= 4; ++n) {
        m.SetEnabled(FragFromBox(n), false);
        m.SetEnabled(FragToBox(n), false);
        // A viewer's atom boxes are usable only while it is shown; EnableViewerRanges opens them
        // for one viewer at a time.
        m.SetEnabled(AtomFromBox(n), Shown(s, n));
        m.SetEnabled(AtomToBox(n), Shown(s, n));
    }
    m.SetEnabled("CheckBox1", true);
    SetOptimizerExecute(d, false);
    RainbowOff(d, false);
}

// The Worksheet line of a refused switch: both missing, the count alone, or the list alone.
std::string RefusalWarning(const char* count, const char* list, bool noCount, bool noList) {
    const std::string c(count), l(list);
    // For fragments with both missing this gives "Warning : NumFrag= 0 and Length(FMO_Frag)=0".
    // The last return assumes a missing list, so callers must come here only when at least one of
    // the two is missing.
    if (noCount && noList) return "Warning : " + c + "= 0 and Length(" + l + ")=0";
    if (noCount) return "Warning : " + c + "=0";
    return "Warning : Length(" + l + ")=0";
}

void Refuse(LocalStructureDefiner& d, bool segments) {
    const SessionState& s = d.env.session();
    // The counter rises with every refusal, so the first three are reported and later ones fall
    // back silently. Form105Create sets it to 0 again.
    if (d.env.ls.MessageCounter < 3) {
        if (segments) {
            d.env.prompts.Message("<<< NO PA Segment is defined. >>>");
            d.env.log.Add(RefusalWarning("PA_NumSeg", "PA_Seg", s.PA_NumSeg < 1, d.env.results.PA_Seg.empty()));
        } else {
            d.env.prompts.Message("<<< NO FMO fragment is defined. >>>\r\n\r\nFind group member in each fragment.");
            d.env.log.Add(RefusalWarning("NumFrag", "FMO_Frag", s.NumFrag < 1, d.env.mol().FMO_Frag.empty()));
        }
    }
    // The refusal runs inside the define-mode rule, which choosing the item cannot enter again:
    // the atom-number branch is run here, so nothing of the refused mode stays switched.
    d.Controls.SetItemIndex("RadioGroup1", kAtomMode);
    ByAtomNumber(d);
    ++d.env.ls.MessageCounter;
}

// Steps 2 and 3 of the segment and fragment branches: captions, the controls of the table, the
// atom boxes and the attached hydrogens off.
void GroupModeControls(LocalStructureDefiner& d, bool segments) {
    // This runs before the switch is known to be accepted. It may therefore change only what
    // ByAtomNumber puts back, apart from values that are off in atom mode anyway.
    ControlModel& m = d.Controls;
    SetCaptions(d, segments);
    SetBufferControls(m, !segments);
    // Fragment mode does not touch these controls here, because ByFragment sets them according to
    // whether viewer 1 is shown.
    if (segments) {
        SetFragmentOnlyControls(m, false);
        m.SetEnabled("Button2", false);
    }
    // Edit2 is disabled first and enabled again by the caller only when the switch is accepted and
    // viewer 1 is shown.
    m.SetEnabled("Edit2", false);
    MeasuringOnly(d);
    for (int n = 1; n <= 4; ++n) {
        m.SetEnabled(AtomFromBox(n), false);
        m.SetEnabled(AtomToBox(n), false);
    }
    AttachedHydrogenOff(d);
}

// The common end of an accepted segment or fragment switch.
void GroupModeAccepted(LocalStructureDefiner& d) {
    const SessionState& s = d.env.session();
    // Viewer 1 is left out because the caller has already enabled ComboBox9 and ComboBox10 for it.
    // The mode flags must be set before this function runs, since the "Execute" rule below reads
    // LSByFragment.
    EnableFragBoxesOfOpenViewers(d, 2);
    // The fragment runs read the fragment lists, so segment mode leaves "Execute" off.
    SetOptimizerExecute(d, s.LSByFragment && s.LSV1Shown && d.env.GamessExists && d.env.GamessExists());
    RainbowOff(d, true);
}

void BySegment(LocalStructureDefiner& d) {
    ControlModel& m = d.Controls;
    SessionState& s = d.env.session();
    // The reset refills the group boxes and puts segment 1 into all four viewers, so it must come
    // before Recentre, which should see the new membership.
    if (s.PA_NumSeg >= 1) Reset_SegMem_1234(d);
    GroupModeControls(d, true);
    // A count without a list, or a list without a count, refuses the switch just as having neither
    // does.
    if (s.PA_NumSeg >= 1 && !d.env.results.PA_Seg.empty()) {
        s.LSByFragment = false;
        s.LSBySegment = true;
        if (s.LSV1Shown) {
            m.SetEnabled({"ComboBox9", "ComboBox10"}, true);
            Recentre(d, 1);
            m.SetEnabled("Edit2", true);
            // Name 0 belongs to segment 1, the one the reset has just chosen in the boxes.
            if (!d.env.results.PA_SegName.empty()) m.SetText("Edit2", d.env.results.PA_SegName[0]);
        }
        GroupModeAccepted(d);
    } else {
        Refuse(d, true);
    }
}

void ByFragment(LocalStructureDefiner& d) {
    ControlModel& m = d.Controls;
    SessionState& s = d.env.session();
    const Molecule& mol = d.env.mol();
    // As in BySegment, the tables and boxes go back to fragment 1 before the viewer is recentred
    // and the properties of index 0 are shown.
    if (s.NumFrag >= 1) Reset_FragMem_1234(d);
    GroupModeControls(d, false);
    if (s.NumFrag >= 1 && !mol.FMO_Frag.empty()) {
        s.LSByFragment = true;
        s.LSBySegment = false;
        if (s.LSV1Shown) {
            m.SetEnabled({"ComboBox9", "ComboBox10"}, true);
            Recentre(d, 1);
            SetFragmentOnlyControls(m, true);
            // SetFragmentOnlyControls has just enabled both buttons, so this must follow it. They
            // come back below only if CheckBox2 is checked, which ties From and To of viewer 1 to
            // a single fragment.
            m.SetEnabled("Button1", false);
            m.SetEnabled("Button6", false);
            m.SetEnabled("Edit2", true);
            // The subsystem box needs an enabled Elg2 menu item, a made FMO input and a table that
            // is not empty; otherwise Edit12 is left alone.
            const bool subsystem = SubsystemShown(d) && !d.env.frag.fmo.FMO_Subsystem.empty();
            ShowFragmentProperties(d, 0, subsystem);
            if (subsystem) m.SetEnabled("Edit12", true);
            if (m.Checked("CheckBox2")) m.SetEnabled({"Button1", "Button2", "Button6"}, true);
        } else {
            m.SetEnabled({"Edit1", "Edit7", "Edit9"}, true);
        }
        GroupModeAccepted(d);
    } else {
        Refuse(d, false);
    }
}

void BindDisplayRules(LocalStructureDefiner& d) {
    ControlModel& m = d.Controls;
    SessionState& s = d.env.session();
    m.OnClick("CheckBox1", [&d, &m, &s] {
        s.LSShowAttachedH = m.Checked("CheckBox1");
        Repaint(d);
    });
    m.OnClick("CheckBox3", [&d, &m] {
        d.env.ls.LsvShowNumericLabels = m.Checked("CheckBox3");
        Repaint(d);
    });
    m.OnClick("CheckBox7", [&d, &m] {
        // Only the three colour components change; index 3 holds the alpha that ScrollBar1
        // controls.
        const float v = m.Checked("CheckBox7") ? 255.0f : 0.0f;
        d.env.TransparentColor[0] = d.env.TransparentColor[1] = d.env.TransparentColor[2] = v;
        Repaint(d);
    });
    m.OnClick("CheckBox8", [&d, &m] {
        d.env.ShowLocalBox = m.Checked("CheckBox8");
        Repaint(d);
    });
    m.OnClick("CheckBox9", [&d, &m] {
        d.env.ShowFractioningPointBox = m.Checked("CheckBox9");
        Repaint(d);
    });
    m.OnClick("CheckBox10", [&d, &m, &s] {
        d.env.TransparentColor[3] = static_cast<float>(m.Position("ScrollBar1") / 100.0);
        // A shrinkage text that is no number stops here, with the alpha already taken.
        s.LSBondShrinkageFactor = StrToFloat(m.Text("ComboBox17"));
        s.LSTransparentUnselected = m.Checked("CheckBox10");
        Repaint(d);
    });
    m.OnChange("ScrollBar1", [&d, &m] {
        // Positions 0 to 100 become an alpha of 0 to 1; the starting position 30 gives 0.3, the
        // text Edit8 begins with.
        const double alpha = m.Position("ScrollBar1") / 100.0;
        d.env.TransparentColor[3] = static_cast<float>(alpha);
        m.SetText("Edit8", FloatToStr(alpha));
        Repaint(d);
    });
    m.OnChange("ComboBox17", [&d, &m, &s] {
        // Text that is no number raises the conversion error before the assignment, so the former
        // factor stays and nothing is repainted.
        s.LSBondShrinkageFactor = StrToFloat(m.Text("ComboBox17"));
        Repaint(d);
    });
    m.OnClick("CheckBox11", [&d, &m, &s] {
        // Switching off clears both flags whatever the mode. Switching on sets only the flag of
        // the current mode, and none in atom mode.
        if (!m.Checked("CheckBox11")) {
            s.RainbowFragment = false;
            s.RainbowSegment = false;
        } else if (s.LSByFragment) {
            s.RainbowFragment = true;
        } else if (s.LSBySegment) {
            s.RainbowSegment = true;
        }
        Repaint(d);
    });
    m.OnChange("ComboBox20", [&d, &m, &s] {
        int count = 0;
        // A number outside 2 to 16 is dropped without a repaint; an accepted one is stored for
        // both group modes, so it survives a switch between them.
        if (!ParseRainbowCount(m.Text("ComboBox20"), count)) return;
        s.RainbowFragmentColors = count;
        s.RainbowSegmentColors = count;
        Repaint(d);
    });
}

void BuildControls(ControlModel& m) {
    ControlState mode = ControlOf(ControlKind::RadioGroup, " Define Local Structure ");
    mode.Items = {"by Atom Number", "by Partition Analysis Segment", "by FMO Fragment / ELG Unit"};
    mode.ItemIndex = kAtomMode;
    m.Add("RadioGroup1", mode);
    // Boxes 1 to 8 hold the atom ranges and 9 to 16 the fragment or segment ranges, two for each
    // viewer. All start disabled.
    for (int box = 1; box <= 16; ++box) m.Add("ComboBox" + std::to_string(box), NumberedBox());
    for (int n = 1; n <= 4; ++n) m.Add(SyncBox(n), Box("Sync.", true));
    m.Add("CheckBox1", Box("Show Attached Hydrogen", false));
    m.Add("CheckBox3", Box("Show Numeric Labels", true));
    m.Add("CheckBox7", Box("Draw in White", false));
    m.Add("CheckBox8", Box("Show Local Box", true));
    m.Add("CheckBox9", Box("Show Fractioning Point Box", true));
    m.Add("CheckBox10", Box("Make the Unselected Part Transparent", false));
    m.Add("CheckBox11", Box("Rainbow Fragment with", false, false));
    m.Add("CheckBox12", Box("White Background", false));
    m.Add("CheckBox13", Box("Show Active Fragment", true));
    m.Add("CheckBox14", Box("Show Polarizable Buffer", true));
    m.Add("ScrollBar1", ScrollBarOf(0, 100, 30, 10));
    m.Add("Edit8", ControlOf(ControlKind::Edit, "0.3"));
    std::vector<std::string> shrink;
    // One decimal yields "0.0", "0.1" up to "1.0", so the default "0.4" matches an item and index
    // 4 is chosen.
    for (int k = 0; k <= 10; ++k) shrink.push_back(Format("%.1f", k / 10.0));
    m.Add("ComboBox17", ListOf(shrink, "0.4"));
    std::vector<std::string> colours;
    // The limits 2 and 16 repeat those of ParseRainbowCount, and the default "7" below repeats the
    // counts set in Form105Create; change them together.
    for (int k = 2; k <= 16; ++k) colours.push_back(std::to_string(k));
    m.Add("ComboBox20", ListOf(colours, "7", false));
    m.Add("Label8", ControlOf(ControlKind::Label, "From Frag. #"));
    m.Add("Label9", ControlOf(ControlKind::Label, "To Frag. #"));
    m.Add("Label13", ControlOf(ControlKind::Label, "Fragment Name"));
    m.Add("Label18", ControlOf(ControlKind::Label, "-----------"));
    for (const char* e : {"Edit1", "Edit2", "Edit7", "Edit9", "Edit12"}) m.Add(e, ControlOf(ControlKind::Edit, "", false));
    for (const char* e : {"Edit3", "Edit4", "Edit5", "Edit6", "Edit10", "Edit11"}) m.Add(e, ControlOf(ControlKind::Edit));
    m.Add("ScrollBar2", ScrollBarOf(0, 100, 0, 10));
    m.Add("ScrollBar3", ScrollBarOf(0, 100, 0, 10));
    m.Add("Button1", ControlOf(ControlKind::Button, "Modify Fragment Charge", false));
    m.Add("Button2", ControlOf(ControlKind::Button, "Modify Fragment Name", false));
    m.Add("Button3", ControlOf(ControlKind::Button, "Execute"));
    m.Add("Button4", ControlOf(ControlKind::Button, "Modify Fragment Subsystem", false));
    m.Add("Button6", ControlOf(ControlKind::Button, "Modify Fragment Layer", false));
    m.Add("Button7", ControlOf(ControlKind::Button, "Save LS as PDB"));
    for (const char* b : {"Button8", "Button9", "Button10"}) m.Add(b, ControlOf(ControlKind::Button));
}

}  // namespace

// ---- Membership ----

void RebuildMembership(std::vector<int32_t>& mem, int32_t maxAtmNum, const std::vector<std::vector<int32_t>>& lists,
                       int32_t from, int32_t to) {
    const int32_t n = std::max(maxAtmNum, 0);
    // Refilling with zeros drops the marks of the former range and fits the table to the current
    // number of atoms.
    mem.assign(static_cast<size_t>(n), 0);
    // The range is cut to the lists that exist: 2 to 9 with three lists marks the atoms of lists 2
    // and 3. The range 0 to 0 starts at 1, ends at 0 and so leaves the table empty, which the
    // resets rely on. The 64-bit counter cannot overflow even when to is the largest int32_t.
    const int64_t last = std::min<int64_t>(to, static_cast<int64_t>(lists.size()));
    for (int64_t f = std::max<int32_t>(from, 1); f <= last; ++f)
        for (int32_t a : lists[static_cast<size_t>(f - 1)])
            if (a >= 1 && a <= n) mem[static_cast<size_t>(a - 1)] = 1;
}

std::vector<int> GroupIndexOfAtoms(int32_t maxAtmNum, const std::vector<std::vector<int32_t>>& lists, int count) {
    const int32_t n = std::max(maxAtmNum, 0);
    // Index 0 means the atom is in no group, so groups are stored counting from 1.
    std::vector<int> index(static_cast<size_t>(n), 0);
    // The count and the lists may disagree, so only groups covered by both are used. An atom in
    // lists 2 and 4 first gets 4, then 2 overwrites it.
    const int usable = std::min(std::max(count, 0), static_cast<int>(lists.size()));
    for (int i = usable - 1; i >= 0; --i)  // the first list that holds an atom wins
        for (int32_t a : lists[static_cast<size_t>(i)])
            if (a >= 1 && a <= n) index[static_cast<size_t>(a - 1)] = i + 1;
    return index;
}

bool InAtomRange(const SessionState& s, int n, int64_t serial) {
    // Both ends belong to the range. A range stored with From above To would hold no atom, which
    // is why AtomRangeChange orders the pair.
    return serial >= s.LSFromAtom[n] && serial <= s.LSToAtom[n];
}

// Row 1 is where BondRecord starts reading partners too, so this is the atom's first listed
// partner; further bonds are not considered.
int32_t AttachedPartner(const Molecule& mol, int32_t serial) { return OwnConRecEntry(mol, serial, 1); }

// ---- Names of the range boxes ----

std::string AtomFromBox(int n) { return "ComboBox" + std::to_string(2 * n - 1); }
// Viewer 2 has ComboBox3 and ComboBox4 for atoms; AtomRangeChange undoes this numbering with (box
// + 1) / 2.
std::string AtomToBox(int n) { return "ComboBox" + std::to_string(2 * n); }
// Viewer 2 has ComboBox11 and ComboBox12 for groups, and viewer 4 ends at ComboBox16.
// FragRangeChange turns a box back into its viewer with (box - 7) / 2, so the three formulas must
// change together.
std::string FragFromBox(int n) { return "ComboBox" + std::to_string(7 + 2 * n); }
std::string FragToBox(int n) { return "ComboBox" + std::to_string(8 + 2 * n); }
std::string SyncBox(int n) {
    // A table is needed because the numbers are not consecutive: CheckBox3 is the numeric label
    // switch.
    static const char* const boxes[4] = {"CheckBox2", "CheckBox4", "CheckBox5", "CheckBox6"};
    return boxes[n - 1];
}

// ---- The definer ----

LocalStructureDefiner::LocalStructureDefiner(LocalStructureEnv e) : env(std::move(e)) {
    BuildControls(Controls);
    // The handlers keep this, and those in BindDisplayRules keep references to the definer and its
    // session, so the object must stay at its address while they can run. The box number is
    // captured by value because the loop variable changes.
    for (int box = 1; box <= 8; ++box) Controls.OnChange("ComboBox" + std::to_string(box), [this, box] { AtomRangeChange(*this, box); });
    for (int box = 9; box <= 16; ++box) Controls.OnChange("ComboBox" + std::to_string(box), [this, box] { FragRangeChange(*this, box); });
    Controls.OnClick("RadioGroup1", [this] { RadioGroup1Click(*this); });
    Controls.OnClick("CheckBox2", [this] { CheckBox2Click(*this); });
    BindDisplayRules(*this);
    BindFragmentProperties(*this);
}

bool ParseRainbowCount(const std::string& text, int& count) {
    const int32_t v = StrToInt(text);  // text that is no number raises the conversion error
    // On false, count keeps the caller's value.
    if (v < 2 || v > 16) return false;
    count = v;
    return true;
}

void Form105Create(LocalStructureDefiner& d) {
    ControlModel& m = d.Controls;
    SessionState& s = d.env.session();
    Molecule& mol = d.env.mol();
    // 2.
    s.RainbowFragmentColors = 7;
    s.RainbowSegmentColors = 7;
    // 3.
    for (int box = 1; box <= 8; ++box) {
        const std::string name = "ComboBox" + std::to_string(box);
        // The items come before the index, since item 0 can only be chosen from a filled list. A
        // negative atom count is treated as none.
        m.SetNumberedItems(name, std::max(mol.MaxAtmNum, 0));
        m.SetItemIndex(name, 0);
    }
    // 4.
    Reset_FragMem_1234(d);
    // Both flags must be false before MirrorEditGroup runs below, as it leaves the atom boxes and
    // Button3 untouched in a group mode.
    s.LSByFragment = false;
    s.LSBySegment = false;
    // 5.
    NameEditMode(d.env.edit, d.env.menu);
    d.env.edit.form105.ExecuteEnabled = true;
    // The label and box states copied here are those NameEditMode has just derived from the menu,
    // so this has to follow it.
    MirrorEditGroup(d);
    // 6.
    d.env.ls.MessageCounter = 0;
    // 7.
    d.env.edit.LocalStructureDefinerOpen = true;
    // 8. Linear: each list is walked once.
    s.AtomFragIndex = GroupIndexOfAtoms(mol.MaxAtmNum, mol.FMO_Frag, s.NumFrag);
    // Only the index of segments is built here; the SegMem tables and the segment numbers in the
    // boxes wait for BySegment.
    s.AtomSegment = GroupIndexOfAtoms(mol.MaxAtmNum, Segments(s), s.PA_NumSeg);
    // 9.
    RebuildAtomLayer(d.env.frag);
    // 10.
    m.SetEnabled({"Edit12", "Button4"}, d.env.frag.fmo.FMOInputMade);
}

void Form105Opened(LocalStructureDefiner& d) {
    d.env.edit.LocalStructureDefinerOpen = true;
    // These three values agree with the initial check marks of CheckBox3, CheckBox8 and CheckBox9
    // in BuildControls, so a changed default has to be changed in both places.
    d.env.ls.LsvShowNumericLabels = true;
    d.env.ShowLocalBox = true;
    d.env.ShowFractioningPointBox = true;
}

void EnableViewerRanges(LocalStructureDefiner& d, int n) {
    ControlModel& m = d.Controls;
    m.SetEnabled(AtomFromBox(n), true);
    m.SetEnabled(AtomToBox(n), true);
    // Only viewers 2 to 4 opened onto the segment mode get their range pair as well; in the
    // fragment mode, and for viewer 1, the pair waits for the next switch of the define mode.
    if (n >= 2 && m.ItemIndex("RadioGroup1") == kSegmentMode) {
        m.SetEnabled(FragFromBox(n), true);
        m.SetEnabled(FragToBox(n), true);
    }
}

void Form105Closed(LocalStructureDefiner& d) {
    SessionState& s = d.env.session();
    d.Closed = true;
    d.env.edit.LocalStructureDefinerOpen = false;
    // The mode and display flags live in the session and not in the window, so closing has to
    // clear them. The atom ranges, the membership tables and the rainbow colour counts are left as
    // they are.
    s.LSTransparentUnselected = false;
    if (d.env.ResetEditButtons) d.env.ResetEditButtons();
    s.RainbowFragment = false;
    s.RainbowSegment = false;
    s.LSShowAttachedH = false;
    s.LSByFragment = false;
    s.LSBySegment = false;
}

namespace {

// Step 1 of both resets: the eight boxes list 1 ... count, the first chosen (no rule runs).
void RefillGroupBoxes(ControlModel& m, int count) {
    // Without groups the boxes keep their former items instead of being emptied.
    if (count <= 0) return;
    for (int box = 9; box <= 16; ++box) {
        const std::string name = "ComboBox" + std::to_string(box);
        m.SetNumberedItems(name, count);
        m.SetItemIndex(name, 0);
    }
}

}  // namespace

void Reset_FragMem_1234(LocalStructureDefiner& d) {
    SessionState& s = d.env.session();
    Molecule& mol = d.env.mol();
    RefillGroupBoxes(d.Controls, s.NumFrag);
    // Only when both the count and the list exist does fragment 1 go into all four viewers;
    // otherwise the range 0 to 0 clears their tables.
    const bool first = s.NumFrag > 0 && !mol.FMO_Frag.empty();
    for (std::vector<int32_t>& mem : mol.FragMem) RebuildMembership(mem, mol.MaxAtmNum, mol.FMO_Frag, first ? 1 : 0, first ? 1 : 0);
    // A new definition renumbers the fragments: the rainbow bonds follow the new numbers.
    s.AtomFragIndex = GroupIndexOfAtoms(mol.MaxAtmNum, mol.FMO_Frag, s.NumFrag);
}

void Reset_SegMem_1234(LocalStructureDefiner& d) {
    SessionState& s = d.env.session();
    const Molecule& mol = d.env.mol();
    RefillGroupBoxes(d.Controls, s.PA_NumSeg);
    const bool first = s.PA_NumSeg > 0 && !s.PA_SegMembers.empty();
    // All four viewers start from segment 1, in step with the first item that RefillGroupBoxes
    // chose. Without segments the range 0 to 0 clears the tables.
    for (std::vector<int>& mem : s.SegMem) RebuildMembership(mem, mol.MaxAtmNum, Segments(s), first ? 1 : 0, first ? 1 : 0);
    s.AtomSegment = GroupIndexOfAtoms(mol.MaxAtmNum, Segments(s), s.PA_NumSeg);
}

void ResetComboBox1_8(LocalStructureDefiner& d) {
    // Only the lists are renewed; unlike in Form105Create, no item is chosen afterwards.
    for (int box = 1; box <= 8; ++box) d.Controls.SetNumberedItems("ComboBox" + std::to_string(box), std::max(d.env.mol().MaxAtmNum, 0));
}

void AtomRangeChange(LocalStructureDefiner& d, int box) {
    ControlModel& m = d.Controls;
    SessionState& s = d.env.session();
    // Odd boxes hold From and even ones To, so boxes 5 and 6 both give viewer 3 and each has the
    // other as partner.
    const int n = (box + 1) / 2;
    const std::string self = "ComboBox" + std::to_string(box);
    const std::string partner = box % 2 == 1 ? AtomToBox(n) : AtomFromBox(n);
    // 1.
    int32_t v = 0;
    // Text that is no valid number returns before anything is stored or repainted, so a half-typed
    // entry leaves the range in force.
    if (!RangeValue(m, self, v)) return;
    const size_t k = static_cast<size_t>(n - 1);
    if (m.Checked(SyncBox(n))) {  // 2.
        s.LSFromAtom[k] = v;
        s.LSToAtom[k] = v;
        m.SetItemIndex(partner, v - 1);
    } else {  // 3. A partner that holds no number stops here, with the value read so far.
        // Both boxes are read again because the swap below orders only the stored values. With 9
        // in From and 4 in To the range is 4 to 9 while the boxes still show 9 and 4; changing To
        // to 12 then gives 9 to 12.
        int32_t from = 0, to = 0;
        if (!TryStrToInt(m.Text(AtomFromBox(n)), from)) return;
        s.LSFromAtom[k] = from;
        if (!TryStrToInt(m.Text(AtomToBox(n)), to)) return;
        s.LSToAtom[k] = to;
    }
    // 4.
    if (s.LSToAtom[k] < s.LSFromAtom[k]) std::swap(s.LSFromAtom[k], s.LSToAtom[k]);
    // 5, 6.
    Recentre(d, n);
    Repaint(d);
}

void FragRangeChange(LocalStructureDefiner& d, int box) {
    ControlModel& m = d.Controls;
    SessionState& s = d.env.session();
    LocalStructureSelection& ls = d.env.ls;
    Molecule& mol = d.env.mol();
    // Integer division maps boxes 9 and 10 to viewer 1, and 15 and 16 to viewer 4.
    const int n = (box - 7) / 2;
    const size_t k = static_cast<size_t>(n - 1);
    const std::string self = "ComboBox" + std::to_string(box);
    const std::string partner = box % 2 == 1 ? FragToBox(n) : FragFromBox(n);
    int32_t v = 0;
    if (!RangeValue(m, self, v)) return;
    // The pointers select the stored range of the current mode, so the steps below serve fragments
    // and segments alike. In atom mode they are null: no range is stored and no table rebuilt.
    int32_t* from = s.LSByFragment ? &ls.LSV_FromFrag[k] : s.LSBySegment ? &ls.LSV_FromSeg[k] : nullptr;
    int32_t* to = s.LSByFragment ? &ls.LSV_ToFrag[k] : s.LSBySegment ? &ls.LSV_ToSeg[k] : nullptr;
    if (m.Checked(SyncBox(n))) {
        if (from) {
            *from = v;
            *to = v;
            m.SetItemIndex(partner, v - 1);
        }
        // The property boxes describe one fragment of viewer 1, so they follow only a synchronized
        // range, where From and To are equal.
        if (n == 1 && s.LSByFragment) ShowFragmentProperties(d, static_cast<size_t>(v - 1), SubsystemShown(d));
        if (n == 1 && s.LSBySegment && static_cast<size_t>(v - 1) < d.env.results.PA_SegName.size())
            m.SetText("Edit2", d.env.results.PA_SegName[static_cast<size_t>(v - 1)]);
    } else if (from) {
        int32_t f = 0, t = 0;
        if (!TryStrToInt(m.Text(FragFromBox(n)), f)) return;
        *from = f;
        if (!TryStrToInt(m.Text(FragToBox(n)), t)) return;
        *to = t;
    }
    if (from) {
        // The pair must be ordered before the rebuild, because RebuildMembership marks nothing
        // when from is greater than to.
        if (*to < *from) std::swap(*from, *to);
        if (s.LSByFragment)
            RebuildMembership(mol.FragMem[k], mol.MaxAtmNum, mol.FMO_Frag, *from, *to);
        else
            RebuildMembership(s.SegMem[k], mol.MaxAtmNum, Segments(s), *from, *to);
    }
    Recentre(d, n);
    Repaint(d);
}

void RadioGroup1Click(LocalStructureDefiner& d) {
    // No chosen item (-1) also lands in the default branch and means atom mode. BySegment and
    // ByFragment may end in atom mode as well; the single repaint afterwards covers each outcome.
    switch (d.Controls.ItemIndex("RadioGroup1")) {
        case kSegmentMode: BySegment(d); break;
        case kFragmentMode: ByFragment(d); break;
        default: ByAtomNumber(d); break;
    }
    Repaint(d);
}

void CheckBox2Click(LocalStructureDefiner& d) {
    ControlModel& m = d.Controls;
    // The same three conditions as in ByFragment: a synchronized range, fragment mode and viewer 1
    // shown. If one fails, the buttons are disabled.
    const bool on = m.Checked("CheckBox2") && m.ItemIndex("RadioGroup1") == kFragmentMode && d.env.session().LSV1Shown;
    m.SetEnabled({"Button1", "Button2", "Button6"}, on);
}

void CheckBox12Click(LocalStructureDefiner& d, Settings& settings) {
    LocalStructureSelection& ls = d.env.ls;
    if (d.Controls.Checked("CheckBox12")) {
        // The former background is kept in the selection state until the box is unchecked. This
        // expects checks and unchecks to alternate: a second call while checked would store white
        // as the colour to restore.
        ls.tmpR = settings.BG_Red;
        ls.tmpG = settings.BG_Green;
        ls.tmpB = settings.BG_Blue;
        settings.BG_Red = settings.BG_Green = settings.BG_Blue = 1.0;
    } else {
        settings.BG_Red = ls.tmpR;
        settings.BG_Green = ls.tmpG;
        settings.BG_Blue = ls.tmpB;
    }
    Repaint(d);
}

void MirrorEditGroup(LocalStructureDefiner& d) {
    ControlModel& m = d.Controls;
    const ModeMirror& mirror = d.env.edit.form105;
    // The mode's label is copied in every define mode; only the enabling below is left to
    // MeasuringOnly while a group mode is on.
    m.SetText("Label18", mirror.Label);
    if (d.env.session().LSByFragment || d.env.session().LSBySegment) return;  // measuring only there
    const char* edits[4] = {"Edit3", "Edit4", "Edit5", "Edit6"};
    for (size_t k = 0; k < 4; ++k) m.SetEnabled(edits[k], mirror.AtomBoxEnabled[k]);
    m.SetEnabled("Button3", mirror.ExecuteEnabled);
}

void NameEditMode(EditState& edit, const MenuState& menu) {
    struct Named {
        // This refers to the caller's menu item without copying it, so the table is valid only
        // during the call.
        const MenuItemState& item;
        const char* label;
        int atoms;
    };
    const Named modes[] = {
        {menu.MoveAtom, "Move Atom", 1},
        {menu.DeleteAtom, "Delete Atom", 1},
        {menu.ChangeAtom, "Change Atom", 1},
        {menu.AddHydrogen, "Add Hydrogen", 1},
        {menu.MakeBond, "Make Bond", 2},
        {menu.DeleteBond, "Delete Bond", 2},
        {menu.MoveGroupAlongBond1, "Move G. along B.", 2},
        {menu.MoveGroupwithAngleChange1, "Move G. with Ang. Ch.", 3},
        {menu.RotateGroupAroundBond1, "Rotate G. around B.", 2},
        {menu.ModifyBondLength1, "Modify Bond Length", 2},
        {menu.ModifyBondAngle1, "Modify Bond Angle", 3},
        {menu.ModifyDihedralAngle, "Modify Dihedral Angle", 4},
        {menu.InteratomicDistance1, "Measure Distance", 2},
        {menu.BondAngle1, "Measure Bond Angle", 3},
        {menu.DihedralAngle1, "Measure Dihedral Angle", 4},
    };
    // Without a checked mode these defaults remain: dashes as the label and all four atom boxes
    // open.
    edit.form105.Label = "-----------";
    edit.form105.AtomBoxEnabled = {true, true, true, true};
    // The first checked item in table order wins, so the order matters should several be checked
    // at once.
    for (const Named& n : modes)
        if (n.item.Checked) {
            edit.form105.Label = n.label;
            // The first n.atoms boxes are opened: "Modify Bond Angle" with 3 gives true, true,
            // true, false.
            for (int k = 0; k < 4; ++k) edit.form105.AtomBoxEnabled[static_cast<size_t>(k)] = k < n.atoms;
            return;
        }
}

}  // namespace vexel
