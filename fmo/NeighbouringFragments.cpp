/*
 * Finds the fragments around a reference fragment and offers their atom pairs as numbered rows.
 * FindNeighbouringFragments copies the coordinates and usable members into the result, walks the
 * reference atoms in list order and stores one block per reference atom and fragment found so far,
 * instead of storing the rows themselves. NFRow turns a row number back into its atoms and
 * distance from those copies alone, so later changes to the model do not alter the rows. MarkNFMem
 * turns the same result into flags per atom.
 */
#include "fmo/NeighbouringFragments.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "fmo/NeighborFragmentGrid.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// A query reaches a little beyond the bound: every distance that rounds to the bound or below is
// among the candidates, and each candidate is then tested on its rounded value.
constexpr double kReach = 0.001;

// The smallest of the declared count and the three array lengths, so an index below it is valid in
// each coordinate array. A negative MaxAtmNum counts as 0.
size_t ModelAtoms(const Molecule& mol) {
    return std::min({static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomX.size(), mol.AtomY.size(),
                     mol.AtomZ.size()});
}

// Takes 1-based atom numbers and does not check them; the filtering of Members keeps them inside
// X, Y and Z.
double Distance(const NeighbouringFragmentsResult& r, int32_t a, int32_t b) {
    const size_t i = static_cast<size_t>(a - 1), j = static_cast<size_t>(b - 1);
    const double dx = r.X[j] - r.X[i], dy = r.Y[j] - r.Y[i], dz = r.Z[j] - r.Z[i];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

// 2.4996 gives 2499.6, which is clear of a tie and becomes 2.5. For 2.0005 the product lies at
// 2000.5, where the error of the multiplication could tip the digit, so the printed text decides.
// The buffer holds even the largest double, which has 309 digits before the point.
double RoundAsFormat3(double d) {
    if (!std::isfinite(d)) return d;
    const double t = d * 1000;
    // Away from a tie the product decides the digit; near one, the exact value does.
    if (std::fabs(t) < 1e9 && std::fabs(t - std::floor(t) - 0.5) > 1e-6) return std::nearbyint(t) / 1000;
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.3f", d);
    return std::strtod(buf, nullptr);
}

int32_t NFReferenceIndex(const std::string& text, int32_t fragments, std::string& problem) {
    problem.clear();
    if (fragments <= 0) {
        problem = "No FMO fragment";
        return -1;
    }
    int32_t n = 0;
    if (!TryStrToInt(Trim(text), n) || n < 1 || n > fragments) {
        problem = "Reference FMO Fragment # must be a whole number from 1 to " + IntToStr(fragments) + ".";
        return -1;
    }
    return n - 1;
}

NeighbouringFragmentsResult FindNeighbouringFragments(const Molecule& mol, int32_t numFrag,
                                                      const NeighbouringFragmentsOptions& o) {
    NeighbouringFragmentsResult r;
    // NumFrag may exceed the lists the model holds; after the clamp every fragment index below
    // count has a list.
    const int32_t count = std::clamp<int32_t>(numFrag, 0, static_cast<int32_t>(mol.FMO_Frag.size()));
    r.ref = NFReferenceIndex(o.ReferenceText, count, r.Problem);
    if (r.ref < 0) return r;
    r.Ran = true;
    const size_t atoms = ModelAtoms(mol);
    r.X.assign(mol.AtomX.begin(), mol.AtomX.begin() + static_cast<long>(atoms));
    r.Y.assign(mol.AtomY.begin(), mol.AtomY.begin() + static_cast<long>(atoms));
    r.Z.assign(mol.AtomZ.begin(), mol.AtomZ.begin() + static_cast<long>(atoms));
    // Members that name no atom of the model have no distance: they are left out.
    r.Members.resize(static_cast<size_t>(count));
    for (size_t f = 0; f < r.Members.size(); ++f) {
        r.Members[f].reserve(mol.FMO_Frag[f].size());
        for (int32_t a : mol.FMO_Frag[f])
            if (a >= 1 && static_cast<size_t>(a) <= atoms) r.Members[f].push_back(a);
    }
    r.Selected.assign(static_cast<size_t>(count), 0);

    // Only distances up to this bound can change the outcome: the upper one for a window, and
    // otherwise the lower one, since there only an atom that is too close matters.
    const double bound = o.InBetween ? o.MaxD : o.MinD;
    const double reach = bound + kReach;
    const NeighborFragmentGrid grid(r.Members, r.X, r.Y, r.Z, reach);
    const size_t ref = static_cast<size_t>(r.ref);
    std::vector<double> nearest(static_cast<size_t>(count), std::numeric_limits<double>::infinity());
    std::vector<uint8_t> excluded(static_cast<size_t>(count), 0);
    std::vector<int32_t> touched, found;  // found: the selected fragments, ascending

    // Selecting a fragment twice is harmless, and found stays sorted. It is not cleared between
    // reference atoms, so a fragment once found stays found.
    auto select = [&](int32_t j) {
        if (r.Selected[static_cast<size_t>(j)]) return;
        r.Selected[static_cast<size_t>(j)] = 1;
        found.insert(std::lower_bound(found.begin(), found.end(), j), j);
    };
    const std::vector<int32_t>& refList = r.Members[ref];
    for (size_t i = 0; i < refList.size(); ++i) {
        const size_t a = static_cast<size_t>(refList[i] - 1);
        touched.clear();
        if (o.InBetween) {
            // The closest atom of each fragment within reach; a fragment with none there has
            // its closest atom beyond the upper bound.
            grid.ForEachWithin(r.X[a], r.Y[a], r.Z[a], reach, [&](const NeighborFragmentGrid::Entry& e, double d2) {
                if (static_cast<size_t>(e.frag) == ref) return;
                const double m = RoundAsFormat3(std::sqrt(d2));
                double& best = nearest[static_cast<size_t>(e.frag)];
                if (std::isinf(best)) touched.push_back(e.frag);
                best = std::min(best, m);
            });
            for (int32_t j : touched) {
                double& m = nearest[static_cast<size_t>(j)];
                // Both bounds are exclusive, and only the closest atom counts. With 2.5 and 4.0, a
                // fragment with atoms at 2.4 and 3.0 is rejected for this reference atom, though
                // another reference atom may still select it.
                if (o.MinD < m && m < o.MaxD) select(j);
                // Back to infinity, so that the next reference atom starts afresh; going through
                // touched avoids resetting the whole array.
                m = std::numeric_limits<double>::infinity();
            }
        } else {
            // Every fragment is found unless one of its atoms lies within the lower bound.
            grid.ForEachWithin(r.X[a], r.Y[a], r.Z[a], reach, [&](const NeighborFragmentGrid::Entry& e, double d2) {
                if (static_cast<size_t>(e.frag) == ref || excluded[static_cast<size_t>(e.frag)]) return;
                // The rounded value is tested: 2.5004 becomes 2.5 and excludes the fragment for a
                // bound of 2.5, while 2.5006 becomes 2.501 and does not.
                if (!(RoundAsFormat3(std::sqrt(d2)) > o.MinD)) {
                    excluded[static_cast<size_t>(e.frag)] = 1;
                    touched.push_back(e.frag);
                }
            });
            for (int32_t j = 0; j < count; ++j)
                if (static_cast<size_t>(j) != ref && !excluded[static_cast<size_t>(j)] &&
                    !r.Members[static_cast<size_t>(j)].empty())
                    select(j);
            for (int32_t j : touched) excluded[static_cast<size_t>(j)] = 0;
        }
        // The rows of this reference atom: every fragment found so far, by number.
        for (int32_t j : found) {
            // A fragment gets rows from the reference atom that first found it onwards, with all
            // its members whatever their distance. Found fragments of 3 and 4 members start at
            // rows 0 and 3, and the next reference atom starts at row 7.
            r.Blocks.push_back({static_cast<int32_t>(i), j, r.RowCount});
            r.RowCount += static_cast<int64_t>(r.Members[static_cast<size_t>(j)].size());
        }
    }
    r.NearFrag.reserve(found.size());
    for (int32_t j : found) r.NearFrag.push_back(j + 1);
    return r;
}

std::array<std::string, 5> NFRow(const NeighbouringFragmentsResult& r, int64_t row) {
    if (row < 1 || row > r.RowCount || r.Blocks.empty()) return {};
    const int64_t k = row - 1;
    // The block before the first one that starts beyond k holds the row. Blocks are never empty
    // and the first starts at 0, so it - 1 exists. With starts 0, 3, 7, row 5 gives k = 4 and the
    // second member of the second block.
    const auto it = std::upper_bound(r.Blocks.begin(), r.Blocks.end(), k,
                                     [](int64_t v, const NFRowBlock& b) { return v < b.FirstRow; });
    const NFRowBlock& b = *(it - 1);
    const int32_t a = r.Members[static_cast<size_t>(r.ref)][static_cast<size_t>(b.RefPos)];
    const int32_t near = r.Members[static_cast<size_t>(b.Frag)][static_cast<size_t>(k - b.FirstRow)];
    return {IntToStr(row), IntToStr(a), IntToStr(near), IntToStr(b.Frag + 1), FloatToStr(RoundAsFormat3(Distance(r, a, near)))};
}

void MarkNFMem(const NeighbouringFragmentsResult& r, int32_t atomCount, std::vector<uint8_t>& NFMem) {
    NFMem.assign(static_cast<size_t>(std::max(atomCount, 0)), 0);
    if (r.RowCount == 0) return;
    auto mark = [&](size_t f) {
        // atomCount may be smaller than the model that was searched; members beyond it are
        // skipped, not written past the end.
        for (int32_t a : r.Members[f])
            if (static_cast<size_t>(a) <= NFMem.size()) NFMem[static_cast<size_t>(a - 1)] = 1;
    };
    mark(static_cast<size_t>(r.ref));
    for (int32_t f : r.NearFrag) mark(static_cast<size_t>(f - 1));
}

}  // namespace vexel
