/*
 * Passes the NMR readings and the cube data to their own emptying routines.
 */
#include "results/PreviousModelResults.h"

namespace vexel {

void DropResultsOfPreviousModel(ResultsState& results) {
    results.nmr.EmptyReadings();
    EmptyDensityGrids(results.cube);
    EmptyCubeOrbitals(results.cube);
}

}  // namespace vexel
