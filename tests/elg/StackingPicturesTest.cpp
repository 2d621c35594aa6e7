// The example pictures of the stacked-model windows: every stroke inside the picture, and the
// numbers and names the windows' captions refer to.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "elg/StackingPictures.h"

namespace vexel::test {
namespace {

struct PictureCase {
    const char* name;
    PixelDrawing (*make)();
    std::vector<std::string> texts;
};

PixelDrawing RemH2() { return StackingExamplePicture(2); }
PixelDrawing RemH4() { return StackingExamplePicture(4); }

bool Holds(const PixelDrawing& d, const std::string& text) {
    return std::any_of(d.Shapes.begin(), d.Shapes.end(),
                       [&](const PixelShape& s) { return s.What == PixelShape::Kind::Text && s.Text == text; });
}

// The stroke of a ring of this colour whose points surround (x, y).
bool RingAround(const PixelDrawing& d, int x, int y, int color) {
    for (const PixelStroke& s : d.Strokes) {
        if (s.Color != color || s.Points.size() < 16) continue;
        int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
        for (const PixelPoint& p : s.Points) {
            left = std::min(left, p.x), right = std::max(right, p.x);
            top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        }
        if (left < x && x < right && top < y && y < bottom) return true;
    }
    return false;
}

TEST(StackingPictures, EveryStrokeAndTextStartsInsideAndTheNamedAtomsAreShown) {
    const PictureCase cases[] = {
        {"clip", ClipUnitExamplePicture,
         {"1", "2", "3", "4", "5", "6", "7", "8", "Atom (1)", "Atom (2)", "Atom (3)", "H-( unit )", "n", "-H"}},
        {"RemH = 2", RemH2, {"1", "2", "3", "4", "5", "6", "7", "8", "U0", "UM", "UL"}},
        {"RemH = 4", RemH4, {"n-3", "n-2", "n-1", "n", "U0", "UM", "UL"}},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PixelDrawing d = c.make();
        ASSERT_GT(d.Width, 0);
        ASSERT_GT(d.Height, 0);
        for (const PixelStroke& s : d.Strokes)
            for (const PixelPoint& p : s.Points) {
                EXPECT_GE(p.x, 0);
                EXPECT_LT(p.x, d.Width);
                EXPECT_GE(p.y, 0);
                EXPECT_LT(p.y, d.Height);
            }
        // A text's cell is a few pixels wide per character and 14 high at most.
        for (const PixelShape& s : d.Shapes) {
            if (s.What != PixelShape::Kind::Text) continue;
            EXPECT_GE(s.Left, 0) << s.Text;
            EXPECT_LE(s.Left + 5 * static_cast<int>(s.Text.size()), d.Width) << s.Text;
            EXPECT_GE(s.Top, 0) << s.Text;
            EXPECT_LE(s.Top + 14, d.Height) << s.Text;
        }
        for (const std::string& t : c.texts) EXPECT_TRUE(Holds(d, t)) << t;
    }
}

// Blue rings the frozen-side cap (7, on atom 1) and red the active-side one (8, on atom 4), in
// the chain and in the capped unit; the legend circles sit where the window writes their
// meaning.
TEST(StackingPictures, TheCapsOfTheClipExampleAreRingedInTheirSidesColours) {
    const PixelDrawing d = ClipUnitExamplePicture();
    EXPECT_TRUE(RingAround(d, 142, 62, kFrozenCapBlue));
    EXPECT_TRUE(RingAround(d, 274, 62, kActiveCapRed));
    EXPECT_TRUE(RingAround(d, 414, 62, kFrozenCapBlue));
    EXPECT_TRUE(RingAround(d, 538, 62, kActiveCapRed));
    EXPECT_TRUE(RingAround(d, 14, ClipUnitExample::FrozenLegend.y + 7, kFrozenCapBlue));
    EXPECT_TRUE(RingAround(d, 14, ClipUnitExample::ActiveLegend.y + 7, kActiveCapRed));
}

}  // namespace
}  // namespace vexel::test
