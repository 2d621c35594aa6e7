#pragma once
// Bonds perceived from coordinates: how every reader that has no bond table of its own turns
// interatomic distances into CONECT lines. Two atoms are bonded when
//   neither is "H":       d < BondCriterion, or d < BondLimit and CheckBond allows the pair;
//   exactly one is "H":   d < BondCriterion and d < HX_Max;
//   both are "H":         never.
// Every comparison is strict, and only the exact symbol "H" is hydrogen.
#include <string>
#include <vector>

#include "model/Molecule.h"
#include "platform/StringList.h"
#include "settings/Settings.h"

namespace vexel {

struct BondAtom {
    std::string Symbol;
    double X = 0, Y = 0, Z = 0;
};

// For each atom (serial k for the k-th atom, from 1) the serials of its partners in ascending
// order, at most limit of them: the lowest, which are the ones the neighbour table keeps, so
// the structure built is the same as from every partner. Works on a grid of cells as large as
// the longest bond and stops visiting an atom that holds limit partners, so its cost grows with
// the number of atoms, not with its square, even when thousands of atoms sit at one point (a
// file whose coordinates were lost as zeros). The result is exactly that of the pair loop below.
std::vector<std::vector<int>> DistanceBondPartners(const std::vector<BondAtom>& atoms, const Settings& settings,
                                                   size_t limit = kConRecPartners);

// The distance bonds that touch an open atom: for an open atom its lowest partners among all
// atoms, for any other atom its lowest partners among the open atoms (at most limit each).
std::vector<std::vector<int>> DistanceBondPartnersOfOpenAtoms(const std::vector<BondAtom>& atoms,
                                                              const std::vector<char>& open, const Settings& settings,
                                                              size_t limit = kConRecPartners);

// The same result by visiting every ordered pair, as the rule is stated; for checking.
std::vector<std::vector<int>> DistanceBondPartnersByPairLoop(const std::vector<BondAtom>& atoms,
                                                             const Settings& settings,
                                                             size_t limit = kConRecPartners);

// Appends one CONECT line per atom that has a partner, in atom order, to the structure text:
// the atom's lowest partners, as many as the neighbour table holds.
void AppendDistanceBondConect(const std::vector<BondAtom>& atoms, const Settings& settings, TStringList& text);

}  // namespace vexel
