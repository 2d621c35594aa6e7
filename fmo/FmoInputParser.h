#pragma once
// The $FMO input parser: the fragment members, charges, names and layers of $FMO, the
// fractioned bonds of $FMOBND and, unless the output gave a geometry, the atoms of $FMOXYZ
// (which become the model through the PDB hub), from the lines of a GAMESS FMO input.
#include "fmo/FmoState.h"
#include "model/ModelContext.h"

namespace vexel {

// ParseFMOInput on SessionState::FmoInputLines (which it rewrites: comments dropped, the first
// FMO group split into one token per line). Fills the fragmentation state; logs
// "Parse FMO Input : Done" when INDAT defined fragments. An INDAT that names an atom the model
// does not have defines no fragments and says so. A number that does not convert throws
// EConvertError, with what was set before kept.
void ParseFMOInput(ModelContext& ctx, FmoFragmentation& frag, bool outputHasGeometry);

}  // namespace vexel
