#pragma once
// Orbitals of punch files: File > "Load New GAMESS" > "Punch ( *.pun/*.dat ) for $VEC/Molecular
// Orbitals". The model is built from the output of the same run (or the punch file's own
// geometry), the $VEC group fills the orbital set, and the output adds the orbital energies.
// The steps that the cube readers share (the basis keyword, the model of a punch file) are
// here too.
#include <string>

#include "results/ResultsContext.h"

namespace vexel {

inline constexpr const char* kPunchFileFilter = "Firefly and WinGamess Punch(*.pun, *.dat)|*.pun;*.dat|All (*.*)|*.*";

// The GAMESS basis keyword of the first $DATA group: columns 4-7 of the basis line, followed by
// its NGAUSS columns 9-16 unless they read "0". The basis line follows the first atom line,
// which is D + 3 for the groups "C1" and "CI" ("C1" alone for the cube reader) and D + 4
// otherwise. False when the file has no "$DATA" line.
bool PunchBasisKeyword(const TStringList& punch, bool cubeReader, std::string& basis);

// The Worksheet line that names a basis keyword ("BasisSet : 6-31G" for "N316").
std::string BasisSetLogLine(const std::string& basis);

// The distinct element labels of the first $DATA group (columns 1-2 of its atom lines),
// sorted without regard to letter case.
TStringList PunchBasisAtomList(const TStringList& punch);

// Steps 4 to 9 of the punch loaders: the result marker's UHF line, the geometry of the
// corresponding output (CurrentFileName becomes the ".out" name) or of the punch file, and the
// new model. It decides the load the road opened: a file that holds no usable geometry or no
// atom refuses it (nothing changes, false), else the load is taken before the model changes.
bool BuildPunchModel(ResultsContext& rc);

// The $VEC reader on PunchLines: basis keyword, element list, acceptance of the basis, the
// last $VEC group. The orbital set is replaced only when all of it was read; a refused basis
// or a malformed group leaves it as it was and returns false.
bool ParseGamessPunch4MO(ResultsContext& rc);

// The menu command.
void LoadNewGAMESSPunchpunforMolecularOrbitals1Click(ResultsContext& rc);

}  // namespace vexel
