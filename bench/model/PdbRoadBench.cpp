// The whole PDB road on a large protein: 1tii tiled in space (copies side by side, TER records
// between them), written to a file and loaded through LoadPDB with hydrogen-bond detection on,
// up to 17 copies (96,747 atoms, about as many as a PDB file's five-digit serials allow), with
// the allocator set as the program sets it at its start.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/model/LoadWorld.h"
#include "bench/support/TiledProtein.h"
#include "model/PdbLoader.h"
#include "platform/Allocator.h"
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
        vexel::bench::LoadWorld w;
        w.menu.SkipHydrogenBondDetection1.Checked = false;
        w.mol.CurrentFileName = path;
        vexel::ModelContext ctx = w.Context();
        vexel::LoadPDB(ctx);
        atoms = w.mol.MaxAtmNum;
        bonds = w.mol.BondCount;
        benchmark::DoNotOptimize(w.mol.BondCount);
    }
    state.counters["atoms"] = atoms;
    state.counters["bonds"] = bonds;
    vexel::DeleteFile(path);
}
BENCHMARK(BM_PdbRoad)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(17)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    vexel::TuneAllocator();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
