#pragma once
// The molecule of a GAMESS input: the $DATA group with its title, symmetry line and either the
// Z-matrix or one Cartesian line per atom; then the $HESS and $VEC groups taken from earlier
// punch files, copied as they were read.
#include <string>

#include "jobs/GamessInputWriter.h"

namespace vexel {

void AddDataGroup(const GamessInputValues& v, const GamessInputSources& src, TStringList& out);
void AddHessGroup(const GamessInputValues& v, const GamessInputSources& src, TStringList& out);
void AddVecGroup(const GamessInputValues& v, const GamessInputSources& src, TStringList& out);

// "*** " + the file name (its last 60 characters when longer) + " ***", on one line: a line
// break or other control character of the name becomes a blank.
std::string DataTitleLine(const std::string& fileName);
// The symmetry line: the group, two blanks and NAXIS for the groups with a main axis, else the
// group and "  0".
std::string SymmetryLine(const std::string& group, const std::string& naxis);
// The nuclear charge of a symbol: "H" (1) to "Rn" (86), two-letter symbols also in capitals;
// 0 for anything else.
int NuclearCharge(const std::string& symbol);

}  // namespace vexel
