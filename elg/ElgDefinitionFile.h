#pragma once
// "Save As Def File" and "Load Def File" of the "Elongation Method Input" window: the shared
// fragment definition file in its elongation flavour (its own header, only the bond pairs and
// the unit charges, its own dialog titles). The reader takes the FMO panel's files too.
#include "elg/ElgInputWindow.h"
#include "fmo/FragmentDefinitionFile.h"

namespace vexel {

extern const DefinitionFlavour kElgDefinition;

// Button12Click: FMOBND_List and FMO_Charge as the last "Find Unit Member" left them, after the
// overwrite question.
void ElgSaveDefFile(ElgWindow& w);
// Button11Click: the pairs are marked and added to Paired1/Paired2 (a pair listed already is
// not added again), the charges replace preFMO_Charge. A missing file gives "Warning: Specify
// Fragment Definition File."; a bad one (a field that is no integer, an atom outside the model,
// an empty file) the invalid-format message and a reset. A read file enables "Find Unit
// Member" only: "Save As Def File" waits for the next "Find Unit Member", since FMOBND_List and
// FMO_Charge still hold an earlier cut (perhaps of another model).
DefinitionLoadResult ElgLoadDefFile(ElgWindow& w);

}  // namespace vexel
