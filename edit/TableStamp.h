#pragma once
// What a tool table was made for: the atom count, the element symbols and the coordinates of the
// model at the time. The Z-matrix editor and the renumbering window outlive the rebuilds of the
// model (an edit elsewhere does not close them), so before they act they compare the model of
// now with the stamp of their table and ask for a new table when the model has changed.
#include <cstdint>

#include "model/Molecule.h"

namespace vexel {

struct TableStamp {
    int32_t Atoms = -1;
    uint64_t AtomsHash = 0;   // count and symbols
    uint64_t CoordsHash = 0;  // coordinates, bit for bit
};

TableStamp StampOf(const Molecule& mol);

// Same atoms in the same order (their places may differ).
inline bool SameAtoms(const TableStamp& a, const TableStamp& b) {
    return a.Atoms == b.Atoms && a.AtomsHash == b.AtomsHash;
}
inline bool SameModel(const TableStamp& a, const TableStamp& b) {
    return SameAtoms(a, b) && a.CoordsHash == b.CoordsHash;
}

}  // namespace vexel
