#pragma once
// The output that belongs to a punch file (the punch file's path with ".out"): its geometry
// block for the punch readers to build the model from, and its counts and orbital energies
// for the orbital set.
#include "results/ResultsContext.h"

namespace vexel {

// Changes CurrentFileName to the ".out" file, reads it into GamessOutLines, notes whether the
// basis has polarization or diffuse functions, and appends the lines of its last
// "COORDINATES OF" block (or its first "COORDINATES (BOHR)" block, setting GamessGeomInBohr)
// to FileBuffer. Nothing is appended for a missing file, a file that is no GAMESS output, a
// failed search, an output without coordinates or a block that the output ends inside (the
// Worksheet says where). False, with nothing appended, for a block of every atom that stops at
// an empty line short of the atoms it is measured by (the block before it, else the output's
// "TOTAL NUMBER OF ATOMS"): a damaged output, which the caller refuses (the Worksheet names the
// line where the block stops, with the counts). Other blocks have no such measure.
bool ParseGamessOutput4Geometry(ResultsContext& rc);

// Changes CurrentFileName to the ".out" file and reads the program variant, the shell, basis
// function, electron and occupied-orbital counts (less the electrons an ECP removes) and the
// orbital energies and labels of the last orbital section into the orbital set: a section is
// a heading with its dashed underline ("MOLECULAR ORBITALS", "EIGENVECTORS", "OPTIMIZED
// ORBITALS"), and a UHF output's alpha and beta sets are read below their "----- ALPHA SET
// -----" and "----- BETA SET -----" lines. The energies are padded to NumMO (2 x NumMO for
// UHF) with 0 and "---", also for an output without a section. An output that does not end
// normally is named, with the section the energies come from. NumMO and IsUHF are read as the
// punch reader left them.
void ParseGamessOutput4Energy(ResultsContext& rc);

}  // namespace vexel
