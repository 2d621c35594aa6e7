#pragma once
// Vector arithmetic of the edits and readouts: positions of atoms, distances, bond angles and
// dihedral angles with the program's substitutes for zero lengths.
#include <cmath>
#include <cstdint>

namespace vexel {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

inline Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator*(double s, const Vec3& a) { return {s * a.x, s * a.y, s * a.z}; }
inline double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(const Vec3& a) { return std::sqrt(Dot(a, a)); }

inline constexpr double kEditPi = 3.141592653589793;
inline double Degrees(double radians) { return radians * 180 / kEditPi; }

// The principal arc cosine, atan2(sqrt((1 + x)(1 - x)), x), of a cosine clamped to [-1, 1]:
// a ratio pushed just past 1 by rounding (collinear atoms) gives 0 or pi, not NaN. NaN stays NaN.
double ArcCosClamped(double x);

// The angle a-b-c at b in radians; a zero arm counts as 0.01 long. zeroSecondArm is set when
// c and b coincide.
double BondAngleRadians(const Vec3& a, const Vec3& b, const Vec3& c, bool* zeroSecondArm = nullptr);

// The dihedral a-b-c-d about b-c in radians, 0 to pi (normals of zero length count as 0.01);
// SignedDihedralRadians adds the sign of (c - b) . ((a - b) x (d - c)).
double UnsignedDihedralRadians(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);
double SignedDihedralRadians(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);

}  // namespace vexel
