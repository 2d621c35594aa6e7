// Align Four Atoms: the second molecule is laid along a pair of atoms of the first, its first
// picked atom 1.5 Angstrom from the first molecule's first atom. The move keeps its result in
// the structure text and takes the undo copy first, so one Undo puts the molecule back.
#include <vector>

#include "edit/BondGeometry.h"
#include "edit/CoordinateText.h"
#include "edit/EditCycle.h"
#include "edit/GroupFrameMath.h"
#include "edit/GroupMoves.h"
#include "edit/Measuring.h"
#include "model/ReaderLoadEnding.h"
#include "platform/Text.h"

namespace vexel {

void AlignFourAtoms(EditContext& ctx, int32_t atom1, int32_t atom2, int32_t atom3, int32_t atom4) {
    Molecule& mol = ctx.mol;
    SessionState& s = ctx.session;
    const int32_t first = mol.FirstMaxAtmNum, last = mol.MaxAtmNum;
    auto inFirst = [&](int32_t n) { return n >= 1 && n <= first && IsModelAtom(mol, n); };
    auto inSecond = [&](int32_t n) { return n > first && n <= last && IsModelAtom(mol, n); };

    // 1, 2
    const bool forward = inFirst(atom1) && inFirst(atom2) && inSecond(atom3) && inSecond(atom4);
    const bool reverse = inFirst(atom3) && inFirst(atom4) && inSecond(atom1) && inSecond(atom2);
    if (first <= 0 || (!forward && !reverse)) {
        ctx.log.Add("Atom1 and atom2 should be in the 1st molecule and");
        ctx.log.Add("atom3 and atom4 should be in the 2nd molecule, and vice versa.");
        ctx.Paint();
        return;
    }
    const int32_t t1 = forward ? atom1 : atom3, t2 = forward ? atom2 : atom4;
    const int32_t m1 = forward ? atom3 : atom1, m2 = forward ? atom4 : atom2;
    const double shift = forward ? 1.5 : -1.5;

    // 3 to 5: the frames; zero lengths are replaced, a not-a-number stays (nothing to report).
    const Vec3 origin = ModelPosition(mol, t1);
    const FrameTransform frame1(AxisAnglesOf(ModelPosition(mol, t2) - origin));
    const Vec3 c = frame1.ToFrame(ModelPosition(mol, m1) - origin);
    const FrameTransform frame2(AxisAnglesOf(frame1.ToFrame(ModelPosition(mol, m2) - origin) - c));
    auto place = [&](const Vec3& p) {
        Vec3 w = frame2.ToFrame(frame1.ToFrame(p - origin) - c);
        w.y += shift;
        return origin + frame1.FromFrame(w);
    };

    // 6: computed aside first, so that a molecule that would leave the columns of the structure
    // text is refused with the model unchanged.
    std::vector<Vec3> moved;
    std::vector<int32_t> second;
    moved.reserve(static_cast<size_t>(last - first));
    second.reserve(static_cast<size_t>(last - first));
    for (int32_t n = first + 1; n <= last; ++n) {
        moved.push_back(place(ModelPosition(mol, n)));
        second.push_back(n);
    }
    for (size_t k = 0; k < moved.size(); ++k) {
        if (FitsShortAtomLine(0, moved[k].x, moved[k].y, moved[k].z)) continue;
        RefuseEditRecord(ctx, static_cast<size_t>(second[k]));
        return;
    }
    TakeUndoCopy(ctx, "Align Four Atoms");
    for (size_t k = 0; k < moved.size(); ++k) {
        const size_t i = static_cast<size_t>(second[k] - 1);
        mol.AtomX[i] = moved[k].x;
        mol.AtomY[i] = moved[k].y;
        mol.AtomZ[i] = moved[k].z;
    }
    WriteCoordinatesIntoText(mol, second);

    // 7
    const Vec3 pivot = place({s.PivotX, s.PivotY, s.PivotZ});
    s.PivotX = pivot.x;
    s.PivotY = pivot.y;
    s.PivotZ = pivot.z;

    // 8, 9
    RecalcMovedBonds(mol, [first](int32_t p, int32_t q) { return p > first || q > first; });
    ctx.Paint();
}

}  // namespace vexel
