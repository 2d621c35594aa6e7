/*
 * Computes where windows go, in pure integer geometry without touching a window. Placement and
 * clamping work on frames, while callers pass and receive client areas, so the margins are added
 * first and taken off last. PlaceToolWindowBesideMainWindow picks a corner beside the main window
 * and hands it to PlaceFramedWindow, which clamps the frame to the screen and converts it back.
 */
#include "app/ToolWindowPlacement.h"

#include <algorithm>

namespace vexel {

namespace {

// v kept in [low, high]; low wins when the window is larger than the screen.
int Keep(int v, int low, int high) { return std::max(low, std::min(v, high)); }

}  // namespace

ScreenPoint PlaceBesideMainWindow(const ScreenRect& mainWindow, int width, int height, const ScreenRect& screen,
                                  const std::vector<ScreenPoint>& taken) {
    const int roomRight = screen.Right() - mainWindow.Right();
    const int roomLeft = mainWindow.Left - screen.Left;
    int x;
    if (width <= roomRight)
        x = mainWindow.Right();
    else if (width <= roomLeft)
        x = mainWindow.Left - width;
    else
        x = roomRight >= roomLeft ? screen.Right() - width : screen.Left;
    x = Keep(x, screen.Left, screen.Right() - width);
    const int lowest = screen.Bottom() - height;
    // The cascade starts here: with top 100, lowest 680 and corners taken at 100 and 128, y
    // becomes 156. It stops before passing lowest, so on a full stack the corner may coincide with
    // a taken one.
    int y = Keep(mainWindow.Top, screen.Top, lowest);
    // A stack of tool windows shows the captions of all of them.
    while (y + kToolWindowCascadeStep <= lowest &&
           std::find(taken.begin(), taken.end(), ScreenPoint{x, y}) != taken.end())
        y += kToolWindowCascadeStep;
    return {x, y};
}

// The size grows by both margins but the origin moves by the left and top ones alone; ClientWithin
// is the exact inverse.
ScreenRect FrameAround(const ScreenRect& client, const FrameMargins& m) {
    return {client.Left - m.Left, client.Top - m.Top, client.Width + m.Left + m.Right, client.Height + m.Top + m.Bottom};
}

ScreenRect ClientWithin(const ScreenRect& frame, const FrameMargins& m) {
    return {frame.Left + m.Left, frame.Top + m.Top, frame.Width - m.Left - m.Right, frame.Height - m.Top - m.Bottom};
}

ScreenRect KeepOnScreen(const ScreenRect& frame, int minWidth, int minHeight, const ScreenRect& screen) {
    ScreenRect kept = frame;
    // The inner min keeps a frame already below its minimum from being enlarged. On a 1920 wide
    // screen, a 2000 wide frame shrinks to 1920, or stays at 2000 if its minimum is 2100.
    kept.Width = std::max(std::min(frame.Width, screen.Width), std::min(minWidth, frame.Width));
    kept.Height = std::max(std::min(frame.Height, screen.Height), std::min(minHeight, frame.Height));
    // Needs the width after shrinking; the old one would push an oversized frame too far left.
    kept.Left = Keep(frame.Left, screen.Left, screen.Right() - kept.Width);
    kept.Top = Keep(frame.Top, screen.Top, screen.Bottom() - kept.Height);
    return kept;
}

ScreenRect PlaceFramedWindow(ScreenPoint frameTopLeft, const ScreenRect& client, int minClientWidth,
                             int minClientHeight, const FrameMargins& margins, const ScreenRect& screen) {
    ScreenRect frame = FrameAround(client, margins);
    frame.Left = frameTopLeft.X;
    frame.Top = frameTopLeft.Y;
    // KeepOnScreen compares frame sizes, so the client minimum needs the margins too.
    const ScreenRect smallest = FrameAround({0, 0, minClientWidth, minClientHeight}, margins);
    return ClientWithin(KeepOnScreen(frame, smallest.Width, smallest.Height, screen), margins);
}

ScreenRect PlaceToolWindowBesideMainWindow(const ScreenRect& mainFrame, const ScreenRect& client, int minClientWidth,
                                           int minClientHeight, const FrameMargins& margins, const ScreenRect& screen,
                                           const std::vector<ScreenPoint>& takenFrames) {
    const ScreenRect frame = FrameAround(client, margins);
    const ScreenPoint beside = PlaceBesideMainWindow(mainFrame, frame.Width, frame.Height, screen, takenFrames);
    return PlaceFramedWindow(beside, client, minClientWidth, minClientHeight, margins, screen);
}

}  // namespace vexel
