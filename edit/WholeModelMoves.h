#pragma once
// Whole-model moves of the Utilities menu: the centring, a picked atom to the origin, the three
// mirror images and the forced movement of atoms near a coordinate plane, axis or the plane
// x = y onto it. Translations and snaps change the coordinates in place; mirror images rewrite
// the structure and rebuild it. Each moves the exact coordinate sets with the atoms.
#include <cstdint>

#include "edit/EditContext.h"

namespace vexel {

// "to Center": MoveToCenter, then a repaint. Nothing without atoms.
void Movetocenter1Click(EditContext& ctx);

// Shifts the model so that atom `atom` (1-based) sits at the origin; the pivot and the exact
// coordinate sets move with it. A number outside 1 to MaxAtmNum moves nothing.
void MoveSpecifiedAtomToCenter(EditContext& ctx, int64_t atom);
// "by Setting Specified Atom to Origin": the atom picked by the last click.
void Movespecifiedatomtocenter1Click(EditContext& ctx);

// The mirror images: z, x or y changes sign, the pivot becomes the origin, and the model is
// rebuilt from edit HETATM records and the CONECT lines of the last build. No undo copy. A
// coordinate that would not fit the records refuses the mirror with a message.
enum class MirrorPlane { XY, YZ, ZX };
void ReflectInPlane(EditContext& ctx, MirrorPlane plane);
void ConvertToEnantiomer(EditContext& ctx);  // in the XY plane
void ReflectInYZPlane(EditContext& ctx);
void ReflectInZXPlane(EditContext& ctx);

// Every atom within ApproximityCriterion (strictly) of the plane, axis or plane x = y is put
// onto it; then the bond geometry follows. One atom goes to the origin.
enum class SnapTarget { XYPlane, XZPlane, YZPlane, XAxis, YAxis, ZAxis, YXLine };
void Snap(EditContext& ctx, SnapTarget target);
void SnapToXYPlane(EditContext& ctx);
void SnapToXZPlane(EditContext& ctx);
void SnapToYZPlane(EditContext& ctx);
void SnapToXAxis(EditContext& ctx);
void SnapToYAxis(EditContext& ctx);
void SnapToZAxis(EditContext& ctx);
void SnapToYXLine(EditContext& ctx);

}  // namespace vexel
