/*
 * Sorts the member atoms of the fragments into a uniform grid of cells, so that a radius query
 * looks only at nearby ones. The constructor gathers the entries and their bounding box, settles
 * the cell size, counts entries per cell, turns the counts into offsets and then reorders the
 * entries by cell. ForEachWithin depends on that layout: x varies fastest in the cell number, so a
 * run of cells along x is one contiguous stretch of entries_.
 */
#include "fmo/NeighborFragmentGrid.h"

#include <algorithm>
#include <limits>

namespace vexel {

NeighborFragmentGrid::NeighborFragmentGrid(const std::vector<std::vector<int32_t>>& members,
                                           const std::vector<double>& x, const std::vector<double>& y,
                                           const std::vector<double>& z, double cell) {
    size_t count = 0;
    for (const auto& list : members) count += list.size();
    entries_.reserve(count);
    double lo[3] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                    std::numeric_limits<double>::max()};
    double hi[3] = {-lo[0], -lo[1], -lo[2]};
    for (size_t f = 0; f < members.size(); ++f)
        for (size_t k = 0; k < members[f].size(); ++k) {
            const size_t i = static_cast<size_t>(members[f][k] - 1);
            Entry e{x[i], y[i], z[i], static_cast<int32_t>(f), static_cast<int32_t>(k)};
            const double p[3] = {e.x, e.y, e.z};
            for (int a = 0; a < 3; ++a)
                if (std::isfinite(p[a])) {
                    lo[a] = std::min(lo[a], p[a]);
                    hi[a] = std::max(hi[a], p[a]);
                }
            entries_.push_back(e);
        }
    if (entries_.empty()) return;
    // An axis without a finite coordinate still has lo above hi here; it collapses to a single
    // cell at 0.
    for (int a = 0; a < 3; ++a)
        if (lo[a] > hi[a]) lo[a] = hi[a] = 0;
    // A cell no smaller than the radius keeps a query within 27 cells; no more cells than
    // about four per entry keeps the grid's memory linear.
    cell_ = std::max(cell, 0.5);
    const double limit = 4.0 * static_cast<double>(entries_.size()) + 64;
    auto cellsAlong = [&](int a) {
        const double q = std::floor((hi[a] - lo[a]) / cell_);
        return std::isfinite(q) ? q + 1 : 1.0;
    };
    // With 100 entries the limit is 464 cells. A box 100 wide on each axis with cell 4.001 would
    // need 25 * 25 * 25 = 15625, so the cell grows to about 20.26, where 5 * 5 * 5 = 125 fit.
    for (;;) {
        const double cells = cellsAlong(0) * cellsAlong(1) * cellsAlong(2);
        if (cells <= limit || !std::isfinite(cell_)) break;
        cell_ *= 1.5;
    }
    for (int a = 0; a < 3; ++a) {
        origin_[a] = lo[a];
        dims_[a] = static_cast<size_t>(std::min(cellsAlong(a), limit));
    }
    const size_t total = dims_[0] * dims_[1] * dims_[2];
    std::vector<uint32_t> cellOf(entries_.size());
    start_.assign(total + 1, 0);
    for (size_t k = 0; k < entries_.size(); ++k) {
        const Entry& e = entries_[k];
        const size_t c = (static_cast<size_t>(CellOf(e.z, 2)) * dims_[1] + static_cast<size_t>(CellOf(e.y, 1))) * dims_[0] +
                         static_cast<size_t>(CellOf(e.x, 0));
        cellOf[k] = static_cast<uint32_t>(c);
        ++start_[c + 1];
    }
    // Counts were stored one place up, so the running sum leaves start_[c] at the first entry of
    // cell c: counts 2, 0, 3 give 0, 2, 2, 5.
    for (size_t c = 0; c < total; ++c) start_[c + 1] += start_[c];
    // A stable counting sort: within a cell the entries keep fragment and list order.
    std::vector<size_t> next(start_.begin(), start_.end() - 1);
    std::vector<Entry> sorted(entries_.size());
    for (size_t k = 0; k < entries_.size(); ++k) sorted[next[cellOf[k]]++] = entries_[k];
    entries_.swap(sorted);
}

}  // namespace vexel
