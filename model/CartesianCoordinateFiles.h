#pragma once
// The ".cc1" and ".cc2" Cartesian coordinate files: a count line of three characters, then one
// atom line "%3s%5d%12.6f%12.6f%12.6f%5d" (symbol, serial, x, y, z, type code) per atom with
// the serials of its bonded atoms in "%5d" fields from column 50.
#include <string>

#include "model/ModelContext.h"
#include "platform/StringList.h"

namespace vexel {

// "Cartesian Coordinate File ( *.cc1/*.cc2 )": asks for the file and loads it (Cancel loads
// nothing but still runs the closing steps).
void LoadNewCartesianCoordinateFilecc1cc21Click(ModelContext& ctx);

// Reads the ".cc1"/".cc2" file named by CurrentFileName and, when it is one, replaces the model
// with its atoms and bonds; the coordinates as read stay in InputX/Y/Z. The hook that opening
// by extension calls for ".cc1", ".cc2", ".CC1" and ".CC2".
void LoadCC12(ModelContext& ctx);

// The acceptance test of the reader, on the lines of the file.
bool IsCartesianCoordinateFile(const TStringList& lines);

// Makes ExtractedPdb, the counts and InputX/Y/Z from the accepted lines in PdbBuffer. Returns
// true: the load ending then reports an empty model itself.
bool ConvertCCtoPDB(ModelContext& ctx);

// The lines of a ".cc2" file of the model, from its most precise coordinates. False, with the
// reason, when the model does not fit the format (more than 999 atoms, a symbol or a coordinate
// wider than its field). Dummy atoms that are left out are also left out of the count and of
// the numbering, so that the file reads back.
bool MakeCC2Text(const ModelContext& ctx, TStringList& lines, std::string& refusal);

// "Cartesian Coordinate 2 ( *.cc2 )" under Save As.
void SaveAsCC2Click(ModelContext& ctx);

}  // namespace vexel
