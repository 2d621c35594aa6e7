// Renumbering a large protein by clicks: 1tii tiled to about 96,000 atoms, one atom clicked in
// every hundred (the rest numbered automatically). The table is checked as a permutation and
// "Reassigned.pdb" is built (HETATM in the new order, CONECT with the new numbers), without the
// load of the file, which the PDB road benchmark measures.
#include <benchmark/benchmark.h>

#include "bench/support/SilentPrompts.h"
#include "bench/support/TiledProtein.h"
#include "edit/Renumbering.h"
#include "model/PdbLoader.h"
#include "platform/Text.h"

namespace {

constexpr int kCopies = 17;  // 17 x 5,691 records

struct World {
    vexel::Molecule mol;
    vexel::Settings settings;
    vexel::MenuState menu;
    vexel::SessionState session;
    vexel::Log log;
    vexel::bench::SilentPrompts prompts;
    vexel::ViewHooks view;
    vexel::ModelContext Model() { return vexel::ModelContext{mol, settings, menu, session, log, prompts, view}; }
};

World& Loaded() {
    static World w;
    static const bool once = [] {
        w.menu.SkipHydrogenBondDetection1.Checked = true;
        w.mol.CurrentFileName = vexel::bench::WriteTiledProtein(kCopies);
        vexel::ModelContext ctx = w.Model();
        vexel::LoadPDB(ctx);
        return true;
    }();
    (void)once;
    return w;
}

void BM_RenumberingTableAndReassignedText(benchmark::State& state) {
    if (!vexel::bench::HaveProteinTile()) {
        state.SkipWithError("1tii.pdb not found beside the project");
        return;
    }
    World& w = Loaded();
    const int32_t n = w.mol.MaxAtmNum;
    // Clicks on every hundredth atom from the end, as a user might pick a ligand's atoms first.
    std::vector<std::string> column(static_cast<size_t>(n));
    int32_t hits = 0;
    for (int32_t row = n; row >= 1; row -= 100) column[static_cast<size_t>(row - 1)] = vexel::IntToStr(++hits);
    size_t lines = 0;
    for (auto _ : state) {
        const vexel::RenumberPlan plan = vexel::PlanRenumbering(vexel::NewNumberList(column, hits), n);
        vexel::TStringList text;
        std::string error;
        if (!plan.Ok || !vexel::ReassignedPdbLines(w.mol, plan, text, error)) {
            state.SkipWithError(("refused: " + plan.Error + error).c_str());
            return;
        }
        lines = text.Count();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["atoms"] = n;
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_RenumberingTableAndReassignedText)->Unit(benchmark::kMillisecond);

// The two halves alone: the table's check, and the text of the new file.
void BM_RenumberingTableCheck(benchmark::State& state) {
    if (!vexel::bench::HaveProteinTile()) {
        state.SkipWithError("1tii.pdb not found beside the project");
        return;
    }
    World& w = Loaded();
    const int32_t n = w.mol.MaxAtmNum;
    std::vector<std::string> column(static_cast<size_t>(n));
    int32_t hits = 0;
    for (int32_t row = n; row >= 1; row -= 100) column[static_cast<size_t>(row - 1)] = vexel::IntToStr(++hits);
    for (auto _ : state) {
        const vexel::RenumberPlan plan = vexel::PlanRenumbering(vexel::NewNumberList(column, hits), n);
        benchmark::DoNotOptimize(plan.Ok);
    }
}
BENCHMARK(BM_RenumberingTableCheck)->Unit(benchmark::kMillisecond);

void BM_ReassignedText(benchmark::State& state) {
    if (!vexel::bench::HaveProteinTile()) {
        state.SkipWithError("1tii.pdb not found beside the project");
        return;
    }
    World& w = Loaded();
    const int32_t n = w.mol.MaxAtmNum;
    std::vector<std::string> column(static_cast<size_t>(n));
    const vexel::RenumberPlan plan = vexel::PlanRenumbering(vexel::NewNumberList(column, 0), n);
    for (auto _ : state) {
        vexel::TStringList text;
        std::string error;
        benchmark::DoNotOptimize(vexel::ReassignedPdbLines(w.mol, plan, text, error));
    }
}
BENCHMARK(BM_ReassignedText)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
