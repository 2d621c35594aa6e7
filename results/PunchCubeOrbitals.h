#pragma once
// Orbitals on a grid in a punch file: File > "Load New GAMESS" > "Punch ( *.pun ) for $CUBE(
// Molecular Orbitals )". The first $CUBE group carries an orbital list two lines below its
// "$CUBE" line ("Orbitals #" and the orbital numbers, negative for beta orbitals, on one or
// more lines); then a grid header of exactly 43 characters, and the values of all listed
// orbitals at each grid point.
#include <string>
#include <vector>

#include "results/ResultsContext.h"

namespace vexel {

// The orbital list of the group at line cmb. The list lines run from cmb + 2 up to the grid
// header, the first line from cmb + 3 on of exactly 43 characters; a list line of 12 + 5n
// characters (n = 1 to 12) holds n numbers in five-character fields from column 13, a line of
// any other length none. False when line cmb + 2 does not hold "Orbitals #", no header
// follows, a field is no whole number, or the list is empty.
bool ReadCubeOrbitalList(const TStringList& punch, int cmb, std::vector<int>& list, int& listLines);

// Reads the grid of the group (header from line cmb + listLines + 2, mo values per point) into
// grid: CubeValues, the point counts, origin and steps. The grid changes only when every
// value was read. False (problem says why) otherwise.
bool ParseGamessPunch4CubeMO(const TStringList& punch, int cmb, int mo, int listLines, CubeGrid& grid,
                             std::string& problem);

// The menu command.
void LoadNewGAMESSPunchpunforCubeMOClick(ResultsContext& rc);

}  // namespace vexel
