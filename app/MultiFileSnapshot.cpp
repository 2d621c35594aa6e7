/*
 * Copies the parts of a molecule that a snapshot window draws and turns their serials into atom
 * indexes. TakeSnapshot first cuts each count to the shortest array or row behind it and then
 * copies that many entries, so the two lookup functions can index the tables by the snapshot's own
 * counts. Serials inside the tables are copied unchecked, which is why the lookups test them
 * against SnapAtomCount.
 */
#include "app/MultiFileSnapshot.h"

#include <algorithm>

namespace vexel {

namespace {

// Needed before the casts to size_t, where -1 would become a huge count.
int32_t AtLeastZero(int32_t n) { return std::max<int32_t>(n, 0); }

// The columns every one of the first `rows` rows of a table holds, at most `wanted`.
template <class Table>
size_t CommonColumns(const Table& t, size_t rows, size_t wanted) {
    // A table with too few rows counts as having no columns, so the copy loops never touch a
    // missing row.
    if (t.size() < rows) return 0;
    for (size_t r = 0; r < rows; ++r) wanted = std::min(wanted, t[r].size());
    return wanted;
}

// n must not exceed v.size(); TakeSnapshot ensures this by taking minimums first.
template <class T>
std::vector<T> FirstOf(const std::vector<T>& v, size_t n) {
    return std::vector<T>(v.begin(), v.begin() + std::ptrdiff_t(n));
}

}  // namespace

Snapshot TakeSnapshot(const Molecule& mol) {
    Snapshot s;
    size_t atoms = size_t(AtLeastZero(mol.MaxAtmNum));
    // Five arrays and the count must agree: 12 atoms with 10 radii give a snapshot of 10.
    atoms = std::min({atoms, mol.AtomX.size(), mol.AtomY.size(), mol.AtomZ.size(), mol.AtomRadius.size(),
                      mol.AtomColor.size()});
    s.SnapAtomCount = int32_t(atoms);
    s.SnapAtomX = FirstOf(mol.AtomX, atoms);
    s.SnapAtomY = FirstOf(mol.AtomY, atoms);
    s.SnapAtomZ = FirstOf(mol.AtomZ, atoms);
    s.SnapAtomRadius = FirstOf(mol.AtomRadius, atoms);
    s.SnapAtomColor = FirstOf(mol.AtomColor, atoms);

    // Every column of the bond arrays, not only the bonds in use.
    size_t columns = size_t(AtLeastZero(mol.MaxBond));
    columns = std::min({CommonColumns(mol.BondList, 2, columns), CommonColumns(mol.BondAngles, 2, columns),
                        mol.BondLength.size()});
    s.SnapMaxBond = int32_t(columns);
    // The bonds in use are limited by the columns already cut, so a loop over them stays inside
    // the tables.
    s.SnapBondCount = std::min(AtLeastZero(mol.BondCount), s.SnapMaxBond);
    SizeTable(s.SnapBondList, 2, columns);
    SizeTable(s.SnapBondAngles, 2, columns);
    // Rows are there only when some column is (CommonColumns).
    for (size_t r = 0; columns > 0 && r < 2; ++r) {
        std::copy_n(mol.BondList[r].begin(), columns, s.SnapBondList[r].begin());
        std::copy_n(mol.BondAngles[r].begin(), columns, s.SnapBondAngles[r].begin());
    }
    s.SnapBondLength = FirstOf(mol.BondLength, columns);

    // The table is usable only with all 8 rows: the hydrogen in row 0 and up to seven acceptors
    // below it.
    const size_t hydrogens = CommonColumns(mol.HBondTable, 8, size_t(AtLeastZero(mol.NumHydrogen)));
    s.SnapNumHydrogen = int32_t(hydrogens);
    SizeTable(s.SnapHBondTable, 8, hydrogens);
    for (size_t r = 0; hydrogens > 0 && r < 8; ++r)
        std::copy_n(mol.HBondTable[r].begin(), hydrogens, s.SnapHBondTable[r].begin());
    return s;
}

std::vector<std::pair<int32_t, int32_t>> SnapshotHBondLines(const Snapshot& s) {
    std::vector<std::pair<int32_t, int32_t>> lines;
    // Turns a serial into an index, 1 becoming 0, with -1 for one that names no atom in the
    // snapshot.
    const auto atom = [&s](int32_t serial) { return serial >= 1 && serial <= s.SnapAtomCount ? serial - 1 : -1; };
    for (int32_t i = 0; i < s.SnapNumHydrogen; ++i) {
        const int32_t h = atom(s.SnapHBondTable[0][size_t(i)]);
        if (h < 0) continue;
        for (size_t j = 1; j <= 7; ++j) {
            const int32_t acceptor = s.SnapHBondTable[j][size_t(i)];
            // An empty entry is passed over without ending the column: hydrogen 4 with acceptors
            // 9, 0 and 12 gives the pairs (3, 8) and (3, 11) when the snapshot has at least 12
            // atoms.
            if (acceptor <= 0) continue;
            const int32_t a = atom(acceptor);
            if (a >= 0) lines.emplace_back(h, a);
        }
    }
    return lines;
}

int32_t SnapshotBondStart(const Snapshot& s, int32_t i) {
    // The limit is the number of columns, not SnapBondCount, so columns beyond the bonds in use
    // can be asked for too.
    if (i < 0 || i >= s.SnapMaxBond) return -1;
    const int32_t serial = s.SnapBondList[0][size_t(i)];
    return serial >= 1 && serial <= s.SnapAtomCount ? serial - 1 : -1;
}

}  // namespace vexel
