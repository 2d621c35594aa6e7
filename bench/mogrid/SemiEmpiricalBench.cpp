// The semi-empirical side of the MO grid engine: the Slater tables of 20 PM6 elements at the
// finest grid the viewer offers (GPPA 80), the valence density of a seeded 300-atom PM6 set
// with 400 occupied orbitals at the viewer's defaults through either viewer's engine, and the
// $CUBE text of a 200^3 density.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "model/Elements.h"
#include "mogrid/EngineRun.h"
#include "mogrid/MOGridEngine.h"
#include "mogrid/SemiEmpirical.h"
#include "mogrid/ValenceDensity.h"

namespace {

void BM_SlaterTablesOfTwentyElementsAtGppa80(benchmark::State& state) {
    const char* const symbols[] = {"H",  "C",  "N",  "O", "F",  "Na", "Mg", "Al", "Si", "P",
                                   "S",  "Cl", "K",  "Fe", "Cu", "Zn", "Se", "Br", "I",  "Pt"};
    vexel::CheckedRun c;
    c.family = vexel::BasisFamily::PM6;
    c.params = vexel::MakeGridParams(16, 5);
    for (const char* s : symbols) {
        const int z = vexel::AtomNameToAtomicNumber(s);
        c.elements[z] = vexel::FamilyColumnCount(c.family, z);
    }
    int64_t tables = 0;
    for (auto _ : state) {
        std::map<int, vexel::ElementTables> all;
        vexel::Log log;
        std::string message;
        if (!vexel::BuildRunTables(c, log, all, message)) {
            state.SkipWithError(message.c_str());
            return;
        }
        tables = 0;
        for (const auto& [z, e] : all) tables += static_cast<int64_t>(e.tables.size());
        benchmark::DoNotOptimize(all.size());
    }
    const vexel::GridParams& p = c.params;
    state.counters["GPPA"] = p.GPPA;
    state.counters["tables"] = static_cast<double>(tables);
}
BENCHMARK(BM_SlaterTablesOfTwentyElementsAtGppa80)->Unit(benchmark::kMillisecond)->Iterations(3);

// 300 atoms on a jittered lattice of 1.5 Angstrom (H, C, N, O, S and Fe), a seeded pseudo-random
// coefficient matrix of 400 occupied orbitals over all their columns.
void BM_Pm6DensityOf300Atoms(benchmark::State& state, bool vec) {
    std::mt19937 rng(45);
    std::uniform_real_distribution<double> jitter(-0.2, 0.2), coef(-0.3, 0.3);
    const char* const pool[] = {"H", "H", "C", "C", "N", "O", "S", "Fe"};
    vexel::Molecule mol;
    int32_t columns = 0;
    for (int n = 0; n < 300; ++n) {
        const char* s = pool[rng() % 8];
        mol.AtomSymbol.emplace_back(s);
        mol.AtomX.push_back(1.5 * (n % 7) + jitter(rng));
        mol.AtomY.push_back(1.5 * ((n / 7) % 7) + jitter(rng));
        mol.AtomZ.push_back(1.5 * (n / 49) + jitter(rng));
        columns += vexel::FamilyColumnCount(vexel::BasisFamily::PM6, vexel::AtomNameToAtomicNumber(s));
    }
    mol.MaxAtmNum = 300;
    vexel::OrbitalSet set;
    set.BasisSet = "PM6";
    set.NumMO = 400;
    set.HomoIndex = 400;
    for (int r = 0; r < 400; ++r) {
        std::vector<double> row(static_cast<size_t>(columns));
        for (double& c : row) c = coef(rng);
        set.MOCoef.push_back(std::move(row));
    }
    vexel::MOGridEngine engine(vec ? vexel::VecEngineConfig() : vexel::GamessEngineConfig());
    vexel::DensityRunRequest request;  // 8 points per Angstrom, limit 2
    for (auto _ : state) {
        vexel::CubeGrid cube;
        vexel::MenuState menu;
        vexel::SessionState session;
        vexel::Log log;
        const vexel::DensityRunOutcome out = engine.RunDensity(request, set, mol, cube, menu, session, log);
        if (!out.done) {
            state.SkipWithError(out.message.c_str());
            return;
        }
    }
    state.counters["columns"] = columns;
    state.counters["nodes"] = static_cast<double>(engine.Density().frame.PointCount());
}
BENCHMARK_CAPTURE(BM_Pm6DensityOf300Atoms, gamess, false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_Pm6DensityOf300Atoms, vec, true)->Unit(benchmark::kMillisecond)->Iterations(3);

// "CalcElDens.txt" of a 200^3 density: 8 million values, about 107 MB of text.
void BM_CalcElDensTextOf200Cubed(benchmark::State& state) {
    vexel::EngineDensity d;
    d.frame.nx = d.frame.ny = d.frame.nz = 200;
    d.frame.StepX = d.frame.StepY = d.frame.StepZ = 0.125;
    d.values.resize(200 * 200 * 200);
    std::mt19937 rng(7);
    std::exponential_distribution<double> value(20.0);
    for (double& v : d.values) v = value(rng);
    d.AtomSymbol = {"O", "H", "H"};
    d.AtomX = {0, 0.96, -0.24};
    d.AtomY = {0, 0, 0.93};
    d.AtomZ = {0, 0, 0};
    size_t bytes = 0;
    for (auto _ : state) {
        vexel::Log log;
        const vexel::TStringList lines = vexel::CalcElDensLines(d, " Job title: benchmark", log);
        bytes = 0;
        for (const std::string& l : lines) bytes += l.size() + 2;
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_CalcElDensTextOf200Cubed)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
