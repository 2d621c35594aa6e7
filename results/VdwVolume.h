#pragma once
// Calculations > "Van der Waals Volume": the volume of the union of the atoms' van der Waals
// spheres, approximated as the sum of the spheres less the two caps of every bonded pair whose
// spheres overlap, written to the Worksheet.
#include "model/ModelContext.h"

namespace vexel {

struct VdwVolumeResult {
    bool Computed = false;       // false: two bonded atoms stand at one point
    double Volume = 0;           // Angstrom**3
    bool IsolatedAtom = false;   // some atom has no bond, so its overlaps are not removed
};

// On the model's atoms and neighbour table, with the most precise coordinates it has.
VdwVolumeResult ComputeVdwVolume(ModelContext& ctx);

}  // namespace vexel
