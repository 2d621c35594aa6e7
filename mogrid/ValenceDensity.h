#pragma once
// The valence electron density of a semi-empirical orbital set on the engine's grid: each
// component's squared coefficient summed over the occupied orbitals, times its squared table,
// at every atom (no products of two different components), and the density written as a GAMESS
// $CUBE group ("CalcElDens.txt") that the punch reader of the density display reads back.
#include <cstdint>
#include <string>
#include <vector>

#include "mogrid/MOGridFrame.h"
#include "platform/Log.h"
#include "platform/StringList.h"
#include "results/GridFrame.h"
#include "results/OrbitalSet.h"

namespace vexel {

// What a density run reads of the viewer's boxes.
struct DensityRunRequest {
    std::string pointsPerAngstrom = "8";  // ComboBox1 "Grid Points per Angstrom"
    std::string gridLimit = "2";          // ComboBox2 "Grid Limit"
};

struct DensityRunOutcome {
    bool done = false;
    std::string message;  // why the run was refused; empty when done
};

// The density of the last run, with the frame it was computed on and the atoms it was computed
// for: the file is written from these alone, whatever a later run did to the engine's grid.
struct EngineDensity {
    GridParams params;
    GridFrame frame;              // Angstrom, node 0 at (GridXmin, GridYmin, GridZmin)
    std::vector<double> values;   // frame.PointCount() values, x outermost
    std::vector<std::string> AtomSymbol;
    std::vector<double> AtomX, AtomY, AtomZ;  // Angstrom
    // The orbitals it was summed from: their keyword and each column's occupied weight.
    std::string BasisSet;
    std::vector<double> ColumnWeights;
    bool Ready() const { return frame.PointCount() > 0 && values.size() == static_cast<size_t>(frame.PointCount()); }
};

// Whether d is the density of this orbital set on these atoms: the same keyword, atoms and
// occupied coefficients. A density of orbitals loaded before is not this set's, however its
// grid looks.
bool DensityOfSet(const EngineDensity& d, const OrbitalSet& set, const Molecule& model);

// An occupied orbital's row of MOCoef and its occupation.
struct OccupiedRow {
    int32_t row = 0;
    double weight = 2.0;
};
// Closed shells: orbitals 1 to HomoIndex, two electrons each. UHF: alpha orbitals 1 to
// NumOccAlpha (else HomoIndex) and beta orbitals 1 to NumOccBeta (else NumElectron - alpha), one
// electron each. False (problem says why) when the count is unknown or the set does not hold
// all of them (a MOPAC window that does not start at orbital 1, or ends too early).
bool OccupiedRows(const OrbitalSet& set, std::vector<OccupiedRow>& rows, std::string& problem);

// The lines of "CalcElDens.txt" for a ready density under the given title line. A symbol that
// names no element ("Du" among them) is written with charge 0 and logged.
TStringList CalcElDensLines(const EngineDensity& d, const std::string& title, Log& log);

// Writes the lines at path (CR LF, replaced whole through a temporary file) and logs the three
// lines that say so. Throws EFCreateError when the file cannot be written (the old one is kept).
void SaveCalcElDens(const EngineDensity& d, const std::string& title, const std::string& path, Log& log);

}  // namespace vexel
