#pragma once
// A model given by its bond graph: atoms 1 to n with the neighbour table packed as the structure
// builder packs it (a column per atom with bonds, in serial order, partners ascending), so the
// group walks can be checked on any graph without a structure file.
#include <algorithm>
#include <utility>
#include <vector>

#include "model/ConRecColumns.h"
#include "model/Molecule.h"

namespace vexel::test {

inline void SetGraph(Molecule& mol, int n, const std::vector<std::pair<int, int>>& bonds) {
    std::vector<std::vector<int32_t>> partners(static_cast<size_t>(n) + 1);
    for (auto [a, b] : bonds) {
        partners[static_cast<size_t>(a)].push_back(b);
        partners[static_cast<size_t>(b)].push_back(a);
    }
    mol.MaxAtmNum = n;
    mol.AtomSerial.resize(static_cast<size_t>(n));
    mol.AtomSymbol.assign(static_cast<size_t>(n), "C");
    mol.AtomX.resize(static_cast<size_t>(n), 0.0);
    mol.AtomY.resize(static_cast<size_t>(n), 0.0);
    mol.AtomZ.resize(static_cast<size_t>(n), 0.0);
    SizeTable(mol.ConRec, 9, static_cast<size_t>(n));
    size_t column = 0;
    for (int s = 1; s <= n; ++s) {
        mol.AtomSerial[static_cast<size_t>(s - 1)] = s;
        std::vector<int32_t>& p = partners[static_cast<size_t>(s)];
        if (p.empty()) continue;
        std::sort(p.begin(), p.end());
        mol.ConRec[0][column] = s;
        for (size_t r = 0; r < p.size() && r < 8; ++r) mol.ConRec[r + 1][column] = p[r];
        ++column;
    }
    IndexConRecColumns(mol);
}

}  // namespace vexel::test
