#pragma once
// Group moves: the walk that collects the atoms on one side of a bond, the set-up routines of
// the group and modify edits with their frames, Align Four Atoms, and the rules of the Angle /
// Length Modification Panel (TForm17) that carries a prepared move out step by step.
//
// Atom numbers are 1-based serials. The walk fills Molecule::GroupMemberList and
// ctx.edit.group (NonGroupMemberList, the frame, the cyclic flags); nothing here changes the
// structure text or takes an undo copy.
#include <cstdint>

#include "edit/EditContext.h"

namespace vexel {

// ---- Group selection ----

// Fills the lists with the atoms reached from b without passing a; sets IsCyclicGroup (and
// IsCyclicGroup4Invert) when the walk meets a again.
void FindGroupMember(EditContext& ctx, int32_t a, int32_t b);
// The atoms reached from the centre through its bonds other than those to a and c.
void FindGroupMember4Invert(EditContext& ctx, int32_t a, int32_t centre, int32_t c);
// Group = every atom but a and b; fixed = a and b.
void SetGroupToAllOtherAtoms(EditContext& ctx, int32_t a, int32_t b);

// ---- Frames ----

// The frame of the axis a -> b (thetaG, thetaGSign, phiG).
void CalcGroupAngles2(EditContext& ctx, int32_t a, int32_t b);
// The frame of the axis b -> c, and kappaG, kappaGSign from a.
void CalcGroupAngles3(EditContext& ctx, int32_t a, int32_t b, int32_t c);

// ---- Set-up routines of the group and modify edits ----

void PrepareMoveGroupAlongBond(EditContext& ctx, int32_t a, int32_t b);
void PrepareRotateGroupAroundBond(EditContext& ctx, int32_t a, int32_t b);
void PrepareModifyBondLength(EditContext& ctx, int32_t a, int32_t b);
void PrepareMoveGroupWithAngleChange(EditContext& ctx, int32_t a, int32_t b, int32_t c);
void PrepareModifyBondAngle(EditContext& ctx, int32_t a, int32_t b, int32_t c);
void PrepareModifyDihedralAngle(EditContext& ctx, int32_t a, int32_t b, int32_t c, int32_t d);

// ---- Align Four Atoms ----

// Moves the second molecule so that its pair lies on the line of the first molecule's pair;
// refuses with two Worksheet lines unless one pair lies in each molecule.
void AlignFourAtoms(EditContext& ctx, int32_t atom1, int32_t atom2, int32_t atom3, int32_t atom4);

// ---- The Angle / Length Modification Panel (TForm17) ----

// Starts the operation the dispatcher has just set up (atoms, bars and boxes already in
// ctx.edit.panel): captures the operation, pivot, frame and group, and shows the panel.
void Form17SetUp(EditContext& ctx, PanelOperation operation);
// The angle bar (ScrollBar1) and the length bar (ScrollBar2) moved to a new position.
void Form17ScrollBar1Change(EditContext& ctx, int position);
void Form17ScrollBar2Change(EditContext& ctx, int position);
// "Apply" (and closing the panel by its frame): keeps the moved atoms, writes them into the
// structure text, resets the panel state and hides it.
void Form17ExecApply(EditContext& ctx);
// "Cancel": moves the group back by the totals, resets the panel state and hides it.
void Form17Button2Click(EditContext& ctx);
// currentValue := the unsigned dihedral of atom1 to atom4, in radians.
void Form17CalcDihedralAngle(EditContext& ctx);
// A rebuild while the panel is shown: the operation ends without moving anything.
void Form17ModelRebuilt(EditContext& ctx);

}  // namespace vexel
