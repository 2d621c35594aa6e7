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

}  // namespace

void MoveToCenter(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    const int n = AtomCount(mol);
    if (n == 0) return;
    double shift[3];
    if (n < 2) {
        shift[0] = -mol.AtomX[0];
        shift[1] = -mol.AtomY[0];
        shift[2] = -mol.AtomZ[0];
    } else {
        Box box;
        for (int i = 0; i < n; ++i)
            if (i == 0 || mol.AtomSymbol[i] != "Du") box.Add(mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i]);
        for (int k = 0; k < 3; ++k) shift[k] = -(box.min[k] + box.max[k]) / 2;
    }
    for (int i = 0; i < n; ++i) {
        mol.AtomX[i] += shift[0];
        mol.AtomY[i] += shift[1];
        mol.AtomZ[i] += shift[2];
    }
    if (mol.HasInputCoords) {
        for (double& v : mol.InputX) v += shift[0];
        for (double& v : mol.InputY) v += shift[1];
        for (double& v : mol.InputZ) v += shift[2];
    }
    ctx.session.PivotX += shift[0];
    ctx.session.PivotY += shift[1];
    ctx.session.PivotZ += shift[2];
}

void AutoZoomToModel(ModelContext& ctx) {
    const Molecule& mol = ctx.mol;
    const int n = AtomCount(mol);
    if (n < 2) return;
    Box box;
    for (int i = 0; i < n; ++i) box.Add(mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i]);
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
