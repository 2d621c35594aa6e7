#pragma once
// The surface format every OpenGL view of the program asks for: a 2.1 compatibility context
// (the drawing is immediate mode), 24-bit depth, 8 bits per colour channel and alpha, double
// buffered.
#include <QSurfaceFormat>

#include <array>

namespace vexel {

QSurfaceFormat CompatibilitySurfaceFormat();

// The fixed set-up of a small side window's context (orbital multi-display, multi-file
// snapshot): depth test, lighting with lights 0 and 1 at the given positions fixed to the eye
// (white diffuse, specular 0.6), normalised normals, front shininess 120 and white specular.
// The window's context must be current.
void SetUpSideWindowLights(const std::array<float, 4>& l0Position, const std::array<float, 4>& l1Position);

}  // namespace vexel
