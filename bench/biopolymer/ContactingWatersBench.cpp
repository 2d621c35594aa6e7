// Contacting waters around about 100,000 solute atoms (1tii tiled 18 times) with 10,000 waters
// (30,000 records) spread over the solute's box, and the residue sequence file of 10,000 residues.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "bench/support/BenchFolder.h"
#include "bench/support/TiledProtein.h"
#include "biopolymer/ContactingWaters.h"
#include "biopolymer/PdbColumns.h"
#include "biopolymer/ResidueSequenceFile.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prompts.h"
#include "platform/StringList.h"
#include "platform/Text.h"

namespace {

using namespace vexel;

constexpr int kCopies = 18;
constexpr int kWaters = 10000;

// Stands in for the user: every question gets a yes and every save dialog the fixed target, so a
// job can run over and over unattended. Open and folder dialogs return empty results.
class SaveEverything : public Prompts {
public:
    explicit SaveEverything(std::string target) : target_(std::move(target)) {}
    void Message(const std::string&) override {}
    bool YesNo(const std::string&) override { return true; }
    FileDialogResult OpenFile(const FileDialogOptions&) override { return {}; }
    FileDialogResult SaveFile(const FileDialogOptions&) override { return {true, target_, 1}; }
    std::string SelectFolder(const std::string&, const std::string&) override { return {}; }

private:
    std::string target_;
};

// The solute and the waters are held twice, as record lines for the search alone and as files for
// the whole job.
struct Inputs {
    std::string Dir, SoluteFile, WaterFile;
    std::vector<std::string> Solute, Waters;
};

// Built on the first call and kept for the process, so both water benchmarks work on the same
// input. Callers check HaveProteinTile first, since the solute is made from that protein, and call
// this before their timed loop.
const Inputs& Files() {
    static const Inputs in = [] {
        Inputs f;
        f.Dir = bench::BenchFolder("contacting-waters").string() + "/";
        TStringList tiled;
        tiled.LoadFromFile(bench::WriteTiledProtein(kCopies));
        f.Solute = AtomRecordLines(tiled);
        // The limits start inverted, so the first atom replaces both on every axis.
        double lo[3] = {1e9, 1e9, 1e9}, hi[3] = {-1e9, -1e9, -1e9};
        for (const std::string& l : f.Solute)
            for (int a = 0; a < 3; ++a) {
                // The coordinates are three adjacent fields of eight columns, so axis a starts 8 *
                // a columns after x.
                const double v = PdbCoordinate(l, kPdbXColumn + 8 * a);
                lo[a] = std::min(lo[a], v);
                hi[a] = std::max(hi[a], v);
            }
        // A fixed seed gives the same waters on each run with the same standard library, which
        // keeps timings comparable.
        std::mt19937 rng(11);
        std::uniform_real_distribution<double> x(lo[0], hi[0]), y(lo[1], hi[1]), z(lo[2], hi[2]);
        TStringList waters;
        for (int w = 0; w < kWaters; ++w) {
            const double ox = x(rng), oy = y(rng), oz = z(rng);
            // Offsets of the oxygen and the two hydrogens, all in one z plane. Only the oxygen is
            // drawn from the box, so a hydrogen may lie up to 0.957 outside it.
            const double dx[3] = {0, 0.957, -0.24}, dy[3] = {0, 0, 0.927};
            // The remainders keep the numbers within their columns. With 10,000 waters nothing
            // wraps: the last serial is 29999 and the last residue 9999.
            for (int a = 0; a < 3; ++a)
                waters.Add(Format("HETATM%5d  %-3s HOH W%4d    %8.3f%8.3f%8.3f  1.00  0.00", (3 * w + a) % 100000,
                                  a == 0 ? "O" : "H", w % 10000, ox + dx[a], oy + dy[a], oz));
        }
        f.Waters = AtomRecordLines(waters);
        f.SoluteFile = f.Dir + "solute.pdb";
        f.WaterFile = f.Dir + "waters.pdb";
        TStringList s;
        for (const std::string& l : f.Solute) s.Add(l);
        s.SaveToFile(f.SoluteFile);
        waters.SaveToFile(f.WaterFile);
        return f;
    }();
    return in;
}

void BM_ContactingWaterSearch(benchmark::State& state) {
    if (!bench::HaveProteinTile()) {
        state.SkipWithError("1tii.pdb is not beside the project");
        return;
    }
    const Inputs& in = Files();
    Log log;
    size_t kept = 0;
    for (auto _ : state) {
        // The benchmark argument, 3 or 5, is the contact distance. The lines are already in
        // memory, so no file reading is timed.
        kept = FindContactingWaters(in.Solute, in.Waters, static_cast<double>(state.range(0)), {}, log).Kept.size();
        benchmark::DoNotOptimize(kept);
    }
    state.counters["solute"] = static_cast<double>(in.Solute.size());
    // Each water was written as three records, so the number of kept lines is divided by 3.
    state.counters["kept_waters"] = static_cast<double>(kept / 3);
}
BENCHMARK(BM_ContactingWaterSearch)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

// The whole press of the button: both files read, the search, the save.
void BM_ContactingWaterJob(benchmark::State& state) {
    if (!bench::HaveProteinTile()) {
        state.SkipWithError("1tii.pdb is not beside the project");
        return;
    }
    const Inputs& in = Files();
    SaveEverything prompts(in.Dir + "kept.pdb");
    Log log;
    ContactingWaterJob job;
    job.Pdb1Path = in.SoluteFile;
    job.Pdb2Path = in.WaterFile;
    job.CriterionText = "5";
    for (auto _ : state) {
        // One log serves all iterations; emptying it keeps messages from piling up and slowing
        // later rounds.
        log.Clear();
        benchmark::DoNotOptimize(RunContactingWaterJob(job, {}, prompts, log));
    }
}
BENCHMARK(BM_ContactingWaterJob)->Unit(benchmark::kMillisecond);

void BM_ResidueSequenceFile(benchmark::State& state) {
    TStringList seq, name, ca;
    for (int i = 0; i < 10000; ++i) {
        // Residue numbers run from 1 to 9999 and start again to stay within four digits: i = 9998
        // gives 9999 and i = 9999 gives 1.
        seq.Add(IntToStr(i % 9999 + 1));
        name.Add("ALA");
        // Two fields of five characters, an atom number and the residue number. The largest atom
        // number is 10 * 9999 + 2 = 99992, which still fits, so the fields never run out of line.
        ca.Add(Format("%5s%5s", IntToStr(10 * i + 2), IntToStr(i % 9999 + 1)));
    }
    const std::string dir = bench::BenchFolder("residue-sequence").string() + "/";
    SaveEverything prompts(dir + "seq.rsq");
    Log log;
    // The three lists are made once, outside the timing; each iteration covers the whole save,
    // with the prompts object supplying the target path.
    for (auto _ : state) benchmark::DoNotOptimize(SaveResidueSequence(seq, name, ca, dir + "m.pdb", "m", prompts, log));
}
BENCHMARK(BM_ResidueSequenceFile)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
