#pragma once
// The MINI family of the MO grid engine: an element's MINI shells in the column order of its
// orbital vectors. That is the building order, except for lanthanum to ytterbium, whose 5s and
// 5p columns come before the 4f ones (1s ... 4d, 5s, 5p, 4f, 6s); from lutetium on the 4f
// columns come before 5s. Counts per atom: H 1, Li 2, B 5, Na 6, Al 9, K 10, Sc to Zn 16, Ga 19,
// Rb 20, Y to Cd 26, In 29, Cs 30, La to Yb 40, Lu to Hg 46, Tl to Rn 49.
#include <vector>

#include "mogrid/GaussianShells.h"
#include "mogrid/MiniBasisData.h"

namespace vexel {

// The rows of element z in column order; empty beyond radon.
std::vector<const MiniShellRow*> MiniColumnOrder(int z);

// The contracted shells of element z in column order; empty beyond radon.
std::vector<ContractedShell> MiniElementShells(int z);

}  // namespace vexel
