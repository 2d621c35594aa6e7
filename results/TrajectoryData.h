#pragma once
// An ADMP or BOMD trajectory read from a Gaussian formatted checkpoint file: per step the
// geometry, the bonds of the model (built from the first step) measured in it, and the time
// and energies the run printed. Steps stay in the order of the file.
#include <array>
#include <cstdint>
#include <vector>

namespace vexel {

struct TrajectoryData {
    int32_t TrajStepCount = 0;
    int32_t TrajCurrentStep = 0;                            // the step the viewer shows, 0-based
    std::vector<std::vector<double>> TrajX, TrajY, TrajZ;   // [step][atom], Angstrom
    std::vector<std::vector<double>> TrajBondLength;        // [step][bond]
    std::vector<std::array<std::vector<double>, 2>> TrajBondAngles;  // [step][theta, phi][bond], degrees
    std::vector<double> TrajTime;  // [step] femtoseconds, as the file holds it
    std::vector<double> TrajNKE;   // [step] nuclear kinetic energy
    std::vector<double> TrajEKE;   // [step] electronic kinetic energy
    std::vector<double> TrajPE;    // [step] potential energy
    std::vector<double> TrajTE;    // [step] total energy
    bool operator==(const TrajectoryData&) const = default;
};

}  // namespace vexel
