#pragma once
// Moving and turning the second molecule one step at a time, as the positioning window "Adjust
// Position/Tilting Angles" asks, and the bonds and structure text that follow a move.
#include <cstdint>
#include <vector>

#include "model/ModelContext.h"

namespace vexel {

// Indices of SecondAdjustMode, in its storage order.
enum SecondAdjustKind { kShiftX = 0, kShiftY = 1, kShiftZ = 2, kTurnY = 3, kTurnX = 4, kTurnZ = 5 };

// Applies the last positioning step to every atom of the second molecule: the first flag set of
// SecondAdjustMode, examined as shift x, y, z, turn about x, y, z, picks the step; turns go about
// the pivot. Ends with Recalc2ndMolecule. A step that would carry a coordinate beyond the fixed
// columns of structure text is refused with a Worksheet line and moves nothing; returns false
// then, and when no flag is set.
bool AdjustSecondPDB(ModelContext& ctx);

// Recomputes length and drawing angles of every bond that touches the second molecule and
// rewrites ExtractedPdb from the current coordinates and the regular CONECT lines, so later
// edits and the undo copy see the moved molecule.
void Recalc2ndMolecule(ModelContext& ctx);

// The least of the positioning window that its steps need: the coordinates of the second
// molecule saved when the window opened, restored by its "Cancel" button.
struct SavedSecondCoordinates {
    int32_t First = 0;  // FirstMaxAtmNum when they were saved
    std::vector<double> X, Y, Z;
};
SavedSecondCoordinates SaveSecondCoordinates(const Molecule& mol);
void CancelPositioning(ModelContext& ctx, const SavedSecondCoordinates& saved);

// Whether atoms FirstMaxAtmNum .. MaxAtmNum-1 stand elsewhere than when they were saved (or the
// model is another one).
bool SecondCoordinatesMoved(const Molecule& mol, const SavedSecondCoordinates& saved);
// Closing the window by its frame keeps the moved atoms like "Apply"; the full-precision copies
// then no longer describe the model, so their flags are cleared when anything moved.
void ClosePositioningByFrame(ModelContext& ctx, const SavedSecondCoordinates& saved);

// One change of a scroll bar of the positioning window: ScrollBar1 to ScrollBar3 shift along x,
// y, z by change / 100 Angstrom (/ 1000 with "Fine Adjustment") and move the pivot with it;
// ScrollBar4 to ScrollBar6 turn about x, y, z by change degrees (tenths with "Fine Adjustment"),
// accumulated in SecondTiltX, SecondTiltY, SecondTiltZ (the y step and its sum stored negated,
// so that every bar turns right-handedly). A pivot coordinate within 0.001 Angstrom of 0 and a
// sum within 0.1 degree of 0 become exactly 0. Then AdjustSecondPDB and a redraw.
void PositioningScrollBarChange(ModelContext& ctx, int scrollBar, int change, bool fineAdjustment);

}  // namespace vexel
