// The orbital level diagrams: 20,000 levels laid out, painted into the paint box's pixel list and
// written as a PostScript page; and the level readers on real outputs repeated to about 100 MB,
// each load ending in the main window's reader on the lines already read.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/LargeOutput.h"
#include "results/LevelDiagram.h"
#include "results/LevelForm.h"

namespace {

using vexel::bench::OutputWorld;

// Levels from -20 to 2 hartree with every fifth one degenerate with its neighbour.
std::vector<double> ManyLevels(int n) {
    std::vector<double> e(static_cast<size_t>(n));
    // The integer part i % 5 / 4 is 1 only when i % 5 is 4, so indexes 3 and 4 both count as 3.
    // With n = 20000 both lie at -19.9967, and the last pair at 1.9978, just under the top of 2.
    // The values never fall as i grows.
    for (int i = 0; i < n; ++i) e[static_cast<size_t>(i)] = -20.0 + 22.0 * (i - i % 5 / 4) / n;
    return e;
}

// Stretches the span to 500 units: for -20 to 2, fac is 500 / 22, about 22.7 per unit of energy.
// The two ends must differ, as fac divides by their distance.
vexel::LevelDiagram Range(double min, double max) {
    vexel::LevelDiagram d;
    d.MinEV = min;
    d.MaxEV = max;
    d.fac = 500 / (max - min);
    return d;
}

void BM_LayoutAndPaint20000Levels(benchmark::State& state) {
    const std::vector<double> e = ManyLevels(20000);
    size_t strokes = 0;
    for (auto _ : state) {
        // MakeLevelDiagram works on d itself, so each pass starts from a fresh diagram; layout and
        // painting are timed together.
        vexel::LevelDiagram d = Range(-20, 2);
        vexel::MakeLevelDiagram(d, e);
        const vexel::PixelDrawing p = vexel::LevelDiagramPixels(d, e, 100, 0xFFFFFF);
        strokes = p.Strokes.size();
        benchmark::DoNotOptimize(strokes);
    }
    state.counters["strokes"] = static_cast<double>(strokes);
}
BENCHMARK(BM_LayoutAndPaint20000Levels)->Unit(benchmark::kMillisecond);

void BM_PostScriptPageOf20000Levels(benchmark::State& state) {
    const std::vector<double> e = ManyLevels(20000);
    vexel::LevelDiagram d = Range(-20, 2);
    // Laid out once before the loop, so the time is that of the page text alone.
    vexel::MakeLevelDiagram(d, e);
    for (auto _ : state) {
        const vexel::TStringList page = vexel::LevelDiagramPostScript(d, e, "Min", "Max", "Vexel");
        benchmark::DoNotOptimize(page.Count());
    }
}
BENCHMARK(BM_PostScriptPageOf20000Levels)->Unit(benchmark::kMillisecond);

// A prompt that chooses one file.
class ChooseFile : public vexel::bench::SilentPrompts {
public:
    std::string Path;
    // Hands back Path at once, whatever the options ask, so Path must be set before a button is
    // clicked.
    vexel::FileDialogResult OpenFile(const vexel::FileDialogOptions&) override { return {true, Path, 1}; }
};

void LoadLevels(benchmark::State& state, const char* relative, const char* stem, const char* name, bool gamess) {
    const vexel::bench::RepeatedFile file = vexel::bench::RepeatRealOutput(relative, stem, name);
    const vexel::bench::RepeatedFile* f = vexel::bench::FileOrSkip(state, file, relative);
    if (!f) return;
    size_t levels = 0;
    int atoms = 0;
    for (auto _ : state) {
        OutputWorld w;
        ChooseFile prompts;
        prompts.Path = f->Path;
        vexel::ModelContext ctx{w.mol, w.settings, w.menu, w.session, w.log, prompts, w.view};
        // The lambda holds ctx by reference and makes a new ResultsContext per call. ctx, prompts
        // and w are declared before form and so outlive it.
        vexel::LevelFormEnv env{[&] { return vexel::ResultsContext{ctx, w.results}; }, w.settings};
        vexel::LevelForm form(vexel::AlphaLevelVariant(), std::move(env));
        if (gamess)
            form.Button3Click();
        else
            form.Button1Click();
        // Taken out here because the form and its world end with each pass; the counters show the
        // last one.
        levels = form.Levels().size();
        atoms = w.mol.MaxAtmNum;
    }
    vexel::bench::CountBytes(state, *f);
    state.counters["MB"] = static_cast<double>(f->Bytes) / 1e6;
    state.counters["levels"] = static_cast<double>(levels);
    state.counters["atoms"] = atoms;
}

void BM_GamessLevelsOfALargeOutput(benchmark::State& state) {
    LoadLevels(state, "gamess-us-2017/dvb_un_sp.out", "vexel-level-bench", "dvb_un_sp_large.out", true);
}
// Three fixed passes, here and for the Gaussian output, as each one loads the whole large file
// anew.
BENCHMARK(BM_GamessLevelsOfALargeOutput)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GaussianLevelsOfALargeOutput(benchmark::State& state) {
    LoadLevels(state, "gaussian-09/dvb_un_sp.log", "vexel-level-bench-g", "dvb_un_sp_large.log", false);
}
BENCHMARK(BM_GaussianLevelsOfALargeOutput)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
