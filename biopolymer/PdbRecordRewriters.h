#pragma once
// The record rewriters of "FMO" > "PDB Utilities": the name field converter, the deletion of
// alternate locations, the translation to the centre plus an offset and the names for
// Xleap/AMBER. Each is a rewrite step over the input's lines, plus its worker, which runs the
// step in the file tool frame.
#include <string>

#include "biopolymer/AtomNameConversion.h"
#include "biopolymer/PdbFileTool.h"

namespace vexel {

class Log;
class Prompts;

// ---- "PDB Atom Name Field Converter" ----
PdbRewrite ConvertNameFields(const TStringList& input, NameDirection direction);
void RepairAtomNameField(const std::string& inputPath, NameDirection direction, Prompts& prompts, Log& log);

// ---- "Delete Alternate Location ( Atom Variant ) of PDB" ----
// Keeps the first variant of every atom (the atom named by its name, chain, residue number and
// insertion code; a MODEL record starts afresh) with a blank column 17 and drops the others:
// the lines of an atom whose indicator is the first one met for that atom are kept.
// An ANISOU record right after its atom follows it. CONECT records are dropped, as the window
// says: serials of dropped atoms would be left dangling.
PdbRewrite DeleteAlternateLocations(const TStringList& input);
void DeleteAltLoc(const std::string& inputPath, Prompts& prompts, Log& log);
// The closing line: "1 alternate location has been deleted." ...
std::string AltLocDeletedLine(int count);

// ---- "Translate to Center ( + Offset )" ----
struct TranslateOffsets {
    double X = 0, Y = 0, Z = 0;  // TranslateOffsetX, TranslateOffsetY, TranslateOffsetZ
};
// The box centre goes to the offset point. A coordinate that would not fit "%8.3f" refuses the
// file, since a wider number shifts every later column.
PdbRewrite TranslateToCenter(const TStringList& input, const TranslateOffsets& offsets);
void TranslatePDBtoCenter(const std::string& inputPath, const TranslateOffsets& offsets, Prompts& prompts, Log& log);
// "_T.pdb", or "_T_0.3_0_0.pdb".
std::string TranslationSuffix(const TranslateOffsets& offsets);

// ---- "PDB Atom Name Field Converter (for Xleap/AMBER)" ----
PdbRewrite ConvertNamesForXleap(const TStringList& input);
void ConvertAtomNameField4Xleap(const std::string& inputPath, Prompts& prompts, Log& log);

}  // namespace vexel
