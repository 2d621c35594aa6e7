#pragma once
// Group moves: the walk that collects the atoms on one side of a bond, the set-up routines of
// the group and modify edits with their frames, Align Four Atoms, and the rules of the Angle /
// Length Modification Panel (TForm17) that carries a prepared move out step by step.
//
// Atom numbers are 1-based serials. The walk fills Molecule::GroupMemberList and
// ctx.edit.group (NonGroupMemberList, the frame, the cyclic flags); the set-up routines change
// no coordinates. Only the moves that keep their result (Align Four Atoms, the panel's Apply)
// take the undo copy and write the new coordinates into the structure text.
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
// ctx.edit.panel): captures the operation, its atoms, pivot, frame and group, and shows the
// panel. An operation still under way with moved atoms is kept first, as Apply keeps it. The
// steps and Cancel act on what was captured here, whatever the menu marks say meanwhile.
void Form17SetUp(EditContext& ctx, PanelOperation operation);
// The angle bar (ScrollBar1) and the length bar (ScrollBar2) moved to a new position.
void Form17ScrollBar1Change(EditContext& ctx, int position);
void Form17ScrollBar2Change(EditContext& ctx, int position);
// "Apply" (and closing the panel by its frame): keeps the moved atoms, resets the panel state
// and hides it. When atoms moved, the undo copy of the text before the move is taken first
// ("Undo -- " and the operation's name) and the new coordinates are written into the structure
// text; a coordinate that no longer fits its columns is refused with a message and the group
// moves back as with Cancel.
void Form17ExecApply(EditContext& ctx);
// "Cancel": moves the group back by the totals, resets the panel state and hides it.
void Form17Button2Click(EditContext& ctx);
// currentValue := the unsigned dihedral of atom1 to atom4, in radians.
void Form17CalcDihedralAngle(EditContext& ctx);
// A rebuild while the panel is shown: the operation ends without moving anything.
void Form17ModelRebuilt(EditContext& ctx);
// The drawing geometry of the bonds a step moved: those at atom1 or atom2 (the length row), at
// atom2 or a group member (bond and dihedral turns), at atom3 or a group member (angle changes);
// the atoms are those of the operation as it was set up.
void Form17RecalcGroup1Bond(EditContext& ctx);
void Form17RecalcGroup1Bond2(EditContext& ctx);
void Form17RecalcGroup1Bond3(EditContext& ctx);

}  // namespace vexel
