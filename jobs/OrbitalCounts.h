#pragma once
// How many electrons and molecular orbitals the molecule of a GAMESS input has, and which
// orbital is its HOMO. Two sets: one over the model's atoms, one over the whole molecule that
// the options window expanded from the symmetry-unique atoms (its WholeAtoms lines).
//
// Electrons: the atomic number of each atom, or its valence count in the SBKJC or HW effective
// core potential basis (chosen by the stored gbasis setting), minus the charge. Orbitals: the
// orbitals of the occupied shells of each element's period, whatever the basis. An element that
// is not recognised (a dummy "Du", lower case "cl", an element the HW basis lacks) counts 0 and
// is logged.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/Molecule.h"
#include "platform/Log.h"
#include "platform/StringList.h"
#include "settings/MenuState.h"
#include "settings/Settings.h"

namespace vexel {

enum class ElectronTable { AllElectrons, SBKJC, HW };

// "SBKJC" and "HW" choose their valence tables; any other basis counts every electron.
ElectronTable ElectronTableFor(std::string_view gbasis);
// The electrons an element (atomic number) brings in that table; 0 for an element the table
// does not cover (the HW basis from Sc to Cu, Y to Ag and Cs to Rn; any number outside 1-86).
int ElementElectrons(int atomicNumber, ElectronTable table);
// Whether the table covers the element.
bool ElementCovered(int atomicNumber, ElectronTable table);
// The molecular orbitals an element brings: H and He 1, Li to Ne 5, Na to Ar 9, K to Kr 18,
// Rb to Xe 27, Cs to Rn 43; 0 outside 1-86.
int ElementOrbitals(int atomicNumber);

// N div 2, plus 1 when N mod 2 is 1 (remainder with the sign of N): (N + 1) div 2 for N >= 0,
// and -1 -> 0, -2 -> -1, -3 -> -1 for the negative counts a large charge gives.
int32_t HomoFromElectrons(int32_t electrons);

// "*** Unrecognizable atom name [<symbol>] was found! ***"
std::string UnrecognizedAtomLine(std::string_view symbol);

// ---- The model's atoms (AtomSymbol as stored, untrimmed) ----
// The charge is the icharg setting; a charge that is not an integer throws EConvertError.
int32_t FindNumElec(const Molecule& mol, const Settings& settings, Log& log);
// Logs "Number of MO : " and the count when Verbose is checked.
int32_t FindNumMO(const Molecule& mol, const MenuState& menu, Log& log);
int32_t FindHOMO(const Molecule& mol, const Settings& settings, Log& log);

// ---- The whole molecule: one atom per WholeAtoms line, symbol in columns 1 to 3, trimmed ----
// The charge is the text of the window's ICHARG box; one that is not an integer throws.
int32_t FindWholeNumElec(const TStringList& wholeAtoms, const Settings& settings, std::string_view chargeText,
                         Log& log);
int32_t FindWholeNumMO(const TStringList& wholeAtoms, Log& log);
int32_t FindWholeHOMO(const TStringList& wholeAtoms, const Settings& settings, std::string_view chargeText, Log& log);

}  // namespace vexel
