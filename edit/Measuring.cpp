/*
 * Turns atom serials into Worksheet lines. Each readout first checks its serials, then fetches
 * every position through ShownPosition, and logs the result in Angstrom or degrees. The checks
 * must come first, because the fallback to the model coordinates indexes the arrays directly.
 * Nothing in the model is changed.
 */
#include "edit/Measuring.h"

#include "edit/EditCycle.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// Element i of [frame][atom] tables, when present.
bool FramePosition(const std::vector<std::vector<double>>& x, const std::vector<std::vector<double>>& y,
                   const std::vector<std::vector<double>>& z, int frame, size_t i, Vec3& p) {
    if (frame < 0) return false;
    const size_t f = static_cast<size_t>(frame);
    if (f >= x.size() || f >= y.size() || f >= z.size()) return false;
    // The three tables are tested separately, as their lengths may differ. On failure p is left
    // untouched and the caller falls back to the model.
    if (i >= x[f].size() || i >= y[f].size() || i >= z[f].size()) return false;
    p = {x[f][i], y[f][i], z[f][i]};
    return true;
}

}  // namespace

Vec3 ModelPosition(const Molecule& mol, int32_t n) {
    // Serial 1 is index 0. A serial of 0 would wrap to a huge unsigned index, so it must be ruled
    // out beforehand.
    const size_t i = static_cast<size_t>(n - 1);
    return {mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i]};
}

Vec3 ShownPosition(const EditContext& ctx, int32_t n) {
    const size_t i = static_cast<size_t>(n - 1);
    const SessionState& s = ctx.session;
    Vec3 p;
    // While the animation is on, a frame that lacks this atom leads straight to the model
    // position; the scan point is not consulted. The choice is made per atom, so one readout can
    // mix sources.
    if (s.AnimationOn) {
        if (FramePosition(s.AnimFrameX, s.AnimFrameY, s.AnimFrameZ, s.AnimFrameIndex, i, p)) return p;
    } else if (ctx.edit.windows.ShownPesPoint) {
        const ShownPoint point = ctx.edit.windows.ShownPesPoint();
        // A null pointer or a coordinate array too short for this atom also ends in the model
        // position.
        if (point.X && point.Y && point.Z && i < point.X->size() && i < point.Y->size() && i < point.Z->size())
            return {(*point.X)[i], (*point.Y)[i], (*point.Z)[i]};
    }
    return ModelPosition(ctx.mol, n);
}

void InteratomicDistanceReadout(EditContext& ctx, int32_t a, int32_t b) {
    if (!IsModelAtom(ctx.mol, a) || !IsModelAtom(ctx.mol, b)) return;
    const double d = Length(ShownPosition(ctx, b) - ShownPosition(ctx, a));
    ctx.log.Add("Interatomic Distance #" + IntToStr(a) + " - #" + IntToStr(b) + " = " + Format("%3.7f", d) +
                " Angstrom");
}

void BondAngleReadout(EditContext& ctx, int32_t a, int32_t b, int32_t c) {
    if (!IsModelAtom(ctx.mol, a) || !IsModelAtom(ctx.mol, b) || !IsModelAtom(ctx.mol, c)) return;
    // Set by BondAngleRadians through the pointer. The note is logged before the angle line, which
    // is still written.
    bool zeroSecondArm = false;
    const double theta = BondAngleRadians(ShownPosition(ctx, a), ShownPosition(ctx, b), ShownPosition(ctx, c),
                                          &zeroSecondArm);
    if (zeroSecondArm) ctx.log.Add("SelectedAtom3 = SelectedAtom2");
    ctx.log.Add("Bond Angle #" + IntToStr(a) + " - #" + IntToStr(b) + " - #" + IntToStr(c) + " = " +
                Format("%4.7f", Degrees(theta)) + " degrees");
}

void DihedralAngleReadout(EditContext& ctx, int32_t a, int32_t b, int32_t c, int32_t d) {
    // One serial outside the model ends the readout before anything is logged.
    for (int32_t n : {a, b, c, d})
        if (!IsModelAtom(ctx.mol, n)) return;
    // The sign of the dihedral is kept through the conversion to degrees, so the line can show a
    // negative angle.
    const double phi = SignedDihedralRadians(ShownPosition(ctx, a), ShownPosition(ctx, b), ShownPosition(ctx, c),
                                             ShownPosition(ctx, d));
    ctx.log.Add("Dihedral Angle #" + IntToStr(a) + " - #" + IntToStr(b) + " - #" + IntToStr(c) + " - #" +
                IntToStr(d) + " = " + Format("%4.7f", Degrees(phi)) + " degrees");
}

}  // namespace vexel
