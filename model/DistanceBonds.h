#pragma once
// Bonds perceived from coordinates: how every reader that has no bond table of its own turns
// interatomic distances into CONECT lines. Two atoms are bonded when
//   neither is "H":       d < BondCriterion, or d < BondLimit and CheckBond allows the pair;
//   exactly one is "H":   d < BondCriterion and d < HX_Max;
//   both are "H":         never.
// Every comparison is strict, and only the exact symbol "H" is hydrogen.
#include <string>
#include <vector>

#include "platform/StringList.h"
#include "settings/Settings.h"

namespace vexel {

struct BondAtom {
    std::string Symbol;
    double X = 0, Y = 0, Z = 0;
};

// For each atom (serial k for the k-th atom, from 1) the serials of its partners in ascending
// order. Works on a grid of cells as large as the longest bond, so its cost grows with the
// number of atoms, not with its square; the result is exactly that of the pair loop below.
std::vector<std::vector<int>> DistanceBondPartners(const std::vector<BondAtom>& atoms, const Settings& settings);

// The same result by visiting every ordered pair, as the rule is stated; for checking.
std::vector<std::vector<int>> DistanceBondPartnersByPairLoop(const std::vector<BondAtom>& atoms,
                                                             const Settings& settings);

// Appends one CONECT line per atom that has a partner, in atom order, to the structure text.
void AppendDistanceBondConect(const std::vector<BondAtom>& atoms, const Settings& settings, TStringList& text);

}  // namespace vexel
