#pragma once
// The atoms a result was read with (elements and Angstrom coordinates, in file order), so that a
// result read later can tell whether it describes the same molecule.
#include <string>
#include <vector>

#include "model/Molecule.h"

namespace vexel {

struct AtomSite {
    int AtomicNumber = 0;
    double X = 0, Y = 0, Z = 0;  // Angstrom
    bool operator==(const AtomSite&) const = default;
};
using AtomSites = std::vector<AtomSite>;

// The atoms of the model, each with the atomic number of its symbol.
AtomSites ModelAtomSites(const Molecule& mol);
// The atoms of symbols and coordinates of equal length (empty when they differ).
AtomSites AtomSitesOf(const std::vector<std::string>& symbols, const std::vector<double>& x,
                      const std::vector<double>& y, const std::vector<double>& z);

// Whether a and b are the same molecule: as many atoms, the same element at each place in order,
// and every coordinate within toleranceBohr (bohr, the unit of a cube file) of the other. An
// empty list is no molecule and matches nothing.
bool SameMolecule(const AtomSites& a, const AtomSites& b, double toleranceBohr);

}  // namespace vexel
