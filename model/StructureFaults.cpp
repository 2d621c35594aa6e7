#include "model/StructureFaults.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// Cell coordinates are clamped well inside their 21 bits, so that a neighbouring cell's key is
// the key plus a constant and far-off atoms only crowd the outermost cells (the distance itself
// is always checked).
constexpr double kCellLimit = 1000000.0;

int64_t CellIndex(double v, double cell) {
    return static_cast<int64_t>(std::clamp(std::floor(v / cell), -kCellLimit, kCellLimit));
}

uint64_t CellKey(int64_t x, int64_t y, int64_t z) {
    constexpr int64_t bias = 1 << 20;
    return (static_cast<uint64_t>(x + bias) << 42) | (static_cast<uint64_t>(y + bias) << 21) |
           static_cast<uint64_t>(z + bias);
}

// The key of the cell (x + dx, y + dy, z + dz) of a cell with key k.
uint64_t Shifted(uint64_t k, int dx, int dy, int dz) {
    return k + static_cast<uint64_t>(static_cast<int64_t>(dx) << 42) + static_cast<uint64_t>(static_cast<int64_t>(dy) << 21) +
           static_cast<uint64_t>(static_cast<int64_t>(dz));
}

// The usable atoms (not "Du", finite coordinates) sorted by the key of their cell, ties by atom.
// The nine columns of cells (dx, dy) around a cell, each three cells along z, are runs of this
// order, so their bounds move forward together as the atoms are taken in order.
struct Coordinates {
    const std::vector<double>&X, &Y, &Z;
    const std::vector<bool>& Skip;  // empty: none skipped
};

class SortedCells {
public:
    SortedCells(const Coordinates& c, size_t n, double cell) {
        std::vector<std::pair<uint64_t, int>> keyed;
        keyed.reserve(n);
        for (size_t i = 0; i < n; ++i) {
            if (!c.Skip.empty() && c.Skip[i]) continue;
            if (!std::isfinite(c.X[i]) || !std::isfinite(c.Y[i]) || !std::isfinite(c.Z[i])) continue;
            keyed.emplace_back(CellKey(CellIndex(c.X[i], cell), CellIndex(c.Y[i], cell), CellIndex(c.Z[i], cell)),
                               static_cast<int>(i));
        }
        std::sort(keyed.begin(), keyed.end());
        keys_.reserve(keyed.size());
        atoms_.reserve(keyed.size());
        for (const auto& [key, atom] : keyed) {
            keys_.push_back(key);
            atoms_.push_back(atom);
        }
    }

    size_t Size() const { return keys_.size(); }
    int Atom(size_t k) const { return atoms_[k]; }

    // Calls visit(position) for every atom in the 27 cells around the cell of the atom at
    // position k. `from` holds, per column, where the search starts; it only moves forward when
    // k grows, which keeps a sweep over all atoms linear.
    template <class Visit>
    void ForNeighbours(size_t k, std::array<size_t, 9>& from, Visit&& visit) const {
        int column = 0;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy, ++column) {
                const uint64_t low = Shifted(keys_[k], dx, dy, -1), high = Shifted(keys_[k], dx, dy, 1);
                size_t& p = from[static_cast<size_t>(column)];
                while (p < keys_.size() && keys_[p] < low) ++p;
                for (size_t q = p; q < keys_.size() && keys_[q] <= high; ++q) visit(q);
            }
    }

    // The same for one atom, searched from the start.
    template <class Visit>
    void ForNeighboursOf(size_t k, Visit&& visit) const {
        std::array<size_t, 9> from{};
        int column = 0;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy, ++column)
                from[static_cast<size_t>(column)] = static_cast<size_t>(
                    std::lower_bound(keys_.begin(), keys_.end(), Shifted(keys_[k], dx, dy, -1)) - keys_.begin());
        ForNeighbours(k, from, visit);
    }

    // Position of every atom in this order (-1: not usable).
    std::vector<int> Positions(size_t n) const {
        std::vector<int> pos(n, -1);
        for (size_t k = 0; k < atoms_.size(); ++k) pos[static_cast<size_t>(atoms_[k])] = static_cast<int>(k);
        return pos;
    }

private:
    std::vector<uint64_t> keys_;
    std::vector<int> atoms_;
};

// The distance test of a loop over all pairs: the root compared with the distance.
bool TooClose(const Coordinates& c, size_t i, size_t j, double nearMiss, double& d) {
    const double dx = c.X[j] - c.X[i], dy = c.Y[j] - c.Y[i], dz = c.Z[j] - c.Z[i];
    const double d2 = dx * dx + dy * dy + dz * dz;
    if (d2 > 4 * nearMiss * nearMiss) return false;  // plainly apart: no root needed
    d = std::sqrt(d2);
    return d < nearMiss;
}

bool PairOrder(const AtomPair& a, const AtomPair& b) {
    return a.First != b.First ? a.First < b.First : a.Second < b.Second;
}

// Every pair once, swept in cell order, then put in pair-loop order. False (pairs incomplete)
// when more than `cap` pairs turn up.
bool SweepAllPairs(const Coordinates& mol, const SortedCells& cells, double nearMiss, size_t cap,
                   std::vector<AtomPair>& pairs) {
    std::array<size_t, 9> from{};
    for (size_t k = 0; k < cells.Size(); ++k) {
        const size_t i = static_cast<size_t>(cells.Atom(k));
        bool full = false;
        cells.ForNeighbours(k, from, [&](size_t q) {
            if (q <= k || full) return;  // each pair from the first of its two positions
            const size_t j = static_cast<size_t>(cells.Atom(q));
            double d = 0;
            if (!TooClose(mol, i, j, nearMiss, d)) return;
            if (pairs.size() >= cap) {
                full = true;
                return;
            }
            const auto a = static_cast<int32_t>(std::min(i, j)) + 1, b = static_cast<int32_t>(std::max(i, j)) + 1;
            pairs.push_back({a, b, d});
        });
        if (full) return false;
    }
    std::sort(pairs.begin(), pairs.end(), PairOrder);
    return true;
}

// Atom by atom in index order, stopping at the limit: for inputs with a great many pairs
// (thousands of atoms at one point), where the sweep would collect them all first.
void OrderedPairs(const Coordinates& mol, const SortedCells& cells, size_t n, double nearMiss, size_t limit,
                  std::vector<AtomPair>& pairs) {
    const std::vector<int> position = cells.Positions(n);
    std::vector<AtomPair> found;
    for (size_t i = 0; i < n && pairs.size() < limit; ++i) {
        if (position[i] < 0) continue;
        found.clear();
        cells.ForNeighboursOf(static_cast<size_t>(position[i]), [&](size_t q) {
            const size_t j = static_cast<size_t>(cells.Atom(q));
            double d = 0;
            if (j > i && TooClose(mol, i, j, nearMiss, d))
                found.push_back({static_cast<int32_t>(i) + 1, static_cast<int32_t>(j) + 1, d});
        });
        std::sort(found.begin(), found.end(), PairOrder);
        for (const AtomPair& p : found) {
            if (pairs.size() >= limit) break;
            pairs.push_back(p);
        }
    }
}

}  // namespace

std::vector<AtomPair> FindClosePairs(const std::vector<double>& x, const std::vector<double>& y,
                                     const std::vector<double>& z, const std::vector<bool>& skip, double nearMiss,
                                     size_t limit) {
    std::vector<AtomPair> pairs;
    if (!(nearMiss > 0) || limit == 0) return pairs;
    size_t n = std::min({x.size(), y.size(), z.size()});
    if (!skip.empty()) n = std::min(n, skip.size());
    const Coordinates c{x, y, z, skip};
    const SortedCells cells(c, n, nearMiss);
    // A structure has few such pairs; collecting them all and sorting is the fast way.
    const size_t cap = std::max<size_t>(limit, 1 << 20);
    if (SweepAllPairs(c, cells, nearMiss, cap, pairs)) {
        if (pairs.size() > limit) pairs.resize(limit);
        return pairs;
    }
    pairs.clear();
    OrderedPairs(c, cells, n, nearMiss, limit, pairs);
    return pairs;
}

std::vector<AtomPair> FindClosePairs(const Molecule& mol, double nearMiss, size_t limit) {
    const size_t n = std::min({static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomX.size(), mol.AtomY.size(),
                               mol.AtomZ.size(), mol.AtomSymbol.size()});
    std::vector<bool> dummy(n);
    for (size_t i = 0; i < n; ++i) dummy[i] = mol.AtomSymbol[i] == "Du";
    return FindClosePairs(mol.AtomX, mol.AtomY, mol.AtomZ, dummy, nearMiss, limit);
}

std::string ClosePairLine(const AtomPair& p) {
    return "atoms #" + IntToStr(p.First) + " --- #" + IntToStr(p.Second) + " :    " + Format("%3.4f", p.Distance) +
           " \xC5ngstrom";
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
