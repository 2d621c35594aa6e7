#pragma once
// The surface format every OpenGL view of the program asks for: a 2.1 compatibility context
// (the drawing is immediate mode), 24-bit depth, 8 bits per colour channel and alpha, double
// buffered.
#include <QSurfaceFormat>

#include <array>

namespace vexel {

QSurfaceFormat CompatibilitySurfaceFormat();

// The lit set-up of the small OpenGL windows (orbital multi-display, multi-file snapshots, local
// structure viewers, the OpenGL test window), in the current context: depth test, lights 0 and 1
// at the given positions with white diffuse and grey (0.6) specular light, set with the
// model-view matrix at identity (so they stay fixed to the eye), normalised normals, shininess 120
// and white specular on both faces.
void SetUpWindowLights(const std::array<float, 4>& l0Position, const std::array<float, 4>& l1Position);

}  // namespace vexel
