#pragma once
#include "model/ModelContext.h"

namespace vexel {

// The HELIX, SHEET and TURN records of the PDB text in PdbBuffer, each turned into the serial
// of the first atom of its first residue and the serial of the last atom of its last residue,
// found in ExtractedPdb; the bond arrays of each kind are sized for the structure builder.
// Run right after the extraction of a PDB file, in this order.
void ExtractHelix(ModelContext& ctx);
void ExtractSheet(ModelContext& ctx);
void ExtractTurn(ModelContext& ctx);

}  // namespace vexel
