#pragma once
// Orbitals on a grid in a punch file: File > "Load New GAMESS" > "Punch ( *.pun ) for $CUBE(
// Molecular Orbitals )". The first $CUBE group carries an orbital list two lines below its
// "$CUBE" line ("Orbitals #" and the orbital numbers, negative for beta orbitals, on one or
// more lines); the values of all listed orbitals follow at each grid point.
#include <string>
#include <vector>

#include "results/ResultsContext.h"

namespace vexel {

// The orbital list of the group at line cmb: the numbers of the list lines, which run from
// cmb + 2 as long as a line holds whole numbers only (after the "Orbitals #" words). False
// when line cmb + 2 does not hold "Orbitals #" or the list is empty.
bool ReadCubeOrbitalList(const TStringList& punch, int cmb, std::vector<int>& list, int& listLines);

// Reads the grid of the group (header from line cmb + listLines + 2, mo values per point) into
// grid: CubeValues, the point counts, origin and steps. The grid changes only when every
// value was read. False (problem says why) otherwise.
bool ParseGamessPunch4CubeMO(const TStringList& punch, int cmb, int mo, int listLines, CubeGrid& grid,
                             std::string& problem);

// The menu command.
void LoadNewGAMESSPunchpunforCubeMOClick(ResultsContext& rc);

}  // namespace vexel
