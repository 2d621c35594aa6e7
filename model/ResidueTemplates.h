#pragma once
#include <string_view>

#include "model/ModelContext.h"

namespace vexel {

// Runs the CONECT template of the residue named by columns 18-20 of its first line (the twenty
// amino acids, "UNK" through the ALA template, and the nucleotides A, G, C, T, U and I); prev is
// the ExtractedPdb index of the previous residue's link atom line (0 for none), first and last
// the indices of the residue's lines. Appends to ResidueConect and counts the residue in
// ResidueTypeCount. Returns false, doing nothing, for a name without a template.
bool RunResidueConectTemplate(ModelContext& ctx, std::string_view residueName, int prev, int first, int last);

}  // namespace vexel
