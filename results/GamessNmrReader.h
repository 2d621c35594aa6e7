#pragma once
// Tools > "NMR Shielding Tensor" > "WinGamess": the model from the input coordinates (bohr) of a
// GAMESS (US) GIAO output and the isotropic shieldings of its carbons and hydrogens from the last
// shielding table. Firefly and PC GAMESS outputs are recognised and left unread.
#include "results/ResultsContext.h"

namespace vexel {

void LoadGamessNmr(ResultsContext& rc);

}  // namespace vexel
