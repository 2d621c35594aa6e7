#pragma once
// A model of bare atoms (symbol and Angstrom coordinates), for tests of steps that read only the
// per-atom arrays.
#include <cstdint>
#include <vector>

#include "model/Molecule.h"

namespace vexel::test {

struct PlacedAtom {
    const char* Symbol;
    double X, Y, Z;
};

inline Molecule ModelOfAtoms(const std::vector<PlacedAtom>& atoms) {
    Molecule m;
    m.MaxAtmNum = static_cast<int32_t>(atoms.size());
    for (const PlacedAtom& a : atoms) {
        m.AtomSymbol.emplace_back(a.Symbol);
        m.AtomX.push_back(a.X);
        m.AtomY.push_back(a.Y);
        m.AtomZ.push_back(a.Z);
    }
    return m;
}

}  // namespace vexel::test
