// The Gaussian job file of a large protein (1tii tiled to about 96,000 atoms): the file with
// connectivity and the ONIOM layer and link columns, and the link-atom search behind them.
#include <benchmark/benchmark.h>

#include "bench/support/SilentPrompts.h"
#include "bench/support/TiledProtein.h"
#include "jobs/GaussianJobFile.h"
#include "jobs/OniomLayers.h"
#include "model/PdbLoader.h"

namespace {

using vexel::bench::SilentPrompts;

// Times two steps of preparing a Gaussian ONIOM job for a tiled protein: the search for link
// atoms, and the build of the job file together with its text. Both benchmarks work on one static
// World from Loaded, which writes and loads the tiled PDB file on first use. Present has to pass
// before Loaded is called, because without the source protein there is nothing to tile.
constexpr int kCopies = 17;  // 17 x 5,691 records

struct World {
    vexel::Molecule mol;
    vexel::Settings settings;
    vexel::MenuState menu;
    vexel::SessionState session;
    vexel::Log log;
    SilentPrompts prompts;
    vexel::ViewHooks view;
    vexel::GaussianJobState gauss;
};

// The loaded protein with one residue in ten in the High layer.
World& Loaded() {
    static World w;
    // The initialiser of a static local runs a single time, so the load is paid on the first call.
    // Later calls return the model as the benchmarks have left it.
    static const bool once = [] {
        w.mol.CurrentFileName = vexel::bench::WriteTiledProtein(kCopies);
        vexel::ModelContext ctx{w.mol, w.settings, w.menu, w.session, w.log, w.prompts, w.view};
        vexel::LoadPDB(ctx);
        // Twelve consecutive atoms stand for a residue, whatever its real size: atoms 0 to 11
        // become High, then 120 to 131, and so on.
        for (size_t i = 0; i < w.mol.ONIOMLayer.size(); ++i)
            if ((i / 12) % 10 == 0) w.mol.ONIOMLayer[i] = "H";
        return true;
    }();
    (void)once;
    return w;
}

bool Present(benchmark::State& state) {
    if (vexel::bench::HaveProteinTile()) return true;
    // SkipWithError only marks the run as failed and does not leave the function, so the callers
    // must return on false.
    state.SkipWithError("1tii.pdb not found beside the project");
    return false;
}

void BM_LinkAtomSearch(benchmark::State& state) {
    if (!Present(state)) return;
    World& w = Loaded();
    for (auto _ : state) {
        std::vector<std::string> links = vexel::FindLinkToAtoms(w.mol);
        benchmark::DoNotOptimize(links);
    }
    state.counters["atoms"] = w.mol.MaxAtmNum;
}
BENCHMARK(BM_LinkAtomSearch)->Unit(benchmark::kMillisecond);

void BM_OniomJobFileWithConnectivity(benchmark::State& state) {
    if (!Present(state)) return;
    World& w = Loaded();
    // Filled ahead of the loop, which keeps the search out of this timing and makes the result
    // independent of which benchmarks ran before.
    w.mol.ONIOMLinkTo = vexel::FindLinkToAtoms(w.mol);
    vexel::GaussianJobFileOptions o;
    o.Link0 = vexel::TStringList{"%Chk=tiled", "%Mem=4GB"};
    o.Route = vexel::TStringList{"# ONIOM(B3LYP/6-31G(d):UFF)"};
    o.Title = vexel::TStringList{"*** tiled ***"};
    o.Charge = "0";
    o.Multiplicity = "1";
    o.Connectivity = true;
    for (auto _ : state) {
        const vexel::GaussianJobFile file = vexel::BuildGaussianJobFile(w.mol, w.session, w.gauss, o);
        std::string bytes = file.Lines.Text(vexel::LineBreak::LF);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["atoms"] = w.mol.MaxAtmNum;
}
BENCHMARK(BM_OniomJobFileWithConnectivity)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
