#pragma once
// Utilities > Geometric Comparison: the least-squares superposition of the second molecule onto
// the first by the quaternion method, and the root-mean-square deviation of the two. Atom i of
// the first molecule (i below FirstMaxAtmNum) is paired with atom FirstMaxAtmNum + i; every atom
// counts with weight 1. Both need two molecules of one size and do nothing otherwise.
#include "edit/GeometryState.h"

namespace vexel {

// Two molecules of equal size are on show.
bool HasTwoMoleculesOfOneSize(const Molecule& mol);

// The deviation of the paired atoms where they are now (0 without two molecules of one size).
double PairedRmsd(const Molecule& mol);

// One Jacobi rotation of state.fit.PP at (p, q), accumulated in state.fit.TTT.
void JacobiDiagonalize4(GeometryContext& ctx, int p, int q);

// "RMS Fit by Quaternion Method": turns and moves the second molecule as a rigid body onto the
// first. Everything goes to the Worksheet; without convergence nothing moves.
void RmsFitByQuaternion(GeometryContext& ctx);
void LeastSquaresFit1Click(GeometryContext& ctx);

// "Calculate RMSD": logs the deviation of the current positions.
void CalculateRMSD1Click(GeometryContext& ctx);

}  // namespace vexel
