#include "platform/ui/PixelDrawingPainter.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QVector>

namespace vexel {

namespace {
QColor Rgb(int c) { return QColor((c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff); }
}  // namespace

void PaintPixelDrawing(QPainter& painter, const PixelDrawing& drawing) {
    painter.fillRect(0, 0, drawing.Width, drawing.Height, Rgb(drawing.Background));
    QVector<QPoint> points;
    for (const PixelStroke& s : drawing.Strokes) {
        painter.setPen(QPen(Rgb(s.Color)));
        points.resize(static_cast<qsizetype>(s.Points.size()));
        for (size_t i = 0; i < s.Points.size(); ++i) points[static_cast<qsizetype>(i)] = QPoint(s.Points[i].x, s.Points[i].y);
        if (points.size() == 1)
            painter.drawPoint(points[0]);
        else if (points.size() > 1)
            painter.drawPolyline(points.constData(), static_cast<int>(points.size()));
    }
}

void PixelDrawingBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintPixelDrawing(p, picture_());
}

}  // namespace vexel
