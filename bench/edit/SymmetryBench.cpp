// The one-by-one symmetry operations on about 96,000 atoms: the images paired with their
// partners and the unique atoms found (the Apply button with a valid operation), on a jittered
// lattice of protein density made symmetric under C2. And the Z-matrix of 10,000 atoms that
// follow each other through space as a protein's atoms do.
#include <benchmark/benchmark.h>

#include <random>

#include "edit/SymmetryOperations.h"
#include "edit/ZMatrix.h"

namespace {

struct Cloud {
    std::vector<double> x, y, z;
};

// 48,000 points on a 2.2 Angstrom lattice in x > 0, jittered, and their C2 images.
Cloud SymmetricCloud() {
    Cloud c;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> jitter(-0.3, 0.3);
    const int nx = 20, ny = 40, nz = 60;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j)
            for (int k = 0; k < nz; ++k) {
                c.x.push_back(1.1 + 2.2 * i + jitter(random));
                c.y.push_back(-44 + 2.2 * j + jitter(random));
                c.z.push_back(-66 + 2.2 * k + jitter(random));
            }
    const size_t half = c.x.size();
    for (size_t i = 0; i < half; ++i) {
        c.x.push_back(-c.x[i] + 0.01);
        c.y.push_back(-c.y[i] - 0.01);
        c.z.push_back(c.z[i]);
    }
    return c;
}

void ApplyAndUniqueAtoms(benchmark::State& state) {
    const Cloud c = SymmetricCloud();
    const vexel::SymmetryOperation op = vexel::MakeSymmetryOperation(0, 0, 0);  // C2
    vexel::SymmetryPairing pairing;
    vexel::UniqueAtoms unique;
    for (auto _ : state) {
        vexel::PairSymmetryImages(op, c.x, c.y, c.z, 0.1, pairing);
        vexel::FindUniqueAtoms(pairing.Partner, op.Order, unique);
        benchmark::DoNotOptimize(unique.SU.data());
    }
    if (!pairing.Valid() || unique.SU.size() != c.x.size() / 2) state.SkipWithError("the cloud is not C2-symmetric");
    state.counters["atoms"] = static_cast<double>(c.x.size());
}
BENCHMARK(ApplyAndUniqueAtoms)->Unit(benchmark::kMillisecond);

// 10,000 points of a jittered 1.5 Angstrom lattice, visited row by row in a snake.
Cloud SnakeCloud() {
    Cloud c;
    std::mt19937 random(11);
    std::uniform_real_distribution<double> jitter(-0.25, 0.25);
    const int n = 22;
    for (int k = 0; k < n && c.x.size() < 10000; ++k)
        for (int j = 0; j < n && c.x.size() < 10000; ++j)
            for (int i = 0; i < n && c.x.size() < 10000; ++i) {
                const int ii = (j + k) % 2 ? n - 1 - i : i;
                const int jj = k % 2 ? n - 1 - j : j;
                c.x.push_back(1.5 * ii + jitter(random));
                c.y.push_back(1.5 * jj + jitter(random));
                c.z.push_back(1.5 * k + jitter(random));
            }
    return c;
}

void MakeZMatrixOf10000Atoms(benchmark::State& state) {
    const Cloud c = SnakeCloud();
    vexel::ZMatrixTable table;
    for (auto _ : state) {
        vexel::MakeZMatrix(c.x, c.y, c.z, table);
        benchmark::DoNotOptimize(table.ZMatBond.data());
    }
    state.counters["atoms"] = static_cast<double>(c.x.size());
}
BENCHMARK(MakeZMatrixOf10000Atoms)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
