/*
 * Converts between bar positions, typed coordinates and view points, and applies a view point as
 * the model's orientation. A coordinate triple passes through ViewPointQuaternion to
 * SetOrientation, so the quaternion and both matrices change together. The lock functions work as
 * a pair around one flag held by the caller, which must survive from LockViewPointOn to
 * LockViewPointOff.
 */
#include "app/ViewPointControl.h"

#include <algorithm>
#include <cmath>

#include "app/MainMenuModel.h"
#include "platform/Format.h"
#include "platform/Text.h"
#include "settings/Settings.h"

namespace vexel {

int ViewPointBarPosition(double value) {
    const double scaled = value * kViewPointBarScale;
    // The limits are tested before the cast, so the int conversion only sees values inside the
    // bar; NaN goes to the minimum. 1.26 scales to 12.6 and gives 13, while 35 gives 200.
    if (std::isnan(scaled) || scaled <= kViewPointBarMin) return kViewPointBarMin;
    if (scaled >= kViewPointBarMax) return kViewPointBarMax;
    return static_cast<int>(Round(scaled));
}

std::string ViewPointBoxText(int position) {
    return FloatToStr(static_cast<double>(position) / kViewPointBarScale);
}

TQuaternion ViewPointQuaternion(double s1, double s2, double s3) {
    // Without this exit m below would be 0 and the axis 0/0.
    if (s1 == 0 && s2 == 0) return {1, 0, 0, 0};
    // hypot neither overflows for large coordinates nor underflows for tiny ones, so the axis
    // below never has a zero length when s1 or s2 is not 0.
    const double c = std::hypot(s1, s2, s3);
    const double e = s2 / c, f = -s1 / c, l = std::clamp(s3 / c, -1.0, 1.0);
    const double m = std::hypot(e, f);
    const double o = std::acos(l);
    // (1, 0, 0) gives o = 90 degrees and the axis (0, -1, 0), hence about (0.707, 0, -0.707, 0).
    return {std::cos(o / 2), e * std::sin(o / 2) / m, f * std::sin(o / 2) / m, 0};
}

bool ApplyNewViewPoint(ViewState& v, double s1, double s2, double s3) {
    if (!std::isfinite(s1) || !std::isfinite(s2) || !std::isfinite(s3)) return false;
    SetOrientation(v, ViewPointQuaternion(s1, s2, s3));
    return true;
}

std::array<std::string, kReadoutCount> ViewPointReadout(const ViewState& v) {
    const TQuaternion& q = v.RotationQuaternion;
    const TRotmat& m = v.RotationMatrix;
    auto text = [](double x) { return Format("%3.4f", x); };
    std::array<std::string, kReadoutCount> r;
    // Products of unit quaternions drift a little past 1; the angle stays a number.
    r[0] = text(2 * std::acos(std::clamp(q.w, -1.0, 1.0)));
    r[1] = text(q.x);
    r[2] = text(q.y);
    r[3] = text(q.z);
    r[4] = text(m[2]);
    r[5] = text(m[6]);
    r[6] = text(m[10]);
    for (int k = 0; k < 16; ++k) r[7 + k] = text(m[k]);
    return r;
}

void StopSpinning(ViewState& v) {
    v.SpinAboutX = v.SpinAboutY = v.SpinAboutZ = v.SpinAbout111 = false;
    v.Spinning = false;
    v.AutoRotationaboutX1.Checked = v.AutoRotationaboutY1.Checked = false;
    v.AutoRotationaboutZ1.Checked = v.N111Axis1.Checked = false;
}

void LockViewPointOn(ViewState& v, Settings& s, MainMenuModel& items, bool& tmpAutoZoom) {
    // Saved before it is cleared: a second call while locked would save false and lose the earlier
    // setting.
    tmpAutoZoom = s.AutoZoom;
    s.AutoZoom = false;
    items["AutoZoom1"].Enabled = false;
    v.LockViewPoint = true;
}

void LockViewPointOff(ViewState& v, Settings& s, MainMenuModel& items, bool tmpAutoZoom) {
    s.AutoZoom = tmpAutoZoom;
    items["AutoZoom1"].Enabled = true;
    v.LockViewPoint = false;
}

}  // namespace vexel
