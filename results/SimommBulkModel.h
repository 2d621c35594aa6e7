#pragma once
// File > Load New GAMESS > "Gamess Output ( *.out ) for Bulk Model in SIMOMM Calc.": the last
// "Bulk Model" block that a GAMESS SIMOMM output prints in TINKER XYZ layout becomes the model,
// with the bonds the block lists.
#include <string>

#include "results/ResultsContext.h"

namespace vexel {

// The line of the last "Bulk Model" heading framed by dashed lines directly above and below;
// -1 when there is none.
int FindBulkModelHeading(const TStringList& lines);

// The menu command: asks for the output (starting in CurrDirGamess) and reads it.
void LoadNewWinGamessOutputoutforBulkModelinSIMOMMCalc1Click(ResultsContext& rc);

// The read of the output named by CurrentFileName. An error part way, or a bulk-model block
// that runs past the end of the output, ends the read with one Worksheet warning and keeps the
// previous model; the closing steps run on every path.
void LoadSimommBulkModel(ResultsContext& rc);

}  // namespace vexel
