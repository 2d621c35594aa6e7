// Stand-ins for the group moves until their real files arrive: each keeps the contract the
// click dispatcher relies on (the lists and flags it reads exist and are left consistent, the
// panel is shown and hidden through its hooks) and moves nothing.
#include "edit/GroupMoves.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// The set-ups below add to GroupMemberList after this, so a member left from an earlier selection
// would stay beside the new one unless both lists are emptied together.
void ClearLists(EditContext& ctx) {
    ctx.mol.GroupMemberList.Clear();
    ctx.edit.group.NonGroupMemberList.Clear();
}

// Visible is set before the hook runs, so a hook that reads the panel state finds it already
// shown. The hook may be unset, hence the test before the call.
void ShowPanel(EditContext& ctx) {
    ctx.edit.panel.Visible = true;
    if (ctx.edit.windows.ShowAnglePanel) ctx.edit.windows.ShowAnglePanel();
}

// Shared end of Apply, Cancel and a rebuild. Operation, group and totals are reset before the hide
// hook is called, so the hook finds a panel that is already closed.
void ClosePanel(EditContext& ctx) {
    AnglePanelState& p = ctx.edit.panel;
    p.Operation = PanelOperation::None;
    p.Group.clear();
    p.AtomsMoved = false;
    p.GroupMoveLastPos = 0;
    p.GroupMoveTotalShift = {0, 0, 0};
    p.GroupMoveTotalAngle = p.GroupMoveTotalLength = p.GroupRotationAngle = 0;
    p.Visible = false;
    if (ctx.edit.windows.HideAnglePanel) ctx.edit.windows.HideAnglePanel();
}

}  // namespace

// Clears IsCyclicGroup alone; IsCyclicGroup4Invert keeps its value, unlike in
// FindGroupMember4Invert.
void FindGroupMember(EditContext& ctx, int32_t, int32_t) {
    ctx.edit.group.IsCyclicGroup = false;
    ClearLists(ctx);
}

void FindGroupMember4Invert(EditContext& ctx, int32_t, int32_t, int32_t) {
    ctx.edit.group.IsCyclicGroup = ctx.edit.group.IsCyclicGroup4Invert = false;
    ClearLists(ctx);
}

void SetGroupToAllOtherAtoms(EditContext& ctx, int32_t, int32_t) { ClearLists(ctx); }

void CalcGroupAngles2(EditContext& ctx, int32_t, int32_t) { ctx.edit.group.Frame = GroupFrame{}; }

void CalcGroupAngles3(EditContext& ctx, int32_t, int32_t, int32_t) { ctx.edit.group.Frame = GroupFrame{}; }

// The Add must follow FindGroupMember, which empties the lists. With a = 3 and b = 7 the group
// ends up as the single entry "7".
void PrepareMoveGroupAlongBond(EditContext& ctx, int32_t a, int32_t b) {
    FindGroupMember(ctx, a, b);
    ctx.mol.GroupMemberList.Add(IntToStr(b));
    CalcGroupAngles2(ctx, a, b);
}

// Adds no b here: b lies on the axis of the turn, so a rotation about the bond leaves it in place.
void PrepareRotateGroupAroundBond(EditContext& ctx, int32_t a, int32_t b) {
    FindGroupMember(ctx, a, b);
    CalcGroupAngles2(ctx, a, b);
}

void PrepareModifyBondLength(EditContext& ctx, int32_t a, int32_t b) {
    ClearLists(ctx);
    ctx.mol.GroupMemberList.Add(IntToStr(b));
    CalcGroupAngles2(ctx, a, b);
}

// The bond that matters is b-c, so the selection runs from c's side and c itself is added
// afterwards; a serves only the frame.
void PrepareMoveGroupWithAngleChange(EditContext& ctx, int32_t a, int32_t b, int32_t c) {
    FindGroupMember(ctx, b, c);
    ctx.mol.GroupMemberList.Add(IntToStr(c));
    CalcGroupAngles3(ctx, a, b, c);
}

void PrepareModifyBondAngle(EditContext& ctx, int32_t a, int32_t b, int32_t c) {
    ClearLists(ctx);
    ctx.mol.GroupMemberList.Add(IntToStr(c));
    CalcGroupAngles3(ctx, a, b, c);
}

// The axis is the middle bond b-c, while d is the one atom listed.
void PrepareModifyDihedralAngle(EditContext& ctx, int32_t, int32_t b, int32_t c, int32_t d) {
    ClearLists(ctx);
    ctx.mol.GroupMemberList.Add(IntToStr(d));
    CalcGroupAngles2(ctx, b, c);
}

void AlignFourAtoms(EditContext& ctx, int32_t, int32_t, int32_t, int32_t) { ctx.Paint(); }

// The operation is stored first, so that the show hook can already read which one the panel
// serves.
void Form17SetUp(EditContext& ctx, PanelOperation operation) {
    ctx.edit.panel.Operation = operation;
    ShowPanel(ctx);
}

// Both bars write the same GroupMoveLastPos, so the field holds the position of whichever bar
// moved last.
void Form17ScrollBar1Change(EditContext& ctx, int position) { ctx.edit.panel.GroupMoveLastPos = position; }

void Form17ScrollBar2Change(EditContext& ctx, int position) { ctx.edit.panel.GroupMoveLastPos = position; }

void Form17ExecApply(EditContext& ctx) { ClosePanel(ctx); }

void Form17Button2Click(EditContext& ctx) { ClosePanel(ctx); }

void Form17CalcDihedralAngle(EditContext&) {}

void Form17ModelRebuilt(EditContext& ctx) {
    // Either sign of an open panel is enough. ClosePanel resets both, so a second rebuild does not
    // call the hide hook again.
    if (ctx.edit.panel.Operation != PanelOperation::None || ctx.edit.panel.Visible) ClosePanel(ctx);
}

}  // namespace vexel
