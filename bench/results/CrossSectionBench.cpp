// The cross-section export's walk over a grid of 200 x 200 x 200 points (8 million): a slab
// turned about two axes through the middle of a 20 bohr box, the points inside taken with
// their values, and the contour lines of them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "results/CrossSectionExport.h"
#include "results/CrossSectionSlab.h"

namespace {

using namespace vexel;

// Times the search for grid points inside a turned slab, then the making of contour lines from the
// points found. Each benchmark builds its own static Walk on first entry, before its timed loop,
// and afterwards only reads it. The first repeats the search on every pass; the second searches
// once and hands the same points to every pass.
constexpr int kPoints = 200;

struct Walk {
    std::vector<double> values;
    SlabGrid grid;
    CrossSectionSlab slab;
    CrossSectionBars bars;
    Walk() {
        values.resize(static_cast<size_t>(kPoints) * kPoints * kPoints);
        // A smooth wave of both signs along the flat index: a full period takes about 6283 values,
        // or some 31 runs of 200.
        for (size_t i = 0; i < values.size(); ++i) values[i] = std::sin(0.001 * static_cast<double>(i));
        // The grid points at this object's own vector, so a copied or moved Walk would still refer
        // to the one it came from; both benchmarks build theirs in place.
        grid.Values = &values;
        grid.Frame = GridFrame{kPoints, kPoints, kPoints, -10, -10, -10, 0.1, 0.1, 0.1, kBohrToAngstrom};
        OpenCrossSection(slab, {}, {}, {});
        SetCrossSectionEdge(slab, bars, 50);
        SetCrossSectionThickness(slab, bars, 5);
        for (int p = 1; p <= 25; ++p) TurnCrossSection(slab, bars, 0, p, false);
        for (int p = 1; p <= 40; ++p) TurnCrossSection(slab, bars, 1, p, false);
        ComposePendingTurn(slab, bars);
    }
};

void BM_CrossSectionWalk200(benchmark::State& state) {
    static const Walk w;
    size_t found = 0;
    for (auto _ : state) {
        const std::vector<SlabPoint> p = FindCubeDataInCrossSec(
            w.grid, SlabFacesOf(w.slab.CrossSectionVertexX, w.slab.CrossSectionVertexY, w.slab.CrossSectionVertexZ));
        found = p.size();
        benchmark::DoNotOptimize(p.data());
    }
    state.counters["points"] = static_cast<double>(found);
}
BENCHMARK(BM_CrossSectionWalk200)->Unit(benchmark::kMillisecond);

void BM_CrossSectionContourLines(benchmark::State& state) {
    static const Walk w;
    const std::vector<SlabPoint> p = FindCubeDataInCrossSec(
        w.grid, SlabFacesOf(w.slab.CrossSectionVertexX, w.slab.CrossSectionVertexY, w.slab.CrossSectionVertexZ));
    for (auto _ : state) {
        const TStringList lines = ContourDataLines(p, w.slab);
        benchmark::DoNotOptimize(lines.Count());
    }
    state.counters["lines"] = static_cast<double>(p.size());
}
BENCHMARK(BM_CrossSectionContourLines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
