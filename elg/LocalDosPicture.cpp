#include "elg/LocalDosPicture.h"

#include <algorithm>
#include <cmath>

#include "platform/Text.h"

namespace vexel {

namespace {

// A vertical or horizontal line from (x0, y0) towards (x1, y1), its end pixel left out.
void Segment(PixelDrawing& d, int x0, int y0, int x1, int y1, int color) {
    if (x0 == x1 && y0 == y1) return;
    const int dx = (x1 > x0) - (x1 < x0), dy = (y1 > y0) - (y1 < y0);
    d.Line(x0, y0, x1 - dx, y1 - dy, color);
}

// Heights beyond the int range would not fit a pixel coordinate; far above the picture they
// look the same.
int StickHeight(double scaled) {
    const double h = std::min(std::fabs(scaled), 1e9);
    return static_cast<int>(Round(h));
}

}  // namespace

PixelDrawing LocalDosPicture(int cursor, int magnification, const std::vector<LdosCurve>& curves) {
    PixelDrawing d;
    d.Width = 1026;
    d.Height = 470;
    d.Background = 0xFFFFFF;
    Segment(d, 10, 5, 10, 455, kLdosBlack);
    Segment(d, 10, 455, 1020, 455, kLdosBlack);
    for (int k = 0; k <= 10; ++k) Segment(d, 15 + 100 * k, 453, 15 + 100 * k, 460, kLdosBlack);
    Segment(d, cursor + 15, 5, cursor + 15, 470, kLdosFuchsia);
    for (const LdosCurve& c : curves) {
        if (!c.Values) continue;
        const double scale = static_cast<double>(magnification) * c.Factor;
        for (size_t i = 0; i < c.Values->size(); ++i) {
            const int x = 15 + static_cast<int>(std::min<size_t>(i, 1u << 20));
            if (x >= d.Width) break;  // right of the picture
            const double v = (*c.Values)[i];
            if (std::isnan(v)) continue;
            Segment(d, x, 450, x, 450 - StickHeight(scale * v), v >= 0 ? c.Positive : c.Negative);
        }
    }
    return d;
}

}  // namespace vexel
