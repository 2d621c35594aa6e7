#pragma once
// A picture in whole pixels, made of coloured polylines on a plain background: what a chart of
// the core (a spectrum, a column chart) hands its window, which paints it unchanged. Tests read
// the strokes instead of the screen.
#include <cstddef>
#include <string>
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

// An 8 x 8 brush, its pixels (0xRRGGBB) row by row from the top left; a filled area repeats it
// from the picture's origin.
struct PixelPattern {
    int Pixels[64] = {};
};

// A filled or framed rectangle, or a text, painted after the first StrokesBefore strokes.
struct PixelShape {
    enum class Kind { Box, Frame, Text };
    Kind What = Kind::Box;
    size_t StrokesBefore = 0;
    // Box and Frame: the corners as given (either order); the area covers Left .. Right - 1 and
    // Top .. Bottom - 1 of the normalised corners. A Box is filled with Color (or the picture's
    // pattern Pattern) and outlined in black; a Frame is a 1-pixel outline in Color.
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Color = 0;
    int Pattern = -1;
    // Text: its first character cell's top left at (Left, Top), in Color on a white cell
    // background, Arial of FontHeight pixels; Upward turns it by 90 degrees, so that it runs up
    // from (Left, Top) over the strip to the right of that point.
    std::string Text;
    int FontHeight = 12;
    bool Bold = false, Upward = false;
};

struct PixelDrawing {
    int Width = 0, Height = 0;
    int Background = 0xFFFFFF;
    std::vector<PixelStroke> Strokes;  // in drawing order
    std::vector<PixelShape> Shapes;    // in drawing order, each after its StrokesBefore strokes
    std::vector<PixelPattern> Patterns;

    void Line(int x0, int y0, int x1, int y1, int color = 0) { Strokes.push_back({color, {{x0, y0}, {x1, y1}}}); }
    // A new, empty polyline to fill.
    PixelStroke& Polyline(int color = 0) {
        Strokes.push_back({color, {}});
        return Strokes.back();
    }
    void Box(int x0, int y0, int x1, int y1, int color, int pattern = -1) {
        PixelShape s;
        s.StrokesBefore = Strokes.size();
        s.Left = x0, s.Top = y0, s.Right = x1, s.Bottom = y1, s.Color = color, s.Pattern = pattern;
        Shapes.push_back(std::move(s));
    }
    void Frame(int x0, int y0, int x1, int y1, int color) {
        Box(x0, y0, x1, y1, color);
        Shapes.back().What = PixelShape::Kind::Frame;
    }
    PixelShape& Text(int x, int y, std::string text, int color = 0) {
        PixelShape s;
        s.What = PixelShape::Kind::Text;
        s.StrokesBefore = Strokes.size();
        s.Left = x, s.Top = y, s.Color = color, s.Text = std::move(text);
        Shapes.push_back(std::move(s));
        return Shapes.back();
    }
};

}  // namespace vexel
