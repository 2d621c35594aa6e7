#pragma once
// What the Gaussian output reader keeps between loads: the lines of the output, the program
// generation, the dipole moment and the folder of the next Gaussian dialog. The step lists of
// an optimisation are the shared ones of the optimisation history (GamessResults).
#include <string>

#include "platform/StringList.h"
#include "results/GamessResults.h"

namespace vexel {

struct GaussianResults {
    TStringList GaussianOutLines;   // the whole output, CR stripped; kept after the read
    // Set by a reader that has read CurrentFileName into GaussianOutLines just before it calls
    // LoadGaussian, which then takes them instead of reading again.
    bool LinesReadAhead = false;
    bool IsGaussian09Plus = false;  // Gaussian 09 or 16
    bool IsGaussian90or94 = false;  // Gaussian 90 or 94 (older table columns)

    // Valid while SessionState::DipoleReady; the origin stays at 0 for Gaussian outputs.
    DipoleMoment Dipole;

    // The folder of the last output opened; the window layer keeps it as the setting
    // CurrDirGaussian. Empty when no file was opened.
    std::string CurrDirGaussian;
    // Likewise the folder of the last cube file opened (the setting CurrDirGaussianScr).
    std::string CurrDirGaussianScr;

    // Whether the last read replaced the model (the window layer then takes the dipole).
    bool ModelBuilt = false;
    bool operator==(const GaussianResults&) const = default;
};

}  // namespace vexel
