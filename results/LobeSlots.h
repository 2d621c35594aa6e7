#pragma once
// The twenty stored lobe sets of the orbital multi-display windows, and the hooks through which
// the cube orbital viewer opens and closes those windows. A stored set has the fourteen members
// of the main view's current lobe set.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/SessionState.h"
#include "platform/Hook.h"

namespace vexel {

struct LobeSet {
    std::vector<double> MOPosDotX, MOPosDotY, MOPosDotZ, MONegDotX, MONegDotY, MONegDotZ;
    std::array<std::vector<double>, 2> MOPosMeshX, MOPosMeshY, MOPosMeshZ, MONegMeshX, MONegMeshY, MONegMeshZ;
    int32_t MOPosMeshCount = 0, MONegMeshCount = 0;
    bool operator==(const LobeSet&) const = default;
};

// The current lobe set of the main view as a stored set, and back (the dots and the mesh with
// their counts; the display flags are the caller's).
inline LobeSet LobeSetOfSession(const SessionState& s) {
    return LobeSet{s.MOPosDotX,  s.MOPosDotY,  s.MOPosDotZ,  s.MONegDotX,  s.MONegDotY,      s.MONegDotZ,     s.MOPosMeshX,
                   s.MOPosMeshY, s.MOPosMeshZ, s.MONegMeshX, s.MONegMeshY, s.MONegMeshZ, s.MOPosMeshCount, s.MONegMeshCount};
}
inline void PutLobeSetInSession(const LobeSet& l, SessionState& s) {
    s.MOPosDotX = l.MOPosDotX;
    s.MOPosDotY = l.MOPosDotY;
    s.MOPosDotZ = l.MOPosDotZ;
    s.MONegDotX = l.MONegDotX;
    s.MONegDotY = l.MONegDotY;
    s.MONegDotZ = l.MONegDotZ;
    s.MOPosMeshX = l.MOPosMeshX;
    s.MOPosMeshY = l.MOPosMeshY;
    s.MOPosMeshZ = l.MOPosMeshZ;
    s.MONegMeshX = l.MONegMeshX;
    s.MONegMeshY = l.MONegMeshY;
    s.MONegMeshZ = l.MONegMeshZ;
    s.MOPosMeshCount = l.MOPosMeshCount;
    s.MONegMeshCount = l.MONegMeshCount;
}

constexpr int kLobeSlots = 20;

struct LobeSlots {
    // LobeSlot 1 to 20 at index 0 to 19.
    std::array<LobeSet, kLobeSlots> LobeSlot;
    // Form64IsOpen to Form83IsOpen.
    std::array<bool, kLobeSlots> FormIsOpen{};
    // Set by the cube orbital viewer while it calculates or runs its batch: the windows then
    // refuse to close, since the run is about to fill and show them.
    bool Busy = false;
    // Set by the window layer: open (or bring up) multi-display window k (1 to 20) with its
    // caption at a place on the screen; close every open one. Empty: the windows are not there.
    Hook<void(int k, const std::string& caption, int left, int top)> ShowMultiDisplay;
    Hook<void()> CloseMultiDisplays;
    bool operator==(const LobeSlots&) const = default;
};

}  // namespace vexel
