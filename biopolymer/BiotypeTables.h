#pragma once
// TINKER's biotypes 1 to 648 in the CHARMM27 and OPLS-AA/L parameter sets: per biotype the atom
// name, the residue and the force field's type number, as the rows of a biotype record
// ("biotype      1    N       \"Glycine\"                 63"). The amber99 numbers of the
// AMBER typing are these biotypes, so a type converts by its number.
#include <string>
#include <vector>

namespace vexel {

enum class TinkerForceField { Amber99, Charmm27, OplsAaL };

// The 648 rows of AMBER2CHARMM or AMBER2OPLSAAL, built once; row k is biotype k + 1. Empty for
// AMBER99, which needs no table.
const std::vector<std::string>& BiotypeTable(TinkerForceField ff);

// Converts one typed atom in place: biotypes 1-648 take the row's atom name (columns 19-21) and
// type (columns 53-55), 2001 and 2002 the water types, any other number stays. Untyped atoms
// (empty number) and AMBER99 stay as they are. Throws EConvertError when the number is not one.
void ConvertTinkerType(TinkerForceField ff, std::string& symbol, std::string& number);

}  // namespace vexel
