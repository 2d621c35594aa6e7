#pragma once
// An FMO output of many fragments tiled from a real one, in the layout a run prints: one dimer
// block per pair (an SCF dimer's whole block for near pairs, a separated dimer's energy line and
// timing for the rest), then the one-body, pair and DeltaQ tables, every row renumbered.
#include <string>

namespace vexel::bench {

struct TiledFmoOutput {
    long Bytes = 0;
    long Pairs = 0, ScfPairs = 0;
    std::string Error;  // why nothing was written; empty on success
};

// Writes out (and the source's input beside it, as ".inp") from source, for the given number of
// fragments. The near pairs (I - J = 1, 2, ... in turn) get SCF blocks, as many per fragment as the
// source's "There are N separated and M SCF dimers" line gives for its own fragments, or
// scfPerFragment of them when it is not negative; the blocks of each kind are the source's own, in
// turn.
TiledFmoOutput WriteTiledFmoOutput(const std::string& source, const std::string& out, int fragments,
                                   double scfPerFragment = -1);

}  // namespace vexel::bench
