#include "app/ToolWindowPlacement.h"

#include <gtest/gtest.h>

#include <vector>

namespace vexel {
namespace {

TEST(ToolWindowPlacement, OpensBesideTheMainWindowAndStaysOnTheScreen) {
    const ScreenRect screen{0, 0, 1280, 1024};
    struct Case {
        const char* name;
        ScreenRect main;
        int width, height;
        ScreenPoint expected;
    };
    const std::vector<Case> cases = {
        {"right of the main window", {420, 106, 627, 600}, 200, 200, {1047, 106}},
        {"left when the right has no room", {600, 106, 627, 600}, 400, 200, {200, 106}},
        {"exactly the room on the right", {0, 50, 980, 600}, 300, 200, {980, 50}},
        {"no room either side: against the wider side's edge", {200, 0, 800, 900}, 400, 200, {880, 0}},
        {"no room either side, more on the left", {200, 0, 1000, 900}, 300, 200, {0, 0}},
        {"main window maximised", {0, 0, 1280, 1024}, 300, 200, {980, 0}},
        {"low main window: the bottom stays on the screen", {0, 900, 500, 100}, 300, 200, {500, 824}},
        {"main window above the screen's top", {100, -50, 500, 400}, 300, 200, {600, 0}},
        {"window larger than the screen", {100, 100, 500, 400}, 1500, 1200, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlaceBesideMainWindow(c.main, c.width, c.height, screen), c.expected);
    }
    // A screen that does not start at the origin (a second monitor).
    EXPECT_EQ(PlaceBesideMainWindow({1300, 20, 600, 500}, 300, 200, {1280, 0, 1920, 1080}), (ScreenPoint{1900, 20}));
}

TEST(ToolWindowPlacement, OpenToolWindowsAtThePlacePushTheNextOneDown) {
    const ScreenRect screen{0, 0, 1280, 1024}, main{420, 106, 627, 600};
    const ScreenPoint first = PlaceBesideMainWindow(main, 300, 200, screen);
    const ScreenPoint second = PlaceBesideMainWindow(main, 300, 200, screen, {first});
    EXPECT_EQ(second, (ScreenPoint{first.X, first.Y + kToolWindowCascadeStep}));
    EXPECT_EQ(PlaceBesideMainWindow(main, 300, 200, screen, {first, second, {5, 5}}),
              (ScreenPoint{first.X, first.Y + 2 * kToolWindowCascadeStep}));
    // A window elsewhere pushes nothing; at the screen's bottom the stack stops growing.
    EXPECT_EQ(PlaceBesideMainWindow(main, 300, 200, screen, {{first.X + 1, first.Y}}), first);
    EXPECT_EQ(PlaceBesideMainWindow({0, 0, 500, 1024}, 300, 1000, screen, {{500, 0}}), (ScreenPoint{500, 0}));
}

// Every window passes here when it opens: a place that fits is kept, one past an edge moves in,
// and a window larger than the screen shrinks to it as far as it can.
TEST(ToolWindowPlacement, WindowsAreKeptOnTheScreensAvailableArea) {
    struct Case {
        const char* name;
        ScreenRect frame;
        int minWidth, minHeight;
        ScreenRect screen, expected;
    };
    const ScreenRect full{0, 0, 1280, 1024}, panelled{0, 32, 1920, 992};
    const std::vector<Case> cases = {
        {"a place that fits is kept", {161, 100, 237, 712}, 237, 712, full, {161, 100, 237, 712}},
        {"above the top: moved down to it", {161, -4, 237, 712}, 237, 712, full, {161, 0, 237, 712}},
        {"below a panel at the top", {408, 10, 237, 712}, 237, 712, panelled, {408, 32, 237, 712}},
        {"past the bottom: moved up", {420, 106, 582, 980}, 582, 980, full, {420, 44, 582, 980}},
        {"past the right and the left edges", {1200, 0, 300, 200}, 300, 200, full, {980, 0, 300, 200}},
        {"left of the screen", {-40, 300, 300, 200}, 300, 200, panelled, {0, 300, 300, 200}},
        {"taller than the screen: shrunk to it", {420, 106, 582, 1069}, 400, 600, full, {420, 0, 582, 1024}},
        {"taller than the screen and fixed: its top stays on it", {420, 106, 582, 1069}, 582, 1069, panelled,
         {420, 32, 582, 1069}},
        {"wider than the screen: shrunk, not below its smallest width", {10, 10, 2000, 300}, 1500, 300, full,
         {0, 10, 1500, 300}},
        {"a second monitor", {1200, 100, 300, 200}, 300, 200, {1280, 0, 1920, 1080}, {1280, 100, 300, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenRect kept = KeepOnScreen(c.frame, c.minWidth, c.minHeight, c.screen);
        EXPECT_EQ(kept.Left, c.expected.Left);
        EXPECT_EQ(kept.Top, c.expected.Top);
        EXPECT_EQ(kept.Width, c.expected.Width);
        EXPECT_EQ(kept.Height, c.expected.Height);
    }
}

}  // namespace
}  // namespace vexel
