#pragma once
#include "model/Molecule.h"
#include "settings/MenuState.h"

namespace vexel {

// Sizes every per-atom array to MaxAtmNum and every per-bond array to MaxBond, all elements
// starting empty, after every extraction and before the structure builder runs; derives the
// display-model flags from the menu's check marks. The structure texts, the counts, the exact
// input coordinates, the chain and secondary-structure tables and the hydrogen-bond tables are
// left as they are.
void ResetArrays(Molecule& mol, MenuState& menu);

}  // namespace vexel
