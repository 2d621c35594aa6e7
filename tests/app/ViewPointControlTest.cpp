/*
 * Tests how a chosen view point becomes the view's orientation, how that orientation is read back
 * as text, and how locking the view freezes it. A point (s1, s2, s3) is turned into the quaternion
 * that brings its direction to +z, where the viewer is, and the result goes into a ViewState as
 * quaternion and matrix together. The bar tests tie typed coordinates to integer bar positions of
 * a tenth each. The lock tests pass Settings, a menu model and a saved flag through the on and off
 * calls, which have to come in that order.
 */
#include "app/ViewPointControl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/MainMenuModel.h"
#include "settings/Settings.h"
#include "tests/app/RotatedPoint.h"

namespace vexel {
namespace {

using test::Rotate;

TEST(ViewPoint, DirectionTurnsOntoTheViewer) {
    const double h = std::sqrt(0.5);
    struct Case {
        const char* name;
        double s1, s2, s3;
        TQuaternion q;
    };
    // A point exactly on the z axis, even at -z, gives the identity, while one 1e-9 beside -z
    // gives a half turn. The result therefore jumps there, and the two cases must stay separate.
    const std::vector<Case> cases = {
        {"origin", 0, 0, 0, {1, 0, 0, 0}},
        {"on +z", 0, 0, 5, {1, 0, 0, 0}},
        {"on -z", 0, 0, -5, {1, 0, 0, 0}},
        {"x: 90 degrees about -y", 1, 0, 0, {h, 0, -h, 0}},
        {"y: 90 degrees about x", 0, 1, 0, {h, h, 0, 0}},
        {"-x: 90 degrees about y", -2, 0, 0, {h, 0, h, 0}},
        {"straight away: half a turn", 1e-9, 0, -1, {0, 0, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TQuaternion q = ViewPointQuaternion(c.s1, c.s2, c.s3);
        EXPECT_NEAR(q.w, c.q.w, 1e-6);
        EXPECT_NEAR(q.x, c.q.x, 1e-6);
        EXPECT_NEAR(q.y, c.q.y, 1e-6);
        EXPECT_NEAR(q.z, c.q.z, 1e-6);
    }
}

// The turning axis lies in the xy plane, so the quaternion's z stays 0 and the view gets no extra
// roll.
TEST(ViewPoint, AnyPointOffTheAxisEndsOnPlusZ) {
    struct Case {
        const char* name;
        double s1, s2, s3;
    };
    // Squaring 1e200 overflows and squaring 1e-300 underflows to 0, so these points fail if the
    // length is taken from plain squares.
    const std::vector<Case> cases = {
        {"(1, 1, 1)", 1, 1, 1},       {"below", 0.3, -2, -7},       {"huge", 1e200, 1e200, 1e200},
        {"tiny", 1e-300, 0, 1e-300},  {"close to +z", 1e-12, 0, 1}, {"bar corner", -20, 20, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewState v;
        ASSERT_TRUE(ApplyNewViewPoint(v, c.s1, c.s2, c.s3));
        const double n = std::hypot(c.s1, c.s2, c.s3);
        const auto p = Rotate(v.RotationMatrix, c.s1 / n, c.s2 / n, c.s3 / n);
        EXPECT_NEAR(p[0], 0, 1e-9);
        EXPECT_NEAR(p[1], 0, 1e-9);
        EXPECT_NEAR(p[2], 1, 1e-9);
        EXPECT_NEAR(v.RotationQuaternion.z, 0, 1e-15);
    }
}

// A refused point returns false and leaves the earlier orientation whole, so no NaN reaches the
// quaternion.
TEST(ViewPoint, NonFinitePointKeepsTheOrientation) {
    ViewState v;
    SetOrientation(v, {0.8, 0.6, 0, 0});
    EXPECT_FALSE(ApplyNewViewPoint(v, std::numeric_limits<double>::quiet_NaN(), 1, 1));
    EXPECT_FALSE(ApplyNewViewPoint(v, 1, std::numeric_limits<double>::infinity(), 1));
    EXPECT_DOUBLE_EQ(v.RotationQuaternion.w, 0.8);
    EXPECT_DOUBLE_EQ(v.RotationQuaternion.x, 0.6);
}

TEST(ViewPoint, TypedCoordinateMovesItsBarRoundedToEven) {
    struct Case {
        double value;
        int position;
        const char* box;
    };
    // The position is ten times the value, ties going to the even number: 2.25 gives 22.5 and so
    // 22, 2.35 gives 23.5 and so 24. It is limited to -200..200, which for -1e300 must happen
    // before the conversion to int.
    const std::vector<Case> cases = {
        {1.04, 10, "1"}, {2.26, 23, "2.3"}, {2.25, 22, "2.2"}, {2.35, 24, "2.4"},
        {-0.05, 0, "0"}, {25, 200, "20"},   {-1e300, -200, "-20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ViewPointBarPosition(c.value), c.position);
        EXPECT_EQ(ViewPointBoxText(c.position), c.box);
    }
}

TEST(ViewPointReadout, AngleQuaternionSphereAndMatrix) {
    ViewState v;
    SetOrientation(v, {0.6, 0.8, 0, 0});
    const auto r = ViewPointReadout(v);
    struct Case {
        int edit;
        const char* text;
    };
    const std::vector<Case> cases = {
        {5, "1.8546"},  // 2 arccos(w), radians
        {6, "0.8000"},  {7, "0.0000"},   {8, "0.0000"},
        {9, "0.0000"},  {10, "0.9600"},  {11, "-0.2800"},  // elements 2, 6, 10
        {12, "1.0000"}, {17, "-0.2800"}, {18, "0.9600"},   {21, "-0.9600"},
        {22, "-0.2800"}, {26, "0.0000"}, {27, "1.0000"},   // element k in Edit12 + k
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        EXPECT_EQ(r[c.edit - kReadoutFirstEdit], c.text);
    }
}

// Rounding can push w just above 1, where arccos has no real value; the angle must then read as 0
// and not as NaN.
TEST(ViewPointReadout, AngleOfADriftedQuaternionIsANumber) {
    ViewState v;
    SetOrientation(v, {1 + 1e-12, 0, 0, 0});
    EXPECT_EQ(ViewPointReadout(v)[0], "0.0000");
}

TEST(ViewPointLock, LockSavesAutoZoomAndUnlockGivesItBack) {
    struct Case {
        bool autoZoom;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.autoZoom);
        ViewState v;
        Settings s;
        MainMenuModel items;
        s.AutoZoom = c.autoZoom;
        // Starts as the opposite of the expected value, so the check below passes only if locking
        // really writes it.
        bool saved = !c.autoZoom;
        LockViewPointOn(v, s, items, saved);
        EXPECT_TRUE(v.LockViewPoint);
        EXPECT_FALSE(s.AutoZoom);
        EXPECT_FALSE(items["AutoZoom1"].Enabled);
        EXPECT_EQ(saved, c.autoZoom);
        LockViewPointOff(v, s, items, saved);
        EXPECT_FALSE(v.LockViewPoint);
        EXPECT_EQ(s.AutoZoom, c.autoZoom);
        EXPECT_TRUE(items["AutoZoom1"].Enabled);
    }
}

TEST(ViewPointLock, StopsEverySpinAndUnchecksItsItem) {
    ViewState v;
    SpinCommand(v, ViewAxis::Y, true);
    StopSpinning(v);
    EXPECT_FALSE(v.Spinning);
    EXPECT_FALSE(v.SpinAboutY);
    EXPECT_FALSE(v.AutoRotationaboutY1.Checked);
    // The locked view ignores the spin and Lissajous commands.
    Settings s;
    MainMenuModel items;
    bool saved = false;
    LockViewPointOn(v, s, items, saved);
    SpinCommand(v, ViewAxis::X, true);
    StartLissajousMotion(v);
    EXPECT_FALSE(v.Spinning);
    EXPECT_FALSE(v.LissajousMode);
}

}  // namespace
}  // namespace vexel
