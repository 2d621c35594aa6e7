// The one-by-one symmetry operations on about 96,000 atoms: the images paired with their
// partners and the unique atoms found (the Apply button with a valid operation), on a jittered
// lattice of protein density made symmetric under C2.
#include <benchmark/benchmark.h>

#include <random>

#include "edit/SymmetryOperations.h"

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

}  // namespace

BENCHMARK_MAIN();
