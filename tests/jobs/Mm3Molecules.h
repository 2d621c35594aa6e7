#pragma once
// Small molecules as the structure builder leaves them for the MM3 typing: symbols, serials 1 to
// n and the neighbour table ConRec with a column only for bonded atoms, partners ascending.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/ConRecColumns.h"
#include "model/Molecule.h"

namespace vexel::test {

struct Mm3Atom {
    std::string Symbol;
    double X = 0, Y = 0, Z = 0;
};

// Bonds are pairs of 1-based serials.
inline void SetMolecule(Molecule& mol, const std::vector<Mm3Atom>& atoms, const std::vector<std::pair<int, int>>& bonds) {
    const int n = static_cast<int>(atoms.size());
    mol.MaxAtmNum = n;
    mol.AtomSerial.clear();
    mol.AtomSymbol.clear();
    mol.AtomX.clear();
    mol.AtomY.clear();
    mol.AtomZ.clear();
    for (int i = 0; i < n; ++i) {
        mol.AtomSerial.push_back(i + 1);
        mol.AtomSymbol.push_back(atoms[static_cast<size_t>(i)].Symbol);
        mol.AtomX.push_back(atoms[static_cast<size_t>(i)].X);
        mol.AtomY.push_back(atoms[static_cast<size_t>(i)].Y);
        mol.AtomZ.push_back(atoms[static_cast<size_t>(i)].Z);
    }
    std::vector<std::vector<int32_t>> partners(static_cast<size_t>(n) + 1);
    for (const auto& [a, b] : bonds) {
        partners[static_cast<size_t>(a)].push_back(b);
        partners[static_cast<size_t>(b)].push_back(a);
    }
    SizeTable(mol.ConRec, 9, static_cast<size_t>(n));
    size_t column = 0;
    for (int s = 1; s <= n; ++s) {
        auto& p = partners[static_cast<size_t>(s)];
        if (p.empty()) continue;  // no column: the later columns move up
        std::sort(p.begin(), p.end());
        mol.ConRec[0][column] = s;
        for (size_t r = 0; r < p.size() && r < kConRecPartners; ++r) mol.ConRec[r + 1][column] = p[r];
        ++column;
    }
    mol.BondCount = static_cast<int32_t>(bonds.size());
    IndexConRecColumns(mol);
}

inline Molecule MakeMolecule(const std::vector<std::string>& symbols, const std::vector<std::pair<int, int>>& bonds) {
    std::vector<Mm3Atom> atoms;
    for (const std::string& s : symbols) atoms.push_back({s});
    Molecule mol;
    SetMolecule(mol, atoms, bonds);
    return mol;
}

}  // namespace vexel::test
