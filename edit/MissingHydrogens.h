#pragma once
// Utilities > Complete > Missing Hydrogen Atoms: the hydrogens the bonded structure lacks are
// counted (MissingHydrogenCount.h), placed (MissingHydrogenPlacement.h) and appended after all
// atoms; the whole model is rewritten as edit HETATM records with fresh CONECT lines and rebuilt,
// after the undo copy "Undo -- Complete Missing Hydrogens".
#include "edit/GeometryState.h"

namespace vexel {

// The completion, run by the Execute button of the window "Completion of Missing Hydrogen"
// after it set HetatmOnlyForMissingH. Refused while a coloured wire model is shown.
void CompleteMissingHydrogens(GeometryContext& ctx);

}  // namespace vexel
