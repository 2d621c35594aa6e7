/*
 * Builds one point-group operation at a time and uses it to find and rebuild the symmetry of a set
 * of atoms. The window's list indexes choose entries of constant tables, and an entry becomes a
 * SymmetryOperation holding either a matrix or a bare reflection code. The image function then
 * moves every atom, a cell grid finds the atom nearest to hand for each image, and the resulting
 * partner list is walked as chains to sort atoms into orbits. One atom per orbit is finally
 * expanded again into an exactly symmetric structure. The steps must run in that order on the same
 * coordinates, since atom numbers, 1-based with 0 for none, link them.
 */
#include "edit/SymmetryOperations.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

namespace {

constexpr double kPi = 3.141592653589793;

// Code picks the branch in MakeSymmetryOperation and the cases in SymmetryImage and
// OntoSymmetryElement; Order limits the chain walk in FindUniqueAtoms.
struct OperationItem {
    const char* Caption;
    int Code;
    int Order;
};

// The position in this table is the list index that callers pass in, so reordering entries changes
// what an index means. From -8 to 8 the code is also the divisor of the full turn; the larger
// codes are mere labels matched by value. Code 0 must stay unused, because SymmetryOperationCode
// returns it for a bad index.
const OperationItem kOperations[] = {
    {"C2", 2, 2},         {"C3", 3, 3},          {"C4", 4, 4},        {"C5", 5, 5},     {"C6", 6, 6},
    {"i", -2, 2},         {"σh", 100, 2},        {"σv", 200, 2},      {"σv'", 300, 2},  {"C2x", 52, 2},
    {"C2y", 72, 2},       {"C2(theta)", 500, 2}, {"C7", 7, 7},        {"C8", 8, 8},     {"S4", -4, 4},
    {"S6", -6, 6},        {"S8", -8, 8},         {"C4x", 53, 4},      {"C4y", 73, 4},   {"Td", 700, 3},
    {"σ(theta)", 900, 0},
};
constexpr int kOperationCount = static_cast<int>(sizeof(kOperations) / sizeof(kOperations[0]));

struct AngleItem {
    const char* Caption;
    double Multiple;  // of pi
};

// No entry is an odd multiple of π/2, which OntoSymmetryElement relies on when it divides by the
// cosine of the angle.
const AngleItem kAngles[] = {
    {"π/3", 1.0 / 3},  {"-π/3", -1.0 / 3}, {"π/4", 1.0 / 4},  {"-π/4", -1.0 / 4}, {"π/5", 1.0 / 5},
    {"3π/5", 3.0 / 5}, {"-3π/5", -3.0 / 5}, {"-π/5", -1.0 / 5}, {"π/6", 1.0 / 6},  {"-π/6", -1.0 / 6},
    {"π/7", 1.0 / 7},  {"3π/7", 3.0 / 7},  {"5π/7", 5.0 / 7},  {"-5π/7", -5.0 / 7}, {"-3π/7", -3.0 / 7},
    {"-π/7", -1.0 / 7}, {"π/8", 1.0 / 8},  {"3π/8", 3.0 / 8},  {"5π/8", 5.0 / 8},  {"-π/8", -1.0 / 8},
};
constexpr int kAngleCount = static_cast<int>(sizeof(kAngles) / sizeof(kAngles[0]));

// Rows follow the order of TdAxisCaptions, so the two must change together. The vectors have
// length √3 and are normalised where the matrix is built; OntoSymmetryElement uses the bare signs.
const double kDiagonals[4][3] = {{1, 1, 1}, {1, -1, -1}, {-1, -1, 1}, {-1, 1, -1}};

// The matrices act on column vectors, and a positive angle turns x towards y: Rz(π/2) takes (1, 0,
// 0) to (0, 1, 0).
SymMatrix Rz(double a) {
    SymMatrix t{};
    t[0][0] = std::cos(a);
    t[0][1] = -std::sin(a);
    t[1][0] = std::sin(a);
    t[1][1] = std::cos(a);
    t[2][2] = 1;
    return t;
}

SymMatrix Rx(double a) {
    SymMatrix t{};
    t[0][0] = 1;
    t[1][1] = t[2][2] = std::cos(a);
    t[1][2] = -std::sin(a);
    t[2][1] = std::sin(a);
    return t;
}

// The sine signs are mirrored compared with Rx and Rz because a positive turn about y takes z
// towards x: Ry(π/2) takes (0, 0, 1) to (1, 0, 0).
SymMatrix Ry(double a) {
    SymMatrix t{};
    t[1][1] = 1;
    t[0][0] = t[2][2] = std::cos(a);
    t[0][2] = std::sin(a);
    t[2][0] = -std::sin(a);
    return t;
}

// Rodrigues' matrix of a turn by a about the unit axis n.
SymMatrix AxisAngle(double n1, double n2, double n3, double a) {
    // The axis must already have length 1; any other length would make the matrix scale the points
    // as well as turn them.
    const double c = std::cos(a), s = std::sin(a), v = 1 - c;
    SymMatrix t{};
    t[0][0] = n1 * n1 * v + c;
    t[0][1] = n1 * n2 * v - n3 * s;
    t[0][2] = n1 * n3 * v + n2 * s;
    t[1][0] = n1 * n2 * v + n3 * s;
    t[1][1] = n2 * n2 * v + c;
    t[1][2] = n2 * n3 * v - n1 * s;
    t[2][0] = n1 * n3 * v - n2 * s;
    t[2][1] = n2 * n3 * v + n1 * s;
    t[2][2] = n3 * n3 * v + c;
    return t;
}

// Atoms sorted into cubic cells, ascending atom order inside each cell (counting sort), for
// the searches within a fixed radius. The cell is at least the radius, and grows when the model
// is so spread out that the cells would outnumber the atoms by far.
class CellGrid {
public:
    // Keeps references to the three vectors rather than copies, so they must outlive the grid and
    // stay unchanged while it is in use.
    CellGrid(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& z, double radius)
        : x_(x), y_(y), z_(z) {
        const size_t n = x.size();
        lo_ = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
               std::numeric_limits<double>::max()};
        std::array<double, 3> hi{-lo_[0], -lo_[1], -lo_[2]};
        // Non-finite coordinates are left out of the bounds, as a single infinity would make the
        // grid's extent useless.
        for (size_t i = 0; i < n; ++i) {
            const double p[3] = {x[i], y[i], z[i]};
            for (int d = 0; d < 3; ++d)
                if (std::isfinite(p[d])) {
                    lo_[d] = std::min(lo_[d], p[d]);
                    hi[d] = std::max(hi[d], p[d]);
                }
        }
        // With no finite value on an axis the bounds are still inverted, so they collapse to 0 and
        // that axis gets one cell.
        for (int d = 0; d < 3; ++d)
            if (lo_[d] > hi[d]) lo_[d] = hi[d] = 0;
        // The lower limit keeps the divisions by the cell size valid for a zero radius.
        cell_ = std::max(radius, 1e-6);
        const double maxCells = 8.0 * static_cast<double>(n) + 64;
        // Doubles the cell until the count fits. Two atoms 1000 apart on each axis with radius 2
        // may use 80 cells: a size of 128 gives 8 x 8 x 8 = 512, 256 gives 4 x 4 x 4 = 64, so 256
        // is kept. The product is held as a double so that a huge count cannot overflow before the
        // test.
        for (;;) {
            double cells = 1;
            for (int d = 0; d < 3; ++d) {
                dims_[d] = static_cast<int64_t>(std::floor((hi[d] - lo_[d]) / cell_)) + 1;
                cells *= static_cast<double>(dims_[d]);
            }
            if (cells <= maxCells) break;
            cell_ *= 2;
        }
        // One extra entry lets start_[c] and start_[c + 1] bracket the atoms of cell c, the last
        // cell included. Counts are first stored one place higher for this reason.
        start_.assign(static_cast<size_t>(dims_[0] * dims_[1] * dims_[2]) + 1, 0);
        cellOf_.resize(n);
        for (size_t i = 0; i < n; ++i) {
            cellOf_[i] = CellIndex(x[i], y[i], z[i]);
            if (cellOf_[i] >= 0) ++start_[static_cast<size_t>(cellOf_[i]) + 1];
        }
        // Running sums turn counts into offsets: cells holding 2, 0 and 3 atoms give 0, 2, 2, 5.
        for (size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
        atoms_.resize(start_.back());
        // A separate copy of the offsets advances as atoms are placed, leaving start_ intact for
        // the lookups. Filling in atom order is what keeps each cell ascending.
        std::vector<int64_t> fill(start_.begin(), start_.end() - 1);
        for (size_t i = 0; i < n; ++i)
            if (cellOf_[i] >= 0) atoms_[static_cast<size_t>(fill[static_cast<size_t>(cellOf_[i])]++)] = static_cast<int32_t>(i);
    }

    // Calls visit(j, distance) for every atom j in the cells around the point (a superset of
    // those within the radius), cell by cell.
    template <class Visit>
    void Around(double px, double py, double pz, Visit&& visit) const {
        if (!std::isfinite(px) || !std::isfinite(py) || !std::isfinite(pz)) return;
        const double p[3] = {px, py, pz};
        int64_t from[3], to[3];
        for (int d = 0; d < 3; ++d) {
            const double c = std::floor((p[d] - lo_[d]) / cell_);
            // Tested as a double before the conversion, so a far-off image cannot overflow the
            // integer. A point one cell outside still has the border cells as neighbours: at -1
            // the range becomes 0 to 0.
            if (c < -1 || c > static_cast<double>(dims_[d])) return;  // farther than one cell off the grid
            const int64_t k = static_cast<int64_t>(c);
            // One cell to each side is enough because a cell is no smaller than the radius.
            from[d] = std::max<int64_t>(0, k - 1);
            to[d] = std::min<int64_t>(dims_[d] - 1, k + 1);
        }
        for (int64_t a = from[0]; a <= to[0]; ++a)
            for (int64_t b = from[1]; b <= to[1]; ++b)
                for (int64_t c = from[2]; c <= to[2]; ++c) {
                    const size_t cell = static_cast<size_t>((a * dims_[1] + b) * dims_[2] + c);
                    for (int64_t s = start_[cell]; s < start_[cell + 1]; ++s) {
                        const int32_t j = atoms_[static_cast<size_t>(s)];
                        const double dx = x_[static_cast<size_t>(j)] - px, dy = y_[static_cast<size_t>(j)] - py,
                                     dz = z_[static_cast<size_t>(j)] - pz;
                        visit(j, std::sqrt(dx * dx + dy * dy + dz * dz));
                    }
                }
    }

private:
    // Returns -1 for a non-finite point, which keeps that atom out of the grid. The clamp holds
    // rounding at the upper bound inside the last cell. The index formula must match the one in
    // Around.
    int64_t CellIndex(double px, double py, double pz) const {
        if (!std::isfinite(px) || !std::isfinite(py) || !std::isfinite(pz)) return -1;
        const double p[3] = {px, py, pz};
        int64_t k[3];
        for (int d = 0; d < 3; ++d)
            k[d] = std::clamp<int64_t>(static_cast<int64_t>(std::floor((p[d] - lo_[d]) / cell_)), 0, dims_[d] - 1);
        return (k[0] * dims_[1] + k[1]) * dims_[2] + k[2];
    }

    const std::vector<double>&x_, &y_, &z_;
    std::array<double, 3> lo_{};
    double cell_ = 1;
    int64_t dims_[3] = {1, 1, 1};
    std::vector<int64_t> start_;
    std::vector<int32_t> atoms_;
    std::vector<int64_t> cellOf_;
};

bool Contains(const std::vector<char>& set, int32_t atom) {
    return atom >= 1 && static_cast<size_t>(atom) <= set.size() && set[static_cast<size_t>(atom - 1)];
}

void Insert(std::vector<char>& set, int32_t atom) {
    if (atom >= 1 && static_cast<size_t>(atom) <= set.size()) set[static_cast<size_t>(atom - 1)] = 1;
}

// A coordinate as it passes through number text of 15 significant digits.
double ThroughText(double v) {
    double r = 0;
    // Falls back to the unrounded value when the text cannot be read back.
    return TryStrToFloat(FloatToStr(v), r) ? r : v;
}

}  // namespace

// Built once on the first call and kept for the life of the program, so the returned reference
// stays valid.
const std::vector<std::string>& SymmetryOperationCaptions() {
    static const std::vector<std::string> captions = [] {
        std::vector<std::string> c;
        for (const OperationItem& o : kOperations) c.emplace_back(o.Caption);
        return c;
    }();
    return captions;
}

const std::vector<std::string>& SymmetryAngleCaptions() {
    static const std::vector<std::string> captions = [] {
        std::vector<std::string> c;
        for (const AngleItem& a : kAngles) c.emplace_back(a.Caption);
        return c;
    }();
    return captions;
}

double SymmetryAngle(int item) { return item >= 0 && item < kAngleCount ? kAngles[item].Multiple * kPi : 0; }

std::string SymmetryAngleLabel(int item) {
    if (item < 0 || item >= kAngleCount) return "";
    std::string label = kAngles[item].Caption;
    // The tag ends up in a file name, where "/" would separate folders. Removing single bytes is
    // sound in UTF-8, since "/" never occurs inside the encoding of "π": "-3π/5" becomes "-3π5".
    label.erase(std::remove(label.begin(), label.end(), '/'), label.end());
    return label;
}

const std::vector<std::string>& TdAxisCaptions() {
    static const std::vector<std::string> captions = {"C3xyz", "C3x-y-z", "C3-x-yz", "C3-xy-z"};
    return captions;
}

int SymmetryOperationCode(int item) { return item >= 0 && item < kOperationCount ? kOperations[item].Code : 0; }

// A bad item gives the default operation, with code 0 and no matrix, which SymmetryImage treats as
// leaving points where they are. The reflections 100, 200 and 300 match no branch below and keep
// just code, order and tag.
SymmetryOperation MakeSymmetryOperation(int item, int angleItem, int tdAxis) {
    SymmetryOperation op;
    if (item < 0 || item >= kOperationCount) return op;
    const OperationItem& o = kOperations[item];
    op.Code = o.Code;
    op.Order = o.Order;
    op.Tag = o.Caption;
    const int code = o.Code;
    // Covers the turns about z and, through negative codes, the improper operations. For "i" the
    // code -2 gives a turn by -π, and negating z afterwards yields (-x, -y, -z). For "S4" the turn
    // is -π/2, so (1, 0, 0.5) goes to (0, -1, -0.5).
    if (code <= 9) {
        op.T = Rz(2 * kPi / code);
        op.HasMatrix = true;
        op.isSn = code <= 0;
    } else if (code == 52 || code == 53) {
        op.T = Rx(code == 52 ? kPi : kPi / 2);
        op.HasMatrix = true;
    } else if (code == 72 || code == 73) {
        op.T = Ry(code == 72 ? kPi : kPi / 2);
        op.HasMatrix = true;
    } else if (code == 500) {
        const double theta = SymmetryAngle(angleItem);
        op.cost = std::cos(theta);
        op.sint = std::sin(theta);
        // A half turn about an axis in the xy plane; an angle index outside the list gives angle 0
        // and hence the x axis.
        op.T = AxisAngle(op.cost, op.sint, 0, kPi);
        op.HasMatrix = true;
        op.Tag = "C2(" + SymmetryAngleLabel(angleItem) + ")";
    } else if (code == 700) {
        op.TdAxis = std::clamp(tdAxis, 0, 3);
        const double r = std::sqrt(3.0);
        const double* d = kDiagonals[op.TdAxis];
        // A third of a turn about a body diagonal permutes the axes: for the first diagonal the
        // image of (x, y, z) is (z, x, y).
        op.T = AxisAngle(d[0] / r, d[1] / r, d[2] / r, 2 * kPi / 3);
        op.HasMatrix = true;
        op.Tag = "Td(" + TdAxisCaptions()[static_cast<size_t>(op.TdAxis)] + ")";
    } else if (code == 900) {
        op.Implemented = false;
        op.Tag = "σ(" + SymmetryAngleLabel(angleItem) + ")";
    }
    return op;
}

std::array<double, 3> SymmetryImage(const SymmetryOperation& op, double x, double y, double z) {
    switch (op.Code) {
        case 100: return {x, y, -z};
        case 200: return {x, -y, z};
        case 300: return {-x, y, z};
        default: break;
    }
    if (!op.HasMatrix) return {x, y, z};
    const SymMatrix& t = op.T;
    std::array<double, 3> r{t[0][0] * x + t[0][1] * y + t[0][2] * z, t[1][0] * x + t[1][1] * y + t[1][2] * z,
                            t[2][0] * x + t[2][1] * y + t[2][2] * z};
    // The turn is about z and leaves z alone, so negating it after the matrix equals reflecting
    // first.
    if (op.isSn) r[2] = -r[2];
    return r;
}

std::array<double, 3> OntoSymmetryElement(const SymmetryOperation& op, double x, double y, double z) {
    switch (op.Code) {
        case 100: return {x, y, 0.0};
        case 200: return {x, 0.0, z};
        case 300: return {0.0, y, z};
        case 52:
        case 53: return {x, 0.0, 0.0};
        case 72:
        case 73: return {0.0, y, 0.0};
        // The line through (cos θ, sin θ) with slope tan θ, taken at the atom's x; since it passes
        // through the origin, y equals x tan θ. For π/4 an atom with x = 1 lands on (1, 1, 0).
        case 500: return {x, (op.sint / op.cost) * (x - op.cost) + op.sint, 0.0};
        case 700: {
            const double* d = kDiagonals[op.TdAxis];
            // The diagonal's point with the atom's x: y and z follow the direction's signs
            // relative to its x.
            return {x, d[1] * d[0] * x, d[2] * d[0] * x};
        }
        default: return {0.0, 0.0, z};
    }
}

void PairSymmetryImages(const SymmetryOperation& op, const std::vector<double>& x, const std::vector<double>& y,
                        const std::vector<double>& z, double tolerance, SymmetryPairing& out) {
    const size_t n = std::min({x.size(), y.size(), z.size()});
    out.tX.resize(n);
    out.tY.resize(n);
    out.tZ.resize(n);
    // A non-finite image visits no atoms and so ends with partner 0 and deviation 2.0.
    out.Partner.assign(n, 0);
    out.Deviation.assign(n, 2.0);
    out.FirstWithoutPartner = 0;
    for (size_t i = 0; i < n; ++i) {
        const std::array<double, 3> t = SymmetryImage(op, x[i], y[i], z[i]);
        out.tX[i] = t[0];
        out.tY[i] = t[1];
        out.tZ[i] = t[2];
    }
    // Every atom that can matter lies within the tolerance (a partner) or within 2.0 (the
    // deviation reported without one).
    const CellGrid grid(x, y, z, std::max(tolerance, 2.0));
    for (size_t i = 0; i < n; ++i) {
        int32_t best = -1;
        double bestD = 0, minD = 2.0;
        grid.Around(out.tX[i], out.tY[i], out.tZ[i], [&](int32_t j, double d) {
            // Atoms arrive cell by cell, not in number order, so the lowest number needs an
            // explicit comparison. With tolerance 0.1, atom 3 at 0.08 wins over atom 7 at 0.02,
            // and the reported deviation is 0.08.
            if (d < tolerance && (best < 0 || j < best)) {
                best = j;
                bestD = d;
            }
            if (d < minD) minD = d;
        });
        if (best >= 0) {
            out.Partner[i] = best + 1;
            out.Deviation[i] = bestD;
        } else {
            out.Deviation[i] = minD;
            if (out.FirstWithoutPartner == 0) out.FirstWithoutPartner = static_cast<int32_t>(i + 1);
        }
    }
}

void FindUniqueAtoms(const std::vector<int32_t>& partner, int order, UniqueAtoms& out) {
    const size_t n = partner.size();
    out = UniqueAtoms{};
    std::vector<char> inSU(n, 0), notUnique(n, 0), self(n, 0);
    // Scanning upwards leaves NPself sorted, which the binary search in SymmetrizeAtoms depends
    // on.
    for (size_t a = 0; a < n; ++a)
        if (partner[a] == static_cast<int32_t>(a + 1)) {
            self[a] = 1;
            out.NPself.push_back(static_cast<int32_t>(a + 1));
        }
    // Partner 0 or a number out of range yields 0, so a broken chain stays at 0 instead of reading
    // outside the vector.
    auto partnerOf = [&](int32_t atom) {
        return atom >= 1 && static_cast<size_t>(atom) <= n ? partner[static_cast<size_t>(atom - 1)] : 0;
    };
    for (size_t i = 0; i < n; ++i) {
        const int32_t a = static_cast<int32_t>(i + 1);
        // An atom already reached belongs to an earlier atom's orbit and is skipped; a self-paired
        // one becomes an orbit of length 1.
        if (self[i] || notUnique[i]) {
            if (!notUnique[i] && !inSU[i]) {
                out.SU.push_back(a);
                out.OrbitLength.push_back(1);
                inSU[i] = 1;
            }
            continue;
        }
        // The chain b1 = partner(a), b2 = partner(b1), ... ends at its first return to a.
        std::vector<int32_t> chain;
        int32_t b = a;
        bool closed = false;
        // For order 3 and partners 1→2→3→1 the chain collects 2 and 3 and closes at step 3, giving
        // orbit length 3. If S4 swaps 5 and 6, it closes at step 2 with length 2. The last
        // permitted step may close the chain but adds nothing to it.
        for (int step = 1; step <= order; ++step) {
            b = partnerOf(b);
            if (b == a) {
                closed = true;
                break;
            }
            if (step < order) chain.push_back(b);
        }
        // Marks the chain's atoms even when it did not close, so they start no chain of their own
        // later on.
        for (int32_t c : chain) {
            out.NotUnique.push_back(c);
            Insert(notUnique, c);
        }
        if (closed) {
            if (!Contains(inSU, a) && !Contains(notUnique, a)) {
                out.SU.push_back(a);
                // SU and OrbitLength grow together, so the same index addresses both.
                out.OrbitLength.push_back(static_cast<int32_t>(chain.size() + 1));
                inSU[i] = 1;
            }
        } else {
            out.Unclosed.push_back(a);
        }
    }
}

std::vector<SymmetrizedAtom> SymmetrizeAtoms(const SymmetryOperation& op, const UniqueAtoms& unique,
                                             const std::vector<std::string>& symbols, const std::vector<double>& x,
                                             const std::vector<double>& y, const std::vector<double>& z) {
    std::vector<SymmetrizedAtom> atoms;
    // Unique atoms numbered beyond the shortest input are skipped below.
    const size_t n = std::min({symbols.size(), x.size(), y.size(), z.size()});
    for (size_t k = 0; k < unique.SU.size(); ++k) {
        const int32_t u = unique.SU[k];
        if (u < 1 || static_cast<size_t>(u) > n) continue;
        const size_t i = static_cast<size_t>(u - 1);
        const int32_t length = k < unique.OrbitLength.size() ? unique.OrbitLength[k] : 1;
        const bool onElement =
            std::binary_search(unique.NPself.begin(), unique.NPself.end(), u) || length <= 1;
        if (onElement) {
            const std::array<double, 3> p = OntoSymmetryElement(op, x[i], y[i], z[i]);
            atoms.push_back({symbols[i], ThroughText(p[0]), ThroughText(p[1]), ThroughText(p[2])});
            continue;
        }
        std::array<double, 3> r{x[i], y[i], z[i]};
        // Each image is computed from the previous one, not read from the partner atom, which is
        // what makes the result exact. Rounding applies to the stored copy, so it does not build
        // up along the orbit. Atoms come out grouped by orbit: with C2 pairs 1-3 and 2-4 the
        // output follows the order 1, 3, 2, 4, and images take the unique atom's symbol.
        for (int32_t m = 0; m < length; ++m) {
            atoms.push_back({symbols[i], ThroughText(r[0]), ThroughText(r[1]), ThroughText(r[2])});
            r = SymmetryImage(op, r[0], r[1], r[2]);
        }
    }
    return atoms;
}

std::string SymmetryXyzLine(const std::string& symbol, double x, double y, double z) {
    return Format("%-3s%17.10f%17.10f%17.10f", symbol, x, y, z);
}

}  // namespace vexel
