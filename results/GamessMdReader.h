#pragma once
// GAMESS molecular-dynamics trajectories (".trj"): File > Load New GAMESS > "Gamess MD
// ( *.trj )". A block of N + 2 lines per point: a first line (the atom count in the first
// block), a header of energies ("P=", "K="), then one line per atom. Every point is written as
// "MD_<i>.pdb" into the folder named after the file with "_MD" appended, its own bonds are
// kept, and the model ends holding the last point.
#include <array>
#include <string>
#include <vector>

#include "results/ResultsContext.h"

namespace vexel {

// The points of the file's lines: every block checked (its header line, its atom lines) and
// converted; false with problem when the file does not hold m whole blocks. symbols receives
// the element of each atom from the first block. Bonds are not made here.
bool ReadGamessMdText(const TStringList& lines, MdTrajectory& md, std::vector<std::string>& symbols,
                      std::string& problem);

// The bytes the MD set of m points of N atoms may take at most (bonds at the model's capacity
// of 4 N); -1 when the figure overflows.
int64_t MdTrajectoryBytes(int64_t points, int64_t atoms);

// One point's structure file and the bonds the structure builder makes of it, in its BondList
// order, with lengths and angles of the file's three-decimal coordinates.
struct MdPointModel {
    TStringList Text;  // HETATM lines, CONECT lines, "END"
    std::array<std::vector<int32_t>, 2> BondList;
    std::vector<double> BondLength;
    std::array<std::vector<double>, 2> BondAngles;
};
void MakeMdPoint(const std::vector<std::string>& symbols, const std::vector<double>& X, const std::vector<double>& Y,
                 const std::vector<double>& Z, const Settings& settings, MdPointModel& out);

// The menu command.
void LoadGamessMdTrajectory(ResultsContext& rc);

}  // namespace vexel
