// The lobes of one cube orbital as the cube orbital viewer builds them: the scan of a 200^3 grid
// of two orbitals (the chosen one read across the orbital axis), and the same scan with a mesh
// over a shell of about 200,000 points. The orbital is a 2p-like function.
#include <benchmark/benchmark.h>

#include <cmath>

#include "results/CubeLobeExtraction.h"

namespace {

using namespace vexel;

constexpr int kPoints = 200;

CubeGrid MakeGrid(double kStep, double decay) {
    {
        CubeGrid c;
        c.nxcube = c.nycube = c.nzcube = kPoints;
        c.CubeOriginX = c.CubeOriginY = c.CubeOriginZ = -kPoints * kStep / 2;
        c.CubeStepX = c.CubeStepY = c.CubeStepZ = kStep;
        c.OrbitalFrame = CubeFrameOf(c);
        c.CubeMOList = {5, 6};
        c.CubeMOCount = 2;
        c.CubeValues.resize(static_cast<size_t>(kPoints) * kPoints * kPoints * 2);
        size_t n = 0;
        for (int i = 0; i < kPoints; ++i)
            for (int j = 0; j < kPoints; ++j)
                for (int k = 0; k < kPoints; ++k) {
                    const double x = c.CubeOriginX + i * kStep, y = c.CubeOriginY + j * kStep,
                                 z = c.CubeOriginZ + k * kStep;
                    const double r = std::sqrt(x * x + y * y + z * z);
                    c.CubeValues[n++] = 0.2 * x * std::exp(-decay * r);
                    c.CubeValues[n++] = 0.2 * z * std::exp(-decay * r);
                }
        return c;
    }
}

// A fine grid (0.1 bohr) for the scan; a coarser, wider one (0.25 bohr) whose shell holds about
// 200,000 points for the mesh, as a cube of an orbital usually is.
const CubeGrid& FineGrid() {
    static const CubeGrid g = MakeGrid(0.1, 0.8);
    return g;
}
const CubeGrid& WideGrid() {
    static const CubeGrid g = MakeGrid(0.25, 0.3);
    return g;
}

void Run(benchmark::State& state, const CubeGrid& g, double thickness, bool mesh) {
    CubeLobeRequest r;
    r.IsoValue = 0.006;
    r.Thickness = thickness;
    r.MeshCriterion = 0.4;
    r.Orbital = 1;
    r.LobeSlotIndex = 1;
    CubeLobeHooks hooks;
    hooks.MeshWanted = [mesh] { return mesh; };
    hooks.Pump = [] {};
    SessionState s;
    LobeSlots slots;
    for (auto _ : state) {
        const CubeLobeResult res = ExtractCubeMOGrid4IsoSurface(g, r, hooks, s, slots);
        benchmark::DoNotOptimize(res.Outcome);
    }
    state.counters["points"] = static_cast<double>(s.MOPosDotX.size() + s.MONegDotX.size());
    state.counters["segments"] = static_cast<double>(s.MOPosMeshCount + s.MONegMeshCount);
}

void BM_CubeLobeScan200(benchmark::State& state) { Run(state, FineGrid(), 0.003, false); }
void BM_CubeLobeMesh200k(benchmark::State& state) { Run(state, WideGrid(), 0.0013, true); }

BENCHMARK(BM_CubeLobeScan200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CubeLobeMesh200k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
