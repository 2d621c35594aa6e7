#pragma once
// The bonds of the model measured in one frame of a path (an IRC point, a PES scan point):
// the length of every bond and the two angles (degrees) that turn the z axis onto it, as the
// model's own BondAngles hold them.
#include <array>
#include <vector>

#include "model/Molecule.h"

namespace vexel {

// For bond b of the model with atoms p < q: d = position of q minus position of p; length
// |d|; theta = arccos(dz / |d|), phi = arccos(dx / sqrt(dx^2 + dy^2)), negated when dy < 0,
// with 0.0001 in place of a zero length. X, Y, Z hold the frame's coordinates by atom.
void MeasureFrameBonds(const Molecule& mol, const std::vector<double>& X, const std::vector<double>& Y,
                       const std::vector<double>& Z, std::vector<double>& length,
                       std::array<std::vector<double>, 2>& angles);

}  // namespace vexel
