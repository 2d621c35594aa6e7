#pragma once
// The local frame of a group move: a turn about y by thetaG (side thetaGSign) and a turn about x
// by phiG bring a bond axis onto +y; for the angle edits a further turn about y by kappaG (side
// kappaGSign) brings the third atom into the frame's y-z plane. The sines and cosines are taken
// once per frame, so that a step over a large group costs only the multiplications.
#include <cmath>

#include "edit/EditGeometry.h"
#include "edit/EditState.h"

namespace vexel {

// The angles of the axis d: thetaGSign -1 when d.x < 0, else +1; thetaG = arccos(d.z / rho) with
// rho = |(d.x, d.z)|, phiG = arccos(d.y / |d|), each length replaced by 0.0001 when exactly 0.
// A cosine pushed past +-1 by rounding is clamped; non-finite input gives NaN angles.
struct AxisAngles {
    double thetaG, phiG, thetaGSign;
};
inline AxisAngles AxisAnglesOf(const Vec3& d) {
    AxisAngles a{};
    a.thetaGSign = d.x < 0 ? -1 : 1;
    double rho = std::sqrt(d.x * d.x + d.z * d.z);
    if (rho == 0) rho = 0.0001;
    a.thetaG = ArcCosClamped(d.z / rho);
    double r = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (r == 0) r = 0.0001;
    a.phiG = ArcCosClamped(d.y / r);
    return a;
}

class FrameTransform {
public:
    FrameTransform(double thetaG, double phiG, double thetaGSign, double kappaG = 0, double kappaGSign = 1)
        : ct_(std::cos(thetaG)), st_(std::sin(thetaG) * thetaGSign), cp_(std::cos(phiG)), sp_(std::sin(phiG)),
          ck_(std::cos(kappaG)), sk_(std::sin(kappaG) * kappaGSign) {}
    explicit FrameTransform(const GroupFrame& f) : FrameTransform(f.thetaG, f.phiG, f.thetaGSign, f.kappaG, f.kappaGSign) {}
    explicit FrameTransform(const AxisAngles& a) : FrameTransform(a.thetaG, a.phiG, a.thetaGSign) {}

    // Model (relative to the pivot) to frame.
    Vec3 ToFrame(const Vec3& v) const {
        const double x1 = v.x * ct_ - v.z * st_;
        const double z1 = v.x * st_ + v.z * ct_;
        return {x1, v.y * cp_ + z1 * sp_, -v.y * sp_ + z1 * cp_};
    }
    // Frame to model (relative to the pivot).
    Vec3 FromFrame(const Vec3& v) const {
        const double y1 = v.y * cp_ - v.z * sp_;
        const double z1 = v.y * sp_ + v.z * cp_;
        return {v.x * ct_ + z1 * st_, y1, -v.x * st_ + z1 * ct_};
    }
    // The kappa turn about the frame's y axis and its inverse.
    Vec3 Kappa(const Vec3& v) const { return {v.x * ck_ + v.z * sk_, v.y, -v.x * sk_ + v.z * ck_}; }
    Vec3 InverseKappa(const Vec3& v) const { return {v.x * ck_ - v.z * sk_, v.y, v.x * sk_ + v.z * ck_}; }

private:
    double ct_, st_, cp_, sp_, ck_, sk_;
};

// A turn by alpha about the frame's y axis (right-handed for alpha > 0): the bond rotations.
class TurnAboutY {
public:
    explicit TurnAboutY(double alpha) : c_(std::cos(alpha)), s_(std::sin(alpha)) {}
    Vec3 operator()(const Vec3& v) const { return {v.x * c_ + v.z * s_, v.y, -v.x * s_ + v.z * c_}; }

private:
    double c_, s_;
};

// A turn by alpha in the frame's y-z plane (about its x axis): the angle changes.
class TurnInYZ {
public:
    explicit TurnInYZ(double alpha) : c_(std::cos(alpha)), s_(std::sin(alpha)) {}
    Vec3 operator()(const Vec3& v) const { return {v.x, v.y * c_ + v.z * s_, -v.y * s_ + v.z * c_}; }

private:
    double c_, s_;
};

}  // namespace vexel
