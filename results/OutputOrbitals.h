#pragma once
// Orbitals printed in a GAMESS (US), Firefly or PC GAMESS output: the basis-function and
// electron counts, a label for the basis set, and the first "MOLECULAR ORBITALS" section (the
// last "EIGENVECTORS" section of an output without one) with its energies, symmetry labels and
// coefficients, for the GAMESS MO viewer.
#include <string>
#include <vector>

#include "results/ResultsContext.h"
#include "results/StructureRoad.h"

namespace vexel {

// The basis label of the output's input echo ("STO-3G", "6-31G(d)", "6-31G ----", "-----").
std::string OutputBasisSet(const TextLines& lines);
// What the output gives for its basis, named where no label fits: "ECP" for a run whose ECP
// removes core electrons, else the first "GBASIS=" keyword ("GBASIS=ACCQC"), else, where that
// GBASIS is empty, the "BASNAM=" of the basis options ("BASNAM=MYBASIS"), else
// "basis in $DATA".
std::string OutputBasisSource(const TextLines& lines, const OutputMarks& marks);
// The core electrons an ECP run removes ("THE ECP RUN REMOVES   68 CORE ELECTRONS"), 0 without.
int EcpCoreElectrons(const TextLines& lines, const OutputMarks& marks);

// Whether the output prints its basis set with atom labels: a "SHELL TYPE  PRIMITIVE" (GAMESS
// (US)) or "SHELL TYPE PRIM" (Firefly) heading followed, before the shell count line, by a
// line that holds an atom label alone.
bool OutputPrintsBasisAtoms(const TextLines& lines, const OutputMarks& marks);

// The atoms of the last "COORDINATES OF ALL ATOMS ARE" block before line, when it holds more
// atoms than the model (which then shows only the symmetry-unique ones); empty otherwise or
// when a coordinate is no number.
std::vector<RoadAtom> FullGeometryBefore(const TextLines& lines, const OutputMarks& marks, int line, int modelAtoms);
// Puts atoms (none: the model's atoms are the orbitals' atoms) into the set's geometry.
void KeepOrbitalGeometry(OrbitalSet& o, const std::vector<RoadAtom>& atoms);

// The reader on GamessOutLines. The orbital set is replaced only when every block of the
// section was read; the section ends after its last complete block (at the "PROPERTY VALUES"
// line when the output has one, an "EIGENVECTORS" section at its "...... END OF ... ......"
// line). An output of a single point, a Hessian and most other runs prints its orbitals only
// under "EIGENVECTORS", an unrestricted run in an alpha and a beta section (each under its
// "----- ALPHA SET -----" or "----- BETA SET -----" line), and the final orbitals of an
// unrestricted optimisation in one "MOLECULAR ORBITALS" section, each set under its
// "**** ALPHA SET ****" or "**** BETA SET ****" heading: both sets are read, as many orbitals
// of each, and IsUHF is set with the occupied counts of each spin; otherwise IsUHF is cleared.
// A section whose rows per orbital are not the output's basis-function count, or which holds
// more orbitals than basis functions, is refused with both counts. NumElectron is the count
// the orbitals hold: the electrons an ECP removes are taken off. True when a set was read, with
// the line of its section in sectionRead (-1 when none was read), for the load to name when the
// output does not end normally.
bool ParseGamessOutput4MO(ResultsContext& rc, int* sectionRead = nullptr);

}  // namespace vexel
