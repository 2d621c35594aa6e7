/*
 * Turns Cartesian coordinates into text rows of bond length, angle and dihedral with their
 * reference atoms. The references of the first three rows are fixed by number; from the fourth on,
 * MakeZMatrix asks GrowingGrid for a chain of nearest atoms and measures against it. An atom
 * enters the grid only after its own row is done, so references point to earlier rows. The
 * geometry helpers replace zero lengths and clamp cosines, so coincident or collinear atoms still
 * give numbers.
 */
#include "edit/ZMatrix.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "edit/EditGeometry.h"
#include "platform/Format.h"

namespace vexel {

namespace {

constexpr double kDegreesPerRadian = 180 / 3.141592653589793;

// A nonzero length, as the table's divisions need it.
double NonZero(double length) { return length == 0 ? 0.01 : length; }

// The angle at j between a and b. If a or b coincides with j, the dot product is 0 and the result
// is 90 degrees. The clamp stops rounding from pushing the cosine past 1, where acos gives NaN.
double AngleAt(const Vec3& j, const Vec3& a, const Vec3& b) {
    const Vec3 ja = a - j, jb = b - j;
    double c = Dot(ja, jb) / (NonZero(Length(ja)) * NonZero(Length(jb)));
    c = std::clamp(c, -1.0, 1.0);
    return std::acos(c) * kDegreesPerRadian;
}

// The dihedral of L, K, J, r: negative also for four atoms in a plane.
double Dihedral(const Vec3& l, const Vec3& k, const Vec3& j, const Vec3& r) {
    // The normals of the planes L-K-J and K-J-r. With three atoms in a line one normal is zero, so
    // the cosine is 0 and the size of the angle 90.
    const Vec3 u = Cross(l - k, j - k), w = Cross(k - j, r - j);
    // Rounding can push the cosine of a planar arrangement just past 1; the clamp keeps a number.
    const double c = std::clamp(Dot(u, w) / (NonZero(Length(u)) * NonZero(Length(w))), -1.0, 1.0);
    const double p = std::acos(c) * kDegreesPerRadian;
    // Gives the side on which r lies. With K at the origin, J (1,0,0) and L (0,1,0), r = (1,0,1)
    // makes t = 1 and the result -90; r = (1,0,-1) gives +90.
    const double t = Dot(j - k, Cross(l - k, r - j));
    return t < 0 ? p : -p;
}

// The atoms placed so far, in cubic cells over the model's bounding box. Nearest(p) returns the
// nearest placed atom other than the excluded ones, the higher number winning a tie, as a scan
// from the highest number down that takes only a strictly nearer atom would.
class GrowingGrid {
public:
    // The box spans all atoms, also those not yet placed, so the cell of an atom stays the same
    // while the grid fills.
    GrowingGrid(const std::vector<Vec3>& p) : p_(p) {
        const size_t n = p.size();
        Vec3 lo{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                std::numeric_limits<double>::max()};
        Vec3 hi{-lo.x, -lo.y, -lo.z};
        for (const Vec3& v : p) {
            if (!Finite(v)) continue;
            lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
            hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
        }
        // Without a finite atom the limits are still crossed; the box then shrinks to one cell.
        if (lo.x > hi.x) lo = hi = {0, 0, 0};
        lo_ = lo;
        cell_ = 2.0;
        // Bounds the memory for sparse models by doubling the cell edge. For 100 atoms in a cube
        // of side 100 the limit is 264 cells: edges 2, 4, 8 and 16 give too many (16 still 343),
        // 32 gives 64.
        const double maxCells = 2.0 * static_cast<double>(n) + 64;
        for (;;) {
            dims_[0] = static_cast<int64_t>(std::floor((hi.x - lo.x) / cell_)) + 1;
            dims_[1] = static_cast<int64_t>(std::floor((hi.y - lo.y) / cell_)) + 1;
            dims_[2] = static_cast<int64_t>(std::floor((hi.z - lo.z) / cell_)) + 1;
            if (static_cast<double>(dims_[0]) * static_cast<double>(dims_[1]) * static_cast<double>(dims_[2]) <= maxCells)
                break;
            cell_ *= 2;
        }
        cells_.assign(static_cast<size_t>(dims_[0] * dims_[1] * dims_[2]), {});
    }

    // Places atom i (0-based); atoms are placed in ascending order.
    void Place(int i) {
        const Vec3& v = p_[static_cast<size_t>(i)];
        if (Finite(v))
            cells_[Cell(v)].push_back(i);
        else
            unplaced_.push_back(i);  // never in a cell, still a candidate of the scans
        // Counts the atoms outside the cells too, so that placed_ - 1 is the highest number
        // placed. The scans run down from it and rely on placing without gaps.
        ++placed_;
    }

    int Nearest(const Vec3& q, int exclude1, int exclude2) const {
        Best best;
        // Few atoms are scanned directly. One atom outside the cells also forces the scan, since
        // the ring search would miss it.
        if (!Finite(q) || placed_ <= 64 || !unplaced_.empty()) {
            for (int i = placed_ - 1; i >= 0; --i) Consider(best, q, i, exclude1, exclude2);
            return best.atom;
        }
        const int64_t c[3] = {Coord(q.x, lo_.x, 0), Coord(q.y, lo_.y, 1), Coord(q.z, lo_.z, 2)};
        const int64_t maxRing = std::max({dims_[0], dims_[1], dims_[2]});
        int64_t visited = 0;
        // Ring s is the shell of cells s steps from the query's cell. The search stops only when
        // the best distance is below s cell edges: with edge 2, after ring 1, 1.9 ends it, but 2.0
        // goes on, as the next ring may hold a tie with a higher number.
        for (int64_t s = 0; s <= maxRing; ++s) {
            for (int64_t a = c[0] - s; a <= c[0] + s; ++a) {
                if (a < 0 || a >= dims_[0]) continue;
                for (int64_t b = c[1] - s; b <= c[1] + s; ++b) {
                    if (b < 0 || b >= dims_[1]) continue;
                    const bool edge = a == c[0] - s || a == c[0] + s || b == c[1] - s || b == c[1] + s;
                    // Away from the shell's borders in a and b only its two end cells are new, so
                    // the step jumps from c[2] - s to c[2] + s.
                    for (int64_t d = c[2] - s; d <= c[2] + s; d += (edge || s == 0) ? 1 : 2 * s) {
                        if (d < 0 || d >= dims_[2]) continue;
                        ++visited;
                        for (int i : cells_[static_cast<size_t>((a * dims_[1] + b) * dims_[2] + d)])
                            Consider(best, q, i, exclude1, exclude2);
                    }
                }
            }
            // Every atom of the next ring lies at least s cells away.
            if (best.atom >= 0 && best.d < static_cast<double>(s) * cell_) return best.atom;
            // A sparse stretch: the plain scan is cheaper than more rings.
            if (visited > placed_) {
                best = Best{};
                for (int i = placed_ - 1; i >= 0; --i) Consider(best, q, i, exclude1, exclude2);
                return best.atom;
            }
        }
        return best.atom;
    }

private:
    struct Best {
        int atom = -1;
        double d = 0;
    };

    static bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

    void Consider(Best& best, const Vec3& q, int i, int exclude1, int exclude2) const {
        if (i == exclude1 || i == exclude2) return;
        const double d = Length(p_[static_cast<size_t>(i)] - q);
        // Cells are visited by place, not by number, so the tie rule has to be tested explicitly.
        if (best.atom < 0 || d < best.d || (d == best.d && i > best.atom)) {
            best.atom = i;
            best.d = d;
        }
    }

    int64_t Coord(double v, double lo, int axis) const {
        return std::clamp<int64_t>(static_cast<int64_t>(std::floor((v - lo) / cell_)), 0, dims_[axis] - 1);
    }
    size_t Cell(const Vec3& v) const {
        return static_cast<size_t>((Coord(v.x, lo_.x, 0) * dims_[1] + Coord(v.y, lo_.y, 1)) * dims_[2] +
                                   Coord(v.z, lo_.z, 2));
    }

    // A reference, not a copy: the vector must outlive the grid and stay unchanged.
    const std::vector<Vec3>& p_;
    Vec3 lo_;
    double cell_ = 2;
    int64_t dims_[3] = {1, 1, 1};
    std::vector<std::vector<int>> cells_;
    std::vector<int> unplaced_;
    int placed_ = 0;
};

std::string Ref(int atom) { return Format("%5d", atom); }

}  // namespace

void MakeZMatrix(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& z,
                 ZMatrixTable& out) {
    const size_t n = std::min({x.size(), y.size(), z.size()});
    out.ZMatBond.assign(n, "");
    out.ZMatAngle.assign(n, "");
    out.ZMatDihedral.assign(n, "");
    out.ZMatConnect.assign(n, {});
    std::vector<Vec3> p(n);
    for (size_t i = 0; i < n; ++i) p[i] = {x[i], y[i], z[i]};
    if (n >= 2) {
        out.ZMatBond[1] = Format("%10.5f", Length(p[1] - p[0]));
        out.ZMatConnect[1][0] = Ref(1);
    }
    if (n >= 3) {
        out.ZMatBond[2] = Format("%10.5f", Length(p[2] - p[1]));
        out.ZMatConnect[2][0] = Ref(2);
        out.ZMatConnect[2][1] = Ref(1);
        out.ZMatAngle[2] = Format("%12.5f", AngleAt(p[1], p[0], p[2]));
    }
    if (n < 4) return;
    GrowingGrid grid(p);
    // Three atoms must be in place first, so that each later row finds three different references.
    for (int i = 0; i < 3; ++i) grid.Place(i);
    for (size_t r = 3; r < n; ++r) {
        // Atom r is not in the grid yet and needs no exclusion; -1 matches no atom. The next two
        // searches start from j and k, which are placed and would find themselves at distance 0.
        // For atoms at x = 0, 1, 2, 3 row 4 refers to atoms 3, 2 and 1.
        const int j = grid.Nearest(p[r], -1, -1);
        const int k = grid.Nearest(p[static_cast<size_t>(j)], j, -1);
        const int l = grid.Nearest(p[static_cast<size_t>(k)], j, k);
        const Vec3 &pj = p[static_cast<size_t>(j)], &pk = p[static_cast<size_t>(k)], &pl = p[static_cast<size_t>(l)];
        out.ZMatBond[r] = Format("%10.5f", Length(p[r] - pj));
        out.ZMatAngle[r] = Format("%12.5f", AngleAt(pj, p[r], pk));
        out.ZMatDihedral[r] = Format("%12.5f", Dihedral(pl, pk, pj, p[r]));
        out.ZMatConnect[r] = {Ref(j + 1), Ref(k + 1), Ref(l + 1)};
        grid.Place(static_cast<int>(r));
    }
}

void MakeZMatrix(const Molecule& mol, ZMatrixTable& out) {
    // Cuts to the shortest column, and a negative count to 0, so the ranges below stay inside the
    // arrays.
    const size_t n = std::min({static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomX.size(), mol.AtomY.size(),
                               mol.AtomZ.size()});
    MakeZMatrix(std::vector<double>(mol.AtomX.begin(), mol.AtomX.begin() + static_cast<std::ptrdiff_t>(n)),
                std::vector<double>(mol.AtomY.begin(), mol.AtomY.begin() + static_cast<std::ptrdiff_t>(n)),
                std::vector<double>(mol.AtomZ.begin(), mol.AtomZ.begin() + static_cast<std::ptrdiff_t>(n)), out);
}

}  // namespace vexel
