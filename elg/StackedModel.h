#pragma once
// One stacker for both stacked-model windows: copies of capped units placed along -Z, each
// position turned about Z (or, for two caps, about the bonds between positions), with the atom
// range of every position and the bonds across every boundary.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "elg/UnitStacking.h"

namespace vexel {

struct StackedModel {
    std::vector<std::string> Names;
    std::vector<double> X, Y, Z;
    // InuntTable: first and last model atom (1-based) of each position.
    std::vector<std::pair<int32_t, int32_t>> InuntTable;
    // ElgbndTable: per boundary, per cap pair (pair 0 first), the atom of the earlier position
    // and the atom of the later one.
    std::vector<std::vector<std::pair<int32_t, int32_t>>> ElgbndTable;
    size_t AtomCount() const { return Names.size(); }
};

// What differs between the builds is stated here; everything else is shared.
struct StackParams {
    std::vector<const UnitStore*> Order;  // the unit at each position, M >= 2 entries
    int RemH = 0;                         // every unit's own RemH must equal it
    double TransVec = 0;                  // Å per position, toward -Z
    double RotAng_rad = 0;                // per position
    // The sense of the turn about Z: +1 turns position k by +k·θ (the homopolymer build), -1 by
    // -k·θ (the mixed build), 0 never.
    int ZTurnSense = 0;
    // With two caps and θ ≠ 0, turn the later positions about each inter-unit bond instead of Z
    // (the homopolymer build).
    bool TurnAboutBonds = false;
    // Hold each placed coordinate as its 15-digit text would read back (the mixed build keeps
    // its model as text).
    bool TextRoundTrip = false;
};

struct StackResult {
    std::string Refusal;  // not empty: no model
    StackedModel Model;
};

StackResult StackUnits(const StackParams& p);

// The literal turn about the bonds, boundary by boundary over every later atom (O(M·n)); kept
// to check the composed transform of StackUnits against it.
void TurnAboutBondsLiteral(StackedModel& m, double theta);

// ---- The clip window's build ----

struct ClipParams {
    // The source as copied when the window was created.
    std::vector<std::string> Names;
    std::vector<double> X, Y, Z;
    std::vector<int32_t> FirstPartner;  // row 1 of the neighbour table per atom (0: none)
    int32_t Ref1 = 0, Ref2 = 0, Ref3 = 0;
    int32_t CapH1 = 0;
    int32_t UnitMaxAtmNum = 0;  // n, caps included; must be CapH1 + 1
    double CapLength = 0;       // L
    double TransVec = 0;
    int NumStack = 0;
};

struct ClipResult {
    std::string Refusal;
    // The working copy after the frame (centred, Ref1 on +Z, Ref2 on the ZX plane).
    std::vector<double> FrameX, FrameY, FrameZ;
    // The source after each frame step, for the intermediate files.
    std::vector<double> CentredX, CentredY, CentredZ, RodriguesX, RodriguesY, RodriguesZ;
    UnitStore Unit;  // the capped unit as a store with two caps: its parts and base points
    std::vector<std::string> UnitNames;
    std::vector<double> UnitX, UnitY, UnitZ;  // the capped unit, n atoms
    StackedModel Model;
};

ClipResult ClipUnitModel(const ClipParams& p);

}  // namespace vexel
