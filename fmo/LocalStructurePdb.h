#pragma once
// "Save LS as PDB" of the Local Structure Definer: the atoms of the local structures of the open
// viewers as HETATM and CONECT records with the model's serials and coordinates.
#include <string>
#include <vector>

#include "fmo/LocalStructures.h"
#include "model/Molecule.h"
#include "model/SessionState.h"
#include "platform/StringList.h"

namespace vexel {

// Whether atom i (0-based) is saved: it belongs to the local structure of an open viewer (by
// FragMem<n> in fragment mode, SegMem<n> in segment mode, the atom range otherwise). An atom of
// several open structures is written once.
bool SavedAtom(const Molecule& mol, const SessionState& s, size_t i);

// The file's lines. In atom mode with attached hydrogens the hydrogens bonded to a saved atom
// follow the saved atoms, and their CONECT records follow those of the saved atoms. Dummy atoms
// ("Du") are left out and reported in droppedDummy (set when the model has any). A serial or
// coordinate too wide for its columns refuses the whole file: false, with the reason.
bool LocalStructurePdbLines(const Molecule& mol, const SessionState& s, TStringList& lines, bool& droppedDummy,
                            std::string& problem);

// The label of the proposed name: for each open viewer its range ("3-5", or "7" for one), joined
// by "_", and "+H" outside fragment mode with attached hydrogens. Only numbers in force are
// used, never the text typed into a box.
std::string LocalStructureLabel(const LocalStructureDefiner& d);

// Button7Click: the name proposed, the save dialog, the overwrite question, the file written
// whole, the notice about dummy atoms. The model is never changed.
void SaveLocalStructuresAsPdb(LocalStructureDefiner& d);

}  // namespace vexel
