/*
 * Moves the position of a path viewer by one step per tick, with the shuttle direction kept in the
 * record shared by windows of its kind.
 */
#include "results/PathPlayback.h"

#include <algorithm>

#include "platform/Text.h"

namespace vexel {

bool PathPlayback::Tick() {
    if (!Animate || Last < First) return false;
    const int before = Position;
    if (First == Last) {
        Position = First;
        return Position != before;
    }
    bool& backward = directions_[kind_];
    int p = Position;
    if (!Shuttle) {
        p = p < Last ? p + 1 : First;
    } else if (!backward) {
        if (p < Last) {
            ++p;
        } else {
            // The end is not shown twice: over 1 to 3 the ticks give 1, 2, 3, 2, 1, 2.
            --p;
            backward = true;
        }
    } else if (p <= First) {
        ++p;
        backward = false;
    } else {
        --p;
    }
    // A position below First, say -1 with First 1, steps to 0 and is lifted to 1 here.
    Position = std::clamp(p, First, Last);
    return Position != before;
}

std::string PathPlayback::IntervalText(int sliderPosition) { return FloatToStr(sliderPosition / 10.0); }

}  // namespace vexel
