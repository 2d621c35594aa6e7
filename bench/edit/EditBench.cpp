// Editing a large protein: 1tii tiled to about 96,000 atoms. The Find check of every pair closer
// than NearMissLength, and Delete Atom with the rebuild it ends with, against the PDB road that
// loads the same file.
#include <benchmark/benchmark.h>

#include "bench/support/SilentPrompts.h"
#include "bench/support/TiledProtein.h"
#include "edit/AddHydrogen.h"
#include "edit/AtomBondEdits.h"
#include "edit/StructureChecks.h"
#include "edit/SubstituentAttachment.h"
#include "model/PdbLoader.h"
#include "model/StructureFaults.h"

namespace {

using vexel::bench::SilentPrompts;

constexpr int kCopies = 17;  // 17 x 5,691 records

// A loaded tiled protein, kept for every benchmark of this file.
struct World {
    vexel::Molecule mol;
    vexel::Settings settings;
    vexel::MenuState menu;
    vexel::SessionState session;
    vexel::Log log;
    SilentPrompts prompts;
    vexel::ViewHooks view;
    vexel::EditState edit;
    vexel::ModelContext Model() { return vexel::ModelContext{mol, settings, menu, session, log, prompts, view}; }
    vexel::EditContext Edit() { return vexel::EditContext{Model(), edit}; }
};

std::string TiledFile() {
    static const std::string path = vexel::bench::WriteTiledProtein(kCopies);
    return path;
}

void Load(World& w) {
    w.menu.SkipHydrogenBondDetection1.Checked = false;
    w.mol.CurrentFileName = TiledFile();
    vexel::ModelContext ctx = w.Model();
    vexel::LoadPDB(ctx);
}

World& Loaded() {
    static World w;
    static const bool once = (Load(w), true);
    (void)once;
    return w;
}

bool Present(benchmark::State& state) {
    if (vexel::bench::HaveProteinTile()) return true;
    state.SkipWithError("1tii.pdb not found beside the project");
    return false;
}

void BM_PdbRoadOfTheTiledProtein(benchmark::State& state) {
    if (!Present(state)) return;
    TiledFile();  // written once, outside the timing
    int atoms = 0;
    for (auto _ : state) {
        World w;
        Load(w);
        atoms = w.mol.MaxAtmNum;
        benchmark::DoNotOptimize(w.mol.BondCount);
    }
    state.counters["atoms"] = atoms;
}
BENCHMARK(BM_PdbRoadOfTheTiledProtein)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_AllPairsCloserThanNearMissLength(benchmark::State& state) {
    if (!Present(state)) return;
    World& w = Loaded();
    size_t pairs = 0;
    for (auto _ : state) {
        pairs = vexel::FindClosePairs(w.mol, w.settings.NearMissLength, vexel::kMaxListedClosePairs + 1).size();
        benchmark::DoNotOptimize(pairs);
    }
    state.counters["atoms"] = w.mol.MaxAtmNum;
    state.counters["pairs"] = static_cast<double>(pairs);
}
BENCHMARK(BM_AllPairsCloserThanNearMissLength)->Unit(benchmark::kMillisecond);

// The menu command with its Worksheet lines.
void BM_SmallInteratomicDistanceCommand(benchmark::State& state) {
    if (!Present(state)) return;
    World& w = Loaded();
    for (auto _ : state) {
        w.log.Clear();
        vexel::EditContext ctx = w.Edit();
        vexel::SmallInteratomicDistance1Click(ctx);
    }
    state.counters["lines"] = static_cast<double>(w.log.Entries().size());
}
BENCHMARK(BM_SmallInteratomicDistanceCommand)->Unit(benchmark::kMillisecond);

void BM_DeleteAtomAndRebuild(benchmark::State& state) {
    if (!Present(state)) return;
    World& loaded = Loaded();
    int atoms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        World w;
        w.mol = loaded.mol;
        w.menu = loaded.menu;
        w.session = loaded.session;
        state.ResumeTiming();
        vexel::EditContext ctx = w.Edit();
        vexel::DeleteAtom(ctx, 2);  // a bonded atom of the first chain; the waters go with it
        atoms = w.mol.MaxAtmNum;
        state.PauseTiming();
        {
            World gone = std::move(w);  // the copy is freed outside the timing
        }
        state.ResumeTiming();
    }
    state.counters["atoms_after"] = atoms;
}
BENCHMARK(BM_DeleteAtomAndRebuild)->Unit(benchmark::kMillisecond)->MinTime(3);

// The protein has no hydrogens: one is added to its first atom, once, outside the timing.
World& WithHydrogen() {
    static World w;
    static const bool once = [] {
        World& loaded = Loaded();
        w.mol = loaded.mol;
        w.menu = loaded.menu;
        w.session = loaded.session;
        vexel::EditContext ctx = w.Edit();
        vexel::AddHydrogenToAtom(ctx, 1);
        return true;
    }();
    (void)once;
    return w;
}

// A substituent on that hydrogen: the copies of the arrays, the new text and the rebuild it ends
// with.
template <void (*Attach)(vexel::EditContext&, int32_t)>
void BM_SubstituentAndRebuild(benchmark::State& state) {
    if (!Present(state)) return;
    World& prepared = WithHydrogen();
    const int32_t h = prepared.mol.MaxAtmNum;
    int atoms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        World w;
        w.mol = prepared.mol;
        w.menu = prepared.menu;
        w.session = prepared.session;
        w.edit.GlycosylAnomer = "alpha";
        state.ResumeTiming();
        vexel::EditContext ctx = w.Edit();
        Attach(ctx, h);
        atoms = w.mol.MaxAtmNum;
        state.PauseTiming();
        {
            World gone = std::move(w);
        }
        state.ResumeTiming();
    }
    state.counters["atoms_before"] = h;
    state.counters["atoms_after"] = atoms;
}
void AddGlucopyranosyl(vexel::EditContext& ctx, int32_t h) { vexel::AddAldopyranosylSubstituent(ctx, h, 3); }
BENCHMARK(BM_SubstituentAndRebuild<vexel::AddCH3Substituent>)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SubstituentAndRebuild<AddGlucopyranosyl>)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
