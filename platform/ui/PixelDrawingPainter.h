#pragma once
// Paints a core picture of whole pixels with QPainter.
#include <QWidget>

#include <functional>

#include "platform/PixelDrawing.h"

class QPainter;

namespace vexel {

// Fills the drawing's area with its background and draws its strokes with the painter's
// default pen width, each in its own colour, and its shapes between them in their order.
void PaintPixelDrawing(QPainter& painter, const PixelDrawing& drawing);

// A paint box that paints the core's picture, asked for afresh on every paint.
class PixelDrawingBox : public QWidget {
public:
    PixelDrawingBox(QWidget* parent, std::function<PixelDrawing()> picture)
        : QWidget(parent), picture_(std::move(picture)) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<PixelDrawing()> picture_;
};

}  // namespace vexel
