#pragma once
// What the GAMESS and Firefly output readers keep between loads: the lines of the output, the
// step lists of an optimisation, the program variant, the dipole, the scan points, and the
// hooks to the parts of the program that arrive later.
#include <functional>
#include <string>
#include <vector>

#include "platform/Hook.h"
#include "platform/StringList.h"
#include "platform/TextLines.h"
#include "results/DipoleMoment.h"
#include "results/GamessMarkers.h"

namespace vexel {

struct GamessResults {
    TextLines GamessOutLines;     // the lines of the output being read (views, CR stripped)
    OutputMarks Marks;            // the markers of GamessOutLines (MarkOutput)
    // Set while the GAMESS loader hands an FMO output over: GamessOutLines and Marks hold the
    // file CurrentFileName names, read just now, and the FMO reader need not read it again.
    bool OutLinesHandedOver = false;
    // Set by a reader that has read CurrentFileName into GamessOutLines and Marks (with the FMO
    // markers) just before it calls LoadGAMESS, which then takes them instead of reading again.
    bool LinesReadAhead = false;
    // The lines of an FMO output marked for the FMO reader as the GAMESS loader read them
    // (ResultsHooks::FmoOutputMarkers); empty otherwise.
    LineMarks HandOverMarks;
    TStringList PunchLines;       // the lines of the punch file being read
    TStringList OptGeo;           // the lines of the geometry block being read

    // The optimisation history, one text entry per step, and the extremes of each list.
    TStringList FinalEnergyList, MP2EnergyList, MaxGradList, RMSGradList;
    double FinalEnergyMax = 0, FinalEnergyMin = 0, MP2EnergyMax = 0, MP2EnergyMin = 0;
    double MaxGradMax = 0, MaxGradMin = 0, RMSGradMax = 0, RMSGradMin = 0;

    bool IsGamessUSOutput = false;      // GAMESS (US) or WinGamess; false for Firefly, PC GAMESS
    bool IsGamessIrcOutput = false;     // "ENTIRE $IRC GROUP FOLLOW"
    bool IsGamessSaddleOutput = false;  // "SADDLE POINT LOCATED"
    bool FmoOptimizeRun = false;
    // The last LoadGAMESS made the output's geometry the model (false when it kept the previous
    // model, emptied it or handed the output to the FMO reader).
    bool GamessModelLoaded = false;
    // The last job's output shows a normal end, or a located equilibrium geometry after an
    // abnormal one (the verdict of a finished job).
    bool GamessTerminatedNormally = false;
    std::string OptResultBaseName;      // the output's name without folder and extension
    // The last output whose geometry and steps a road took (GAMESS, Gaussian, FMO): the step
    // lists are its steps until another output is taken, whatever was loaded or refused since.
    std::string TakenOutput;

    // The folder of the last output loaded; the window layer keeps it as CurrDirGamess.
    std::string CurrDirGamess;

    DipoleMoment Dipole;  // valid while SessionState::DipoleReady

    // The relaxed scan: its points' energies (the point lines are SessionState::PesScanLines).
    TStringList PesEnergyList;

    // The basis options of the companion output of a punch file.
    bool HasPolarOrDiffuse = false;
    bool GamessGeomInBohr = false;
    // The companion output of a punch file as its last routine found it: its lines are in
    // GamessOutLines (read by the punch reader between the two routines), or the name the
    // geometry routine reported missing (the energy routine after it does not say so again).
    bool CompanionOutputRead = false;
    std::string CompanionOutputMissing;
    bool operator==(const GamessResults&) const = default;
};

// The output the step lists describe: the output taken last, CurrentFileName before any was.
inline const std::string& StepListsOutput(const GamessResults& g, const std::string& current) {
    return g.TakenOutput.empty() ? current : g.TakenOutput;
}

// Parts of the program above the results area or in the window layer, filled at start-up.
// A test of the results area alone may leave any of them empty: that step then does nothing.
struct ResultsHooks {
    Hook<void()> LoadGamessOutput4FMO;      // the FMO output reader
    // The markers that reader looks for: the GAMESS loader marks an FMO output with them as it
    // reads it, so that the reader need not pass over the output again.
    const MarkerSet* FmoOutputMarkers = nullptr;
    Hook<void()> ParseGamessOutput4ELGUnit; // elongation units
    Hook<void()> CloseForm100;              // the energy-changes window, when open
    Hook<void()> CloseForm21;               // the normal-mode viewer, when open
    // The viewers of paths, trajectories, scans and histories, when open: every reader that
    // replaces their data closes them first.
    Hook<void()> ClosePathViewers;
    Hook<void()> EmptySesVertices;          // the MSMS surface of the view
    // Opens the optimisation summary window with its preset (OptimizationSummary.h).
    Hook<void(const struct OptimizationSummaryPreset&)> ShowForm100;
    // The "Normal Mode of Vibration Viewer" with its preset (NormalModeLaunchers.h), and the
    // normal-mode and MOPAC readers of the parts that arrive later.
    Hook<void(const struct NormalModeViewerPreset&)> ShowForm21;
    Hook<void()> LoadGaussianNormalModes, LoadMopacNormalModes, LoadMopacReactionPath;
    // After every orbital load that replaced CubeMOList: the open cube orbital viewer takes the
    // new list (empty when no viewer is open).
    Hook<void()> CubeOrbitalsReplaced;
    // After a density or potential cube load while the "ElDens & ElPot Viewer" is open: the
    // viewer offers the grids that are now ready.
    Hook<void()> DensityGridsReplaced;
    // The MSMS run window's way to the viewer: the open viewer's mapping button is enabled when a
    // potential is ready (nothing happens while no viewer is open).
    Hook<void()> EnableElPotMapping;
    bool operator==(const ResultsHooks&) const = default;
};

}  // namespace vexel
