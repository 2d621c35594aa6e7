#pragma once
// Sixteen colours cycled over FMO fragments, partition-analysis segments and the rainbow wire.
#include <array>

namespace vexel {

using PaletteColor = std::array<float, 4>;

// Row k for k from 0 to 14; every other index (15, negative, past the end) the last row.
PaletteColor RainbowColor(int k);

}  // namespace vexel
