#include "model/StructureFaults.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace vexel {

namespace {

// Far-off coordinates are clamped into the outermost cells, which only puts more atoms into
// them (the distance itself is always checked).
int64_t CellIndex(double v, double cell) {
    const double c = std::floor(v / cell);
    return static_cast<int64_t>(std::clamp(c, -1048575.0, 1048575.0));
}

uint64_t CellKey(int64_t x, int64_t y, int64_t z) {
    return (static_cast<uint64_t>(x + 1048576) << 42) | (static_cast<uint64_t>(y + 1048576) << 21) |
           static_cast<uint64_t>(z + 1048576);
}

// The atoms sorted by cell, and where each occupied cell's run begins and ends.
class CellGrid {
public:
    CellGrid(const Molecule& mol, size_t n, double cell) : cx_(n), cy_(n), cz_(n), usable_(n, false) {
        std::vector<std::pair<uint64_t, int>> keyed;
        keyed.reserve(n);
        for (size_t i = 0; i < n; ++i) {
            if (mol.AtomSymbol[i] == "Du") continue;
            if (!std::isfinite(mol.AtomX[i]) || !std::isfinite(mol.AtomY[i]) || !std::isfinite(mol.AtomZ[i])) continue;
            usable_[i] = true;
            cx_[i] = CellIndex(mol.AtomX[i], cell);
            cy_[i] = CellIndex(mol.AtomY[i], cell);
            cz_[i] = CellIndex(mol.AtomZ[i], cell);
            keyed.emplace_back(CellKey(cx_[i], cy_[i], cz_[i]), static_cast<int>(i));
        }
        std::sort(keyed.begin(), keyed.end());
        atoms_.reserve(keyed.size());
        runs_.reserve(keyed.size());
        for (size_t k = 0; k < keyed.size(); ++k) {
            if (k == 0 || keyed[k].first != keyed[k - 1].first)
                runs_.emplace(keyed[k].first, std::make_pair(static_cast<int>(k), static_cast<int>(k)));
            runs_[keyed[k].first].second = static_cast<int>(k) + 1;
            atoms_.push_back(keyed[k].second);
        }
    }

    bool Usable(size_t i) const { return usable_[i]; }

    // Calls visit(j) for every atom in the 27 cells around atom i's cell.
    template <class Visit>
    void ForNeighbours(size_t i, Visit&& visit) const {
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy)
                for (int64_t dz = -1; dz <= 1; ++dz) {
                    const auto it = runs_.find(CellKey(cx_[i] + dx, cy_[i] + dy, cz_[i] + dz));
                    if (it == runs_.end()) continue;
                    for (int k = it->second.first; k < it->second.second; ++k) visit(atoms_[static_cast<size_t>(k)]);
                }
    }

private:
    std::vector<int64_t> cx_, cy_, cz_;
    std::vector<bool> usable_;
    std::vector<int> atoms_;
    std::unordered_map<uint64_t, std::pair<int, int>> runs_;
};

}  // namespace

std::vector<AtomPair> FindClosePairs(const Molecule& mol, double nearMiss, size_t limit) {
    std::vector<AtomPair> pairs;
    if (!(nearMiss > 0) || limit == 0) return pairs;
    const size_t n = std::min({static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomX.size(), mol.AtomY.size(),
                               mol.AtomZ.size(), mol.AtomSymbol.size()});
    const CellGrid grid(mol, n, nearMiss);
    const double slack = 4 * nearMiss * nearMiss;  // skips the root for atoms plainly apart
    std::vector<AtomPair> found;
    for (size_t i = 0; i < n && pairs.size() < limit; ++i) {
        if (!grid.Usable(i)) continue;
        found.clear();
        grid.ForNeighbours(i, [&](int j) {
            if (j <= static_cast<int>(i)) return;
            const size_t u = static_cast<size_t>(j);
            const double dx = mol.AtomX[u] - mol.AtomX[i], dy = mol.AtomY[u] - mol.AtomY[i],
                         dz = mol.AtomZ[u] - mol.AtomZ[i];
            const double d2 = dx * dx + dy * dy + dz * dz;
            if (d2 > slack) return;
            // The same test as a loop over all pairs: the root compared with the distance.
            const double d = std::sqrt(d2);
            if (d < nearMiss) found.push_back({static_cast<int32_t>(i) + 1, j + 1, d});
        });
        std::sort(found.begin(), found.end(), [](const AtomPair& a, const AtomPair& b) { return a.Second < b.Second; });
        for (const AtomPair& p : found) {
            if (pairs.size() >= limit) break;
            pairs.push_back(p);
        }
    }
    return pairs;
}

std::vector<int32_t> FindHydrogensWithTwoBonds(const Molecule& mol, size_t limit) {
    std::vector<int32_t> found;
    if (mol.ConRec.size() < 3) return found;
    const size_t columns = std::min(mol.ConRec[0].size(), mol.ConRec[2].size());
    for (size_t c = 0; c < columns && found.size() < limit; ++c) {
        if (mol.ConRec[2][c] == 0) continue;
        const int32_t serial = mol.ConRec[0][c];
        if (serial < 1 || static_cast<size_t>(serial) > mol.AtomSymbol.size()) continue;
        if (mol.AtomSymbol[static_cast<size_t>(serial - 1)] == "H") found.push_back(serial);
    }
    return found;
}

}  // namespace vexel
