#pragma once
// User-defined substituents: any fragment kept as a PDB file in "UserDefinedSubstituents" of the
// program folder, whose first atom marks the atom it replaces. "Save As Substituent" writes the
// model in that form; in the mode "User Defined Substituent" a click on an atom appends a chosen
// file, lays it along the clicked atom's bond, bonds it, removes the clicked atom and the marker
// and pulls it to bonding distance, all undone by one Undo.
#include <cstdint>

#include "edit/EditContext.h"
#include "platform/StringList.h"

namespace vexel {

// The folder of the substituent files, with its trailing "/".
std::string UserSubstituentFolder();

// The model as substituent text: a HETATM line per atom ("%6s%5d%3s%16s%8.3f%8.3f%8.3f"), the
// CONECT lines of the neighbour table when there are two atoms or more, and "END". For the
// file (asFile): dummy atoms are left out and the first atom is written as the marker "X";
// otherwise (the undo copy) every atom is written with its own symbol. Returns the number of
// dummy atoms left out.
int UserSubstituentText(const ModelContext& ctx, bool asFile, TStringList& out);

// File > Save As > "User Defined Substituent ( *.pdb )".
void Substituent1Click(ModelContext& ctx);

// The click on atom p in the mode "User Defined Substituent".
void AttachUserSubstituent(EditContext& ctx, int32_t p);

}  // namespace vexel
