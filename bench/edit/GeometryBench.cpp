// Whole-model geometry on a large protein: 1tii tiled to about 96,000 atoms. The search for
// too-close atoms, the bond completion of the menu with and without its rebuild, the tables of
// the missing-hydrogen completion, the pairing by proximity of two geometries, and the whole
// completion of missing hydrogens on 1tii itself.
#include <benchmark/benchmark.h>

#include "bench/support/SilentPrompts.h"
#include "bench/support/TiledProtein.h"
#include "edit/GeometryReport.h"
#include "edit/MissingBonds.h"
#include "edit/MissingHydrogenCount.h"
#include "edit/MissingHydrogens.h"
#include "model/PdbLoader.h"
#include "model/StructureFaults.h"

namespace {

using vexel::bench::HaveProteinTile;
using vexel::bench::SilentPrompts;
using vexel::bench::WriteTiledProtein;

constexpr int kCopies = 17;  // 17 x 5,691 records

// Everything one model needs, with contexts that nest: Geometry() wraps Edit(), which wraps
// Model(). What a command does through a context shows in the members here, which is why the
// benchmarks can read mol and geometry after the call. The World must outlive the contexts made
// from it.
struct World {
    vexel::Molecule mol;
    vexel::Settings settings;
    vexel::MenuState menu;
    vexel::SessionState session;
    vexel::Log log;
    SilentPrompts prompts;
    vexel::ViewHooks view;
    vexel::EditState edit;
    vexel::GeometryState geometry;
    vexel::ModelContext Model() { return vexel::ModelContext{mol, settings, menu, session, log, prompts, view}; }
    vexel::EditContext Edit() { return vexel::EditContext{Model(), edit}; }
    vexel::GeometryContext Geometry() { return vexel::GeometryContext{Edit(), geometry}; }
};

// The path goes into the model first because LoadPDB is given only the context and has no path
// argument.
void Load(World& w, const std::string& path) {
    w.mol.CurrentFileName = path;
    vexel::ModelContext ctx = w.Model();
    vexel::LoadPDB(ctx);
}

const std::string& TiledFile() {
    static const std::string path = WriteTiledProtein(kCopies);
    return path;
}
const std::string& OneCopy() {
    static const std::string path = WriteTiledProtein(1);
    return path;
}

// One loaded model shared by the benchmarks that do not rewrite it. The second static runs Load
// exactly once, and the comma expression only turns that void call into a value to initialise it
// with. A benchmark that changes the atoms or bonds must use a World of its own, or the later ones
// would measure another model.
World& Tiled() {
    static World w;
    static const bool once = (Load(w, TiledFile()), true);
    (void)once;
    return w;
}

// Has to be the first call in a benchmark, since Tiled() and OneCopy() write their files from the
// tile. After a false the benchmark must return without entering its loop.
bool Present(benchmark::State& state) {
    if (HaveProteinTile()) return true;
    state.SkipWithError("1tii.pdb not found beside the project");
    return false;
}

void BM_TooCloseSearch(benchmark::State& state) {
    if (!Present(state)) return;
    World& w = Tiled();
    size_t chosen = 0;
    for (auto _ : state) {
        const auto pairs = vexel::FindClosePairs(w.mol, w.settings.NearMissLength, vexel::kMaxTooClosePairs + 1);
        // The counter named "pairs" reports this size, the number of deletions chosen, and not how
        // many close pairs the search found.
        chosen = vexel::ChooseTooCloseDeletions(w.mol, pairs).size();
        benchmark::DoNotOptimize(chosen);
    }
    state.counters["atoms"] = w.mol.MaxAtmNum;
    state.counters["pairs"] = static_cast<double>(chosen);
}
BENCHMARK(BM_TooCloseSearch)->Unit(benchmark::kMillisecond);

void BM_BondCompletionSearch(benchmark::State& state) {
    if (!Present(state)) return;
    World& w = Tiled();
    size_t bonded = 0;
    for (auto _ : state) {
        const auto partners = vexel::MissingBondPartners(w.mol, w.settings);
        // Reset in every iteration, or the counter would grow with the number of iterations. It
        // adds up the lengths of the lists, so lists of 2, 0 and 1 partners give 3.
        bonded = 0;
        for (const auto& p : partners) bonded += p.size();
        benchmark::DoNotOptimize(bonded);
    }
    state.counters["atoms"] = w.mol.MaxAtmNum;
    state.counters["partners"] = static_cast<double>(bonded);
}
BENCHMARK(BM_BondCompletionSearch)->Unit(benchmark::kMillisecond);

// The menu command: the undo copy, the rewrite, the search and the rebuild of the whole model.
void BM_CompleteMissingBondsWithRebuild(benchmark::State& state) {
    if (!Present(state)) return;
    // A World of its own, because the command rewrites the model and Tiled() is shared. It is
    // loaded once before the loop, so each iteration starts from the model the previous one left.
    World w;
    Load(w, TiledFile());
    for (auto _ : state) {
        vexel::EditContext ctx = w.Edit();
        vexel::CompleteMissingBonds1Click(ctx);
        benchmark::DoNotOptimize(w.mol.BondCount);
    }
    state.counters["atoms"] = w.mol.MaxAtmNum;
    state.counters["bonds"] = w.mol.BondCount;
}
BENCHMARK(BM_CompleteMissingBondsWithRebuild)->Unit(benchmark::kMillisecond);

void BM_HybridisationTables(benchmark::State& state) {
    if (!Present(state)) return;
    World& w = Tiled();
    for (auto _ : state) {
        // The tables are written into the geometry state of the shared World rather than into ctx,
        // so they are still there after the context is gone and NumMissH can be read from it.
        vexel::GeometryContext ctx = w.Geometry();
        vexel::OrderConRecBySerial(ctx);
        vexel::AssignHybridization(ctx);
        benchmark::DoNotOptimize(w.geometry.NumMissH.data());
    }
    state.counters["atoms"] = w.mol.MaxAtmNum;
}
BENCHMARK(BM_HybridisationTables)->Unit(benchmark::kMillisecond);

// Two geometries of the tiled protein, the second a copy 0.1 Angstrom off.
void BM_ProximityPairing(benchmark::State& state) {
    if (!Present(state)) return;
    const World& t = Tiled();
    // Only serials, symbols, coordinates and the atom count are filled in; every other member
    // keeps its default, so this model serves for the pairing alone and is not one to edit or
    // save.
    vexel::Molecule two;
    const size_t n = static_cast<size_t>(t.mol.MaxAtmNum);
    for (int copy = 0; copy < 2; ++copy)
        for (size_t i = 0; i < n; ++i) {
            // Serials start at 1 and run on through the second copy. With n = 3 the first geometry
            // has 1 to 3 and the second 4 to 6, so the twin of serial s is s + n.
            two.AtomSerial.push_back(static_cast<int32_t>(copy * n + i) + 1);
            two.AtomSymbol.push_back(t.mol.AtomSymbol[i]);
            // The first copy is not moved, as 0.1 * 0 is 0. The second lies 0.1 away in x only,
            // well under the 0.5 handed to ProximityPairs, so each atom has its twin near it.
            two.AtomX.push_back(t.mol.AtomX[i] + 0.1 * copy);
            two.AtomY.push_back(t.mol.AtomY[i]);
            two.AtomZ.push_back(t.mol.AtomZ[i]);
        }
    two.MaxAtmNum = static_cast<int32_t>(2 * n);
    size_t pairs = 0;
    for (auto _ : state) {
        pairs = vexel::ProximityPairs(two, static_cast<int32_t>(n), 0.5, n).size();
        benchmark::DoNotOptimize(pairs);
    }
    state.counters["atoms"] = two.MaxAtmNum;
    state.counters["pairs"] = static_cast<double>(pairs);
}
BENCHMARK(BM_ProximityPairing)->Unit(benchmark::kMillisecond);

// The whole command on 1tii: counts, placements, the rewrite and the rebuild.
void BM_CompleteMissingHydrogensOn1tii(benchmark::State& state) {
    if (!Present(state)) return;
    int before = 0, after = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The command adds atoms, so every iteration loads a fresh model; a second run on the same
        // one would start from a model already completed. The load is kept out of the timing.
        World w;
        Load(w, OneCopy());
        // Must be read before the command runs, since the "added" counter is the difference
        // between the two counts.
        before = w.mol.MaxAtmNum;
        state.ResumeTiming();
        vexel::GeometryContext ctx = w.Geometry();
        vexel::CompleteMissingHydrogens(ctx);
        after = w.mol.MaxAtmNum;
        benchmark::DoNotOptimize(after);
    }
    state.counters["atoms"] = before;
    state.counters["added"] = after - before;
}
BENCHMARK(BM_CompleteMissingHydrogensOn1tii)->Unit(benchmark::kMillisecond);

}  // namespace

// Stands outside the unnamed namespace because it defines main, which must be at global scope. The
// BENCHMARK lines above have registered their functions by the time main runs.
BENCHMARK_MAIN();
