#pragma once
// The semi-empirical family of the MO grid engine (MNDO, AM1, PM3, PM6): how many orbital-vector
// columns an atom takes and the Slater tables stamped for it. Hydrogen has one s function; every
// other element s, px, py, pz and, under PM6 for the elements with d functions, the five pure d
// functions. An element the method has no exponents for still takes its columns but adds nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "mogrid/BasisFamilies.h"
#include "mogrid/MOGridFrame.h"
#include "mogrid/OctantTable.h"

namespace vexel {

// Columns of one atom of element z (1 = H) under method; 0 for a number that names no element.
int32_t SemiEmpiricalColumnCount(BasisFamily method, int z);

// The element's tables in column order for the run's grid; empty when the method has no
// exponents for it.
ElementTables SemiEmpiricalElementTables(BasisFamily method, int z, const GridParams& p);

// The Worksheet line of a run that meets elements without exponents for its method (atomic
// numbers in the order given).
std::string ElementsWithoutExponentsLine(BasisFamily method, const std::vector<int>& elements);

}  // namespace vexel
