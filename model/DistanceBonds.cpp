#include "model/DistanceBonds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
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

// Atoms sorted into cubic cells at least as large as the longest possible bond, so the
// partners of an atom lie in its own cell or one of the 26 around it. Cells are kept in a
// dense array when the box is compact, else in a hash map.
class CellGrid {
public:
    CellGrid(const std::vector<BondAtom>& atoms, const std::vector<int>& members, double cell) : inv_(1.0 / cell) {
        keys_.resize(atoms.size());
        if (members.empty()) return;
        CellKey lo{INT64_MAX, INT64_MAX, INT64_MAX}, hi{INT64_MIN, INT64_MIN, INT64_MIN};
        for (int i : members) {
            const CellKey k = KeyOf(atoms[i]);
            keys_[i] = k;
            lo = {std::min(lo.x, k.x), std::min(lo.y, k.y), std::min(lo.z, k.z)};
            hi = {std::max(hi.x, k.x), std::max(hi.y, k.y), std::max(hi.z, k.z)};
        }
        lo_ = lo;
        n_ = {hi.x - lo.x + 1, hi.y - lo.y + 1, hi.z - lo.z + 1};
        const double cells = static_cast<double>(n_.x) * static_cast<double>(n_.y) * static_cast<double>(n_.z);
        dense_ = cells <= 8.0 * static_cast<double>(members.size()) + 4096.0;
        if (dense_) {
            start_.assign(static_cast<size_t>(cells) + 1, 0);
            for (int i : members) ++start_[DenseIndex(keys_[i]) + 1];
            for (size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
            order_.resize(members.size());
            std::vector<int> fill(start_.begin(), start_.end() - 1);
            for (int i : members) order_[fill[DenseIndex(keys_[i])]++] = i;
        } else {
            std::vector<int> sorted(members);
            std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) {
                const CellKey &ka = keys_[a], &kb = keys_[b];
                return std::tie(ka.x, ka.y, ka.z) < std::tie(kb.x, kb.y, kb.z);
            });
            order_ = sorted;
            for (size_t p = 0; p < order_.size();) {
                size_t q = p;
                while (q < order_.size() && keys_[order_[q]] == keys_[order_[p]]) ++q;
                sparse_.emplace(keys_[order_[p]], std::make_pair(static_cast<int>(p), static_cast<int>(q)));
                p = q;
            }
        }
    }

    const CellKey& KeyOfMember(int i) const { return keys_[i]; }

    // Calls f(j) for every member atom j in the cell at k.
    template <class F>
    void ForEachInCell(const CellKey& k, F&& f) const {
        int begin = 0, end = 0;
        if (dense_) {
            if (k.x < lo_.x || k.y < lo_.y || k.z < lo_.z || k.x >= lo_.x + n_.x || k.y >= lo_.y + n_.y ||
                k.z >= lo_.z + n_.z)
                return;
            const size_t c = DenseIndex(k);
            begin = start_[c];
            end = start_[c + 1];
        } else {
            const auto it = sparse_.find(k);
            if (it == sparse_.end()) return;
            begin = it->second.first;
            end = it->second.second;
        }
        for (int p = begin; p < end; ++p) f(order_[p]);
    }

private:
    CellKey KeyOf(const BondAtom& a) const {
        return {static_cast<int64_t>(std::floor(a.X * inv_)), static_cast<int64_t>(std::floor(a.Y * inv_)),
                static_cast<int64_t>(std::floor(a.Z * inv_))};
    }
    size_t DenseIndex(const CellKey& k) const {
        return static_cast<size_t>(((k.x - lo_.x) * n_.y + (k.y - lo_.y)) * n_.z + (k.z - lo_.z));
    }

    double inv_;
    std::vector<CellKey> keys_;
    CellKey lo_{0, 0, 0}, n_{0, 0, 0};
    bool dense_ = true;
    std::vector<int> start_;
    std::vector<int> order_;
    std::unordered_map<CellKey, std::pair<int, int>, CellKeyHash> sparse_;
};

}  // namespace

std::vector<std::vector<int>> DistanceBondPartnersByPairLoop(const std::vector<BondAtom>& atoms,
                                                             const Settings& settings) {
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
            if (bonded) partners[a].push_back(static_cast<int>(b + 1));
        }
    }
    return partners;
}

std::vector<std::vector<int>> DistanceBondPartners(const std::vector<BondAtom>& atoms, const Settings& settings) {
    const size_t n = atoms.size();
    std::vector<std::vector<int>> partners(n);
    const double reach = std::max(settings.BondCriterion, settings.BondLimit);
    if (n < 2 || !(reach > 0)) return partners;  // d >= 0, so nothing can be closer than reach

    std::vector<char> isH(n), longBond(n);
    for (size_t i = 0; i < n; ++i) {
        isH[i] = atoms[i].Symbol == "H";
        longBond[i] = CheckBond(0, atoms[i].Symbol, "C");  // C is not in the long-bond list
    }
    // A margin keeps atoms closer than reach in neighbouring cells despite rounding of the cell
    // index; atoms beyond a billion cells from the origin are paired directly with every atom,
    // and atoms with a coordinate that is not finite bond to nothing (their distances are
    // infinite or NaN).
    const double cell = std::isfinite(reach) ? std::max(reach * 1.01, 1e-3) : 1e300;
    const double farLimit = cell * 1e9;
    std::vector<int> near, far;
    for (size_t i = 0; i < n; ++i) {
        const BondAtom& a = atoms[i];
        if (!std::isfinite(a.X) || !std::isfinite(a.Y) || !std::isfinite(a.Z)) continue;
        const bool isFar = std::fabs(a.X) > farLimit || std::fabs(a.Y) > farLimit || std::fabs(a.Z) > farLimit;
        (isFar ? far : near).push_back(static_cast<int>(i));
    }
    std::vector<char> isFar(n, 0);
    for (int i : far) isFar[i] = 1;
    const CellGrid grid(atoms, near, cell);

    // Most candidates are clearly out of reach; the squared distance, with a margin for its
    // rounding, turns them away before the square root that decides the others.
    const double reachSquared = reach * reach * (1 + 1e-9);
    auto consider = [&](size_t a, int b, std::vector<int>& out) {
        if (static_cast<size_t>(b) == a) return;
        const BondAtom &p = atoms[a], &q = atoms[b];
        const double dx = q.X - p.X, dy = q.Y - p.Y, dz = q.Z - p.Z;
        if (dx * dx + dy * dy + dz * dz > reachSquared) return;
        const double d = Distance(p, q);
        if (Bonded(d, isH[a], isH[b], !isH[a] && !isH[b] && (longBond[a] || longBond[b]), settings))
            out.push_back(b + 1);
    };
    auto pairWithAllFinite = [&](size_t a, std::vector<int>& out) {
        for (int b : near) consider(a, b, out);
        for (int b : far) consider(a, b, out);
    };

    for (size_t a = 0; a < n; ++a) {
        const BondAtom& atom = atoms[a];
        if (!std::isfinite(atom.X) || !std::isfinite(atom.Y) || !std::isfinite(atom.Z)) continue;
        std::vector<int>& out = partners[a];
        if (isFar[a]) {
            pairWithAllFinite(a, out);
        } else {
            const CellKey k = grid.KeyOfMember(static_cast<int>(a));
            for (int64_t dx = -1; dx <= 1; ++dx)
                for (int64_t dy = -1; dy <= 1; ++dy)
                    for (int64_t dz = -1; dz <= 1; ++dz)
                        grid.ForEachInCell({k.x + dx, k.y + dy, k.z + dz}, [&](int b) { consider(a, b, out); });
            for (int b : far) consider(a, b, out);
        }
        std::sort(out.begin(), out.end());
    }
    return partners;
}

void AppendDistanceBondConect(const std::vector<BondAtom>& atoms, const Settings& settings, TStringList& text) {
    const auto partners = DistanceBondPartners(atoms, settings);
    for (size_t a = 0; a < partners.size(); ++a)
        if (!partners[a].empty()) text.Add(ConectLine(static_cast<int>(a + 1), partners[a]));
}

}  // namespace vexel
