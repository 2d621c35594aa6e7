#pragma once
// A biopolymer model without hydrogen atoms (a PDB entry as published): the automatic cuts
// recognise backbone groups by their hydrogens, so on such a model they find no fractioning
// point and the input written from it is one fragment. These lines say so and name the tool
// that adds the hydrogens.
#include <string>
#include <vector>

#include "model/Molecule.h"

namespace vexel {

// One Worksheet line per kind of residue the structure builder recognised (amino acids,
// nucleotides), naming the menu item that adds that kind's hydrogens; empty when the model has
// an atom of symbol "H" or no recognised residue.
std::vector<std::string> MissingHydrogenLines(const Molecule& mol);

}  // namespace vexel
