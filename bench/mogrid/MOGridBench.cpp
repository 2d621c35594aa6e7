// The MO grid engine on large grids: the lobe scan and mesh of a two-lobed field on 200^3 nodes,
// the divinylbenzene HOMO (GAMESS (US) 2017, STO-3G) at the finest grid the viewer offers, and
// crambin with hydrogens (642 atoms, a seeded pseudo-random STO-3G row) at the viewer's defaults.
// The orbital runs go through both instances: the GAMESS viewer's ("STO-3G") and the $VEC
// viewer's ("STO3", with its trace lines).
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
#include "mogrid/GaussianShells.h"
#include "mogrid/LobeExtraction.h"
#include "mogrid/MirrorStamp.h"
#include "mogrid/MOGridEngine.h"
#include "results/GamessOutputLoader.h"

namespace {

using vexel::bench::OutputWorld;

// A p-like orbital of Slater decay: x exp(-r), r in Angstrom, centred in the box.
std::vector<double> TwoLobedField(int n, double gr) {
    // The cast comes first so that the whole product is computed in size_t. In int, n * n * n
    // would overflow from n = 1291 on.
    std::vector<double> v(static_cast<size_t>(n) * n * n);
    // The box runs over n - 1 steps, so its middle is at (n - 1) * gr / 2: for 200 nodes at 0.125
    // that is 199 * 0.125 / 2 = 12.4375. With an even n no node falls on the centre; the nearest
    // ones along an axis are at -0.0625 and +0.0625.
    const double c = (n - 1) * gr / 2;
    size_t at = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < n; ++k) {
                const double x = i * gr - c, y = j * gr - c, z = k * gr - c;
                // The running index follows the loops, k fastest and i slowest, so node (i, j, k)
                // lands at (i * n + j) * n + k. The field changes sign with x, which makes the two
                // lobes mirror images of equal size.
                v[at++] = x * std::exp(-std::sqrt(x * x + y * y + z * z));
            }
    return v;
}

// Times the lobe scan and both meshes together; the field and the frame are built once before the
// loop. The counters report the last pass.
void BM_ScanAndMesh200(benchmark::State& state) {
    const int n = 200;
    const double gr = 0.125;
    const std::vector<double> grid = TwoLobedField(n, gr);
    // The origin is minus the centre that TwoLobedField computes for these n and gr. Change either
    // one and -12.4375 must be worked out again, or the frame no longer matches the field.
    const vexel::GridFrame frame = vexel::EngineFrame(n, n, n, -12.4375, -12.4375, -12.4375, gr);
    int64_t points = 0, segments = 0;
    for (auto _ : state) {
        const vexel::Lobes lobes = vexel::ScanLobes(grid, frame, 0.03, 0.012, [] {});
        // Declared inside the loop so that each pass fills empty rows and the segment count is
        // that of one pass.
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
void RunAndCount(benchmark::State& state, bool vec, const vexel::OrbitalRunRequest& request, vexel::OrbitalSet set,
                 const vexel::Molecule& mol) {
    // One engine serves all the passes, so whatever it keeps from one run is there for the next.
    // Building it is not timed.
    vexel::MOGridEngine engine(vec ? vexel::VecEngineConfig() : vexel::GamessEngineConfig());
    // The set was passed by value, so the new name reaches only this copy and the caller's
    // orbitals keep theirs.
    if (vec) set.BasisSet = "STO3";
    vexel::Log log;
    int64_t nodes = 0, points = 0, segments = 0;
    for (auto _ : state) {
        // The engine writes its lobes here. A new state for each pass keeps the passes apart, and
        // the counts have to be read before it goes out of scope at the end of the pass.
        vexel::SessionState lobes;
        const vexel::OrbitalRunOutcome out = engine.RunOrbital(request, set, mol, lobes, log, [] {});
        // A refused run ends the benchmark with the engine's own message. Leaving the loop early
        // is allowed only because SkipWithError was called first.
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

// Points and limit are passed as text, as the request holds them. The orbital counts from 1, and
// the callback that answers true asks for the mesh as well as the lobe points.
vexel::OrbitalRunRequest MeshRequest(const char* points, const char* limit, int orbital) {
    vexel::OrbitalRunRequest r;
    r.pointsPerAngstrom = points;
    r.gridLimit = limit;
    r.orbital = orbital;
    r.meshSurface = [] { return true; };
    return r;
}

void BM_DvbHomo(benchmark::State& state, bool vec, const char* points, const char* limit) {
    const std::string path = vexel::bench::SharedTestData("gamess-us-2017/dvb_gopt_a.out");
    vexel::bench::BenchFolder("vexel-mogrid-bench");
    OutputWorld w;
    w.settings.onlySymUnique = false;
    w.mol.CurrentFileName = path;
    vexel::ResultsContext rc = w.Rc();
    vexel::LoadGAMESS(rc);
    // The loader's outcome is judged by what it left behind: no coefficient rows means that there
    // is nothing to draw.
    if (w.results.orbitals.MOCoef.empty()) {
        state.SkipWithError("gamess-us-2017/dvb_gopt_a.out not found beside the project");
        return;
    }
    // Divinylbenzene, C10H10, has 10 * 6 + 10 * 1 = 70 electrons in 35 pairs, so the HOMO is
    // orbital 35 counted from 1. It is row 34 of MOCoef.
    RunAndCount(state, vec, MeshRequest(points, limit, 35), w.results.orbitals, w.mol);
}
BENCHMARK_CAPTURE(BM_DvbHomo, finest, false, "16", "5")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_DvbHomo, defaults, false, "8", "2")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_DvbHomo, vec_finest, true, "16", "5")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_DvbHomo, vec_defaults, true, "8", "2")->Unit(benchmark::kMillisecond)->Iterations(5);

// The stamping alone of the same orbital at the finest grid, on 1 and on 4 threads.
void BM_DvbStampFinest(benchmark::State& state) {
    const std::string path = vexel::bench::SharedTestData("gamess-us-2017/dvb_gopt_a.out");
    vexel::bench::BenchFolder("vexel-mogrid-bench");
    OutputWorld w;
    w.settings.onlySymUnique = false;
    w.mol.CurrentFileName = path;
    vexel::ResultsContext rc = w.Rc();
    vexel::LoadGAMESS(rc);
    // Row 34 is read below, so at least 35 rows are needed; a check for an empty matrix would not
    // be enough.
    if (w.results.orbitals.MOCoef.size() < 35) {
        state.SkipWithError("gamess-us-2017/dvb_gopt_a.out not found beside the project");
        return;
    }
    // The same grid as the "16", "5" runs above, here given as numbers because no request is
    // parsed.
    const vexel::GridParams p = vexel::MakeGridParams(16, 5);
    vexel::MOGridFrame frame;
    std::string problem;
    vexel::PrepareMOGridFrame(w.mol, p, frame, problem);
    std::vector<std::vector<vexel::OctantTable>> tables(3);
    std::vector<std::vector<vexel::Powers>> powers(3);
    for (int z : {1, 6})
        for (const vexel::ContractedShell& shell : vexel::FamilyShells(vexel::BasisFamily::STO3G, z)) {
            // Slot 0 holds hydrogen and slot 1 carbon. Tables and powers are appended shell by
            // shell in the same order, since entry n of one is later paired with entry n of the
            // other.
            for (auto& t : vexel::BuildShellTables(shell, p.GPPA, p.GR)) tables[z == 1 ? 0 : 1].push_back(std::move(t));
            for (const auto& pw : vexel::ComponentsOf(shell.kind)) powers[z == 1 ? 0 : 1].push_back(pw);
        }
    std::vector<vexel::AtomStamp> atoms;
    // This index is not reset between atoms: the coefficients of a row lie atom after atom, and
    // within an atom in the order of its tables.
    size_t column = 0;
    for (int32_t i = 0; i < w.mol.MaxAtmNum; ++i) {
        // Everything that is not hydrogen is taken for carbon, which holds for this molecule only.
        // Another input would need a slot for each of its elements.
        const size_t e = w.mol.AtomSymbol[static_cast<size_t>(i)] == "H" ? 0 : 1;
        vexel::AtomStamp a;
        a.atom = i;
        // Each component points into the tables instead of copying them, so the tables must be
        // complete before this loop and outlive the stamps.
        for (size_t n = 0; n < tables[e].size(); ++n)
            a.components.push_back({&tables[e][n], powers[e][n], w.results.orbitals.MOCoef[34][column++]});
        atoms.push_back(std::move(a));
    }
    std::vector<double> grid;
    for (auto _ : state) {
        // Zeroes the grid so that no pass starts from the values of the last one. This is part of
        // the measured time, but after the first pass the memory is reused.
        grid.assign(static_cast<size_t>(frame.NodeCount()), 0.0);
        vexel::StampAtoms(grid, frame, p.GPPA, atoms, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(grid.data());
    }
    state.counters["nodes"] = static_cast<double>(frame.NodeCount());
}
BENCHMARK(BM_DvbStampFinest)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(3);

// Loading crambin and making up the orbital are setup; only the engine runs inside RunAndCount are
// timed.
void BM_CrambinDefaults(benchmark::State& state, bool vec) {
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
    // The row needs one coefficient for each basis column of the molecule. Atoms marked "Du" add
    // none.
    for (int32_t i = 0; i < w.mol.MaxAtmNum; ++i)
        if (w.mol.AtomSymbol[static_cast<size_t>(i)] != "Du")
            columns += vexel::FamilyColumnCount(vexel::BasisFamily::STO3G,
                                                vexel::AtomNameToAtomicNumber(w.mol.AtomSymbol[static_cast<size_t>(i)]));
    vexel::OrbitalSet set;
    set.BasisSet = "STO-3G";
    set.NumMO = 1;
    // The fixed seed gives both viewers' runs the same row, so their times can be compared.
    std::mt19937 rng(2026);
    std::normal_distribution<double> coef(0.0, 0.15);
    set.MOCoef.emplace_back();
    for (int32_t c = 0; c < columns; ++c) set.MOCoef[0].push_back(coef(rng));
    state.counters["atoms"] = w.mol.MaxAtmNum;
    // The set has a single row, hence orbital 1.
    RunAndCount(state, vec, MeshRequest("8", "2", 1), set, w.mol);
}
BENCHMARK_CAPTURE(BM_CrambinDefaults, gamess, false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_CrambinDefaults, vec, true)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// The BENCHMARK lines register their functions before main starts; this main parses the library's
// flags and runs them.
BENCHMARK_MAIN();
