#include "edit/MoveAtom.h"

#include <cmath>

#include "edit/BondGeometry.h"
#include "edit/CoordinateText.h"
#include "edit/EditCycle.h"
#include "platform/Text.h"

namespace vexel {

namespace {

double& Coordinate(Molecule& mol, int32_t atom, int axis) {
    const size_t i = static_cast<size_t>(atom - 1);
    return axis == 0 ? mol.AtomX[i] : axis == 1 ? mol.AtomY[i] : mol.AtomZ[i];
}

// Steps, totals, last positions, bars and fields back to zero; the last positions first, so that
// a bar set to 0 afterwards moves nothing.
void ZeroMove(MoveAtomState& w) {
    w.MoveAtomStep = {0, 0, 0};
    w.MoveAtomTotal = {0, 0, 0};
    w.MoveAtomLastPos = {0, 0, 0};
    w.ScrollBarPosition = {0, 0, 0};
    w.EditText = {"0.0", "0.0", "0.0"};
    w.AtomMoved = false;
}

// The move is over: no atom moves any more and the window hides.
void EndMove(EditContext& ctx) {
    MoveAtomState& w = ctx.edit.moveAtom;
    ctx.menu.ShowCoordinateAxis1.Checked = false;
    w.MoveAtomFinished = true;
    ZeroMove(w);
    if (ctx.edit.windows.HideMoveAtom) ctx.edit.windows.HideMoveAtom();
}

void MoveBack(EditContext& ctx) {
    MoveAtomState& w = ctx.edit.moveAtom;
    if (!IsModelAtom(ctx.mol, w.MoveAtomIndex)) return;
    for (int axis = 0; axis < 3; ++axis)
        Coordinate(ctx.mol, w.MoveAtomIndex, axis) -= w.MoveAtomTotal[static_cast<size_t>(axis)];
    Form19RecalcBond(ctx);
}

// Keeps a moved atom where it is: the undo copy of the text before the move, then its new
// coordinates into the text. A coordinate that does not fit its columns moves it back instead.
void KeepMovedAtom(EditContext& ctx) {
    MoveAtomState& w = ctx.edit.moveAtom;
    const int32_t a = w.MoveAtomIndex;
    if (!w.AtomMoved || !IsModelAtom(ctx.mol, a)) return;
    if (FirstUnwritableAtom(ctx.mol, {a}) != 0) {
        RefuseEditRecord(ctx, static_cast<size_t>(a));
        MoveBack(ctx);
        return;
    }
    TakeUndoCopy(ctx, "Move Atom");
    WriteCoordinatesIntoText(ctx.mol, {a});
}

}  // namespace

void StartMoveAtom(EditContext& ctx, int32_t atom) {
    MoveAtomState& w = ctx.edit.moveAtom;
    // An atom moved by a move still under way keeps its place, in the text as well.
    if (!w.MoveAtomFinished) KeepMovedAtom(ctx);
    w.MoveAtomIndex = atom;
    ZeroMove(w);
    w.MoveAtomLastIndex = atom;
    w.MoveAtomFinished = false;
    if (ctx.edit.windows.ShowMoveAtom) ctx.edit.windows.ShowMoveAtom();
}

void Form19ScrollBarChange(EditContext& ctx, int axis, int position) {
    if (axis < 0 || axis > 2) return;
    MoveAtomState& w = ctx.edit.moveAtom;
    const size_t k = static_cast<size_t>(axis);
    w.ScrollBarPosition[k] = position;
    // 1, 2
    const double step = (position - w.MoveAtomLastPos[k]) / 100;
    w.MoveAtomStep[k] = step;
    w.MoveAtomTotal[k] += step;
    if (std::fabs(w.MoveAtomTotal[k]) < 0.01) w.MoveAtomTotal[k] = 0;
    w.EditText[k] = FloatToStr(w.MoveAtomTotal[k]);
    // 3: the atom has left the coordinates an exact source gave it, even if the move is abandoned.
    if (step != 0 && IsModelAtom(ctx.mol, w.MoveAtomIndex)) {
        Coordinate(ctx.mol, w.MoveAtomIndex, axis) += step;
        w.AtomMoved = true;
        ctx.session.HasGamessPreciseCoords = false;
        ctx.mol.HasInputCoords = false;
        ctx.session.FromUTChemOutput = false;
    }
    // 4, 5
    w.MoveAtomLastPos[k] = position;
    Form19RecalcBond(ctx);
    RefreshLocalStructureViewer1(ctx);
    ctx.Paint();
    SearchCloselyLocatedAtomsAgain(ctx);
}

void Form19RecalcBond(EditContext& ctx) {
    const int32_t a = ctx.edit.moveAtom.MoveAtomIndex;
    RecalcMovedBonds(ctx.mol, [a](int32_t p, int32_t q) { return p == a || q == a; });
}

void Form19Button1Click(EditContext& ctx) {
    KeepMovedAtom(ctx);
    EndMove(ctx);
    ctx.session.HasGamessPreciseCoords = false;
    ctx.mol.HasInputCoords = false;
    ctx.session.FromUTChemOutput = false;
    RefreshLocalStructureViewer1(ctx);
    ctx.Paint();
}

void Form19Button2Click(EditContext& ctx) {
    MoveBack(ctx);
    EndMove(ctx);
    MakeOneMolecule(ctx);
    RefreshLocalStructureViewer1(ctx);
    ctx.Paint();
    SearchCloselyLocatedAtomsAgain(ctx);
}

void MoveAtomModelRebuilt(EditContext& ctx) {
    if (!ctx.edit.moveAtom.MoveAtomFinished) EndMove(ctx);
}

}  // namespace vexel
