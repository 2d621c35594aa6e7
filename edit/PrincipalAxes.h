#pragma once
// "by Performing Principal Axes Transformation of Inertia Moment": moves the centre of mass of
// the model to the origin and turns the model so that its principal axes of inertia become the
// x, y and z axes, with the masses of the most abundant isotopes. Logs the tensor, the Jacobi
// iterations, the eigenvalues and the turn; writes "PAT_1.xyz" and "PAT_2.xyz" into the current
// folder; leaves a full-precision copy of the result for the XYZ writer.
#include <string>

#include "edit/GeometryState.h"

namespace vexel {

// The mass (u) of the most abundant isotope of an element, from hydrogen to radon: a one-letter
// symbol in capitals ("H"), a two-letter symbol in mixed case or capitals ("He", "HE"). Every
// other symbol ("Du", "X", "D", "he") weighs 0.
double IsotopeMass(const std::string& symbol);

// The Jacobi diagonalisation of the tensor in state.inertia (largest off-diagonal element as
// pivot, at most 500 passes), logged; leaves Alpha, Beta, Gamma and InertiaEigenvectors.
void JacobiDiagonalize3(GeometryContext& ctx);

// The transformation. Refused, with the model, the exact coordinate sets, the pivot and the undo
// copy left as they were, when no atom has a mass or two eigenvalues are equal (no unique axes).
// The exact coordinate sets are turned with the model.
void TransformToPrincipalAxes(GeometryContext& ctx);

// The menu command: nothing without atoms.
void ToPrincipalAxesClick(GeometryContext& ctx);

}  // namespace vexel
