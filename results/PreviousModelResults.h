#pragma once
// What a new model takes with it of the results of the molecule before it: the NMR shieldings
// and couplings, the density and potential grids, and the orbitals of its cube. The reset of every new model runs this
// (through the session's hook), so no viewer can show them beside another molecule; a reader
// that built the new model stores its own results afterwards.
#include "results/ResultsContext.h"

namespace vexel {

// Empties the shieldings, both grids with their ready flags and the cube orbitals (the reset
// has disabled the viewers' items). An open density viewer then extracts nothing: it reads only
// a grid that is ready; an open cube orbital viewer and the cross-section controller find no
// orbital to calculate or cut.
void DropResultsOfPreviousModel(ResultsState& results);

}  // namespace vexel
