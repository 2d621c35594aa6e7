#pragma once
// The 22 edit-mode items of the Edit menu and the 3 measuring items of the Utilities menu: at
// most one is checked, and the checked one decides what a click on an atom does. Their handlers,
// the mirrors of the mode in two tool windows, and the resets other parts call.
#include <array>
#include <optional>
#include <string_view>

#include "edit/EditContext.h"

namespace vexel {

// The mode items; the first 22 in the fixed order of every reset (the first 18 of them are
// also the first entries of the Edit Tool Box's radio group), then the measuring items.
enum class ModeItem {
    MoveAtom, DeleteAtom, ChangeAtom, AddHydrogen, MakeBond, DeleteBond, MoveGroupAlongBond1,
    MoveGroupwithAngleChange1, RotateGroupAroundBond1, AddMethyl, AddSP2, AddSP1, AddPhenyl, AddGlycosyl, AddOH,
    AddFormyl, AddNH2, UserDefined1, AlignFourAtoms1, ModifyBondLength1, ModifyBondAngle1, ModifyDihedralAngle,
    InteratomicDistance1, BondAngle1, DihedralAngle1,
};
inline constexpr int kModeItems = 25;
inline constexpr int kEditModeItems = 22;

// The item's name in the main menu ("MoveAtom", "InteratomicDistance1"), and back.
std::string_view ModeItemName(ModeItem item);
std::optional<ModeItem> ModeItemByName(std::string_view name);
bool IsMeasuringItem(ModeItem item);

// The item's menu state in the mirrors.
MenuItemState& ModeItemState(MenuState& menu, ModeItem item);
const MenuItemState& ModeItemState(const MenuState& menu, ModeItem item);

// What a click on the item does to its own mark before its handler runs, as the menu does it:
// the mark toggles, and a mark now on clears the other radio items of the same submenu.
void ToggleModeItem(MenuState& menu, ModeItem item);

// The handler of a mode item (TMainForm.MoveAtomClick ... TMainForm.DihedralAngle1Click), run
// after the item has toggled its own mark.
void ModeItemClick(EditContext& ctx, ModeItem item);

// TMainForm.ResetEditButtons is in the model (every load calls it); these are the others.
void ResetMeasurementButtons(EditContext& ctx);
void ResetSelectedAtom1234(EditContext& ctx);
// The 20 items MoveAtom to AddNH2 and the three Modify items.
void DisableEditButtons(EditContext& ctx);
void EnableEditButtons(EditContext& ctx);
// The Edit Tool Box shows the first checked item of the first 18 (or none).
void RefreshEditBox(EditContext& ctx);
// The safety-mode switch, after the item toggled its own mark.
void EnableSafetyMode1Click(EditContext& ctx);

}  // namespace vexel
