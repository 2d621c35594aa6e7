/*
 * Measures the bonds of the model in the coordinates of one frame and writes the length and angles
 * of each at its index in the bond list, so the results line up with the model.
 */
#include "results/PathBonds.h"

#include <cmath>

namespace vexel {

void MeasureFrameBonds(const Molecule& mol, const std::vector<double>& X, const std::vector<double>& Y,
                       const std::vector<double>& Z, std::vector<double>& length,
                       std::array<std::vector<double>, 2>& angles) {
    const size_t n = mol.BondCount > 0 ? static_cast<size_t>(mol.BondCount) : 0;
    // Zeros go in first, so a bond passed over below because the frame lacks one of its atoms
    // still has an entry.
    length.assign(n, 0.0);
    angles[0].assign(n, 0.0);
    angles[1].assign(n, 0.0);
    if (mol.BondList.size() < 2) return;
    for (size_t b = 0; b < n && b < mol.BondList[0].size() && b < mol.BondList[1].size(); ++b) {
        // The bond list counts atoms from 1, the coordinate vectors from 0.
        const int p = mol.BondList[0][b] - 1, q = mol.BondList[1][b] - 1;
        if (p < 0 || q < 0 || static_cast<size_t>(p) >= X.size() || static_cast<size_t>(q) >= X.size() ||
            static_cast<size_t>(p) >= Y.size() || static_cast<size_t>(q) >= Y.size() || static_cast<size_t>(p) >= Z.size() ||
            static_cast<size_t>(q) >= Z.size())
            continue;
        const size_t i = static_cast<size_t>(p), j = static_cast<size_t>(q);
        const double dx = X[j] - X[i], dy = Y[j] - Y[i], dz = Z[j] - Z[i];
        const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
        length[b] = L;
        angles[0][b] = std::acos(dz / (L == 0 ? 0.0001 : L)) * 180 / M_PI;
        double r = std::sqrt(dx * dx + dy * dy);
        if (r == 0) r = 0.0001;
        // For d = (0, -2, 0), r is 2 and arccos(0) gives 90, then -90 by the sign of dy. A bond
        // along z also gets 90, from 0 / 0.0001.
        double phi = std::acos(dx / r) * 180 / M_PI;
        if (dy < 0) phi = -phi;
        angles[1][b] = phi;
    }
}

}  // namespace vexel
