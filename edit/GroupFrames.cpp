// The frames of the group moves and the set-up routines that prepare each group edit: the
// moving atoms first, then the frame whose y axis is the bond the move refers to.
#include <cmath>

#include "edit/EditCycle.h"
#include "edit/GroupFrameMath.h"
#include "edit/GroupMoves.h"
#include "edit/Measuring.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// The model coordinates of atom n; the origin for a number that names no atom, so that a set-up
// on a bad number computes a harmless frame instead of reading outside the arrays.
Vec3 PositionOf(const Molecule& mol, int32_t n) {
    return IsModelAtom(mol, n) ? ModelPosition(mol, n) : Vec3{};
}

// An angle that is not a number becomes 0 with its Worksheet line.
double NumberOrZero(EditContext& ctx, double angle, const char* name) {
    if (!std::isnan(angle)) return angle;
    ctx.log.Add(std::string(name) + " was set to 0.0");
    return 0;
}

// The axis part of the frame, for d = P(to) - P(from).
void SetAxisFrame(EditContext& ctx, int32_t from, int32_t to) {
    GroupFrame& f = ctx.edit.group.Frame;
    const AxisAngles axis = AxisAnglesOf(PositionOf(ctx.mol, to) - PositionOf(ctx.mol, from));
    f.thetaGSign = axis.thetaGSign;
    f.thetaG = NumberOrZero(ctx, axis.thetaG, "thetaG");
    f.phiG = NumberOrZero(ctx, axis.phiG, "phiG");
}

void OnlyMember(EditContext& ctx, int32_t n) {
    ctx.mol.GroupMemberList.Clear();
    ctx.edit.group.NonGroupMemberList.Clear();
    ctx.mol.GroupMemberList.Add(IntToStr(n));
}

// The side of b for the bond a-b; every other atom when a is a hydrogen (a terminal atom has no
// side of its own to keep still).
void SideOfBond(EditContext& ctx, int32_t a, int32_t b) {
    if (IsModelAtom(ctx.mol, a) && ctx.mol.AtomSymbol[static_cast<size_t>(a - 1)] == "H")
        SetGroupToAllOtherAtoms(ctx, a, b);
    else
        FindGroupMember(ctx, a, b);
}

// A set-up on a number that names no atom prepares an empty group, so that no earlier group is
// moved in its place.
bool AllModelAtoms(EditContext& ctx, std::initializer_list<int32_t> atoms) {
    for (int32_t n : atoms)
        if (!IsModelAtom(ctx.mol, n)) {
            ctx.mol.GroupMemberList.Clear();
            ctx.edit.group.NonGroupMemberList.Clear();
            ctx.edit.group.Frame = GroupFrame{};
            return false;
        }
    return true;
}

}  // namespace

void CalcGroupAngles2(EditContext& ctx, int32_t a, int32_t b) { SetAxisFrame(ctx, a, b); }

void CalcGroupAngles3(EditContext& ctx, int32_t a, int32_t b, int32_t c) {
    SetAxisFrame(ctx, b, c);
    GroupFrame& f = ctx.edit.group.Frame;
    const Vec3 u = FrameTransform(f.thetaG, f.phiG, f.thetaGSign).ToFrame(PositionOf(ctx.mol, a) - PositionOf(ctx.mol, b));
    f.kappaGSign = u.x > 0 ? -1 : 1;
    double q = std::sqrt(u.x * u.x + u.z * u.z);
    if (q == 0) q = 0.0001;
    f.kappaG = NumberOrZero(ctx, ArcCosClamped(u.z / q), "kappaG");
}

void PrepareMoveGroupAlongBond(EditContext& ctx, int32_t a, int32_t b) {
    if (!AllModelAtoms(ctx, {a, b})) return;
    SideOfBond(ctx, a, b);
    ctx.mol.GroupMemberList.Add(IntToStr(b));
    CalcGroupAngles2(ctx, a, b);
}

void PrepareRotateGroupAroundBond(EditContext& ctx, int32_t a, int32_t b) {
    if (!AllModelAtoms(ctx, {a, b})) return;
    SideOfBond(ctx, a, b);
    CalcGroupAngles2(ctx, a, b);
}

void PrepareMoveGroupWithAngleChange(EditContext& ctx, int32_t a, int32_t b, int32_t c) {
    if (!AllModelAtoms(ctx, {a, b, c})) return;
    FindGroupMember(ctx, b, c);
    ctx.mol.GroupMemberList.Add(IntToStr(c));
    CalcGroupAngles3(ctx, a, b, c);
}

void PrepareModifyBondLength(EditContext& ctx, int32_t a, int32_t b) {
    if (!AllModelAtoms(ctx, {a, b})) return;
    OnlyMember(ctx, b);
    CalcGroupAngles2(ctx, a, b);
}

void PrepareModifyBondAngle(EditContext& ctx, int32_t a, int32_t b, int32_t c) {
    if (!AllModelAtoms(ctx, {a, b, c})) return;
    OnlyMember(ctx, c);
    CalcGroupAngles3(ctx, a, b, c);
}

void PrepareModifyDihedralAngle(EditContext& ctx, int32_t a, int32_t b, int32_t c, int32_t d) {
    if (!AllModelAtoms(ctx, {a, b, c, d})) return;
    OnlyMember(ctx, d);
    CalcGroupAngles2(ctx, b, c);
}

}  // namespace vexel
