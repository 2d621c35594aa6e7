// The Gaussian NMR reader on a generated GIAO output of 1,000 atoms (orientation table, shielding
// table, the K and J coupling tables of 1,000 x 1,000), loaded through the menu reader, and the
// van der Waals volume of 1tii tiled 17 times (96,747 atoms, the most the structure text holds in whole copies).
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <string>

#include "bench/model/LoadWorld.h"
#include "bench/support/BenchFolder.h"
#include "bench/support/ResultsBenchWorld.h"
#include "bench/support/TiledProtein.h"
#include "model/PdbLoader.h"
#include "platform/Format.h"
#include "results/GaussianNmrReader.h"
#include "results/VdwVolume.h"

namespace {

using vexel::Format;

// Chains of alternating carbons and hydrogens 1.1 Angstrom apart, chains 3 Angstrom apart.
int AtomNumber(int a) { return a % 3 == 0 ? 1 : 6; }
double Coord(int a, int axis) {
    // Forty atoms make a chain and five chains a layer. Atom index 45 is in chain 1 at k = 5,
    // which gives (5.5, 3.0, 0.0); 1,000 atoms fill 25 chains, five layers of five.
    const int chain = a / 40, k = a % 40;
    if (axis == 0) return 1.1 * k;
    if (axis == 1) return 3.0 * (chain % 5);
    return 3.0 * (chain / 5);
}

// Writes a number with the Fortran D exponent: 0.5 becomes "5.000000D-01", right-aligned in 14
// characters. A finite value has one E, so replacing each E is enough.
std::string D(double v) {
    std::string s = Format("%14.6E", v);
    for (char& c : s)
        if (c == 'E') c = 'D';
    return s;
}

// Appends the lower triangle of an n x n matrix in blocks of five columns, with the diagonal. The
// block count is n / 5 rounded up: 200 for 1,000 atoms, 2 for 7.
void CouplingTable(std::string& t, const char* heading, int n) {
    t += heading;
    for (int b = 0; b < (n + 4) / 5; ++b) {
        std::string head = "      ";
        for (int c = 5 * b; c < std::min(n, 5 * b + 5); ++c) head += Format("%14d", c + 1);
        t += head + " \n";
        // Rows above the block's first column lie wholly in the upper triangle, so the second
        // block begins with row 6.
        for (int r = 5 * b; r < n; ++r) {
            t += Format("%7d", r + 1);
            // The row stops at the diagonal or at the fifth column. Zero-based row 6 in the second
            // block prints columns 5 and 6, as 0.5 and 0. Since c never passes r, the divisor
            // stays at least 1.
            for (int c = 5 * b; c <= std::min(r, 5 * b + 4); ++c) t += D(r == c ? 0.0 : 1.0 / (1 + r - c));
            t += "\n";
        }
    }
}

std::string WriteNmrOutput(int n) {
    std::string t = " Gaussian 09:  AM64L-G09RevD.01 24-Apr-2013\n                         Standard orientation:\n";
    const std::string rule = " ---------------------------------------------------------------------\n";
    t += rule + " Center     Atomic      Atomic             Coordinates (Angstroms)\n";
    t += " Number     Number       Type             X           Y           Z\n" + rule;
    for (int a = 0; a < n; ++a)
        t += Format("%7d%11d%12d%4s%12.6f%12.6f%12.6f\n", a + 1, AtomNumber(a), 0, "", Coord(a, 0), Coord(a, 1), Coord(a, 2));
    t += rule + " SCF GIAO Magnetic shielding tensor (ppm):\n";
    // Hydrogens get about 31 ppm and carbons about 120, with a small step per atom so that
    // neighbours differ. The tensor lines are the same for every atom, so the isotropic value is
    // not their mean.
    for (int a = 0; a < n; ++a) {
        t += Format("%7d  %-3s  Isotropic =%11.4f   Anisotropy =%11.4f\n", a + 1, AtomNumber(a) == 1 ? "H" : "C",
                    AtomNumber(a) == 1 ? 31.0 + 0.001 * a : 120.0 + 0.01 * a, 10.0);
        t += "   XX=    57.6159   YX=   -13.4888   ZX=     0.0000\n   XY=   -15.5032   YY=    72.1309   ZY=     0.0000\n";
        t += "   XZ=     0.0000   YZ=     0.0000   ZZ=   212.5172\n   Eigenvalues:    48.6622    81.0847   212.5172\n";
    }
    // Both tables hold the same numbers; the heading alone tells K from J.
    CouplingTable(t, " Total nuclear spin-spin coupling K (Hz): \n", n);
    CouplingTable(t, " Total nuclear spin-spin coupling J (Hz): \n", n);
    t += " End of Minotr F.D. properties file   721 does not exist.\n Normal termination of Gaussian 09\n";
    const std::string path = (vexel::bench::BenchFolder("nmr_bench") / "nmr.log").string();
    std::ofstream(path, std::ios::binary) << t;
    return path;
}

void BM_GaussianNmrOutput(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    // The output is written before the loop and outside the timing.
    const std::string path = WriteNmrOutput(n);
    size_t pairs = 0;
    for (auto _ : state) {
        vexel::bench::ResultsWorld w;
        w.prompts.file = path;
        vexel::ResultsContext rc = w.Rc();
        vexel::LoadGaussianNmr(rc);
        pairs = static_cast<size_t>(w.results.nmr.NMRCouplingList.Count());
        // Both the atoms and the rows of the J table must match n, so a load that stopped before
        // the couplings is reported as an error.
        if (w.mol.MaxAtmNum != n || w.results.nmr.NmrCouplingJ.size() != static_cast<size_t>(n))
            state.SkipWithError("the generated output was not read");
    }
    state.counters["HH_pairs"] = static_cast<double>(pairs);
}
BENCHMARK(BM_GaussianNmrOutput)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_VdwVolume(benchmark::State& state) {
    if (!vexel::bench::HaveProteinTile()) {
        state.SkipWithError("1tii.pdb not found beside the project");
        return;
    }
    // Creates the run's folder and sets VEXEL_HOME before the tiled protein is written. The NMR
    // benchmark uses the same stem, and the folder is made once per process.
    vexel::bench::BenchFolder("nmr_bench");
    const std::string path = vexel::bench::WriteTiledProtein(static_cast<int>(state.range(0)));
    // This world lives outside the loop, unlike the one in the NMR benchmark: the protein is
    // loaded once and every pass computes the volume of the same model.
    vexel::bench::LoadWorld w;
    w.mol.CurrentFileName = path;
    vexel::ModelContext ctx = w.Context();
    vexel::LoadPDB(ctx);
    if (w.mol.MaxAtmNum == 0) {
        state.SkipWithError(("the tiled protein was not loaded: " + w.log.Text()).c_str());
        return;
    }
    double volume = 0;
    for (auto _ : state) {
        const vexel::VdwVolumeResult r = vexel::ComputeVdwVolume(ctx);
        // Kept through the flag: this library's DoNotOptimize of a plain double (non-const, "+m,r")
        // leaves it as 0 under GCC -O2.
        benchmark::DoNotOptimize(r.Computed);
        volume = r.Volume;
        // The check and the clearing of the log stay out of the measured time. Clearing keeps the
        // messages of one pass from reaching the next.
        state.PauseTiming();
        if (!r.Computed) state.SkipWithError(("no volume: " + w.log.Text()).c_str());
        w.log.Clear();
        state.ResumeTiming();
    }
    state.counters["atoms"] = w.mol.MaxAtmNum;
    state.counters["volume"] = volume;
}
BENCHMARK(BM_VdwVolume)->Arg(17)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
