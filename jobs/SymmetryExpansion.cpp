/*
 * Builds the atom list of a molecule from its unique atoms and a point group. SymUnique2Whole
 * lists the unique atoms first, then runs the group's operations as a chain of stages; each stage
 * takes a list of sites and can add its new images to the lists that later stages read. Expansion
 * writes the output lines and drops an image that falls on a site already listed. Every coordinate
 * goes through its printed text in MakeSite, so the tests and later stages work on exactly the
 * numbers that are output.
 */
#include "jobs/SymmetryExpansion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <unordered_map>
#include <vector>

#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

namespace {

using Point = std::array<double, 3>;

// One line of the expansion: the symbol with its blanks (the first 19 columns) and each
// coordinate as its own "%8.3f" text with the value read back from that text.
struct Site {
    std::string Head;
    std::array<std::string, 3> Text;
    Point P{};

    std::string Line() const { return Head + Text[0] + Text[1] + Text[2]; }
};

// Reading the value back from the text rounds it to three decimals: 0.0004 becomes 0.000 and so
// counts as zero. This is what lets IsZero and the diagonal test for "TD" compare exactly, without
// a tolerance.
Site MakeSite(const std::string& head, const Point& p) {
    Site s;
    s.Head = head;
    for (size_t i = 0; i < 3; ++i) {
        s.Text[i] = Format("%8.3f", p[i]);
        s.P[i] = StrToFloat(Trim(s.Text[i]));
    }
    return s;
}

bool IsZero(double v) { return v == 0.0; }

// ---- Operations ----
Point RotateZ(const Point& p, double a) {
    const double c = std::cos(a), s = std::sin(a);
    return {p[0] * c - p[1] * s, p[0] * s + p[1] * c, p[2]};
}
Point RotateY(const Point& p, double a) {
    const double c = std::cos(a), s = std::sin(a);
    return {p[0] * c + p[2] * s, p[1], -p[0] * s + p[2] * c};
}
Point SigmaH(const Point& p) { return {p[0], p[1], -p[2]}; }
Point SigmaV(const Point& p) { return {p[0], -p[1], p[2]}; }
Point C2AboutX(const Point& p) { return {p[0], -p[1], -p[2]}; }
Point C2AboutZ(const Point& p) { return {-p[0], -p[1], p[2]}; }
Point Inversion(const Point& p) { return {-p[0], -p[1], -p[2]}; }

constexpr double kPi = std::numbers::pi;

// The identity (k = 0) is left out because the source site is already listed. For n = 3 the point
// (1, 0, 0) gives (-0.5, 0.866, 0) and (-0.5, -0.866, 0).
std::vector<Point> Rotations(const Point& p, int n) {
    std::vector<Point> images;
    for (int k = 1; k < n; ++k) images.push_back(RotateZ(p, 2 * kPi * k / n));
    return images;
}

// The powers of the improper rotation through pi/n: z is negated on the odd ones.
std::vector<Point> S2nImages(const Point& p, int n) {
    std::vector<Point> images;
    // For n = 2 the images are 90 degrees with z negated, 180 degrees with z kept and 270 degrees
    // with z negated.
    for (int k = 1; k < 2 * n; ++k) {
        Point q = RotateZ(p, kPi * k / n);
        if (k % 2 == 1) q[2] = -q[2];
        images.push_back(q);
    }
    return images;
}

// The two turns about the cube diagonal (1, 1, 1), through the angle GAMESS users have always
// given it (54 deg 44 min) rather than the exact arctan(sqrt 2).
constexpr double kTetrahedralTilt = 0.955276877252412;

std::vector<Point> ThreefoldImages(const Point& p) {
    std::vector<Point> images;
    for (double turn : {2 * kPi / 3, 4 * kPi / 3}) {
        // The first two rotations bring the diagonal onto the z axis, where the threefold turn is
        // a plain RotateZ; the last two undo them in reverse order.
        Point q = RotateZ(p, -kPi / 4);
        q = RotateY(q, -kTetrahedralTilt);
        q = RotateZ(q, turn);
        q = RotateY(q, kTetrahedralTilt);
        images.push_back(RotateZ(q, kPi / 4));
    }
    return images;
}

// The order of the principal axis when the text is one of "lo" to "hi", else 0.
int AxisOrder(const std::string& naxis, int lo, int hi) {
    if (naxis.size() != 1 || naxis[0] < '0' || naxis[0] > '9') return 0;
    const int n = naxis[0] - '0';
    return n >= lo && n <= hi ? n : 0;
}

// The lines built so far, with a grid of cells for finding an atom already listed at a place.
class Expansion {
public:
    explicit Expansion(TStringList& whole) : whole_(whole) {}

    // Lists the site whatever it overlaps (a unique atom: the model holds it).
    void Add(const Site& s) {
        whole_.Add(s.Line());
        const size_t index = sites_.size();
        sites_.push_back(s);
        cells_[CellOf(s.P)].push_back(index);
    }

    // Lists an image unless it coincides with a listed site; returns whether it was listed.
    bool List(const Site& s) {
        if (Coincides(s)) return false;
        Add(s);
        return true;
    }

    // One stage: for each source line that passes the test, its images in order, each listed
    // and, when listed, appended to the stage's other lists.
    void Stage(const std::vector<Site>& source, const std::function<bool(const Point&)>& test,
               const std::function<std::vector<Point>(const Point&)>& images, std::vector<Site>* a = nullptr,
               std::vector<Site>* b = nullptr) {
        // The lists a and b must be other vectors than source: appending to source could move the
        // site that s refers to.
        const size_t count = source.size();
        for (size_t i = 0; i < count; ++i) {
            const Site& s = source[i];
            if (!test(s.P)) continue;
            for (const Point& p : images(s.P)) {
                const Site image = MakeSite(s.Head, p);
                // A dropped image stays out of a and b too, so later stages do not repeat work for
                // a place already covered.
                if (!List(image)) continue;
                if (a) a->push_back(image);
                if (b) b->push_back(image);
            }
        }
    }

private:
    struct Cell {
        int64_t x, y, z;
        bool operator==(const Cell&) const = default;
    };
    struct CellHash {
        size_t operator()(const Cell& c) const {
            // The casts to unsigned make negative cell numbers wrap in a defined way. Different
            // cells may share a hash; the equality operator tells them apart.
            const uint64_t h = static_cast<uint64_t>(c.x) * 73856093u ^ static_cast<uint64_t>(c.y) * 19349663u ^
                               static_cast<uint64_t>(c.z) * 83492791u;
            return static_cast<size_t>(h);
        }
    };
    static Cell CellOf(const Point& p) {
        // The cell is as wide as the tolerance, so two coordinates within it lie at most one cell
        // apart and Coincides needs only the 27 cells around a site. floor keeps the cells equally
        // wide across zero, where truncation would merge two of them.
        auto at = [](double v) { return static_cast<int64_t>(std::floor(v / kCoincidence)); };
        return {at(p[0]), at(p[1]), at(p[2])};
    }

    bool Coincides(const Site& s) const {
        const Cell c = CellOf(s.P);
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy)
                for (int64_t dz = -1; dz <= 1; ++dz) {
                    const auto it = cells_.find({c.x + dx, c.y + dy, c.z + dz});
                    if (it == cells_.end()) continue;
                    for (size_t index : it->second) {
                        const Site& o = sites_[index];
                        // The head carries the symbol, so different elements at one place are both
                        // kept. The tolerance holds for each axis separately, not for the
                        // distance.
                        if (o.Head == s.Head && std::fabs(o.P[0] - s.P[0]) <= kCoincidence &&
                            std::fabs(o.P[1] - s.P[1]) <= kCoincidence && std::fabs(o.P[2] - s.P[2]) <= kCoincidence)
                            return true;
                    }
                }
        return false;
    }

    TStringList& whole_;
    std::vector<Site> sites_;
    std::unordered_map<Cell, std::vector<size_t>, CellHash> cells_;
};

bool AnyNonZero(const Point& p) { return !IsZero(p[0]) || !IsZero(p[1]) || !IsZero(p[2]); }
bool OffAxis(const Point& p) { return !IsZero(p[0]) || !IsZero(p[1]); }

}  // namespace

void SymUnique2Whole(const Molecule& mol, const std::string& group, const std::string& naxis, TStringList& whole) {
    whole.Clear();
    Expansion e(whole);
    std::vector<Site> u;
    const size_t n = std::min({static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomSymbol.size(),
                               mol.AtomX.size(), mol.AtomY.size(), mol.AtomZ.size()});
    for (size_t i = 0; i < n; ++i) {
        u.push_back(MakeSite(Format("%3s%16s", mol.AtomSymbol[i], ""), {mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i]}));
        e.Add(u.back());
    }
    // Both lists start with the unique atoms, so a later stage works on the originals as well as
    // on the images added to them.
    std::vector<Site> a = u, b = u;

    auto rotations = [](int order) {
        return [order](const Point& p) { return order ? Rotations(p, order) : std::vector<Point>{}; };
    };
    auto one = [](Point (*op)(const Point&)) {
        return [op](const Point& p) { return std::vector<Point>{op(p)}; };
    };

    // The names are compared exactly, in capitals; a group that matches no branch leaves just the
    // unique atoms in the list.
    if (group == "CS") {
        e.Stage(u, [](const Point& p) { return !IsZero(p[2]); }, one(SigmaH));
    } else if (group == "CI") {
        e.Stage(u, AnyNonZero, one(Inversion));
    } else if (group == "CN") {
        e.Stage(u, OffAxis, rotations(AxisOrder(naxis, 2, 6)));
    } else if (group == "S2N") {
        const int order = AxisOrder(naxis, 2, 4);
        e.Stage(u, AnyNonZero, [order](const Point& p) { return order ? S2nImages(p, order) : std::vector<Point>{}; });
    } else if (group == "CNH") {
        // With naxis "2", an atom at (1, 0, 0.5) first gets its mirror image (1, 0, -0.5); the
        // second stage then turns both to x = -1, which makes four lines.
        e.Stage(u, [](const Point& p) { return !IsZero(p[2]); }, one(SigmaH), &a);
        e.Stage(a, OffAxis, rotations(AxisOrder(naxis, 2, 6)));
    } else if (group == "CNV") {
        e.Stage(u, [](const Point& p) { return !IsZero(p[1]); }, one(SigmaV), &a);
        e.Stage(a, [](const Point& p) { return !IsZero(p[0]); }, rotations(AxisOrder(naxis, 2, 6)));
    } else if (group == "DN" || group == "DND") {
        e.Stage(u, [](const Point& p) { return !IsZero(p[1]) || !IsZero(p[2]); }, one(C2AboutX), &a);
        e.Stage(a, OffAxis, rotations(AxisOrder(naxis, 2, group == "DN" ? 4 : 7)));
    } else if (group == "DNH") {
        e.Stage(u, [](const Point& p) { return !IsZero(p[2]); }, one(SigmaH), &a, &b);
        e.Stage(a, [](const Point& p) { return !IsZero(p[1]); }, one(SigmaV), &b);
        e.Stage(b, [](const Point& p) { return !IsZero(p[0]); }, rotations(AxisOrder(naxis, 2, 7)));
    } else if (group == "TD") {
        // A site on the (1, 1, 1) diagonal is its own threefold image and is passed over. Such an
        // atom at (0.629, 0.629, 0.629) gets (0.629, -0.629, -0.629) from the second stage, and
        // the third turns these two into the remaining corners of a tetrahedron.
        e.Stage(u, [](const Point& p) { return !(p[0] == p[1] && p[1] == p[2]); }, ThreefoldImages, &a, &b);
        e.Stage(a, [](const Point& p) { return !IsZero(p[1]) || !IsZero(p[2]); }, one(C2AboutX), &b);
        e.Stage(b, OffAxis, one(C2AboutZ));
    } else if (group == "OH") {
        e.Stage(u, [](const Point& p) { return !IsZero(p[0]); },
                [](const Point& p) {
                    return std::vector<Point>{{-p[1], p[0], p[2]}, {-p[0], -p[1], p[2]}, {p[1], -p[0], p[2]}};
                },
                &a, &b);
        // Swaps z with x and then with y: an atom at (0, 0, 2) gives (2, 0, 0) and (0, 2, 0), and
        // the inversion below adds the three opposite places.
        e.Stage(a, [](const Point& p) { return !IsZero(p[2]); },
                [](const Point& p) { return std::vector<Point>{{p[2], p[1], p[0]}, {p[0], p[2], p[1]}}; }, &b);
        e.Stage(b, AnyNonZero, one(Inversion));
    }
}

}  // namespace vexel
