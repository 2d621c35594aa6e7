// The neighbouring-fragment finder on a large model: 1tii tiled to 96,747 atoms, cut into
// 2,000 fragments of consecutive atoms, the reference one of 30 atoms in the middle. The search
// in a window of 2.5 to 4.0 Angstrom, the search beyond a lower bound (nearly every fragment,
// millions of rows, formatted only when shown), the viewer's snapshot and draw list, and the
// renumbered PDB export of about 100,000 atoms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/NeighbouringFragmentsView.h"
#include "bench/model/LoadWorld.h"
#include "bench/support/TiledProtein.h"
#include "fmo/NeighbouringFragments.h"
#include "fmo/NeighbouringFragmentsSnapshot.h"
#include "model/PdbLoader.h"
#include "platform/Paths.h"
#include "platform/StringList.h"

namespace {

using namespace vexel;

constexpr int kFragments = 2000;
constexpr int kReference = 1000;  // 1-based

bench::LoadWorld* MakeWorld() {
    static std::unique_ptr<bench::LoadWorld> world;
    if (world) return world.get();
    if (!bench::HaveProteinTile()) return nullptr;
    world = std::make_unique<bench::LoadWorld>();
    // 17 copies: 96,747 atoms, the most whose serials fit five columns.
    world->mol.CurrentFileName = bench::WriteTiledProtein(17);
    ModelContext ctx = world->Context();
    LoadPDB(ctx);
    Molecule& mol = world->mol;
    if (mol.MaxAtmNum <= 0) {
        world.reset();
        return nullptr;
    }
    const int32_t per = (mol.MaxAtmNum + kFragments - 1) / kFragments;
    mol.FMO_Frag.assign(kFragments, {});
    for (int32_t a = 1; a <= mol.MaxAtmNum; ++a)
        mol.FMO_Frag[static_cast<size_t>(std::min((a - 1) / per, kFragments - 1))].push_back(a);
    // The reference keeps 30 atoms; the rest go to the next fragment.
    std::vector<int32_t>& ref = mol.FMO_Frag[kReference - 1];
    std::vector<int32_t>& next = mol.FMO_Frag[kReference];
    next.insert(next.begin(), ref.begin() + 30, ref.end());
    ref.resize(30);
    world->session.NumFrag = kFragments;
    return world.get();
}

double ResultMegabytes(const NeighbouringFragmentsResult& r) {
    size_t bytes = r.Blocks.capacity() * sizeof(NFRowBlock) + r.NearFrag.capacity() * 4 + r.Selected.capacity() +
                   (r.X.capacity() + r.Y.capacity() + r.Z.capacity()) * sizeof(double);
    for (const auto& m : r.Members) bytes += m.capacity() * sizeof(int32_t);
    return double(bytes) / 1e6;
}

void BM_FindInAWindow(benchmark::State& state) {
    bench::LoadWorld* world = MakeWorld();
    if (!world) {
        state.SkipWithError("1tii.pdb not found beside the project");
        return;
    }
    NeighbouringFragmentsResult r;
    for (auto _ : state) {
        r = FindNeighbouringFragments(world->mol, kFragments, {std::to_string(kReference), 2.5, 4.0, true});
        benchmark::DoNotOptimize(r.RowCount);
    }
    state.counters["atoms"] = world->mol.MaxAtmNum;
    state.counters["found"] = double(r.NearFrag.size());
    state.counters["rows"] = double(r.RowCount);
}
BENCHMARK(BM_FindInAWindow)->Unit(benchmark::kMillisecond);

// Without "in between": every fragment not within 2.5 Angstrom of some reference atom, with all
// its atoms once per reference atom; a screenful of rows formatted.
void BM_FindBeyondALowerBound(benchmark::State& state) {
    bench::LoadWorld* world = MakeWorld();
    if (!world) {
        state.SkipWithError("1tii.pdb not found beside the project");
        return;
    }
    NeighbouringFragmentsResult r;
    for (auto _ : state) {
        r = FindNeighbouringFragments(world->mol, kFragments, {std::to_string(kReference), 2.5, 4.0, false});
        for (int64_t k = 1; k <= 30; ++k) benchmark::DoNotOptimize(NFRow(r, r.RowCount / 2 + k));
    }
    state.counters["found"] = double(r.NearFrag.size());
    state.counters["rows"] = double(r.RowCount);
    state.counters["result_MB"] = ResultMegabytes(r);
}
BENCHMARK(BM_FindBeyondALowerBound)->Unit(benchmark::kMillisecond);

// The snapshot of nearly the whole model and the viewer's draw list of it.
void BM_SnapshotAndDrawList(benchmark::State& state) {
    bench::LoadWorld* world = MakeWorld();
    if (!world) {
        state.SkipWithError("1tii.pdb not found beside the project");
        return;
    }
    const NeighbouringFragmentsResult r =
        FindNeighbouringFragments(world->mol, kFragments, {std::to_string(kReference), 2.5, 4.0, false});
    std::vector<uint8_t> marks;
    MarkNFMem(r, world->mol.MaxAtmNum, marks);
    size_t drawn = 0;
    for (auto _ : state) {
        NeighbouringFragmentsSnapshot s = RefreshNF(world->mol, r, marks);
        SetNFNeighbour(s, r, r.NearFrag.front() - 1);
        drawn = BuildNFDrawList(s, marks, world->settings, false).atoms.size();
        benchmark::DoNotOptimize(drawn);
    }
    state.counters["drawn_atoms"] = double(drawn);
}
BENCHMARK(BM_SnapshotAndDrawList)->Unit(benchmark::kMillisecond);

// The renumbered export of every marked atom, written whole.
void BM_ExportRenumbered(benchmark::State& state) {
    bench::LoadWorld* world = MakeWorld();
    if (!world) {
        state.SkipWithError("1tii.pdb not found beside the project");
        return;
    }
    const NeighbouringFragmentsResult r =
        FindNeighbouringFragments(world->mol, kFragments, {std::to_string(kReference), 2.5, 4.0, false});
    std::vector<uint8_t> marks;
    MarkNFMem(r, world->mol.MaxAtmNum, marks);
    const NeighbouringFragmentsSnapshot s = RefreshNF(world->mol, r, marks);
    const std::string out = ExtractFilePath(world->mol.CurrentFileName) + "nf_bench.pdb";
    size_t count = 0;
    for (auto _ : state) {
        TStringList lines;
        std::string problem;
        if (!NFPdbLines(s, marks, true, lines, problem)) {
            state.SkipWithError(problem.c_str());
            return;
        }
        lines.SaveToFile(out, LineBreak::CRLF);
        count = static_cast<size_t>(lines.Count());
    }
    state.counters["lines"] = double(count);
    state.counters["atoms"] = double(s.Atom.size());
}
BENCHMARK(BM_ExportRenumbered)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
