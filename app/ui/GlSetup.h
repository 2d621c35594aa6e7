#pragma once
// The surface format every OpenGL view of the program asks for: a 2.1 compatibility context
// (the drawing is immediate mode), 24-bit depth, 8 bits per colour channel and alpha, double
// buffered.
#include <QSurfaceFormat>

#include "settings/Settings.h"

namespace vexel {

QSurfaceFormat CompatibilitySurfaceFormat();

// The lit set-up of the small OpenGL windows, in the current context: depth test, lights 0 and 1
// at L0Position and L1Position with white diffuse and grey specular light, set with the
// model-view matrix at identity (so they stay fixed to the eye), shininess 120 on both faces.
void SetUpWindowLights(const Settings& s);

}  // namespace vexel
