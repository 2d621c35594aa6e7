#pragma once
// The eigenvectors of MOPAC2007 and later: blocks of up to eight orbitals headed "ROOT NO.",
// with symmetry labels two lines down, energies (eV) four lines down and one row per atomic
// orbital from six lines down, in a wide (10-character) or a narrow (8-character) layout.
#include <string>

#include "platform/StringList.h"
#include "results/ResultsContext.h"

namespace vexel {

// The orbitals of the output into set (a fresh set filled whole: NumMO, MOCoef, MOEnergy,
// MOSymmetry, IsUHF, MopacFirstMO, MopacLastMO). False, with problem saying why, when the output
// has no eigenvector section whose rows carry atomic-orbital labels, or a block of it is cut
// short or holds a field that is no number.
bool ParseMopacEigenvectors(const TStringList& lines, OrbitalSet& set, std::string& problem, Log& log);

// The reader on MopacOutLines and the model just built from the same output: the set replaces
// the orbital set when it is read whole (AcceptMopacOrbitals), else NoMopacOrbitals.
void ReadMopacEigenvectors(ResultsContext& rc);

}  // namespace vexel
