/*
 * Turns a finder snapshot into a flat list of coloured atoms and bonds, and pointer and wheel
 * input into the viewer's own orientation and zoom. NFViewMouseMove updates the quaternion in the
 * state and derives both matrices from it; NFViewModelView then joins the rotation with the zoom.
 * The draw list depends on neither, so a turn or a zoom needs no new list.
 */
#include "app/NeighbouringFragmentsView.h"

#include <algorithm>
#include <cmath>

namespace vexel {

namespace {

constexpr RGBA kReference{1, 0, 0, 1};
constexpr RGBA kNeighbour{1, 1, 0, 1};
constexpr RGBA kFractioningBond{0.9f, 0, 0.8f, 1};

// An index outside the array, negative ones included, counts as unmarked, so bond ends can be
// tested without a range check first.
bool Flag(const std::vector<uint8_t>& flags, int32_t k) {
    return k >= 0 && static_cast<size_t>(k) < flags.size() && flags[static_cast<size_t>(k)] != 0;
}

}  // namespace

LocalStructureDrawList BuildNFDrawList(const NeighbouringFragmentsSnapshot& s, const std::vector<uint8_t>& NFMem,
                                       const Settings& settings, bool showNL) {
    LocalStructureDrawList list;
    // Indexed by position in the snapshot's arrays, as shown0 and shown1 are, not by the atom
    // index in s.Atom.
    std::vector<uint8_t> marked(s.Atom.size(), 0);
    for (size_t k = 0; k < s.Atom.size(); ++k) {
        if (!NFShownMarked(s, NFMem, k)) continue;
        marked[k] = 1;
        LsvAtom a;
        a.x = s.X[k];
        a.y = s.Y[k];
        a.z = s.Z[k];
        a.r = s.Radius[k];
        if (s.InReference[k])
            a.colour = kReference;
        else if (s.InNeighbour[k])
            a.colour = kNeighbour;
        else if (s.Color[k])
            a.colour = *s.Color[k];
        a.index = s.Atom[k];
        a.serial = s.Serial[k];
        list.atoms.push_back(a);
    }
    for (size_t j = 0; j < s.Bonds.size(); ++j) {
        const NFBond& b = s.Bonds[j];
        // One marked end is enough, so a bond may run out to an atom that is not drawn.
        if (!Flag(marked, b.shown0) && !Flag(marked, b.shown1)) continue;
        LsvBond bond;
        bond.x = b.x;
        bond.y = b.y;
        bond.z = b.z;
        bond.angleY = b.angleY;
        bond.angleZ = b.angleZ;
        bond.length = b.length;
        bond.bond = static_cast<int32_t>(j);
        if (b.fractioning)
            bond.colour = kFractioningBond;
        else if (Flag(s.InReference, b.shown0) || Flag(s.InReference, b.shown1))
            bond.colour = kReference;
        else if (Flag(s.InNeighbour, b.shown0) || Flag(s.InNeighbour, b.shown1))
            bond.colour = kNeighbour;
        else
            bond.colour = settings.Bond_Color;
        list.bonds.push_back(bond);
    }
    list.labels = showNL;
    return list;
}

bool NFViewMouseMove(NFViewState& v, bool lockViewPoint, bool left, bool shift, bool alt, int x, int y) {
    if (lockViewPoint) return false;
    if (left && !alt) {
        const double dx = x - v.MouseX, dy = y - v.MouseY;
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d > 0) {
            TQuaternion step;
            if (shift) {
                const double sign = dy > 0 || dx < 0 ? -1 : 1;
                // The numbers are the cosine and sine of 5 degrees, half the turn, so the step is
                // the same however far the pointer moved.
                step = {0.996194698, 0, 0, sign * 0.087155742};
            } else {
                // t is half the turn: dx = 3 and dy = 4 give d = 5 and a turn of 10 degrees about
                // (0.8, 0.6, 0).
                const double t = d * 3.14159265358979 / 180;
                step = {std::cos(t), dy * std::sin(t) / d, dx * std::sin(t) / d, 0};
            }
            TQuaternion q;
            Qmul(q, step, v.NFViewQuaternion);
            v.NFViewQuaternion = q;
            Qrot(v.NFViewRotation, q);
            Qrot(v.NFViewInverseRotation, TQuaternion{q.w, -q.x, -q.y, -q.z});
        }
    }
    // Stored without a button too, so that the next drag starts from where the pointer is and does
    // not jump.
    v.MouseX = x;
    v.MouseY = y;
    return true;
}

TRotmat NFViewModelView(const NFViewState& v) {
    TRotmat camera = IdentityMatrix();
    camera[14] = -(v.NFViewZoom + 5);  // the eye at (0, 0, zoom + 5) looking down -z
    return MatMul(camera, v.NFViewRotation);
}

int NFZoomPosition(int position, bool orthographic) {
    // A position of -500 is held at -400, and then at 0 in orthographic projection.
    const int p = std::clamp(position, -400, 400);
    return orthographic && p < 0 ? 0 : p;
}

int NFWheelPosition(int position, int step, bool orthographic, bool lockViewPoint) {
    if (lockViewPoint) return position;
    return NFZoomPosition(position + step, orthographic);
}

}  // namespace vexel
