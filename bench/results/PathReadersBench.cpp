// The path readers, whole loads through the menu readers, on files generated when the
// benchmark starts: a formatted checkpoint IRC of 5,000 atoms by 100 points (with its 100
// structure files), an ADMP trajectory checkpoint of 10,000 steps by 100 atoms, and a GAMESS
// MD trajectory of 10,000 points by 100 atoms (with its 10,000 point files and bonds).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "bench/support/BenchFolder.h"
#include "bench/support/ResultsBenchWorld.h"
#include "platform/Format.h"
#include "results/FchkReaders.h"
#include "results/GamessMdReader.h"

namespace {

namespace fs = std::filesystem;
using PathWorld = vexel::bench::ResultsWorld;

// Alkane-like chains: carbons 1.54 Angstrom apart along x, a hydrogen beside each, chains
// 4 Angstrom apart; point p shifts every atom a little.
double AtomCoord(int a, int axis, int p) {
    // A chain has 50 atoms, even k for carbon and odd k for hydrogen, which agrees with AtomNumber
    // because 50 is even. Without the wobble, atom 53 is in chain 1 at k = 3: x = 1.54, y = 4 +
    // 1.09 = 5.09, z = 0.
    const int chain = a / 50, k = a % 50;
    // At most 0.01 Angstrom, so the points differ while the distances between atoms hardly change.
    const double wobble = 0.01 * std::sin(0.3 * p + 0.1 * a + axis);
    if (axis == 0) return 1.54 * (k / 2) + wobble;
    if (axis == 1) return 4.0 * (chain % 20) + (k % 2 ? 1.09 : 0) + wobble;
    return 4.0 * (chain / 20) + wobble;
}
int AtomNumber(int a) { return a % 2 ? 1 : 6; }

// Appends one real array of a formatted checkpoint: a header with name, type and count, then five
// values to a line. The line ends after a fifth or the last value, so 7 values give lines of 5 and
// 2 and a full last line gets no blank line after it.
void Reals(std::string& t, const std::string& name, int64_t count, const std::function<double(int64_t)>& value) {
    t += vexel::Format("%-43sR   N=%12d\n", name, static_cast<int>(count));
    for (int64_t i = 0; i < count; ++i) {
        t += vexel::Format("%16.8E", value(i));
        if (i % 5 == 4 || i + 1 == count) t += "\n";
    }
}

// The integer counterpart of Reals, with six values to a line.
void Ints(std::string& t, const std::string& name, const std::vector<int>& v) {
    t += vexel::Format("%-43sI   N=%12d\n", name, static_cast<int>(v.size()));
    for (size_t i = 0; i < v.size(); ++i) {
        t += vexel::Format("%12d", v[i]);
        if (i % 6 == 5 || i + 1 == v.size()) t += "\n";
    }
}

std::string CheckpointPath(const char* kind, int atoms, int points, int results) {
    // The first letter of kind picks the IRC labels; any other letter gives the trajectory ones.
    const bool irc = kind[0] == 'I';
    std::string t = "generated\n" + std::string(irc ? "IRC" : "ADMP") + "\n";
    std::vector<int> numbers;
    for (int a = 0; a < atoms; ++a) numbers.push_back(AtomNumber(a));
    Ints(t, "Atomic numbers", numbers);
    Ints(t, irc ? "IRC Number of geometries" : "Trajectory Number of geometries", {points});
    // A single integer stands on the header line itself, without the N= of an array.
    t += vexel::Format("%-43sI%17d\n", irc ? "IRC Num results per geometry" : "Trajectory Num results per geometry",
                       results);
    const std::string head = irc ? "IRC point       1 " : "Traj num        1 ";
    // With two results per IRC point, even entries are energies and odd ones grow by 0.01 per
    // point: entry 7 belongs to point 3 and is 0.03. In the trajectory, every entry follows the
    // falling series.
    Reals(t, head + (irc ? "Results for each geome" : "Results for each geomet"), int64_t{results} * points,
          [&](int64_t i) { return irc && i % 2 ? 0.01 * static_cast<double>(i / 2) : -100.0 - 1e-4 * i; });
    const int64_t values = int64_t{3} * atoms * points;
    // The flat index runs over axes fastest, then atoms, then points. With 5,000 atoms, i = 15004
    // is point 1, atom 1, axis y. Checkpoint coordinates are in Bohr, hence the division: 1.54
    // Angstrom becomes about 2.910.
    Reals(t, head + "Geometries", values, [&](int64_t i) {
        const int64_t p = i / (3 * atoms), a = (i / 3) % atoms;
        return AtomCoord(static_cast<int>(a), static_cast<int>(i % 3), static_cast<int>(p)) / 0.529177249;
    });
    Reals(t, head + (irc ? "Gradient at each geome" : "Momentum"), values, [](int64_t) { return 0.0; });
    return t;
}

std::string MdTrajectoryText(int atoms, int points) {
    std::string t;
    for (int p = 0; p < points; ++p) {
        // The atom count stands at the head of the first point alone; later points open with a
        // plain marker line.
        t += p == 0 ? vexel::Format("%11d\n", atoms) : std::string(" point\n");
        t += vexel::Format(" P= %27.10f K= %19.10f T= %11.4f T=%7.2f\n", -100.0 - 1e-4 * p, 0.01, 0.5 * p, 300.0);
        for (int a = 0; a < atoms; ++a)
            t += vexel::Format("%3d %15.8f%15.8f%15.8f\n", AtomNumber(a), AtomCoord(a, 0, p), AtomCoord(a, 1, p),
                               AtomCoord(a, 2, p));
    }
    return t;
}

// The file itself is the record that it was made, so a repeated call skips the costly generation.
// The folder name carries the process id, which keeps concurrent runs apart.
std::string Written(const std::string& name, const std::function<std::string()>& make) {
    const std::string p = (vexel::bench::BenchFolder("vexel-path-bench") / name).string();
    if (!fs::exists(p)) std::ofstream(p, std::ios::binary) << make();
    return p;
}

// The shared loop: Load is the reader under test, and loaded decides from the finished world
// whether it read everything expected. A plain function pointer suffices because the lambdas
// passed in capture nothing.
template <void (*Load)(vexel::ResultsContext&)>
void LoadPath(benchmark::State& state, const std::string& path, bool (*loaded)(const PathWorld&)) {
    // Taken before the first load, so every pass can be returned to the directory the program
    // started in.
    const fs::path outer = fs::current_path();
    for (auto _ : state) {
        PathWorld w;
        w.menu.SkipHydrogenBondDetection1.Checked = true;
        w.prompts.file = path;
        vexel::ResultsContext rc = w.Rc();
        Load(rc);
        fs::current_path(outer);  // the MD reader stays in its point folder
        if (!loaded(w)) state.SkipWithError("the file was not loaded");
    }
    // Counts the size of the generated input alone, once per pass.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fs::file_size(path)));
}

void BM_LoadFchkIrc5000AtomsBy100Points(benchmark::State& state) {
    LoadPath<vexel::LoadGaussianFchkIRC>(
        state, Written("irc.fchk", [] { return CheckpointPath("IRC", 5000, 100, 2); }),
        [](const PathWorld& w) { return w.results.irc.IrcPointCount == 100 && w.mol.MaxAtmNum == 5000; });
}
BENCHMARK(BM_LoadFchkIrc5000AtomsBy100Points)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadFchkTrajectory10000StepsBy100Atoms(benchmark::State& state) {
    LoadPath<vexel::LoadGaussianFchkTrajectory>(
        state, Written("traj.fchk", [] { return CheckpointPath("Traj", 100, 10000, 7); }),
        [](const PathWorld& w) { return w.results.traj.TrajStepCount == 10000; });
}
BENCHMARK(BM_LoadFchkTrajectory10000StepsBy100Atoms)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadGamessMd10000PointsBy100Atoms(benchmark::State& state) {
    LoadPath<vexel::LoadGamessMdTrajectory>(
        state, Written("run.trj", [] { return MdTrajectoryText(100, 10000); }),
        [](const PathWorld& w) { return w.results.md.MdStepCount == 10000 && w.mol.MaxAtmNum == 100; });
}
BENCHMARK(BM_LoadGamessMd10000PointsBy100Atoms)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
