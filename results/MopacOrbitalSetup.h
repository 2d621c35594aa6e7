#pragma once
// What the two MOPAC eigenvector readers share: the spin of the run, the rows that carry
// atomic-orbital labels, the charge and the method of the output, and the two endings of a
// read (the set accepted with its electron count, or no orbitals).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/StringList.h"
#include "results/MopacOutputReader.h"
#include "results/ResultsContext.h"

namespace vexel {

// A UHF run prints its orbitals under "ALPHA EIGENVECTORS" ("UHF" alone may stand in a title
// or a file name); only the lines from `from` on are looked at (the last job of an output).
bool IsMopacUhfOutput(const TStringList& lines, int from = 0);

// The last "ALPHA EIGENVECTORS" and "BETA EIGENVECTORS" headings of a UHF output, logged as
// "Alpha Eigenvectors : Line " and " Beta Eigenvectors : Line "; false (nothing logged) unless
// both stand there, alpha first.
bool FindUhfSections(const TStringList& lines, int& alpha, int& beta, Log& log);

// Empties the arrays and sizes them to the set's rows (twice NumMO for UHF) by aos columns,
// every label `label`.
void SizeOrbitalRows(OrbitalSet& set, int aos, const std::string& label);

// Whether a coefficient row begins with an atomic-orbital label ("S   C    1", "Px  O    2"):
// the blocks of force constants and normal coordinates print a bare number there.
bool HasAoLabel(std::string_view row);

// The signed integer after the first "CHARGE=" of the job (0 without one); false when the
// keyword is followed by no integer.
bool ReadMopacCharge(const TStringList& lines, const MopacJob& job, int32_t& charge);

// The method of the first "<method> CALCULATION" line of the job whose orbital exponents the
// grid engine holds ("AM1", "MNDO", "PM3", "PM6"; "PM6-D3H4" counts as "PM6"); "PM3" for any
// other method.
std::string MopacMethodOf(const TStringList& lines, const MopacJob& job);

// The distinct element symbols of the model, letter case ignored (the form met first kept),
// sorted without regard to letter case.
TStringList MopacBasisAtoms(const Molecule& mol);

// Accepts a set read whole (NumMO, the arrays, IsUHF, MopacFirstMO, MopacLastMO) from the
// output's last job: the charge, the electron count and the method of that job and the element
// list complete it, the announcement goes to the
// Worksheet and it replaces the orbital set; the viewer item is enabled unless an atom symbol
// was not recognised. A charge that is no integer ends in NoMopacOrbitals instead.
void AcceptMopacOrbitals(ResultsContext& rc, OrbitalSet set);

// The ending of a read that found no usable section: problem (when not empty) and the lines
// "*** No Molecular Orbital or Fail to Read ***" go to the Worksheet, the viewer item is
// disabled and the orbital set keeps what it held.
void NoMopacOrbitals(ResultsContext& rc, const std::string& problem);

}  // namespace vexel
