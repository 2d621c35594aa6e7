// The elongation input on large models: "Find Unit Member" on hydrogen-complete crambin tiled to
// 10,028 residues (218 copies) cut at every alpha carbon-carbonyl bond (9,810 points), the
// input lines of 140,000 atoms in Cartesian form, and the Z-matrix form of 10,000 atoms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/elg/ElgWorld.h"
#include "elg/ElgFragmentationEngine.h"
#include "elg/ElgInputWriter.h"
#include "fmo/FragmentDefinition.h"
#include "fmo/ManualFractioningPoints.h"

namespace {

using namespace vexel;

using bench::TiledCrambin;
using bench::World;

// The points are set by hand instead of by ElgPeptide, so the loop times the unit search alone.
// They stay in place between iterations, and each search gets the same input.
void BM_FindUnitMemberTiledCrambin(benchmark::State& state) {
    World w;
    std::vector<std::pair<int32_t, int32_t>> cuts;
    if (!TiledCrambin(w, 218, cuts)) {
        state.SkipWithError("1crn-addH.pdb not found beside the project");
        return;
    }
    ElgWindows windows;
    ElgWindow& win = *Elg2Click(windows, w.Env());
    ElgInitStep(win);
    for (auto [a, b] : cuts) {
        // TiledCrambin leaves FP_Mark unfilled, so these writes depend on the window having been
        // opened and reset first. Marks are indexed from 0, serials from 1.
        w.mol.FP_Mark[static_cast<size_t>(a - 1)] = "A";
        w.mol.FP_Mark[static_cast<size_t>(b - 1)] = "B";
        win.Lists.Work.Paired1.Add(std::to_string(a));
        win.Lists.Work.Paired2.Add(std::to_string(b));
    }
    for (auto _ : state) {
        w.log.Clear();
        ElgFindUnitMember(win);
        benchmark::DoNotOptimize(w.session.NumFrag);
    }
    state.counters["atoms"] = w.mol.MaxAtmNum;
    state.counters["points"] = static_cast<double>(cuts.size());
    state.counters["units"] = w.session.NumFrag;
}
BENCHMARK(BM_FindUnitMemberTiledCrambin)->Unit(benchmark::kMillisecond);

// n atoms on a lattice 1.5 Angstrom apart, in units of 14 atoms.
void Lattice(World& w, int atoms) {
    Molecule& m = w.mol;
    m = Molecule{};
    m.MaxAtmNum = atoms;
    for (int i = 0; i < atoms; ++i) {
        m.AtomSymbol.push_back(i % 3 == 0 ? "C" : "H");
        // Rows of 50 atoms, 50 rows to a layer: i = 2549 lands at x = 73.5, y = 0, z = 1.5.
        m.AtomX.push_back(1.5 * (i % 50));
        m.AtomY.push_back(1.5 * ((i / 50) % 50));
        m.AtomZ.push_back(1.5 * (i / 2500));
    }
    w.fmo.FMO_Indat.clear();
    for (int first = 1; first <= atoms; first += 14) {
        std::vector<int32_t> members;
        // The second test cuts the last unit short. 140,000 atoms divide into exactly 10,000
        // units, while 10,000 atoms give 714 full units and one of 4.
        for (int s = first; s < first + 14 && s <= atoms; ++s) members.push_back(s);
        w.fmo.FMO_Indat.push_back(IndatText(members));
        // Each unit after the first is tied to the one before by neighbouring serials, 14-15, then
        // 28-29. The lines are appended without clearing the list, so Lattice expects a fresh
        // World.
        if (first > 1) w.fmo.FMOBND_List.Add(FmoBondLine(first - 1, first));
    }
}

void BM_InputLines140000Atoms(benchmark::State& state) {
    World w;
    Lattice(w, 140000);
    ElgInputOptions o;
    // Taking the size keeps the result in use, so the compiler cannot drop the call.
    for (auto _ : state) benchmark::DoNotOptimize(ElgInputLines(o, w.fmo, w.mol).size());
}
BENCHMARK(BM_InputLines140000Atoms)->Unit(benchmark::kMillisecond);

void BM_ZMatrixInput10000Atoms(benchmark::State& state) {
    World w;
    Lattice(w, 10000);
    ElgInputOptions o;
    // This flag is the only option changed from the Cartesian run; the atom count is lower too, so
    // the two times are not directly comparable.
    o.ZMatrix = true;
    for (auto _ : state) benchmark::DoNotOptimize(ElgInputLines(o, w.fmo, w.mol).size());
}
BENCHMARK(BM_ZMatrixInput10000Atoms)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
