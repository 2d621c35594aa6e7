#pragma once
// The readouts of the three measuring modes: one Worksheet line with the distance, bond angle or
// dihedral angle of the clicked atoms, taken from the coordinates the view shows.
#include <cstdint>

#include "edit/EditContext.h"
#include "edit/EditGeometry.h"

namespace vexel {

// The model position of atom n (1-based); the caller has checked that it exists.
Vec3 ModelPosition(const Molecule& mol, int32_t n);

// The position the view shows: the running normal-mode frame, else the PES scan point shown,
// else the model.
Vec3 ShownPosition(const EditContext& ctx, int32_t n);

// "Interatomic Distance #a - #b = d Angstrom" and its two sisters. Atoms that are not in the
// model give no line.
void InteratomicDistanceReadout(EditContext& ctx, int32_t a, int32_t b);
void BondAngleReadout(EditContext& ctx, int32_t a, int32_t b, int32_t c);
void DihedralAngleReadout(EditContext& ctx, int32_t a, int32_t b, int32_t c, int32_t d);

}  // namespace vexel
