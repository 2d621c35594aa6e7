#pragma once
// The reader of GAMESS FMO outputs ("Load GAMESS/FMO Output", and the GAMESS output loader's
// hand-over): program and version, the optimisation steps and the final geometry, the pair
// tables with and without the energy decomposition, the monomer solvation table, the
// partition analysis, the corresponding input, the auxiliary polarization and the fluctuation
// analysis, into the FMO result set. The result windows belong to the window layer: the reader
// records what they are to show and calls them through FmoResultWindows.
#include <functional>
#include <string>

#include "fmo/FmoResultSet.h"
#include "fmo/FmoState.h"
#include "platform/Hook.h"
#include "results/ResultsContext.h"

namespace vexel {

enum class FmoChart { Pieda, Monomer, Partition, Fluctuation };

// What a result chart is opened with.
struct FmoChartView {
    std::string FrameCap;   // the caption text before the fragment part
    std::string Caption;    // the window caption
    std::string Name;       // the name the chart shows and saves results under (PIEDA, PA, FA)
    bool TermBoxesEnabled = true;  // the four energy-term boxes and "Stacked Column"
    bool Fmo3BoxEnabled = false;   // "PIE from FMO3"
    bool operator==(const FmoChartView&) const = default;
};

// The result windows as the readers see them: the state they were given, and the hooks the
// window layer fills at start-up (a reader test may leave any of them empty).
struct FmoResultWindows {
    FmoChartView Pieda, Partition, Fluctuation;
    bool SaveAsPdbEnabled = false;             // the PIEDA chart's "Save As PDB"
    bool ColoredFragmentModelEnabled = true;   // the PIEDA map's "Colored Fragment Model"
    bool LoadFMOoutputout1Enabled = true;      // "Load GAMESS/FMO Output"
    bool MakeFMODifferenceFile1Enabled = true; // "Make FMO Output Difference"
    int PiedaRefreshes = 0;                    // ResetEnergyTerm calls on the open chart

    Hook<void(FmoChart)> Show;   // a chart (and its map family) is to appear
    Hook<void(FmoChart)> Close;  // an open chart is to go
    Hook<void()> ResetEnergyTerm;
    // The local structure viewers: whether the chart may follow them (the definer and both
    // viewers open, by fragment, as many fragments), and showing one fragment (1-based) in
    // viewer 1 or 2.
    Hook<bool(int fragments)> AcceptLocalStructureSync;
    // The same for the PA and FA charts, whose viewers show partition-analysis segments (the
    // definer "by Partition Analysis Segment", as many segments); SyncLocalStructureViewer then
    // gets segment numbers.
    Hook<bool(int segments)> AcceptSegmentSync;
    // The FA chart's: its fragments shown as segments, so the definer is compared with the
    // partition analysis's segments, and fragment numbers that name no segment are refused.
    Hook<bool(int fragments)> AcceptFluctuationSync;
    Hook<void(int viewer, int fragment)> SyncLocalStructureViewer;
    bool SyncWithLocalStructure = false;  // one flag for the PIEDA, PA and FA charts
    bool operator==(const FmoResultWindows&) const = default;
};

struct FmoReaderContext {
    ResultsContext rc;
    FmoResultSet& res;
    FmoFragmentation frag;
    FmoResultWindows& windows;

    ModelContext& model() { return rc.model; }
    Log& log() { return rc.model.log; }
    GamessResults& gamess() { return rc.results.gamess; }
};

// The reader on the file named by CurrentFileName.
void LoadGamessOutput4FMO(FmoReaderContext& c);

// "Load GAMESS/FMO Output": asks for the output (in WinGamessBase), then the reader. After
// Cancel the name is empty and only the start and closing steps run.
void LoadFMOoutputout1Click(FmoReaderContext& c);

// A chart's close: its open flag cleared and, for the pair, partition and fluctuation charts,
// "Load GAMESS/FMO Output" enabled again. The PIEDA chart also takes the monomer chart's map
// family; the monomer chart only clears its own flag.
void ChartClosed(FmoReaderContext& c, FmoChart chart);

// Whether n-by-n matrices of the given count can be held; otherwise a Worksheet line says how
// much the table would need, and nothing should be allocated.
bool PairMatricesFit(int64_t n, int matrices, Log& log);

// Whether a pair table of rows rows may claim n fragments (the I field of its last row): the
// n-by-n tables and the dumps that follow cost n * n, which stays within a fixed allowance
// (2000 fragments) or a multiple of the rows (a complete table has n (n - 1) / 2, one of a
// frozen domain fewer). A larger claim is a damaged row: a Worksheet line says so, and nothing
// should be allocated or written.
bool PairTableFitsItsRows(int64_t n, int64_t rows, Log& log);

}  // namespace vexel
