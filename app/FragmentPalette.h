#pragma once
// The rainbow colour of an FMO fragment or a partition-analysis segment.
#include "app/RainbowPalette.h"

namespace vexel {

// Palette index of the 1-based group number g when n colours are cycled: (g - 1) mod n, the
// remainder taking the sign of g - 1, so number 0 (an atom in no group) gives -1 and with it the
// default colour. A count below 1 cycles nothing and gives -1 too.
int FragmentPaletteIndex(int g, int n);
PaletteColor FragmentPaletteColor(int g, int n);

}  // namespace vexel
