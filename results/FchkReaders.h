#pragma once
// The readers of Gaussian formatted checkpoint files (".fch", ".fchk"), started from Tools >
// Load Gaussian: "Formatted Checkpoint for IRC", "... for Trajectory" and "... for Geometry".
// Each reads, converts and counts every entry it needs before the model changes; a file that
// lacks one, or whose counts disagree, is refused with the model and the result sets kept.
#include <string>
#include <vector>

#include "results/ResultsContext.h"

namespace vexel {

// The IRC path: the model from the file's first point, the IRC set in the order of the
// reaction coordinate, and one structure file per point in ProgramDir + "PDB/IRCResults/".
void LoadGaussianFchkIRC(ResultsContext& rc);

// An ADMP or BOMD trajectory: the model from the first step, the trajectory set in file order.
void LoadGaussianFchkTrajectory(ResultsContext& rc);

// The current geometry of any checkpoint file as the model.
void LoadGaussianFchkGeometry(ResultsContext& rc);

// The 1-based rank of each value in ascending order; equal values keep the order of the file,
// so every rank is given once.
std::vector<int> StableRanks(const std::vector<double>& values);

}  // namespace vexel
