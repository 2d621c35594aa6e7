/*
 * Works out how an orbital multi-display window draws its copy and hands a clicked window's lobes
 * to the main view. LobeStyleOf, MultiDisplayProjection and MultiDisplayModelView compute from
 * their arguments and keep no state. CopyLobeSlotToMainView writes to the session, after cutting
 * the mesh counts to what the stored rows can supply.
 */
#include "app/MultiDisplayRules.h"

#include <algorithm>
#include <cmath>

namespace vexel {

std::string MultiDisplayClassName(int k) { return "TForm" + std::to_string(63 + k); }
std::string MultiDisplayFormName(int k) { return "Form" + std::to_string(63 + k); }

MultiDisplayLobeStyle LobeStyleOf(const SessionState& s) {
    if (s.ShowMOMarble) return MultiDisplayLobeStyle::Marbles;
    if (s.ShowMOMesh) return MultiDisplayLobeStyle::Mesh;
    return MultiDisplayLobeStyle::Points;
}

TRotmat MultiDisplayProjection(bool orthographic, double eyeZdiff, int width, int height) {
    ProjectionParams p;
    if (orthographic) {
        double a = std::fabs(eyeZdiff + 2);
        // The negated test catches NaN as well as 0. An eyeZdiff of 3 gives a = 5 and a box from
        // -5 to 5, while -2 gives 0 and falls back to 1e-6.
        if (!(a > 0) || !std::isfinite(a)) a = 1e-6;  // a box of no width has no matrix
        p.Orthographic = true;
        p.Left = -a, p.Right = a, p.Bottom = -a, p.Top = a, p.Near = -500, p.Far = 500;
    } else {
        p.Fovy = 45;
        // A client of 400 x 200 gives 2.0; the fallback of 1.0 avoids a division by zero while the
        // window has no height.
        p.Aspect = width > 0 && height > 0 ? double(width) / double(height) : 1.0;
        p.ZNear = 0.1;
        p.ZFar = 500;
    }
    return ProjectionMatrix(p);
}

TRotmat MultiDisplayModelView(const TRotmat& rotation, double eyeZdiff) {
    // The eye lies 5 above the point it looks at, always along -z: the camera is a shift.
    TRotmat camera = IdentityMatrix();
    // Element 14 is the shift along z: an eyeZdiff of 1 gives -6.
    camera[14] = -(5 + eyeZdiff);
    return MatMul(camera, rotation);
}

namespace {

// n must not exceed the size of either row; the caller gets it from UsableSegments.
std::array<std::vector<double>, 2> FirstEntries(const std::array<std::vector<double>, 2>& rows, size_t n) {
    std::array<std::vector<double>, 2> out;
    for (int r = 0; r < 2; ++r) out[r].assign(rows[r].begin(), rows[r].begin() + std::ptrdiff_t(n));
    return out;
}

// The entries a count may take: never more than every row of the three arrays holds.
size_t UsableSegments(int32_t count, const std::array<std::vector<double>, 2>& x,
                      const std::array<std::vector<double>, 2>& y, const std::array<std::vector<double>, 2>& z) {
    size_t n = count > 0 ? size_t(count) : 0;
    // One short row limits them all: a count of 10 with a z row of 8 entries gives 8.
    for (int r = 0; r < 2; ++r) n = std::min({n, x[r].size(), y[r].size(), z[r].size()});
    return n;
}

}  // namespace

void CopyLobeSlotToMainView(const LobeSlots& lobes, int k, SessionState& s) {
    if (k < 1 || k > kLobeSlots) return;
    const LobeSet& l = lobes.LobeSlot[size_t(k - 1)];
    // Positive and negative lobes are cut separately, so a short row in one does not shorten the
    // other.
    const size_t np = UsableSegments(l.MOPosMeshCount, l.MOPosMeshX, l.MOPosMeshY, l.MOPosMeshZ);
    const size_t nn = UsableSegments(l.MONegMeshCount, l.MONegMeshX, l.MONegMeshY, l.MONegMeshZ);
    // The session gets the cut counts, not the slot's own, so they agree with the rows copied
    // below.
    s.MOPosMeshCount = int32_t(np);
    s.MONegMeshCount = int32_t(nn);
    s.MOPosMeshX = FirstEntries(l.MOPosMeshX, np);
    s.MOPosMeshY = FirstEntries(l.MOPosMeshY, np);
    s.MOPosMeshZ = FirstEntries(l.MOPosMeshZ, np);
    s.MONegMeshX = FirstEntries(l.MONegMeshX, nn);
    s.MONegMeshY = FirstEntries(l.MONegMeshY, nn);
    s.MONegMeshZ = FirstEntries(l.MONegMeshZ, nn);
    // The points have no count here and are copied whole.
    s.MOPosDotX = l.MOPosDotX;
    s.MOPosDotY = l.MOPosDotY;
    s.MOPosDotZ = l.MOPosDotZ;
    s.MONegDotX = l.MONegDotX;
    s.MONegDotY = l.MONegDotY;
    s.MONegDotZ = l.MONegDotZ;
}

}  // namespace vexel
