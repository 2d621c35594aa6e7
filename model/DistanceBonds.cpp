#include "model/DistanceBonds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "model/Elements.h"
#include "model/StructureText.h"

namespace vexel {

namespace {

// The rule for one pair at distance d, a and b being different atoms.
bool Bonded(double d, bool hA, bool hB, bool longBondPair, const Settings& s) {
    if (d < s.BondCriterion && !(hA && hB)) return (!hA && !hB) || d < s.HX_Max;
    return d < s.BondLimit && longBondPair;
}

double Distance(const BondAtom& a, const BondAtom& b) {
    const double dx = b.X - a.X, dy = b.Y - a.Y, dz = b.Z - a.Z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

struct CellKey {
    int64_t x, y, z;
    bool operator==(const CellKey&) const = default;
};
struct CellKeyHash {
    size_t operator()(const CellKey& k) const {
        uint64_t h = static_cast<uint64_t>(k.x) * 0x9E3779B97F4A7C15ull;
        h ^= static_cast<uint64_t>(k.y) + 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
        h ^= static_cast<uint64_t>(k.z) + 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
        return static_cast<size_t>(h);
    }
};

// The receivers of one group sorted into cubic cells at least as large as the longest possible
// bond, so the partners of an atom lie in its own cell or one of the 26 around it. Cells are
// kept in a dense array when the box is compact, else in a hash map. A receiver that has all
// the partners it can hold is taken out of its cell, so later atoms no longer visit it.
class OpenCells {
public:
    OpenCells(const std::vector<CellKey>& keys, const std::vector<int>& members) : keys_(keys) {
        if (members.empty()) return;
        pos_.assign(keys.size(), -1);
        CellKey lo{INT64_MAX, INT64_MAX, INT64_MAX}, hi{INT64_MIN, INT64_MIN, INT64_MIN};
        for (int i : members) {
            const CellKey& k = keys_[i];
            lo = {std::min(lo.x, k.x), std::min(lo.y, k.y), std::min(lo.z, k.z)};
            hi = {std::max(hi.x, k.x), std::max(hi.y, k.y), std::max(hi.z, k.z)};
        }
        lo_ = lo;
        n_ = {hi.x - lo.x + 1, hi.y - lo.y + 1, hi.z - lo.z + 1};
        const double cells = static_cast<double>(n_.x) * static_cast<double>(n_.y) * static_cast<double>(n_.z);
        dense_ = cells <= 8.0 * static_cast<double>(members.size()) + 4096.0;
        std::vector<int> cellOf(keys.size(), 0);
        int cellCount = 0;
        if (dense_) {
            cellCount = static_cast<int>(cells);
            for (int i : members) cellOf[i] = static_cast<int>(DenseIndex(keys_[i]));
        } else {
            for (int i : members) {
                const auto [it, added] = sparse_.emplace(keys_[i], cellCount);
                if (added) ++cellCount;
                cellOf[i] = it->second;
            }
            // Every atom of the structure asks for 27 cells, nearly all of them empty: a bit per
            // cell of the box (or, for a box too large, per hashed cell) turns most of them away
            // before the map is searched.
            boxFilter_ = cells <= double(1 << 22);
            size_t bits = 1024;
            if (boxFilter_)
                bits = static_cast<size_t>(cells);
            else
                while (bits < 16 * static_cast<size_t>(cellCount)) bits *= 2;
            filterMask_ = bits - 1;
            filter_.assign(bits / 64 + 1, 0);
            for (const auto& [key, cellIndex] : sparse_) {
                const size_t h = FilterBit(key);
                filter_[h / 64] |= uint64_t{1} << (h % 64);
            }
        }
        begin_.assign(static_cast<size_t>(cellCount) + 1, 0);
        for (int i : members) ++begin_[static_cast<size_t>(cellOf[i]) + 1];
        for (size_t c = 1; c < begin_.size(); ++c) begin_[c] += begin_[c - 1];
        openEnd_.assign(begin_.begin(), begin_.end() - 1);
        order_.resize(members.size());
        for (int i : members) {
            const int p = openEnd_[static_cast<size_t>(cellOf[i])]++;
            order_[static_cast<size_t>(p)] = i;
            pos_[static_cast<size_t>(i)] = p;
        }
        cellOfMember_ = std::move(cellOf);

        // The cells that have a receiver in one of their 27 cells, for a box small enough for a
        // bit per cell: most atoms of a structure are far from every receiver of a small group
        // (a group that fills its box gains nothing from it).
        const double near = static_cast<double>(n_.x + 2) * static_cast<double>(n_.y + 2) * static_cast<double>(n_.z + 2);
        if (near <= double(1 << 22) && 27.0 * static_cast<double>(members.size()) < near) {
            nearBits_.assign(static_cast<size_t>(near) / 64 + 1, 0);
            for (int i : members) {
                const CellKey& k = keys_[static_cast<size_t>(i)];
                for (int64_t dx = 0; dx <= 2; ++dx)
                    for (int64_t dy = 0; dy <= 2; ++dy)
                        for (int64_t dz = 0; dz <= 2; ++dz) {
                            const size_t b = NearIndex({k.x - lo_.x + dx, k.y - lo_.y + dy, k.z - lo_.z + dz});
                            nearBits_[b / 64] |= uint64_t{1} << (b % 64);
                        }
            }
        }
    }

    // False when no receiver (open or not) lies in any of the 27 cells around k.
    bool MayHaveNear(const CellKey& k) const {
        if (order_.empty()) return false;
        if (nearBits_.empty()) return true;
        // Cells of the box grown by one on every side, counted from its low corner.
        const int64_t x = k.x - lo_.x + 1, y = k.y - lo_.y + 1, z = k.z - lo_.z + 1;
        if (x < 0 || y < 0 || z < 0 || x >= n_.x + 2 || y >= n_.y + 2 || z >= n_.z + 2) return false;
        const size_t b = NearIndex({x, y, z});
        return nearBits_[b / 64] >> (b % 64) & 1;
    }

    // Calls visit(j) for every open receiver j in the cell at k; visit returns true when j has
    // become full, which closes it.
    template <class F>
    void VisitOpen(const CellKey& k, F&& visit) {
        const int c = CellIndex(k);
        if (c < 0) return;
        int& end = openEnd_[static_cast<size_t>(c)];
        for (int p = begin_[static_cast<size_t>(c)]; p < end;) {
            if (visit(order_[static_cast<size_t>(p)]))
                CloseAt(p, end);  // the receiver moved into its place is visited next
            else
                ++p;
        }
    }

    // Calls visit(j) for every open receiver of every cell (for atoms too far out for a cell).
    template <class F>
    void VisitAllOpen(F&& visit) {
        for (size_t c = 0; c + 1 < begin_.size(); ++c)
            for (int p = begin_[c]; p < openEnd_[c]; ++p) visit(order_[static_cast<size_t>(p)]);
    }

    // Takes a receiver out of its cell (it was filled while visited from elsewhere).
    void Close(int j) {
        const int p = static_cast<size_t>(j) < pos_.size() ? pos_[static_cast<size_t>(j)] : -1;
        if (p < 0) return;
        const size_t c = static_cast<size_t>(cellOfMember_[static_cast<size_t>(j)]);
        int& end = openEnd_[c];
        if (p < end) CloseAt(p, end);
    }

private:
    // Swaps the receiver at p behind the open ones of its cell, whose end is end.
    void CloseAt(int p, int& end) {
        const int j = order_[static_cast<size_t>(p)];
        const int last = order_[static_cast<size_t>(end - 1)];
        order_[static_cast<size_t>(p)] = last;
        pos_[static_cast<size_t>(last)] = p;
        order_[static_cast<size_t>(end - 1)] = j;
        pos_[static_cast<size_t>(j)] = end - 1;
        --end;
    }

    int CellIndex(const CellKey& k) const {
        if (dense_) {
            if (begin_.empty() || k.x < lo_.x || k.y < lo_.y || k.z < lo_.z || k.x >= lo_.x + n_.x ||
                k.y >= lo_.y + n_.y || k.z >= lo_.z + n_.z)
                return -1;
            return static_cast<int>(DenseIndex(k));
        }
        if (k.x < lo_.x || k.y < lo_.y || k.z < lo_.z || k.x >= lo_.x + n_.x || k.y >= lo_.y + n_.y ||
            k.z >= lo_.z + n_.z)
            return -1;
        const size_t h = FilterBit(k);
        if (!(filter_[h / 64] >> (h % 64) & 1)) return -1;
        const auto it = sparse_.find(k);
        return it == sparse_.end() ? -1 : it->second;
    }
    // Index of a cell of the grown box, given from its low corner.
    size_t NearIndex(const CellKey& c) const {
        return static_cast<size_t>((c.x * (n_.y + 2) + c.y) * (n_.z + 2) + c.z);
    }
    // The filter bit of a cell inside the box.
    size_t FilterBit(const CellKey& k) const { return boxFilter_ ? DenseIndex(k) : CellKeyHash{}(k) & filterMask_; }
    size_t DenseIndex(const CellKey& k) const {
        return static_cast<size_t>(((k.x - lo_.x) * n_.y + (k.y - lo_.y)) * n_.z + (k.z - lo_.z));
    }

    const std::vector<CellKey>& keys_;
    CellKey lo_{0, 0, 0}, n_{0, 0, 0};
    bool dense_ = true;
    std::vector<int> begin_, openEnd_;  // per cell: its receivers in order_, the open ones first
    std::vector<int> order_;
    std::vector<int> pos_;              // per atom: its place in order_, -1 for no member
    std::vector<int> cellOfMember_;
    std::unordered_map<CellKey, int, CellKeyHash> sparse_;
    std::vector<uint64_t> nearBits_;  // per cell of the grown box: a receiver in one of its 27 cells
    std::vector<uint64_t> filter_;  // sparse cells: a bit set for each hashed key present
    size_t filterMask_ = 0;
    bool boxFilter_ = false;
};

// The receiver groups of a sweep: hydrogens apart from the other atoms, because two hydrogens
// never bond; and the atoms that take partners from the open atoms only (the bonded atoms of
// the completion of missing bonds) apart from those that take them from all.
enum Group : int { kHeavy, kHydrogen, kHeavyBonded, kHydrogenBonded, kGroups };

// The lowest partners of each atom, at most limit. fromAll (when given): 1 for an atom that
// takes partners from every atom (it is open), 0 for one that takes them from the open atoms
// only, -1 for one that takes none.
std::vector<std::vector<int>> SweepPartners(const std::vector<BondAtom>& atoms, const Settings& settings, size_t limit,
                                            const std::vector<char>* fromAll) {
    const size_t n = atoms.size();
    std::vector<std::vector<int>> partners(n);
    const double reach = std::max(settings.BondCriterion, settings.BondLimit);
    if (n < 2 || limit == 0 || !(reach > 0)) return partners;  // d >= 0, so nothing is closer than reach

    std::vector<char> isH(n), longBond(n), finite(n), isFar(n, 0);
    for (size_t i = 0; i < n; ++i) {
        isH[i] = atoms[i].Symbol == "H";
        longBond[i] = CheckBond(0, atoms[i].Symbol, "C");  // C is not in the long-bond list
        finite[i] = std::isfinite(atoms[i].X) && std::isfinite(atoms[i].Y) && std::isfinite(atoms[i].Z);
    }
    // A margin keeps atoms closer than reach in neighbouring cells despite rounding of the cell
    // index; atoms beyond a billion cells from the origin are paired directly with every atom,
    // and atoms with a coordinate that is not finite bond to nothing (their distances are
    // infinite or NaN).
    const double cell = std::isfinite(reach) ? std::max(reach * 1.01, 1e-3) : 1e300;
    const double inv = 1.0 / cell;
    const double farLimit = cell * 1e9;
    std::vector<CellKey> keys(n, CellKey{0, 0, 0});
    std::array<std::vector<int>, kGroups> nearMembers, farMembers;
    for (size_t i = 0; i < n; ++i) {
        if (!finite[i]) continue;
        const BondAtom& a = atoms[i];
        isFar[i] = std::fabs(a.X) > farLimit || std::fabs(a.Y) > farLimit || std::fabs(a.Z) > farLimit;
        if (!isFar[i])
            keys[i] = {static_cast<int64_t>(std::floor(a.X * inv)), static_cast<int64_t>(std::floor(a.Y * inv)),
                       static_cast<int64_t>(std::floor(a.Z * inv))};
        if (fromAll && (*fromAll)[i] < 0) continue;  // receives nothing
        const bool all = !fromAll || (*fromAll)[i] > 0;
        const Group g = isH[i] ? (all ? kHydrogen : kHydrogenBonded) : (all ? kHeavy : kHeavyBonded);
        (isFar[i] ? farMembers : nearMembers)[static_cast<size_t>(g)].push_back(static_cast<int>(i));
    }
    std::vector<OpenCells> cells;
    cells.reserve(kGroups);
    for (int g = 0; g < kGroups; ++g) cells.emplace_back(keys, nearMembers[static_cast<size_t>(g)]);
    std::array<std::vector<char>, kGroups> farOpen;
    std::array<bool, kGroups> used{};
    for (size_t g = 0; g < kGroups; ++g) {
        farOpen[g].assign(farMembers[g].size(), 1);
        used[g] = !nearMembers[g].empty() || !farMembers[g].empty();
    }

    // Most candidates are clearly out of reach; the squared distance, with a margin for its
    // rounding, turns them away before the square root that decides the others.
    const double reachSquared = reach * reach * (1 + 1e-9);
    auto bonded = [&](size_t a, size_t b) {
        const BondAtom &p = atoms[a], &q = atoms[b];
        const double dx = q.X - p.X, dy = q.Y - p.Y, dz = q.Z - p.Z;
        if (dx * dx + dy * dy + dz * dz > reachSquared) return false;
        return Bonded(Distance(p, q), isH[a], isH[b], !isH[a] && !isH[b] && (longBond[a] || longBond[b]), settings);
    };

    // Atoms offer themselves in ascending serial order, so each receiver collects its lowest
    // partners first and is closed once it holds limit of them: the work stays proportional
    // to the atoms even where thousands of them sit at one point.
    for (size_t b = 0; b < n; ++b) {
        if (!finite[b]) continue;
        // A hydrogen never bonds to a hydrogen; an atom that is not open offers itself to the
        // open atoms only.
        const bool notOpen = fromAll && (*fromAll)[b] != 1;
        for (int g = 0; g < kGroups; ++g) {
            if (!used[static_cast<size_t>(g)]) continue;
            if (isH[b] && (g == kHydrogen || g == kHydrogenBonded)) continue;
            if (notOpen && (g == kHeavyBonded || g == kHydrogenBonded)) continue;
            auto visit = [&](int a) {
                if (static_cast<size_t>(a) == b || !bonded(static_cast<size_t>(a), b)) return false;
                std::vector<int>& out = partners[static_cast<size_t>(a)];
                out.push_back(static_cast<int>(b) + 1);
                return out.size() >= limit;
            };
            OpenCells& grid = cells[static_cast<size_t>(g)];
            if (isFar[b]) {
                std::vector<int> filled;
                grid.VisitAllOpen([&](int a) {
                    if (visit(a)) filled.push_back(a);
                });
                for (int a : filled) grid.Close(a);
            } else {
                const CellKey& k = keys[b];
                if (grid.MayHaveNear(k)) {
                    for (int64_t dx = -1; dx <= 1; ++dx)
                        for (int64_t dy = -1; dy <= 1; ++dy)
                            for (int64_t dz = -1; dz <= 1; ++dz) grid.VisitOpen({k.x + dx, k.y + dy, k.z + dz}, visit);
                }
            }
            const std::vector<int>& far = farMembers[static_cast<size_t>(g)];
            std::vector<char>& open = farOpen[static_cast<size_t>(g)];
            for (size_t f = 0; f < far.size(); ++f)
                if (open[f] && visit(far[f])) open[f] = 0;
        }
    }
    return partners;
}

}  // namespace

std::vector<std::vector<int>> DistanceBondPartnersByPairLoop(const std::vector<BondAtom>& atoms,
                                                             const Settings& settings, size_t limit) {
    const size_t n = atoms.size();
    std::vector<std::vector<int>> partners(n);
    for (size_t a = 0; a < n; ++a) {
        for (size_t b = 0; b < n; ++b) {
            const double d = Distance(atoms[a], atoms[b]);
            const bool hA = atoms[a].Symbol == "H", hB = atoms[b].Symbol == "H";
            bool bonded;
            if (d < settings.BondCriterion && b != a && !(hA && hB))
                bonded = (!hA && !hB) || d < settings.HX_Max;
            else
                bonded = d < settings.BondLimit && b != a && CheckBond(d, atoms[a].Symbol, atoms[b].Symbol);
            if (bonded && partners[a].size() < limit) partners[a].push_back(static_cast<int>(b + 1));
        }
    }
    return partners;
}

std::vector<std::vector<int>> DistanceBondPartners(const std::vector<BondAtom>& atoms, const Settings& settings,
                                                   size_t limit) {
    return SweepPartners(atoms, settings, limit, nullptr);
}

std::vector<std::vector<int>> DistanceBondPartnersOfOpenAtoms(const std::vector<BondAtom>& atoms,
                                                              const std::vector<char>& open, const Settings& settings,
                                                              size_t limit) {
    // The open atoms receive from every atom; the others receive from the open atoms only, and
    // only the open atoms offer themselves to them.
    std::vector<char> fromAll(atoms.size(), 0);
    for (size_t i = 0; i < atoms.size() && i < open.size(); ++i) fromAll[i] = open[i] ? 1 : 0;
    return SweepPartners(atoms, settings, limit, &fromAll);
}

void AppendDistanceBondConect(const std::vector<BondAtom>& atoms, const Settings& settings, TStringList& text) {
    const auto partners = DistanceBondPartners(atoms, settings);
    for (size_t a = 0; a < partners.size(); ++a)
        if (!partners[a].empty()) text.Add(ConectLine(static_cast<int>(a + 1), partners[a]));
}

}  // namespace vexel
