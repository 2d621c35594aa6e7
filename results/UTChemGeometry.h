#pragma once
// The coordinates of the last UTChem atom file exactly as written, for the UTChem input
// window, which writes them back unchanged while SessionState::FromUTChemOutput is set.
#include <vector>

namespace vexel {

struct UTChemGeometry {
    std::vector<double> UTChemAtomX, UTChemAtomY, UTChemAtomZ;
    bool operator==(const UTChemGeometry&) const = default;
};

}  // namespace vexel
