#pragma once
// The basis data the MO grid engine carries: per family and element, the shells in the column
// order of the orbital vectors the readers store. A family without data for an element answers
// with no shells, and the engine refuses such a run rather than stamp anything else.
#include <cstdint>
#include <string>
#include <vector>

#include "mogrid/GaussianShells.h"

namespace vexel {

enum class BasisFamily : int8_t { None, STO3G, N21, MINI, MNDO, AM1, PM3, PM6 };

// MNDO, AM1, PM3 and PM6: Slater-type valence shells rather than contracted Gaussians.
bool IsSemiEmpiricalFamily(BasisFamily family);

// The family's name as the messages show it ("STO-3G", "3-21G", ...).
std::string FamilyName(BasisFamily family);

// The shells of element z (1 = H) in column order; empty when the family holds no data for it
// (3-21G beyond H, C, N, O; STO-3G beyond Xe; MINI beyond Rn; any family not built yet).
const std::vector<ContractedShell>& FamilyShells(BasisFamily family, int z);

// The columns one atom of element z takes in an orbital vector of the family (0: no data). A
// semi-empirical family answers for every element, whether or not it has exponents for it.
int32_t FamilyColumnCount(BasisFamily family, int z);

}  // namespace vexel
