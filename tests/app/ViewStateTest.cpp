/*
 * Tests the view's state and the mathematics behind it: quaternions and matrices, mouse and bar
 * rotation, projection, idle motion, picking and atom labels. Input handlers change a ViewState,
 * whose RotationQuaternion and RotationMatrix describe the same orientation; the model-view and
 * projection matrices are then computed from that state. Mouse moves and rotation bars work on
 * differences from the last recorded position, so the tests set or record a starting point, or
 * rely on the initial 0. Most cases use a fresh ViewState, because spin angle, positions and
 * switches carry over from call to call.
 */
#include "app/ViewState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "settings/Settings.h"
#include "tests/app/RotatedPoint.h"

namespace vexel {
namespace {

using test::Rotate;

// Fifteen digits leave an error of about 3e-15, far below the tolerances used here.
constexpr double kPi = 3.14159265358979;

// Compares component by component, so q and -q count as different although they are the same
// rotation. Where the sign may differ, compare matrices instead.
void ExpectQuat(const TQuaternion& a, const TQuaternion& b, double tol = 1e-9) {
    EXPECT_NEAR(a.w, b.w, tol);
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Quaternion, ProductIsHamiltonWithLeftFactorFirst) {
    struct Case {
        const char* name;
        TQuaternion p, q, r;
    };
    // The i j and j i cases fix the order of the factors, since swapping them flips the sign of k.
    // In the general case w is 1*5 - 2*6 - 3*7 - 4*8 = -60.
    const std::vector<Case> cases = {
        {"identity", {1, 0, 0, 0}, {0.5, 0.1, 0.2, 0.3}, {0.5, 0.1, 0.2, 0.3}},
        {"i j = k", {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}},
        {"j i = -k", {0, 0, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, -1}},
        {"k k = -1", {0, 0, 0, 1}, {0, 0, 0, 1}, {-1, 0, 0, 0}},
        {"general", {1, 2, 3, 4}, {5, 6, 7, 8}, {-60, 12, 30, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TQuaternion r;
        Qmul(r, c.p, c.q);
        ExpectQuat(r, c.r);
    }
}

// The output is also the first factor, so all four components must be computed before one is
// stored. If x were overwritten first, z = p.x * q.y would come out as 0 instead of 1.
TEST(Quaternion, ProductMayWriteIntoAFactor) {
    TQuaternion p{0, 1, 0, 0};
    Qmul(p, p, TQuaternion{0, 0, 1, 0});
    ExpectQuat(p, {0, 0, 0, 1});
}

TEST(Quaternion, MatrixIsInOpenGLColumnOrder) {
    TRotmat m;
    const double h = std::sqrt(0.5);
    Qrot(m, {h, 0, 0, h});  // 90 degrees about z: x goes to y
    const auto x = Rotate(m, 1, 0, 0);
    EXPECT_NEAR(x[0], 0, 1e-12);
    EXPECT_NEAR(x[1], 1, 1e-12);
    // Element 1 is row 1 of column 0, so the image of +x fills the first four elements. A
    // row-ordered matrix would have these two signs exchanged, turning the model the other way.
    EXPECT_NEAR(m[1], 1, 1e-12);
    EXPECT_NEAR(m[4], -1, 1e-12);
    EXPECT_EQ(m[15], 1);
    EXPECT_EQ(m[3], 0);
    EXPECT_EQ(m[12], 0);
}

// Callers must pass a unit quaternion to get a pure rotation. For (0, 1, 1, 0) the first element
// is 1 - 2 = -1, whereas normalising first would give 1 - 2 * 0.5 = 0.
TEST(Quaternion, MatrixUsesTheQuaternionUnnormalised) {
    TRotmat m;
    Qrot(m, {2, 0, 0, 0});  // w does not enter the diagonal: the identity
    EXPECT_EQ(m, IdentityMatrix());
    Qrot(m, {0, 1, 1, 0});
    EXPECT_EQ(m[0], -1);  // 1 - 2y^2 - 2z^2 without normalising
}

TEST(Quaternion, MatrixBackToQuaternionInEveryBranch) {
    const double h = std::sqrt(0.5);
    // The half turns about x, y and z have w = 0, so the conversion cannot divide by w there and
    // has to start from another component.
    const std::vector<TQuaternion> cases = {
        {1, 0, 0, 0}, {h, h, 0, 0}, {0.5, 0.5, 0.5, 0.5}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}, {0.1, 0.7, 0.1, std::sqrt(1 - 0.51)},
    };
    for (const TQuaternion& q : cases) {
        SCOPED_TRACE(q.x);
        TRotmat m;
        Qrot(m, q);
        TQuaternion back;
        // The matrices are compared and not the quaternions, because the way back may return -q,
        // which gives the same matrix.
        Rot2Quat(back, m);
        TRotmat again;
        Qrot(again, back);
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(again[i], m[i], 1e-9) << i;
    }
}

TEST(Trackball, LeftDragTurnsAboutTheScreenAxisAcrossTheMove) {
    ViewState v;
    Settings s;  // MouseSens 0.1
    // A move with no button held only records the position. Without it the drag would be measured
    // from 0, 0 and not from 100, 100.
    FormMouseMove(v, s, {}, false, false, 100, 100);
    FormMouseMove(v, s, {true, false, false}, false, false, 110, 100);
    // This is the half angle: 0.1 * 10 pixels gives 1 degree, so the model turns by 2 degrees.
    const double t = 0.1 * 10 * kPi / 180;
    ExpectQuat(v.RotationQuaternion, {std::cos(t), 0, std::sin(t), 0});
    EXPECT_TRUE(v.MouseDragging);
    EXPECT_TRUE(v.LeftButtonHeld);
    // Dragging right turns the model's +x towards the viewer... away: +x moves to -z.
    const auto x = Rotate(v.RotationMatrix, 1, 0, 0);
    EXPECT_LT(x[2], 0);
    EXPECT_EQ(v.MousePosX, 110);
}

TEST(Trackball, ShiftDragRollsAboutTheScreenNormal) {
    struct Case {
        const char* name;
        MouseButtons buttons;
        int dx, dy;
        TQuaternion expected;
    };
    // With Shift the left button reads the vertical move and the right button the horizontal one.
    // The numbers are sines and cosines of half angles: 0.017452406 is the sine of 1 degree, a
    // roll of 2 degrees, and 0.001745328 that of 0.1 degree, a roll of 0.2 degrees. Moving down
    // with the left button rolls the negative way about z.
    const std::vector<Case> cases = {
        {"left down", {true, false, false}, 0, 5, {0.999847695, 0, 0, -0.017452406}},
        {"left up", {true, false, false}, 0, -5, {0.999847695, 0, 0, 0.017452406}},
        {"left sideways turns nothing", {true, false, false}, 7, 0, {1, 0, 0, 0}},
        {"right moving right", {false, true, false}, 7, 0, {0.999998476, 0, 0, 0.001745328}},
        {"right moving left", {false, true, false}, -7, 0, {0.999998476, 0, 0, -0.001745328}},
        {"both buttons as left", {true, true, false}, 0, 5, {0.999847695, 0, 0, -0.017452406}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewState v;
        Settings s;
        v.MousePosX = 50;
        v.MousePosY = 50;
        FormMouseMove(v, s, c.buttons, true, false, 50 + c.dx, 50 + c.dy);
        ExpectQuat(v.RotationQuaternion, c.expected);
    }
}

TEST(Trackball, RightDragUsesTheFinerSensitivity) {
    ViewState v;
    Settings s;
    // The recorded position starts at 0, 0, so this is a move of 10 pixels down, which turns about
    // +x.
    FormMouseMove(v, s, {false, true, false}, false, false, 0, 10);
    const double t = s.MouseSensRight * 10 * kPi / 180;
    ExpectQuat(v.RotationQuaternion, {std::cos(t), std::sin(t), 0, 0});
}

TEST(Trackball, AltDragTranslatesAndEnablesReset) {
    ViewState v;
    Settings s;  // TransSens 0.01
    v.MousePosX = 100;
    v.MousePosY = 100;
    FormMouseMove(v, s, {true, false, false}, false, true, 90, 130);
    // The horizontal pan is old minus new, 100 - 90 = 10, but the vertical one is new minus old,
    // 130 - 100 = 30. Both are then scaled by 0.01 to give the translation.
    EXPECT_DOUBLE_EQ(v.PanPixelsX, 10);
    EXPECT_DOUBLE_EQ(v.PanPixelsY, 30);
    EXPECT_DOUBLE_EQ(v.ViewTransX, 0.1);
    EXPECT_DOUBLE_EQ(v.ViewTransY, 0.3);
    EXPECT_TRUE(v.ResetTranslation1.Enabled);
    ResetTranslation(v);
    EXPECT_EQ(v.ViewTransX, 0);
    EXPECT_FALSE(v.ResetTranslation1.Enabled);
}

// The button state is still updated under the lock; only the orientation and the recorded position
// stay as they were.
TEST(Trackball, LockedViewNeitherTurnsNorRecordsThePosition) {
    ViewState v;
    Settings s;
    v.LockViewPoint = true;
    EXPECT_FALSE(FormMouseMove(v, s, {true, false, false}, false, false, 40, 40));
    EXPECT_TRUE(v.LeftButtonHeld);
    EXPECT_EQ(v.MousePosX, 0);
    ExpectQuat(v.RotationQuaternion, {1, 0, 0, 0});
}

TEST(ZoomBar, PositionStaysInRangeAndNonNegativeWhenOrthographic) {
    struct Case {
        int position;
        bool ortho;
        int expected;
    };
    // The range is -400..400, and an orthographic view raises the lower end to 0.
    const std::vector<Case> cases = {{-5, false, -5}, {-5, true, 0}, {401, false, 400}, {-401, false, -400}, {3, true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(ClampZoomPosition(c.position, c.ortho), c.expected);
    }
    EXPECT_EQ(ZoomHint(12, false), "Zoom : 12");
    EXPECT_EQ(ZoomHint(-3, false), "Zoom : -3");
    // The note about the minimum needs both position 0 and the orthographic projection.
    EXPECT_EQ(ZoomHint(0, true), "Zoom : 0 (Minimum in Orthographic Projection)");
    EXPECT_EQ(ZoomHint(0, false), "Zoom : 0");
}

// The bar moves by 180 - (-180) = 360 degrees. The half angle is then 180 degrees and the
// quaternion near (-1, 0, 0, 0), so the test looks at the matrix, which is the identity again.
TEST(RotationBars, FullJumpTurnsOnceAround) {
    ViewState v;
    v.LastHorizontalPosition = -180;
    RotationBarChange(v, true, 180, false);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(v.RotationMatrix[i], IdentityMatrix()[i], 1e-9);
    EXPECT_EQ(v.ScrollBar2Hint, "H : 180");
    EXPECT_EQ(v.LastHorizontalPosition, 180);
}

TEST(RotationBars, OneUnitTurnsOneDegreeOrATenthWithShift) {
    struct Case {
        bool horizontal, shift;
        int position;
        TQuaternion expected;
    };
    // Half angles again: one bar unit is 1 degree, so the quaternion holds the sine and cosine of
    // 0.5 degree, or of 0.05 degree with Shift.
    const double t1 = 0.5 * kPi / 180, t2 = t1 / 10;
    const std::vector<Case> cases = {
        {true, false, 1, {std::cos(t1), 0, std::sin(t1), 0}},
        {true, false, -1, {std::cos(t1), 0, -std::sin(t1), 0}},
        {false, false, 1, {std::cos(t1), std::sin(t1), 0, 0}},
        {false, true, 1, {std::cos(t2), std::sin(t2), 0, 0}},
    };
    for (const Case& c : cases) {
        ViewState v;
        RotationBarChange(v, c.horizontal, c.position, c.shift);
        ExpectQuat(v.RotationQuaternion, c.expected);
        if (!c.horizontal) {
            EXPECT_EQ(v.ScrollBar3Hint, "V : " + std::to_string(c.position));
        }
    }
}

TEST(FixedDirections, AxisPointsAtTheViewerAndSpinStops) {
    struct Case {
        ViewAxis axis;
        std::array<double, 3> model;  // the model direction that ends up at +z
    };
    const std::vector<Case> cases = {{ViewAxis::X, {1, 0, 0}}, {ViewAxis::Y, {0, 1, 0}}, {ViewAxis::Z, {0, 0, 1}}};
    for (const Case& c : cases) {
        ViewState v;
        // The flags are set directly, so the test shows what the view command itself clears: the
        // axis flag and the translation, but not Spinning.
        v.SpinAboutX = v.Spinning = true;
        v.ViewTransX = 3;
        ViewAlongAxis(v, c.axis);
        const auto p = Rotate(v.RotationMatrix, c.model[0], c.model[1], c.model[2]);
        EXPECT_NEAR(p[2], 1, 1e-8);
        EXPECT_FALSE(v.SpinAboutX);
        EXPECT_TRUE(v.Spinning);  // only the axis stops
        EXPECT_EQ(v.ViewTransX, 0);
    }
}

bool Finite(const TRotmat& m) {
    for (double x : m)
        if (!std::isfinite(x)) return false;
    return true;
}

TEST(Projection, DegenerateInputsGiveAFiniteView) {
    struct Case {
        const char* name;
        int w, h;
        double fovy, eyeZ0, eyeZdiff;
        bool ortho;
    };
    // These inputs invite a division by zero: a client of 0 by 0 has no aspect ratio, and a field
    // of view of 0 has a tangent of 0. A NaN or infinity in either matrix would spoil every point
    // drawn with it.
    const std::vector<Case> cases = {
        {"zero-sized client", 0, 0, 45, 5, 0, false},
        {"field of view 180", 100, 100, 180, 5, 0, false},
        {"field of view 0", 100, 100, 0, 5, 0, false},
        {"eye distance 0", 100, 100, 45, 0, 0, false},
        {"orthographic of zero width", 100, 0, 45, 5, -2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewState v;
        v.Fovy = c.fovy;
        v.EyeZ0 = c.eyeZ0;
        v.OrthographicProjection = c.ortho;
        const TRotmat p = ProjectionMatrix(ComputeProjection(v, c.eyeZdiff, c.w, c.h));
        EXPECT_TRUE(Finite(p));
        EXPECT_TRUE(Finite(ModelViewMatrix(v, c.eyeZdiff)));
    }
}

TEST(Projection, OrthographicVolumeFollowsTheZoom) {
    ViewState v;
    v.OrthographicProjection = true;
    const ProjectionParams p = ComputeProjection(v, 3, 200, 100);
    EXPECT_EQ(p.Right, 5);
    EXPECT_EQ(p.Left, -5);
    // The height follows the client's shape: 200 by 100 has an aspect of 2, so 5 / 2 = 2.5. The
    // negative near plane below keeps parts of the model behind the eye in the volume.
    EXPECT_EQ(p.Top, 2.5);
    EXPECT_EQ(p.Near, -500);
    EXPECT_EQ(p.Far, 500);
}

TEST(Projection, PerspectiveMatchesTheUsualFrustum) {
    ViewState v;
    const ProjectionParams p = ComputeProjection(v, 0, 300, 150);
    EXPECT_EQ(p.Fovy, 45);
    EXPECT_EQ(p.Aspect, 2);
    EXPECT_EQ(p.ZNear, 0.1);
    EXPECT_EQ(p.ZFar, 500);
    const TRotmat m = ProjectionMatrix(p);
    // The cotangent of half the 45 degree field of view, about 2.414. It scales y, and x gets it
    // divided by the aspect of 2.
    const double f = 1 / std::tan(22.5 * kPi / 180);
    EXPECT_NEAR(m[5], f, 1e-12);
    EXPECT_NEAR(m[0], f / 2, 1e-12);
}

TEST(Camera, EyeSitsAtEyeZ0PlusZoomAndLooksAtTheModel) {
    ViewState v;
    double x, y, depth;
    const TRotmat proj = ProjectionMatrix(ComputeProjection(v, 0, 200, 200));
    // The model's origin must land in the middle of the 200 by 200 window, since the camera looks
    // straight at it.
    ASSERT_TRUE(ProjectToWindow(proj, ModelViewMatrix(v, 0), 200, 200, 0, 0, 0, x, y, depth));
    EXPECT_NEAR(x, 100, 1e-9);
    EXPECT_NEAR(y, 100, 1e-9);
    EXPECT_NEAR(MatApply(ModelViewMatrix(v, 0), 0, 0, 0)[2], -5, 1e-12);
    EXPECT_NEAR(MatApply(ModelViewMatrix(v, -5), 0, 0, 0)[2], 0, 1e-12);  // position -5: eye at z = 0
    // Screen right and up are +x and +y; window y grows downwards.
    ProjectToWindow(proj, ModelViewMatrix(v, 0), 200, 200, 1, 1, 0, x, y, depth);
    EXPECT_GT(x, 100);
    EXPECT_LT(y, 100);
}

TEST(Motion, AxisSpinSetsTheOrientationFromTheSpinAngle) {
    ViewState v;
    Settings s;  // SpinRate 0.3
    double time = 0;
    SpinCommand(v, ViewAxis::X, true);
    EXPECT_TRUE(v.Spinning);
    EXPECT_TRUE(v.AutoRotationaboutX1.Checked);
    EXPECT_TRUE(AppIdleStep(v, s, time));
    // One step at rate 0.3 adds 0.015 to the half angle. The orientation is set from the angle and
    // not multiplied onto the old one, so after the change to z below no trace of the x turn is
    // left.
    ExpectQuat(v.RotationQuaternion, {std::cos(0.015), std::sin(0.015), 0, 0});
    SpinCommand(v, ViewAxis::Z, true);
    AppIdleStep(v, s, time);
    ExpectQuat(v.RotationQuaternion, {std::cos(0.03), 0, 0, std::sin(0.03)});  // continues from SpinAngle
    SpinCommand(v, ViewAxis::Z, false);
    EXPECT_FALSE(v.Spinning);
    EXPECT_FALSE(AppIdleStep(v, s, time));
}

TEST(Motion, LissajousStepBringsTheDirectionToTheViewer) {
    ViewState v;
    Settings s;
    double time = 0;
    StartLissajousMotion(v);
    EXPECT_FALSE(v.SpinAbout1.Enabled);
    AppIdleStep(v, s, time);
    EXPECT_DOUBLE_EQ(time, 0.015);
    // The step advances the time first and takes the direction from the new value, so the sines
    // here must use the time after the call.
    const double a = std::sin(1.0 * time), b = std::sin(1.3 * time), c = std::sin(1.7 * time + 0.25);
    const double n = std::sqrt(a * a + b * b + c * c);
    const auto p = Rotate(v.RotationMatrix, a / n, b / n, c / n);
    EXPECT_NEAR(p[2], 1, 1e-9);
}

// A direction with no sideways part gives no axis to turn about. The step then returns false and
// keeps the orientation, where dividing by the zero length would fill the matrix with NaN.
TEST(Motion, DegenerateLissajousDirectionKeepsThePreviousOrientation) {
    struct Case {
        const char* name;
        double w1, w2, p2, p3;
    };
    const std::vector<Case> cases = {{"all sines zero", 0, 0, 0, 0}, {"along the z axis", 0, 0, 0, 0.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewState v;
        v.Lissajous_w1 = c.w1;
        v.Lissajous_w2 = c.w2;
        v.Lissajous_p2 = c.p2;
        v.Lissajous_p3 = c.p3;
        SetOrientation(v, {0.8, 0.6, 0, 0});
        double time = 0;
        EXPECT_FALSE(LissajousStep(v, time));
        ExpectQuat(v.RotationQuaternion, {0.8, 0.6, 0, 0});
        EXPECT_TRUE(Finite(v.RotationMatrix));
    }
}

TEST(Picking, NearestMinimumDepthWinsAndTiesKeepTheFirst) {
    struct Case {
        const char* name;
        std::vector<PickHit> hits;
        uint32_t expected;
    };
    // Name 0 takes part like the others, so an overlay in front hides the atom behind it and gives
    // the same answer as no hit. Depths must be compared unsigned: as a signed number 0xFFFFFFF0
    // is -16 and would wrongly count as the nearest.
    const std::vector<Case> cases = {
        {"none", {}, 0},
        {"one", {{100, 3}}, 3},
        {"nearer later", {{100, 3}, {50, 4}}, 4},
        {"tie keeps first", {{50, 3}, {50, 4}}, 3},
        {"overlay in front", {{10, 0}, {50, 4}}, 0},
        {"unsigned depths", {{0xFFFFFFF0u, 1}, {0x7FFFFFFFu, 2}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NearestHitName(c.hits), c.expected);
    }
}

TEST(Picking, SelectBufferRecordsAreUnpacked) {
    // Each record is four words here: the number of names, the minimum depth, the maximum depth
    // and the name. The 2 passed below counts records, not words.
    const uint32_t buffer[] = {1, 300, 400, 7, 1, 200, 250, 9};
    const auto hits = HitsFromSelectBuffer(buffer, 2);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].MinDepth, 200u);
    EXPECT_EQ(hits[1].Name, 9u);
    EXPECT_EQ(NearestHitName(hits), 9u);
}

// Valid indices run from 0 to count - 1, and the others become -1. With a count of 0 even index 0
// is refused.
TEST(Picking, IndicesFromOtherWindowsAreChecked) {
    EXPECT_EQ(CheckedAtomIndex(-1, 5), -1);
    EXPECT_EQ(CheckedAtomIndex(5, 5), -1);
    EXPECT_EQ(CheckedAtomIndex(4, 5), 4);
    EXPECT_EQ(CheckedAtomIndex(0, 0), -1);
}

TEST(Labels, TextByTheFirstMatchingMode) {
    struct Case {
        bool cif, number, symbol;
        std::string expected;
    };
    // The CIF label wins over both other switches. Number and symbol together give the symbol
    // first, then the number.
    const std::vector<Case> cases = {
        {false, true, true, "O7"}, {false, true, false, "7"}, {false, false, true, "O"},
        {true, true, true, "O1A"}, {false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        ViewState v;
        v.ShowAtomNumber = c.number;
        v.ShowAtomSymbols = c.symbol;
        EXPECT_EQ(AtomLabelText(v, c.cif, "O1A", "O", 7), c.expected);
    }
}

TEST(Labels, CifSiteLabelSwitchesTheOthersOff) {
    ViewState v;
    bool cif = false;
    MenuItemState cifItem;
    ShowAtomNumber1Click(v, cif, cifItem);
    ShowAtomSymbols1Click(v, cif, cifItem);
    EXPECT_TRUE(v.ShowAtomNumber && v.ShowAtomSymbols);
    ShowatomsitelabelofCIF1Click(v, cif, cifItem);
    EXPECT_TRUE(cif);
    EXPECT_TRUE(cifItem.Checked);
    EXPECT_FALSE(v.ShowAtomNumber || v.ShowAtomSymbols || v.ShowAtomNumber1.Checked || v.ShowAtomSymbols1.Checked);
    ShowAtomNumber1Click(v, cif, cifItem);
    EXPECT_FALSE(cif);
    // Set by hand, because the clicks above never leave the CIF labels and the numbers on
    // together: turning on either one switches the other off.
    cif = true;
    cifItem.Checked = true;
    ShowAtomNumber1Click(v, cif, cifItem);  // turning it off leaves the CIF switch alone
    EXPECT_FALSE(v.ShowAtomNumber);
    EXPECT_TRUE(cif);
    EXPECT_TRUE(cifItem.Checked);
    ShowAtomNumber1Click(v, cif, cifItem);
    EXPECT_FALSE(cif);
}

// Turning "Numeric Labels" or "Atomic Symbols" on switches the CIF site labels off; turning
// either off leaves them as they are, on or off.
TEST(Labels, TurningALabelItemOffLeavesTheCifSwitchAlone) {
    using Click = void (*)(ViewState&, bool&, MenuItemState&);
    // The handler and the flag it toggles are held as pointers, so both menu items run through the
    // same steps.
    struct Case {
        const char* item;
        Click click;
        bool ViewState::*flag;
    };
    const std::vector<Case> cases = {
        {"Numeric Labels", &ShowAtomNumber1Click, &ViewState::ShowAtomNumber},
        {"Atomic Symbols", &ShowAtomSymbols1Click, &ViewState::ShowAtomSymbols},
    };
    for (const Case& c : cases) {
        for (const bool cifOn : {true, false}) {
            SCOPED_TRACE(std::string(c.item) + (cifOn ? ", CIF labels on" : ", CIF labels off"));
            ViewState v;
            // Written directly, since turning the item on by a click would switch the CIF labels
            // off before the test starts.
            v.*c.flag = true;  // the item is on
            bool cif = cifOn;
            MenuItemState cifItem;
            cifItem.Checked = cifOn;
            c.click(v, cif, cifItem);  // and goes off
            EXPECT_FALSE(v.*c.flag);
            EXPECT_EQ(cif, cifOn);
            EXPECT_EQ(cifItem.Checked, cifOn);
            c.click(v, cif, cifItem);  // on again: the CIF labels go
            EXPECT_TRUE(v.*c.flag);
            EXPECT_FALSE(cif);
            EXPECT_FALSE(cifItem.Checked);
        }
    }
}

}  // namespace
}  // namespace vexel
