// The stacked-model windows on large models: 1,000 stacks of a 200-atom polyethylene unit (two
// caps, a turn about every inter-unit bond), with the close-atom check and its three files; and
// the clip window's build of 1,000 stacks.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/BenchFolder.h"
#include "bench/support/SilentPrompts.h"
#include "elg/StackingWindow.h"
#include "model/ConRecColumns.h"
#include "platform/Log.h"
#include "settings/MenuState.h"
#include "settings/Settings.h"

namespace {

using namespace vexel;

// Atoms with coordinates and bonds as a model, partners ascending.
struct Built {
    Molecule mol;
    // Starts with one empty list, so the 1-based serials that Add returns index it directly and
    // entry 0 stays unused.
    std::vector<std::vector<int32_t>> partners{{}};
    int32_t Add(const char* s, double x, double y, double z) {
        mol.AtomSymbol.emplace_back(s);
        mol.AtomX.push_back(x);
        mol.AtomY.push_back(y);
        mol.AtomZ.push_back(z);
        partners.emplace_back();
        return static_cast<int32_t>(mol.AtomSymbol.size());
    }
    // Both atoms must have been added before, since the serials index partners with no range
    // check. Naming the same pair twice would list each partner twice.
    void Bond(int32_t a, int32_t b) {
        partners[static_cast<size_t>(a)].push_back(b);
        partners[static_cast<size_t>(b)].push_back(a);
    }
    // Turns the partner lists into nine ConRec rows: row 0 holds the atom's own serial, rows 1 to
    // 8 its partners, 0 where there is none; a ninth partner would be dropped. The returned
    // reference points into this Built, which must outlive it unless the caller copies the model,
    // as PolyethyleneUnit does on return.
    Molecule& Done(const char* name) {
        const size_t n = mol.AtomSymbol.size();
        mol.MaxAtmNum = static_cast<int32_t>(n);
        mol.ConRec.assign(9, std::vector<int32_t>(n, 0));
        for (size_t s = 1; s <= n; ++s) {
            auto& p = partners[s];
            std::sort(p.begin(), p.end());
            mol.ConRec[0][s - 1] = static_cast<int32_t>(s);
            for (size_t r = 0; r < p.size() && r < 8; ++r) mol.ConRec[r + 1][s - 1] = p[r];
        }
        mol.CurrentFileName = name;
        IndexConRecColumns(mol);
        return mol;
    }
};

// An all-trans chain of `carbons` CH2 groups along -Z, capped by a hydrogen on each end carbon
// (the first-half cap on the first carbon, the second-half cap on the last).
Molecule PolyethyleneUnit(int carbons) {
    // Needs at least one carbon, because the caps bond to the front and back of the list. Carbon i
    // gets serial 3i + 1, followed by its two hydrogens; 66 carbons give 198 atoms, and the caps
    // become 199 and 200.
    Built b;
    std::vector<int32_t> c;
    for (int i = 0; i < carbons; ++i) {
        const double x = i % 2 == 0 ? 0.42 : -0.42, z = -1.275 * i, hx = i % 2 == 0 ? 1.049 : -1.049;
        c.push_back(b.Add("C", x, 0, z));
        b.Bond(c.back(), b.Add("H", hx, 0.89, z));
        b.Bond(c.back(), b.Add("H", hx, -0.89, z));
        if (i > 0) b.Bond(c[static_cast<size_t>(i - 1)], c.back());
    }
    b.Bond(c.front(), b.Add("H", -0.18, 0, 0.91));
    const double lastX = (carbons - 1) % 2 == 0 ? 0.42 : -0.42;
    // This cap lies across the axis from its carbon, like the first one. With 66 carbons the last
    // index is 65, so lastX is -0.42 and the cap lands at x = 0.18, z = -82.875 - 0.91 = -83.785.
    b.Bond(c.back(), b.Add("H", lastX > 0 ? -0.18 : 0.18, 0, -1.275 * (carbons - 1) - 0.91));
    return b.Done("pe66.pdb");
}

// Both benchmarks declare the session before the window, so it is destroyed after the window that
// was given its members.
struct Session {
    Settings settings;
    MenuState menu;
    Log log;
    bench::SilentPrompts prompts;
    StackingEnv Env(const Molecule& mol) { return StackingEnv{.mol = mol, .settings = settings, .menu = menu, .log = log, .prompts = prompts}; }
};

void Choose(ControlModel& c, const char* list, const std::string& item) { c.UserSelectItem(list, c.IndexOfItem(list, item)); }

void BM_ThousandStacksOf200Atoms(benchmark::State& state) {
    std::filesystem::current_path(bench::BenchFolder("stacking-bench"));
    Session s;
    const Molecule mol = PolyethyleneUnit(66);
    UnitStackingStores stores;
    StackingWindow w(s.Env(mol), stores);
    Choose(w.Controls, "ComboBox2", "2");
    w.Controls.UserClick("Button1");
    // 84.15 is 66 carbons times the 1.275 step along Z, so it has to change together with the
    // chain length above.
    w.Controls.UserSetText("Edit5", "84.15");
    w.Controls.UserSetText("Edit6", "10");
    Choose(w.Controls, "ComboBox1", "1000");
    for (auto _ : state) {
        // Clearing on each pass keeps the log from growing and leaves the last pass's messages for
        // the check after the loop.
        s.log.Clear();
        benchmark::DoNotOptimize(w.MakeModel());
    }
    state.counters["atoms"] = static_cast<double>(w.Model.AtomCount());
    if (s.log.Entries().empty() || s.log.Entries().back() != "*** Make GAMESS/ELG input and Gaussian input : Finished ***")
        state.SkipWithError("the build did not finish");
}
BENCHMARK(BM_ThousandStacksOf200Atoms)->Unit(benchmark::kMillisecond);

void BM_ClipThousandStacks(benchmark::State& state) {
    std::filesystem::current_path(bench::BenchFolder("stacking-bench"));
    Built b;
    // Rows are in serial order, not chain order: along falling Z the carbons run 9, 7, 1, 4, 8.
    // The bond list below uses these 1-based serials.
    const double pts[][3] = {{0.42, 0, 0},   {1.049, 0.89, 0},   {1.049, -0.89, 0},  {-0.42, 0, -1.275},
                             {-1.049, 0.89, -1.275}, {-1.049, -0.89, -1.275}, {-0.42, 0, 1.275}, {0.42, 0, -2.55},
                             {0.42, 0, 2.55}, {1.049, 0.89, 2.55}, {1.049, -0.89, 2.55}};
    const char* el[] = {"C", "H", "H", "C", "H", "H", "C", "C", "C", "H", "H"};
    for (int i = 0; i < 11; ++i) b.Add(el[i], pts[i][0], pts[i][1], pts[i][2]);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{1, 2}, {1, 3}, {1, 4}, {1, 7}, {4, 5}, {4, 6}, {4, 8}, {7, 9}, {9, 10}, {9, 11}})
        b.Bond(x, y);
    const Molecule& mol = b.Done("chain.pdb");
    Session s;
    ClipUnitWindow w(s.Env(mol));
    w.Controls.UserSelectItem("ComboBox5", 6);
    w.Controls.UserSelectItem("ComboBox1", 8);
    w.Controls.UserSelectItem("ComboBox2", 9);
    w.Controls.UserSelectItem("ComboBox3", 10);
    Choose(w.Controls, "ComboBox4", "1000");
    for (auto _ : state) benchmark::DoNotOptimize(w.MakeModel());
    state.counters["atoms"] = static_cast<double>(w.Model.AtomCount());
    // 6002 is 1,000 times the six atoms of a two-carbon CH2 unit, plus two. The check sees the
    // model left by the last pass.
    if (w.Model.AtomCount() != 6002) state.SkipWithError("the clip build did not finish");
}
BENCHMARK(BM_ClipThousandStacks)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
