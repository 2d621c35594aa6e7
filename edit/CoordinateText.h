#pragma once
// A coordinate edit that keeps its result: the moved atoms' coordinates written into the
// structure text, so that the next undo copy holds the new geometry and a rebuild from the
// text does not put the atoms back. Only the coordinate columns change; names, residues,
// chains and TER records stay as they are.
#include <cstdint>
#include <vector>

#include "edit/EditContext.h"

namespace vexel {

// The first atom (1-based) of `atoms` whose model coordinates do not fit the "%8.3f" columns of
// an atom record, 0 when all fit.
int32_t FirstUnwritableAtom(const Molecule& mol, const std::vector<int32_t>& atoms);

// Columns 31-54 of the ATOM and HETATM records of `atoms` in ExtractedPdb := their model
// coordinates as "%8.3f%8.3f%8.3f". The records are matched to atoms in the order the atom
// reader takes them (ATOM, HETATM and TER lines); a dummy atom's TER line has no coordinates and
// stays. Call FirstUnwritableAtom first.
void WriteCoordinatesIntoText(Molecule& mol, const std::vector<int32_t>& atoms);

}  // namespace vexel
