#include "app/FragmentPalette.h"

#include <gtest/gtest.h>

#include <vector>

namespace vexel {
namespace {

const PaletteColor kRed{1, 0, 0, 1};
const PaletteColor kViolet{0.6f, 0, 0.7f, 1};
const PaletteColor kDefault{0.8f, 0.79f, 0.79f, 1};

TEST(FragmentPalette, CyclesTheColoursOverGroupNumbers) {
    struct Case {
        int group, colours, index;
        PaletteColor colour;
    };
    const std::vector<Case> cases = {
        {1, 7, 0, kRed},        // fragments 1 and 8 share red with seven colours
        {8, 7, 0, kRed},
        {7, 7, 6, kViolet},
        {16, 16, 15, kDefault},  // every sixteenth group takes the default row
        {32, 16, 15, kDefault},
        {17, 16, 0, kRed},
        {0, 7, -1, kDefault},    // an atom in no group: negative index, default colour
        {-3, 7, -4, kDefault},
        {5, 0, -1, kDefault},    // no colours to cycle: no division by zero
        {5, -2, -1, kDefault},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "group " << c.group << " of " << c.colours);
        EXPECT_EQ(FragmentPaletteIndex(c.group, c.colours), c.index);
        EXPECT_EQ(FragmentPaletteColor(c.group, c.colours), c.colour);
    }
}

}  // namespace
}  // namespace vexel
