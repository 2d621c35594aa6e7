#pragma once
#include "model/ModelContext.h"

namespace vexel {

// Shifts the model so that the centre of the bounding box of its atoms is the origin (dummy
// atoms "Du" left out, except the first atom, which always counts); the exact coordinate sets
// that are valid (InputX/Y/Z, the GAMESS precise coordinates) and the pivot move with it. One
// atom is put at the origin, its exact coordinates with it; the pivot then stays.
void MoveToCenter(ModelContext& ctx);

// With at least two atoms, sets the zoom EyeZdiff to 2.5 times the largest absolute coordinate
// of the model's bounding box, the box of the centring (a far dummy atom does not zoom out).
void AutoZoomToModel(ModelContext& ctx);

// The zoom scroll bar ScrollBar1: sets its position; when the position changes, its change rule
// takes it as the new EyeZdiff, sets the hint "Zoom : " and the position, and redraws.
void SetZoomScrollBarPosition(ModelContext& ctx, int position);

}  // namespace vexel
