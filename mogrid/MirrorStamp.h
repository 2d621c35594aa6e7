#pragma once
// Adding one atom's share of an orbital into the grid: each component's octant table, times its
// coefficient, at the eight mirror images of every table node around the atom's node, with the
// sign (-1)^power of each mirrored axis. A component is absent on a plane or axis where its offset
// is 0 along an axis of positive power (its value is zero there), so those table nodes are never
// read. The cube of half-width GPPA - 1 around the atom is updated, each node once.
#include <cstdint>
#include <vector>

#include "mogrid/MOGridFrame.h"
#include "mogrid/OctantTable.h"

namespace vexel {

struct StampComponent {
    const OctantTable* table = nullptr;
    Powers powers;
    double coefficient = 0;
};

// Adds the components, in list order, at atom's node of frame into grid (NodeCount values). The
// frame keeps every stamped node inside the grid for an atom that took part in the box; the
// caller checks that the tables hold gppa nodes per axis.
void StampAtom(std::vector<double>& grid, const MOGridFrame& frame, int32_t atom, int32_t gppa,
               const std::vector<StampComponent>& components);

}  // namespace vexel
