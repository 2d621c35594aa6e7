// The rules of the Angle / Length Modification Panel (TForm17): each change of a scroll bar
// moves the prepared group by the change since the last position, in the frame captured when
// the operation was set up; Cancel turns or shifts it back by the totals; Apply keeps it.
#include <algorithm>
#include <cmath>
#include <vector>

#include "edit/BondGeometry.h"
#include "edit/CoordinateText.h"
#include "edit/EditCycle.h"
#include "edit/GroupFrameMath.h"
#include "edit/GroupMoves.h"
#include "edit/Measuring.h"
#include "platform/Text.h"

namespace vexel {

namespace {

bool IsLengthRow(PanelOperation op) {
    return op == PanelOperation::MoveGroupAlongBond || op == PanelOperation::ModifyBondLength;
}
bool IsBondRotation(PanelOperation op) {
    return op == PanelOperation::RotateGroupAroundBond || op == PanelOperation::RotateSelectedGroup;
}
bool IsAngleChange(PanelOperation op) {
    return op == PanelOperation::MoveGroupWithAngleChange || op == PanelOperation::ModifyBondAngle;
}
bool IsDihedralChange(PanelOperation op) { return op == PanelOperation::ModifyDihedralAngle; }

// The name the Undo item gives the operation.
const char* OperationName(PanelOperation op) {
    switch (op) {
        case PanelOperation::MoveGroupAlongBond: return "Move Group Along Bond";
        case PanelOperation::ModifyBondLength: return "Modify Bond Length";
        case PanelOperation::RotateGroupAroundBond: return "Rotate Group Around Bond";
        case PanelOperation::RotateSelectedGroup: return "Rotate Selected Group";
        case PanelOperation::MoveGroupWithAngleChange: return "Move Group with Angle Change";
        case PanelOperation::ModifyBondAngle: return "Modify Bond Angle";
        case PanelOperation::ModifyDihedralAngle: return "Modify Dihedral Angle";
        case PanelOperation::None: break;
    }
    return "Move Group";
}

void Put(Molecule& mol, int32_t n, const Vec3& v) {
    const size_t i = static_cast<size_t>(n - 1);
    mol.AtomX[i] = v.x;
    mol.AtomY[i] = v.y;
    mol.AtomZ[i] = v.z;
}

void ResetRunningTotals(AnglePanelState& p) {
    p.GroupMoveLastPos = 0;
    p.GroupMoveTotalShift = {0, 0, 0};
    p.GroupMoveTotalAngle = 0;
    p.GroupMoveTotalLength = 0;
}

void ShowPanel(EditContext& ctx) {
    ctx.edit.panel.Visible = true;
    if (ctx.edit.windows.ShowAnglePanel) ctx.edit.windows.ShowAnglePanel();
}

// The operation is over: nothing is captured any more and the panel hides.
void EndOperation(EditContext& ctx) {
    AnglePanelState& p = ctx.edit.panel;
    ResetRunningTotals(p);
    p.Operation = PanelOperation::None;
    p.Atoms = {0, 0, 0, 0};
    p.PivotAtom = 0;
    p.Group.clear();
    p.AtomsMoved = false;
    p.Visible = false;
    if (ctx.edit.windows.HideAnglePanel) ctx.edit.windows.HideAnglePanel();
}

// Every captured group atom: v := pivot + FromFrame(turn(ToFrame(P - pivot))).
template <class Turn>
void TurnGroup(EditContext& ctx, const Turn& turn) {
    AnglePanelState& p = ctx.edit.panel;
    Molecule& mol = ctx.mol;
    if (!IsModelAtom(mol, p.PivotAtom)) return;
    const Vec3 pivot = ModelPosition(mol, p.PivotAtom);
    const FrameTransform frame(p.Frame);
    for (int32_t n : p.Group) {
        if (!IsModelAtom(mol, n)) continue;
        Put(mol, n, pivot + frame.FromFrame(turn(frame, frame.ToFrame(ModelPosition(mol, n) - pivot))));
        p.AtomsMoved = true;
    }
}

// The turn by alpha of the captured angle operation, with its bond recomputation.
void TurnByAngle(EditContext& ctx, double alpha) {
    const PanelOperation op = ctx.edit.panel.Operation;
    if (IsBondRotation(op) || IsDihedralChange(op)) {
        const TurnAboutY turn(alpha);
        TurnGroup(ctx, [&turn](const FrameTransform&, const Vec3& v) { return turn(v); });
        Form17RecalcGroup1Bond2(ctx);
        if (IsDihedralChange(op)) Form17CalcDihedralAngle(ctx);
    } else if (IsAngleChange(op)) {
        const TurnInYZ turn(alpha);
        TurnGroup(ctx, [&turn](const FrameTransform& f, const Vec3& v) { return f.InverseKappa(turn(f.Kappa(v))); });
        Form17RecalcGroup1Bond3(ctx);
    }
}

void ShiftGroup(EditContext& ctx, const Vec3& s) {
    AnglePanelState& p = ctx.edit.panel;
    Molecule& mol = ctx.mol;
    for (int32_t n : p.Group) {
        if (!IsModelAtom(mol, n)) continue;
        Put(mol, n, ModelPosition(mol, n) + s);
        p.AtomsMoved = true;
    }
    Form17RecalcGroup1Bond(ctx);
}

// The group back to where the operation began, by the totals.
void MoveBack(EditContext& ctx) {
    const AnglePanelState& p = ctx.edit.panel;
    if (IsLengthRow(p.Operation))
        ShiftGroup(ctx, {-p.GroupMoveTotalShift[0], -p.GroupMoveTotalShift[1], -p.GroupMoveTotalShift[2]});
    else
        TurnByAngle(ctx, -p.GroupMoveTotalAngle);
}

// Marks the bonds with an end at `atom` or in the captured group and recomputes them.
void RecalcBondsAtAtomOrGroup(EditContext& ctx, int32_t atom) {
    const AnglePanelState& p = ctx.edit.panel;
    Molecule& mol = ctx.mol;
    std::vector<uint8_t> member(static_cast<size_t>(std::max(mol.MaxAtmNum, 0)) + 1, 0);
    for (int32_t n : p.Group)
        if (n >= 1 && static_cast<size_t>(n) < member.size()) member[static_cast<size_t>(n)] = 1;
    auto touches = [&](int32_t s) {
        return s == atom || (s >= 1 && static_cast<size_t>(s) < member.size() && member[static_cast<size_t>(s)]);
    };
    RecalcMovedBonds(mol, [&](int32_t a, int32_t b) { return touches(a) || touches(b); });
}

// Keeps the moved atoms: the undo copy of the text before the move, then the new coordinates
// into the text. False when a coordinate does not fit; the group is then back in place.
bool KeepMove(EditContext& ctx) {
    AnglePanelState& p = ctx.edit.panel;
    if (p.Operation == PanelOperation::None || !p.AtomsMoved) return true;
    if (const int32_t n = FirstUnwritableAtom(ctx.mol, p.Group)) {
        RefuseEditRecord(ctx, static_cast<size_t>(n));
        MoveBack(ctx);
        return false;
    }
    TakeUndoCopy(ctx, OperationName(p.Operation));
    WriteCoordinatesIntoText(ctx.mol, p.Group);
    return true;
}

// The resets of Apply: the coordinates no longer come from a calculation's exact output, and
// the model is one molecule again.
void ApplyResets(EditContext& ctx) {
    ctx.session.HasGamessPreciseCoords = false;
    ctx.mol.HasInputCoords = false;
    ctx.session.FromUTChemOutput = false;
    MakeOneMolecule(ctx);
}

}  // namespace

void Form17SetUp(EditContext& ctx, PanelOperation operation) {
    AnglePanelState& p = ctx.edit.panel;
    // The caller has set the new operation's value; moving an earlier group back must not touch it.
    const double value = p.currentValue;
    if (p.Operation != PanelOperation::None && p.AtomsMoved && KeepMove(ctx)) ApplyResets(ctx);
    p.currentValue = value;
    ResetRunningTotals(p);
    p.Operation = operation;
    p.Atoms = {p.atom1, p.atom2, p.atom3, p.atom4};
    const bool firstAtomPivot = IsLengthRow(operation) || IsBondRotation(operation);
    p.PivotAtom = firstAtomPivot ? p.atom1 : p.atom2;
    p.Frame = ctx.edit.group.Frame;
    p.Group.clear();
    p.Group.reserve(static_cast<size_t>(ctx.mol.GroupMemberList.Count()));
    for (const std::string& line : ctx.mol.GroupMemberList) {
        int32_t n = 0;
        if (TryStrToInt(line, n)) p.Group.push_back(n);
    }
    p.AtomsMoved = false;
    ShowPanel(ctx);
}

void Form17ScrollBar1Change(EditContext& ctx, int position) {
    AnglePanelState& p = ctx.edit.panel;
    p.ScrollBar1Position = position;
    // 1, 2
    const double degrees = p.CheckBox1 ? (position - p.GroupMoveLastPos) / 100.0 : position - p.GroupMoveLastPos;
    const double d = degrees * kEditPi / 180;
    p.currentValue += d;
    p.Edit3 = IsBondRotation(p.Operation) ? " ------" : FloatToStr(Degrees(p.currentValue));
    // 3
    p.GroupRotationAngle = d;
    p.GroupMoveTotalAngle += d;
    const double total = Degrees(p.GroupMoveTotalAngle);
    p.Edit1 = std::fabs(total) < 0.01 ? "0" : FloatToStr(total);
    // 4, 5
    if (!IsLengthRow(p.Operation)) TurnByAngle(ctx, d);
    p.GroupMoveLastPos = position;
    RefreshLocalStructureViewer1(ctx);
    ctx.Paint();
    SearchCloselyLocatedAtomsAgain(ctx);
}

void Form17ScrollBar2Change(EditContext& ctx, int position) {
    AnglePanelState& p = ctx.edit.panel;
    p.ScrollBar2Position = position;
    // 1, 2
    const double step = (position - p.GroupMoveLastPos) / (p.CheckBox1 ? 10000.0 : 100.0);
    p.GroupMoveTotalLength += step;
    p.currentValue += step;
    p.Edit2 = std::fabs(p.GroupMoveTotalLength) < 0.0001 ? "0" : FloatToStr(p.GroupMoveTotalLength);
    p.Edit3 = FloatToStr(p.currentValue);
    // 3: step times the unit vector atom1 -> atom2 of the captured frame.
    const Vec3 s = FrameTransform(p.Frame).FromFrame({0, step, 0});
    p.GroupMoveTotalShift[0] += s.x;
    p.GroupMoveTotalShift[1] += s.y;
    p.GroupMoveTotalShift[2] += s.z;
    // 4
    if (IsLengthRow(p.Operation)) ShiftGroup(ctx, s);
    p.GroupMoveLastPos = position;
    RefreshLocalStructureViewer1(ctx);
    ctx.Paint();
    SearchCloselyLocatedAtomsAgain(ctx);
}

void Form17ExecApply(EditContext& ctx) {
    const bool kept = KeepMove(ctx);
    if (kept) ApplyResets(ctx);
    EndOperation(ctx);
    RefreshLocalStructureViewer1(ctx);
    ctx.Paint();
}

void Form17Button2Click(EditContext& ctx) {
    MoveBack(ctx);
    EndOperation(ctx);
    RefreshLocalStructureViewer1(ctx);
    ctx.Paint();
    SearchCloselyLocatedAtomsAgain(ctx);
}

void Form17CalcDihedralAngle(EditContext& ctx) {
    AnglePanelState& p = ctx.edit.panel;
    const Molecule& mol = ctx.mol;
    for (int32_t n : {p.atom1, p.atom2, p.atom3, p.atom4})
        if (!IsModelAtom(mol, n)) return;
    p.currentValue = UnsignedDihedralRadians(ModelPosition(mol, p.atom1), ModelPosition(mol, p.atom2), ModelPosition(mol, p.atom3), ModelPosition(mol, p.atom4));
}

void Form17ModelRebuilt(EditContext& ctx) {
    // The arrays were rebuilt from the text, which never held the moves of this operation.
    const AnglePanelState& p = ctx.edit.panel;
    if (p.Operation != PanelOperation::None || p.Visible) EndOperation(ctx);
}

void Form17RecalcGroup1Bond(EditContext& ctx) {
    const int32_t a = ctx.edit.panel.Atoms[0], b = ctx.edit.panel.Atoms[1];
    RecalcMovedBonds(ctx.mol, [a, b](int32_t p, int32_t q) { return p == a || p == b || q == a || q == b; });
}

void Form17RecalcGroup1Bond2(EditContext& ctx) { RecalcBondsAtAtomOrGroup(ctx, ctx.edit.panel.Atoms[1]); }

void Form17RecalcGroup1Bond3(EditContext& ctx) { RecalcBondsAtAtomOrGroup(ctx, ctx.edit.panel.Atoms[2]); }

}  // namespace vexel
