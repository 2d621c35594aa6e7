/*
 * Paints a drawing in one pass: background first, then the shapes in order, with the strokes due
 * before each shape drawn ahead of it and the rest at the end. Filled shapes take a solid colour
 * or an 8 by 8 pattern brush made once per paint. Texts go through images cached across paints,
 * and the font last set is tracked for the length of one paint, which holds because strokes and
 * other shapes change only pen and brush.
 */
#include "platform/ui/PixelDrawingPainter.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QTransform>
#include <QVector>

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>

namespace vexel {

namespace {
// Red is in the high byte of the low 24 bits: 0xFF8000 gives 255, 128, 0. Higher bits are ignored.
QColor Rgb(int c) { return QColor((c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff); }

// points is the caller's scratch buffer, resized for each stroke; a stroke without points draws
// nothing.
void PaintStroke(QPainter& painter, const PixelStroke& s, QVector<QPoint>& points) {
    painter.setPen(QPen(Rgb(s.Color)));
    points.resize(static_cast<qsizetype>(s.Points.size()));
    for (size_t i = 0; i < s.Points.size(); ++i) points[static_cast<qsizetype>(i)] = QPoint(s.Points[i].x, s.Points[i].y);
    if (points.size() == 1)
        painter.drawPoint(points[0]);
    else if (points.size() > 1)
        painter.drawPolyline(points.constData(), static_cast<int>(points.size()));
}

// Pixels run row by row: x 3, y 2 is index 19.
QImage PatternImage(const PixelPattern& p) {
    QImage img(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) img.setPixel(x, y, Rgb(p.Pixels[y * 8 + x]).rgb());
    return img;
}

// The painter's font and text state, set only when a text asks for another one.
struct TextState {
    // Differs from a real font height, so the first text sets the font.
    int height = -1;
    bool bold = false;
    int ascent = 0;
};

// A text as drawn on its white cell, kept for the next paints: a chart of thousands of columns
// writes the same names on every paint, and turning a text costs more than copying its pixels.
QImage TextImage(const PixelShape& s, TextState& t, QPainter& painter) {
    // All that changes the pixels, but not the position, so equal labels share one image.
    struct Key {
        std::string text;
        int height, color;
        bool bold, upward;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<std::string>()(k.text) ^ (static_cast<size_t>(k.height) << 1) ^
                   (static_cast<size_t>(k.color) << 8) ^ (k.bold ? 0x9e3779b9u : 0u) ^ (k.upward ? 0x7f4a7c15u : 0u);
        }
    };
    static std::unordered_map<Key, QImage, KeyHash> cache;
    Key key{s.Text, s.FontHeight, s.Color, s.Bold, s.Upward};
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    // Bounds the memory by starting over; images already returned by value stay valid.
    if (cache.size() > 20000) cache.clear();
    const QString text = QString::fromLatin1(s.Text.c_str());
    // Measured with the painter's current font, so PaintText must set it before calling. A side of
    // at least 1 keeps the image from being null.
    const QFontMetrics metrics = painter.fontMetrics();
    const int width = std::max(metrics.horizontalAdvance(text), 1), height = std::max(metrics.height(), 1);
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setFont(painter.font());
        p.setPen(QPen(Rgb(s.Color)));
        // drawText takes the baseline, so the ascent puts the top of the text at row 0.
        p.drawText(QPoint(0, t.ascent), text);
    }
    // A quarter turn counterclockwise: a 40 by 12 image becomes 12 by 40.
    if (s.Upward) img = img.transformed(QTransform().rotate(-90));
    return cache.emplace(std::move(key), img).first->second;
}

void PaintText(QPainter& painter, const PixelShape& s, TextState& t) {
    if (s.Text.empty()) return;
    if (s.FontHeight != t.height || s.Bold != t.bold) {
        QFont font("Arial");
        font.setPixelSize(s.FontHeight);
        font.setBold(s.Bold);
        painter.setFont(font);
        t.height = s.FontHeight;
        t.bold = s.Bold;
        t.ascent = painter.fontMetrics().ascent();
    }
    const QImage img = TextImage(s, t, painter);
    // Upward text runs up from its point over the strip to the right of it.
    painter.drawImage(QPoint(s.Left, s.Upward ? s.Top - img.height() : s.Top), img);
}

void PaintShape(QPainter& painter, const PixelShape& s, const std::vector<QBrush>& patterns, TextState& text) {
    if (s.What == PixelShape::Kind::Text) {
        PaintText(painter, s, text);
        return;
    }
    // The corners may come in either order; the right and bottom edges are exclusive, and an area
    // without width or height draws nothing.
    const int x0 = std::min(s.Left, s.Right), x1 = std::max(s.Left, s.Right);
    const int y0 = std::min(s.Top, s.Bottom), y1 = std::max(s.Top, s.Bottom);
    if (x1 <= x0 || y1 <= y0) return;
    const QRect area(x0, y0, x1 - x0, y1 - y0);
    if (s.What == PixelShape::Kind::Frame) {
        painter.setPen(QPen(Rgb(s.Color)));
        painter.setBrush(Qt::NoBrush);
        // An outline covers one pixel more than its rectangle's size. For Left 10 and Right 20 the
        // fill covers 10 to 19, and the shortened rectangle keeps the outline there too.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        return;
    }
    // An index outside the patterns falls back to the plain colour.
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
    TextState text;
    for (const PixelShape& shape : drawing.Shapes) {
        // StrokesBefore counts from the drawing's first stroke and next never goes back: with 2
        // and then 5, strokes 0 and 1 precede the first shape, 2 to 4 the second.
        for (; next < shape.StrokesBefore && next < drawing.Strokes.size(); ++next)
            PaintStroke(painter, drawing.Strokes[next], points);
        PaintShape(painter, shape, patterns, text);
    }
    for (; next < drawing.Strokes.size(); ++next) PaintStroke(painter, drawing.Strokes[next], points);
}

void PixelDrawingBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintPixelDrawing(p, picture_());
}

}  // namespace vexel
