// Atoms that all sit at one point (a converter that lost the coordinates and wrote zeros): the
// distance rule alone, and whole loads of a PDB file (its atoms bonded by the completion of
// missing bonds) and of a free-format XYZ file (bonded by the rule in the reader). Each atom
// keeps its eight lowest partners, so the cost grows with the atoms, not with their pairs.
// The pair loop that collects every partner shows what that would cost instead.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "bench/model/LoadWorld.h"
#include "model/DistanceBonds.h"
#include "model/FreeXyzFiles.h"
#include "model/ModelContext.h"
#include "model/PdbLoader.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/StringList.h"

namespace {

const char* SymbolOf(int k) { return k % 3 == 2 ? "H" : k % 3 == 1 ? "O" : "C"; }

std::vector<vexel::BondAtom> AtOnePoint(int n) {
    std::vector<vexel::BondAtom> atoms;
    atoms.reserve(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) atoms.push_back({SymbolOf(k), 0, 0, 0});
    return atoms;
}

void BM_CoincidentDistanceRule(benchmark::State& state) {
    const auto atoms = AtOnePoint(static_cast<int>(state.range(0)));
    const vexel::Settings settings;
    size_t entries = 0;
    for (auto _ : state) {
        const auto partners = vexel::DistanceBondPartners(atoms, settings);
        entries = 0;
        for (const auto& p : partners) entries += p.size();
        benchmark::DoNotOptimize(entries);
    }
    state.counters["atoms"] = static_cast<double>(atoms.size());
    state.counters["partners"] = static_cast<double>(entries);
}
BENCHMARK(BM_CoincidentDistanceRule)->Arg(1190)->Arg(4000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Every partner of every atom, as the rule is stated: n - 1 partners an atom.
void BM_CoincidentEveryPartnerByPairLoop(benchmark::State& state) {
    const auto atoms = AtOnePoint(static_cast<int>(state.range(0)));
    const vexel::Settings settings;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            vexel::DistanceBondPartnersByPairLoop(atoms, settings, std::numeric_limits<size_t>::max()));
    state.counters["atoms"] = static_cast<double>(atoms.size());
}
BENCHMARK(BM_CoincidentEveryPartnerByPairLoop)->Arg(1190)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1);

std::string WriteFile(const std::string& name, const vexel::TStringList& lines) {
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    lines.SaveToFile(path, vexel::LineBreak::LF);
    return path;
}

template <class Load>
void RunLoads(benchmark::State& state, const std::string& path, Load load) {
    int atoms = 0, bonds = 0;
    for (auto _ : state) {
        vexel::bench::LoadWorld w;
        w.mol.CurrentFileName = path;
        vexel::ModelContext ctx = w.Context();
        load(ctx);
        atoms = w.mol.MaxAtmNum;
        bonds = w.mol.BondCount;
        benchmark::DoNotOptimize(w.mol.BondCount);
    }
    state.counters["atoms"] = atoms;
    state.counters["bonds"] = bonds;
    vexel::DeleteFile(path);
}

// HETATM records without CONECT records: every atom is isolated, so the completion of missing
// bonds bonds them by distance and rebuilds the model.
void BM_CoincidentPdbLoad(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    vexel::TStringList lines;
    for (int k = 0; k < n; ++k)
        lines.Add(vexel::Format("HETATM%5d %-4s LIG A   1    %8.3f%8.3f%8.3f  1.00  0.00", k + 1,
                                vexel::Format("%2s", SymbolOf(k)), 0.0, 0.0, 0.0));
    lines.Add("END");
    RunLoads(state, WriteFile("coincident_bench.pdb", lines), vexel::LoadPDB);
}
BENCHMARK(BM_CoincidentPdbLoad)->Arg(1190)->Arg(4000)->Arg(20000)->Arg(99999)->Unit(benchmark::kMillisecond);

void BM_CoincidentXyzLoad(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    vexel::TStringList lines;
    lines.Add(std::to_string(n));
    lines.Add("lost coordinates");
    for (int k = 0; k < n; ++k) lines.Add(std::string(SymbolOf(k)) + "  0.000000  0.000000  0.000000");
    RunLoads(state, WriteFile("coincident_bench.xyz", lines), vexel::LoadFFXYZ);
}
BENCHMARK(BM_CoincidentXyzLoad)->Arg(1190)->Arg(4000)->Arg(20000)->Arg(99999)->Unit(benchmark::kMillisecond);

}  // namespace
