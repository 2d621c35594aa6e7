#pragma once
// What a new model takes with it of the results of the molecule before it: the NMR shieldings
// and couplings, and the density and potential grids. The reset of every new model runs this
// (through the session's hook), so no viewer can show them beside another molecule; a reader
// that built the new model stores its own results afterwards.
#include "results/ResultsContext.h"

namespace vexel {

// Empties the shieldings and both grids with their ready flags (the reset has disabled the
// viewers' items). An open density viewer then extracts nothing: it reads only a grid that is
// ready.
void DropResultsOfPreviousModel(ResultsState& results);

}  // namespace vexel
