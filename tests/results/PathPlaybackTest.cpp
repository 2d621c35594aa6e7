/*
 * Calls Tick on a PathPlayback directly and checks where Position goes. Range, start and kind are
 * given at construction, the Animate and Shuttle switches afterwards. The direction is kept in a
 * PlaybackDirections entry for the kind, so it is set there before the first tick and is still
 * there when the playback has been destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/PathPlayback.h"

namespace vexel {
namespace {

// A start of -1 means no selection, and first 0 with last -1 an empty path. Turn and step happen
// in the same tick: a shuttle over 1 to 3 that starts at 3 gives 2, 1, 2, 3, 2 without a pause at
// the ends.
struct TickCase {
    const char* name;
    int first, last, start;
    bool animate, shuttle, backward;
    std::vector<int> positions;  // after each tick
    bool backwardAfter;
};

TEST(PathPlayback, TicksMoveByTheSwitchesAndTheDirection) {
    const TickCase cases[] = {
        {"off", 1, 5, 3, false, true, false, {3, 3}, false},
        {"wrap at the last point", 1, 3, 2, true, false, false, {3, 1, 2}, false},
        {"wrap to 0 of an MD run", 0, 2, 2, true, false, false, {0, 1}, false},
        {"shuttle turns at the last point", 1, 3, 3, true, true, false, {2, 1, 2, 3, 2}, true},
        {"backward at the first point turns forward", 1, 4, 1, true, true, true, {2, 3}, false},
        {"backward in the middle", 1, 4, 3, true, true, true, {2, 1, 2}, false},
        {"no selection yet: the first tick selects 0", 0, 3, -1, true, false, false, {0, 1}, false},
        {"no selection, shuttle backward", 0, 3, -1, true, true, true, {0, 1}, false},
        {"one point never moves", 1, 1, 1, true, true, false, {1, 1}, false},
        {"one step, none selected", 0, 0, -1, true, false, false, {0, 0}, false},
        {"empty path", 0, -1, -1, true, false, false, {-1}, false},
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlaybackDirections dirs;
        dirs[PlaybackKind::Irc] = c.backward;
        PathPlayback p(dirs, PlaybackKind::Irc, c.first, c.last, c.start);
        p.Animate = c.animate;
        p.Shuttle = c.shuttle;
        std::vector<int> seen;
        for (size_t i = 0; i < c.positions.size(); ++i) {
            p.Tick();
            seen.push_back(p.Position);
        }
        EXPECT_EQ(seen, c.positions);
        EXPECT_EQ(p.Backward(), c.backwardAfter);
    }
}

TEST(PathPlayback, TickReportsAChangeOnlyWhenThePositionMoves) {
    PlaybackDirections dirs;
    PathPlayback one(dirs, PlaybackKind::Md, 0, 0, 0);
    one.Animate = true;
    EXPECT_FALSE(one.Tick());
    PathPlayback two(dirs, PlaybackKind::Md, 0, 1, 0);
    EXPECT_FALSE(two.Tick());  // "Show Animation" unchecked
    two.Animate = true;
    EXPECT_TRUE(two.Tick());
}

TEST(PathPlayback, TheDirectionOfAKindOutlivesItsWindowAndNoOtherKindSharesIt) {
    PlaybackDirections dirs;
    {
        PathPlayback first(dirs, PlaybackKind::Trajectory, 1, 3, 3);
        first.Animate = first.Shuttle = true;
        first.Tick();  // turns backward at the end
        EXPECT_TRUE(first.Backward());
    }
    PathPlayback next(dirs, PlaybackKind::Trajectory, 1, 3, 2);
    next.Animate = next.Shuttle = true;
    // The start 2 is no end point, so it can go either way: reaching 1 shows that the stored
    // backward direction was taken up, since a forward one would give 3.
    next.Tick();
    EXPECT_EQ(next.Position, 1);
    PathPlayback other(dirs, PlaybackKind::History, 0, 3, 1);
    EXPECT_FALSE(other.Backward());
}

TEST(PathPlayback, TheIntervalSliderGivesTenthsOfASecond) {
    const struct {
        int position, ms;
        const char* text;
    } cases[] = {{1, 100, "0.1"}, {5, 500, "0.5"}, {10, 1000, "1"}, {12, 1200, "1.2"}, {25, 2500, "2.5"}, {30, 3000, "3"}};
    // The text drops a zero decimal: position 10 gives 1000 ms and "1", position 12 gives 1200 ms
    // and "1.2".
    for (const auto& c : cases) {
        EXPECT_EQ(PathPlayback::IntervalMs(c.position), c.ms);
        EXPECT_EQ(PathPlayback::IntervalText(c.position), c.text);
    }
}

}  // namespace
}  // namespace vexel
