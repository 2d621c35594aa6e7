#pragma once
// TINKER XYZ coordinate files: a count line with an optional title, then one atom a line as
// serial, name, x, y, z, atom type and the serials of the bonded atoms, separated by blanks.
// The reader rewrites every line into the fixed columns of TinkerXyzLines and turns those into
// structure text that takes the PDB road.
#include <string>
#include <vector>

#include "model/ModelContext.h"
#include "platform/StringList.h"

namespace vexel {

// "Load New Tinker XYZ ( *.xyz )": asks for the file (starting in the TINKER folder) and loads it.
void LoadNewTinkerXYZClick(ModelContext& ctx);

// Reads the Tinker XYZ file named by CurrentFileName into TinkerXyzLines and, when it is one,
// replaces the model with its atoms and bonds. The hook that opening by extension calls for a
// ".xyz" file that is not of the free format.
void LoadTinker(ModelContext& ctx);
// Where the file comes from. A file the user opens turns Auto Centering off, and when it is
// refused as no Tinker XYZ the model counts as empty (MaxAtmNum and BondCount 0, arrays kept).
// The result of a TINKER run (MM3, the builders) leaves Auto Centering as the user set it and,
// when refused, keeps the previous model whole.
enum class TinkerXyzRoad { OpenedFile, RunResult };
// The same, answering whether the file's atoms replaced the model.
bool LoadTinkerFile(ModelContext& ctx, TinkerXyzRoad road = TinkerXyzRoad::OpenedFile);

// The normalised line of one atom: serial in columns 1-6, the name in 7-11, x, y, z in 12-23,
// 24-35 and 36-47 with six decimals, then the atom type and the bonded serials in six columns
// each ("%6s"). A name longer than three characters is written in columns 7-11 (cut to five) so
// that no later column moves. fields holds the atom type and the bonded serials.
std::string TinkerAtomLine(int serial, const std::string& name, double x, double y, double z,
                           const std::vector<std::string>& fields);

// Appends to PdbBuffer, from TinkerXyzLines line 1 on, one short HETATM line per atom line (its
// position as serial), then per atom line "CONECT", its position and the bonded serials of the
// six-column fields from column 54. Bonded serials that name no atom line are left out and
// counted on the Worksheet. Throws EConvertError for a field that does not convert, and
// Exception for an atom the structure text cannot hold in its columns; PdbBuffer is then
// unchanged. Also used by the readers of TINKER job results.
void LoadTinkerOutput(ModelContext& ctx);

}  // namespace vexel
