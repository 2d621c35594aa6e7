/*
 * Turns an integer index into one of sixteen fixed red, green, blue and alpha colours.
 */
#include "app/RainbowPalette.h"

#include <cstddef>

namespace vexel {

namespace {

constexpr std::array<PaletteColor, 16> kRainbowPalette = {{
    {1, 0, 0, 1},          {1, 0.5f, 0, 1},       {1, 1, 0, 1},          {0, 1, 0, 1},
    {0, 1, 1, 1},          {0, 0, 1, 1},          {0.6f, 0, 0.7f, 1},    {0.8f, 0.72f, 0.62f, 1},
    {0.7f, 0.13f, 0.13f, 1}, {1, 0.63f, 0.48f, 1}, {0.13f, 0.55f, 0.13f, 1}, {0, 0, 0.55f, 1},
    {0.8f, 0.8f, 1, 1},    {0.94f, 0.9f, 0.55f, 1}, {0.93f, 0.51f, 0.93f, 1}, {0.8f, 0.79f, 0.79f, 1},
}};

}  // namespace

// Indexes do not wrap here: 15, 16 and -1 all give row 15, so a caller that wants a cycle must
// reduce the index first.
PaletteColor RainbowColor(int k) { return k >= 0 && k <= 14 ? kRainbowPalette[static_cast<std::size_t>(k)] : kRainbowPalette[15]; }

}  // namespace vexel
