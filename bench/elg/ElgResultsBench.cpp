// The ELG result readers on large inputs: the energy comparison of a 500 MB ELG output, the local
// DOS of 10,000 atoms x 1,000 grid points with "Set Unit(s)" over every unit, and the local
// modes of 500 atoms (1,500 modes) read from the lines of the loaded output.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/BenchFolder.h"
#include "elg/ElgComparison.h"
#include "elg/LocalDos.h"
#include "elg/LocalDosWindow.h"
#include "elg/LocalVibration.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prompts.h"
#include "platform/TextLines.h"
#include "results/ElgUnitReader.h"
#include "results/VibrationData.h"

namespace {

using namespace vexel;

std::string Path(const char* name) { return (bench::BenchFolder("elg_results_bench") / name).string(); }

// One elongation step of an output: its energy and count among lines of an SCF log.
std::string StepText(int step) {
    // Step 4 reports an energy of -76.0040000000 and 12 atoms. The 150 table rows between the
    // heading and these two results are filler that the reader has to pass over, and they make up
    // nearly all of the roughly 10.4 kB per step.
    std::string s = Format(" ELONGATION STEP %4d\n", step);
    for (int i = 0; i < 150; ++i)
        s += Format("  %3d  %15.10f  %15.10f  %15.10f  %10.6f\n", i + 1, -0.1 * i, 0.01 * i, 1e-6 * i, 0.5);
    s += Format(" FINAL ELONGATION ENERGY %20.10f\n", -76.0 - step * 1e-3);
    s += Format(" TOTAL NUMBER OF ATOMS:%5d\n", 3 * step);
    return s;
}

const std::string& ElgOutput() {
    // The static initializer writes the file once per process, on first use. The stream closes
    // when the lambda returns, so the file is complete before a reader opens it.
    static const std::string path = [] {
        const std::string p = Path("big-elg.out");
        std::ofstream out(p, std::ios::binary);
        out << " READ IN ELG PARAMETERS:\n";
        size_t bytes = 0;
        // Whole steps are written until the total reaches 500,000,000 bytes, so the file ends a
        // little above that, after roughly 48,000 steps.
        for (int step = 1; bytes < 500u * 1000u * 1000u; ++step) {
            const std::string s = StepText(step);
            out << s;
            bytes += s.size();
        }
        return p;
    }();
    return path;
}

void BM_CompareElgSide500MB(benchmark::State& state) {
    // Fetched before the loop, so that writing the file is not timed.
    const std::string& path = ElgOutput();
    size_t steps = 0;
    for (auto _ : state) {
        // Loading is timed together with reading, and both objects are new in each iteration, so
        // no table grows from one pass to the next.
        TextLines lines;
        lines.TryLoadFromFile(path);
        ElgEnergyTable table;
        ReadElgSide(lines, table);
        steps = table.E_ELG.size();
        benchmark::DoNotOptimize(table.ELG_NumAtom.size());
    }
    // Opened at its end, so tellg gives the file size; times the iterations, that yields the
    // throughput.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(in.tellg()));
    state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_CompareElgSide500MB)->Unit(benchmark::kMillisecond)->Iterations(3);

constexpr int kAtoms = 10000, kSteps = 1000;

const std::string& LdosFile() {
    // Written once per process and shared by the three local DOS benchmarks. At 25 bytes a row,
    // the 10 million atom rows come to about 250 MB.
    static const std::string path = [] {
        const std::string p = Path("big.ldos");
        std::FILE* f = std::fopen(p.c_str(), "wb");
        std::fputs(" LOCAL DENSITY OF STATES\n\n", f);
        for (int a = 0; a < kAtoms; ++a) {
            std::fprintf(f, " ATOM:%5d\n", a + 1);
            // The energies run from -20.00 to 19.96 in steps of 0.04, the same grid for every atom
            // and for the total. The intensities cycle through 97 values, from 0 to 0.0096, so
            // neighbouring atoms differ.
            for (int k = 0; k < kSteps; ++k) std::fprintf(f, "%10.4f%14.8f\n", -20.0 + 0.04 * k, 1e-4 * ((a + k) % 97));
            std::fputs(" ------------------------\n\n", f);
        }
        std::fputs(" TOTAL DOS:\n", f);
        for (int k = 0; k < kSteps; ++k) std::fprintf(f, "%10.4f%14.8f\n", -20.0 + 0.04 * k, 1.0);
        std::fclose(f);
        return p;
    }();
    return path;
}

void BM_LoadLdos10000AtomsX1000Points(benchmark::State& state) {
    const std::string& path = LdosFile();
    for (auto _ : state) {
        TextLines lines;
        lines.TryLoadFromFile(path);
        LdosData data;
        std::string problem;
        benchmark::DoNotOptimize(ReadLdos(lines, data, problem));
    }
}
BENCHMARK(BM_LoadLdos10000AtomsX1000Points)->Unit(benchmark::kMillisecond)->Iterations(3);

// The window's whole "Browse": the read, the controls and the four side files in the current
// folder ("LDOS_Int.txt" holds every intensity, 10 million lines).
void BM_LdosWindowLoadWithSideFiles(benchmark::State& state) {
    const std::string& path = LdosFile();
    // The window writes its side files to the current folder, so the process moves to the bench
    // folder first. The change is process-wide and is not undone afterwards.
    std::filesystem::current_path(bench::BenchFolder("elg_results_bench"));
    Log log;
    MenuState menu;
    ElgUnits units;
    ScriptedPrompts prompts;
    // The form is declared after the objects it is given, so it is destroyed before them.
    LocalDosForm form(LocalDosEnv{prompts, log, menu, units});
    for (auto _ : state) {
        // The answer to the file dialog must be in place before the click that opens the dialog,
        // and it is given anew for each iteration.
        prompts.AnswerOpen(path);
        form.Controls.UserClick("Button1");
        benchmark::DoNotOptimize(form.Data.steps);
    }
}
BENCHMARK(BM_LdosWindowLoadWithSideFiles)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_SetUnitsOverEveryUnit(benchmark::State& state) {
    TextLines lines;
    lines.TryLoadFromFile(LdosFile());
    LdosData data;
    std::string problem;
    ReadLdos(lines, data, problem);
    ElgUnits units;
    // 1,000 units of ten consecutive atoms, numbered from 0: unit 3 holds atoms 30 to 39. Together
    // they cover each atom exactly once.
    for (int u = 0; u < kAtoms / 10; ++u) {
        units.ElgUnitList.emplace_back();
        for (int a = 0; a < 10; ++a) units.ElgUnitList.back().push_back(10 * u + a);
    }
    // The count is kept apart from the list and has to be set to match it. The last unit is
    // therefore ElgUnitCount - 1, the inclusive end of the range summed below.
    units.ElgUnitCount = static_cast<int>(units.ElgUnitList.size());
    int skipped = 0;
    for (auto _ : state) benchmark::DoNotOptimize(data.SumUnits(0, units.ElgUnitCount - 1, units, skipped));
}
BENCHMARK(BM_SetUnitsOverEveryUnit)->Unit(benchmark::kMillisecond);

// The normal-mode blocks of a GAMESS Hessian run of n atoms.
TextLines ModeLines(int n) {
    TextLines lines;
    lines.Add(" header");
    const int modes = 3 * n;
    for (int m0 = 0; m0 < modes; m0 += 5) {
        // Modes come five to a block, and the last block takes what is left: 4 atoms have 12
        // modes, in blocks of 5, 5 and 2. For 500 atoms there are 300 full blocks of 1,506 lines
        // each.
        const int count = std::min(5, modes - m0);
        std::string f = "       FREQUENCY:   ";
        for (int k = 0; k < count; ++k) f += Format("%12.2f", 10.0 + m0 + k);
        lines.Add(f);
        lines.Add("        SYMMETRY:         A           A           A           A           A");
        lines.Add("    REDUCED MASS:      1.00000");
        lines.Add("    IR INTENSITY:      0.00000");
        lines.Add("");
        for (int a = 0; a < n; ++a)
            for (int c = 0; c < 3; ++c) {
                // Both forms of the row label are 20 characters wide, so the 12-character values
                // start in the same column on the X, Y and Z rows. The index picks a single
                // letter: c = 1 gives Y.
                std::string l = c == 0 ? Format("%3d   C            X", a + 1) : std::string(19, ' ') + "XYZ"[c];
                for (int k = 0; k < count; ++k) l += Format("%12.8f", 1e-3 * ((a + k + c) % 101));
                lines.Add(l);
            }
        lines.Add("");
    }
    return lines;
}

void BM_LocalModes500Atoms(benchmark::State& state) {
    const TextLines lines = ModeLines(500);
    for (auto _ : state) {
        // New result objects each time, so every iteration fills empty ones; the lines are built
        // once, outside the timing.
        VibrationData vib;
        LocalModes found;
        std::string problem;
        benchmark::DoNotOptimize(ReadLocalModes(lines, 500, vib, found, problem));
    }
}
BENCHMARK(BM_LocalModes500Atoms)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
