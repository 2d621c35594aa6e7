/*
 * Builds atom lists from the model or from separate columns, turning symbols into atomic numbers,
 * and compares two such lists atom by atom. Input whose columns do not fit together gives an empty
 * list, which SameMolecule then matches with nothing.
 */
#include "results/AtomSites.h"

#include <cmath>

#include "model/Elements.h"
#include "results/GridFrame.h"

namespace vexel {

AtomSites ModelAtomSites(const Molecule& mol) {
    const size_t n = mol.MaxAtmNum > 0 ? static_cast<size_t>(mol.MaxAtmNum) : 0;
    // Columns longer than the atom count are accepted and their surplus ignored; one shorter would
    // be read past its end.
    if (mol.AtomSymbol.size() < n || mol.AtomX.size() < n || mol.AtomY.size() < n || mol.AtomZ.size() < n) return {};
    AtomSites sites(n);
    for (size_t i = 0; i < n; ++i)
        sites[i] = {AtomNameToAtomicNumber(mol.AtomSymbol[i]), mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i]};
    return sites;
}

AtomSites AtomSitesOf(const std::vector<std::string>& symbols, const std::vector<double>& x,
                      const std::vector<double>& y, const std::vector<double>& z) {
    const size_t n = symbols.size();
    if (x.size() != n || y.size() != n || z.size() != n) return {};
    AtomSites sites(n);
    for (size_t i = 0; i < n; ++i) sites[i] = {AtomNameToAtomicNumber(symbols[i]), x[i], y[i], z[i]};
    return sites;
}

bool SameMolecule(const AtomSites& a, const AtomSites& b, double toleranceBohr) {
    if (a.empty() || a.size() != b.size()) return false;
    // Coordinates are in Angstrom, so the limit is converted once: 0.01 bohr allows about 0.0053
    // on each axis.
    const double tolerance = toleranceBohr * kBohrToAngstrom;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].AtomicNumber != b[i].AtomicNumber) return false;
        // Written so that a NaN coordinate fails.
        if (!(std::fabs(a[i].X - b[i].X) <= tolerance && std::fabs(a[i].Y - b[i].Y) <= tolerance &&
              std::fabs(a[i].Z - b[i].Z) <= tolerance))
            return false;
    }
    return true;
}

}  // namespace vexel
