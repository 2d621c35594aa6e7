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

// Adds the components at atom's node of frame into grid (NodeCount values). At each table node
// the components are first summed by the parity of their powers, and the images are written from
// those sums. The frame keeps every stamped node inside the grid for an atom that took part in
// the box; an atom whose cube would reach past the grid, a table that does not hold gppa nodes per
// axis or a grid of another size is not stamped at all (false).
bool StampAtom(std::vector<double>& grid, const MOGridFrame& frame, int32_t atom, int32_t gppa,
               const std::vector<StampComponent>& components);

// One atom of a whole stamping run.
struct AtomStamp {
    int32_t atom = 0;
    std::vector<StampComponent> components;
};
// StampAtom for every entry, in list order at every node, the grid split into x slabs over up to
// maxThreads threads (0: up to 4, as the machine has cores); the result does not depend on the
// number of threads. Returns the number of entries that were not stamped (see StampAtom).
int32_t StampAtoms(std::vector<double>& grid, const MOGridFrame& frame, int32_t gppa,
                   const std::vector<AtomStamp>& atoms, int maxThreads = 0);

}  // namespace vexel
