#pragma once
// The PDB file of the current model: one HETATM record of residue LIG 1 of chain A per atom
// (dummy atoms of TER records left out), one CONECT line per column of the neighbour table,
// then "END".
#include <string>

#include "model/ModelContext.h"
#include "platform/StringList.h"

namespace vexel {

// "%6s%5d%3s%3s%3s%2s%4s%4s%8.3f%8.3f%8.3f%6s%6s%10s%2s" with "HETATM", the serial, the
// symbol, three blanks, "LIG", " A", "   1", four blanks, x, y, z, "  1.00", "  0.00", ten
// blanks and the symbol again.
std::string PdbHetatmLine(int serial, const std::string& symbol, double x, double y, double z);

// Why the HETATM record of the atom at index would not keep its columns (a serial above 99999,
// a coordinate outside "%8.3f", an element of more than three characters): a refusal that names
// the atom, or "" when it fits.
std::string PdbColumnsProblem(size_t index, int serial, const std::string& symbol, double x, double y, double z);

// Whether every atom that a PDB file writes (dummy atoms left out) fits its columns, with the
// coordinates of the animation frame on show when frameOnShow; else refusal names the first
// atom that does not.
bool PdbAtomsFit(const ModelContext& ctx, bool frameOnShow, std::string& refusal);

// The lines of the file; droppedDummy tells whether a dummy atom was left out. The coordinates
// are those of the frame on show while the normal-mode animation runs.
TStringList MakePdbText(const ModelContext& ctx, bool& droppedDummy);

// "(HETATM/CONECT) format PDB": asks for the name, writes the file and loads it again. A model
// whose atoms do not fit the columns is refused with a message before anything is asked.
void SaveAsPDBClick(ModelContext& ctx);

}  // namespace vexel
