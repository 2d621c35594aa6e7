#pragma once
// "Save PIEDA in Gamess Output Format": the pair table of the FMO result set and the model's
// coordinates as a text laid out like a GAMESS FMO output, which the FMO output reader reads
// back.
#include "fmo/FmoResultSet.h"
#include "model/ModelContext.h"
#include "platform/StringList.h"

namespace vexel {

// The lines of the file. A value wider than its field is written as asterisks of the field's
// width, as GAMESS prints it (and as the reader maps it back to its overflow value), so every
// row keeps its columns.
TStringList PiedaOutputLines(const FmoResultSet& r, const Molecule& mol);

// SavePIEDA1Click: nothing read gives "*** No PIEDA to be saved. ***"; otherwise asks for the
// file (and before replacing one), sets CurrentFileName to it and writes it with CR LF ends.
void SavePIEDA1Click(ModelContext& ctx, const FmoResultSet& r);

}  // namespace vexel
