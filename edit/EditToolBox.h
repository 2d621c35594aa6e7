#pragma once
// The Edit Tool Box (TForm41): the 27 operations of the main window's edit, group and
// measuring modes, run on typed atom numbers. Choosing an operation checks its main-menu item,
// so a click in the main view performs it as well; "Execute" checks the numbers and hands them
// to the dispatcher of the operation's atom count. "Rot. Selected G." and "Invert Config." exist
// only here.
//
// The box's controls are the window's; their state is an EditToolBoxState that the window owns
// and mirrors, so the rules run without widgets.
#include <array>
#include <cstdint>
#include <string>

#include "edit/EditContext.h"

namespace vexel {

// The radio group's items in order (index from 0). 0 to 24 are the mode items of the main menu
// in the order of ModeItem.
enum class ToolBoxItem {
    MoveAtom, DeleteAtom, ChangeAtom, AddHydrogen, MakeBond, DeleteBond, MoveGroupAlongBond,
    MoveGroupWithAngleChange, RotateGroupAroundBond, CH3, CH2, CH, Phenyl, Glycosyl, OH, Formyl, NH2, UserDefined,
    AlignFourAtoms, ModifyBondLength, ModifyBondAngle, ModifyDihedralAngle, InteratomicDistance, BondAngle,
    DihedralAngle, RotateSelectedGroup, InvertConfig,
};
inline constexpr int kToolBoxItems = 27;

// The captions of RadioGroup1, in order.
extern const std::array<const char*, kToolBoxItems> kToolBoxCaptions;

// The number of atom fields an item needs (1 to 4); no selection (-1) counts as one.
int ToolBoxItemAtoms(int index);

struct EditToolBoxState {
    int ItemIndex = -1;                     // RadioGroup1, no item at creation
    std::array<std::string, 4> Edit;        // Edit1 to Edit4
    std::array<bool, 4> EditEnabled{false, false, false, false};  // with the labels "Atom1" to "Atom4"
    bool Button2Enabled = true;             // "Execute"
    int32_t Atom1 = 0, Atom2 = 0, Atom3 = 0, Atom4 = 0;
    TStringList G1, G2, G3, G4;             // the groups of "Rot. Selected G." and "Invert Config."
    int32_t Ref1 = 0, Ref2 = 0, Ref3 = 0;   // the three atoms of the inversion
};

// TForm41.RadioGroup1Click: the selection handler, run when an item is chosen (also when the
// main menu preselects one).
void Form41RadioGroup1Click(EditContext& ctx, EditToolBoxState& box, int index);
// "Reset Radio Buttons": no item, no mode item checked, the fields emptied and disabled.
void Form41Button1Click(EditContext& ctx, EditToolBoxState& box);
void Form41ResetCheckedMenu(EditContext& ctx);
void Form41Reset1234(EditToolBoxState& box);
// Enables the first `count` fields and disables the others.
void Form41EnableFields(EditToolBoxState& box, int count);

// "Execute": reads the fields the selected item needs, checks them and dispatches. A needed field
// that is empty or not a whole number, a number outside the model or numbers that repeat give
// the message and run nothing. Then the fields are emptied and the view redrawn.
void Form41Button2Click(EditContext& ctx, EditToolBoxState& box);
void Form41ExecEdit1(EditContext& ctx, EditToolBoxState& box, int32_t a1);
void Form41ExecEdit2(EditContext& ctx, EditToolBoxState& box, int32_t a1, int32_t a2);
void Form41ExecEdit3(EditContext& ctx, EditToolBoxState& box, int32_t a1, int32_t a2, int32_t a3);
void Form41ExecEdit4(EditContext& ctx, EditToolBoxState& box, int32_t a1, int32_t a2, int32_t a3, int32_t a4);

// The Worksheet lines of the three measurements.
void ToolBoxDistanceLine(EditContext& ctx, int32_t a1, int32_t a2);
void ToolBoxAngleLine(EditContext& ctx, int32_t a1, int32_t a2, int32_t a3);
void ToolBoxDihedralLine(EditContext& ctx, int32_t a1, int32_t a2, int32_t a3, int32_t a4);

// "Rot. Selected G.": the branch of Atom2 through Atom3 turns about Atom1 -> Atom2 on the panel.
void Form41RotateSelectedGroup(EditContext& ctx, EditToolBoxState& box, int32_t a1, int32_t a2, int32_t a3);

// "Invert Config." on box.Atom1 to Atom3: the centre Atom2's branches other than those of Atom1
// and Atom3 are reflected through the plane of the three atoms; the result is written as a
// free-format XYZ file named after the current file, in the working folder, and loaded in place
// of the model (there is no undo copy). Refused with a message, the model unchanged: Atom1 on
// Atom2, the three atoms on one line, no file name to name the result after, and an existing
// file the user does not want replaced.
void Form41InvertConfig(EditContext& ctx, EditToolBoxState& box);

}  // namespace vexel
