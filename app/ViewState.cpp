/*
 * Turns mouse moves, bar changes, menu commands and idle passes into the orientation of the view,
 * and builds the matrices that place the model in the window. Drags and bars multiply a small step
 * onto the current orientation through ApplyOrientationStep; fixed directions, spins and the
 * Lissajous motion replace it outright. Both routes end in SetOrientation, which keeps the
 * quaternion and its two matrices in step. ModelViewMatrix and ProjectionMatrix then supply what
 * ProjectToWindow needs. The rest decides atom labels and reads pick results.
 */
#include "app/ViewState.h"

#include <algorithm>
#include <cmath>

#include "settings/Settings.h"

namespace vexel {

namespace {
constexpr double kPi = 3.14159265358979;
}

void Qmul(TQuaternion& r, const TQuaternion& p, const TQuaternion& q) {
    TQuaternion t;
    t.w = p.w * q.w - p.x * q.x - p.y * q.y - p.z * q.z;
    t.x = p.w * q.x + p.x * q.w + p.y * q.z - p.z * q.y;
    t.y = p.w * q.y - p.x * q.z + p.y * q.w + p.z * q.x;
    t.z = p.w * q.z + p.x * q.y - p.y * q.x + p.z * q.w;
    r = t;  // r may be p or q
}

// Element column * 4 + row, so m[1] is row 1 of column 0. The formula gives a pure rotation only
// for a unit q. For (0.707, 0, -0.707, 0), m[0] is about 0 and m[2] about 1: the x axis lands on
// +z.
void Qrot(TRotmat& m, const TQuaternion& q) {
    const double w = q.w, x = q.x, y = q.y, z = q.z;
    m[0] = 1 - 2 * y * y - 2 * z * z;
    m[1] = 2 * x * y + 2 * z * w;
    m[2] = 2 * z * x - 2 * y * w;
    m[3] = 0;
    m[4] = 2 * x * y - 2 * z * w;
    m[5] = 1 - 2 * z * z - 2 * x * x;
    m[6] = 2 * y * z + 2 * x * w;
    m[7] = 0;
    m[8] = 2 * z * x + 2 * y * w;
    m[9] = 2 * y * z - 2 * x * w;
    m[10] = 1 - 2 * x * x - 2 * y * y;
    m[11] = 0;
    m[12] = 0;
    m[13] = 0;
    m[14] = 0;
    m[15] = 1;
}

void Rot2Quat(TQuaternion& q, const TRotmat& m) {
    // For a rotation matrix e equals 4w², so this branch takes |w| of at least 0.5 and divides by
    // a number well away from 0.
    const double e = m[0] + m[5] + m[10] + 1;
    if (e >= 1) {
        const double s = 0.5 / std::sqrt(e);
        q.w = 0.25 / s;
        q.x = (m[6] - m[9]) * s;
        q.y = (m[8] - m[2]) * s;
        q.z = (m[1] - m[4]) * s;
        return;
    }
    // Here w is small, so the largest of x, y and z becomes the divisor; it is picked by the
    // largest diagonal element, and f is twice its size. A half turn about z has the diagonal -1,
    // -1, 1: e is 0, the z branch gives f = 2 and q = (0, 0, 0, 1).
    const double larger = std::max(m[5], m[10]);
    if (m[0] > larger) {
        const double f = std::sqrt(m[0] - (m[5] + m[10]) + 1), g = 0.5 / f;
        q = {(m[6] - m[9]) * g, 0.5 * f, (m[1] + m[4]) * g, (m[8] + m[2]) * g};
    } else if (m[5] != larger) {
        const double f = std::sqrt(m[10] - (m[0] + m[5]) + 1), g = 0.5 / f;
        q = {(m[1] - m[4]) * g, (m[8] + m[2]) * g, (m[6] + m[9]) * g, 0.5 * f};
    } else {
        const double f = std::sqrt(m[5] - (m[10] + m[0]) + 1), g = 0.5 / f;
        q = {(m[8] - m[2]) * g, (m[1] + m[4]) * g, 0.5 * f, (m[6] + m[9]) * g};
    }
}

TRotmat MatMul(const TRotmat& a, const TRotmat& b) {
    TRotmat c{};
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            double sum = 0;
            // Row of a times column of b, so the product applies b to a point first and a second.
            for (int k = 0; k < 4; ++k) sum += a[k * 4 + row] * b[col * 4 + k];
            c[col * 4 + row] = sum;
        }
    return c;
}

std::array<double, 4> MatApply(const TRotmat& m, double x, double y, double z, double w) {
    std::array<double, 4> r{};
    for (int row = 0; row < 4; ++row) r[row] = m[row] * x + m[4 + row] * y + m[8 + row] * z + m[12 + row] * w;
    return r;
}

void SetOrientation(ViewState& v, const TQuaternion& q) {
    v.RotationQuaternion = q;
    Qrot(v.RotationMatrix, q);
    // Negating x, y and z yields the transpose of the matrix above, which is its inverse as long
    // as q has unit length.
    Qrot(v.InverseRotationMatrix, TQuaternion{q.w, -q.x, -q.y, -q.z});
}

void ApplyOrientationStep(ViewState& v, const TQuaternion& d) {
    // With d on the left the step turns about the fixed axes of the screen, not about axes that
    // turn with the model. Swapping the factors would make a drag depend on the present
    // orientation.
    Qmul(v.ProductQuaternion, d, v.RotationQuaternion);
    SetOrientation(v, v.ProductQuaternion);
}

bool FormMouseMove(ViewState& v, const Settings& s, MouseButtons buttons, bool shift, bool alt, int x, int y) {
    // Recorded ahead of the lock test, so a held left button is noticed even while the view is
    // locked.
    if (buttons.Left) v.LeftButtonHeld = true;
    if (v.LockViewPoint) return false;
    v.ShiftKeyDown = shift;
    v.AltKeyDown = alt;
    if (buttons.Left || buttons.Right) {
        const bool left = buttons.Left;  // both buttons: a left-button move
        if (v.AltKeyDown) {
            // The translation moves the camera, so its signs run against the pointer and the model
            // follows the drag. Pixel totals are kept and scaled afresh, so a new TransSens
            // rescales the whole pan, not just the latest move.
            v.PanPixelsX += v.MousePosX - x;
            v.PanPixelsY += y - v.MousePosY;
            v.ViewTransX = v.PanPixelsX * s.TransSens;
            v.ViewTransY = v.PanPixelsY * s.TransSens;
            v.ResetTranslation1.Enabled = true;
        } else {
            v.MouseDragging = true;
            const int dx = x - v.MousePosX, dy = y - v.MousePosY;
            const double r = std::sqrt(double(dx) * dx + double(dy) * dy);
            // A move of zero length would divide by r = 0 below.
            if (r > 0) {
                bool turn = true;
                if (v.ShiftKeyDown) {
                    if (left) {
                        // Shift with the left button rolls about z by a fixed 2 degrees per move,
                        // however far the mouse went; the constants are the cosine and sine of the
                        // half angle, 1 degree. A purely horizontal move does nothing.
                        if (dy > 0)
                            v.DeltaQuaternion = {0.999847695, 0, 0, -0.017452406};
                        else if (dy < 0)
                            v.DeltaQuaternion = {0.999847695, 0, 0, 0.017452406};
                        else
                            turn = false;
                    } else if (dy > 0 || dx < 0) {
                        // The right button rolls in finer steps of 0.2 degrees. Down or left
                        // decides first, so down and right together still roll the negative way.
                        v.DeltaQuaternion = {0.999998476, 0, 0, -0.001745328};
                    } else {
                        v.DeltaQuaternion = {0.999998476, 0, 0, 0.001745328};
                    }
                } else {
                    const double sens = left ? s.MouseSens : s.MouseSensRight;
                    // t is half the turn, as a quaternion needs. With a sensitivity of 0.5, a drag
                    // of 10 pixels to the right gives t = 5 degrees and turns the model by 10
                    // about +y. The axis (dy, dx, 0) / r has unit length.
                    const double t = sens * r * kPi / 180;
                    v.DeltaQuaternion = {std::cos(t), dy * std::sin(t) / r, dx * std::sin(t) / r, 0};
                }
                if (turn) ApplyOrientationStep(v, v.DeltaQuaternion);
            }
        }
    }
    // Stored on every unlocked move, with or without a button, so a drag starts from where the
    // pointer is and does not jump.
    v.MousePosX = x;
    v.MousePosY = y;
    return true;
}

int ClampZoomPosition(int position, bool orthographic) {
    position = std::clamp(position, kZoomMin, kZoomMax);
    // Applied after the range clamp: -50 stays -50 in perspective but becomes 0 in orthographic
    // projection.
    if (orthographic && position < 0) position = 0;
    return position;
}

std::string ZoomHint(int position, bool orthographic) {
    if (orthographic && position == 0) return "Zoom : 0 (Minimum in Orthographic Projection)";
    return "Zoom : " + std::to_string(position);
}

void RotationBarChange(ViewState& v, bool horizontal, int position, bool shift) {
    int& last = horizontal ? v.LastHorizontalPosition : v.LastVerticalPosition;
    // The bar counts degrees and d is half the change. From 10 to 30, d is 10 and the step turns
    // by 20 degrees, or by 2 with Shift.
    const double d = (position - last) / 2.0;
    double t = std::fabs(d) * kPi / 180;
    if (shift) t /= 10;
    const double sn = d > 0 ? std::sin(t) : -std::sin(t);
    const TQuaternion step = horizontal ? TQuaternion{std::cos(t), 0, sn, 0} : TQuaternion{std::cos(t), sn, 0, 0};
    ApplyOrientationStep(v, step);
    // The next change is measured from here, also after a Shift step, so the position is a
    // reference for differences and not the angle of the view.
    last = position;
    (horizontal ? v.ScrollBar2Hint : v.ScrollBar3Hint) = (horizontal ? "H : " : "V : ") + std::to_string(position);
}

void ViewAlongAxis(ViewState& v, ViewAxis axis) {
    v.AutoRotationaboutX1.Checked = v.AutoRotationaboutY1.Checked = false;
    v.AutoRotationaboutZ1.Checked = v.N111Axis1.Checked = false;
    v.SpinAboutX = v.SpinAboutY = v.SpinAboutZ = v.SpinAbout111 = false;
    // With these at 0, moving the bars to 0 afterwards gives a step of no turn and leaves the new
    // orientation alone.
    v.LastVerticalPosition = 0;
    v.LastHorizontalPosition = 0;
    switch (axis) {
        // A quarter turn about -y that brings the x axis onto +z; the next case brings the y axis
        // there by a quarter turn about +x.
        case ViewAxis::X: SetOrientation(v, {0.707106781, 0, -0.707106781, 0}); break;
        case ViewAxis::Y: SetOrientation(v, {0.707106781, 0.707106781, 0, 0}); break;
        case ViewAxis::Z: SetOrientation(v, {1, 0, 0, 0}); break;
    }
    v.PanPixelsX = v.PanPixelsY = v.ViewTransX = v.ViewTransY = 0;
}

void ResetTranslation(ViewState& v) {
    // The pixel totals must be cleared along with the translation, or the next Alt drag would
    // bring the old pan back.
    v.PanPixelsX = v.PanPixelsY = v.ViewTransX = v.ViewTransY = 0;
    v.ResetTranslation1.Enabled = false;
}

ProjectionParams ComputeProjection(const ViewState& v, double eyeZdiff, int width, int height) {
    ProjectionParams p;
    const double w = width > 0 ? width : 1, h = height > 0 ? height : 1;
    p.Orthographic = v.OrthographicProjection;
    // Half the width of the orthographic volume; the height follows the window's proportions to
    // keep shapes undistorted. eyeZdiff = 3 in an 800 by 600 window gives a = 5 and Top = 3.75.
    double a = std::fabs(eyeZdiff + 2);
    if (!(a >= 1e-6)) a = 1e-6;  // also catches NaN
    p.Left = -a;
    p.Right = a;
    p.Bottom = -a * h / w;
    p.Top = a * h / w;
    p.Near = -500;
    p.Far = 500;
    double fovy = v.Fovy;
    // A tiny positive angle rises to 0.01, while zero, negative and NaN fall back to 45.
    if (!(fovy > 0.01)) fovy = fovy > 0 ? 0.01 : 45;
    if (fovy > 179.9) fovy = 179.9;
    p.Fovy = fovy;
    p.Aspect = w / h;
    return p;
}

TRotmat ProjectionMatrix(const ProjectionParams& p) {
    TRotmat m{};
    if (p.Orthographic) {
        m[0] = 2 / (p.Right - p.Left);
        m[5] = 2 / (p.Top - p.Bottom);
        m[10] = -2 / (p.Far - p.Near);
        m[12] = -(p.Right + p.Left) / (p.Right - p.Left);
        m[13] = -(p.Top + p.Bottom) / (p.Top - p.Bottom);
        m[14] = -(p.Far + p.Near) / (p.Far - p.Near);
        m[15] = 1;
    } else {
        // Dividing by 360 converts to radians and halves the angle at once: a Fovy of 45 gives 1 /
        // tan(22.5 degrees), about 2.414.
        const double f = 1 / std::tan(p.Fovy * kPi / 360);
        m[0] = f / p.Aspect;
        m[5] = f;
        m[10] = (p.ZFar + p.ZNear) / (p.ZNear - p.ZFar);
        // Puts -z, the distance in front of the eye, into w; ProjectToWindow divides by it and
        // uses its sign.
        m[11] = -1;
        m[14] = 2 * p.ZFar * p.ZNear / (p.ZNear - p.ZFar);
    }
    return m;
}

TRotmat CameraMatrix(const ViewState& v, double eyeZdiff) {
    // Eye and look-at point differ only in z, so the look direction is -z (or +z for a negative
    // distance); the up vector is always +y, so the basis needs no cross products.
    const double ex = v.ViewTransX, ey = v.ViewTransY, ez = v.EyeZ0 + eyeZdiff;
    const double flip = v.EyeZ0 < 0 ? -1 : 1;
    TRotmat m = IdentityMatrix();
    m[0] = flip;    // s = (flip, 0, 0)
    m[10] = flip;   // -f = (0, 0, flip)
    m[12] = -flip * ex;
    m[13] = -ey;
    // With EyeZ0 = 5 and eyeZdiff = 3 this is -8, so the model's origin lies 8 units in front of
    // the eye.
    m[14] = -flip * ez;
    return m;
}

TRotmat ModelViewMatrix(const ViewState& v, double eyeZdiff) {
    // The rotation acts first and the camera second, so panning stays along the screen's axes
    // however the model is turned.
    return MatMul(CameraMatrix(v, eyeZdiff), v.RotationMatrix);
}

bool ProjectToWindow(const TRotmat& projection, const TRotmat& modelView, int width, int height, double x,
                     double y, double z, double& winX, double& winY, double& depth) {
    const auto e = MatApply(modelView, x, y, z);
    const auto c = MatApply(projection, e[0], e[1], e[2], e[3]);
    // Also rejects a w of 0 or NaN before the divisions; the three outputs are then left
    // untouched.
    if (!(c[3] > 0)) return false;
    winX = (c[0] / c[3] + 1) / 2 * width;
    // Normalised y points up and window y down, hence the subtraction. A point at the centre of an
    // 800 by 600 window gives (400, 300).
    winY = height - (c[1] / c[3] + 1) / 2 * height;
    depth = (c[2] / c[3] + 1) / 2;
    return true;
}

void SpinCommand(ViewState& v, ViewAxis axis, bool c, bool about111) {
    if (v.LockViewPoint) return;
    // At most one of the four flags ends up set, and the axis is ignored when about111 is true.
    // Clearing c stops all motion, the Lissajous one included, through Spinning.
    v.SpinAboutX = !about111 && axis == ViewAxis::X && c;
    v.SpinAboutY = !about111 && axis == ViewAxis::Y && c;
    v.SpinAboutZ = !about111 && axis == ViewAxis::Z && c;
    v.SpinAbout111 = about111 && c;
    v.AutoRotationaboutX1.Checked = v.SpinAboutX;
    v.AutoRotationaboutY1.Checked = v.SpinAboutY;
    v.AutoRotationaboutZ1.Checked = v.SpinAboutZ;
    v.N111Axis1.Checked = v.SpinAbout111;
    v.Spinning = c;
}

void StartLissajousMotion(ViewState& v) {
    if (v.LockViewPoint) return;
    v.AutoRotationaboutX1.Checked = v.AutoRotationaboutY1.Checked = false;
    v.AutoRotationaboutZ1.Checked = v.N111Axis1.Checked = false;
    v.SpinAboutX = v.SpinAboutY = v.SpinAboutZ = v.SpinAbout111 = false;
    v.SpinAbout1.Enabled = false;
    v.LissajousMode = true;
    // This is more than a display state: AppIdleStep runs the Lissajous motion only while this
    // item is disabled and LissajousMode is set.
    v.ViewAlong3DLissajousCurve1.Enabled = false;
    v.Spinning = true;
}

bool LissajousStep(ViewState& v, double& lissajousTime) {
    // Time advances even when the step is then rejected, so the motion passes a direction it
    // cannot use and does not stick there.
    lissajousTime += v.Lissajous_s;
    const double t = lissajousTime;
    const double a = std::sin(v.Lissajous_w1 * t);
    const double b = std::sin(v.Lissajous_w2 * t + v.Lissajous_p2);
    const double c = std::sin(v.Lissajous_w3 * t + v.Lissajous_p3);
    const double n = std::sqrt(a * a + b * b + c * c);
    if (!(n > 0)) return false;
    const double vx = a / n, vy = b / n, vz = c / n;
    const double m = std::sqrt(vy * vy + vx * vx);
    // Along the z axis the turning axis is undefined: keep the orientation of the last pass.
    if (!(m > 1e-12)) return false;
    const double theta = std::acos(std::clamp(vz, -1.0, 1.0));
    // The same turn as in ViewPointQuaternion: it carries (vx, vy, vz) onto +z, towards the
    // viewer.
    SetOrientation(v, {std::cos(theta / 2), vy * std::sin(theta / 2) / m, -vx * std::sin(theta / 2) / m, 0});
    return true;
}

bool AppIdleStep(ViewState& v, const Settings& s, double& lissajousTime) {
    if (!v.Spinning) return false;
    auto spin = [&](double x, double y, double z) {
        // The angle accumulates and the orientation is built anew from it, so a spin replaces any
        // earlier drag. All spin axes share SpinAngle, and a change of axis continues at the same
        // angle. The half angle is SpinAngle / 20, so each unit of SpinRate adds 0.1 radian per
        // pass.
        v.SpinAngle += s.SpinRate;
        const double h = v.SpinAngle / 20;
        SetOrientation(v, {std::cos(h), x * std::sin(h), y * std::sin(h), z * std::sin(h)});
    };
    // Spin flags are tested first, so a spin takes precedence over a Lissajous motion whose mode
    // is still set.
    if (v.SpinAboutX)
        spin(1, 0, 0);
    else if (v.SpinAboutY)
        spin(0, 1, 0);
    else if (v.SpinAboutZ)
        spin(0, 0, 1);
    else if (v.SpinAbout111) {
        // Gives the axis (k, k, k) unit length, since 3k² = 1.
        const double k = 1 / std::sqrt(3.0);
        spin(k, k, k);
    } else if (v.LissajousMode && !v.ViewAlong3DLissajousCurve1.Enabled) {
        LissajousStep(v, lissajousTime);
    }
    return true;
}

void ShowAtomNumber1Click(ViewState& v, bool& showCIFSiteLabel, MenuItemState& cifItem) {
    v.ShowAtomNumber = !v.ShowAtomNumber;
    v.ShowAtomNumber1.Checked = v.ShowAtomNumber;
    // Numbers and symbols may be shown together, but neither with the CIF site label, so switching
    // one on clears that label and its check mark. Switching off restores nothing.
    if (v.ShowAtomNumber) {
        showCIFSiteLabel = false;
        cifItem.Checked = false;
    }
}

void ShowAtomSymbols1Click(ViewState& v, bool& showCIFSiteLabel, MenuItemState& cifItem) {
    v.ShowAtomSymbols = !v.ShowAtomSymbols;
    v.ShowAtomSymbols1.Checked = v.ShowAtomSymbols;
    if (v.ShowAtomSymbols) {
        showCIFSiteLabel = false;
        cifItem.Checked = false;
    }
}

void ShowatomsitelabelofCIF1Click(ViewState& v, bool& showCIFSiteLabel, MenuItemState& cifItem) {
    showCIFSiteLabel = !showCIFSiteLabel;
    cifItem.Checked = showCIFSiteLabel;
    // The other half of the exclusion: the site label clears both number and symbol along with
    // their check marks.
    if (showCIFSiteLabel) {
        v.ShowAtomNumber = v.ShowAtomSymbols = false;
        v.ShowAtomNumber1.Checked = v.ShowAtomSymbols1.Checked = false;
    }
}

std::string AtomLabelText(const ViewState& v, bool showCIFSiteLabel, const std::string& cifSiteLabel,
                          const std::string& symbol, int serial) {
    if (showCIFSiteLabel) return cifSiteLabel;
    // The combined case must come before the single ones; symbol C with serial 12 reads "C12".
    if (v.ShowAtomNumber && v.ShowAtomSymbols) return symbol + std::to_string(serial);
    if (v.ShowAtomNumber) return std::to_string(serial);
    if (v.ShowAtomSymbols) return symbol;
    return "";
}

uint32_t NearestHitName(const std::vector<PickHit>& hits) {
    // An empty list and a hit whose name is 0 give the same result, so a caller can only tell
    // atoms apart from a miss if their names are not 0.
    if (hits.empty()) return 0;
    PickHit best = hits[0];
    for (const PickHit& h : hits)
        if (h.MinDepth < best.MinDepth) best = h;
    return best.Name;
}

std::vector<PickHit> HitsFromSelectBuffer(const uint32_t* buffer, int hitCount) {
    std::vector<PickHit> hits;
    size_t at = 0;
    // The buffer must hold hitCount whole records, as nothing here knows its length. A negative
    // count, which OpenGL reports when the selection buffer overflows, gives an empty list.
    for (int i = 0; i < hitCount; ++i) {
        const uint32_t names = buffer[at];
        PickHit h;
        h.MinDepth = buffer[at + 1];
        h.Name = names > 0 ? buffer[at + 2 + names] : 0;  // the top of the name stack
        hits.push_back(h);
        // Records vary in length: two names make five words, with the top name in word 4 counted
        // from 0.
        at += 3 + names;
    }
    return hits;
}

// With no atoms every index gives -1, the value ViewState uses for no atom chosen.
int CheckedAtomIndex(int index, int atomCount) { return index >= 0 && index < atomCount ? index : -1; }

}  // namespace vexel
