#pragma once
// The result of optimising one capped FMO fragment alone with GAMESS: how the job ended, and
// the optimised coordinates of the fragment's own atoms put back into the model.
#include <functional>
#include <string>

#include "model/ModelContext.h"
#include "platform/StringList.h"

namespace vexel {

struct FragmentJob {
    // Entry k: the model serial of atom k + 1 of the fragment input.
    TStringList FragmentXRef;
    // Fragment-input numbers of the caps (atoms without a counterpart in the model).
    TStringList LSFragmentAtoms;
    // Fragment-input numbers of the frozen atoms, ascending: kept here, not in the freeze list
    // of the GAMESS options, so that a later whole-model input freezes what the user chose.
    TStringList IfreezList;
    bool RunIsOptimize = false;  // OPTIMIZE or SADPOINT
    bool RunIsCheck = false;     // EXETYP=RUN
    // Set by the reader.
    bool GamessTerminatedNormally = false;
    bool IsGamessUSOutput = false;
    bool AbortNextFragmentJob = false;  // the series of fragment jobs stops before the next one
    // The open local structure viewers, refreshed after the geometry is applied (may be empty).
    std::function<void()> RefreshLocalStructureViewers;
};

// ParseGamessOutput4FMOFrag on the output file (normally WinGamessBase + "/Vexel.out"). The
// frozen atoms are the job's IfreezList. Any failure ends the reading silently and sets
// AbortNextFragmentJob. HasGamessPreciseCoords is left as it was: the applied coordinates are
// not the full-precision arrays that flag vouches for.
void ParseGamessOutput4FMOFrag(ModelContext& ctx, FragmentJob& job, const std::string& outputFile);

// RecalcBondInFrag: length and angles of the bonds whose first atom was moved.
void RecalcBondInFrag(Molecule& mol, const FragmentJob& job);

}  // namespace vexel
