#pragma once
// Tools > Viewers > "Nornal Mode Vib. Viewer" and the four launchers of the normal-mode and
// MOPAC output readers. The viewer window and those readers belong to later parts of the
// program and are reached through hooks; an empty hook says so in the Worksheet.
#include <string>

#include "results/NormalModeFrames.h"
#include "results/ResultsContext.h"

namespace vexel {

// What the viewer shows when it opens.
struct NormalModeViewerPreset {
    int ScrollBar1Min = 1, ScrollBar1Max = 1, ScrollBar1Position = 1;  // mode
    std::string Edit1 = "1";
    int ScrollBar2Position = 7;  // frames per half cycle
    std::string Edit2 = "15";
    std::string Edit3, Edit4, Edit5, Edit7;  // frequency, IR intensity, Raman activity, VCD
    bool Button5Enabled = false;             // "Open ( IR / Raman / VCD ) Spectrum Window"
    std::string Label7 = "(Debye**2/AMU-Angstrom**2)";
    std::string Label9 = "--- Rotations and translations are included. ---";
    double VibAmplitude = 1.0;
};

// The preset from the vibration data: the first mode's values, "No data" without any mode
// (the mode slider then ranges over 1 alone).
NormalModeViewerPreset MakeNormalModeViewerPreset(const VibrationData& vib);

// Opens the viewer through the hook with the preset, sets VibViewerOpen and disables the two
// items that would open a second one. The caller has ended and disabled the edit modes.
// Without the window: a Worksheet line, and nothing changes.
void OpenNormalModeViewer(ResultsContext& rc);

// The viewer's "Calculate animation frames": the frames of the request into the session
// (AnimFrameX/Y/Z, VibFrameBondLength, VibFrameBondAngles, VibFrameCount), the arrows into
// arrows. A request the model and the modes cannot serve is refused with a Worksheet line and
// changes nothing.
bool CalculateAnimationFrames(ResultsContext& rc, const AnimationRequest& request, AnimationFrames& arrows);

// Tools > Load Gaussian > "Output for Normal Mode Vib.": closes an open viewer, then the reader.
void GaussianNormalModeVibViewer1Click(ResultsContext& rc);
// Tools > Load MOPAC > "Output for Normal Mode Vibration".
void LoadMOPACOutputforNormalModeVib1Click(ResultsContext& rc);
// Tools > Load MOPAC > "Output for Optimized Geometry and MO": the dialog, then the MOPAC reader
// (the session's hook) with MopacJobLaunched cleared.
void LoadMOPACOutputforOptimizedGeometry1Click(ResultsContext& rc);
// Tools > Load MOPAC > "Output for Reaction Path": the dialog; the reader does nothing.
void LoadMOPACOutputforReactionPath1Click(ResultsContext& rc);

}  // namespace vexel
