// The MOPAC and UTChem inputs of a large protein (1tii tiled to 100,000 atoms): the MOPAC
// window's grid, its Cartesian and Z-matrix inputs, the Z-matrix on its cell grid beside the
// quadratic search it replaces (on 10,000 atoms), and the UTChem input.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/jobs/HundredThousandAtoms.h"
#include "bench/support/TiledProtein.h"
#include "jobs/CalculationLaunchers.h"
#include "jobs/MopacInput.h"
#include "jobs/UTChemInput.h"
#include "jobs/ZMatrixScan.h"
#include "platform/Text.h"

namespace {

using vexel::bench::Loaded;
using vexel::bench::World;

// Times the steps from a loaded protein to its MOPAC and UTChem inputs, with a plain quadratic
// search as the yardstick for the Z-matrix. The benchmarks share the static model from Loaded and
// first ask Present whether the source protein exists. Grid turns the presets into rows; the two
// MOPAC input benchmarks build it before their loops, so that only MakeMOPACInput is timed, and
// the Z-matrix one also overwrites cells with the values of MakeScanZMatrix.
bool Present(benchmark::State& state) {
    if (vexel::bench::HaveProteinTile()) return true;
    state.SkipWithError("1tii.pdb not found beside the project");
    return false;
}

vexel::MopacGrid Grid(const World& w) {
    const vexel::MopacInputPresets p = vexel::MOPACPresets(w.mol, w.settings);
    vexel::MopacGrid g;
    g.Rows.reserve(p.StringGrid1.size());
    for (const auto& src : p.StringGrid1) {
        // Value-initialised, because the copy fills only as many cells as the preset row has. The
        // preset row must not be longer than the grid row.
        vexel::MopacGridRow row{};
        std::copy(src.begin(), src.end(), row.begin());
        g.Rows.push_back(std::move(row));
    }
    return g;
}

void BM_MopacWindowGrid(benchmark::State& state) {
    if (!Present(state)) return;
    World& w = Loaded();
    for (auto _ : state) benchmark::DoNotOptimize(Grid(w));
    state.counters["atoms"] = w.mol.MaxAtmNum;
}
BENCHMARK(BM_MopacWindowGrid)->Unit(benchmark::kMillisecond);

void BM_MopacCartesianInput(benchmark::State& state) {
    if (!Present(state)) return;
    World& w = Loaded();
    const vexel::MopacGrid grid = Grid(w);
    vexel::TStringList out;
    std::string problem;
    for (auto _ : state) benchmark::DoNotOptimize(vexel::MakeMOPACInput({}, grid, w.mol.MaxAtmNum, out, problem));
    state.counters["atoms"] = w.mol.MaxAtmNum;
}
BENCHMARK(BM_MopacCartesianInput)->Unit(benchmark::kMillisecond);

void BM_MopacZMatrix(benchmark::State& state) {
    if (!Present(state)) return;
    World& w = Loaded();
    for (auto _ : state) benchmark::DoNotOptimize(vexel::MakeScanZMatrix(w.mol));
    state.counters["atoms"] = w.mol.MaxAtmNum;
}
BENCHMARK(BM_MopacZMatrix)->Unit(benchmark::kMillisecond);

// The three searches over all earlier atoms, as a plain loop: from the last atom down, only a
// strictly nearer atom replacing the candidate.
void BM_QuadraticZMatrixSearch10000(benchmark::State& state) {
    if (!Present(state)) return;
    const World& w = Loaded();
    // The cost grows with the square of the atoms: 10,000 atoms mean about 50 million candidates
    // for each of the three searches, so the model is capped here.
    const int n = std::min(10000, w.mol.MaxAtmNum);
    const auto& x = w.mol.AtomX;
    const auto& y = w.mol.AtomY;
    const auto& z = w.mol.AtomZ;
    auto d = [&](int a, int b) {
        const double dx = x[size_t(a)] - x[size_t(b)], dy = y[size_t(a)] - y[size_t(b)], dz = z[size_t(a)] - z[size_t(b)];
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    };
    // Gives the atom with an index under below that is nearest to the atom to, leaving out x1 and
    // x2. Passing -1 leaves nothing out, as no index is negative. With no candidate the result is
    // -1. Of two equally near atoms the higher index wins: with 2 and 0 at the same distance, 2 is
    // met first and stays.
    auto nearest = [&](int to, int below, int x1, int x2) {
        int best = -1;
        for (int k = below - 1; k >= 0; --k)
            if (k != x1 && k != x2 && (best < 0 || d(to, k) < d(to, best))) best = k;
        return best;
    };
    for (auto _ : state) {
        long sum = 0;
        // Index 3 is the first atom with three earlier ones, so every search still finds a
        // candidate: if na is 2, nb comes from 0 and 1, and nc is the one left over.
        for (int i = 3; i < n; ++i) {
            // Each search starts from the atom just found: na is near i, nb near na, nc near nb.
            // The exclusions stop an atom from being its own neighbour at distance zero and keep
            // the three references distinct.
            const int na = nearest(i, i, -1, -1), nb = nearest(na, i, na, -1), nc = nearest(nb, i, na, nb);
            // The sum uses all three results, so the compiler cannot drop the searches.
            sum += na + nb + nc;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["atoms"] = n;
}
BENCHMARK(BM_QuadraticZMatrixSearch10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MopacZMatrixInput(benchmark::State& state) {
    if (!Present(state)) return;
    World& w = Loaded();
    vexel::MopacGrid grid = Grid(w);
    const vexel::ScanZMatrix zm = vexel::MakeScanZMatrix(w.mol);
    // Row 0 is left as it is, and row r takes the values of atom index r - 1, so the matrix needs
    // an entry for every later row.
    for (size_t r = 1; r < grid.Rows.size(); ++r) {
        const size_t k = r - 1;
        // A Z-matrix gives a length from the second atom on, an angle from the third and a torsion
        // from the fourth. Row 3 therefore gets columns 2 and 4 filled and a blank in column 6.
        grid.Rows[r][2] = r >= 2 ? zm.ZM_B[k] : " ";
        grid.Rows[r][4] = r >= 3 ? zm.ZM_A[k] : " ";
        grid.Rows[r][6] = r >= 4 ? zm.ZM_T[k] : " ";
        for (size_t c = 0; c < 3; ++c) grid.Rows[r][8 + c] = vexel::IntToStr(zm.ZM_NABC[k][c]);
    }
    vexel::MopacInputOptions o;
    o.ZMatrix = true;
    vexel::TStringList out;
    std::string problem;
    for (auto _ : state) benchmark::DoNotOptimize(vexel::MakeMOPACInput(o, grid, w.mol.MaxAtmNum, out, problem));
    state.counters["atoms"] = w.mol.MaxAtmNum;
}
BENCHMARK(BM_MopacZMatrixInput)->Unit(benchmark::kMillisecond);

void BM_UTChemInput(benchmark::State& state) {
    if (!Present(state)) return;
    World& w = Loaded();
    const vexel::UTChemGeometry none;
    for (auto _ : state) benchmark::DoNotOptimize(vexel::UTChemInputLines({}, w.mol, w.session, none));
    state.counters["atoms"] = w.mol.MaxAtmNum;
}
BENCHMARK(BM_UTChemInput)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
