/*
 * Applies pointer moves over the test window to the main view's state, and limits the zoom
 * position and the orthographic box. A drag becomes a step quaternion kept in that state, which
 * ApplyOrientationStep then applies.
 */
#include "app/OpenGLTestRules.h"

#include <algorithm>
#include <cmath>

#include "app/ViewState.h"
#include "settings/Settings.h"

namespace vexel {

bool GLTestMouseMove(ViewState& v, const Settings& s, bool leftButton, bool shift, bool alt, int x, int y) {
    if (v.LockViewPoint) return false;
    v.ShiftKeyDown = shift;
    v.AltKeyDown = alt;
    if (leftButton && !alt) {
        v.MouseDragging = true;
        const int dx = x - v.MousePosX, dy = y - v.MousePosY;
        const double d = std::sqrt(double(dx) * dx + double(dy) * dy);
        if (d > 0) {
            if (!shift) {
                // Half the turn: with MouseSens 1, a move of 5 pixels turns by 10 degrees.
                const double angle = s.MouseSens * d * 3.14159265358979 / 180;
                v.DeltaQuaternion = {std::cos(angle), dy * std::sin(angle) / d, dx * std::sin(angle) / d, 0};
            } else if (dy > 0) {
                // Cosine and sine of 1 degree, so each such move turns by 2 degrees whatever its
                // length.
                v.DeltaQuaternion = {0.999847695, 0, 0, -0.017452406};
            } else if (dy < 0) {
                v.DeltaQuaternion = {0.999847695, 0, 0, 0.017452406};
            }
            // Shift with a purely sideways move repeats the previous step; before any step there
            // is none, and the zero quaternion would wipe out the orientation.
            const TQuaternion& q = v.DeltaQuaternion;
            if (q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z > 0.5) ApplyOrientationStep(v, q);
        }
    }
    v.MousePosX = x;
    v.MousePosY = y;
    return true;
}

int GLTestZoomPosition(int position, bool orthographic) {
    return orthographic && position < 0 ? 0 : position;
}

// The absolute value keeps the size positive beyond -2: a zoom of -5 gives 3, and -2 gives 0.001.
double GLTestOrthoHalfSize(double zoom) { return std::max(std::fabs(zoom + 2), 1e-3); }

}  // namespace vexel
