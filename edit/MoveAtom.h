#pragma once
// The rules of the Move Atom window (TForm19): three scroll bars shift one atom along x, y and
// z in steps of 0.01 Angstrom per bar unit, relative to each bar's last position; Apply keeps
// the shift (and writes it into the structure text), Cancel takes it back. The state is
// ctx.edit.moveAtom; the window mirrors it.
#include <cstdint>

#include "edit/EditContext.h"

namespace vexel {

// The Edit Tool Box's start: a fresh move of `atom`, whatever move was under way; shows the window.
void StartMoveAtom(EditContext& ctx, int32_t atom);

// ScrollBar1Change to ScrollBar3Change: axis 0, 1, 2 moved to `position`.
void Form19ScrollBarChange(EditContext& ctx, int axis, int position);
// The drawing geometry of the bonds at the moving atom.
void Form19RecalcBond(EditContext& ctx);
// "Apply": the shift is kept. When the atom moved, the undo copy of the text before the move is
// taken ("Undo -- Move Atom") and the new coordinates written into the text; a coordinate that
// does not fit its columns is refused with a message and the atom moves back.
void Form19Button1Click(EditContext& ctx);
// "Cancel": the atom back by the totals.
void Form19Button2Click(EditContext& ctx);
// A rebuild of the model (edit, undo, load) rebuilt the atom from the text: a move under way ends
// without moving anything, and the window hides.
void MoveAtomModelRebuilt(EditContext& ctx);

}  // namespace vexel
