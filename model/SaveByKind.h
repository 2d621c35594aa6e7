#pragma once
// "Save": writes the model back over the current file in the form its extension names, without
// a dialog and without a question.
#include <string>

#include "model/ModelContext.h"
#include "platform/StringList.h"

namespace vexel {

enum class SaveForm { Pdb, CC2, Xyz, Vcc, None };

// The form of an extension (with its dot), compared exactly: ".pdb" and ".PDB", ".cc2" and
// ".CC2", ".xyz" and ".XYZ", ".vcc" and ".VCC"; any other spelling has none.
SaveForm SaveFormOfExtension(const std::string& ext);

// The PDB form of Save: the HETATM records from the model's own coordinates (dummy atoms left
// out), one line per ConRec column (an empty one for a column without an atom) when the model
// has more than one atom, then "END".
TStringList MakeSavePdbText(const ModelContext& ctx);

// The menu item "Save": does nothing when no file named CurrentFileName exists; refuses, with a
// message and without touching the file, an extension that names no form, an empty model (the
// current file is then one whose load was rejected) or a model that does not fit the form; else
// writes the file.
void SaveClick(ModelContext& ctx);

}  // namespace vexel
