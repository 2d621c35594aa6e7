#pragma once
// The geometry report: every bond length, bond angle and dihedral angle along the bonds of the
// first molecule of a two-molecule model, beside the same quantities in the second molecule
// with their differences (or, in the one-molecule layout, the values of one molecule); saved as
// a text file the user names. And the connectivity dump of the neighbour table.
#include <cstdint>
#include <utility>
#include <vector>

#include "edit/GeometryState.h"
#include "platform/StringList.h"

namespace vexel {

// 0-based atom pairs (p of the first molecule, q of the second).
using AtomPairList = std::vector<std::pair<int32_t, int32_t>>;

// Every pair of a first-molecule atom i (below firstCount) and a second-molecule atom j closer
// than criterion (strictly), i ascending, then j ascending: found on a grid of cells as wide as
// the criterion. Stops once more than `limit` pairs are found.
AtomPairList ProximityPairs(const Molecule& mol, int32_t firstCount, double criterion, size_t limit);
// The same by the loop over all pairs, for checking.
AtomPairList ProximityPairsByPairLoop(const Molecule& mol, int32_t firstCount, double criterion, size_t limit);

// The report's lines from the model and the flags; false, after the messages and the Worksheet
// line of the refusal, when the pairing or a section is refused.
bool MakeGeometryReport(GeometryContext& ctx, TStringList& lines);

// Builds the report and offers it in the save dialog ("_geom", a text file).
void DumpGeometryDifferences(GeometryContext& ctx);
// "Geom. Diff. of 1st and 2nd Molecules ( by Approximity )" and "( by Connectivity )".
void DumpDiff1Click(GeometryContext& ctx);
void DumpDiff2Click(GeometryContext& ctx);

// The neighbour table of every atom of the model, one line "%5d %5d ..." per atom (its serial
// and its eight neighbour slots, from the atom's own column).
TStringList ConnectivityDumpLines(const Molecule& mol);
// Dump > Connectivity: asks for the file ("_ConRec", a text file) and writes the dump.
void DumpClick(GeometryContext& ctx);

}  // namespace vexel
