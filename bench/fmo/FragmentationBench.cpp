// The reset's domain search, the peptide cut and the pairing of its bonds on large models built from bonds alone: one
// hydrogen-complete chain of 10,000 alanines, and 10,000 separate waters (one domain each).
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "fmo/BondFractioning.h"
#include "fmo/InitialFractioningPoints.h"
#include "fmo/PeptideCut.h"
#include "platform/Prompts.h"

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

}  // namespace

BENCHMARK_MAIN();
