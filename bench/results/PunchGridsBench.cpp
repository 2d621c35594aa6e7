// The grid and orbital readers of punch files on large inputs generated when the benchmark
// starts: a density group of 100 x 100 x 100 points (about 13 million characters of values)
// and a $VEC group of 1,000 orbitals of 1,000 basis functions.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/BenchFolder.h"
#include "bench/support/ResultsBenchWorld.h"
#include "model/ModelContext.h"
#include "platform/Format.h"
#include "results/PunchDensityGrids.h"
#include "results/PunchVecGroup.h"
#include "tests/results/CubeFixtures.h"

namespace {

namespace fs = std::filesystem;

using GridWorld = vexel::bench::ResultsWorld;

// Fixes one stem for this program, so whichever benchmark runs first creates the folder.
const fs::path& BenchDir() {
    return vexel::bench::BenchFolder("vexel-grid-bench");
}

// Writes the density file on the first call and reuses it afterwards, so both density benchmarks
// read the same input. valueChars is set on every call, also when the file already exists.
const std::string& DensityFile(size_t& valueChars) {
    static std::string path;
    static size_t chars = 0;
    if (path.empty()) {
        std::string text = vexel::test::TitledCubeGroup("ELECTRON DENSITY", 100, 100, 100, vexel::test::CubeWater());
        // 13 characters for each of the 1,000,000 values, 13,000,000 in all; headings and line
        // ends are left out.
        chars = 100u * 100u * 100u * 13u;
        path = (BenchDir() / "density.dat").string();
        std::ofstream(path, std::ios::binary) << text;
    }
    valueChars = chars;
    return path;
}

// Builds n orbitals of n coefficients, five to a line. For n = 1000 that is 200 lines per orbital
// and 200,000 in total.
vexel::TStringList VecGroup(int n) {
    vexel::TStringList lines;
    for (int o = 1; o <= n; ++o) {
        std::string line;
        // Line numbers start again at 1 for every orbital.
        int lineNo = 1;
        for (int c = 0; c < n; ++c) {
            // The labels are two and three characters wide, so both numbers wrap to stay in their
            // columns: orbital 100 is written as 0.
            if (c % 5 == 0) line = vexel::Format("%2d%3d", o % 100, lineNo++ % 1000);
            line += vexel::test::FortranE("%15.8E", 1e-3 * (o - c));
            // A line is stored after its fifth value or the last one, so n = 7 gives lines of 5
            // and 2.
            if (c % 5 == 4 || c + 1 == n) lines.Add(line);
        }
    }
    return lines;
}

void BM_LoadDensityGrid100(benchmark::State& state) {
    size_t chars = 0;
    // Generates the file, if needed, before timing starts.
    const std::string& path = DensityFile(chars);
    for (auto _ : state) {
        GridWorld w;
        w.prompts.file = path;
        vexel::ResultsContext rc = w.Rc();
        vexel::LoadNewGAMESSPunchpunforElDensElPot1Click(rc);
        if (!w.results.cube.ElDensReady) state.SkipWithError("the grid was not read");
        benchmark::DoNotOptimize(w.results.cube.DisplayDensityGrid.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(chars));
}
BENCHMARK(BM_LoadDensityGrid100)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReadDensityValues100(benchmark::State& state) {
    size_t chars = 0;
    vexel::TStringList punch;
    // Reading the file and finding its groups happen once, outside the loop. This leaves the
    // parsing of the values to be timed, where BM_LoadDensityGrid100 times the whole load.
    punch.LoadFromFile(DensityFile(chars));
    const vexel::DensityGroups groups = vexel::FindDensityGroups(punch);
    for (auto _ : state) {
        // A new grid per pass, so allocating its storage is part of the cost.
        vexel::CubeGrid grid;
        std::string problem;
        if (!vexel::ParseGamessPunch4ElDensPot(punch, groups, grid, problem)) state.SkipWithError(problem.c_str());
        benchmark::DoNotOptimize(grid.DisplayDensityGrid.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(chars));
}
BENCHMARK(BM_ReadDensityValues100)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReadVecGroup1000(benchmark::State& state) {
    const vexel::TStringList lines = VecGroup(1000);
    for (auto _ : state) {
        vexel::VecGroupOrbitals vec;
        std::string problem;
        // The range covers the whole list, because VecGroup produces coefficient lines and no
        // group header or end line.
        if (!vexel::ReadVecGroup(lines, 0, lines.Count(), vec, problem)) state.SkipWithError(problem.c_str());
        benchmark::DoNotOptimize(vec.MOCoef.data());
    }
    state.counters["lines"] = lines.Count();
}
BENCHMARK(BM_ReadVecGroup1000)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
