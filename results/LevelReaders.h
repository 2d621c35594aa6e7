#pragma once
// The orbital energies of a level diagram, read from the eigenvalue summary Gaussian prints
// after its population analysis, or from the energies above the eigenvector blocks of a GAMESS
// (US), Firefly or PC GAMESS output. One reader per program, told the spin it reads; neither
// touches the program's state: the level window writes what a successful read returns.
#include <optional>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/StringList.h"
#include "platform/TextLines.h"
#include "results/GamessMarkers.h"
#include "results/LevelTable.h"

namespace vexel {

// What a level reader found: the levels and the number (1-based) of the highest occupied one,
// within 1..N; 0 when the levels read are all virtual (the beta levels of a run without beta
// electrons) or, in a GAMESS output that prints only some of its orbitals, when the highest
// occupied one is not among them.
struct LevelLoad {
    std::vector<double> Levels;
    int Homo = 1;
};

struct GaussianLevelRead {
    bool Gaussian09Plus = false;
    // The output names a Gaussian version and holds a population analysis after its first line;
    // without one, the window restores its file name and warns.
    bool Found = false;
    std::optional<LevelLoad> Load;  // empty: the summary is missing or incomplete
    bool EndsInside = false;        // the summary is not whole: the output ends inside it or
                                    // before it, or it stops short of its job's orbitals (said
                                    // in the Worksheet)
    std::string Why;                // that Worksheet line, when EndsInside
};

// Steps 5 to 11 of "Load Gaussian" on the output's lines, with their Worksheet lines. A block
// of one spin ends where the other spin's lines begin, and a summary that lacks its occupied or
// its virtual lines gives the levels it has. The beta reader falls back to the alpha summary of
// a closed-shell output, saying so. A summary that runs to the end of the output (a job still
// writing it) loads nothing and says where it ends; so does one that lists fewer levels than
// the orbitals its job uses ("NBsUse="), stopped early by a damaged or lost line, and an output
// that ends after its population heading, before any eigenvalue line, without its job's normal
// end (one that ends normally there loads nothing and says nothing). A value that is no number
// (or no finite one) throws EConvertError.
GaussianLevelRead ReadGaussianLevels(const TStringList& lines, LevelSpin spin, Log& log);

// The markers of the GAMESS level readers, marked as the output is read (ReadGamessOutLines).
enum class LM : int {
    AlphaSetStars,      // "**** ALPHA SET ****"
    AlphaSetDashes,     // "----- ALPHA SET -----" (GAMESS (US) 2017, Firefly 8)
    BetaSetStars,       // "**** BETA SET ****"
    BetaSetDashes,      // "----- BETA SET -----"
    MolecularOrbitals,  // "          MOLECULAR ORBITALS"
    Eigenvectors,       // "          EIGENVECTORS"
    OptimizedOrbitals,  // "OPTIMIZED ORBITALS"
    Mchf,               // "MCHF"
    Mcscf,              // "MCSCF"
    StateOne,           // "STATE #    1"
    StateOneEnergy,     // "STATE   1  ENERGY"
    EnergyComponents,   // "ENERGY COMPONENTS"
    AlreadyConverged,   // "THE INITIAL GEOMETRY IS ALREADY CONVERGED"
    McscfDensity,       // "properties for the MCSCF density"
    VibGroup,           // "$VIB"
    EcpRemoves,         // "THE ECP RUN REMOVES"
    BasisSetShells,     // "TOTAL NUMBER OF BASIS SET SHELLS"
    CartesianFunctions, // "NUMBER OF CARTESIAN GAUSSIAN BASIS FUNCTIONS"
    TotalShells,        // "TOTAL NUMBER OF SHELLS"
    TotalFunctions,     // "TOTAL NUMBER OF BASIS FUNCTIONS"
    Electrons,          // "NUMBER OF ELECTRONS"
    OccupiedAlpha,      // "NUMBER OF OCCUPIED ORBITALS (ALPHA)"
    OccupiedBeta,       // "NUMBER OF OCCUPIED ORBITALS (BETA )"
    Beta,               // "BETA"
    Check,              // "CHECK"
    Count
};
const MarkerSet& GamessLevelMarkers();

struct GamessLevelCounts {
    int NumShell = 0, NumBasisFunc = 0, NumElectron = 0, NumOccAlpha = 0, NumOccBeta = 0, NumEcpElectron = 0;
    bool EcpRemovesElectrons = false;
};

struct GamessLevelRead {
    // Cut: the orbital section runs into the end of the file (the Worksheet says where).
    enum class End { Silent, NotGamess, NoMOData, NotGamessNoMOData, Cut, Loaded };
    End Ended = End::Silent;
    bool IsGamessUSOutput = false;
    bool SetHeaderFound = false;  // the run prints its own set header: UHF
    GamessLevelCounts Counts;
    // The set's energies with the dummy entries that fill it up to the orbital count, and its
    // labels ("---" for a dummy).
    std::vector<double> Energies;
    std::vector<std::string> Symmetries;
    LevelLoad Load;  // the levels (the energies read, without dummies) and the HOMO
};

// Steps 6 to 20 of "Load GAMESS" on the output's lines, the GAMESS loader's markers and the
// level markers, with their Worksheet lines. numMO and isUHF are the orbital set's, which the
// dummy entries fill up to. Any error (a count or an energy that is no number, a block past the
// end of the output) ends the read silently where it arose.
GamessLevelRead ReadGamessLevels(const TextLines& lines, const OutputMarks& marks, const LineMarks& levelMarks,
                                 LevelSpin spin, int numMO, bool isUHF, Log& log);

}  // namespace vexel
