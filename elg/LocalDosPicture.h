#pragma once
// The picture of the "Visualize Local DOS" window: axes, ticks, the cursor and one stick series
// per curve over the energy grid, at the window's own pixels (1026 x 470, y downward).
#include <vector>

#include "platform/PixelDrawing.h"

namespace vexel {

struct LdosCurve {
    const std::vector<double>* Values = nullptr;
    double Factor = 1;  // the curve's scale; the magnification multiplies it
    int Positive = 0, Negative = 0;  // 0xRRGGBB of values >= 0 and < 0
};

// The colours of the three curves.
inline constexpr int kLdosGreen = 0x008000, kLdosBlack = 0x000000, kLdosRed = 0xFF0000, kLdosSilver = 0xC0C0C0,
                     kLdosPurple = 0x800080, kLdosGray = 0x808080, kLdosFuchsia = 0xFF00FF;

// Strokes hold the pixels drawn, each line without its end point. Grid point i is the stick at
// x = 15 + i from y = 450 up by Round(magnification * factor * |value|) pixels (ties to even, not
// clipped; 0 draws nothing).
PixelDrawing LocalDosPicture(int cursor, int magnification, const std::vector<LdosCurve>& curves);

}  // namespace vexel
