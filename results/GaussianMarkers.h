#pragma once
// The markers of a Gaussian output, found in one pass over its lines (MarkerScan.h): for each
// marker the ascending indices of the lines that contain it, letter case ignored.
#include <vector>

#include "platform/StringList.h"

namespace vexel {

enum class GX : int {
    Gaussian03,        // "Gaussian 03:"
    Gaussian98,        // "Gaussian 98:"
    Gaussian09,        // "Gaussian 09:"
    Gaussian16,        // "Gaussian 16:"
    Gaussian94,        // "Gaussian 94:"
    Gaussian90,        // "Gaussian 90:"
    Stationary,        // "Stationary point found"
    InputOrientation,  // "Input orientation:"
    StandardOrientation,  // "Standard orientation:"
    ZMatrixOrientation,   // "Z-Matrix orientation:"
    EnteringLink1,     // "Entering Link 1"
    ScfDone,           // "SCF Done:"
    McscfConverged,    // "MCSCF converged"
    Itn,               // "ITN="
    Eump2,             // "EUMP2 ="
    CartesianForces,   // "Cartesian Forces:"
    DipoleMoment,      // "Dipole moment"
    OptimizationCompleted,  // "Optimization completed"
    RigidScanSummary,  // "Summary of the potential surface scan"
    RigidScanHeading,  // "Scan the potential surface" (a rigid scan, before its first point)
    RelaxedScanSummary,  // "Summary of Optimized Potential Surface Scan"
    RelaxedScanStep,   // "on scan point" (each optimisation step of a relaxed scan)
    NormalTermination,  // "Normal termination of Gaussian" (the end of a job that finished)
    LinkStep,          // "Proceeding to internal job step number" (the start of a later Link1 job)
    NAtoms,            // "NAtoms=" (the atom count of a job, printed by several of its links)
    EnergyPrefix,      // the line starts with " Energy=" (exact case)
    Count
};

struct GaussianMarks {
    std::vector<int> Lines[static_cast<int>(GX::Count)];

    const std::vector<int>& Of(GX m) const { return Lines[static_cast<int>(m)]; }
    bool Has(int line, GX m) const;
    // The first line at or after `from` with the marker, -1 when none.
    int First(GX m, int from = 0) const;
    // The last line with the marker, -1 when none.
    int Last(GX m) const;
};

GaussianMarks MarkGaussianOutput(const TStringList& lines);

// The first line of the job that holds line `line` (the last line when -1): the last line at or
// before it that starts a job, -1 when none does. A Link1 output starts its later jobs with
// "Link1:  Proceeding to internal job step number"; the earlier generations started each job
// with its own "Entering Link 1", which the first job prints too.
int GaussianJobStart(const GaussianMarks& marks, int line);

}  // namespace vexel
