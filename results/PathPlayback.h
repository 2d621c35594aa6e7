#pragma once
// The playback of the path viewers (IRC points, trajectory steps, MD points, optimisation
// steps): a position between first and last that a timer tick moves forward with wrap-around,
// or back and forth in shuttle mode. The windows own the timer and only show what Tick chose.
#include <array>
#include <cstddef>
#include <string>

namespace vexel {

enum class PlaybackKind { Irc, Trajectory, Md, History };
inline constexpr std::size_t kPlaybackKinds = 4;

// The shuttle direction of each kind of playback window. It lives for the run: a new window
// of a kind starts in the direction the last one of that kind stopped in.
struct PlaybackDirections {
    std::array<bool, kPlaybackKinds> Backward{};
    bool& operator[](PlaybackKind kind) { return Backward[static_cast<std::size_t>(kind)]; }
    bool operator[](PlaybackKind kind) const { return Backward[static_cast<std::size_t>(kind)]; }
};

class PathPlayback {
public:
    PathPlayback(PlaybackDirections& directions, PlaybackKind kind, int first, int last, int position)
        : First(first), Last(last), Position(position), directions_(directions), kind_(kind) {}

    int First, Last;
    int Position;          // below First while nothing is shown yet (the history list)
    bool Animate = false;  // "Show Animation"
    bool Shuttle = false;  // "Shuttle Mode"

    bool Backward() const { return directions_[kind_]; }
    // One timer tick. Without "Show Animation" nothing moves. Returns whether the position
    // changed, which is when the window shows the new position. A path of one position never
    // moves once it is shown, and an empty one (Last below First) never moves.
    bool Tick();

    // The interval slider: position x 100 ms, shown as position / 10 ("0.5", "1", "2.5").
    static int IntervalMs(int sliderPosition) { return sliderPosition * 100; }
    static std::string IntervalText(int sliderPosition);

private:
    PlaybackDirections& directions_;
    PlaybackKind kind_;
};

}  // namespace vexel
