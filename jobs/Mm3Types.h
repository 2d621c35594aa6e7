#pragma once
// MM3 atom types, numbered as TINKER's "mm3.prm" numbers them, for the TINKER MM3 optimisation
// and the molecular-mechanics part of SIMOMM inputs. Each atom is typed by a fixed decision
// list over its element, its first four neighbours (rows 1 to 4 of ConRec), their elements and,
// for carbon, small rings; there is no aromaticity or charge perception.
#include <cstdint>
#include <string>
#include <vector>

#include "model/Molecule.h"
#include "platform/Prompts.h"

namespace vexel {

// The message shown for the first atom whose element has no rule (index is 0-based).
std::string Mm3TypeFailureMessage(int index, const std::string& symbol);

// The type of every atom in atom order (0 for an atom no rule types), or an empty list when an
// atom's element has no rule ("Du", "D", "cl", ...): the message for that atom is shown and the
// atoms after it are not looked at.
std::vector<int32_t> EvaluateMM3AtomType(const Molecule& mol, Prompts& prompts);

}  // namespace vexel
