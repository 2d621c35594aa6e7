#pragma once
// The neighbour table ConRec has a column only for atoms with a CONECT line, packed in serial
// order, so "the column of atom n" is the one whose row 0 holds n, never the n-th column (dummy
// atoms of TER records and unbonded atoms have none and shift every later column). This is the
// one lookup every reader of the table uses; the structure builder indexes it once per rebuild.
#include <cstdint>
#include <vector>

#include "model/Molecule.h"

namespace vexel {

// Indexes the columns of ConRec by the serial in their row 0 (the first column wins).
void IndexConRecColumns(Molecule& mol);

// The 0-based ConRec column of the atom with this serial, -1 when it has none. An index left
// stale by an edit that changed ConRec in place is noticed and the table searched instead; an
// atom without a column costs a search, so scans over all atoms use a bitmap of row 0 instead.
int OwnConRecColumn(const Molecule& mol, int32_t serial);

// Row 1 to 8 of the atom's own column (0 when it has no column or the slot is empty).
int32_t OwnConRecEntry(const Molecule& mol, int32_t serial, int row);

// For each serial 0 to MaxAtmNum, whether it heads a column of ConRec (row 0): a scan over all
// atoms asks OwnPartners only for those, since an atom without a column costs a search.
std::vector<bool> SerialsWithColumn(const Molecule& mol);

// The atom's partners in row order, up to the first empty slot.
std::vector<int32_t> OwnPartners(const Molecule& mol, int32_t serial);

}  // namespace vexel
