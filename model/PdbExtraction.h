#pragma once
#include <string>
#include <vector>

#include "model/ModelContext.h"

namespace vexel {

// Turns the structure text of PdbBuffer into ExtractedPdb: the ATOM records of each chain
// (sorted) with the TER record that closes it, then the HETATM records (sorted), then the
// CONECT records that name a partner (sorted); sets the record counts, MaxAtmNum and MaxBond,
// notices biopolymers, renumbers the serials to 1..n when they do not run so (CONECT partners
// with them) and fills the TER table. Precondition: the four record counts are 0 and
// SequentialResidues is false. Never throws: a field that does not convert ends it quietly.
void ExtractPDBdata(ModelContext& ctx);

// The number of atom lines (MaxAtmNum) that the extraction makes of these lines: the ATOM and
// HETATM records and the TER records (with a serial) that close a run of ATOM records.
int ExtractedAtomCount(const std::vector<const std::string*>& lines);

// Takes text as the new PdbBuffer, clears the record counts and extracts it.
void ExtractStructureText(ModelContext& ctx, const TStringList& text);

}  // namespace vexel
