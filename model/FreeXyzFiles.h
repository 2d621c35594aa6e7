#pragma once
// Free-format XYZ files: one atom a line as a name and x, y, z separated by blanks, optionally
// after a count line and a title line. Read with bonds by distance, written from the model's
// most precise coordinates.
#include <string>

#include "model/ModelContext.h"
#include "platform/StringList.h"

namespace vexel {

// "XYZ File ( *.xyz )" under Load New Structure: asks for the file and loads it (Cancel loads
// nothing but still runs the closing steps).
void LoadNewFreeFormattedXYZFilexyz1Click(ModelContext& ctx);

// Reads the free-format XYZ file named by CurrentFileName and, when every line is an atom line,
// replaces the model with its atoms in line order and bonds by distance; the coordinates as read
// stay in InputX/Y/Z. The hook that opening by extension calls for a free-format ".xyz" file.
void LoadFFXYZ(ModelContext& ctx);

// Where the atom lines of a written XYZ file take their coordinates from, after GAMESS' unrounded
// ones: Save As also looks at the principal-axes coordinates, Save over the current file does not.
enum class XyzPrincipalAxes { Used, Ignored };

// The lines of an XYZ file of the model: the count, an empty title, then "%-3s%2s%17.10f..."
// from full-precision coordinates or "%-3s%9s%12.3f..." from the model's own. The count is the
// number of atom lines written (dummy atoms left out), so the file reads back. False, with the
// reason, when an atom has no symbol usable as a name or a coordinate that is not finite.
bool MakeWebLabXyzText(const ModelContext& ctx, XyzPrincipalAxes principalAxes, TStringList& lines,
                       std::string& refusal);

// "XYZ ( *.xyz )" under Save As.
void SaveasWebLab1Click(ModelContext& ctx);

}  // namespace vexel
