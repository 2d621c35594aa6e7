// Bonds from distances on a protein tiled in space: the cell grid at 100,000 atoms, and the
// pair loop it replaces at sizes it can still afford.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "model/DistanceBonds.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/Text.h"
#include "bench/support/SharedTestData.h"

namespace {

using vexel::BondAtom;

// The atoms of 1tii when the real entry is there; else a lattice of the same density
// (about one atom in 11 cubic Angstrom, bonded neighbours 1.5 Angstrom apart).
std::vector<BondAtom> ProteinTile() {
    std::vector<BondAtom> atoms;
    const std::string path = vexel::bench::SharedTestData("pdb/1tii.pdb");
    if (vexel::FileExists(path)) {
        vexel::TStringList lines;
        lines.LoadFromFile(path);
        for (const auto& line : lines) {
            const std::string record = vexel::Copy(line, 1, 6);
            // An entry with several models repeats its atoms in each, so reading stops after the
            // first model.
            if (record == "ENDMDL") break;
            // Record names fill six columns, so "ATOM  " is compared with its two trailing blanks.
            if (record != "ATOM  " && record != "HETATM") continue;
            // Copy counts from 1. Columns 13 and 14 hold the element part of the atom name, so "
            // CA " gives "C". The coordinates are three fields of eight columns from column 31 on.
            atoms.push_back({vexel::Trim(vexel::Copy(line, 13, 2)), vexel::StrToFloat(vexel::Copy(line, 31, 8)),
                             vexel::StrToFloat(vexel::Copy(line, 39, 8)), vexel::StrToFloat(vexel::Copy(line, 47, 8))});
        }
        // A file without atom records falls through to the lattice, so the result is never empty,
        // and Tiled depends on that.
        if (!atoms.empty()) return atoms;
    }
    // The fixed seed gives the same lattice in every run, which keeps timings comparable.
    std::mt19937 rng(1);
    std::uniform_real_distribution<double> jitter(-0.2, 0.2);
    const char* symbols[] = {"C", "C", "N", "O", "H", "H"};
    // 20 x 20 x 15 points make 6,000 atoms, and a spacing of 2.2 gives each a volume of about
    // 10.6.
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 20; ++j)
            for (int k = 0; k < 15; ++k)
                atoms.push_back({symbols[(i + j + k) % 6], i * 2.2 + jitter(rng), j * 2.2 + jitter(rng),
                                 k * 2.2 + jitter(rng)});
    return atoms;
}

// Copies of the tile side by side, with a gap, until there are n atoms.
std::vector<BondAtom> Tiled(size_t n) {
    static const std::vector<BondAtom> tile = ProteinTile();
    // The limits start inside out, so that the first atom sets both of them.
    double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
    for (const auto& a : tile) {
        const double c[3] = {a.X, a.Y, a.Z};
        for (int d = 0; d < 3; ++d) lo[d] = std::min(lo[d], c[d]), hi[d] = std::max(hi[d], c[d]);
    }
    // Each step is the extent of the tile plus 3, so the boxes of neighbouring copies lie 3 apart
    // on each axis.
    const double step[3] = {hi[0] - lo[0] + 3, hi[1] - lo[1] + 3, hi[2] - lo[2] + 3};
    // Copies along one edge of the cube, rounded up with one to spare. For 100,000 atoms and a
    // tile of 6,000 the cube root of 16.7 is about 2.6, which gives 3 + 1 = 4, so there is room
    // for 64 copies where 17 are needed.
    const int side = static_cast<int>(std::ceil(std::cbrt(static_cast<double>(n) / tile.size()))) + 1;
    std::vector<BondAtom> atoms;
    atoms.reserve(n);
    // Ends only when n atoms are there, so an empty tile would loop forever.
    for (int i = 0; atoms.size() < n; ++i) {
        // Splits the copy number into grid positions, x running fastest: with side 4, copy 6
        // stands at 2, 1, 0.
        const int ix = i % side, iy = (i / side) % side, iz = i / (side * side);
        for (const auto& a : tile) {
            // The last copy is cut off in the middle to give exactly n atoms.
            if (atoms.size() == n) break;
            atoms.push_back({a.Symbol, a.X + ix * step[0], a.Y + iy * step[1], a.Z + iz * step[2]});
        }
    }
    return atoms;
}

void BM_CellGrid(benchmark::State& state) {
    const auto atoms = Tiled(static_cast<size_t>(state.range(0)));
    const vexel::Settings settings;
    size_t bonds = 0;
    for (auto _ : state) {
        const auto partners = vexel::DistanceBondPartners(atoms, settings);
        bonds = 0;
        for (const auto& p : partners) bonds += p.size();
        benchmark::DoNotOptimize(bonds);
    }
    state.counters["atoms"] = static_cast<double>(atoms.size());
    // A bond stands in the lists of both its atoms, so the sum is halved.
    state.counters["bonds"] = static_cast<double>(bonds / 2);
}
BENCHMARK(BM_CellGrid)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ConectLines(benchmark::State& state) {
    const auto atoms = Tiled(static_cast<size_t>(state.range(0)));
    const vexel::Settings settings;
    for (auto _ : state) {
        // A new list for each pass, as the call appends and the text would otherwise keep growing.
        vexel::TStringList text;
        vexel::AppendDistanceBondConect(atoms, settings, text);
        benchmark::DoNotOptimize(text.Count());
    }
}
BENCHMARK(BM_ConectLines)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PairLoop(benchmark::State& state) {
    const auto atoms = Tiled(static_cast<size_t>(state.range(0)));
    const vexel::Settings settings;
    for (auto _ : state) benchmark::DoNotOptimize(vexel::DistanceBondPartnersByPairLoop(atoms, settings));
    state.counters["atoms"] = static_cast<double>(atoms.size());
}
// 10,000 atoms already form about 50 million pairs, so one size and one pass have to do.
BENCHMARK(BM_PairLoop)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
