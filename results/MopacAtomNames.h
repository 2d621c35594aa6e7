#pragma once
// The valence electrons MOPAC counts for each element, and the electron count of the model
// from which the orbital viewers take their highest occupied orbital.
#include <cstdint>
#include <string_view>

#include "model/Molecule.h"
#include "platform/Log.h"

namespace vexel {

// The valence electrons of an element symbol: one letter in upper case, two letters as "Cl" or
// "CL", compared whole and case-sensitively; -1 for any other symbol (lanthanides from Ce to Yb,
// elements after Bi, "Du", "X", "cl", "C1"). The noble gases Ne to Xe count six, as MOPAC's own
// cores leave them.
int MopacValenceElectrons(std::string_view symbol);

// The valence electrons of every model atom less the charge. Each atom whose symbol the table
// does not hold adds nothing and gets its own Worksheet line; unrecognized tells whether one did.
int32_t RecognizeMopacAtomName(const Molecule& mol, int32_t charge, bool& unrecognized, Log& log);

}  // namespace vexel
