#pragma once
// The copy of the model that a multi-file snapshot window keeps: atoms, bonds and hydrogen bonds
// as they stood when the window was made, so that it keeps showing its file's molecule while the
// model moves on to the next file.
#include <cstdint>
#include <utility>
#include <vector>

#include "model/Molecule.h"

namespace vexel {

struct Snapshot {
    int32_t SnapAtomCount = 0;
    int32_t SnapBondCount = 0;    // bonds in use
    int32_t SnapMaxBond = 0;      // columns of the bond arrays
    int32_t SnapNumHydrogen = 0;  // columns of the hydrogen-bond table
    std::vector<double> SnapAtomX, SnapAtomY, SnapAtomZ;
    // The radii of the display model current when the copy was taken.
    std::vector<double> SnapAtomRadius;
    // The element colour records themselves (in the fixed atom property table), not their
    // values: a changed element colour shows in the snapshot too.
    std::vector<ColorRef> SnapAtomColor;
    TConnectivity SnapBondList;        // 2 rows by SnapMaxBond: 1-based serials of the ends
    TDirectionalAngle SnapBondAngles;  // 2 rows by SnapMaxBond (degrees)
    std::vector<double> SnapBondLength;
    TConnectivity SnapHBondTable;      // 8 rows by SnapNumHydrogen
};

// Copies the model. Counts that the arrays do not cover (a model left half-built) are cut to
// what the arrays hold, so the copy never refers past its own arrays.
Snapshot TakeSnapshot(const Molecule& mol);

// The hydrogen-bond lines as pairs of atom indexes: from the atom of row 0 to each acceptor of
// rows 1 to 7. An entry whose serial lies outside 1 to SnapAtomCount (a table left from an
// earlier file) draws nothing.
std::vector<std::pair<int32_t, int32_t>> SnapshotHBondLines(const Snapshot& s);

// The atom index of the first end of bond i (row 0), or -1 when the serial names no atom.
int32_t SnapshotBondStart(const Snapshot& s, int32_t i);

}  // namespace vexel
