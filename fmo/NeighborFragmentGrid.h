#pragma once
// A cell grid over the member atoms of the FMO fragments, for the distance tests of the
// neighbouring-fragment finder: each entry is one position of one fragment's list, so an atom
// listed by two fragments is found for both. Built once per search in linear time.
#include <cmath>
#include <cstdint>
#include <vector>

namespace vexel {

class NeighborFragmentGrid {
public:
    struct Entry {
        double x = 0, y = 0, z = 0;
        int32_t frag = 0;  // 0-based fragment
        int32_t pos = 0;   // 0-based position in its list
    };

    // members[f] holds 1-based atom numbers already checked against the coordinate arrays.
    // `cell` is the side of a cell in Angstrom; it grows when the box would need too many cells.
    NeighborFragmentGrid(const std::vector<std::vector<int32_t>>& members, const std::vector<double>& x,
                         const std::vector<double>& y, const std::vector<double>& z, double cell);

    // Every entry within `radius` (inclusive) of (px, py, pz): visit(entry, squared distance).
    template <class Visit>
    void ForEachWithin(double px, double py, double pz, double radius, Visit&& visit) const {
        if (entries_.empty()) return;
        const double r2 = radius * radius;
        int lo[3], hi[3];
        const double p[3] = {px, py, pz};
        for (int a = 0; a < 3; ++a) {
            lo[a] = CellOf(p[a] - radius, a);
            hi[a] = CellOf(p[a] + radius, a);
        }
        for (int cz = lo[2]; cz <= hi[2]; ++cz)
            for (int cy = lo[1]; cy <= hi[1]; ++cy) {
                const size_t row = (static_cast<size_t>(cz) * dims_[1] + static_cast<size_t>(cy)) * dims_[0];
                const size_t first = start_[row + static_cast<size_t>(lo[0])];
                const size_t last = start_[row + static_cast<size_t>(hi[0]) + 1];
                for (size_t k = first; k < last; ++k) {
                    const Entry& e = entries_[k];
                    const double dx = e.x - px, dy = e.y - py, dz = e.z - pz;
                    const double d2 = dx * dx + dy * dy + dz * dz;
                    if (d2 <= r2) visit(e, d2);
                }
            }
    }

    size_t size() const { return entries_.size(); }

private:
    int CellOf(double v, int axis) const {
        const double c = std::floor((v - origin_[axis]) / cell_);
        if (!(c > 0)) return 0;  // also NaN
        const double top = static_cast<double>(dims_[axis] - 1);
        return c > top ? static_cast<int>(top) : static_cast<int>(c);
    }

    double origin_[3] = {0, 0, 0};
    double cell_ = 1;
    size_t dims_[3] = {1, 1, 1};
    std::vector<Entry> entries_;  // ordered by cell
    std::vector<size_t> start_;   // first entry of each cell, and one past the last
};

}  // namespace vexel
