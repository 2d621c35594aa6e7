// The automatic cuts of the elongation window on large models: "Peptide" and "Find Unit Member"
// on 10,000-residue polyalanine and on crambin tiled to 10,028 residues, "Saccharide" on a
// 10,000-residue linear polysaccharide, and "Load Def File" of 10,000 pairs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "bench/elg/ElgWorld.h"
#include "elg/ElgAutomaticCuts.h"
#include "elg/ElgDefinitionFile.h"
#include "elg/ElgFragmentationEngine.h"
#include "fmo/FragmentDefinition.h"
#include "fmo/FragmentDefinitionFile.h"
#include "fmo/ManualFractioningPoints.h"

namespace {

using namespace vexel;
using bench::World;

// A model of these atoms and bonds, partners in ascending order.
struct Bonds {
    std::vector<std::string> symbols;
    std::vector<std::pair<int32_t, int32_t>> bonds;
    // Serials are 1-based: the count after the push is the new atom's own number, which leaves 0
    // free to mean "no parent" in Heavy and "no partner" in ConRec.
    int32_t Add(const char* s) {
        symbols.emplace_back(s);
        return static_cast<int32_t>(symbols.size());
    }
    // The hydrogens are numbered directly behind their heavy atom. With 6 atoms present,
    // Heavy("C", 5, 3) returns 7, bonds 5-7 and adds hydrogens 8, 9 and 10. A parent of 0 starts
    // an atom with no bond back.
    int32_t Heavy(const char* s, int32_t parent, int h) {
        const int32_t a = Add(s);
        if (parent != 0) bonds.push_back({parent, a});
        for (int i = 0; i < h; ++i) bonds.push_back({a, Add("H")});
        return a;
    }
    // Replaces the whole model. Every coordinate is zero, so only the symbols and bonds tell the
    // atoms apart. Each bond is entered under both of its atoms; p has n + 1 entries so that
    // serials index it directly.
    void Into(Molecule& m) const {
        const auto n = symbols.size();
        m = Molecule{};
        m.MaxAtmNum = static_cast<int32_t>(n);
        m.AtomSymbol = symbols;
        m.AtomX.assign(n, 0);
        m.AtomY.assign(n, 0);
        m.AtomZ.assign(n, 0);
        std::vector<std::vector<int32_t>> p(n + 1);
        for (auto [a, b] : bonds) {
            p[static_cast<size_t>(a)].push_back(b);
            p[static_cast<size_t>(b)].push_back(a);
        }
        m.ConRec.assign(9, {});
        for (size_t s = 1; s <= n; ++s) {
            std::sort(p[s].begin(), p[s].end());
            m.ConRec[0].push_back(static_cast<int32_t>(s));
            // Row 0 holds the serial and rows 1 to 8 the partners, padded with 0: partners 3 and 9
            // become 3, 9 and six zeros. A ninth partner would be left out.
            for (size_t row = 1; row <= 8; ++row) m.ConRec[row].push_back(row <= p[s].size() ? p[s][row - 1] : 0);
        }
    }
};

// H3N+-(Ala)n-COO-; the alpha carbon - carbonyl pairs of every residue but the last.
std::vector<std::pair<int32_t, int32_t>> Polyalanine(World& w, int residues) {
    Bonds b;
    std::vector<std::pair<int32_t, int32_t>> pairs;
    int32_t prevC = 0;
    for (int r = 0; r < residues; ++r) {
        // prevC is 0 only for the first residue, whose nitrogen therefore has no parent and takes
        // three hydrogens. That residue uses serials 1 to 12 and each later one ten more, so n
        // residues and the closing oxygen make 10n + 3 atoms.
        const int32_t n = b.Heavy("N", prevC, prevC == 0 ? 3 : 1);
        const int32_t ca = b.Heavy("C", n, 1);
        b.Heavy("C", ca, 3);
        const int32_t c = b.Heavy("C", ca, 0);
        b.Heavy("O", c, 0);
        // The first two pairs are 5-11 and 15-21. The last residue is left out, so n residues give
        // n - 1 pairs.
        if (r + 1 < residues) pairs.push_back({ca, c});
        prevC = c;
    }
    b.Heavy("O", prevC, 0);
    b.Into(w.mol);
    return pairs;
}

// Pyranose units linked C1-O-C4, hydroxyls on C2, C3, C6 and at both ends.
void Polysaccharide(World& w, int units) {
    Bonds b;
    int32_t prevC1 = 0;
    for (int u = 0; u < units; ++u) {
        std::vector<int32_t> c;
        for (int i = 0; i < 5; ++i) c.push_back(b.Heavy("C", i == 0 ? 0 : c.back(), 1));
        const int32_t o5 = b.Heavy("O", c[4], 0);
        // Heavy bonds a new atom to one parent only, so the bond that closes the ring is added by
        // hand.
        b.bonds.push_back({o5, c[0]});
        b.Heavy("O", c[1], 1);
        b.Heavy("O", c[2], 1);
        b.Heavy("O", b.Heavy("C", c[4], 2), 1);
        // Heavy has already bonded the linking oxygen to the previous unit's c[0]; this adds its
        // second bond, to c[3] of the current unit. The first unit has nothing to link to and gets
        // a hydroxyl there instead.
        if (prevC1 != 0) b.bonds.push_back({b.Heavy("O", prevC1, 0), c[3]});
        else b.Heavy("O", c[3], 1);
        prevC1 = c[0];
    }
    b.Heavy("O", prevC1, 1);
    b.Into(w.mol);
}

// The model must be in w.mol before this call, as the window is opened and reset on it.
ElgWindow& OpenAndReset(ElgWindows& windows, World& w) {
    ElgWindow& win = *Elg2Click(windows, w.Env());
    ElgInitStep(win);
    return win;
}

void PeptideAndUnits(benchmark::State& state, World& w) {
    ElgWindows windows;
    ElgWindow& win = OpenAndReset(windows, w);
    int points = 0;
    for (auto _ : state) {
        w.log.Clear();
        // The reset belongs to the timed work: each iteration starts again from a reset window,
        // then places the peptide points and then groups the atoms into units.
        ElgInitStep(win);
        points = ElgPeptide(win).CountA;
        ElgFindUnitMember(win);
        benchmark::DoNotOptimize(w.session.NumFrag);
    }
    state.counters["atoms"] = w.mol.MaxAtmNum;
    state.counters["points"] = points;
    state.counters["units"] = w.session.NumFrag;
}

void BM_PeptideAndFindUnitMemberPolyalanine10000(benchmark::State& state) {
    World w;
    Polyalanine(w, 10000);
    PeptideAndUnits(state, w);
}
BENCHMARK(BM_PeptideAndFindUnitMemberPolyalanine10000)->Unit(benchmark::kMillisecond);

void BM_PeptideAndFindUnitMemberTiledCrambin(benchmark::State& state) {
    World w;
    std::vector<std::pair<int32_t, int32_t>> cuts;
    // 218 copies of 46 residues make the 10,028. The returned cuts are not passed on, because
    // ElgPeptide has to find the points itself.
    if (!bench::TiledCrambin(w, 218, cuts)) {
        state.SkipWithError("1crn-addH.pdb not found beside the project");
        return;
    }
    PeptideAndUnits(state, w);
}
BENCHMARK(BM_PeptideAndFindUnitMemberTiledCrambin)->Unit(benchmark::kMillisecond);

void BM_Saccharide10000Units(benchmark::State& state) {
    World w;
    Polysaccharide(w, 10000);
    ElgWindows windows;
    ElgWindow& win = OpenAndReset(windows, w);
    int points = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The marks of the last iteration are wiped with the clock stopped, so each search starts
        // from unmarked atoms and only the search is timed. The strings are emptied in place,
        // which keeps one entry per atom.
        for (std::string& m : w.mol.FP_Mark) m.clear();
        w.log.Clear();
        state.ResumeTiming();
        points = ElgSaccharide(win).CountA;
    }
    state.counters["atoms"] = w.mol.MaxAtmNum;
    state.counters["points"] = points;
}
BENCHMARK(BM_Saccharide10000Units)->Unit(benchmark::kMillisecond);

void BM_LoadDefinition10000Pairs(benchmark::State& state) {
    World w;
    // One residue more than the pairs wanted, since the last residue gives none: 10,001 residues
    // make 10,000 pairs.
    const auto pairs = Polyalanine(w, 10001);
    ElgWindows windows;
    ElgWindow& win = OpenAndReset(windows, w);
    std::vector<std::string> lines = {"ELG fragment definition file created by Vexel", kDefinitionRuler,
                                      "[Bond Fractioning Point] : format 2I10"};
    for (auto [a, b] : pairs) lines.push_back(FmoBondLine(a, b));
    lines.insert(lines.end(), {"", "[Fragment Charge] : format 10I5"});
    // Cutting a chain at n bonds leaves n + 1 pieces, so 10,000 pairs need 10,001 charges, here
    // all zero.
    std::vector<int32_t> charges(pairs.size() + 1, 0);
    for (const std::string& row : IntegerRows(charges)) lines.push_back(row);
    lines.insert(lines.end(), {"", "", "[End of Definition]"});
    for (auto _ : state) {
        state.PauseTiming();
        // Both lists are emptied together, because entry i of one belongs to entry i of the other.
        // Every iteration then adds the pairs to empty lists.
        win.Lists.Work.Paired1.Clear();
        win.Lists.Work.Paired2.Clear();
        state.ResumeTiming();
        FmoFragmentation f = w.Env().frag;
        benchmark::DoNotOptimize(
            ApplyFragmentDefinition(f, win.Lists.Work, lines, true, w.log, false, kElgDefinition).PairsAdded);
    }
    state.counters["pairs"] = static_cast<double>(pairs.size());
}
BENCHMARK(BM_LoadDefinition10000Pairs)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
