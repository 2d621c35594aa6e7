// The Gaussian and MOPAC normal-mode readers, whole loads through the menu readers, on outputs
// generated when the benchmark starts: a Gaussian 09 frequency log and a MOPAC force output of
// 500 atoms (1,494 modes).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/BenchFolder.h"
#include "model/ModelContext.h"
#include "platform/Format.h"
#include "results/GaussianNormalModes.h"
#include "results/MopacNormalModes.h"

namespace {

namespace fs = std::filesystem;

constexpr int kAtoms = 500;
// Three coordinates per atom less six for overall translation and rotation of a nonlinear
// molecule: 3 * 500 - 6 = 1494.
constexpr int kModes = 3 * kAtoms - 6;

// Answers the readers' questions without a user: messages are dropped, questions get yes, and the
// open dialog returns the preset file as accepted. The save and folder dialogs return empty
// results.
class PickingPrompts : public vexel::Prompts {
public:
    // Must be set before a load, since OpenFile reports success whatever it holds.
    std::string file;
    void Message(const std::string&) override {}
    bool YesNo(const std::string&) override { return true; }
    vexel::FileDialogResult OpenFile(const vexel::FileDialogOptions&) override { return {true, file}; }
    vexel::FileDialogResult SaveFile(const vexel::FileDialogOptions&) override { return {}; }
    std::string SelectFolder(const std::string&, const std::string&) override { return {}; }
};

// Owns all the state a reader works on. Rc ties these members into a context, and the benchmark
// reads the modes back from results afterwards, so the world has to outlive the context.
struct ModeWorld {
    vexel::Molecule mol;
    vexel::Settings settings;
    vexel::MenuState menu;
    vexel::SessionState session;
    vexel::Log log;
    PickingPrompts prompts;
    vexel::ViewHooks view;
    vexel::ResultsState results;
    vexel::ResultsContext Rc() {
        return vexel::ResultsContext{vexel::ModelContext{mol, settings, menu, session, log, prompts, view}, results};
    }
};

// Atoms on a cubic lattice 1.5 Angstrom apart, carbon and hydrogen in turn.
double Coord(int a, int axis) { return 1.5 * ((axis == 0 ? a : axis == 1 ? a / 8 : a / 64) % 8); }
// Gives displacements from -0.09 to 0.09 in steps of 0.01, so the two decimals of the Gaussian
// table lose nothing. Mode 1, atom 2, axis 0 gives (7 + 6) % 19 - 9 = 4, or 0.04.
double Disp(int m, int a, int axis) { return ((m * 7 + a * 3 + axis) % 19 - 9) / 100.0; }

std::string GaussianLog() {
    std::string t = " Gaussian 09:  ES64L-G09RevD.01 24-Apr-2013\n";
    t += "                         Standard orientation:\n ----\n Center\n Number\n ----\n";
    for (int a = 0; a < kAtoms; ++a)
        t += vexel::Format("%7d%11d%12d%16.6f%12.6f%12.6f\n", a + 1, a % 2 ? 1 : 6, 0, Coord(a, 0), Coord(a, 1),
                           Coord(a, 2));
    t += " ---------------------------------------------------------------------\n";
    t += " Harmonic frequencies (cm**-1), IR intensities (KM/Mole), Raman scattering\n";
    // Three modes to a block make 498 blocks. The mode count 3 * kAtoms - 6 is a multiple of 3, so
    // the last block is full too.
    for (int b = 0; 3 * b < kModes; ++b) {
        const int cols = std::min(3, kModes - 3 * b);
        std::string f = " Frequencies --", ir = " IR Inten    --";
        for (int k = 0; k < cols; ++k) {
            // The first column is narrower because the row label already takes 15 characters. The
            // frequency is 10 plus the zero-based mode index, so the values rise from 10 to 1503.
            f += vexel::Format(k == 0 ? "%12.4f" : "%23.4f", 10.0 + 3 * b + k);
            ir += vexel::Format(k == 0 ? "%12.4f" : "%23.4f", 0.5 + k);
        }
        // Every block carries the numbers 1 2 3, so a mode's place in the log follows from the
        // order of the blocks.
        t += "                      1                      2                      3\n";
        t += f + "\n Red. masses --\n Frc consts  --\n" + ir + "\n";
        t += "  Atom  AN      X      Y      Z        X      Y      Z        X      Y      Z\n";
        for (int a = 0; a < kAtoms; ++a) {
            std::string row = vexel::Format("%6d%4d", a + 1, a % 2 ? 1 : 6);
            for (int k = 0; k < cols; ++k) {
                // The mode index counted over all blocks: the second column of the third block is
                // 3 * 2 + 1 = 7.
                const int m = 3 * b + k;
                row += vexel::Format("%9.2f%7.2f%7.2f", Disp(m, a, 0), Disp(m, a, 1), Disp(m, a, 2));
            }
            t += row + "\n";
        }
    }
    return t + "\n - Thermochemistry -\n";
}

std::string MopacOutput() {
    std::string t = " **                              MOPAC v22.0.6                                **\n\n";
    t += "          ORIENTATION OF MOLECULE IN FORCE CALCULATION\n\n    NO.       ATOM         X         Y         Z\n\n";
    for (int a = 0; a < kAtoms; ++a)
        t += vexel::Format("%6d%11s%13.4f%10.4f%10.4f\n", a + 1, a % 2 ? "H" : "C", Coord(a, 0), Coord(a, 1),
                           Coord(a, 2));
    t += "\n           NORMAL COORDINATE ANALYSIS (Total motion = 1 Angstrom)\n\n";
    // Eight modes to a block make 187 blocks. 1494 is not a multiple of 8, so the last one has six
    // columns, modes 1489 to 1494.
    for (int first = 0; first < kModes; first += 8) {
        const int cols = std::min(8, kModes - first);
        std::string root = "   Root No.";
        for (int k = 0; k < cols; ++k) root += vexel::Format(k == 0 ? "%8d" : "%10d", first + k + 1);
        t += root + "\n\n                 1 A1\n\n";
        std::string f = "          ";
        for (int k = 0; k < cols; ++k) f += vexel::Format("%10.1f", 10.0 + first + k);
        t += f + "\n  \n";
        // One row per Cartesian coordinate, 1,500 in all, where the Gaussian log has one row per
        // atom. Row index 4 is atom index 1, axis y.
        for (int r = 0; r < 3 * kAtoms; ++r) {
            std::string row = vexel::Format("%12d", r + 1);
            for (int k = 0; k < cols; ++k) row += vexel::Format("%10.4f", Disp(first + k, r / 3, r % 3));
            t += row + "\n";
        }
        t += "\n";
    }
    t += "           MASS-WEIGHTED COORDINATE ANALYSIS (NORMAL COORDINATES)\n\n          DESCRIPTION OF VIBRATIONS\n\n";
    // One entry per mode, counted from 1. The dipole cycles from 0 to 0.49 and is zero at every
    // 50th mode.
    for (int n = 1; n <= kModes; ++n)
        t += vexel::Format(" VIBRATION %10d    1A1\n FREQUENCY    %10.2f\n TRANSITION DIPOLE %8.4f\n\n", n, 10.0 + n,
                           0.01 * (n % 50));
    return t + " == MOPAC DONE ==\n";
}

// Writes an output on its first request and returns the stored path afterwards. The slot depends
// on the first letter alone: 'g' takes the first and any other name the second, so a third file
// would need a slot of its own.
const std::string& Written(const char* name, std::string (*make)()) {
    static std::string paths[2];
    std::string& p = paths[name[0] == 'g' ? 0 : 1];
    if (p.empty()) {
        p = (vexel::bench::BenchFolder("vexel-mode-bench") / name).string();
        // The stream closes with this statement, so the loads and the later file_size see the
        // whole file.
        std::ofstream(p, std::ios::binary) << make();
    }
    return p;
}

// The loop shared by both benchmarks; the reader is a template argument, so each instance calls
// its reader directly.
template <void (*Load)(vexel::ResultsContext&)>
void LoadModes(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        // Built anew for every pass, so no modes left from the load before can satisfy the check
        // below.
        ModeWorld w;
        w.prompts.file = path;
        vexel::ResultsContext rc = w.Rc();
        Load(rc);
        // Compares the number of frequencies with the 1494 written, so a partial read is an error
        // and not a fast result.
        if (w.results.vib.VibFreq.size() != static_cast<size_t>(kModes)) state.SkipWithError("the modes were not read");
        benchmark::DoNotOptimize(w.results.vib.VibDispX.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fs::file_size(path)));
}

void BM_LoadGaussianNormalModes500Atoms(benchmark::State& state) {
    // Written runs while the arguments are evaluated, before the timed loop starts, so generating
    // the log is not measured.
    LoadModes<vexel::LoadGaussianNormalModes>(state, Written("gaussian.log", GaussianLog));
}
BENCHMARK(BM_LoadGaussianNormalModes500Atoms)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LoadMopacNormalModes500Atoms(benchmark::State& state) {
    LoadModes<vexel::LoadMopacNormalModes>(state, Written("mopac.out", MopacOutput));
}
BENCHMARK(BM_LoadMopacNormalModes500Atoms)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
