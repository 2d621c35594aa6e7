#pragma once
// The program's own Cartesian coordinate file ".vcc": the header "Vexel Cartesian Coordinate : "
// and a path, the atom count, then one atom line "%3s%7d%17.10f%17.10f%17.10f" (symbol, serial,
// x, y, z) per atom with the serials of its bonded atoms in "%7d" fields from column 62.
#include <string>

#include "model/ModelContext.h"
#include "platform/StringList.h"

namespace vexel {

// "Vexel Cartesian Coordinate File ( *.vcc )": asks for the file and loads it.
void LoadNewVCC1Click(ModelContext& ctx);

// Reads the ".vcc" file named by CurrentFileName and, when it is one, replaces the model with
// its atoms and bonds; the coordinates as read stay in InputX/Y/Z. The hook that opening by
// extension calls for ".vcc" and ".VCC".
void LoadVCC(ModelContext& ctx);

// The acceptance test of the reader, on the lines of the file.
bool IsVccFile(const TStringList& lines);

// Makes ExtractedPdb, the counts and InputX/Y/Z from the accepted lines in PdbBuffer. False
// when a field did not convert (reported, model emptied): the rest of the ending is skipped.
bool ConvertVCCtoPDB(ModelContext& ctx);

// The lines of a ".vcc" file of the model with headerPath after the header's words, from its
// most precise coordinates, every atom written (dummy atoms too). False, with the reason, when
// a value does not fit its field or the model is larger than the structure text can hold.
bool MakeVccText(const ModelContext& ctx, const std::string& headerPath, TStringList& lines, std::string& refusal);

// "Vexel Cartesian Coordinate ( *.vcc )" under Save As: the header names the file that was
// current before the command, cut to its last 45 characters.
void SaveAsVCCClick(ModelContext& ctx);

}  // namespace vexel
