/*
 * Finds the neighbour table column that belongs to an atom's serial and reads partners from it.
 * IndexConRecColumns fills a serial-to-column map; OwnConRecColumn tries that map first and
 * confirms a hit against row 0, and OwnConRecEntry and OwnPartners both go through it. Rebuild the
 * map after changing ConRec or MaxAtmNum, or lookups may fall back to linear searches.
 */
#include "model/ConRecColumns.h"

#include <algorithm>

namespace vexel {

namespace {

// Row 0 holds the atom's serial and rows 1 to 8 its partners; a column of -1 for a smaller table
// lets callers index those rows unchecked.
bool HasRows(const Molecule& mol) { return mol.ConRec.size() >= 9; }

int SearchColumn(const Molecule& mol, int32_t serial) {
    const std::vector<int32_t>& row0 = mol.ConRec[0];
    const auto it = std::find(row0.begin(), row0.end(), serial);
    return it == row0.end() ? -1 : static_cast<int>(it - row0.begin());
}

}  // namespace

void IndexConRecColumns(Molecule& mol) {
    const size_t atoms = static_cast<size_t>(std::max(mol.MaxAtmNum, 0));
    // Slot 0 stays unused so a serial is its own index: MaxAtmNum 3 gives four slots.
    mol.OwnConRecColumn.assign(atoms + 1, -1);
    if (mol.ConRec.empty()) return;
    const std::vector<int32_t>& row0 = mol.ConRec[0];
    for (size_t c = 0; c < row0.size(); ++c) {
        const int32_t serial = row0[c];
        if (serial >= 1 && static_cast<size_t>(serial) <= atoms && mol.OwnConRecColumn[static_cast<size_t>(serial)] < 0)
            mol.OwnConRecColumn[static_cast<size_t>(serial)] = static_cast<int32_t>(c);
    }
}

int OwnConRecColumn(const Molecule& mol, int32_t serial) {
    // Unused columns hold 0 in row 0, so a search for serial 0 would match one of them.
    if (serial <= 0 || !HasRows(mol)) return -1;
    const std::vector<int32_t>& row0 = mol.ConRec[0];
    const size_t s = static_cast<size_t>(serial);
    if (s < mol.OwnConRecColumn.size()) {
        const int32_t c = mol.OwnConRecColumn[s];
        if (c >= 0 && static_cast<size_t>(c) < row0.size() && row0[static_cast<size_t>(c)] == serial) return c;
    }
    // No column, or an index that an edit of the table in place has left behind: ask the table.
    return SearchColumn(mol, serial);
}

int32_t OwnConRecEntry(const Molecule& mol, int32_t serial, int row) {
    if (row < 0 || row > 8) return 0;
    const int c = OwnConRecColumn(mol, serial);
    if (c < 0 || static_cast<size_t>(c) >= mol.ConRec[static_cast<size_t>(row)].size()) return 0;
    return mol.ConRec[static_cast<size_t>(row)][static_cast<size_t>(c)];
}

std::vector<bool> SerialsWithColumn(const Molecule& mol) {
    const size_t atoms = static_cast<size_t>(std::max(mol.MaxAtmNum, 0));
    std::vector<bool> has(atoms + 1, false);
    if (mol.ConRec.empty()) return has;
    for (const int32_t serial : mol.ConRec[0])
        if (serial >= 1 && static_cast<size_t>(serial) <= atoms) has[static_cast<size_t>(serial)] = true;
    return has;
}

std::vector<int32_t> OwnPartners(const Molecule& mol, int32_t serial) {
    std::vector<int32_t> partners;
    const int c = OwnConRecColumn(mol, serial);
    if (c < 0) return partners;
    for (size_t row = 1; row <= 8; ++row) {
        const std::vector<int32_t>& r = mol.ConRec[row];
        // Partners are packed from row 1, so 4, 9, 0 yields two.
        if (static_cast<size_t>(c) >= r.size() || r[static_cast<size_t>(c)] == 0) break;
        partners.push_back(r[static_cast<size_t>(c)]);
    }
    return partners;
}

}  // namespace vexel
