#pragma once
// The drawing geometry of bonds whose atoms moved: length and the two cylinder angles.
#include <cstdint>
#include <functional>

#include "model/Molecule.h"

namespace vexel {

// For every bond j of BondList: BondMoved[j] := moved(first end, second end) (serials); for a
// moved bond with e = P(second) - P(first): BondLength := |e|, BondAngles row 0 := arccos(e.z /
// L) and row 1 := arccos(e.x / R), negated when e.y < 0, in degrees (L = |e| and R = |(e.x,
// e.y)|, each 0.0001 when exactly 0). Other bonds keep their values.
void RecalcMovedBonds(Molecule& mol, const std::function<bool(int32_t, int32_t)>& moved);

}  // namespace vexel
