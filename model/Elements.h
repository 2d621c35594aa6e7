#pragma once
// Element symbols and atomic numbers, and which elements may form long bonds.
#include <string>
#include <string_view>

namespace vexel {

// The symbol of elements 1 (H) to 86 (Rn) in mixed case ("Cl"); "X" for any other number.
std::string AtomicNumberToAtomName(int an);

// The atomic number of a symbol in mixed case, or in capitals for a two-letter symbol ("Cl",
// "CL"); 0 for anything else ("cl", " C", "Du", "X"). The comparison is exact: no trimming.
int AtomNameToAtomicNumber(std::string_view an);

// Whether the element pair may form a bond longer than the bond criterion (up to the bond
// limit): never with "H", else when either symbol is in the long-bond list. The distance d is
// not read; callers pass the one they have just compared with the bond limit.
bool CheckBond(double d, std::string_view A1, std::string_view A2);

}  // namespace vexel
