#pragma once
// Paints a core picture of whole pixels with QPainter.
#include "platform/PixelDrawing.h"

class QPainter;

namespace vexel {

// Fills the drawing's area with its background and draws its strokes with the painter's
// default pen width, each in its own colour, and its shapes between them in their order.
void PaintPixelDrawing(QPainter& painter, const PixelDrawing& drawing);

}  // namespace vexel
