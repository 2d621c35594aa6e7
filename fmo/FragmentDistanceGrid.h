#pragma once
// One spatial index over the FMO fragments: each fragment's bounding sphere (centre of its
// members' box, radius to the farthest member) filed in a uniform cell grid, so that the
// fragments near a point are found without walking every fragment. Built once per question
// from the coordinates of that moment; it does not follow later edits.
#include <cstdint>
#include <vector>

#include "model/Molecule.h"

namespace vexel {

struct FragmentSphere {
    double x = 0, y = 0, z = 0, r = 0;
    bool empty = true;  // no member inside 1..MaxAtmNum
};

class FragmentDistanceGrid {
public:
    // Fragments 0 .. count - 1 of `frags` (member serials, 1-based); members outside the model
    // are skipped. cellSize <= 0 picks a size from the largest sphere.
    FragmentDistanceGrid(const Molecule& mol, const std::vector<std::vector<int32_t>>& frags, int count,
                         double cellSize = 0);

    int Count() const { return static_cast<int>(spheres_.size()); }
    const FragmentSphere& Sphere(int k) const { return spheres_[static_cast<size_t>(k)]; }

    // Every fragment (0-based, ascending) whose sphere comes within `reach` of (x, y, z): a
    // superset of the fragments with a member closer than `reach`. `out` is replaced.
    void FragmentsNear(double x, double y, double z, double reach, std::vector<int>& out) const;

private:
    std::vector<FragmentSphere> spheres_;
    double cell_ = 1, ox_ = 0, oy_ = 0, oz_ = 0;
    int nx_ = 0, ny_ = 0, nz_ = 0;
    std::vector<int> cellStart_, cellItems_;  // fragments per cell, compressed rows
    mutable std::vector<uint32_t> stamp_;
    mutable uint32_t round_ = 0;
    int CellIndex(int i, int j, int k) const { return (k * ny_ + j) * nx_ + i; }
};

}  // namespace vexel
