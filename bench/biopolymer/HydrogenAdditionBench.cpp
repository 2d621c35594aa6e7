// The protein hydrogen adder on 1tii tiled eight times, with the hydrogens the adder gave it
// (88,240 ATOM, TER and HETATM records) and one CONECT record per atom, run with "Use": each of
// the 42,712 existing hydrogens is looked up among the added ones and every CONECT field among
// the input and output records. Each run reads the file, adds, reuses, renumbers and saves, as a
// press of "Load New PDB and Execute" does. (The copies repeat their chains and numbers; each
// existing hydrogen is taken by the added hydrogen of its own copy, in record order.)
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/BenchFolder.h"
#include "bench/support/TiledProtein.h"
#include "biopolymer/HydrogenAddition.h"
#include "biopolymer/PdbColumns.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prompts.h"
#include "platform/StringList.h"
#include "platform/Text.h"

namespace {

using namespace vexel;

constexpr int kCopies = 8;

// Answers "Use" and saves every result under one name.
class UseAndSave : public Prompts {
public:
    explicit UseAndSave(std::string target) : target_(std::move(target)) {}
    void Message(const std::string&) override {}
    bool YesNo(const std::string&) override { return true; }
    bool Question(const std::string&, const std::string&, const std::string&) override { return true; }
    FileDialogResult OpenFile(const FileDialogOptions&) override { return {}; }
    FileDialogResult SaveFile(const FileDialogOptions&) override { return {true, target_, 1}; }
    std::string SelectFolder(const std::string&, const std::string&) override { return {}; }

private:
    std::string target_;
};

// The tiled protein with its hydrogens and a CONECT record per atom.
const std::string& Input() {
    static const std::string path = [] {
        const std::string dir = bench::BenchFolder("hydrogen-addition").string() + "/";
        TStringList tiled;
        tiled.LoadFromFile(bench::WriteTiledProtein(kCopies));
        UseAndSave prompts("");
        PdbRewrite r = AddHydrogensByAtomRecord(tiled, "tiled.pdb", ProteinHydrogenAdder({}), prompts);
        TStringList withH;
        for (const std::string& l : r.Output)
            if (!IsPdbRecord(l, "CONECT") && l != "END") withH.Add(l);
        for (const std::string& l : r.Output)
            if (IsAtomOrHetatm(l)) {
                const int serial = StrToInt(Trim(PdbField(l, 7, 5)));
                withH.Add(Format("CONECT%5d%5d", serial, serial + 1));
            }
        withH.Add("END");
        const std::string p = dir + "tiled_1tii_withH.pdb";
        withH.SaveToFile(p);
        return p;
    }();
    return path;
}

void BM_ProteinHydrogensWithReuseAndConect(benchmark::State& state) {
    if (!bench::HaveProteinTile()) {
        state.SkipWithError("1tii.pdb not found beside the project");
        return;
    }
    const std::string in = Input();
    const std::string out = bench::BenchFolder("hydrogen-addition").string() + "/out_H.pdb";
    UseAndSave prompts(out);
    for (auto _ : state) {
        Log log;
        AddHydrogenByATOMRecord(in, {}, prompts, log);
        if (log.Entries().empty() || log.Entries().back() != "Done.") {
            state.SkipWithError("the run did not save");
            return;
        }
    }
    TStringList saved;
    saved.LoadFromFile(out);
    state.counters["records"] = saved.Count();
}

}  // namespace

BENCHMARK(BM_ProteinHydrogensWithReuseAndConect)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
