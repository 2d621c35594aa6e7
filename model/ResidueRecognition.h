#pragma once
#include <string_view>

#include "model/ModelContext.h"

namespace vexel {

// Phase 2 of the structure builder: the per-atom PDB fields, the residue lists (ResSeqPDB,
// ResNamePDB, ChainIDPBD, CAPDB, ResidueMembers), the residue templates of the ATOM records,
// and the residue count summary of a biopolymer.
void RecognizeResidues(ModelContext& ctx);

// Whether two atoms this far apart lie within the bond criteria of the distance bond rule.
bool WithinBondCriteria(std::string_view symbolA, std::string_view symbolB, double d, const Settings& settings);

}  // namespace vexel
