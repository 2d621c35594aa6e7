#include "platform/ui/PixelDrawingPainter.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QVector>

#include <algorithm>

namespace vexel {

namespace {
QColor Rgb(int c) { return QColor((c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff); }

void PaintStroke(QPainter& painter, const PixelStroke& s, QVector<QPoint>& points) {
    painter.setPen(QPen(Rgb(s.Color)));
    points.resize(static_cast<qsizetype>(s.Points.size()));
    for (size_t i = 0; i < s.Points.size(); ++i) points[static_cast<qsizetype>(i)] = QPoint(s.Points[i].x, s.Points[i].y);
    if (points.size() == 1)
        painter.drawPoint(points[0]);
    else if (points.size() > 1)
        painter.drawPolyline(points.constData(), static_cast<int>(points.size()));
}

QImage PatternImage(const PixelPattern& p) {
    QImage img(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) img.setPixel(x, y, Rgb(p.Pixels[y * 8 + x]).rgb());
    return img;
}

void PaintShape(QPainter& painter, const PixelShape& s, const std::vector<QBrush>& patterns) {
    if (s.What == PixelShape::Kind::Text) {
        QFont font("Arial");
        font.setPixelSize(s.FontHeight);
        font.setBold(s.Bold);
        painter.setFont(font);
        painter.setPen(QPen(Rgb(s.Color)));
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(QBrush(Qt::white));
        const QString text = QString::fromLatin1(s.Text.c_str());
        painter.save();
        painter.translate(s.Left, s.Top);
        if (s.Upward) painter.rotate(-90);
        painter.drawText(QRect(0, 0, 4096, 4 * s.FontHeight), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        painter.restore();
        painter.setBackgroundMode(Qt::TransparentMode);
        return;
    }
    const int x0 = std::min(s.Left, s.Right), x1 = std::max(s.Left, s.Right);
    const int y0 = std::min(s.Top, s.Bottom), y1 = std::max(s.Top, s.Bottom);
    if (x1 <= x0 || y1 <= y0) return;
    const QRect area(x0, y0, x1 - x0, y1 - y0);
    if (s.What == PixelShape::Kind::Frame) {
        painter.setPen(QPen(Rgb(s.Color)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        return;
    }
    if (s.Pattern >= 0 && static_cast<size_t>(s.Pattern) < patterns.size())
        painter.fillRect(area, patterns[static_cast<size_t>(s.Pattern)]);
    else
        painter.fillRect(area, Rgb(s.Color));
    painter.setPen(QPen(Qt::black));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
}

}  // namespace

void PaintPixelDrawing(QPainter& painter, const PixelDrawing& drawing) {
    painter.fillRect(0, 0, drawing.Width, drawing.Height, Rgb(drawing.Background));
    std::vector<QBrush> patterns;
    for (const PixelPattern& p : drawing.Patterns) patterns.emplace_back(PatternImage(p));
    QVector<QPoint> points;
    size_t next = 0;
    for (const PixelShape& shape : drawing.Shapes) {
        for (; next < shape.StrokesBefore && next < drawing.Strokes.size(); ++next)
            PaintStroke(painter, drawing.Strokes[next], points);
        PaintShape(painter, shape, patterns);
    }
    for (; next < drawing.Strokes.size(); ++next) PaintStroke(painter, drawing.Strokes[next], points);
}

}  // namespace vexel
