// The reset's domain search, the peptide cut and the pairing of its bonds on large models built from bonds alone: one
// hydrogen-complete chain of 10,000 alanines, and 10,000 separate waters (one domain each); and the whole
// fragmentation of the panel's three buttons (reset, peptide cut with its residue names, definition run with the
// member fill, names, charges and $FMO lines) on that chain and on hydrogen-complete crambin tiled to 10,028
// residues (218 copies, one domain each), and on 1tii with its hydrogens completed, tiled 14 times (9,968 residues in
// 98 chains, with their waters).
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "bench/model/LoadWorld.h"
#include "bench/support/TiledProtein.h"
#include "edit/MissingHydrogens.h"
#include "model/PdbLoader.h"
#include "fmo/BondFractioning.h"
#include "fmo/FragmentDefinition.h"
#include "fmo/FragmentDefinitionFile.h"
#include "fmo/ManualFractioningPoints.h"
#include "fmo/ResidueEstimation.h"
#include "model/GamessInputReader.h"
#include "platform/Paths.h"
#include "fmo/InitialFractioningPoints.h"
#include "fmo/PeptideCut.h"
#include "platform/Prompts.h"
#include "platform/StringList.h"
#include "bench/support/SharedTestData.h"

namespace {

using namespace vexel;

struct Model {
    std::vector<std::string> symbols;
    std::vector<std::pair<int32_t, int32_t>> bonds;
    int32_t Add(const char* s) {
        symbols.emplace_back(s);
        return static_cast<int32_t>(symbols.size());
    }
};

Model Polyalanine(int residues) {
    Model m;
    int32_t prevC = 0;
    for (int r = 0; r < residues; ++r) {
        const int32_t n = m.Add("N");
        if (prevC != 0) m.bonds.push_back({prevC, n});
        const int32_t ca = m.Add("C");
        m.bonds.push_back({n, ca});
        for (int i = 0; i < (prevC == 0 ? 3 : 1); ++i) m.bonds.push_back({n, m.Add("H")});
        m.bonds.push_back({ca, m.Add("H")});
        const int32_t cb = m.Add("C");
        m.bonds.push_back({ca, cb});
        for (int i = 0; i < 3; ++i) m.bonds.push_back({cb, m.Add("H")});
        const int32_t c = m.Add("C");
        m.bonds.push_back({ca, c});
        m.bonds.push_back({c, m.Add("O")});
        if (r + 1 == residues) m.bonds.push_back({c, m.Add("O")});
        prevC = c;
    }
    return m;
}

Model Waters(int count) {
    Model m;
    for (int i = 0; i < count; ++i) {
        const int32_t o = m.Add("O");
        m.bonds.push_back({o, m.Add("H")});
        m.bonds.push_back({o, m.Add("H")});
    }
    return m;
}

void Fill(Molecule& mol, const Model& m) {
    const auto n = m.symbols.size();
    mol.MaxAtmNum = static_cast<int32_t>(n);
    mol.AtomSymbol = m.symbols;
    std::vector<std::vector<int32_t>> partners(n + 1);
    for (auto [a, b] : m.bonds) {
        partners[static_cast<size_t>(a)].push_back(b);
        partners[static_cast<size_t>(b)].push_back(a);
    }
    mol.ConRec.assign(9, {});
    for (size_t s = 1; s <= n; ++s) {
        mol.ConRec[0].push_back(static_cast<int32_t>(s));
        for (size_t row = 1; row <= 8; ++row)
            mol.ConRec[row].push_back(row <= partners[s].size() ? partners[s][row - 1] : 0);
    }
}

struct World {
    Molecule mol;
    SessionState session;
    FmoState fmo;
    FragmentationLists work;
    Log log;
    ScriptedPrompts prompts;
    bool a = true, b = true, c = false;
    FmoFragmentation Frag() { return FmoFragmentation{fmo, mol, session, a, b, c}; }
};

void BM_ResetPeptideCutAndPairing10000Residues(benchmark::State& state) {
    World w;
    Fill(w.mol, Polyalanine(10000));
    for (auto _ : state) {
        w.log.Clear();
        DomainSearch d;
        FmoFragmentation f = w.Frag();
        FindInitialFragment(f, d, DomainSearchEnv{.log = w.log, .prompts = w.prompts});
        const PeptideCutResult r = FragPeptide(f, w.work, PeptideCutOptions{}, w.log);
        const bool paired = ExecuteBondFactioning(f, w.work, d, DomainSearchEnv{.log = w.log, .prompts = w.prompts});
        benchmark::DoNotOptimize(r.CountA);
        benchmark::DoNotOptimize(paired);
    }
}
BENCHMARK(BM_ResetPeptideCutAndPairing10000Residues)->Unit(benchmark::kMillisecond);

void BM_DomainSearch10000Waters(benchmark::State& state) {
    World w;
    Fill(w.mol, Waters(10000));
    for (auto _ : state) {
        w.log.Clear();
        DomainSearch d;
        FmoFragmentation f = w.Frag();
        FindInitialFragment(f, d, DomainSearchEnv{.log = w.log, .prompts = w.prompts});
        benchmark::DoNotOptimize(w.session.NumFrag);
    }
}
BENCHMARK(BM_DomainSearch10000Waters)->Unit(benchmark::kMillisecond);

// The generation of a bench run: argument 55, 54 or 53, the rules of that FMO panel.
FmoGeneration GenerationOf(const benchmark::State& state) {
    if (state.range(0) == 54) return FmoGeneration::Fmo54;
    if (state.range(0) == 53) return FmoGeneration::Fmo53;
    if (state.range(0) == 41) return FmoGeneration::Fmo41;
    return FmoGeneration::Fmo55;
}

// The three buttons' core steps, as the panel of that generation runs them.
void FragmentWhole(World& w, bool detachAtNTerminus, FmoGeneration generation) {
    w.log.Clear();
    w.work = FragmentationLists{};
    w.work.Generation = generation;
    DomainSearch d;
    FmoFragmentation f = w.Frag();
    const DomainSearchEnv env{.log = w.log, .prompts = w.prompts};
    FindInitialFragment(f, d, env);
    PeptideCutOptions o;
    o.DetachAtNTerminus = detachAtNTerminus;
    o.AcetylLogsAmideNitrogen = FmoVersionRow(generation).AcetylLogsAmideNitrogen;
    o.FreshContiguousBDA = FmoVersionRow(generation).ContiguousBdaPerRun;
    o.ContiguousBDACheck = FmoVersionRow(generation).ContiguousBdaCheck;
    const PartnerTable t(w.mol);
    std::unordered_set<int32_t> amide;
    bool amideRead = false;
    FragPeptide(f, w.work, o, w.log, [&](int32_t ca, int32_t cb) {
        if (!amideRead) amide = AmideSet(w.fmo.AmideN), amideRead = true;
        return EstimateResidue(w.mol, t, amide, ca, cb, false, false, w.log);
    });
    if (ExecuteBondFactioning(f, w.work, d, env)) {
        DefineFMOFragment(f, w.work, d, env);
        if (FmoVersionRow(generation).IntrafragmentCheck) CheckIntrafragment(f, w.log);
    }
}

void BM_WholeFragmentation10000Residues(benchmark::State& state) {
    World w;
    Fill(w.mol, Polyalanine(10000));
    for (auto _ : state) {
        FragmentWhole(w, false, GenerationOf(state));
        benchmark::DoNotOptimize(w.session.NumFrag);
    }
    state.counters["fragments"] = w.session.NumFrag;
}
BENCHMARK(BM_WholeFragmentation10000Residues)->ArgName("fmo")->Arg(55)->Arg(54)->Arg(53)->Arg(41)->Unit(benchmark::kMillisecond);

void Repeat(const Molecule& one, Molecule& out, int copies);

// Crambin as the GAMESS input gives it (643 atoms with hydrogens), repeated with shifted serials.
bool TiledCrambin(World& w, int copies) {
    const std::string path = vexel::bench::SharedTestData("gamess-fmo-5.5/1crn-fmo.inp");
    if (!FileExists(path)) return false;
    bench::LoadWorld load;
    load.mol.CurrentFileName = path;
    ModelContext ctx = load.Context();
    LoadGamessInput(ctx);
    if (load.mol.MaxAtmNum <= 0) return false;
    Repeat(load.mol, w.mol, copies);
    return true;
}

void BM_WholeFragmentationTiledCrambin(benchmark::State& state) {
    World w;
    if (!TiledCrambin(w, 218)) {
        state.SkipWithError("1crn-fmo.inp not found beside the project");
        return;
    }
    for (auto _ : state) {
        FragmentWhole(w, true, GenerationOf(state));
        benchmark::DoNotOptimize(w.session.NumFrag);
    }
    state.counters["atoms"] = w.mol.MaxAtmNum;
    state.counters["fragments"] = w.session.NumFrag;
}
BENCHMARK(BM_WholeFragmentationTiledCrambin)->ArgName("fmo")->Arg(55)->Arg(54)->Arg(53)->Arg(41)->Unit(benchmark::kMillisecond);

// The model repeated: serials shifted by the atoms of one copy.
void Repeat(const Molecule& one, Molecule& out, int copies) {
    const int32_t n = one.MaxAtmNum;
    out = Molecule{};
    out.MaxAtmNum = n * copies;
    out.ConRec.assign(9, {});
    for (int c = 0; c < copies; ++c) {
        out.AtomSymbol.insert(out.AtomSymbol.end(), one.AtomSymbol.begin(), one.AtomSymbol.end());
        for (size_t row = 0; row < 9 && row < one.ConRec.size(); ++row)
            for (int32_t v : one.ConRec[row]) out.ConRec[row].push_back(v == 0 ? 0 : v + c * n);
    }
}

// 1tii through the structure road, its missing hydrogens completed, then repeated.
bool TiledCompleted1tii(World& w, int copies) {
    if (!bench::HaveProteinTile()) return false;
    bench::LoadWorld load;
    EditState edit;
    GeometryState geometry;
    load.mol.CurrentFileName = bench::WriteTiledProtein(1);
    ModelContext ctx = load.Context();
    LoadPDB(ctx);
    GeometryContext g{EditContext{load.Context(), edit}, geometry};
    CompleteMissingHydrogens(g);
    if (load.mol.MaxAtmNum <= 0) return false;
    Repeat(load.mol, w.mol, copies);
    return true;
}

void BM_WholeFragmentationTiled1tiiWithHydrogens(benchmark::State& state) {
    World w;
    if (!TiledCompleted1tii(w, 14)) {
        state.SkipWithError("1tii.pdb not found beside the project");
        return;
    }
    for (auto _ : state) {
        FragmentWhole(w, true, GenerationOf(state));
        benchmark::DoNotOptimize(w.session.NumFrag);
    }
    state.counters["atoms"] = w.mol.MaxAtmNum;
    state.counters["residues"] = w.fmo.AlphaC.Count();
    state.counters["fragments"] = w.session.NumFrag;
}
BENCHMARK(BM_WholeFragmentationTiled1tiiWithHydrogens)->ArgName("fmo")->Arg(55)->Arg(54)->Arg(53)->Arg(41)->Unit(benchmark::kMillisecond);


// The ".def" of the 10,000-residue chain (9,999 pairs, 10,000 fragments) in the layout of each
// panel: written, read back and its pairs marked, on fresh pair lists each time.
void BM_DefinitionFileSaveAndLoad10000Fragments(benchmark::State& state) {
    World w;
    Fill(w.mol, Polyalanine(10000));
    const auto atoms = static_cast<size_t>(w.mol.MaxAtmNum);
    w.mol.FP_Mark.assign(atoms, "");
    w.mol.FP_Element.assign(atoms, "");
    // The alpha carbon and the carbonyl carbon of residues 2 to 10,000 (see below).
    for (int32_t r = 1; r < 10000; ++r) w.fmo.FMOBND_List.Add(FmoBondLine(10 * r + 4, 10 * r + 11));
    w.fmo.FMO_Charge.assign(10000, 0);
    w.fmo.FMO_Subsystem.assign(10000, 1);
    w.fmo.FMO_FragLayer.assign(10000, 1);
    w.fmo.FMO_ActiveFrag.assign(10000, 0);
    for (int i = 1; i <= 10000; ++i) w.fmo.FMO_FragName.push_back("Ala-" + std::to_string(i));
    const DefinitionFlavour& layout = DefinitionLayout(FmoVersionRow(GenerationOf(state)));
    for (auto _ : state) {
        const std::string text = FragmentDefinitionText(w.fmo, TStringList{}, w.log, nullptr, layout);
        TStringList lines;
        lines.SetText(text);
        w.work = FragmentationLists{};
        FmoFragmentation f = w.Frag();
        const DefinitionLoadResult r = ApplyFragmentDefinition(f, w.work, lines.Lines(), true, w.log, false, layout);
        benchmark::DoNotOptimize(r.PairsAdded);
    }
}
BENCHMARK(BM_DefinitionFileSaveAndLoad10000Fragments)->ArgName("fmo54")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One "Define" by hand on the chain of 100,002 atoms (an alpha carbon and its carbonyl carbon),
// among 1,000 points defined already; the undefine that restores the model is not timed.
void BM_ManualDefine100000Atoms(benchmark::State& state) {
    World w;
    Fill(w.mol, Polyalanine(10000));
    const auto atoms = static_cast<size_t>(w.mol.MaxAtmNum);
    w.mol.FP_Mark.assign(atoms, "");
    w.mol.IFP_Mark.assign(atoms, "");
    w.mol.FP_Element.assign(atoms, "");
    const FmoVersionTraits& row = FmoVersionRow(GenerationOf(state));
    ManualPointEnv env{.f = w.Frag(), .work = w.work, .log = w.log, .prompts = w.prompts, .Rows = row.PartnerRows};
    // Residue r >= 1 starts at 10 r + 3 (N), its alpha carbon next, its carbonyl carbon at 10 r + 11.
    auto ca = [](int r) { return r == 0 ? 2 : 10 * r + 4; };
    auto c = [](int r) { return 10 * r + 11; };
    for (int r = 0; r < 10000; r += 10) ManualDefineFP(env, std::to_string(ca(r)), std::to_string(c(r)));
    const std::string bda = std::to_string(ca(5005)), baa = std::to_string(c(5005));
    for (auto _ : state) {
        const ManualPointOutcome out = ManualDefineFP(env, bda, baa);
        state.PauseTiming();
        if (!out.Defined) state.SkipWithError("the point was not defined");
        ManualUndefineFP(env, bda, baa);
        w.log.Clear();
        state.ResumeTiming();
    }
    state.counters["points"] = w.work.Paired1.Count();
}
BENCHMARK(BM_ManualDefine100000Atoms)->ArgName("fmo54")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
