#pragma once
// The verdict on a finished GAMESS or Firefly job: its output is loaded as the model by the
// output loader, then the Worksheet is told how the run ended (normal or abnormal end, the
// stationary point located, the final energy) and which of the program's typical errors it
// stopped on.
#include <string>

#include "platform/Log.h"
#include "results/GamessMarkers.h"
#include "results/ResultsContext.h"

namespace vexel {

// What the job was asked to do, as the input writer last set it.
struct GamessRunKind {
    bool RunIsEnergy = false, RunIsOptimize = false, RunIsIRC = false;
    std::string exetyp = "RUN";
};

// Loads the output at outputPath (CurrentFileName becomes it) and writes the verdict. Sets
// GamessTerminatedNormally, IsGamessUSOutput and, for a located stationary point,
// HasGamessPreciseCoords. Every look past the end of a short output is bounded.
void ParseGamessOutput(ResultsContext& rc, const std::string& outputPath, const GamessRunKind& run);

// The verdict lines alone, over the lines already in GamessOutLines.
void WriteGamessVerdict(ResultsContext& rc, const GamessRunKind& run);

}  // namespace vexel
