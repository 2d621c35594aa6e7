// Opening a GAMESS output of about 100 MB: the real optimisation dvb_gopt_a.out (GAMESS (US)
// 2017, 274 KB) repeated end to end, generated into a temporary folder when the benchmark
// starts. The load reads the lines, marks them, fills the step lists, writes one step file per
// geometry under the program folder (VEXEL_HOME, also temporary) and builds the model.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/support/LargeOutput.h"
#include "model/ModelContext.h"
#include "results/GamessOutputLoader.h"
#include "results/GamessOutputVerdict.h"
#include "results/MarkerScan.h"

namespace {

using vexel::bench::OutputWorld;

// The repeated output, written once; "" when the real output is not beside the project.
const vexel::bench::RepeatedFile* LargeOutput(benchmark::State& state) {
    static const vexel::bench::RepeatedFile file = vexel::bench::RepeatRealOutput("gamess-us-2017/dvb_gopt_a.out", "vexel-gamess-bench", "dvb_gopt_a_large.out");
    return vexel::bench::FileOrSkip(state, file, "gamess-us-2017/dvb_gopt_a.out");
}

void BM_LoadLargeGamessOutput(benchmark::State& state) {
    const vexel::bench::RepeatedFile* f = LargeOutput(state);
    if (!f) return;
    int steps = 0, atoms = 0;
    for (auto _ : state) {
        OutputWorld w;
        w.mol.CurrentFileName = f->Path;
        vexel::ResultsContext rc = w.Rc();
        vexel::LoadGAMESS(rc);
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
BENCHMARK(BM_LoadLargeGamessOutput)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same load over the model of an earlier load of the same output: what a user does who opens
// one long run after another. The load keeps the earlier model and result sets until it has
// decided, so this shows what keeping them costs.
void BM_LoadLargeGamessOutputOverAnother(benchmark::State& state) {
    const vexel::bench::RepeatedFile* f = LargeOutput(state);
    if (!f) return;
    OutputWorld w;
    w.mol.CurrentFileName = f->Path;
    vexel::ResultsContext first = w.Rc();
    vexel::LoadGAMESS(first);
    for (auto _ : state) {
        w.mol.CurrentFileName = f->Path;
        vexel::ResultsContext rc = w.Rc();
        vexel::LoadGAMESS(rc);
        benchmark::DoNotOptimize(w.mol.BondCount);
    }
    vexel::bench::CountBytes(state, *f);
    state.counters["steps"] = w.session.OptGeomLineList.Count();
}
BENCHMARK(BM_LoadLargeGamessOutputOverAnother)->Unit(benchmark::kMillisecond)->Iterations(3);

// The parts of the load: reading the lines, and finding every marker in them.
void BM_ReadLargeOutputLines(benchmark::State& state) {
    const vexel::bench::RepeatedFile* f = LargeOutput(state);
    if (!f) return;
    vexel::bench::ReadTextLinesOf(state, *f);
}
BENCHMARK(BM_ReadLargeOutputLines)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MarkLargeOutput(benchmark::State& state) {
    const vexel::bench::RepeatedFile* f = LargeOutput(state);
    if (!f) return;
    vexel::TextLines lines;
    lines.TryLoadFromFile(f->Path);
    for (auto _ : state) {
        const vexel::OutputMarks marks = vexel::MarkOutput(lines);
        benchmark::DoNotOptimize(marks.Count());
    }
    vexel::bench::CountBytes(state, *f);
}
BENCHMARK(BM_MarkLargeOutput)->Unit(benchmark::kMillisecond)->Iterations(3);

// The verdict on a finished job over the same lines, in its slowest form: an output with no
// end line and no located point, so that every backward scan runs through the whole output.
void BM_VerdictOfAnUnfinishedLargeOutput(benchmark::State& state) {
    const vexel::bench::RepeatedFile* f = LargeOutput(state);
    if (!f) return;
    vexel::TStringList all;
    all.LoadFromFile(f->Path);
    OutputWorld w;
    for (const std::string& line : all)
        if (!vexel::ContainsNoCase(line, "TERMINATED") && !vexel::ContainsNoCase(line, "LOCATED") &&
            !vexel::ContainsNoCase(line, "ERROR"))
            w.results.gamess.GamessOutLines.Add(line);
    vexel::GamessRunKind run;
    run.RunIsOptimize = true;
    for (auto _ : state) {
        w.log.Clear();
        vexel::ResultsContext rc = w.Rc();
        vexel::WriteGamessVerdict(rc, run);
        benchmark::DoNotOptimize(w.log.Entries().size());
    }
    vexel::bench::CountBytes(state, *f);
    state.counters["lines"] = w.results.gamess.GamessOutLines.Count();
}
BENCHMARK(BM_VerdictOfAnUnfinishedLargeOutput)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
