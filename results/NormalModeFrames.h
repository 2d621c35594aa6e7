#pragma once
// The normal-mode animation, computed once per request: the coordinates of every atom in every
// frame, the length and orientation of every bond in every frame, and one displacement arrow
// per atom, so that the main view shows a frame by index only.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "model/Molecule.h"
#include "results/VibrationData.h"

namespace vexel {

struct AnimationRequest {
    int VibMode = 1;          // 1-based mode number
    int VibFrameCount = 15;   // odd: twice the frames slider plus one
    double VibAmplitude = 1;  // displacement factor
};

struct AnimationFrames {
    std::vector<std::vector<double>> AnimFrameX, AnimFrameY, AnimFrameZ;  // [frame][atom]
    std::vector<std::vector<double>> VibFrameBondLength;                   // [frame][bond]
    std::vector<std::array<std::vector<double>, 2>> VibFrameBondAngles;    // [frame][row][bond]
    TDirectionalAngle ModeArrowAngles;  // [2][atom]: angle from the z axis, azimuth (degrees)
    std::vector<double> VibArrowLength, VibArrowEndX, VibArrowEndY, VibArrowEndZ;  // [atom]
};

// The two orientation angles of a direction in degrees: from the z axis, and the azimuth about
// z (negative for dy < 0); a zero length or zero xy length is taken as 0.0001 in the division.
void DirectionAngles(double dx, double dy, double dz, double& fromZ, double& azimuth);

// The bytes the frames of this request take for the model's atoms and bonds.
size_t AnimationBytes(int frameCount, int atoms, int bonds);

// Whether that many bytes may be allocated (half the physical memory at most); otherwise the
// message says so.
bool AnimationMemoryFits(size_t bytes, std::string& problem);

// One step of the back-and-forth animation: 0, 1, ..., n - 1, n - 2, ..., 1, 0, 1, ... without
// repeating an end frame. An animation of a single frame (or none) stays on frame 0 instead of
// stepping past its end; an index outside the frames is left alone.
void StepAnimationFrame(int& animFrameIndex, bool& backward, int vibFrameCount);

// Replaces out with the frames of the request. Checks first that the mode exists, that its
// displacement arrays and the model's coordinates hold MaxAtmNum atoms, that every bond names
// atoms of the model and that the frames fit in memory; otherwise returns false with problem
// set and out unchanged.
bool MakeAnimationFrames(const Molecule& mol, const VibrationData& vib, const AnimationRequest& request,
                         AnimationFrames& out, std::string& problem);

}  // namespace vexel
