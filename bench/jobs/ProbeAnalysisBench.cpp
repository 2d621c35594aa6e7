// The probe-atom analysis on generated folders: a Type 1 series of 5,000 points for a model of
// 50 atoms, the reading of 2,000 outputs of 1 MB each (NBO and NEDA, each output read once), and
// the load of a probe-point file of 1,000,000 points.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "jobs/ProbeResults.h"
#include "jobs/ProbeSeries.h"
#include "platform/FileIO.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prompts.h"

namespace vexel {
namespace {

namespace fs = std::filesystem;

// Times the writing of a probe series, the reading of its outputs and the loading of a large point
// file. Each benchmark prepares its data in a folder from BenchFolder and runs just the library
// call in its loop. The folders lie under one temporary directory named after the process id,
// which the static Cleanup object removes at exit. For the series and the outputs, the benchmark
// argument 1 or 0 selects the variant.
std::string BenchFolder(const std::string& name) {
    const fs::path p = fs::temp_directory_path() / ("vexel_paa_bench_" + std::to_string(::getpid())) / name;
    fs::create_directories(p);
    return p.string();
}

// The destructor of this static object runs at normal exit. It must build the directory name
// exactly as BenchFolder does, or the files would stay behind.
struct Cleanup {
    ~Cleanup() {
        // With an error_code, remove_all reports a failure there instead of throwing an exception
        // out of a destructor.
        std::error_code ec;
        fs::remove_all(fs::temp_directory_path() / ("vexel_paa_bench_" + std::to_string(::getpid())), ec);
    }
} cleanup;

Molecule FiftyAtoms() {
    Molecule m;
    m.MaxAtmNum = 50;
    for (int i = 0; i < 50; ++i) {
        // Indices divisible by 3 become carbon and the rest hydrogen: 0, 3, 6 and so on up to 48,
        // which makes 17 carbons and 33 hydrogens.
        m.AtomSymbol.push_back(i % 3 ? "H" : "C");
        m.AtomX.push_back(i * 0.7);
        m.AtomY.push_back(i * 0.3);
        m.AtomZ.push_back(-i * 0.2);
    }
    return m;
}

void TypeOneSeries(benchmark::State& state) {
    const Molecule mol = FiftyAtoms();
    std::vector<ProbePoint> points;
    for (int i = 0; i < 5000; ++i) points.push_back({i * 0.01, 1.0, 2.0});
    ProbeSeriesOptions o;
    o.Gaussian = state.range(0) == 1;
    o.Probe = ProbeElementOf(0, "");
    o.TitleStem = "*** NBO / Probe Atom Analysis (Type 1) at point #";
    o.Route = "#P B3LYP/6-31G(d) Pop=NBORead";
    o.NboKeywords = "$NBO STERIC $END";
    o.Keywords = {"$CONTRL RUNTYP=ENERGY $END", "$NEDA $END"};
    o.GamessBase = "/opt/firefly";
    o.GamessExeName = "firefly";
    // Each variant has its own folder, so the files of one are not mixed with those of the other.
    o.Folder = BenchFolder(o.Gaussian ? "series_g" : "series_f");
    Log log;
    ScriptedPrompts prompts;
    for (auto _ : state) benchmark::DoNotOptimize(WriteProbeSeries(mol, o, points, log, prompts));
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(TypeOneSeries)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// About 1 MB of output lines, the searched section at the end.
std::string MegabyteOutput(bool nbo) {
    std::string s;
    // Lines are added until the length reaches 1,000,000, so the text overshoots by less than one
    // line before the searched section follows.
    const std::string filler = " SCF Done:  E(RB3LYP) =  -232.123456789     A.U. after   12 cycles  convergence achieved\r\n";
    while (s.size() < 1000000) s += filler;
    if (nbo) {
        s += " from unit  1 to unit  2\r\n";
        // Each row is 54 blanks, a value ten wide and 16 blanks, 80 columns in all; the values run
        // from 0.00 to 1.90.
        for (int i = 0; i < 20; ++i) s += std::string(54, ' ') + Format("%10.2f", 0.1 * i) + std::string(16, ' ') + "\r\n";
        s += "\r\n Total steric exchange energy:      12.500 kcal/mol\r\n";
    } else {
        s += "            Natural Energy Decomposition Analysis (Summary):\r\n";
        for (int i = 0; i < 4; ++i) s += "\r\n";
        for (int i = 0; i < 14; ++i) {
            // Only the sixth of the 14 rows carries the label " 2."; the others begin with blanks.
            std::string line = i == 5 ? " 2." : "   ";
            // Padding to 80 columns has to come first, since replace throws when its start lies
            // past the end of the string. Each replacement is as long as the part it covers, so
            // the columns after it do not shift.
            line.resize(80, ' ');
            line.replace(25, 11, "     -1.000");
            line.replace(62, 9, "    -2.00");
            line.replace(72, 7, "   0.50");
            s += line + "\r\n";
        }
    }
    return s;
}

void ReadTwoThousandOutputs(benchmark::State& state) {
    const bool nbo = state.range(0) == 1;
    const std::string folder = BenchFolder(nbo ? "nbo_outputs" : "neda_outputs");
    const std::string first = folder + "/1.out";
    WriteFileAtomically(first, MegabyteOutput(nbo));
    // Hard links: 2,000 outputs without 2 GB of disk.
    for (int k = 2; k <= 2000; ++k) {
        const std::string p = folder + "/" + std::to_string(k) + ".out";
        // The library may call this function several times while it settles the number of passes,
        // and create_hard_link throws if the name exists already, so links from an earlier call
        // are kept.
        if (!fs::exists(p)) fs::create_hard_link(first, p);
    }
    Log log;
    for (auto _ : state) {
        const ProbeSeriesRead r = ReadProbeSeries(folder, 2000, nbo, log);
        benchmark::DoNotOptimize(r.Present.size());
        if (!r.Problem.empty()) state.SkipWithError(r.Problem.c_str());
    }
    // The links share the content of the first file, so its size times 2,000 is the amount read in
    // a pass.
    state.SetBytesProcessed(state.iterations() * 2000 * static_cast<int64_t>(fs::file_size(first)));
}
BENCHMARK(ReadTwoThousandOutputs)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void LoadMillionProbePoints(benchmark::State& state) {
    const std::string folder = BenchFolder("points");
    std::vector<ProbePoint> points;
    points.reserve(1000000);
    for (int i = 0; i < 1000000; ++i) points.push_back({i * 0.001, -i * 0.002, 3.5});
    const std::string path = folder + "/Vexel.ver";
    // The file is made by ProbePointFileText, the counterpart of the reader timed below, and
    // written once before the loop.
    WriteFileAtomically(path, ProbePointFileText(points));
    std::vector<ProbePoint> read;
    std::string problem;
    for (auto _ : state) {
        if (!ReadProbePointFile(path, read, problem)) state.SkipWithError(problem.c_str());
        benchmark::DoNotOptimize(read.data());
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(LoadMillionProbePoints)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexel

BENCHMARK_MAIN();
