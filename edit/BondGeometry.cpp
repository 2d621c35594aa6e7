/*
 * Refreshes the stored length and angles of bonds after atoms have moved, with the caller's
 * predicate deciding which bonds count as moved.
 */
#include "edit/BondGeometry.h"

#include <algorithm>
#include <cmath>

#include "edit/EditGeometry.h"

namespace vexel {

void RecalcMovedBonds(Molecule& mol, const std::function<bool(int32_t, int32_t)>& moved) {
    if (mol.BondList.size() < 2 || mol.BondAngles.size() < 2) return;
    // The shortest array sets the limit, so a BondCount larger than the lists cannot lead outside
    // them.
    const size_t bonds = std::min({static_cast<size_t>(std::max(mol.BondCount, 0)), mol.BondList[0].size(),
                                   mol.BondList[1].size(), mol.BondMoved.size(), mol.BondLength.size(),
                                   mol.BondAngles[0].size(), mol.BondAngles[1].size()});
    const size_t atoms = std::min({mol.AtomX.size(), mol.AtomY.size(), mol.AtomZ.size()});
    for (size_t j = 0; j < bonds; ++j) {
        const int32_t p = mol.BondList[0][j], q = mol.BondList[1][j];
        const bool m = moved(p, q);
        // The flag is written before the serials are checked, so a bond with an end outside the
        // atom arrays can still be marked as moved.
        mol.BondMoved[j] = m;
        // After a rebuild serial = index + 1; a bond to no atom keeps its values.
        if (!m || p < 1 || q < 1 || static_cast<size_t>(p) > atoms || static_cast<size_t>(q) > atoms) continue;
        const size_t i = static_cast<size_t>(p - 1), k = static_cast<size_t>(q - 1);
        const Vec3 e{mol.AtomX[k] - mol.AtomX[i], mol.AtomY[k] - mol.AtomY[i], mol.AtomZ[k] - mol.AtomZ[i]};
        const double length = Length(e);
        mol.BondLength[j] = length;
        // The stored length stays a true 0; only the divisor is replaced.
        const double l = length == 0 ? 0.0001 : length;
        double r = std::sqrt(e.x * e.x + e.y * e.y);
        if (r == 0) r = 0.0001;
        mol.BondAngles[0][j] = Degrees(ArcCosClamped(e.z / l));
        const double phi = Degrees(ArcCosClamped(e.x / r));
        // The arccosine cannot tell +y from -y, so the sign is added here. For e = (0, -2, 0), row
        // 0 is 90 and row 1 is -90.
        mol.BondAngles[1][j] = e.y < 0 ? -phi : phi;
    }
}

}  // namespace vexel
