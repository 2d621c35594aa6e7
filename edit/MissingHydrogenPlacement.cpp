/*
 * Computes positions for new hydrogens without changing the model. The template routines share
 * PlaceTemplate: it builds the bond frame once, gets the twist from the partner's other
 * neighbours, and sends fixed points through Place and BondFrame::Apply into model coordinates.
 * The frame has its origin at P and its y axis along the bond, so A lies at (0, L, 0). The direct
 * constructions need no frame and work with vectors between A and its partners, scaled by fixed
 * factors.
 */
#include "edit/MissingHydrogenPlacement.h"

#include <cmath>

#include "edit/EditCycle.h"
#include "edit/MissingHydrogenCount.h"

namespace vexel {

namespace {

constexpr double kPi = 3.141592653589793;

Vec3 Position(const Molecule& mol, int32_t serial) {
    const size_t i = static_cast<size_t>(serial - 1);
    return {mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i]};
}

// A template point turned about the bond by gamma and placed in the frame.
Vec3 Place(const BondFrame& f, double gamma, double tx, double ty, double tz) {
    // Turns the point about the y axis by f.s * gamma, which adds f.s * gamma to its azimuth.
    // Adding f.L to y afterwards moves it from the origin P out to A.
    const double x0 = tx * std::cos(gamma) + f.s * tz * std::sin(gamma);
    const double z0 = -f.s * tx * std::sin(gamma) + tz * std::cos(gamma);
    return f.P + f.Apply(x0, ty + f.L, z0);
}

struct Point3 {
    double x, y, z;
};

template <size_t N>
std::optional<std::array<Vec3, N>> PlaceTemplate(const Molecule& mol, const TConnectivity& ordered, int32_t atom,
                                                 int32_t partner, const std::array<Point3, N>& points) {
    if (!IsModelAtom(mol, atom) || !IsModelAtom(mol, partner)) return std::nullopt;
    const BondFrame f = MakeBondFrame(Position(mol, atom), Position(mol, partner));
    const double gamma = TwistAngle(mol, ordered, f, atom, partner);
    std::array<Vec3, N> out;
    for (size_t k = 0; k < N; ++k) out[k] = Place(f, gamma, points[k].x, points[k].y, points[k].z);
    return out;
}

// Each point lies about 1.10 from A and 0.37 beyond it; their azimuths are -120, 120 and 0
// degrees.
constexpr Point3 kTetrahedral1{-0.9, 0.37, -0.52}, kTetrahedral2{0.9, 0.37, -0.52}, kTetrahedral3{0, 0.37, 1.04};
// These lie about 0.99 from A at azimuths -90 and 90 degrees, in one plane with the bond.
constexpr Point3 kTrigonal1{-0.85, 0.51, 0}, kTrigonal2{0.85, 0.51, 0};

}  // namespace

// Turns by beta about x, then by alpha about y; the order matters. For A - P = (-3, 0, 4), s is
// -1, beta 90 degrees and cos(alpha) 0.8, so (0, 5, 0) becomes (0, 0, 5) and then (-3, 0, 4), the
// bond itself.
Vec3 BondFrame::Apply(double x, double y, double z) const {
    const double y1 = y * std::cos(beta) - z * std::sin(beta);
    const double z1 = y * std::sin(beta) + z * std::cos(beta);
    const double X = x * std::cos(alpha) + s * z1 * std::sin(alpha);
    const double Z = -s * x * std::sin(alpha) + z1 * std::cos(alpha);
    return {X, y1, Z};
}

double BondFrame::Azimuth(const Vec3& v) const {
    // The inverse of Apply: about y back by alpha, then about x back by beta.
    const double x = v.x * std::cos(alpha) - s * v.z * std::sin(alpha);
    const double z1 = s * v.x * std::sin(alpha) + v.z * std::cos(alpha);
    const double z = -v.y * std::sin(beta) + z1 * std::cos(beta);
    // Only the ratio of x and z counts, so v need not be a unit vector, and its part along the
    // bond drops out.
    return std::atan2(x, z);
}

BondFrame MakeBondFrame(const Vec3& A, const Vec3& P) {
    BondFrame f;
    f.A = A;
    f.P = P;
    const Vec3 d = A - P;
    // The arc cosine below loses the sign of d.x; s keeps it for Apply and Azimuth.
    f.s = d.x < 0 ? -1 : 1;
    double rho = std::sqrt(d.x * d.x + d.z * d.z);
    // A bond parallel to y has no direction in the x-z plane; the small value avoids a division by
    // zero and alpha becomes 90 degrees.
    if (rho == 0) rho = 0.0001;
    f.alpha = ArcCosClamped(d.z / rho);
    double r = Length(d);
    if (r == 0) r = 0.0001;
    f.beta = ArcCosClamped(d.y / r);
    f.L = Length(d);
    return f;
}

double TwistAngle(const Molecule& mol, const TConnectivity& ordered, const BondFrame& f, int32_t atom,
                  int32_t partner) {
    const std::vector<int32_t> q = OrderedPartners(mol, ordered, partner);
    if (q.size() == 2) return 0;  // "SP": P's partners lie on one line, nothing to turn against
    if (q.size() >= 3) {
        // "SP2", "SP3": the hydrogens follow the azimuth of P's first partner other than A, so
        // that any orientation of the molecule gives the same conformation: in the plane of an
        // sp2 partner, staggered on an sp3 one.
        for (int32_t r : q) {
            if (r == atom) continue;
            const double psi = f.Azimuth(Position(mol, r) - f.P);
            // The factor f.s cancels the one in Place, so template azimuths shift by psi - 90 or
            // psi - 60 degrees. The trigonal points then land at psi and psi - 180, in the plane
            // of R; the tetrahedral ones land at psi - 60, psi + 60 and psi - 180, staggered to
            // it.
            return f.s * (psi - (q.size() == 3 ? kPi / 2 : kPi / 3));
        }
    }
    // "NONE": A alone, which gives no direction about the bond; the twist is taken from the bond
    // itself, as it always was.
    const Vec3 Q = q.empty() ? f.A : Position(mol, q[0]);
    const Vec3 v = Q - f.P;
    const double s2 = v.x < 0 ? 1 : -1;
    const double p = v.x * std::cos(f.alpha) - s2 * v.z * std::sin(f.alpha);
    const double qq = s2 * v.x * std::sin(f.alpha) + v.z * std::cos(f.alpha);
    const double t = -v.y * std::sin(f.beta) + qq * std::cos(f.beta);
    double w = std::sqrt(p * p + t * t);
    // Happens when v has no part across the bond, as when Q is the atom itself.
    if (w == 0) w = 0.0001;
    return ArcCosClamped(t / w);
}

std::optional<Vec3> AddOneMissingHydrogen(const Molecule& mol, const TConnectivity& ordered, int32_t atom,
                                          int32_t partner) {
    const auto h = PlaceTemplate<1>(mol, ordered, atom, partner, {kTetrahedral1});
    if (!h) return std::nullopt;
    return (*h)[0];
}

std::optional<std::array<Vec3, 2>> AddTwoMissingHydrogens(const Molecule& mol, const TConnectivity& ordered,
                                                          int32_t atom, int32_t partner, const std::string& mode) {
    if (mode == "SP3") return PlaceTemplate<2>(mol, ordered, atom, partner, {kTetrahedral1, kTetrahedral2});
    return PlaceTemplate<2>(mol, ordered, atom, partner, {kTrigonal1, kTrigonal2});
}

std::optional<std::array<Vec3, 3>> AddThreeMissingHydrogens(const Molecule& mol, const TConnectivity& ordered,
                                                            int32_t atom, int32_t partner) {
    return PlaceTemplate<3>(mol, ordered, atom, partner, {kTetrahedral1, kTetrahedral2, kTetrahedral3});
}

// The distance scales with the bond: a bond of 1.20 puts the hydrogen 1.08 from A.
Vec3 LinearExtension(const Vec3& A, const Vec3& P1) { return A + 0.9 * (A - P1); }

// Goes from the midpoint of the partners through A. Bonds of 1.40 at 120 degrees put M 0.70 from A
// and the hydrogen about 1.11 beyond it; a wider angle shortens that distance.
Vec3 BisectorExtension(const Vec3& A, const Vec3& P1, const Vec3& P2) {
    const Vec3 M = 0.5 * (P1 + P2);
    return A + 1.59 * (A - M);
}

// Mirrors P3 through B, a point beyond A on the side away from P1 and P2. P3 therefore plays
// another part than the first two, and reordering the partners moves the hydrogen.
Vec3 TetrahedralCompletion(const Vec3& A, const Vec3& P1, const Vec3& P2, const Vec3& P3) {
    const Vec3 M = 0.5 * (P1 + P2);
    const Vec3 B = A + 0.8 * (A - M);
    return B + (B - P3);
}

// The cross product sets the two hydrogens on either side of the plane of P1, A and P2. Partners
// in line with A would make it zero and both positions equal.
std::array<Vec3, 2> MethylenePair(const Vec3& A, const Vec3& P1, const Vec3& P2) {
    const Vec3 M = 0.5 * (P1 + P2);
    const Vec3 B = A + 0.8 * (A - M);
    const Vec3 c = 0.45 * Cross(P1 - A, P2 - A);
    return {B + c, B - c};
}

std::array<Vec3, 2> WaterPair(const Vec3& O, int i, int j) {
    // a and b are cosines: 0 gives -1 (180 degrees) and 1 gives 0 (90 degrees). Values outside 0
    // to 2 would put a negative number under the root.
    const double a = i - 1, sa = std::sqrt(1 - a * a), b = j - 1, sb = std::sqrt(1 - b * b);
    auto turn = [&](double tx, double ty, double tz) {
        const double y = ty * b - tz * sb;
        const double z1 = ty * sb + tz * b;
        const double x = tx * a + z1 * sa;
        const double z = -tx * sa + z1 * a;
        return O + Vec3{x, y, z};
    };
    return {turn(0.002, -0.807, -0.572), turn(0.007, 0.751, -0.644)};
}

std::array<Vec3, 2> WaterPair(const Vec3& O, std::mt19937& random) {
    std::uniform_int_distribution<int> bit(0, 1);
    // Drawn in separate statements to fix which bit is i; as arguments of one call their order
    // would be unspecified, and a seeded generator could give different orientations.
    const int i = bit(random);
    const int j = bit(random);
    return WaterPair(O, i, j);
}

}  // namespace vexel
