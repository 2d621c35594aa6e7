#pragma once
#include "model/ModelContext.h"

namespace vexel {

// Turns the extracted structure text ExtractedPdb into the arrays of the model in six phases:
// atoms, residues with their templates, regular CONECT lines, the neighbour table and bond
// list, hydrogen bonds, and the residue data of the trapezoidal-quad view. Precondition: the
// extraction and ResetArrays have run and MaxAtmNum > 0. A field that does not convert throws
// EConvertError out of the build; the caller reports it.
void BuildStructureFromText(ModelContext& ctx);

}  // namespace vexel
