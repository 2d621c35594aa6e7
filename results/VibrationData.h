#pragma once
// The normal modes last read: frequencies, intensities and displacement vectors, for the
// normal-mode viewer. A reader replaces the whole set or leaves it as it was.
#include <vector>

namespace vexel {

struct VibrationData {
    std::vector<double> VibFreq;                    // cm-1, one per mode
    std::vector<std::vector<double>> VibDispX, VibDispY, VibDispZ;  // [mode][atom]
    bool VibExcludesRotTrans = false;               // cleared: translations and rotations included
    std::vector<double> VibIRInt;                   // one per mode, may be empty
    std::vector<double> VibRamanAct;                // empty when the output has no Raman data
    std::vector<double> VibVCDRot;                  // rotational strengths, may be empty
    std::vector<double> NormalModeAtomValues;       // one per atom; the ELG local-mode reader zeros it
    bool VibViewerOpen = false;                     // the Normal Mode of Vibration Viewer
    bool operator==(const VibrationData&) const = default;
};

}  // namespace vexel
