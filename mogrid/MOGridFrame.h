#pragma once
// The frame of one engine run: atoms snapped to the grid (ties to even), the box of atom 0 and of
// every later atom that is not "Du", widened by the grid limit, the node counts and each atom's
// node. Grid parameters are values of the run, never globals shared between engines.
#include <cstdint>
#include <string>
#include <vector>

#include "model/Molecule.h"
#include "results/GridFrame.h"

namespace vexel {

struct GridParams {
    int32_t GridLimit = 2;  // whole Angstrom
    int32_t GPPA = 16;      // nodes per axis of every octant table: points per Angstrom x GridLimit
    double GR = 0.125;      // Angstrom: GridLimit / GPPA
};
// The parameters from the two boxes' values (points per Angstrom, limit), all three together.
GridParams MakeGridParams(int32_t pointsPerAngstrom, int32_t gridLimit);

struct MOGridFrame {
    std::vector<double> GridAtomX, GridAtomY, GridAtomZ;
    double GridXmax = 0, GridXmin = 0, GridYmax = 0, GridYmin = 0, GridZmax = 0, GridZmin = 0;
    int32_t NumGridX = 0, NumGridY = 0, NumGridZ = 0;
    std::vector<int32_t> AtomGridIX, AtomGridIY, AtomGridIZ;

    int64_t NodeCount() const { return int64_t{NumGridX} * NumGridY * NumGridZ; }
    // The same box as the results' frame type (node 0 at the minimum corner, spacing gr).
    GridFrame Frame(double gr) const;
};

// CopyAtomCoordinates, ComputeGridBox and ComputeAtomGridIndices, with the node counts. False
// (problem says why) for a model without atoms or a box whose counts do not fit 32 bits.
bool PrepareMOGridFrame(const Molecule& mol, const GridParams& p, MOGridFrame& frame, std::string& problem);

// Index of node (i, j, k) in a grid stored x outermost, z innermost.
inline int64_t NodeIndex(const MOGridFrame& f, int64_t i, int64_t j, int64_t k) {
    return (i * f.NumGridY + j) * f.NumGridZ + k;
}

}  // namespace vexel
