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

// The element of an ATOM or HETATM record: columns 13-14 by the table above, except that the
// hydroxyl hydrogens of a nucleotide ("HO5'", "HO3'", "HO2'" in columns 13-16, the prime also
// "*", in a residue DA, DC, DG, DT, A, C, G or U) are hydrogen, also outside a biopolymer text,
// where columns 13-14 alone would read them as holmium.
AtomElement ElementOfAtomRecord(std::string_view line, bool sequentialResidues);

// Phase 1 of the structure builder: serial, element, coordinates, radii and colour of every
// ATOM, HETATM and TER line of ExtractedPdb (a TER line is a dummy atom "Du" at the origin);
// then centring and zoom as the menu asks.
void ParseAtomRecords(ModelContext& ctx);

}  // namespace vexel
