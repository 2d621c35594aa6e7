// "Make FMO Input" without its dialog on a large fragmentation: a chain of 10,000 alanines
// (100,003 atoms), one fragment per residue, 9,999 fractioned bonds; the whole input in memory
// with the hybrid orbital projection (6-31G) and with adaptive frozen orbitals, for the FMO 5.5
// panel and for the FMO 5.4 and 5.3 ones (the two-basis layout); argument "fmo": 55, 54, 53.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/SilentPrompts.h"
#include "fmo/FmoInputWriter.h"
#include "fmo/FmoVersion.h"
#include "model/ConRecColumns.h"
#include "platform/Format.h"

namespace {

using namespace vexel;

// The panel is declared last, so it is destroyed before the state its environment was built from.
struct World {
    Molecule mol;
    SessionState session;
    FmoState fmo;
    Settings settings;
    MenuState menu;
    Log log;
    bench::SilentPrompts prompts;
    TIniFile winPos{"WinPos.ini"};
    bool open = true, pick = true, enabled = false;
    std::unique_ptr<FmoPanel> panel;

    // Builds the chain residue by residue, derives the connection table from the bond list, then
    // fills the per-fragment lists and creates the panel from them. The first residue has 12
    // atoms, a middle one 10 and the last 11, so 10,000 residues give 12 + 9,998 × 10 + 11 =
    // 100,003.
    World(int residues, int level) {
        std::vector<std::string> symbols;
        std::vector<std::pair<int32_t, int32_t>> bonds;
        // Returns the 1-based serial of the new atom, which lets 0 in prevC mean that there is no
        // previous residue.
        auto add = [&](const char* s) {
            symbols.emplace_back(s);
            return static_cast<int32_t>(symbols.size());
        };
        std::vector<std::vector<int32_t>> members(static_cast<size_t>(residues));
        int32_t prevC = 0;
        for (int r = 0; r < residues; ++r) {
            const size_t first = symbols.size() + 1;
            const int32_t n = add("N");
            if (prevC) bonds.push_back({prevC, n});
            const int32_t ca = add("C");
            bonds.push_back({n, ca});
            // The first nitrogen has no carbonyl carbon before it and takes three hydrogens; later
            // ones take one.
            for (int i = 0; i < (prevC ? 1 : 3); ++i) bonds.push_back({n, add("H")});
            bonds.push_back({ca, add("H")});
            const int32_t cb = add("C");
            bonds.push_back({ca, cb});
            for (int i = 0; i < 3; ++i) bonds.push_back({cb, add("H")});
            const int32_t c = add("C");
            bonds.push_back({ca, c});
            bonds.push_back({c, add("O")});
            // The last carbonyl carbon has no following nitrogen and gets a second oxygen instead.
            if (r + 1 == residues) bonds.push_back({c, add("O")});
            // A residue's atoms are added without a break, so its members are the consecutive
            // serials from first to the current count. The range entries made from them below
            // depend on that.
            for (size_t a = first; a <= symbols.size(); ++a) members[static_cast<size_t>(r)].push_back(static_cast<int32_t>(a));
            // The bond of the alpha carbon to its carbonyl carbon is cut.
            if (r + 1 < residues) fmo.FMOBND_List.Add(Format("%10d%10d", ca, c));
            prevC = c;
        }
        const size_t n = symbols.size();
        mol.MaxAtmNum = static_cast<int32_t>(n);
        mol.AtomSymbol = symbols;
        // All atoms share one position; the connectivity comes from the bond list, not from
        // distances.
        mol.AtomX.assign(n, 1.0);
        mol.AtomY.assign(n, 2.0);
        mol.AtomZ.assign(n, 3.0);
        mol.FP_Mark.assign(n, "");
        mol.FP_Element.assign(n, "");
        mol.IFP_Mark.assign(n, "");
        std::vector<std::vector<int32_t>> partners(n + 1);
        // The lists are not sorted here, because the order in which bonds are pushed already
        // leaves partners ascending: carbon 11 of the first residue gets 2, 12 and then 13, the
        // next nitrogen.
        for (auto [a, b] : bonds) {
            partners[static_cast<size_t>(a)].push_back(b);
            partners[static_cast<size_t>(b)].push_back(a);
        }
        mol.ConRec.assign(9, {});
        for (size_t s = 1; s <= n; ++s) {
            mol.ConRec[0].push_back(static_cast<int32_t>(s));
            // Unused partner rows are padded with 0, so the nine rows keep one entry per atom.
            for (size_t row = 1; row <= 8; ++row)
                mol.ConRec[row].push_back(row <= partners[s].size() ? partners[s][row - 1] : 0);
        }
        IndexConRecColumns(mol);
        mol.FMO_Frag = members;
        session.NumFrag = residues;
        fmo.FMO_Charge.assign(static_cast<size_t>(residues), 0);
        fmo.FMO_FragLayer.assign(static_cast<size_t>(residues), 1);
        fmo.FMO_ActiveFrag.assign(static_cast<size_t>(residues), 0);
        fmo.FMO_Subsystem.assign(static_cast<size_t>(residues), 1);
        // Writes each fragment as a range, first serial and negated last serial closed by 0; the
        // first residue, atoms 1 to 12, becomes 1, -12, 0. Listing just the ends is valid because
        // the serials have no gaps.
        for (const std::vector<int32_t>& m : members)
            fmo.FMO_Indat.push_back(Format("%7d%7d%7d", m.front(), -m.back(), 0));
        // One step covers ten residues, matching the ten zero charges in a line; 10,000 residues
        // give 1,000 lines, and a remainder would still get a full line.
        for (int r = 0; r < residues; r += 10) {
            fmo.FMO_IchargStr.push_back(" 0, 0, 0, 0, 0,   0, 0, 0, 0, 0,");
            fmo.FMO_FrgnamStr.push_back("ALA001, ALA002, ALA003, ALA004, ALA005,");
        }
        FmoPanelEnv env{.frag = FmoFragmentation{fmo, mol, session, open, pick, enabled},
                        .settings = settings,
                        .menu = menu,
                        .log = log,
                        .prompts = prompts,
                        .winPos = winPos,
                        .place = FmoPanelPlace{},
                        .Paint = [] {}};
        // Level 55 has no branch here and keeps the environment's default version, as would any
        // other unlisted number.
        if (level == 54) env.version = &FmoVersionRow(FmoGeneration::Fmo54);
        if (level == 53) env.version = &FmoVersionRow(FmoGeneration::Fmo53);
        if (level == 41) env.version = &FmoVersionRow(FmoGeneration::Fmo41);
        // The environment is moved into the panel, so the version has to be chosen before this
        // point and env must not be used after it.
        panel = std::make_unique<FmoPanel>(std::move(env));
        panel->Controls.SetItemIndex("ComboBox5", 2);
        panel->Controls.SetText("ComboBox5", "6-31G");
    }
};

void BM_FmoInputHop(benchmark::State& state) {
    // The model and panel are built once, outside the timed loop. A pass covers building the input
    // and also freeing it, since the text is local to the loop body.
    World w(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        FmoInputText t = BuildFmoInput(*w.panel);
        benchmark::DoNotOptimize(t.Lines.data());
        if (!t.Ok) state.SkipWithError(t.Refusal.c_str());
    }
    state.counters["atoms"] = w.mol.MaxAtmNum;
}
// The first argument is the residue count and the second the level that World maps to a version
// row; 41 is run as well, through the Fmo41 row.
BENCHMARK(BM_FmoInputHop)->ArgNames({"residues", "fmo"})->Args({10000, 55})->Args({10000, 54})->Args({10000, 53})->Args({10000, 41})->Unit(benchmark::kMillisecond);

void BM_FmoInputAfo(benchmark::State& state) {
    World w(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // This setting is the one difference from the input built in BM_FmoInputHop, which leaves
    // RadioGroup5 as the panel set it. It is made before the loop, so its cost is not timed.
    w.panel->Controls.SetItemIndex("RadioGroup5", 1);
    for (auto _ : state) {
        FmoInputText t = BuildFmoInput(*w.panel);
        benchmark::DoNotOptimize(t.Lines.data());
        if (!t.Ok) state.SkipWithError(t.Refusal.c_str());
    }
}
BENCHMARK(BM_FmoInputAfo)->ArgNames({"residues", "fmo"})->Args({10000, 55})->Args({10000, 54})->Args({10000, 53})->Args({10000, 41})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
