// The FMO output reader on outputs of 2,000 fragments, 1,999,000 pairs: a synthetic one with the
// pair table alone (in the layout of a GAMESS FMO 5.5 PIEDA table, with Erc+di and Gsol), the
// one-body names and the DeltaQ table; and, where the shared test data is there, the layout a run
// prints, tiled from the real 5awl-fmo.out with its dimer blocks (one per pair, SCF blocks for the
// near pairs as many per fragment as the real run has, about 680 MB). Every read also writes
// "PIEDA_Tot.txt" (4,000,000 lines). The time is that of the read, from the file name to the
// filled result set; `big_output_roads` times the same read as a whole process.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/BenchFolder.h"
#include "bench/support/SharedTestData.h"
#include "bench/support/TiledFmoOutput.h"
#include "fmo/FmoOutputReader.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"

namespace {

using namespace vexel;

constexpr int kFragments = 2000;

std::string SyntheticOutput(const std::string& dir) {
    const std::string path = dir + "/synthetic-fmo.out";
    if (std::filesystem::exists(path)) return path;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fputs(" EXECUTION OF GAMESS BEGUN 16:00:02 02-MAY-2025\n"
               "                  The Fragment Molecular Orbital (FMO) method.\n"
               "                         Version 5.5\n\n"
               " One-body FMO properties.\n =======================\n\n"
               "                          E\"corr          E\"uncorr       DX        DY        DZ\n",
               f);
    for (int k = 1; k <= kFragments; ++k) std::fprintf(f, "%5d(F%06d  ,L1)   -424.351985613   -423.463936256\n", k, k);
    std::fputs("\n    I    J DL  Z    R   Q(I->J)  EIJ-EI-EJ dDIJ*VIJ    total     Ees      Eex    Ect+mix   Erc+di    Gsol"
               "         \n ------------------------------------------------------------------------------------------------"
               "---------\n",
               f);
    for (int i = 2; i <= kFragments; ++i)
        for (int j = 1; j < i; ++j) {
            const double e = -0.001 * ((i * 7 + j * 13) % 9973);
            std::fprintf(f, "%5d%5d%3s%3d%7.2f%8.4f%10.3f%9.3f%10.3f%10.3f%9.3f%9.3f%9.3f%9.3f\n", i, j, "S1", 0,
                         1.0 + (i - j) * 0.01, 0.0001 * (j % 7), e, 0.0, e, e * 0.9, 0.05, -0.02, -0.03, 0.0);
        }
    std::fputs("\n Charge transfer for each fragment:\n\n  IFG QFG  DeltaQ     and its contributions from JFG\n ---\n", f);
    for (int k = 1; k <= kFragments; ++k) std::fprintf(f, "%5d  0  -0.0100 =   10-> -0.0769\n", k);
    std::fputs("\n EXECUTION OF GAMESS TERMINATED NORMALLY\n", f);
    std::fclose(f);
    std::FILE* inp = std::fopen((dir + "/synthetic-fmo.inp").c_str(), "wb");
    std::fclose(inp);
    return path;
}

// The tiled output in the benchmark's folder, or "" (with the reason) when the source is absent.
std::string TiledOutput(const std::string& dir, std::string& why) {
    const std::string path = dir + "/tiled-fmo.out";
    if (std::filesystem::exists(path)) return path;
    const std::string source = vexel::bench::SharedTestData("gamess-fmo-5.5/5awl-fmo.out");
    if (!std::filesystem::exists(source)) {
        why = "needs " + source;
        return "";
    }
    const vexel::bench::TiledFmoOutput t = vexel::bench::WriteTiledFmoOutput(source, path, kFragments);
    if (!t.Error.empty()) {
        why = t.Error;
        return "";
    }
    return path;
}

void ReadFmoOutput(benchmark::State& state, const std::string& dir, const std::string& out) {
    const std::string previous = GetCurrentDir();
    SetCurrentDir(dir);
    // The state of one read; made before and dropped after the timed read (the program keeps
    // the result and the lines until the next read replaces them).
    struct World {
        Molecule mol;
        Settings settings;
        MenuState menu;
        SessionState session;
        Log log;
        ScriptedPrompts prompts;
        ViewHooks view;
        ResultsState results;
        FmoResultSet res;
        FmoState fmo;
        FmoResultWindows windows;
        bool a = false, b = true, c = false;
    };
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<World>();
        FmoReaderContext ctx{ResultsContext{ModelContext{w->mol, w->settings, w->menu, w->session, w->log, w->prompts,
                                                         w->view},
                                            w->results},
                             w->res, FmoFragmentation{w->fmo, w->mol, w->session, w->a, w->b, w->c}, w->windows};
        w->mol.CurrentFileName = out;
        state.ResumeTiming();
        LoadGamessOutput4FMO(ctx);
        state.PauseTiming();
        if (w->res.PIEDA_NumFrag != kFragments) state.SkipWithError("the pair table was not read");
        benchmark::DoNotOptimize(w->res.PIEDA_Tot[kFragments - 1][0]);
        w.reset();
        state.ResumeTiming();
    }
    SetCurrentDir(previous);
}

void BM_ReadFmoOutput2000Fragments(benchmark::State& state) {
    const std::string dir = vexel::bench::BenchFolder("vexel-fmo-output-bench").string();
    ReadFmoOutput(state, dir, SyntheticOutput(dir));
}

void BM_ReadTiledFmoOutput2000Fragments(benchmark::State& state) {
    const std::string dir = vexel::bench::BenchFolder("vexel-fmo-output-bench").string();
    std::string why;
    const std::string out = TiledOutput(dir, why);
    if (out.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    ReadFmoOutput(state, dir, out);
}
BENCHMARK(BM_ReadFmoOutput2000Fragments)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadTiledFmoOutput2000Fragments)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
