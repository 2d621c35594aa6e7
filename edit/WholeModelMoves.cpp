/*
 * Shifts, mirrors or snaps the whole model. Apart from the centring, which is left to
 * MoveToCenter, each move changes the model's coordinates and passes the same change to the exact
 * sets through MoveExactCoordinates. What follows depends on what the move disturbs: a shift keeps
 * all distances and ends in a repaint, a snap recomputes the bond geometry, and a mirror hands the
 * new coordinates to WriteEditTextAndRefresh. The small named functions at the end of each group
 * only choose the plane or target.
 */
#include "edit/WholeModelMoves.h"

#include <cmath>
#include <string>
#include <vector>

#include "edit/EditCycle.h"
#include "edit/ExactCoordinates.h"
#include "model/ViewFit.h"

namespace vexel {

void Movetocenter1Click(EditContext& ctx) {
    if (ctx.mol.MaxAtmNum <= 0) return;
    MoveToCenter(ctx);
    EndPrincipalAxesCopy(ctx);
    ctx.Paint();
}

void MoveSpecifiedAtomToCenter(EditContext& ctx, int64_t atom) {
    Molecule& mol = ctx.mol;
    if (!IsModelAtom(mol, atom)) return;
    const size_t a = static_cast<size_t>(atom - 1);
    // Copied before the loop, because the atom is shifted too: read from the arrays inside it, the
    // shift would be 0 for the atoms after this one.
    const double sx = mol.AtomX[a], sy = mol.AtomY[a], sz = mol.AtomZ[a];
    const size_t n = ModelAtomCount(mol);
    for (size_t i = 0; i < n; ++i) {
        mol.AtomX[i] -= sx;
        mol.AtomY[i] -= sy;
        mol.AtomZ[i] -= sz;
    }
    // The pivot takes the same shift, so it keeps its place relative to the atoms.
    ctx.session.PivotX -= sx;
    ctx.session.PivotY -= sy;
    ctx.session.PivotZ -= sz;
    // The exact sets are shifted by the same vector: the model's own position of the atom, so
    // that model and sets stay the same geometry (the atom lands at the origin to within the
    // rounding of the model's coordinates).
    MoveExactCoordinates(ctx, [sx, sy, sz](CoordinateSet& c) {
        for (double& v : c.X) v -= sx;
        for (double& v : c.Y) v -= sy;
        for (double& v : c.Z) v -= sz;
    });
    EndPrincipalAxesCopy(ctx);
    ctx.Paint();
}

void Movespecifiedatomtocenter1Click(EditContext& ctx) {
    if (ctx.mol.MaxAtmNum <= 0) return;
    MoveSpecifiedAtomToCenter(ctx, ctx.edit.LastPickedAtom);
}

namespace {

// The coordinate of one axis of a set: 0 x, 1 y, 2 z.
std::vector<double>& Axis(CoordinateSet& c, int axis) { return axis == 0 ? c.X : axis == 1 ? c.Y : c.Z; }

// Needs at least one atom, as it writes index 0 unchecked; both callers return first when the
// count is 0.
void FirstAtomToOrigin(EditContext& ctx) {
    Molecule& mol = ctx.mol;
    mol.AtomX[0] = mol.AtomY[0] = mol.AtomZ[0] = 0;
    MoveExactCoordinates(ctx, [](CoordinateSet& c) { c.X[0] = c.Y[0] = c.Z[0] = 0; });
}

}  // namespace

void ReflectInPlane(EditContext& ctx, MirrorPlane plane) {
    Molecule& mol = ctx.mol;
    const size_t n = ModelAtomCount(mol);
    if (n == 0) return;
    // The axis that changes sign is the one perpendicular to the plane: z (2) for XY, x (0) for
    // YZ, y (1) for ZX.
    const int axis = plane == MirrorPlane::XY ? 2 : plane == MirrorPlane::YZ ? 0 : 1;
    const double sign[3] = {axis == 0 ? -1.0 : 1.0, axis == 1 ? -1.0 : 1.0, axis == 2 ? -1.0 : 1.0};
    // Every record must keep its columns before anything moves, or the rebuild would read
    // other numbers than the ones written.
    for (size_t i = 0; i < n; ++i) {
        // A single atom goes to the origin instead of being mirrored, so the record is tested with
        // zeros, the values that will be written.
        const bool first = n < 2;
        const double x = first ? 0 : sign[0] * mol.AtomX[i], y = first ? 0 : sign[1] * mol.AtomY[i],
                     z = first ? 0 : sign[2] * mol.AtomZ[i];
        if (!FitsEditRecord(static_cast<int32_t>(i) + 1, mol.AtomSymbol[i], x, y, z)) return RefuseEditRecord(ctx, i + 1);
    }
    if (n < 2) {
        FirstAtomToOrigin(ctx);
    } else {
        std::vector<double>* own[3] = {&mol.AtomX, &mol.AtomY, &mol.AtomZ};
        for (size_t i = 0; i < n; ++i) (*own[axis])[i] = -(*own[axis])[i];
        MoveExactCoordinates(ctx, [axis](CoordinateSet& c) {
            for (double& v : Axis(c, axis)) v = -v;
        });
        ctx.session.PivotX = ctx.session.PivotY = ctx.session.PivotZ = 0;
    }
    // A mirror image keeps the atom numbers, so the bond lines of the last build still name the
    // right atoms.
    std::vector<std::string> conect;
    for (const std::string& line : mol.AtomConectLines)
        if (!line.empty()) conect.push_back(line);
    WriteEditTextAndRefresh(ctx, n, conect);
}

void ConvertToEnantiomer(EditContext& ctx) { ReflectInPlane(ctx, MirrorPlane::XY); }
void ReflectInYZPlane(EditContext& ctx) { ReflectInPlane(ctx, MirrorPlane::YZ); }
void ReflectInZXPlane(EditContext& ctx) { ReflectInPlane(ctx, MirrorPlane::ZX); }

void Snap(EditContext& ctx, SnapTarget target) {
    Molecule& mol = ctx.mol;
    const size_t n = ModelAtomCount(mol);
    if (n == 0) return;
    if (n < 2) {
        FirstAtomToOrigin(ctx);
    } else {
        // The comparisons below are strict, so a criterion of 0 moves nothing, not even an atom
        // already in place.
        const double t = ctx.settings.ApproximityCriterion;
        // The atoms are chosen once, from the model's coordinates. Testing each exact set by
        // itself could choose other atoms where a value lies close to the criterion.
        std::vector<size_t> moved;
        for (size_t i = 0; i < n; ++i) {
            const double x = mol.AtomX[i], y = mol.AtomY[i], z = mol.AtomZ[i];
            bool near = false;
            switch (target) {
                case SnapTarget::XYPlane: near = std::fabs(z) < t; break;
                case SnapTarget::XZPlane: near = std::fabs(y) < t; break;
                case SnapTarget::YZPlane: near = std::fabs(x) < t; break;
                case SnapTarget::XAxis: near = std::fabs(y) < t && std::fabs(z) < t; break;
                case SnapTarget::YAxis: near = std::fabs(x) < t && std::fabs(z) < t; break;
                case SnapTarget::ZAxis: near = std::fabs(x) < t && std::fabs(y) < t; break;
                // The distance to the plane x = y is |x - y| / sqrt(2): x = 1.0, y = 1.1 gives
                // about 0.071, which is near for a criterion of 0.08.
                case SnapTarget::YXLine: near = std::fabs(x - y) / std::sqrt(2.0) < t; break;
            }
            if (near) moved.push_back(i);
        }
        // The same change on the model and on each exact set, each set from its own values, so
        // the sets keep their precision.
        auto apply = [target, &moved](std::vector<double>& x, std::vector<double>& y, std::vector<double>& z) {
            for (size_t i : moved) {
                switch (target) {
                    case SnapTarget::XYPlane: z[i] = 0; break;
                    case SnapTarget::XZPlane: y[i] = 0; break;
                    case SnapTarget::YZPlane: x[i] = 0; break;
                    case SnapTarget::XAxis: y[i] = z[i] = 0; break;
                    case SnapTarget::YAxis: x[i] = z[i] = 0; break;
                    case SnapTarget::ZAxis: x[i] = y[i] = 0; break;
                    // Only x changes, so the atom slides along the x axis and not along the
                    // shortest way: (1.0, 1.1) becomes (1.1, 1.1).
                    case SnapTarget::YXLine: x[i] = y[i]; break;
                }
            }
        };
        apply(mol.AtomX, mol.AtomY, mol.AtomZ);
        MoveExactCoordinates(ctx, [&apply](CoordinateSet& c) { apply(c.X, c.Y, c.Z); });
    }
    EndPrincipalAxesCopy(ctx);
    // Unlike a shift, a snap changes distances between moved and unmoved atoms, so this has to
    // come after the coordinates are final.
    RecomputeBondGeometry(ctx);
}

void SnapToXYPlane(EditContext& ctx) { Snap(ctx, SnapTarget::XYPlane); }
void SnapToXZPlane(EditContext& ctx) { Snap(ctx, SnapTarget::XZPlane); }
void SnapToYZPlane(EditContext& ctx) { Snap(ctx, SnapTarget::YZPlane); }
void SnapToXAxis(EditContext& ctx) { Snap(ctx, SnapTarget::XAxis); }
void SnapToYAxis(EditContext& ctx) { Snap(ctx, SnapTarget::YAxis); }
void SnapToZAxis(EditContext& ctx) { Snap(ctx, SnapTarget::ZAxis); }
void SnapToYXLine(EditContext& ctx) { Snap(ctx, SnapTarget::YXLine); }

}  // namespace vexel
