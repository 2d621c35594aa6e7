#pragma once
// The atom and bond edits: delete an atom (with the atoms left without any bond), delete an atom
// that has no bond, make and delete a bond, prepare the Change Atom window, and give every atom
// the radii and colour of its element. Each structure edit goes through the edit cycle.
//
// Arguments are 1-based serials; a serial outside 1 to MaxAtmNum does nothing.
#include <cstdint>

#include "edit/EditContext.h"

namespace vexel {

// Deletes atom a and, in a structure of more than three atoms, every atom then left without a
// bond ("Lone atom was found." for each); renumbers the rest. Undo "Undo -- Delete Atom".
void DeleteAtom(EditContext& ctx, int32_t a);
// Deletes the records of atom a, which has no bond, keeping every other line as it is. No undo.
void DeleteIsolatedAtom(EditContext& ctx, int32_t a);
// Adds and removes the bond a-b ("Undo -- Make Bond", "Undo -- Delete Bond").
void MakeBond(EditContext& ctx, int32_t a, int32_t b);
void DeleteBond(EditContext& ctx, int32_t a, int32_t b);
// Sets the Change Atom window's choice to the element of atom a.
void PrepareChangeAtom(EditContext& ctx, int32_t a);
// Radii and colour of atoms 1 to MaxAtmNum from their element's settings.
void ReassignAtomRadiiAndColors(EditContext& ctx);

// The entry of the element table an atom symbol takes its radii and colour from: the element
// of a one-letter capital or a two-letter symbol in mixed case or capitals, the dummy atom for
// "Du", the placeholder "X" for anything else.
int ElementEntryOfSymbol(const std::string& symbol);

// Empties the model when an edit has deleted its last atom: the arrays, the counts and the
// structure texts (a later save or undo copy must not find the deleted atoms there); the undo
// copy stays.
void EmptyModel(EditContext& ctx);

}  // namespace vexel
