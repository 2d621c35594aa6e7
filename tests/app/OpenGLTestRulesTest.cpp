// The OpenGL test window's input rules: its drag turns the main view, its zoom is held in range.
#include "app/OpenGLTestRules.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/ViewState.h"
#include "settings/Settings.h"

namespace vexel {
namespace {

struct DragCase {
    bool left, shift, alt;
    int dx, dy;
    bool turns;
};

TEST(OpenGLTestRules, DragTurnsTheMainViewOnlyWithTheLeftButtonAndNoAlt) {
    const DragCase cases[] = {
        {true, false, false, 20, 0, true},   {true, false, false, 0, -7, true}, {true, true, false, 0, 5, true},
        {true, false, true, 20, 0, false},   {false, false, false, 20, 0, false},
        {true, false, false, 0, 0, false},
        // Shift with a sideways move repeats the previous step, and before any there is none.
        {true, true, false, 9, 0, false},
    };
    for (const DragCase& c : cases) {
        ViewState v;
        Settings s;
        v.MousePosX = 100;
        v.MousePosY = 100;
        EXPECT_TRUE(GLTestMouseMove(v, s, c.left, c.shift, c.alt, 100 + c.dx, 100 + c.dy));
        const bool turned = std::fabs(v.RotationQuaternion.w - 1) > 1e-12;
        EXPECT_EQ(turned, c.turns) << c.dx << " " << c.dy << " " << c.shift << c.alt;
        EXPECT_EQ(v.MousePosX, 100 + c.dx);
        EXPECT_EQ(v.ViewTransX, 0);  // Alt never pans from this window
        // The orientation stays a rotation.
        const TQuaternion& q = v.RotationQuaternion;
        EXPECT_NEAR(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z, 1.0, 1e-9);
    }
}

TEST(OpenGLTestRules, SidewaysShiftDragRepeatsThePreviousStep) {
    ViewState v;
    Settings s;
    GLTestMouseMove(v, s, true, true, false, 0, 5);  // z turn of one degree
    const TQuaternion once = v.RotationQuaternion;
    GLTestMouseMove(v, s, true, true, false, 8, 5);
    EXPECT_NEAR(v.RotationQuaternion.z, 2 * once.z * once.w, 1e-9);
}

TEST(OpenGLTestRules, LockViewPointStopsTheDrag) {
    ViewState v;
    Settings s;
    v.LockViewPoint = true;
    EXPECT_FALSE(GLTestMouseMove(v, s, true, false, false, 50, 50));
    EXPECT_EQ(v.MousePosX, 0);
    EXPECT_EQ(v.RotationQuaternion.w, 1);
}

TEST(OpenGLTestRules, ZoomHeldAtZeroInOrthographicAndBoxNeverEmpty) {
    EXPECT_EQ(GLTestZoomPosition(-5, true), 0);
    EXPECT_EQ(GLTestZoomPosition(-5, false), -5);
    EXPECT_EQ(GLTestZoomPosition(7, true), 7);
    EXPECT_DOUBLE_EQ(GLTestOrthoHalfSize(0), 2);
    EXPECT_DOUBLE_EQ(GLTestOrthoHalfSize(-5), 3);
    EXPECT_GT(GLTestOrthoHalfSize(-2), 0);
}

}  // namespace
}  // namespace vexel
