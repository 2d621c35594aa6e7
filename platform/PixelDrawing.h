#pragma once
// A picture in whole pixels, made of coloured polylines on a plain background: what a chart of
// the core (a spectrum, a column chart) hands its window, which paints it unchanged. Tests read
// the strokes instead of the screen.
#include <vector>

namespace vexel {

struct PixelPoint {
    int x = 0, y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// One polyline (two points: a line) in one colour (0xRRGGBB).
struct PixelStroke {
    int Color = 0;
    std::vector<PixelPoint> Points;
};

struct PixelDrawing {
    int Width = 0, Height = 0;
    int Background = 0xFFFFFF;
    std::vector<PixelStroke> Strokes;  // in drawing order

    void Line(int x0, int y0, int x1, int y1, int color = 0) { Strokes.push_back({color, {{x0, y0}, {x1, y1}}}); }
    // A new, empty polyline to fill.
    PixelStroke& Polyline(int color = 0) {
        Strokes.push_back({color, {}});
        return Strokes.back();
    }
};

}  // namespace vexel
