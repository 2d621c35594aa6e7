/*
 * Builds a compressed cell grid over fragment spheres and answers which spheres lie near a point.
 * The constructor does all the building: it measures a sphere per fragment, fits a box around the
 * spheres, picks a cell size and files sphere indices by cell in cellStart_ and cellItems_.
 * FragmentsNear then walks only the cells its reach touches and tests each sphere it meets once.
 * The index arrays stay fixed after construction, but every query that gets past its first check
 * advances the mutable round_ and marks stamp_, so queries on one grid must not run at the same
 * time.
 */
#include "fmo/FragmentDistanceGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vexel {

namespace {

// Enough cells for speed, few enough that one huge fragment cannot make the grid huge.
constexpr int64_t kMaxCells = 1 << 21;

int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }

}  // namespace

FragmentDistanceGrid::FragmentDistanceGrid(const Molecule& mol, const std::vector<std::vector<int32_t>>& frags,
                                           int count, double cellSize) {
    // A negative count becomes 0, and one beyond the list is cut to it, so f can index both frags
    // and spheres_ below.
    count = std::max(0, std::min(count, static_cast<int>(frags.size())));
    spheres_.resize(static_cast<size_t>(count));
    // Only the length of AtomX is checked here, so AtomY and AtomZ must be at least as long.
    const int32_t n = std::min<int32_t>(mol.MaxAtmNum, static_cast<int32_t>(mol.AtomX.size()));
    double lo[3] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                    std::numeric_limits<double>::max()};
    double hi[3] = {std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest(),
                    std::numeric_limits<double>::lowest()};
    double rmax = 0;
    for (int f = 0; f < count; ++f) {
        double a[3] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                       std::numeric_limits<double>::max()};
        double b[3] = {std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest(),
                       std::numeric_limits<double>::lowest()};
        FragmentSphere& s = spheres_[static_cast<size_t>(f)];
        for (int32_t m : frags[static_cast<size_t>(f)]) {
            // Serials are 1-based, hence the m - 1 in the lookups. The radius loop below must skip
            // the same members, or the sphere would no longer match its box.
            if (m < 1 || m > n) continue;
            const double p[3] = {mol.AtomX[m - 1], mol.AtomY[m - 1], mol.AtomZ[m - 1]};
            for (int d = 0; d < 3; ++d) {
                a[d] = std::min(a[d], p[d]);
                b[d] = std::max(b[d], p[d]);
            }
            s.empty = false;
        }
        // An empty fragment keeps its slot, so indices still match frags, but it must not widen
        // the grid's box.
        if (s.empty) continue;
        s.x = (a[0] + b[0]) / 2;
        s.y = (a[1] + b[1]) / 2;
        s.z = (a[2] + b[2]) / 2;
        double r2 = 0;
        for (int32_t m : frags[static_cast<size_t>(f)]) {
            if (m < 1 || m > n) continue;
            const double dx = mol.AtomX[m - 1] - s.x, dy = mol.AtomY[m - 1] - s.y, dz = mol.AtomZ[m - 1] - s.z;
            r2 = std::max(r2, dx * dx + dy * dy + dz * dz);
        }
        s.r = std::sqrt(r2);
        rmax = std::max(rmax, s.r);
        const double c[3] = {s.x, s.y, s.z};
        for (int d = 0; d < 3; ++d) {
            // The box encloses whole spheres, not just centres, so no sphere reaches below the
            // grid origin apart from rounding.
            lo[d] = std::min(lo[d], c[d] - s.r);
            hi[d] = std::max(hi[d], c[d] + s.r);
        }
    }
    stamp_.assign(spheres_.size(), 0);
    if (lo[0] > hi[0]) return;  // no sphere at all
    // With the default size no radius exceeds a cell, so a sphere touches at most three cells per
    // axis: radius 6 gives cells of 6 and a width of 12.
    cell_ = cellSize > 0 ? cellSize : std::max(4.0, rmax);
    for (;;) {
        nx_ = static_cast<int>((hi[0] - lo[0]) / cell_) + 1;
        ny_ = static_cast<int>((hi[1] - lo[1]) / cell_) + 1;
        nz_ = static_cast<int>((hi[2] - lo[2]) / cell_) + 1;
        // The product is taken in 64 bits because three int factors could overflow. A box of 1000
        // per side with cells of 4 needs 251 cubed, about 15.8 million, which is too many; cells
        // of 8 need 126 cubed, 2,000,376, which fits.
        if (static_cast<int64_t>(nx_) * ny_ * nz_ <= kMaxCells) break;
        cell_ *= 2;
    }
    ox_ = lo[0];
    oy_ = lo[1];
    oz_ = lo[2];
    // Each sphere goes into every cell its box touches; two passes build the compressed rows.
    std::vector<int> counts(static_cast<size_t>(nx_) * ny_ * nz_ + 1, 0);
    // Both passes go through this one lambda, so the slots counted and the slots filled agree
    // exactly. The clamp catches an index that rounding pushes past the last cell.
    auto forCells = [&](const FragmentSphere& s, auto&& visit) {
        const int i0 = Clamp(static_cast<int>((s.x - s.r - ox_) / cell_), 0, nx_ - 1);
        const int i1 = Clamp(static_cast<int>((s.x + s.r - ox_) / cell_), 0, nx_ - 1);
        const int j0 = Clamp(static_cast<int>((s.y - s.r - oy_) / cell_), 0, ny_ - 1);
        const int j1 = Clamp(static_cast<int>((s.y + s.r - oy_) / cell_), 0, ny_ - 1);
        const int k0 = Clamp(static_cast<int>((s.z - s.r - oz_) / cell_), 0, nz_ - 1);
        const int k1 = Clamp(static_cast<int>((s.z + s.r - oz_) / cell_), 0, nz_ - 1);
        for (int k = k0; k <= k1; ++k)
            for (int j = j0; j <= j1; ++j)
                for (int i = i0; i <= i1; ++i) visit(CellIndex(i, j, k));
    };
    for (const FragmentSphere& s : spheres_)
        if (!s.empty) forCells(s, [&](int c) { ++counts[static_cast<size_t>(c) + 1]; });
    // Counts were stored one place up, so the running sum turns them into start offsets: cells
    // holding 2, 0 and 1 spheres give 0, 2, 2, 3.
    for (size_t c = 1; c < counts.size(); ++c) counts[c] += counts[c - 1];
    // The offsets are copied before the fill below, which uses counts as write cursors and moves
    // them on.
    cellStart_ = counts;
    cellItems_.resize(static_cast<size_t>(counts.back()));
    for (int f = 0; f < count; ++f) {
        const FragmentSphere& s = spheres_[static_cast<size_t>(f)];
        if (!s.empty) forCells(s, [&](int c) { cellItems_[static_cast<size_t>(counts[static_cast<size_t>(c)]++)] = f; });
    }
}

void FragmentDistanceGrid::FragmentsNear(double x, double y, double z, double reach, std::vector<int>& out) const {
    out.clear();
    // nx_ stays 0 when no fragment had a usable member. The negated comparison also turns away a
    // NaN reach.
    if (nx_ == 0 || !(reach >= 0)) return;
    if (++round_ == 0) {  // the stamps wrapped: start them afresh
        std::fill(stamp_.begin(), stamp_.end(), 0);
        round_ = 1;
    }
    auto lowCell = [&](double v, double o, int n) { return Clamp(static_cast<int>(std::floor((v - reach - o) / cell_)), 0, n - 1); };
    auto highCell = [&](double v, double o, int n) { return Clamp(static_cast<int>(std::floor((v + reach - o) / cell_)), 0, n - 1); };
    // A point entirely outside the grid's box (beyond reach) finds nothing.
    if (x + reach < ox_ || y + reach < oy_ || z + reach < oz_ || x - reach > ox_ + nx_ * cell_ ||
        y - reach > oy_ + ny_ * cell_ || z - reach > oz_ + nz_ * cell_)
        return;
    const int i0 = lowCell(x, ox_, nx_), i1 = highCell(x, ox_, nx_);
    const int j0 = lowCell(y, oy_, ny_), j1 = highCell(y, oy_, ny_);
    const int k0 = lowCell(z, oz_, nz_), k1 = highCell(z, oz_, nz_);
    for (int k = k0; k <= k1; ++k)
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i) {
                const int c = CellIndex(i, j, k);
                for (int e = cellStart_[static_cast<size_t>(c)]; e < cellStart_[static_cast<size_t>(c) + 1]; ++e) {
                    const int f = cellItems_[static_cast<size_t>(e)];
                    // A sphere filed in several cells is tested only the first time this round
                    // meets it; without the stamp it could be listed more than once.
                    if (stamp_[static_cast<size_t>(f)] == round_) continue;
                    stamp_[static_cast<size_t>(f)] = round_;
                    const FragmentSphere& s = spheres_[static_cast<size_t>(f)];
                    const double dx = s.x - x, dy = s.y - y, dz = s.z - z, lim = reach + s.r;
                    // Comparing squares avoids a root. With reach 5 and radius 3, a centre up to 8
                    // away is accepted, the limit included.
                    if (dx * dx + dy * dy + dz * dz <= lim * lim) out.push_back(f);
                }
            }
    // Hits arrive in cell order, so the ascending order promised to callers has to be made here.
    std::sort(out.begin(), out.end());
}

}  // namespace vexel
