// Group moves on a large protein: 1tii tiled to about 96,000 atoms (17 copies). The walk that
// collects a whole chain, the group of every other atom, one step of the Angle / Length panel
// turning that chain, and Apply keeping the turn in the structure text with its undo copy.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/SilentPrompts.h"
#include "bench/support/TiledProtein.h"
#include "edit/EditContext.h"
#include "edit/GroupMoves.h"
#include "model/ModelContext.h"
#include "model/PdbLoader.h"
#include "model/ConRecColumns.h"
#include "platform/Paths.h"

namespace {

constexpr int kCopies = 17;

struct World {
    vexel::Molecule mol;
    vexel::Settings settings;
    vexel::MenuState menu;
    vexel::SessionState session;
    vexel::Log log;
    vexel::bench::SilentPrompts prompts;
    vexel::ViewHooks view;
    vexel::EditState edit;
    int32_t a = 0, b = 0;  // the first bond of the first chain: b's side is the chain

    vexel::EditContext Context() { return vexel::EditContext{{mol, settings, menu, session, log, prompts, view}, edit}; }
};

World* Protein() {
    static std::unique_ptr<World> world = []() -> std::unique_ptr<World> {
        if (!vexel::bench::HaveProteinTile()) return nullptr;
        auto w = std::make_unique<World>();
        const std::string path = vexel::bench::WriteTiledProtein(kCopies);
        w->mol.CurrentFileName = path;
        vexel::ModelContext ctx{w->mol, w->settings, w->menu, w->session, w->log, w->prompts, w->view};
        vexel::LoadPDB(ctx);
        vexel::DeleteFile(path);
        w->a = 1;
        const std::vector<int32_t> partners = vexel::OwnPartners(w->mol, 1);
        w->b = partners.empty() ? 0 : partners.front();
        return w;
    }();
    return world.get();
}

void Counters(benchmark::State& state, World& w) {
    state.counters["atoms"] = w.mol.MaxAtmNum;
    state.counters["group"] = w.mol.GroupMemberList.Count();
}

void BM_FindGroupMemberWholeChain(benchmark::State& state) {
    World* w = Protein();
    if (!w) return state.SkipWithError("1tii.pdb not found beside the project");
    vexel::EditContext ctx = w->Context();
    for (auto _ : state) {
        vexel::FindGroupMember(ctx, w->a, w->b);
        benchmark::DoNotOptimize(w->mol.GroupMemberList.Count());
    }
    Counters(state, *w);
}
BENCHMARK(BM_FindGroupMemberWholeChain)->Unit(benchmark::kMillisecond);

// Puts q into the first free partner slot of p's own column.
void AddPartner(vexel::Molecule& mol, int32_t p, int32_t q) {
    const int c = vexel::OwnConRecColumn(mol, p);
    if (c < 0) return;
    for (size_t row = 1; row <= 8; ++row) {
        int32_t& slot = mol.ConRec[row][static_cast<size_t>(c)];
        if (slot == 0) {
            slot = q;
            return;
        }
    }
}

// The same walk when every molecule is joined to the next one (a bond from an atom of each to
// an atom of the next), so that the group is every bonded atom of the model: the walk's worst
// case.
void BM_FindGroupMemberJoinedChains(benchmark::State& state) {
    World* w = Protein();
    if (!w) return state.SkipWithError("1tii.pdb not found beside the project");
    vexel::Molecule saved = w->mol;
    std::vector<uint8_t> seen(static_cast<size_t>(w->mol.MaxAtmNum) + 1, 0);
    int32_t previous = 0;
    for (int32_t start = 2; start <= w->mol.MaxAtmNum; ++start) {
        if (seen[static_cast<size_t>(start)] || vexel::OwnConRecColumn(w->mol, start) < 0) continue;
        std::vector<int32_t> stack{start};
        seen[static_cast<size_t>(start)] = 1;
        while (!stack.empty()) {
            const int32_t t = stack.back();
            stack.pop_back();
            for (int32_t p : vexel::OwnPartners(w->mol, t))
                if (p >= 1 && p <= w->mol.MaxAtmNum && !seen[static_cast<size_t>(p)]) {
                    seen[static_cast<size_t>(p)] = 1;
                    stack.push_back(p);
                }
        }
        if (previous > 0) {
            AddPartner(w->mol, previous, start);
            AddPartner(w->mol, start, previous);
        }
        previous = start;
    }
    vexel::EditContext ctx = w->Context();
    for (auto _ : state) {
        vexel::FindGroupMember(ctx, w->a, w->b);
        benchmark::DoNotOptimize(w->mol.GroupMemberList.Count());
    }
    Counters(state, *w);
    w->mol = std::move(saved);
}
BENCHMARK(BM_FindGroupMemberJoinedChains)->Unit(benchmark::kMillisecond);

void BM_SetGroupToAllOtherAtoms(benchmark::State& state) {
    World* w = Protein();
    if (!w) return state.SkipWithError("1tii.pdb not found beside the project");
    vexel::EditContext ctx = w->Context();
    for (auto _ : state) {
        vexel::SetGroupToAllOtherAtoms(ctx, w->a, w->b);
        benchmark::DoNotOptimize(w->mol.GroupMemberList.Count());
    }
    Counters(state, *w);
}
BENCHMARK(BM_SetGroupToAllOtherAtoms)->Unit(benchmark::kMillisecond);

// The rotation of the whole chain about its first bond, set up as the click dispatcher does.
void SetUpChainRotation(World& w, vexel::EditContext& ctx) {
    vexel::PrepareRotateGroupAroundBond(ctx, w.a, w.b);
    vexel::AnglePanelState& p = w.edit.panel;
    p.atom1 = w.a;
    p.atom2 = w.b;
    p.ScrollBar1Enabled = true;
    p.ScrollBar1Position = 0;
    vexel::Form17SetUp(ctx, vexel::PanelOperation::RotateGroupAroundBond);
}

void BM_PanelStepTurningTheChain(benchmark::State& state) {
    World* w = Protein();
    if (!w) return state.SkipWithError("1tii.pdb not found beside the project");
    vexel::EditContext ctx = w->Context();
    SetUpChainRotation(*w, ctx);
    int position = 0;
    for (auto _ : state) {
        position = position == 0 ? 1 : 0;
        vexel::Form17ScrollBar1Change(ctx, position);
    }
    vexel::Form17Button2Click(ctx);
    Counters(state, *w);
}
BENCHMARK(BM_PanelStepTurningTheChain)->Unit(benchmark::kMillisecond);

void BM_ApplyKeepsTheTurnedChain(benchmark::State& state) {
    World* w = Protein();
    if (!w) return state.SkipWithError("1tii.pdb not found beside the project");
    vexel::EditContext ctx = w->Context();
    int sign = 1;
    for (auto _ : state) {
        state.PauseTiming();
        SetUpChainRotation(*w, ctx);
        vexel::Form17ScrollBar1Change(ctx, sign);
        sign = -sign;
        state.ResumeTiming();
        vexel::Form17ExecApply(ctx);
    }
    Counters(state, *w);
}
BENCHMARK(BM_ApplyKeepsTheTurnedChain)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
