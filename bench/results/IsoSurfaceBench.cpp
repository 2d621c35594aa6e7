// Isosurfaces of a 100 x 100 x 100 density grid: the shell points with their mesh, as the
// viewer's "Calculate Isosurface and Show" builds them, and the potential painted onto a
// molecular surface of 40,000 vertices. The grid holds the density of twelve atoms in a box of
// 20 bohr (0.2 bohr steps), made when the benchmark starts; the potential of the map lies on a
// grid of 100 points a side in a box of 80 bohr.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "app/IsoSurfaceExtraction.h"
#include "results/IsoSurface.h"
#include "results/PotentialMap.h"

namespace {

using namespace vexel;

constexpr int kPoints = 100;
constexpr double kStep = 0.2;  // bohr

struct Atom {
    double x, y, z, weight;
};

std::vector<Atom> Atoms() {
    std::vector<Atom> atoms;
    for (int i = 0; i < 12; ++i) {
        const double a = i * 0.5236;  // a ring of six and six further out
        const double r = i < 6 ? 2.6 : 4.6;
        atoms.push_back({10 + r * std::cos(a), 10 + r * std::sin(a), 10 + (i % 2 ? 0.3 : -0.3), i < 6 ? 6.0 : 1.0});
    }
    return atoms;
}

// Density (or, with sign, a potential of both signs) on the grid, x outermost.
std::vector<double> Field(bool sign, double step = kStep) {
    const std::vector<Atom> atoms = Atoms();
    std::vector<double> v(static_cast<size_t>(kPoints) * kPoints * kPoints);
    size_t n = 0;
    for (int i = 0; i < kPoints; ++i)
        for (int j = 0; j < kPoints; ++j)
            for (int k = 0; k < kPoints; ++k, ++n) {
                double s = 0;
                for (size_t a = 0; a < atoms.size(); ++a) {
                    const double dx = i * step - atoms[a].x, dy = j * step - atoms[a].y, dz = k * step - atoms[a].z;
                    const double r = std::sqrt(dx * dx + dy * dy + dz * dz);
                    const double term = atoms[a].weight / 6 * std::exp(-1.6 * r);
                    s += sign && a % 2 ? -term : term;
                }
                v[n] = s;
            }
    return v;
}

void SetFrame(CubeGrid& c, double step = kStep) {
    c.nxcube = c.nycube = c.nzcube = kPoints;
    c.CubeStepX = c.CubeStepY = c.CubeStepZ = step;
}

void BM_DensityIsosurfaceWithMesh(benchmark::State& state) {
    Workspace ws;
    SetFrame(ws.results.cube);
    ws.results.cube.DisplayDensityGrid = Field(false);
    ws.results.cube.DensityFrame = CubeFrameOf(ws.results.cube);
    // The viewer's value and thickness (0.1 and 0.01), and a wider shell further out (0.02 to 0.03).
    const IsoSurfaceRequest request{state.range(0) == 1 ? "0.1" : "0.02", state.range(0) == 1 ? "0.01" : "0.01",
                                    true};
    for (auto _ : state) {
        ExtractIsoDens(ws, request);
        benchmark::DoNotOptimize(ws.globals.ElDensMeshCount);
    }
    state.counters["points"] = ws.globals.NumIsoDensPoint;
    state.counters["segments"] = ws.globals.ElDensMeshCount;
}
BENCHMARK(BM_DensityIsosurfaceWithMesh)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_PotentialIsosurfaceWithMesh(benchmark::State& state) {
    Workspace ws;
    SetFrame(ws.results.cube);
    ws.results.cube.ElPotGrid = Field(true);
    ws.results.cube.PotentialFrame = CubeFrameOf(ws.results.cube);
    const IsoSurfaceRequest request{"0.1", "0.01", true};
    for (auto _ : state) {
        ExtractIsoPot(ws, request);
        benchmark::DoNotOptimize(ws.globals.ElPotPosMeshCount);
    }
    state.counters["points"] = ws.globals.NumIsoPotPosPoint + ws.globals.NumIsoPotNegPoint;
    state.counters["segments"] = ws.globals.ElPotPosMeshCount + ws.globals.ElPotNegMeshCount;
}
BENCHMARK(BM_PotentialIsosurfaceWithMesh)->Unit(benchmark::kMillisecond);

// The shell pass alone and the mesh pairs alone on the same grid.
void BM_ShellPointsOnly(benchmark::State& state) {
    CubeGrid c;
    SetFrame(c);
    const std::vector<double> grid = Field(false);
    for (auto _ : state) benchmark::DoNotOptimize(ShellPoints(grid, CubeFrameOf(c), 0.1, 0.11).Count());
}
BENCHMARK(BM_ShellPointsOnly)->Unit(benchmark::kMillisecond);

// The pairs of the wider shell (10,851 points) by the hash and by the plain pair loop.
void BM_MeshPairs(benchmark::State& state) {
    CubeGrid c;
    SetFrame(c);
    const PointCloud p = ShellPoints(Field(false), CubeFrameOf(c), 0.02, 0.03);
    for (auto _ : state) {
        PointPairs pairs;
        if (state.range(0) == 0)
            PairsWithin(p, kIsoMeshMin, kIsoMeshMax, pairs, kMaxMeshSegments);
        else
            pairs = PairsByLoop(p, kIsoMeshMin, kIsoMeshMax);
        benchmark::DoNotOptimize(pairs.size());
    }
    state.counters["points"] = p.Count();
}
BENCHMARK(BM_MeshPairs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 40,000 vertices on a sphere of 18 Angstrom radius around the box centre (about ten a square
// Angstrom, a dense MSMS surface), each searched along the axes of the potential grid.
void BM_PotentialMapOnSurface(benchmark::State& state) {
    CubeGrid c;
    SetFrame(c, 0.8);
    const std::vector<double> pot = Field(true, 0.8);
    std::mt19937 rng(3);
    std::normal_distribution<double> g(0, 1);
    std::vector<double> x, y, z;
    const double centre = kPoints * 0.8 * kBohrToAngstrom / 2, radius = 18;
    for (int i = 0; i < 40'000; ++i) {
        double a = g(rng), b = g(rng), d = g(rng);
        const double n = std::sqrt(a * a + b * b + d * d);
        x.push_back(centre + radius * a / n);
        y.push_back(centre + radius * b / n);
        z.push_back(centre + radius * d / n);
    }
    const GridFrame frame = CubeFrameOf(c);
    size_t edges = 0;
    for (auto _ : state) {
        const SurfacePotentialMap m = MapPotentialOntoVertices(x, y, z, pot, frame);
        edges = static_cast<size_t>(m.SesEdgeCount());
        benchmark::DoNotOptimize(edges);
    }
    state.counters["segments"] = static_cast<double>(edges);
}
BENCHMARK(BM_PotentialMapOnSurface)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
