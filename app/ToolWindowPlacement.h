#pragma once
// Where a tool window opens when it has no stored place: beside the main window, so that it does
// not cover the 3-D view it edits; and how every window is kept on the screen. A window's place
// (its left, top, width and height) is that of its frame, the window manager's borders and title
// bar around the client area that the program draws.
#include <vector>

namespace vexel {

// A rectangle on the screen: left, top, width and height in pixels.
struct ScreenRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int Right() const { return Left + Width; }  // one past the last column
    int Bottom() const { return Top + Height; }
    bool operator==(const ScreenRect&) const = default;
};

struct ScreenPoint {
    int X = 0, Y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// What the window manager adds on each side of a client area: borders, and the title bar on top.
struct FrameMargins {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const FrameMargins&) const = default;
};

// The frame around a client area, and the client area inside a frame.
ScreenRect FrameAround(const ScreenRect& client, const FrameMargins& margins);
ScreenRect ClientWithin(const ScreenRect& frame, const FrameMargins& margins);

// The top-left corner of a window of the given size (with its frame) beside the main window's
// frame: right of it when it fits on the screen, else left of it, else against the screen edge
// on the side with more room. Its top is level with the main window's, one step lower for every
// open tool window whose corner is already there, and the window is kept on the screen.
ScreenPoint PlaceBesideMainWindow(const ScreenRect& mainWindow, int width, int height, const ScreenRect& screen,
                                  const std::vector<ScreenPoint>& taken = {});

// A window's frame kept inside the screen's available area: a frame that fits stays where it is;
// one that reaches past an edge moves in, and one larger than the area is shrunk to it, but not
// below its smallest size (its top-left corner then stays on the screen, so its title bar does).
ScreenRect KeepOnScreen(const ScreenRect& frame, int minWidth, int minHeight, const ScreenRect& screen);

// Where the client area of a window goes whose frame is asked for at frameTopLeft: the whole
// frame, title bar included, is kept on the screen (KeepOnScreen), the client area shrinking no
// further than its smallest size. client gives the client area's size (its place is not read).
ScreenRect PlaceFramedWindow(ScreenPoint frameTopLeft, const ScreenRect& client, int minClientWidth,
                             int minClientHeight, const FrameMargins& margins, const ScreenRect& screen);

// The client area of a tool window without a stored place, its frame beside the main window's
// frame (PlaceBesideMainWindow; takenFrames are the top-left corners of the open tool windows'
// frames) and kept on the screen.
ScreenRect PlaceToolWindowBesideMainWindow(const ScreenRect& mainFrame, const ScreenRect& client, int minClientWidth,
                                           int minClientHeight, const FrameMargins& margins, const ScreenRect& screen,
                                           const std::vector<ScreenPoint>& takenFrames = {});

// How far each window of a stack of tool windows is moved down.
inline constexpr int kToolWindowCascadeStep = 28;

}  // namespace vexel
