#include "results/PreviousModelResults.h"

namespace vexel {

void DropResultsOfPreviousModel(ResultsState& results, MenuState& menu) {
    results.nmr.EmptyReadings();
    menu.NMRDataViewer1.Enabled = false;
    EmptyDensityGrids(results.cube);
    menu.ElDensandElPot1.Enabled = false;
}

}  // namespace vexel
