#include "model/ViewFit.h"

#include <algorithm>
#include <cmath>

#include "platform/Text.h"

namespace vexel {

namespace {

struct Box {
    double min[3] = {0, 0, 0}, max[3] = {0, 0, 0};
    bool any = false;
    void Add(double x, double y, double z) {
        const double p[3] = {x, y, z};
        for (int k = 0; k < 3; ++k) {
            if (!any || p[k] < min[k]) min[k] = p[k];
            if (!any || p[k] > max[k]) max[k] = p[k];
        }
        any = true;
    }
};

int AtomCount(const Molecule& mol) {
    return static_cast<int>(std::min({mol.AtomX.size(), mol.AtomY.size(), mol.AtomZ.size(), mol.AtomSymbol.size(),
                                      static_cast<size_t>(std::max(mol.MaxAtmNum, 0))}));
}

// The box of the model's atoms: dummy atoms "Du" (TER records) left out, except the first atom,
// which always counts.
Box BoundingBox(const Molecule& mol, int n) {
    Box box;
    for (int i = 0; i < n; ++i)
        if (i == 0 || mol.AtomSymbol[i] != "Du") box.Add(mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i]);
    return box;
}

void ShiftAll(std::vector<double>& v, double by) {
    for (double& c : v) c += by;
}

}  // namespace

void MoveToCenter(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    SessionState& s = ctx.session;
    const int n = AtomCount(mol);
    if (n == 0) return;
    double shift[3];
    if (n < 2) {
        shift[0] = -mol.AtomX[0];
        shift[1] = -mol.AtomY[0];
        shift[2] = -mol.AtomZ[0];
    } else {
        const Box box = BoundingBox(mol, n);
        for (int k = 0; k < 3; ++k) shift[k] = -(box.min[k] + box.max[k]) / 2;
    }
    for (int i = 0; i < n; ++i) {
        mol.AtomX[i] += shift[0];
        mol.AtomY[i] += shift[1];
        mol.AtomZ[i] += shift[2];
    }
    // The exact coordinate sets describe the same atoms, so they move with them; otherwise a
    // writer that prefers them would save the geometry from before the move.
    if (mol.HasInputCoords) {
        ShiftAll(mol.InputX, shift[0]);
        ShiftAll(mol.InputY, shift[1]);
        ShiftAll(mol.InputZ, shift[2]);
    }
    if (s.HasGamessPreciseCoords) {
        ShiftAll(s.GamessPreciseX, shift[0]);
        ShiftAll(s.GamessPreciseY, shift[1]);
        ShiftAll(s.GamessPreciseZ, shift[2]);
    }
    // One atom has no second molecule whose frame the pivot could be.
    if (n < 2) return;
    s.PivotX += shift[0];
    s.PivotY += shift[1];
    s.PivotZ += shift[2];
}

void AutoZoomToModel(ModelContext& ctx) {
    const Molecule& mol = ctx.mol;
    const int n = AtomCount(mol);
    if (n < 2) return;
    const Box box = BoundingBox(mol, n);
    double largest = 0;
    for (int k = 0; k < 3; ++k) largest = std::max({largest, std::fabs(box.min[k]), std::fabs(box.max[k])});
    ctx.session.EyeZdiff = 2.5 * largest;
}

void SetZoomScrollBarPosition(ModelContext& ctx, int position) {
    if (position == ctx.session.ScrollBar1Position) return;  // a scroll bar reacts only to a change
    ctx.session.ScrollBar1Position = position;
    ctx.session.EyeZdiff = position;
    ctx.session.ScrollBar1Hint = "Zoom : " + IntToStr(position);
    ctx.Paint();
}

}  // namespace vexel
