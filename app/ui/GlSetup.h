#pragma once
// The surface format every OpenGL view of the program asks for: a 2.1 compatibility context
// (the drawing is immediate mode), 24-bit depth, 8 bits per colour channel and alpha, double
// buffered.
#include <QSurfaceFormat>

namespace vexel {

QSurfaceFormat CompatibilitySurfaceFormat();

}  // namespace vexel
