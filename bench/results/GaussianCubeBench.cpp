// The Gaussian cube readers on large cubes generated when the benchmark starts: one orbital on
// 200 x 200 x 200 points (about 105 MB) through the menu's loader, a density and a potential
// cube of that size (the potential on the FFSES scale, with its "ElPotGrid.txt" of 8 million
// lines), and the merge of twenty one-orbital cubes of 100 x 100 x 100 points (about 13 MB each).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/BenchFolder.h"
#include "bench/support/ResultsBenchWorld.h"
#include "model/ModelContext.h"
#include "platform/Format.h"
#include "results/GaussianCubeOrbitals.h"
#include "tests/results/CubeFixtures.h"

namespace {

namespace fs = std::filesystem;

using CubeWorld = vexel::bench::ResultsWorld;

const fs::path& BenchDir() { return vexel::bench::BenchFolder("vexel-cube-bench"); }

std::string CubeText(int points, int orbital) {
    vexel::test::GaussianCubeContent s;
    s.Orbitals = {orbital};
    s.nx = s.ny = s.nz = points;
    return vexel::test::GaussianCube(s);
}

const std::string& BigCube(size_t& bytes) {
    static std::string path;
    static size_t size = 0;
    if (path.empty()) {
        const std::string text = CubeText(200, 1);
        size = text.size();
        path = (BenchDir() / "big.cube").string();
        std::ofstream(path, std::ios::binary) << text;
    }
    bytes = size;
    return path;
}

// A plain cube of 200^3 points whose title holds the loader's word (values of both signs).
const std::string& PlainCube(const char* title, size_t& bytes) {
    static std::string paths[2];
    static size_t sizes[2] = {0, 0};
    const int which = std::string(title).find("Potential") != std::string::npos;
    if (paths[which].empty()) {
        vexel::test::GaussianCubeContent s;
        s.Orbitals.clear();
        s.nx = s.ny = s.nz = 200;
        std::string text = vexel::test::GaussianCube(s);
        text.replace(0, text.find('\n'), title);
        if (which) {
            // Every other value line negative.
            for (size_t at = text.find("\n  ", text.find("\n", 600)); at != std::string::npos;
                 at = text.find("\n  ", at + 160))
                text[at + 2] = '-';
        }
        sizes[which] = text.size();
        paths[which] = (BenchDir() / (which ? "potential.cube" : "density.cube")).string();
        std::ofstream(paths[which], std::ios::binary) << text;
    }
    bytes = sizes[which];
    return paths[which];
}

void LoadPlain(benchmark::State& state, const char* title, void (*load)(vexel::ResultsContext&), bool density) {
    size_t bytes = 0;
    const std::string& path = PlainCube(title, bytes);
    for (auto _ : state) {
        CubeWorld w;
        w.prompts.file = path;
        vexel::ResultsContext rc = w.Rc();
        load(rc);
        if (!(density ? w.results.cube.ElDensReady : w.results.cube.ElPotReady))
            state.SkipWithError("the cube was not read");
        benchmark::DoNotOptimize(w.results.cube.ElPotGrid.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}

void BM_LoadGaussianDensityCube200(benchmark::State& state) {
    LoadPlain(state, " Electron Density", vexel::LoadGaussianCubeDensity, true);
}
BENCHMARK(BM_LoadGaussianDensityCube200)->Unit(benchmark::kMillisecond)->Iterations(3);

// With the two passes of the FFSES scale and the text file of the grid.
void BM_LoadGaussianFfsesPotentialCube200(benchmark::State& state) {
    LoadPlain(state, " FFSES Electrostatic Potential", vexel::LoadGaussianCubePotential, false);
}
BENCHMARK(BM_LoadGaussianFfsesPotentialCube200)->Unit(benchmark::kMillisecond)->Iterations(3);

// The text file alone: 8 million values.
void BM_ElPotGridText8M(benchmark::State& state) {
    std::vector<double> v(8000000);
    for (size_t i = 0; i < v.size(); ++i) v[i] = (static_cast<double>(i % 9973) - 4986) * 1.2345e-4;
    vexel::RescaleFFSES(v);
    for (auto _ : state) {
        const std::string bytes = vexel::ElPotGridText(v);
        std::ofstream((BenchDir() / "ElPotGrid.txt").string(), std::ios::binary) << bytes;
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_ElPotGridText8M)->Unit(benchmark::kMillisecond)->Iterations(3);

// Twenty cubes of one grid, orbitals 1 to 20: one text with its index line rewritten.
const std::vector<std::string>& MergeList(size_t& bytes) {
    static std::vector<std::string> paths;
    static size_t size = 0;
    if (paths.empty()) {
        std::string text = CubeText(100, 1);
        const size_t index = text.find("\n    1    1\n") + 1;
        for (int o = 1; o <= 20; ++o) {
            text.replace(index, 10, vexel::Format("%5d%5d", 1, o));
            paths.push_back((BenchDir() / ("mo" + std::to_string(o) + ".cube")).string());
            std::ofstream(paths.back(), std::ios::binary) << text;
            size += text.size();
        }
    }
    bytes = size;
    return paths;
}

void BM_LoadGaussianCube200(benchmark::State& state) {
    size_t bytes = 0;
    const std::string& path = BigCube(bytes);
    for (auto _ : state) {
        CubeWorld w;
        w.prompts.file = path;
        vexel::ResultsContext rc = w.Rc();
        vexel::LoadGaussianCubeMO(rc);
        if (!vexel::CubeOrbitalsReady(w.results.cube)) state.SkipWithError("the cube was not read");
        benchmark::DoNotOptimize(w.results.cube.CubeValues.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_LoadGaussianCube200)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MergeTwentyGaussianCubes100(benchmark::State& state) {
    size_t bytes = 0;
    const std::vector<std::string>& paths = MergeList(bytes);
    for (auto _ : state) {
        CubeWorld w;
        vexel::ResultsContext rc = w.Rc();
        const vexel::CubeMergeResult r = vexel::GaussCubeMO_Multi(rc, paths);
        if (r.Failed || w.results.cube.CubeMOCount != 20) state.SkipWithError("the cubes were not merged");
        benchmark::DoNotOptimize(w.results.cube.CubeValues.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_MergeTwentyGaussianCubes100)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
