// The elongation input on large models: "Find Unit Member" on hydrogen-complete crambin tiled to
// 10,028 residues (218 copies) cut at every alpha carbon-carbonyl bond (9,810 points), the
// input lines of 140,000 atoms in Cartesian form, and the Z-matrix form of 10,000 atoms.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/model/LoadWorld.h"
#include "bench/support/BenchFolder.h"
#include "bench/support/SharedTestData.h"
#include "elg/ElgFragmentationEngine.h"
#include "elg/ElgInputWriter.h"
#include "fmo/FragmentDefinition.h"
#include "fmo/ManualFractioningPoints.h"
#include "model/PdbLoader.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace {

using namespace vexel;

struct World {
    Molecule mol;
    Settings settings;
    MenuState menu;
    SessionState session;
    FmoState fmo;
    Log log;
    bench::SilentPrompts prompts;
    bool panelOpen = false, pickAtoms = true, pickEnabled = false;
    ElgWindowEnv Env() {
        return ElgWindowEnv{.frag = FmoFragmentation{fmo, mol, session, panelOpen, pickAtoms, pickEnabled},
                            .settings = settings,
                            .menu = menu,
                            .log = log,
                            .prompts = prompts};
    }
};

// Crambin with its hydrogens (the PDB without TER records), repeated with shifted serials; the
// BDA and BAA of every residue's alpha carbon-carbonyl bond but the last residue's.
bool TiledCrambin(World& w, int copies, std::vector<std::pair<int32_t, int32_t>>& cuts) {
    const std::string path = bench::SharedTestData("gamess-fmo-5.5/1crn-addH.pdb");
    if (!FileExists(path)) return false;
    std::ifstream in(path);
    std::string line, text;
    while (std::getline(in, line))
        if (line.rfind("TER", 0) != 0) text += line + "\n";
    const std::string copy = (bench::BenchFolder("elg_bench") / "crambin.pdb").string();
    std::ofstream(copy) << text;
    bench::LoadWorld load;
    load.mol.CurrentFileName = copy;
    ModelContext ctx = load.Context();
    LoadPDB(ctx);
    const Molecule& one = load.mol;
    const int32_t n = one.MaxAtmNum;
    if (n <= 0) return false;
    std::vector<std::pair<int32_t, int32_t>> local;
    int32_t ca = 0;
    std::string lastRes = one.PDB_ResSeq.empty() ? "" : one.PDB_ResSeq.back();
    for (int32_t i = 0; i < n; ++i) {
        const std::string name = Trim(one.PDB_AtomName[static_cast<size_t>(i)]);
        if (name == "CA") ca = i + 1;
        if (name == "C" && ca != 0 && one.PDB_ResSeq[static_cast<size_t>(i)] != lastRes) local.push_back({ca, i + 1});
    }
    Molecule& out = w.mol;
    out = Molecule{};
    out.MaxAtmNum = n * copies;
    out.ConRec.assign(9, {});
    for (int c = 0; c < copies; ++c) {
        out.AtomSymbol.insert(out.AtomSymbol.end(), one.AtomSymbol.begin(), one.AtomSymbol.end());
        for (size_t row = 0; row < 9 && row < one.ConRec.size(); ++row)
            for (int32_t v : one.ConRec[row]) out.ConRec[row].push_back(v == 0 ? 0 : v + c * n);
        for (auto [a, b] : local) cuts.push_back({a + c * n, b + c * n});
    }
    const auto size = static_cast<size_t>(out.MaxAtmNum);
    out.AtomX.assign(size, 0);
    out.AtomY.assign(size, 0);
    out.AtomZ.assign(size, 0);
    return true;
}

void BM_FindUnitMemberTiledCrambin(benchmark::State& state) {
    World w;
    std::vector<std::pair<int32_t, int32_t>> cuts;
    if (!TiledCrambin(w, 218, cuts)) {
        state.SkipWithError("1crn-addH.pdb not found beside the project");
        return;
    }
    ElgWindows windows;
    ElgWindow& win = *Elg2Click(windows, w.Env());
    ElgInitStep(win);
    for (auto [a, b] : cuts) {
        w.mol.FP_Mark[static_cast<size_t>(a - 1)] = "A";
        w.mol.FP_Mark[static_cast<size_t>(b - 1)] = "B";
        win.Lists.Work.Paired1.Add(std::to_string(a));
        win.Lists.Work.Paired2.Add(std::to_string(b));
    }
    for (auto _ : state) {
        w.log.Clear();
        ElgFindUnitMember(win);
        benchmark::DoNotOptimize(w.session.NumFrag);
    }
    state.counters["atoms"] = w.mol.MaxAtmNum;
    state.counters["points"] = static_cast<double>(cuts.size());
    state.counters["units"] = w.session.NumFrag;
}
BENCHMARK(BM_FindUnitMemberTiledCrambin)->Unit(benchmark::kMillisecond);

// n atoms on a lattice 1.5 Angstrom apart, in units of 14 atoms.
void Lattice(World& w, int atoms) {
    Molecule& m = w.mol;
    m = Molecule{};
    m.MaxAtmNum = atoms;
    for (int i = 0; i < atoms; ++i) {
        m.AtomSymbol.push_back(i % 3 == 0 ? "C" : "H");
        m.AtomX.push_back(1.5 * (i % 50));
        m.AtomY.push_back(1.5 * ((i / 50) % 50));
        m.AtomZ.push_back(1.5 * (i / 2500));
    }
    w.fmo.FMO_Indat.clear();
    for (int first = 1; first <= atoms; first += 14) {
        std::vector<int32_t> members;
        for (int s = first; s < first + 14 && s <= atoms; ++s) members.push_back(s);
        w.fmo.FMO_Indat.push_back(IndatText(members));
        if (first > 1) w.fmo.FMOBND_List.Add(FmoBondLine(first - 1, first));
    }
}

void BM_InputLines140000Atoms(benchmark::State& state) {
    World w;
    Lattice(w, 140000);
    ElgInputOptions o;
    for (auto _ : state) benchmark::DoNotOptimize(ElgInputLines(o, w.fmo, w.mol).size());
}
BENCHMARK(BM_InputLines140000Atoms)->Unit(benchmark::kMillisecond);

void BM_ZMatrixInput10000Atoms(benchmark::State& state) {
    World w;
    Lattice(w, 10000);
    ElgInputOptions o;
    o.ZMatrix = true;
    for (auto _ : state) benchmark::DoNotOptimize(ElgInputLines(o, w.fmo, w.mol).size());
}
BENCHMARK(BM_ZMatrixInput10000Atoms)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
