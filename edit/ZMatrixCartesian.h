#pragma once
// The geometry of the Z-matrix editor: the grid's rows as text, the rules for their reference
// atoms, "Redefine Connectivity" (the values of the model measured for new references) and the
// Cartesian coordinates generated from the grid (atom 1 at the origin, atom 2 on +z, atom 3 in
// the yz plane at positive y). Bond lengths in Angstrom, angles in degrees; the dihedral I-J-K-L
// is positive when, looking along J towards K, the bond J-I turns anticlockwise onto K-L.
#include <string>
#include <vector>

#include "edit/ZMatrix.h"
#include "platform/StringList.h"

namespace vexel {

// Columns 1 to 6 of one grid row: J, bond I-J, K, angle I-J-K, L, dihedral I-J-K-L.
struct ZMatrixGridRow {
    std::string J, Bond, K, Angle, L, Dihedral;
    bool operator==(const ZMatrixGridRow&) const = default;
};
// Entry i - 1 is the row of atom i (grid row i).
using ZMatrixGrid = std::vector<ZMatrixGridRow>;

// The cells of a grid on which no Z-matrix was made yet: five blanks each.
ZMatrixGrid EmptyZMatrixGrid(size_t atoms);

// The grid rows of a table: references "%5s", values "%12.5f" of the number, a single blank
// where a row of the first three has no entry.
ZMatrixGrid GridFromTable(const ZMatrixTable& table);

// The message shown when references break the rules.
extern const char* const kInvalidConnectivityMessage;

// Row 2 names J = 1; row 3 two different atoms among 1 and 2; every later row i three different
// atoms from 1 to i - 1. The first row that breaks the rules (1-based), 0 when all keep them.
// A reference that is not a whole number throws EConvertError, as its conversion does.
int FirstInvalidReferenceRow(const ZMatrixGrid& grid);

// The measured geometry of the model for the grid's references (assumed valid), in the
// table's text forms: values "%12.5f", references plain decimal. The table is sized to the grid.
void RecomputeZMatrix(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& z,
                      const ZMatrixGrid& grid, ZMatrixTable& table);

// Cartesian coordinates from the grid. A row whose cells do not read as numbers, whose
// references leave 1 .. i - 1 (or repeat an atom), or whose reference atoms coincide or lie on
// one line (a linear chain such as H-C#C-H), is refused by its row number; then Error says
// why and no coordinate is given.
struct ZMatrixCartesian {
    bool Ok = false;
    std::string Error;
    std::vector<double> X, Y, Z;
};
ZMatrixCartesian GenerateCartesianCoord(const ZMatrixGrid& grid);

// The Cartesian file: "%-3s%17.10f%17.10f%17.10f" per atom, no count or title line.
TStringList CartesianLines(const std::vector<std::string>& symbols, const ZMatrixCartesian& coords);

// The grid as text: per row "%5d" of its number and the six cells joined without separator.
TStringList ZMatrixTextLines(const ZMatrixGrid& grid);

}  // namespace vexel
