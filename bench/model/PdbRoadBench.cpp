// The whole PDB road on a large protein: 1tii tiled in space (copies side by side, TER records
// between them), written to a file and loaded through LoadPDB with hydrogen-bond detection on.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/SilentPrompts.h"
#include "bench/support/TiledProtein.h"
#include "model/ModelContext.h"
#include "model/PdbLoader.h"
#include "platform/Paths.h"

namespace {

void BM_PdbRoad(benchmark::State& state) {
    if (!vexel::bench::HaveProteinTile()) {
        state.SkipWithError("1tii.pdb not found beside the project");
        return;
    }
    const std::string path = vexel::bench::WriteTiledProtein(static_cast<int>(state.range(0)));
    int atoms = 0, bonds = 0;
    for (auto _ : state) {
        vexel::Molecule mol;
        vexel::Settings settings;
        vexel::MenuState menu;
        menu.SkipHydrogenBondDetection1.Checked = false;
        vexel::SessionState session;
        vexel::Log log;
        vexel::bench::SilentPrompts prompts;
        vexel::ViewHooks view;
        vexel::ModelContext ctx{mol, settings, menu, session, log, prompts, view};
        mol.CurrentFileName = path;
        vexel::LoadPDB(ctx);
        atoms = mol.MaxAtmNum;
        bonds = mol.BondCount;
        benchmark::DoNotOptimize(mol.BondCount);
    }
    state.counters["atoms"] = atoms;
    state.counters["bonds"] = bonds;
    vexel::DeleteFile(path);
}
BENCHMARK(BM_PdbRoad)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
