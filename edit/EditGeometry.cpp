/*
 * Turns atom positions into bond and dihedral angles in radians, with each arc cosine taken by one
 * clamped helper.
 */
#include "edit/EditGeometry.h"

#include <algorithm>

namespace vexel {

double ArcCosClamped(double x) {
    if (std::isnan(x)) return x;
    x = std::clamp(x, -1.0, 1.0);
    return std::atan2(std::sqrt((1 + x) * (1 - x)), x);
}

double BondAngleRadians(const Vec3& a, const Vec3& b, const Vec3& c, bool* zeroSecondArm) {
    const Vec3 u = a - b, v = c - b;
    double la = Length(u), lc = Length(v);
    if (la == 0) la = 0.01;
    // Recorded before the substitute hides the zero; the dot product is then 0, so the angle comes
    // out as 90 degrees.
    if (zeroSecondArm) *zeroSecondArm = lc == 0;
    if (lc == 0) lc = 0.01;
    return ArcCosClamped(Dot(u, v) / (la * lc));
}

double UnsignedDihedralRadians(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    const Vec3 n1 = Cross(a - b, c - b), n2 = Cross(b - c, d - c);
    double l1 = Length(n1), l2 = Length(n2);
    if (l1 == 0) l1 = 0.01;
    if (l2 == 0) l2 = 0.01;
    return ArcCosClamped(Dot(n1, n2) / (l1 * l2));
}

double SignedDihedralRadians(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    const double phi = UnsignedDihedralRadians(a, b, c, d);
    const double s = Dot(c - b, Cross(a - b, d - c));
    // The cosine cannot tell the turning directions apart; a product of exactly 0 keeps the
    // positive value.
    return s < 0 ? -phi : phi;
}

}  // namespace vexel
