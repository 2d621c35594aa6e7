/*
 * Computes hydrogen positions by building a local frame on the bond from a neighbour to the atom
 * and stepping fixed offsets along and across that bond. Placements with one neighbour use the
 * frame as it stands, while those with a second neighbour first turn the sideways offsets to that
 * neighbour's azimuth. The methine case also compares two candidate sites with the third neighbour
 * to choose a side. Zero lengths are replaced before dividing, so coincident atoms or a bond along
 * y still give finite results.
 */
#include "edit/HydrogenPlacement.h"

namespace vexel {

namespace {

// The frame of the bond P -> A: u along the bond, w radial, t tangential.
struct BondFrame {
    // The frame's origin is P, not A, so a point at A has u = length.
    Vec3 P;
    double length = 0;  // |A - P|, not the substitute
    double s = 1, cosPhi = 1, sinPhi = 0, cosTheta = 1, sinTheta = 0;

    BondFrame(const Vec3& p, const Vec3& a) : P(p) {
        const Vec3 b = a - p;
        length = Length(b);
        // The arccosine below covers only 0 to 180 degrees and loses the sign of x; s carries it.
        // For b = (-3, 0, 4), cosPhi = 0.8, sinPhi = 0.6 and s = -1, and Offset(0, 5, 0) gives
        // back (-3, 0, 4).
        s = b.x < 0 ? -1 : 1;
        double l = std::sqrt(b.x * b.x + b.z * b.z);
        // For a bond parallel to y this avoids 0 / 0: phi becomes 90 degrees and the three axes
        // stay perpendicular.
        if (l == 0) l = 0.0001;
        const double phi = ArcCosClamped(b.z / l);
        // Only the divisor is replaced. length stays 0, so that length + offset still counts from
        // A.
        const double divisor = length == 0 ? 0.0001 : length;
        const double theta = ArcCosClamped(b.y / divisor);
        cosPhi = std::cos(phi);
        sinPhi = std::sin(phi);
        cosTheta = std::cos(theta);
        sinTheta = std::sin(theta);
    }

    // The model vector of a local vector (t, u, w).
    Vec3 Offset(double t, double u, double w) const {
        const double r = u * sinTheta + w * cosTheta;
        const double y = u * cosTheta - w * sinTheta;
        return {t * cosPhi + r * sinPhi * s, y, -t * sinPhi * s + r * cosPhi};
    }
    Vec3 Position(double t, double u, double w) const { return P + Offset(t, u, w); }

    // The local components of a point.
    void Local(const Vec3& X, double& t, double& u, double& w) const {
        // The inverse of Offset: the same two turns undone in reverse order. A sign changed in one
        // must be changed in the other.
        const Vec3 d = X - P;
        t = d.x * cosPhi - d.z * sinPhi * s;
        const double e = d.x * sinPhi * s + d.z * cosPhi;
        w = -d.y * sinTheta + e * cosTheta;
        u = d.y * cosTheta + e * sinTheta;
    }
};

// The azimuth of the second neighbour about the bond.
struct Azimuth {
    double cosPsi = 1, sinPsi = 0, J = 1;

    Azimuth(const BondFrame& f, const Vec3& Q) {
        double t, u, w;
        f.Local(Q, t, u, w);
        double m = std::sqrt(t * t + w * w);
        // Reached when Q lies on the bond line and has no azimuth; psi is then 90 degrees with J =
        // 1.
        if (m == 0) m = 0.0001;
        const double psi = ArcCosClamped(w / m);
        cosPsi = std::cos(psi);
        sinPsi = std::sin(psi);
        J = t < 0 ? -1 : 1;
    }
    // A perpendicular pair given relative to Q's direction.
    void Turn(double t0, double w0, double& t, double& w) const {
        // Turns (0, 1) into Q's own direction, so a positive w0 points towards Q and a negative
        // one away from it.
        t = t0 * cosPsi + w0 * sinPsi * J;
        w = -t0 * sinPsi * J + w0 * cosPsi;
    }
};

// Adding f.length moves the origin from P to A, so offset is the distance beyond A along the bond.
Vec3 Place(const Vec3& P, const Vec3& A, double t0, double w0, double offset) {
    const BondFrame f(P, A);
    return f.Position(t0, f.length + offset, w0);
}

Vec3 PlaceTurned(const Vec3& P, const Vec3& A, const Vec3& Q, double t0, double w0, double offset) {
    const BondFrame f(P, A);
    double t, w;
    Azimuth(f, Q).Turn(t0, w0, t, w);
    return f.Position(t, f.length + offset, w);
}

}  // namespace

// The three sideways pairs lie 120 degrees apart around the bond, each about 1.10 Angstrom from A.
// With no second neighbour, their azimuth follows from the frame alone.
Vec3 CalcHPosSP3Terminal1(const std::string&, const Vec3& P, const Vec3& A) { return Place(P, A, -0.9, -0.52, 0.37); }
Vec3 CalcHPosSP3Terminal2(const std::string&, const Vec3& P, const Vec3& A) { return Place(P, A, 0.9, -0.52, 0.37); }
Vec3 CalcHPosSP3Terminal3(const std::string&, const Vec3& P, const Vec3& A) { return Place(P, A, 0, 1.04, 0.37); }

Vec3 CalcHPosSP3Methylene1(const std::string&, const Vec3& P, const Vec3& A, const Vec3& Q) {
    return PlaceTurned(P, A, Q, -0.88, -0.55, 0.38);
}

Vec3 CalcHPosSP3Methylene2(const std::string&, const Vec3& P, const Vec3& A, const Vec3& Q) {
    return PlaceTurned(P, A, Q, 0.88, -0.55, 0.38);
}

Vec3 CalcHPosSP2(const std::string&, const Vec3& P, const Vec3& A, const Vec3& Q) {
    // t0 = 0 keeps the hydrogen in the plane of P, A and Q, and the negative w0 puts it opposite
    // Q, about 1.09 Angstrom from A.
    return PlaceTurned(P, A, Q, 0, -0.95, 0.53);
}

Vec3 CalcHPosSP3Methine(const std::string&, const Vec3& P, const Vec3& A, const Vec3& Q, const Vec3& R) {
    const BondFrame f(P, A);
    const Azimuth psi(f, Q);
    // The side away from R: R turned back by psi, measured along the bond from A.
    double tR, uR, wR;
    f.Local(R, tR, uR, wR);
    const double v = uR - f.length;
    const double t1 = tR * psi.cosPsi - wR * psi.sinPsi * psi.J;
    const double w1 = tR * psi.sinPsi * psi.J + wR * psi.cosPsi;
    const double d1 = Length(Vec3{t1, v, w1} - Vec3{0.93, 0.35, -0.53});
    const double d2 = Length(Vec3{t1, v, w1} - Vec3{-1.2, 0.53, -0.77});
    // The hydrogen takes the side whose site is farther from R. An R at (1.2, 0.5, -0.7) has d1 =
    // 0.35 and d2 = 2.40, so t0 = -0.93; a tie gives +0.93.
    const double t0 = d2 > d1 ? -0.93 : 0.93;
    double t, w;
    psi.Turn(t0, -0.53, t, w);
    return f.Position(t, f.length + 0.35, w);
}

Vec3 SimpleHydrogenPosition(const Vec3& G, const Vec3& A) {
    if (G.x == A.x && G.y == A.y && G.z == A.z) return A + Vec3{1.1, 0, 0};
    return A + BondFrame(G, A).Offset(0, 1.1, 0);
}

}  // namespace vexel
