#pragma once
// The relaxed-scan reader (one geometry per located point, written as "PES_<n>.pdb" in the
// current folder) and the reader of the last geometry of a search that did not converge,
// behind "Extract Optimized Geometries from Firefly Relaxed PES Scan ( *.out ) ".
#include "results/ResultsContext.h"

namespace vexel {

// On GamessOutLines (marked), IsGamessUSOutput set and PdbBuffer cleared. Every point is read
// before any file is written; a coordinate that is no number throws EConvertError. When the
// last point has no coordinates nothing is written and PesScanLines is emptied, so that no
// point file of an earlier scan is read back as this one's.
void LoadGamessOutput4PESScan(ResultsContext& rc);
void LoadNotConvergedGamessOutput(ResultsContext& rc);

// The scan dispatcher on the output named by CurrentFileName: refuses files that are no GAMESS
// output and GAMESS (US) outputs, calls one of the two readers, runs the structure road and
// the scan viewer's reset. A read that fails part way keeps the previous model. It leaves the
// folder of the GAMESS dialogs (CurrDirGamess) as it was.
void LoadGAMESS_PESScan(ResultsContext& rc);

// The menu item: asks for the output in the shared open dialog (its "Gamess output" entry,
// starting in CurrDirGamess), then the dispatcher.
void LoadNewPCGAMESSOutputoutforPESScan1Click(ResultsContext& rc);

}  // namespace vexel
