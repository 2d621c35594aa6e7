#include "app/FragmentPalette.h"

namespace vexel {

int FragmentPaletteIndex(int g, int n) {
    if (n < 1) return -1;
    return (g - 1) % n;  // C++ keeps the sign of the dividend
}

PaletteColor FragmentPaletteColor(int g, int n) { return RainbowColor(FragmentPaletteIndex(g, n)); }

}  // namespace vexel
