#pragma once
// The state a whole-model geometry command works on: the edit world and the geometry state,
// with helpers that read the model as the tests compare it.
#include <cmath>
#include <string>
#include <vector>

#include "edit/GeometryState.h"
#include "tests/edit/EditWorld.h"

namespace vexel::test {

struct GeometryWorld : EditWorld {
    GeometryState geometry;
    GeometryContext Geo() { return GeometryContext{EditWorld::Context(), geometry}; }
};

struct Xyz {
    double x, y, z;
};

inline Xyz AtomAt(const Molecule& mol, size_t i) { return {mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i]}; }
inline Xyz InputAt(const Molecule& mol, size_t i) { return {mol.InputX[i], mol.InputY[i], mol.InputZ[i]}; }

inline double Distance(const Xyz& a, const Xyz& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// Lines of the Worksheet equal to line.
inline int LogCount(const Log& log, const std::string& line) {
    int n = 0;
    for (const std::string& e : log.Entries()) n += e == line;
    return n;
}

}  // namespace vexel::test
