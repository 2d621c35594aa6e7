#pragma once
#include <string>
#include <string_view>

#include "model/ModelContext.h"

namespace vexel {

// The element an atom record stands for, read from columns 13-14 of its atom name.
struct AtomElement {
    int Entry = 0;       // index into the AtomProp table: 0 "X", 1..86 by atomic number, 87 "Du"
    std::string Symbol;  // the atom's AtomSymbol: a plain letter for the common spellings, else as read
};

// The element table of the atom reader: spelling is columns 13-14, trimmed. "HE", "HG", "HO"
// and "HM" are hydrogen only in a biopolymer text.
AtomElement ElementOfAtomName(std::string_view spelling, bool sequentialResidues);

// Phase 1 of the structure builder: serial, element, coordinates, radii and colour of every
// ATOM, HETATM and TER line of ExtractedPdb (a TER line is a dummy atom "Du" at the origin);
// then centring and zoom as the menu asks.
void ParseAtomRecords(ModelContext& ctx);

}  // namespace vexel
