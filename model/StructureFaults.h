#pragma once
// Faults a structure check looks for. Pairs of atoms that lie too close together (closer than a
// distance, neither of them a dummy atom "Du"), found on a grid of cells as wide as that
// distance in the order of the literal pair loop (first atom ascending, then second atom
// ascending), in time linear in the atoms; and hydrogens bonded to two or more atoms.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Molecule.h"

namespace vexel {

struct AtomPair {
    int32_t First = 0, Second = 0;  // 1-based atom numbers, First < Second
    double Distance = 0;
    bool operator==(const AtomPair&) const = default;
};

// The first `limit` pairs closer than `nearMiss` (strictly), in pair-loop order. Atoms with a
// coordinate that is not finite take part in no pair.
std::vector<AtomPair> FindClosePairs(const Molecule& mol, double nearMiss, size_t limit);
// The same over coordinate arrays (atom i + 1 at x[i], y[i], z[i]); atoms whose skip entry is
// set take part in no pair (an empty skip: every atom takes part).
std::vector<AtomPair> FindClosePairs(const std::vector<double>& x, const std::vector<double>& y,
                                     const std::vector<double>& z, const std::vector<bool>& skip, double nearMiss,
                                     size_t limit);
// "atoms #i --- #j :    %3.4f \xC5ngstrom", the line the stacked-model check writes per pair.
std::string ClosePairLine(const AtomPair& p);

// The atom numbers of the first `limit` hydrogens (symbol exactly "H") with at least two
// partners, in the order of their ConRec columns. The number is the serial in row 0 of the
// column, not the column's position.
std::vector<int32_t> FindHydrogensWithTwoBonds(const Molecule& mol, size_t limit);

}  // namespace vexel
