#pragma once
// The Z-matrix of the model: for every atom after the first a bond length to an earlier atom,
// from the third atom a bond angle, from the fourth a dihedral angle, with the numbers of the
// earlier atoms they refer to. The reference atoms are chosen by distance, not by the bonds.
// The Z-matrix editor shows and edits the table; the elongation input builder writes it.
#include <array>
#include <string>
#include <vector>

#include "model/Molecule.h"

namespace vexel {

// Indexed by atom number minus one; entries a row does not have stay empty.
struct ZMatrixTable {
    std::vector<std::string> ZMatBond;      // "%10.5f" Angstrom, rows 2 to N
    std::vector<std::string> ZMatAngle;     // "%12.5f" degrees, rows 3 to N
    std::vector<std::string> ZMatDihedral;  // "%12.5f" degrees, rows 4 to N
    std::vector<std::array<std::string, 3>> ZMatConnect;  // bond, angle, dihedral references, "%5d"
};

// Builds the table from AtomX, AtomY, AtomZ. Among equally near atoms the one with the higher
// number is the reference. Row 3 always bonds to atom 2. The nearest-atom searches run on a
// grid that grows with the rows, so the work grows with the atom count, not its square. With
// fewer than three atoms only the rows there are get filled.
void MakeZMatrix(const Molecule& mol, ZMatrixTable& out);
void MakeZMatrix(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& z,
                 ZMatrixTable& out);

}  // namespace vexel
