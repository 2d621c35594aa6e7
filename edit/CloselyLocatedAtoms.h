#pragma once
// The search of the "Closely Located Atoms" window (atoms within a radius of a reference atom),
// the snapshot its viewer shows (the found atoms and the reference atom, centred on the latter,
// with the bonds among them), and the texts both windows save.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Molecule.h"

namespace vexel {

// The last search: the reference atom (1-based) and the atoms found in ascending number with
// their distances. Ran is false when the reference number is outside 1 to MaxAtmNum (a combo left
// naming an atom an edit removed); then nothing is searched.
struct CloselyLocatedAtomsResult {
    bool Ran = false;
    int32_t Reference = 0;
    std::vector<int32_t> Atoms;
    std::vector<double> Distances;
};

// FindCLA: every atom other than the reference closer than maxD (strictly), leaving out the
// atoms bonded to it (by their own column of ConRec) unless includeBonded. A reference text that
// is not a whole number (blanks around it aside) throws EConvertError before anything is searched.
CloselyLocatedAtomsResult FindCloselyLocatedAtoms(const Molecule& mol, const std::string& referenceText, double maxD,
                                                  bool includeBonded);

// Row r of the result grid (1-based): r, "%10d" of the atom, its symbol, "%10.2f" of the distance.
std::array<std::string, 4> CloselyLocatedRow(const Molecule& mol, const CloselyLocatedAtomsResult& result, size_t r);

// What the viewer shows (RefreshCLA): the found atoms, then the reference atom at the origin.
struct CloselyLocatedSnapshot {
    int32_t CLARefAtom = 0;
    double CLARefX = 0, CLARefY = 0, CLARefZ = 0;
    std::vector<int32_t> CLAAtomList;  // atom numbers, the reference atom last
    std::vector<double> CLAAtomX, CLAAtomY, CLAAtomZ, CLAAtomRadius;
    std::vector<ColorRef> CLAAtomColor;
    std::vector<std::array<int32_t, 2>> CLABondList;  // indices into the shown atoms
    std::vector<std::array<double, 2>> CLABondAngles;
    std::vector<double> CLABondLength;
};

// Built from the search result itself, so the viewer always shows the reference the search
// used. The bonds are found through a map from serial to shown atom, not by text search.
CloselyLocatedSnapshot RefreshCLA(const Molecule& mol, const CloselyLocatedAtomsResult& result);

// SaveCLAAsPDB: HETATM lines of the shown atoms (dummy atoms left out, reported by
// dummyLeftOut), with more than one atom found the CONECT lines of their model partners, and
// "END". Refused (false, reason in error) for serials above 99999 or coordinates too wide for
// their columns.
bool CloselyLocatedPdbLines(const Molecule& mol, const CloselyLocatedSnapshot& shot, size_t found,
                            TStringList& lines, bool& dummyLeftOut, std::string& error);

// The proposed file names: base name of the model file, "_", reference text, "-", radius text
// (the picture), and the same with "_CLA_" and a closing "A" (the PDB file).
std::string CloselyLocatedPictureName(const std::string& currentFileName, const std::string& referenceText,
                                      const std::string& radiusText);
std::string CloselyLocatedPdbName(const std::string& currentFileName, const std::string& referenceText,
                                  const std::string& radiusText);

}  // namespace vexel
