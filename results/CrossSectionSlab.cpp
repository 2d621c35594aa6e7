/*
 * Keeps a thin square slab in step with the scroll bars that move and turn it. A bar event becomes
 * an increment against the position last handled, goes into the slab as one flag and one delta,
 * and AdjustContourPlotPlane applies it to the eight corners. Turns also gather in PendingTurn
 * until ComposePendingTurn folds them into the matrix M, so M lags the corners while a turn is
 * pending. Code that reads M must compose first. Changing the edge or thickness rebuilds the
 * corners from the table and drops every move and turn.
 */
#include "results/CrossSectionSlab.h"

#include <cmath>
#include <numbers>

#include "platform/Text.h"
#include "results/ViewerLaunchers.h"

namespace vexel {

namespace {

constexpr double kPi = std::numbers::pi;

// The corners depend on E and T alone, not on the centre or the angles, so both sizes must be set
// before this call.
void UnturnedCorners(CrossSectionSlab& s) {
    SlabCorners(s.CrossSectionEdgeLength, s.CrossSectionThickness, s.CrossSectionVertexX, s.CrossSectionVertexY,
                s.CrossSectionVertexZ);
}

// Only the flag of this change stays set.
void SetOnly(CrossSectionSlab& s, bool CrossSectionSlab::*flag) {
    for (bool CrossSectionSlab::*f : {&CrossSectionSlab::CrossSectionMoveX, &CrossSectionSlab::CrossSectionMoveY,
                                      &CrossSectionSlab::CrossSectionMoveZ, &CrossSectionSlab::CrossSectionTurnY,
                                      &CrossSectionSlab::CrossSectionTurnX, &CrossSectionSlab::CrossSectionTurnZ})
        s.*f = f == flag;
}

// Turns the corners by d about the axis through the centre; the two coordinates a and b turn
// as (a, b) -> (a cos d - b sin d, a sin d + b cos d).
void TurnCorners(std::array<double, 8>& a, std::array<double, 8>& b, double ca, double cb, double d) {
    // One sine and cosine serve all eight corners, which therefore turn as a rigid body.
    const double c = std::cos(d), sn = std::sin(d);
    for (size_t v = 0; v < 8; ++v) {
        // Both offsets are taken before either array is written, because the new b still needs the
        // old a.
        const double x = a[v] - ca, y = b[v] - cb;
        a[v] = ca + x * c - y * sn;
        b[v] = cb + x * sn + y * c;
    }
}

}  // namespace

void OpenCrossSection(CrossSectionSlab& s, const std::vector<double>& atomX, const std::vector<double>& atomY,
                      const std::vector<double>& atomZ) {
    s.CrossSectionEdgeLength = 4.0;
    s.CrossSectionThickness = 0.05;
    // Must follow the two assignments above, which supply the half edge and half thickness.
    UnturnedCorners(s);
    s.CrossSectionCenterX = s.CrossSectionCenterY = s.CrossSectionCenterZ = 0;
    s.CrossSectionAngleX = s.CrossSectionAngleY = s.CrossSectionAngleZ = 0;
    s.CrossSectionAlpha = 0.5;
    s.ShowCrossSection = true;
    s.CrossSectionRotation = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    s.CrossSectionAtomX = atomX;
    s.CrossSectionAtomY = atomY;
    s.CrossSectionAtomZ = atomZ;
}

// Works by increments, not by absolute position, so switching between fine and coarse never makes
// the slab jump. The axis indexes the tables unchecked and must be 0, 1 or 2.
std::string MoveCrossSection(CrossSectionSlab& s, CrossSectionBars& b, int axis, int position, bool fine) {
    // Setting a bar to 0 during a reset must not count as a move, or it would shift the slab just
    // put back at the origin.
    if (b.isResetting) return {};
    static constexpr bool CrossSectionSlab::*kFlags[3] = {&CrossSectionSlab::CrossSectionMoveX,
                                                          &CrossSectionSlab::CrossSectionMoveY,
                                                          &CrossSectionSlab::CrossSectionMoveZ};
    double* last[3] = {&b.lastX, &b.lastY, &b.lastZ};
    double* delta[3] = {&s.CrossSectionDeltaX, &s.CrossSectionDeltaY, &s.CrossSectionDeltaZ};
    double* centre[3] = {&s.CrossSectionCenterX, &s.CrossSectionCenterY, &s.CrossSectionCenterZ};
    SetOnly(s, kFlags[axis]);
    // A coarse bar going from 120 to 150 moves the slab by 0.30, a fine one by 0.030.
    const double d = (position - *last[axis]) / (fine ? 1000.0 : 100.0);
    *delta[axis] = d;
    *centre[axis] += d;
    // Clears the rounding residue of many small sums, so that the edit shows zero at the origin.
    if (std::fabs(*centre[axis]) < 0.001) *centre[axis] = 0;
    const std::string text = FloatToStr(*centre[axis]);
    // Needs the flag and the delta set above; it reads nothing else for a move.
    AdjustContourPlotPlane(s);
    *last[axis] = position;
    return text;
}

std::string TurnCrossSection(CrossSectionSlab& s, CrossSectionBars& b, int axis, int position, bool fine) {
    if (b.isResetting) return {};
    static const char* const kAxis[3] = {"X", "Y", "Z"};
    static constexpr bool CrossSectionSlab::*kFlags[3] = {&CrossSectionSlab::CrossSectionTurnX,
                                                          &CrossSectionSlab::CrossSectionTurnY,
                                                          &CrossSectionSlab::CrossSectionTurnZ};
    double* last[3] = {&b.lastPhi, &b.lastTheta, &b.lastLambda};
    double* delta[3] = {&s.CrossSectionDeltaAngleX, &s.CrossSectionDeltaAngleY, &s.CrossSectionDeltaAngleZ};
    double* angle[3] = {&s.CrossSectionAngleX, &s.CrossSectionAngleY, &s.CrossSectionAngleZ};
    // A turn about a new axis must first fold the old one into M, since turns about different axes
    // do not commute. This has to happen before prevAxis and PendingTurn change below.
    if (!b.prevAxis.empty() && b.prevAxis != kAxis[axis]) ComposePendingTurn(s, b);
    SetOnly(s, kFlags[axis]);
    // A coarse step is one degree and a fine step a tenth: 30 coarse steps give pi / 6.
    const double d = (position - *last[axis]) * kPi / (fine ? 1800.0 : 180.0);
    *delta[axis] = d;
    *angle[axis] += d;
    if (std::fabs(*angle[axis]) < kPi / 1800) *angle[axis] = 0;
    const std::string text = FloatToStr(*angle[axis] * 180 / kPi);
    AdjustContourPlotPlane(s);
    *last[axis] = position;
    b.prevAxis = kAxis[axis];
    // Successive turns about one axis simply add up: 10 and then 20 degrees leave 30 pending.
    b.PendingTurn += d;
    return text;
}

// Each call applies the stored delta again, so it must run exactly once per change. Turns use the
// present centre as their fixed point.
void AdjustContourPlotPlane(CrossSectionSlab& s) {
    auto& x = s.CrossSectionVertexX;
    auto& y = s.CrossSectionVertexY;
    auto& z = s.CrossSectionVertexZ;
    const double cx = s.CrossSectionCenterX, cy = s.CrossSectionCenterY, cz = s.CrossSectionCenterZ;
    if (s.CrossSectionMoveX) {
        for (double& v : x) v += s.CrossSectionDeltaX;
    } else if (s.CrossSectionMoveY) {
        for (double& v : y) v += s.CrossSectionDeltaY;
    } else if (s.CrossSectionMoveZ) {
        for (double& v : z) v += s.CrossSectionDeltaZ;
    } else if (s.CrossSectionTurnX) {
        // y turns towards z, a right-handed turn about +x.
        TurnCorners(y, z, cy, cz, s.CrossSectionDeltaAngleX);
    } else if (s.CrossSectionTurnY) {
        // x towards z: the sense opposite to a right-handed turn about +y, as the slab always turned.
        TurnCorners(x, z, cx, cz, s.CrossSectionDeltaAngleY);
    } else if (s.CrossSectionTurnZ) {
        TurnCorners(x, y, cx, cy, s.CrossSectionDeltaAngleZ);
    }
}

void ComposePendingTurn(CrossSectionSlab& s, CrossSectionBars& b) {
    if (b.prevAxis.empty()) return;
    // M times the transpose of the corners' turn; the columns (p, q) that turn, old values on the right.
    const int p = b.prevAxis == "Z" ? 0 : (b.prevAxis == "Y" ? 0 : 1);
    // The pairs are (1, 2) for X, (0, 2) for Y and (0, 1) for Z, the same coordinates that
    // AdjustContourPlotPlane turns.
    const int q = b.prevAxis == "Z" ? 1 : 2;
    const double c = std::cos(b.PendingTurn), sn = std::sin(b.PendingTurn);
    auto& m = s.CrossSectionRotation;
    // Each row of M is a slab axis in model coordinates and turns just as a corner does. From the
    // identity, 90 degrees about Z takes row 0 from (1, 0, 0) to (0, 1, 0).
    for (int r = 0; r < 3; ++r) {
        const double mp = m[static_cast<size_t>(3 * r + p)], mq = m[static_cast<size_t>(3 * r + q)];
        m[static_cast<size_t>(3 * r + p)] = mp * c - mq * sn;
        m[static_cast<size_t>(3 * r + q)] = mp * sn + mq * c;
    }
    // Emptying the pending turn makes a second call do nothing, so the same turn is not composed
    // twice.
    b.PendingTurn = 0;
    b.prevAxis.clear();
}

// E, T and the transparency survive. The remembered positions go to 0 with the bars, so the next
// scroll is measured from there.
void AllReset(CrossSectionSlab& s, CrossSectionBars& b) {
    UnturnedCorners(s);
    s.CrossSectionCenterX = s.CrossSectionCenterY = s.CrossSectionCenterZ = 0;
    s.CrossSectionAngleX = s.CrossSectionAngleY = s.CrossSectionAngleZ = 0;
    b.lastX = b.lastY = b.lastZ = 0;
    b.lastPhi = b.lastTheta = b.lastLambda = 0;
    b.PendingTurn = 0;
    b.prevAxis.clear();
    s.CrossSectionRotation = {1, 0, 0, 0, 1, 0, 0, 0, 1};
}

std::string SetCrossSectionEdge(CrossSectionSlab& s, CrossSectionBars& b, int position) {
    // Set before AllReset, which builds the corners from it. Position 40 gives the opening value
    // 4.0.
    s.CrossSectionEdgeLength = position / 10.0;
    AllReset(s, b);
    return FloatToStr(s.CrossSectionEdgeLength);
}

std::string SetCrossSectionThickness(CrossSectionSlab& s, CrossSectionBars& b, int position) {
    s.CrossSectionThickness = position / 100.0;
    AllReset(s, b);
    return FloatToStr(s.CrossSectionThickness);
}

std::string SetCrossSectionTransparency(CrossSectionSlab& s, int position) {
    // Position 3 gives alpha 0.7 while the edit shows 0.3; positions 0 to 10 keep alpha within 1
    // to 0.
    s.CrossSectionAlpha = 1 - position / 10.0;
    return FloatToStr(position / 10.0);
}

void CloseCrossSection(CrossSectionSlab& s) {
    s.ShowCrossSection = false;
    UnturnedCorners(s);
}

// Bounds are in bar steps: 1000 coarse steps of 0.01 reach 10, and the same bar in fine steps
// reaches 1.
int CrossSectionRangeBound(int item) {
    static constexpr int kBounds[8] = {1000, 2000, 3000, 4000, 5000, 10000, 20000, 30000};
    return item >= 0 && item < 8 ? kBounds[item] : 0;
}

std::array<double, 4> CrossSectionViewQuaternion(int button) {
    // The cosine of 45 degrees, half of the quarter turn that brings the X or Y axis into view; -Z
    // takes a half turn about y, and Z is the identity.
    constexpr double c = 0.707106781;
    static constexpr std::array<double, 4> kViews[6] = {
        {c, 0, -c, 0}, {c, c, 0, 0}, {1, 0, 0, 0}, {c, 0, c, 0}, {c, -c, 0, 0}, {0, 0, 1, 0}};
    return button >= 0 && button < 6 ? kViews[button] : std::array<double, 4>{1, 0, 0, 0};
}

}  // namespace vexel
