/*
 * Answers clicks on the mode items from one constant table: an item's row says what the tool
 * windows display, how many atom boxes open, whether earlier picks are dropped and whether edit
 * mode goes on. ToggleModeItem runs first, then ModeItemClick, which relies on the mark being
 * toggled already and hands over to the edit or the measuring handler. Each handler clears the
 * marks of the other kind, so the marks in MenuState are the shared state, and RefreshEditBox
 * passes them on to the Edit Tool Box last.
 */
#include "edit/EditModes.h"

#include "model/LoadServices.h"

namespace vexel {

namespace {

// EditModeHandler switches session.EditModeOn on for Set and leaves it alone for Unchanged.
// Cleared is also the value by which IsMeasuringItem tells the three measuring rows from the 22
// edit rows.
enum class ModeFlag { Set, Unchanged, Cleared };

struct ModeRow {
    ModeItem Item;
    const char* Name;
    const char* Submenu;   // the radio group the menu gives the item
    const char* Text;      // mode text of the mirrors; "" for "-----------" always
    int Atoms;             // atom boxes the mode enables
    bool FollowsMark;      // the mirror shows the mode only while the item is checked
    // True for the edit items that work on several atoms, so that picks made under an earlier mode
    // are not taken as the first atoms of this one.
    bool ClearsPicks;
    ModeFlag EditMode;
    // True for the first 18 rows, the ones whose marks RefreshEditBox looks at.
    bool RefreshesToolBox;
};

constexpr const char* kNoMode = "-----------";

// One row per item, in the order of ModeItem.
constexpr std::array<ModeRow, kModeItems> kModes = {{
    {ModeItem::MoveAtom, "MoveAtom", "Atom1", "Move Atom", 1, false, false, ModeFlag::Set, true},
    {ModeItem::DeleteAtom, "DeleteAtom", "Atom1", "Delete Atom", 1, true, false, ModeFlag::Set, true},
    {ModeItem::ChangeAtom, "ChangeAtom", "Atom1", "Change Atom", 1, true, false, ModeFlag::Set, true},
    {ModeItem::AddHydrogen, "AddHydrogen", "Atom1", "Add Hydrogen", 1, true, false, ModeFlag::Set, true},
    {ModeItem::MakeBond, "MakeBond", "Bond1", "Make Bond", 2, true, true, ModeFlag::Set, true},
    {ModeItem::DeleteBond, "DeleteBond", "Bond1", "Delete Bond", 2, true, true, ModeFlag::Set, true},
    {ModeItem::MoveGroupAlongBond1, "MoveGroupAlongBond1", "EditGroup", "Move G. along B.", 2, true, true,
     ModeFlag::Set, true},
    {ModeItem::MoveGroupwithAngleChange1, "MoveGroupwithAngleChange1", "EditGroup", "Move G. with Ang. Ch.", 3, true,
     true, ModeFlag::Set, true},
    {ModeItem::RotateGroupAroundBond1, "RotateGroupAroundBond1", "EditGroup", "Rotate G. around B.", 2, true, true,
     ModeFlag::Set, true},
    {ModeItem::AddMethyl, "AddMethyl", "ReplaceHwith1", "", 0, false, false, ModeFlag::Set, true},
    {ModeItem::AddSP2, "AddSP2", "ReplaceHwith1", "", 0, false, false, ModeFlag::Set, true},
    {ModeItem::AddSP1, "AddSP1", "ReplaceHwith1", "", 0, false, false, ModeFlag::Set, true},
    {ModeItem::AddPhenyl, "AddPhenyl", "ReplaceHwith1", "", 0, false, false, ModeFlag::Set, true},
    {ModeItem::AddGlycosyl, "AddGlycosyl", "ReplaceHwith1", "", 0, false, false, ModeFlag::Set, true},
    {ModeItem::AddOH, "AddOH", "ReplaceHwith1", "", 0, false, false, ModeFlag::Set, true},
    {ModeItem::AddFormyl, "AddFormyl", "ReplaceHwith1", "", 0, false, false, ModeFlag::Set, true},
    {ModeItem::AddNH2, "AddNH2", "ReplaceHwith1", "", 0, false, false, ModeFlag::Set, true},
    {ModeItem::UserDefined1, "UserDefined1", "ReplaceHwith1", "", 0, false, false, ModeFlag::Set, true},
    {ModeItem::AlignFourAtoms1, "AlignFourAtoms1", "Edit1", "", 0, false, true, ModeFlag::Unchanged, false},
    {ModeItem::ModifyBondLength1, "ModifyBondLength1", "Modify1", "Modify Bond Length", 2, true, true, ModeFlag::Set,
     false},
    {ModeItem::ModifyBondAngle1, "ModifyBondAngle1", "Modify1", "Modify Bond Angle", 3, true, true, ModeFlag::Set,
     false},
    {ModeItem::ModifyDihedralAngle, "ModifyDihedralAngle", "Modify1", "Modify Dihedral Angle", 4, true, true,
     ModeFlag::Set, false},
    {ModeItem::InteratomicDistance1, "InteratomicDistance1", "Tool", "Measure Distance", 2, true, true,
     ModeFlag::Cleared, false},
    {ModeItem::BondAngle1, "BondAngle1", "Tool", "Measure Bond Angle", 3, true, true, ModeFlag::Cleared, false},
    {ModeItem::DihedralAngle1, "DihedralAngle1", "Tool", "Measure Dihedral Angle", 4, true, true, ModeFlag::Cleared,
     false},
}};

// The enumerator's value is the index, so a row out of step with ModeItem would silently give one
// item the behaviour of another. A new item needs its row at the same place in the table.
const ModeRow& Row(ModeItem item) { return kModes[static_cast<size_t>(item)]; }

// The mode text and atom boxes the item gives a mirror now.
void MirrorMode(ModeMirror& mirror, const ModeRow& row, bool checked) {
    // Delete Atom unchecked gives the dashes, while Move Atom keeps its text because FollowsMark
    // is false. An empty Text, as for AddMethyl, gives the dashes whether the item is checked or
    // not.
    const bool shows = *row.Text && (checked || !row.FollowsMark);
    mirror.Label = shows ? row.Text : kNoMode;
    // Boxes count from 0: Measure Bond Angle with 3 atoms opens boxes 0, 1 and 2 and closes box 3.
    // Without a mode shown, all four close.
    for (int k = 0; k < 4; ++k) mirror.AtomBoxEnabled[static_cast<size_t>(k)] = shows && k < row.Atoms;
}

}  // namespace

std::string_view ModeItemName(ModeItem item) { return Row(item).Name; }

std::optional<ModeItem> ModeItemByName(std::string_view name) {
    // The comparison is exact, including upper and lower case; an unknown name gives nullopt
    // rather than a default item.
    for (const ModeRow& row : kModes)
        if (name == row.Name) return row.Item;
    return std::nullopt;
}

bool IsMeasuringItem(ModeItem item) { return Row(item).EditMode == ModeFlag::Cleared; }

MenuItemState& ModeItemState(MenuState& m, ModeItem item) {
    switch (item) {
        case ModeItem::MoveAtom: return m.MoveAtom;
        case ModeItem::DeleteAtom: return m.DeleteAtom;
        case ModeItem::ChangeAtom: return m.ChangeAtom;
        case ModeItem::AddHydrogen: return m.AddHydrogen;
        case ModeItem::MakeBond: return m.MakeBond;
        case ModeItem::DeleteBond: return m.DeleteBond;
        case ModeItem::MoveGroupAlongBond1: return m.MoveGroupAlongBond1;
        case ModeItem::MoveGroupwithAngleChange1: return m.MoveGroupwithAngleChange1;
        case ModeItem::RotateGroupAroundBond1: return m.RotateGroupAroundBond1;
        case ModeItem::AddMethyl: return m.AddMethyl;
        case ModeItem::AddSP2: return m.AddSP2;
        case ModeItem::AddSP1: return m.AddSP1;
        case ModeItem::AddPhenyl: return m.AddPhenyl;
        case ModeItem::AddGlycosyl: return m.AddGlycosyl;
        case ModeItem::AddOH: return m.AddOH;
        case ModeItem::AddFormyl: return m.AddFormyl;
        case ModeItem::AddNH2: return m.AddNH2;
        case ModeItem::UserDefined1: return m.UserDefined1;
        case ModeItem::AlignFourAtoms1: return m.AlignFourAtoms1;
        case ModeItem::ModifyBondLength1: return m.ModifyBondLength1;
        case ModeItem::ModifyBondAngle1: return m.ModifyBondAngle1;
        case ModeItem::ModifyDihedralAngle: return m.ModifyDihedralAngle;
        case ModeItem::InteratomicDistance1: return m.InteratomicDistance1;
        case ModeItem::BondAngle1: return m.BondAngle1;
        case ModeItem::DihedralAngle1: return m.DihedralAngle1;
    }
    // The switch covers each enumerator, so this is reached only by a value cast from outside the
    // enum's range.
    return m.MoveAtom;
}

const MenuItemState& ModeItemState(const MenuState& m, ModeItem item) {
    // The cast is harmless because the other overload only picks a member and writes nothing, and
    // the result goes back to the caller as const.
    return ModeItemState(const_cast<MenuState&>(m), item);
}

void ToggleModeItem(MenuState& menu, ModeItem item) {
    MenuItemState& own = ModeItemState(menu, item);
    own.Checked = !own.Checked;
    // Clicking the checked item again just removes its mark; the other items of the submenu stay
    // as they are.
    if (!own.Checked) return;
    const std::string_view submenu = Row(item).Submenu;
    // This covers the item's own submenu only. Marks in the other submenus are cleared afterwards
    // by the item's handler.
    for (const ModeRow& row : kModes)
        if (row.Item != item && submenu == row.Submenu) ModeItemState(menu, row.Item).Checked = false;
}

void ResetMeasurementButtons(EditContext& ctx) {
    ctx.menu.InteratomicDistance1.Checked = false;
    ctx.menu.BondAngle1.Checked = false;
    ctx.menu.DihedralAngle1.Checked = false;
}

void ResetSelectedAtom1234(EditContext& ctx) {
    // Atom numbers start at 1, so 0 stands for "not picked yet".
    EditState& e = ctx.edit;
    e.SelectedAtom1 = e.SelectedAtom2 = e.SelectedAtom3 = e.SelectedAtom4 = 0;
}

namespace {

// The 20 items that the normal-mode viewer makes unavailable.
std::array<MenuItemState*, 20> SwitchableEditItems(MenuState& m) {
    // Of the 22 edit items, UserDefined1 and AlignFourAtoms1 are left out. AlignFourAtoms1.Enabled
    // has a meaning of its own: the Edit Tool Box reads it as the sign that a second molecule has
    // been appended.
    return {&m.MoveAtom, &m.DeleteAtom, &m.ChangeAtom, &m.AddHydrogen, &m.MakeBond, &m.DeleteBond,
            &m.MoveGroupAlongBond1, &m.MoveGroupwithAngleChange1, &m.RotateGroupAroundBond1, &m.AddMethyl,
            &m.AddSP2, &m.AddSP1, &m.AddPhenyl, &m.AddGlycosyl, &m.AddOH, &m.AddFormyl, &m.AddNH2,
            &m.ModifyBondLength1, &m.ModifyBondAngle1, &m.ModifyDihedralAngle};
}

bool EditToolBoxOpen(const EditContext& ctx) {
    // A window counts as open while the menu item that opens it is disabled. The hook is tested as
    // well, so RefreshEditBox can call it without a further check.
    return !ctx.menu.ShowEditToolBox1.Enabled && static_cast<bool>(ctx.session.SetEditToolBoxIndex);
}

void EditModeHandler(EditContext& ctx, const ModeRow& row) {
    const bool checked = ModeItemState(ctx.menu, row.Item).Checked;
    ResetMeasurementButtons(ctx);                                              // 1
    if (row.ClearsPicks) ResetSelectedAtom1234(ctx);                           // 2
    if (ctx.edit.LocalStructureDefinerOpen) MirrorMode(ctx.edit.form105, row, checked);  // 3
    // 4: Align Four Atoms leaves the Closely Located Atoms window alone.
    if (!ctx.menu.FindCloselyLocatedAtoms1.Enabled && row.Item != ModeItem::AlignFourAtoms1)
        MirrorMode(ctx.edit.form121, row, checked);
    // 5: the edit items of the other submenus (the menu has cleared the own submenu).
    for (const ModeRow& other : kModes) {
        // The measuring marks went in step 1, and the item's own mark must survive because step 7
        // and later clicks read it.
        if (IsMeasuringItem(other.Item) || other.Item == row.Item) continue;
        if (std::string_view(other.Submenu) != row.Submenu) ModeItemState(ctx.menu, other.Item).Checked = false;
    }
    if (row.EditMode == ModeFlag::Set) ctx.session.EditModeOn = true;          // 6
    // Must follow step 5, because the box takes the first checked item: with Move Atom (0) still
    // marked while Delete Bond (5) was clicked, it would show 0 instead of 5.
    if (row.RefreshesToolBox) RefreshEditBox(ctx);                            // 7
}

void MeasuringModeHandler(EditContext& ctx, const ModeRow& row) {
    // Read before ResetEditButtons runs, so that both mirrors show the mark the click left.
    const bool checked = ModeItemState(ctx.menu, row.Item).Checked;
    ResetEditButtons(ctx);
    ResetSelectedAtom1234(ctx);
    if (ctx.edit.LocalStructureDefinerOpen) {
        MirrorMode(ctx.edit.form105, row, checked);
        ctx.edit.form105.ExecuteEnabled = checked;
    }
    if (!ctx.menu.FindCloselyLocatedAtoms1.Enabled) MirrorMode(ctx.edit.form121, row, checked);
}

}  // namespace

void ModeItemClick(EditContext& ctx, ModeItem item) {
    const ModeRow& row = Row(item);
    // The window opens once and stays until GlycosylSetShown is cleared, so a repeated click does
    // not put the chosen anomer back to "alpha". The flag is set even without a hook.
    if (item == ModeItem::AddGlycosyl && !ctx.edit.GlycosylSetShown) {
        if (ctx.edit.windows.ShowGlycosylSet) ctx.edit.windows.ShowGlycosylSet();
        ctx.edit.GlycosylSetShown = true;
        ctx.edit.GlycosylAnomer = "alpha";
    }
    if (IsMeasuringItem(item))
        MeasuringModeHandler(ctx, row);
    else
        EditModeHandler(ctx, row);
    // The user reads the mode in the open windows right after the menu click, also when the
    // text stays and only the atom boxes change.
    const EditWindows& w = ctx.edit.windows;
    // Runs after the handlers, since these hooks display the form105 and form121 mirrors that the
    // handlers have just written.
    if (ctx.edit.LocalStructureDefinerOpen && w.ShowDefinerMode) w.ShowDefinerMode();
    if (!ctx.menu.FindCloselyLocatedAtoms1.Enabled && w.ShowCloselyLocatedMode) w.ShowCloselyLocatedMode();
}

void DisableEditButtons(EditContext& ctx) {
    for (MenuItemState* item : SwitchableEditItems(ctx.menu)) item->Enabled = false;
}

void EnableEditButtons(EditContext& ctx) {
    for (MenuItemState* item : SwitchableEditItems(ctx.menu)) item->Enabled = true;
}

void RefreshEditBox(EditContext& ctx) {
    if (!EditToolBoxOpen(ctx)) return;
    int index = -1;
    // The condition on index ends the loop at the first checked item. Only 0 to 17 are searched: a
    // checked Modify Bond Length (19) gives -1, no selection.
    for (int k = 0; k < 18 && index < 0; ++k)
        if (ModeItemState(ctx.menu, static_cast<ModeItem>(k)).Checked) index = k;
    ctx.session.SetEditToolBoxIndex(index);
}

void EnableSafetyMode1Click(EditContext& ctx) {
    MenuState& m = ctx.menu;
    // The item has toggled already, so its mark is the new state; both captions and the session
    // flag are derived from it and cannot disagree.
    const bool on = m.EnableSafetyMode1.Checked;
    m.DeleteAtom.Caption = on ? "Delete Atom  [ Safety Mode ]" : "Delete Atom";
    m.AddHydrogen.Caption = on ? "Add Hydrogen [ Safety Mode ]" : "Add Hydrogen";
    ctx.session.SafetyMode = on;
}

}  // namespace vexel
