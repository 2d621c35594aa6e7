#include "app/ToolWindowPlacement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace vexel {

void PrintTo(const ScreenRect& r, std::ostream* os) {
    *os << r.Left << "," << r.Top << " " << r.Width << "x" << r.Height;
}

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

// A window manager's frame: borders of 4 pixels and a title bar of 30 on top. Every place is
// that of the frame; the client area lies inside it, below the title bar.
const FrameMargins kFrame{4, 30, 4, 4};

TEST(ToolWindowPlacement, TheFrameIsTheClientAreaWithTheWindowManagersMargins) {
    const ScreenRect client{165, 30, 237, 712};
    EXPECT_EQ(FrameAround(client, kFrame), (ScreenRect{161, 0, 245, 746}));
    EXPECT_EQ(ClientWithin(FrameAround(client, kFrame), kFrame), client);
    EXPECT_EQ(FrameAround(client, {}), client);
}

// The whole frame, title bar included, stays on the screen: the client area goes below the
// title bar of a frame at the screen's top, and a frame is as tall as its client area and its
// title bar and borders together.
TEST(ToolWindowPlacement, WindowsAreKeptOnTheScreenByTheirWholeFrame) {
    struct Case {
        const char* name;
        ScreenPoint frame;
        ScreenRect client;  // its size; the place is not read
        int minWidth, minHeight;
        FrameMargins margins;
        ScreenRect screen, expected;
    };
    const ScreenRect full{0, 0, 1280, 1024}, panelled{0, 32, 1920, 992};
    const std::vector<Case> cases = {
        {"a frame at the top edge: its title bar on the screen", {161, 0}, {0, 0, 237, 712}, 237, 712, kFrame, full,
         {165, 30, 237, 712}},
        {"a frame above the top: moved down to it", {408, -4}, {0, 0, 237, 712}, 237, 712, kFrame, full,
         {412, 30, 237, 712}},
        {"below a panel at the top", {408, 10}, {0, 0, 237, 712}, 237, 712, kFrame, panelled, {412, 62, 237, 712}},
        {"past the bottom by its frame's height: moved up", {100, 417}, {0, 0, 867, 626}, 867, 626, kFrame, full,
         {104, 394, 867, 626}},
        {"a frame that fits is left where it is", {100, 364}, {0, 0, 867, 626}, 867, 626, kFrame, full,
         {104, 394, 867, 626}},
        {"past the right edge by its borders", {1200, 0}, {0, 0, 300, 200}, 300, 200, kFrame, full,
         {976, 30, 300, 200}},
        {"left of a second monitor", {1270, 100}, {0, 0, 300, 200}, 300, 200, kFrame, {1280, 0, 1920, 1080},
         {1284, 130, 300, 200}},
        {"taller than the screen with its frame: the client area shrinks", {420, 106}, {0, 0, 582, 1000}, 400, 600,
         kFrame, full, {424, 30, 582, 990}},
        {"taller and fixed: the title bar stays on the screen", {420, 106}, {0, 0, 582, 1069}, 582, 1069, kFrame,
         panelled, {424, 62, 582, 1069}},
        {"wider than the screen: shrunk, not below its smallest width", {10, 10}, {0, 0, 1500, 300}, 1000, 300,
         kFrame, full, {4, 40, 1272, 300}},
        {"without a window manager the frame is the client area", {161, -4}, {0, 0, 237, 712}, 237, 712, {}, full,
         {161, 0, 237, 712}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenRect placed = PlaceFramedWindow(c.frame, c.client, c.minWidth, c.minHeight, c.margins, c.screen);
        EXPECT_EQ(placed, c.expected);
        const ScreenRect frame = FrameAround(placed, c.margins);
        EXPECT_GE(frame.Top, c.screen.Top);
        EXPECT_GE(frame.Left, c.screen.Left);
        if (c.minHeight + c.margins.Top + c.margins.Bottom <= c.screen.Height) {
            EXPECT_LE(frame.Bottom(), c.screen.Bottom());
        }
        if (c.minWidth + c.margins.Left + c.margins.Right <= c.screen.Width) {
            EXPECT_LE(frame.Right(), c.screen.Right());
        }
    }
}

// A tool window's frame goes beside the main window's frame, the next one a step lower.
TEST(ToolWindowPlacement, ToolWindowsOpenBesideTheMainWindowByTheirFrames) {
    const ScreenRect screen{0, 0, 1280, 1024}, main{0, 0, 508, 434};
    const ScreenRect first = PlaceToolWindowBesideMainWindow(main, {0, 0, 300, 200}, 300, 200, kFrame, screen);
    EXPECT_EQ(first, (ScreenRect{512, 30, 300, 200}));
    const ScreenRect second = PlaceToolWindowBesideMainWindow(main, {0, 0, 300, 200}, 300, 200, kFrame, screen, {{508, 0}});
    EXPECT_EQ(second, (ScreenRect{512, 30 + kToolWindowCascadeStep, 300, 200}));
    // No room on the right with the frame's borders: left of the main window.
    EXPECT_EQ(PlaceToolWindowBesideMainWindow({400, 0, 700, 434}, {0, 0, 176, 200}, 176, 200, kFrame, screen),
              (ScreenRect{220, 30, 176, 200}));
    // Low on the screen: the frame's bottom border stays on it.
    EXPECT_EQ(PlaceToolWindowBesideMainWindow({0, 900, 508, 100}, {0, 0, 300, 200}, 300, 200, kFrame, screen),
              (ScreenRect{512, 820, 300, 200}));
}

}  // namespace
}  // namespace vexel
