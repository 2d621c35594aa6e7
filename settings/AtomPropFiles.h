#pragma once
// "AtomProp.ini" (colour, ball and space-filling radius of each element) and "TQC.ini"
// (colours of the residue types of the trapezoidal-quad view).
#include "settings/AtomProperties.h"

namespace vexel {

class Log;
class TIniFile;

// ReadAtomProp: [Color] "<El>_Color[0]".."[3]", [Ball] "<El>_Ball", [CPK] "<El>_CPK" for the
// 88 symbols in key order. A missing, empty or non-numeric value gives that value's built-in
// default; colours are narrowed to 32-bit floats. Reading never creates the file.
void ReadAtomProp(AtomPropertyTable& table, const TIniFile& atomPropIni);

// ReadTQC: [Color] "<Res>_TQC[0]".."[3]" for the 21 residue types in key order.
void ReadTQC(ResidueColorTable& table, const TIniFile& tqcIni);

// The "Save to AtomProp.ini" write: [Color] then [Ball], every element in key order; [CPK] and
// every other line are left as they are. The file is written whole or not at all; false, with
// a "### " line, when it failed.
bool WriteAtomProp(const AtomPropertyTable& table, TIniFile& atomPropIni, Log& log);

}  // namespace vexel
