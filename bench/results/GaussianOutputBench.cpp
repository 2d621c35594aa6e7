// Opening a Gaussian log of about 100 MB: the real optimisation dvb_gopt.out (Gaussian 09,
// 20 atoms, five steps) repeated end to end, generated into a temporary folder when the
// benchmark starts. The load reads the lines, marks them, fills the step lists, writes one step
// file per geometry under the program folder (VEXEL_HOME, also temporary) and builds the model.
// Also: the animation frames of one normal mode of a 10,000-atom model.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "bench/support/LargeOutput.h"
#include "model/ModelContext.h"
#include "results/GaussianMarkers.h"
#include "results/GaussianOutputReader.h"
#include "results/NormalModeFrames.h"

namespace {

using vexel::bench::OutputWorld;

// The repeated log, written once; "" when the real log is not beside the project.
const vexel::bench::RepeatedFile* LargeLog(benchmark::State& state) {
    static const vexel::bench::RepeatedFile file = vexel::bench::RepeatRealOutput("gaussian-09/dvb_gopt.out", "vexel-gaussian-bench", "dvb_gopt_large.out");
    return vexel::bench::FileOrSkip(state, file, "gaussian-09/dvb_gopt.out");
}

void BM_LoadLargeGaussianLog(benchmark::State& state) {
    const vexel::bench::RepeatedFile* f = LargeLog(state);
    if (!f) return;
    int steps = 0, atoms = 0;
    for (auto _ : state) {
        OutputWorld w;
        w.mol.CurrentFileName = f->Path;
        vexel::ResultsContext rc = w.Rc();
        vexel::LoadGaussian(rc);
        steps = w.session.OptGeomLineList.Count();
        atoms = w.mol.MaxAtmNum;
        benchmark::DoNotOptimize(w.mol.BondCount);
    }
    vexel::bench::CountBytes(state, *f);
    state.counters["MB"] = static_cast<double>(f->Bytes) / 1e6;
    state.counters["copies"] = f->Copies;
    state.counters["steps"] = steps;
    state.counters["atoms"] = atoms;
}
BENCHMARK(BM_LoadLargeGaussianLog)->Unit(benchmark::kMillisecond)->Iterations(3);

// The share of the load that is reading the lines into the list.
void BM_ReadLargeGaussianLines(benchmark::State& state) {
    const vexel::bench::RepeatedFile* f = LargeLog(state);
    if (!f) return;
    vexel::bench::ReadLinesOf(state, *f);
}
BENCHMARK(BM_ReadLargeGaussianLines)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MarkLargeGaussianLog(benchmark::State& state) {
    const vexel::bench::RepeatedFile* f = LargeLog(state);
    if (!f) return;
    vexel::TStringList lines;
    lines.LoadFromFile(f->Path);
    for (auto _ : state) {
        const vexel::GaussianMarks marks = vexel::MarkGaussianOutput(lines);
        benchmark::DoNotOptimize(marks.Lines[0].data());
    }
    vexel::bench::CountBytes(state, *f);
}
BENCHMARK(BM_MarkLargeGaussianLog)->Unit(benchmark::kMillisecond)->Iterations(3);

// A chain of 10,000 atoms 1.5 Angstrom apart with 9,999 bonds, every atom moving in the mode.
void BM_AnimationFramesOf10000Atoms(benchmark::State& state) {
    const int n = 10000;
    vexel::Molecule mol;
    vexel::VibrationData vib;
    mol.MaxAtmNum = n;
    mol.BondCount = n - 1;
    mol.BondList.assign(2, std::vector<int32_t>(static_cast<size_t>(n - 1)));
    vib.VibFreq = {1000};
    vib.VibDispX.assign(1, std::vector<double>(static_cast<size_t>(n)));
    vib.VibDispY = vib.VibDispZ = vib.VibDispX;
    for (int i = 0; i < n; ++i) {
        mol.AtomX.push_back(1.5 * i);
        mol.AtomY.push_back(std::sin(i));
        mol.AtomZ.push_back(std::cos(i));
        vib.VibDispX[0][static_cast<size_t>(i)] = 0.1 * std::cos(i);
        vib.VibDispY[0][static_cast<size_t>(i)] = 0.1 * std::sin(i);
        vib.VibDispZ[0][static_cast<size_t>(i)] = 0.05;
        if (i + 1 < n) {
            mol.BondList[0][static_cast<size_t>(i)] = i + 1;
            mol.BondList[1][static_cast<size_t>(i)] = i + 2;
        }
    }
    const vexel::AnimationRequest request{1, static_cast<int>(state.range(0)), 1.0};
    for (auto _ : state) {
        vexel::AnimationFrames frames;
        std::string problem;
        const bool ok = vexel::MakeAnimationFrames(mol, vib, request, frames, problem);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(frames.AnimFrameX.data());
    }
}
BENCHMARK(BM_AnimationFramesOf10000Atoms)->Arg(20)->Arg(21)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
