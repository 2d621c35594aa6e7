// The definer's fragment tools on a large model: 100,000 atoms in 2,000 compact fragments of 50
// atoms (on a lattice 8 Å apart, like a protein's density), chained by cut bonds. "Set
// Polarizable Buffer" with 20 and with all fragments active, the capped input of one fragment,
// and one fragment job with a stand-in rungms that exits at once (the overhead around GAMESS).
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "bench/model/LoadWorld.h"
#include "fmo/CappedFragmentInput.h"
#include "fmo/FragmentOptimizer.h"
#include "fmo/PolarizableBuffer.h"
#include "model/ConRecColumns.h"

namespace {

using namespace vexel;

constexpr int kFragments = 2000, kPer = 50;

struct World {
    bench::LoadWorld w;
    FmoState fmo;
    bool panel = true, pickAtoms = true, pickEnabled = false;
    FmoFragmentation Frag() { return FmoFragmentation{fmo, w.mol, w.session, panel, pickAtoms, pickEnabled}; }
};

World& TheWorld() {
    static std::unique_ptr<World> world;
    if (world) return *world;
    world = std::make_unique<World>();
    Molecule& mol = world->w.mol;
    const int n = kFragments * kPer;
    mol.MaxAtmNum = n;
    mol.AtomSymbol.assign(static_cast<size_t>(n), "C");
    mol.FP_Mark.assign(static_cast<size_t>(n), "");
    mol.ConRec.assign(9, std::vector<int32_t>(static_cast<size_t>(n), 0));
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> off(-3, 3);
    mol.FMO_Frag.assign(kFragments, {});
    for (int f = 0; f < kFragments; ++f) {
        const double cx = 8.0 * (f % 13), cy = 8.0 * ((f / 13) % 13), cz = 8.0 * (f / 169);
        for (int k = 0; k < kPer; ++k) {
            const int a = f * kPer + k + 1;
            mol.AtomSerial.push_back(a);
            mol.AtomX.push_back(cx + off(rng));
            mol.AtomY.push_back(cy + off(rng));
            mol.AtomZ.push_back(cz + off(rng));
            mol.FMO_Frag[static_cast<size_t>(f)].push_back(a);
        }
    }
    // A chain through every atom; the bond from the last atom of a fragment to the first of the
    // next is cut.
    for (int a = 1; a <= n; ++a) {
        const size_t i = static_cast<size_t>(a - 1);
        mol.ConRec[0][i] = a;
        int row = 1;
        if (a > 1) mol.ConRec[static_cast<size_t>(row++)][i] = a - 1;
        if (a < n) mol.ConRec[static_cast<size_t>(row)][i] = a + 1;
    }
    IndexConRecColumns(mol);
    for (int f = 0; f + 1 < kFragments; ++f) {
        const int a = (f + 1) * kPer, b = a + 1;
        mol.FP_Mark[static_cast<size_t>(a - 1)] = "A";
        mol.FP_Mark[static_cast<size_t>(b - 1)] = "B";
        char line[32];
        std::snprintf(line, sizeof line, "%10d%10d", a, b);
        world->fmo.FMOBND_List.Add(line);
    }
    world->w.session.NumFrag = kFragments;
    world->fmo.FMO_FragLayer.assign(kFragments, 1);
    world->fmo.FMO_ActiveFrag.assign(kFragments, 0);
    return *world;
}

void BM_SetPolarizableBuffer(benchmark::State& state) {
    World& world = TheWorld();
    const int active = static_cast<int>(state.range(0));
    world.fmo.FMO_ActiveFrag.assign(kFragments, 0);
    for (int i = 0; i < active; ++i) world.fmo.FMO_ActiveFrag[static_cast<size_t>(i * (kFragments / active))] = 1;
    FddWork work;
    for (auto _ : state) {
        FmoFragmentation f = world.Frag();
        SetPolarizableBuffer(f, work);
        RefindAtomToLayer(f);
        benchmark::DoNotOptimize(world.fmo.FMO_FragLayer.data());
    }
    int buffer = 0;
    for (int i = 0; i < kFragments; ++i)
        buffer += world.fmo.FMO_FragLayer[static_cast<size_t>(i)] == 2 && world.fmo.FMO_ActiveFrag[static_cast<size_t>(i)] == 0;
    state.counters["atoms"] = world.w.mol.MaxAtmNum;
    state.counters["active"] = active;
    state.counters["buffer"] = buffer;
}
BENCHMARK(BM_SetPolarizableBuffer)->Arg(20)->Arg(kFragments)->Unit(benchmark::kMillisecond);

void BM_SaveFragment(benchmark::State& state) {
    World& world = TheWorld();
    Molecule& mol = world.w.mol;
    mol.FragMem[0].assign(static_cast<size_t>(mol.MaxAtmNum), 0);
    for (int32_t a : mol.FMO_Frag[1000]) mol.FragMem[0][static_cast<size_t>(a - 1)] = 1;
    const std::string path = std::filesystem::temp_directory_path().string() + "/vexel_bench_Vexel.inp";
    FragmentJob job;
    for (auto _ : state) {
        const CappedFragment c = BuildCappedFragment(mol, job, FragmentInputOptions{}, "0", "20000000");
        std::ofstream(path, std::ios::binary) << CappedFragmentBytes(c);
    }
    state.counters["caps"] = job.LSFragmentAtoms.Count();
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveFragment)->Unit(benchmark::kMillisecond);

// One fragment job with a stand-in rungms that exits at once: removal of old outputs, script,
// bash, copies, the check of the output.
void BM_FragmentJobOverhead(benchmark::State& state) {
    World& world = TheWorld();
    const std::string J = std::filesystem::temp_directory_path().string() + "/vexel_bench_gamess";
    std::filesystem::create_directories(J);
    {
        std::ofstream(J + "/rungms") << "#!/bin/bash\nexit 0\n";
        ::chmod((J + "/rungms").c_str(), 0755);
        std::ofstream(J + "/Vexel.inp") << "input\n";
    }
    world.w.settings.WinGamessBase = J;
    world.w.settings.Linux = true;
    GamessJobState jobs;
    FragmentOptimizer o;
    for (auto _ : state) {
        FragmentRunEnv env{.ctx = world.w.Context(), .jobs = jobs, .WinGamessExeVer = "00"};
        OptimizeFragment(o, env);
        world.w.log.Clear();
    }
    std::filesystem::remove_all(J);
}
BENCHMARK(BM_FragmentJobOverhead)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
