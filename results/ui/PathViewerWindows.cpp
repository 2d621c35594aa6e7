/*
 * Closes whichever path viewers are still open, and paints a picture into a plain widget. The
 * picture is fetched from its source at every paint, so after a change of state an update() is
 * enough to show it.
 */
#include "results/ui/PathViewerWindows.h"

#include <QPainter>
#include <QPaintEvent>

#include "platform/ui/PixelDrawingPainter.h"

namespace vexel {

void PathViewerWindows::CloseAll() {
    // Each closes through its own closing; their plots go with them.
    if (Form27) Form27->close();
    if (Form50) Form50->close();
    if (Form157) Form157->close();
    if (Form87) Form87->close();
    if (Form100) Form100->close();
}

PixelBox::PixelBox(QWidget* parent, const char* name, int width, int height, std::function<PixelDrawing()> source)
    : QWidget(parent), source_(std::move(source)) {
    setObjectName(name);
    setFixedSize(width, height);
}

void PixelBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    PaintPixelDrawing(painter, source_());
}

}  // namespace vexel
