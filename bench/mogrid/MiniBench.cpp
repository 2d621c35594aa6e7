// The MINI family on heavy elements: the tables of five sixth-period elements at the finest grid
// (about 1 GB), the stamping of twenty thallium to radon atoms at the viewer's defaults and at
// the finest grid, and the whole orbital run of those atoms through the $VEC viewer's engine
// (tables, stamping, lobes).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "model/Elements.h"
#include "mogrid/BasisFamilies.h"
#include "mogrid/GaussianShells.h"
#include "mogrid/MirrorStamp.h"
#include "mogrid/MOGridEngine.h"
#include "mogrid/MOGridFrame.h"

namespace {

// The two vectors run in parallel: powers[n] belongs to tables[n]. The stamps hold pointers into
// tables, so an ElementTables must stay alive and unchanged while they are in use.
struct ElementTables {
    std::vector<vexel::OctantTable> tables;
    std::vector<vexel::Powers> powers;
};

ElementTables MiniTables(int z, const vexel::GridParams& p) {
    ElementTables e;
    for (const vexel::ContractedShell& shell : vexel::FamilyShells(vexel::BasisFamily::MINI, z)) {
        // Moves each table out of the temporary result, which saves copying millions of bytes per
        // table at the finest grid.
        for (auto& t : vexel::BuildShellTables(shell, p.GPPA, p.GR)) e.tables.push_back(std::move(t));
        for (const auto& pw : vexel::ComponentsOf(shell.kind)) e.powers.push_back(pw);
    }
    return e;
}

void BM_MiniTablesFiveSixthPeriodElements(benchmark::State& state) {
    const vexel::GridParams p = vexel::MakeGridParams(16, 5);  // GPPA 80
    size_t tables = 0;
    for (auto _ : state) {
        // Inside the loop, so that every pass builds all the tables anew; freeing them counts in
        // the time too.
        std::vector<ElementTables> all;
        for (const char* el : {"Tl", "Pb", "Bi", "Po", "Rn"}) all.push_back(MiniTables(vexel::AtomNameToAtomicNumber(el), p));
        // Set back for each pass, so the counter shows the tables of one pass and not a running
        // sum.
        tables = 0;
        for (const ElementTables& e : all) tables += e.tables.size();
        benchmark::DoNotOptimize(all.data());
    }
    state.counters["tables"] = static_cast<double>(tables);
    // Counts GPPA cubed values of 8 bytes per table: at GPPA 80 that is 512,000 values, or 4.096
    // MB. The product starts from a double, so it cannot overflow an integer.
    state.counters["MB"] = static_cast<double>(tables) * p.GPPA * p.GPPA * p.GPPA * 8 / 1e6;
}
BENCHMARK(BM_MiniTablesFiveSixthPeriodElements)->Unit(benchmark::kMillisecond)->Iterations(3);

// Atom a is of element kHeavy[a % 6] wherever these benchmarks build symbols, tables or
// coefficients; the three must agree. Among twenty atoms Tl and Pb occur four times, the others
// three times.
const char* const kHeavy[] = {"Tl", "Pb", "Bi", "Po", "At", "Rn"};

// Twenty atoms of Tl to Rn on a 5 x 4 lattice 3 Angstrom apart.
vexel::Molecule TwentyHeavyAtoms() {
    vexel::Molecule mol;
    mol.MaxAtmNum = 20;
    // For example, atom 7 is Pb at x = 3.0 * 2 = 6, y = 3.0 * 1 = 3 and z = 0.4 * 1 = 0.4. The
    // small steps in z keep the lattice from being flat.
    for (int a = 0; a < 20; ++a) {
        mol.AtomSymbol.emplace_back(kHeavy[a % 6]);
        mol.AtomX.push_back(3.0 * (a % 5));
        mol.AtomY.push_back(3.0 * (a / 5));
        mol.AtomZ.push_back(0.4 * (a % 3));
    }
    return mol;
}

// The twenty atoms and a seeded pseudo-random row; tables built once, outside the timing.
void BM_MiniStampTwentyHeavyAtoms(benchmark::State& state) {
    const vexel::GridParams p = vexel::MakeGridParams(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
    const char* const* kinds = kHeavy;
    const vexel::Molecule mol = TwentyHeavyAtoms();
    vexel::MOGridFrame frame;
    std::string problem;
    vexel::PrepareMOGridFrame(mol, p, frame, problem);
    std::vector<ElementTables> tables;
    // One set of tables per element, in the order of kHeavy, all built before any stamp takes an
    // address in them.
    for (int k = 0; k < 6; ++k) tables.push_back(MiniTables(vexel::AtomNameToAtomicNumber(kinds[k]), p));
    std::mt19937 rng(2026);
    std::normal_distribution<double> coef(0.0, 0.15);
    std::vector<vexel::AtomStamp> atoms;
    for (int32_t a = 0; a < 20; ++a) {
        // Atoms of the same element share their tables and differ only in position and
        // coefficients.
        const ElementTables& e = tables[static_cast<size_t>(a % 6)];
        vexel::AtomStamp s;
        s.atom = a;
        for (size_t n = 0; n < e.tables.size(); ++n) s.components.push_back({&e.tables[n], e.powers[n], coef(rng)});
        atoms.push_back(std::move(s));
    }
    std::vector<double> grid;
    for (auto _ : state) {
        // Each pass has to start from a zero grid; the clearing is timed along with the stamping.
        grid.assign(static_cast<size_t>(frame.NodeCount()), 0.0);
        vexel::StampAtoms(grid, frame, p.GPPA, atoms);
        benchmark::DoNotOptimize(grid.data());
    }
    state.counters["nodes"] = static_cast<double>(frame.NodeCount());
}
// The two arguments are points per Angstrom and grid limit, read back as range(0) and range(1).
BENCHMARK(BM_MiniStampTwentyHeavyAtoms)->Args({8, 2})->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_MiniStampTwentyHeavyAtoms)->Args({16, 5})->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_VecMiniRunTwentyHeavyAtoms(benchmark::State& state) {
    const vexel::Molecule mol = TwentyHeavyAtoms();
    vexel::OrbitalSet set;
    set.BasisSet = "MINI";
    set.NumMO = 1;
    std::mt19937 rng(2026);
    std::normal_distribution<double> coef(0.0, 0.15);
    set.MOCoef.emplace_back();
    // Fills the row atom by atom with as many coefficients as the MINI family has columns for that
    // element, so its length fits the molecule built above.
    for (int32_t a = 0; a < 20; ++a)
        for (int32_t c = 0; c < vexel::FamilyColumnCount(vexel::BasisFamily::MINI, vexel::AtomNameToAtomicNumber(kHeavy[a % 6])); ++c)
            set.MOCoef[0].push_back(coef(rng));
    // The grid values go in as text. The orbital and the mesh callback keep the request's
    // defaults.
    vexel::OrbitalRunRequest request;
    request.pointsPerAngstrom = std::to_string(state.range(0));
    request.gridLimit = std::to_string(state.range(1));
    vexel::MOGridEngine engine(vexel::VecEngineConfig());
    for (auto _ : state) {
        // New lobes and a new log for each pass, so nothing piles up in them from pass to pass.
        vexel::SessionState lobes;
        vexel::Log log;
        const vexel::OrbitalRunOutcome out = engine.RunOrbital(request, set, mol, lobes, log, {});
        if (!out.done) {
            state.SkipWithError(out.message.c_str());
            return;
        }
    }
    // The engine outlives the loop, so its last run can still be asked for the node count.
    state.counters["nodes"] = static_cast<double>(engine.LastRun().frame.NodeCount());
}
BENCHMARK(BM_VecMiniRunTwentyHeavyAtoms)->Args({8, 2})->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_VecMiniRunTwentyHeavyAtoms)->Args({16, 5})->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
