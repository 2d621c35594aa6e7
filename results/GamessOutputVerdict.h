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

// Whether the output holds a line with "TERMINATED NORMALLY", as GAMESS (US), Firefly and PC
// GAMESS print at the end of a run that ended as it should.
bool OutputEndsNormally(const OutputMarks& marks);
// For an output that does not end normally (a job still writing it, or one that stopped), the
// Worksheet says so and names the orbital section (0-based line, -1 for none found) that `taken`
// ("orbitals", "orbital energies") come from: it may be that of an earlier geometry than the
// model's. Nothing is said of an output that ends normally.
void NoteUnfinishedOutput(const OutputMarks& marks, int sectionLine, const std::string& taken, Log& log);

}  // namespace vexel
