// The MO grid engine on large grids: the lobe scan and mesh of a two-lobed field on 200^3 nodes,
// the divinylbenzene HOMO (GAMESS (US) 2017, STO-3G) at the finest grid the viewer offers, and
// crambin with hydrogens (642 atoms, a seeded pseudo-random STO-3G row) at the viewer's defaults.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>

#include "bench/support/BenchFolder.h"
#include "bench/support/LargeOutput.h"
#include "bench/support/SharedTestData.h"
#include "model/Elements.h"
#include "model/PdbLoader.h"
#include "mogrid/BasisFamilies.h"
#include "mogrid/LobeExtraction.h"
#include "mogrid/MOGridEngine.h"
#include "results/GamessOutputLoader.h"

namespace {

using vexel::bench::OutputWorld;

// A p-like orbital of Slater decay: x exp(-r), r in Angstrom, centred in the box.
std::vector<double> TwoLobedField(int n, double gr) {
    std::vector<double> v(static_cast<size_t>(n) * n * n);
    const double c = (n - 1) * gr / 2;
    size_t at = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < n; ++k) {
                const double x = i * gr - c, y = j * gr - c, z = k * gr - c;
                v[at++] = x * std::exp(-std::sqrt(x * x + y * y + z * z));
            }
    return v;
}

void BM_ScanAndMesh200(benchmark::State& state) {
    const int n = 200;
    const double gr = 0.125;
    const std::vector<double> grid = TwoLobedField(n, gr);
    const vexel::GridFrame frame = vexel::EngineFrame(n, n, n, -12.4375, -12.4375, -12.4375, gr);
    int64_t points = 0, segments = 0;
    for (auto _ : state) {
        const vexel::Lobes lobes = vexel::ScanLobes(grid, frame, 0.03, 0.012, [] {});
        vexel::MeshRows pos, neg;
        vexel::LobeMesh(lobes.positive, gr, 25, pos);
        vexel::LobeMesh(lobes.negative, gr, 25, neg);
        points = lobes.positive.Count() + lobes.negative.Count();
        segments = pos.Count() + neg.Count();
        benchmark::DoNotOptimize(segments);
    }
    state.counters["points"] = static_cast<double>(points);
    state.counters["segments"] = static_cast<double>(segments);
}
BENCHMARK(BM_ScanAndMesh200)->Unit(benchmark::kMillisecond)->Iterations(5);

// One run of the engine with the mesh, and what it drew.
void RunAndCount(benchmark::State& state, const vexel::OrbitalRunRequest& request, const vexel::OrbitalSet& set,
                 const vexel::Molecule& mol) {
    vexel::MOGridEngine engine(vexel::GamessEngineConfig());
    vexel::Log log;
    int64_t nodes = 0, points = 0, segments = 0;
    for (auto _ : state) {
        vexel::SessionState lobes;
        const vexel::OrbitalRunOutcome out = engine.RunOrbital(request, set, mol, lobes, log, [] {});
        if (!out.done) {
            state.SkipWithError(out.message.c_str());
            return;
        }
        nodes = engine.LastRun().frame.NodeCount();
        points = static_cast<int64_t>(lobes.MOPosDotX.size() + lobes.MONegDotX.size());
        segments = lobes.MOPosMeshCount + lobes.MONegMeshCount;
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["points"] = static_cast<double>(points);
    state.counters["segments"] = static_cast<double>(segments);
}

vexel::OrbitalRunRequest MeshRequest(const char* points, const char* limit, int orbital) {
    vexel::OrbitalRunRequest r;
    r.pointsPerAngstrom = points;
    r.gridLimit = limit;
    r.orbital = orbital;
    r.meshSurface = [] { return true; };
    return r;
}

void BM_DvbHomo(benchmark::State& state, const char* points, const char* limit) {
    const std::string path = vexel::bench::SharedTestData("gamess-us-2017/dvb_gopt_a.out");
    vexel::bench::BenchFolder("vexel-mogrid-bench");
    OutputWorld w;
    w.settings.onlySymUnique = false;
    w.mol.CurrentFileName = path;
    vexel::ResultsContext rc = w.Rc();
    vexel::LoadGAMESS(rc);
    if (w.results.orbitals.MOCoef.empty()) {
        state.SkipWithError("gamess-us-2017/dvb_gopt_a.out not found beside the project");
        return;
    }
    RunAndCount(state, MeshRequest(points, limit, 35), w.results.orbitals, w.mol);
}
BENCHMARK_CAPTURE(BM_DvbHomo, finest, "16", "5")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_DvbHomo, defaults, "8", "2")->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CrambinDefaults(benchmark::State& state) {
    vexel::bench::BenchFolder("vexel-mogrid-bench");
    const std::string path = vexel::bench::SharedTestData("gamess-fmo-5.5/1crn-addH.pdb");
    OutputWorld w;
    w.menu.SkipHydrogenBondDetection1.Checked = true;
    w.mol.CurrentFileName = path;
    vexel::ModelContext ctx = w.Rc().model;
    vexel::LoadPDB(ctx);
    if (w.mol.MaxAtmNum == 0) {
        state.SkipWithError("gamess-fmo-5.5/1crn-addH.pdb not found beside the project");
        return;
    }
    int32_t columns = 0;
    for (int32_t i = 0; i < w.mol.MaxAtmNum; ++i)
        if (w.mol.AtomSymbol[static_cast<size_t>(i)] != "Du")
            columns += vexel::FamilyColumnCount(vexel::BasisFamily::STO3G,
                                                vexel::AtomNameToAtomicNumber(w.mol.AtomSymbol[static_cast<size_t>(i)]));
    vexel::OrbitalSet set;
    set.BasisSet = "STO-3G";
    set.NumMO = 1;
    std::mt19937 rng(2026);
    std::normal_distribution<double> coef(0.0, 0.15);
    set.MOCoef.emplace_back();
    for (int32_t c = 0; c < columns; ++c) set.MOCoef[0].push_back(coef(rng));
    state.counters["atoms"] = w.mol.MaxAtmNum;
    RunAndCount(state, MeshRequest("8", "2", 1), set, w.mol);
}
BENCHMARK(BM_CrambinDefaults)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
