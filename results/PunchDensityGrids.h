#pragma once
// Electron density and electrostatic potential grids of a punch file: File > "Load New GAMESS"
// > "Punch ( *.pun/*.dat ) for $CUBE( ElDens and ElPot )". The first $CUBE group is the
// density, the group after it the potential; the model is built from the atoms of the grid
// header.
#include <string>

#include "results/ResultsContext.h"

namespace vexel {

// What the groups of a punch file hold, found by their title lines: the density as the first
// group, the potential as the group after it (0-based "$CUBE" line, -1 when absent), and
// which header layout each uses.
struct DensityGroups {
    int db = -1, pb = -1;
    bool densityNamed = false, potentialNamed = false;  // the layout that names its data
    int densityMONumber = 0;                            // the orbital of a one-orbital density
};
DensityGroups FindDensityGroups(const TStringList& punch);

// Reads the header of the first group found and the values of both groups into grid. The
// grid changes only when every value was read: its sizes are checked against what the file
// holds before anything is allocated, and the potential must lie on the density's grid. On
// success the ready flags say which grids this load holds. False (problem says why) otherwise.
bool ParseGamessPunch4ElDensPot(const TStringList& punch, const DensityGroups& groups, CubeGrid& grid,
                                std::string& problem);

// The menu command.
void LoadNewGAMESSPunchpunforElDensElPot1Click(ResultsContext& rc);

}  // namespace vexel
