#pragma once
#include "model/ModelContext.h"

namespace vexel {

// Bonds the atoms that have no bond yet to every atom within the bond criteria of the distance
// bond rule (dummy atoms "Du" take no part) and rebuilds the model through Refresh. Every atom
// record is kept as it stands, with its residue fields and the TER records, and so are the
// CONECT records; the new bonds are added as CONECT lines naming both ends. Adds 1 to
// MissingBondsCompleted first, which keeps the rebuild from completing again.
void CompleteMissingBonds(ModelContext& ctx);

}  // namespace vexel
