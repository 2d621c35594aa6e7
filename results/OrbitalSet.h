#pragma once
// The one set of molecular orbitals the program holds at a time: the orbitals last read from a
// GAMESS or Firefly output or punch file, or from a MOPAC output. Readers assign the members
// directly; the orbital viewers and their grid engines read them.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/StringList.h"
#include "results/AtomSites.h"

namespace vexel {

struct OrbitalSet {
    std::string BasisSet;        // method or basis keyword ("STO-3G", "PM3", "N31", "-----", ...)
    // For a set read from an output, what the output gives for its basis ("ECP",
    // "GBASIS=ACCQC", "basis in $DATA"), named when BasisSet is "-----".
    std::string BasisSource;
    TStringList BasisAtomList;   // the distinct element symbols of the set's basis, each once
    int32_t NumMO = 0;           // orbitals in one spin set
    int32_t NumAO = 0;           // basis functions of a set read from a GAMESS output
    std::vector<std::vector<double>> MOCoef;  // [row][basis function]
    std::vector<double> MOEnergy;             // indexed like the rows; may hold fewer entries
    std::vector<std::string> MOSymmetry;      // "---" for an orbital without a printed label
    bool IsUHF = false;          // a beta set of the same size follows the alpha set
    int32_t HomoIndex = 0;       // (NumElectron + 1) div 2, set by the viewer openers
    bool MopacMOSet = false;     // a MOPAC window of orbitals
    // Natural orbitals (a punch file's MP2 or CIS natural orbitals, read where it holds no
    // other $VEC group): they have occupations, no orbital energies, and no HOMO.
    bool NaturalOrbitals = false;
    int32_t MopacFirstMO = 0, MopacLastMO = 0;
    int32_t NumElectron = 0;
    int32_t NumShell = 0, NumBasisFunc = 0, NumOccAlpha = 0, NumOccBeta = 0, NumEcpElectron = 0;
    bool EcpRemovesElectrons = false;
    bool MOSectionFound = false;
    // The atoms the orbitals were computed on when the model shows fewer of them (an output
    // loaded with only its symmetry-unique atoms); empty when the model's atoms are those atoms.
    std::vector<std::string> GeometrySymbol;
    std::vector<double> GeometryX, GeometryY, GeometryZ;
    // The molecule the energies and labels were read for, all its atoms; empty when a reader
    // replaced them without knowing it.
    AtomSites MoleculeAtoms;
    bool operator==(const OrbitalSet&) const = default;
};

// Takes the orbitals away (coefficients, energies, labels, counts of rows, the geometry and
// molecule they were read on), as a load of a model without orbitals must: the viewers then
// have nothing of the previous molecule to show. The counts of the output (electrons, basis
// functions) and the basis label stay, as the last output read gives them.
void EmptyOrbitals(OrbitalSet& set);

// The atoms the set was read on, after its reader filled it: the whole geometry it keeps, else
// the model's atoms.
void RecordOrbitalMolecule(OrbitalSet& set, const Molecule& mol);

// The row of orbital number n of the set: positive n an alpha orbital (or one of a set that is
// not UHF), negative n the beta orbital -n. -1 when the set holds no such row.
int OrbitalRow(const OrbitalSet& set, int n);

// Rows the set holds by its counts: NumMO, twice that for UHF; for a MOPAC window its width.
int OrbitalRowCount(const OrbitalSet& set);

// (NumElectron + 1) div 2.
int HomoIndexOf(int numElectron);

// The energy and the label of a row, "No data" and "---" when the lists do not reach it.
std::string OrbitalEnergyText(const OrbitalSet& set, int row);
std::string OrbitalSymmetryText(const OrbitalSet& set, int row);

}  // namespace vexel
