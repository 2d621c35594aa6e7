/*
 * Maps signed orbital numbers to rows of the orbital set and gives the text shown for a row. Alpha
 * rows come first and beta rows follow in the same lists, so OrbitalRow and OrbitalRowCount must
 * use the same width for one spin set. The row it returns can be passed on directly, as the text
 * functions accept -1.
 */
#include "results/OrbitalSet.h"

#include "platform/Text.h"

namespace vexel {

int OrbitalRowCount(const OrbitalSet& set) {
    // Both ends of the window count: orbitals 5 to 14 make 10 rows, or 20 with a beta set.
    const int perSet = set.MopacMOSet ? set.MopacLastMO - set.MopacFirstMO + 1 : set.NumMO;
    if (perSet <= 0) return 0;
    return set.IsUHF ? 2 * perSet : perSet;
}

int OrbitalRow(const OrbitalSet& set, int n) {
    if (n == 0) return -1;
    int row;
    if (set.MopacMOSet) {
        const int width = set.MopacLastMO - set.MopacFirstMO + 1;
        const int m = n > 0 ? n : -n;
        if (width <= 0 || m < set.MopacFirstMO || m > set.MopacLastMO) return -1;
        row = m - set.MopacFirstMO;
        if (n < 0) {
            if (!set.IsUHF) return -1;
            // With a window of 5 to 14, orbital -7 gives 2 + 10 = row 12.
            row += width;
        }
    } else {
        const int m = n > 0 ? n : -n;
        if (m > set.NumMO) return -1;
        row = m - 1;
        if (n < 0) {
            if (!set.IsUHF) return -1;
            row += set.NumMO;
        }
    }
    return row < OrbitalRowCount(set) ? row : -1;
}

// An odd electron takes an orbital of its own: 9 and 10 electrons both give 5.
int HomoIndexOf(int numElectron) { return (numElectron + 1) / 2; }

std::string OrbitalEnergyText(const OrbitalSet& set, int row) {
    if (row < 0 || static_cast<size_t>(row) >= set.MOEnergy.size()) return "No data";
    return FloatToStr(set.MOEnergy[static_cast<size_t>(row)]);
}

std::string OrbitalSymmetryText(const OrbitalSet& set, int row) {
    if (row < 0 || static_cast<size_t>(row) >= set.MOSymmetry.size()) return "---";
    return set.MOSymmetry[static_cast<size_t>(row)];
}

void EmptyOrbitals(OrbitalSet& set) {
    set.NumMO = 0;
    set.MOCoef.clear();
    set.MOEnergy.clear();
    set.MOSymmetry.clear();
    set.BasisAtomList.Clear();
    // With both flags off and NumMO at 0, OrbitalRowCount gives 0 and OrbitalRow gives -1 for any
    // number.
    set.IsUHF = false;
    set.MopacMOSet = false;
    set.MopacFirstMO = set.MopacLastMO = 0;
    set.HomoIndex = 0;
    set.NaturalOrbitals = false;
    set.GeometrySymbol.clear();
    set.GeometryX.clear();
    set.GeometryY.clear();
    set.GeometryZ.clear();
    set.MoleculeAtoms.clear();
}

void RecordOrbitalMolecule(OrbitalSet& set, const Molecule& mol) {
    set.MoleculeAtoms = set.GeometrySymbol.empty()
                            ? ModelAtomSites(mol)
                            : AtomSitesOf(set.GeometrySymbol, set.GeometryX, set.GeometryY, set.GeometryZ);
}

}  // namespace vexel
