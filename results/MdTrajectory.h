#pragma once
// A GAMESS molecular-dynamics trajectory (".trj"): per point the energies, time and
// temperature of its header, the coordinates, and the bonds of the model built from that
// point alone (bonds form and break along the run).
#include <array>
#include <cstdint>
#include <vector>

namespace vexel {

struct MdTrajectory {
    int32_t MdStepCount = 0;
    int32_t MdCurrentStep = 0;  // the point the viewer shows, 0-based
    int32_t MdAtomCount = 0;    // atoms of every point
    std::vector<double> MdPotential, MdKinetic, MdTime, MdTemperature;  // [point]
    std::vector<std::vector<double>> MdX, MdY, MdZ;                     // [point][atom], as read
    std::vector<int32_t> MdBondCount;                                   // [point]
    // [point][row][bond]: rows 0 and 1 of the point's BondList (serials), sized MdBondCount[point]
    std::vector<std::array<std::vector<int32_t>, 2>> MdBondList;
    std::vector<std::vector<double>> MdBondLength;                      // [point][bond]
    std::vector<std::array<std::vector<double>, 2>> MdBondAngles;       // [point][theta, phi][bond]
    bool operator==(const MdTrajectory&) const = default;
};

}  // namespace vexel
