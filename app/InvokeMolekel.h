#pragma once
// "Invoke Molekel": the current model goes to Molekel as a PDB file in Molekel's folder.
#include <string>

#include "model/ModelContext.h"

namespace vexel {

// The lines of "Vexel.pdb": a short HETATM record per atom, the CONECT lines, "END".
TStringList MolekelPdbText(const ModelContext& ctx);

// Writes "Vexel.pdb" into MolekelBase and starts MolekelBase/MolekelExeName with
// "-pdb Vexel.pdb" in that folder, without waiting. A failure is shown as a message.
void InvokeMolekel(ModelContext& ctx);

}  // namespace vexel
