// The Point Mutation window on 1tii tiled eight times with the hydrogens the adder gives it
// (88,240 ATOM, TER and HETATM records) and one CONECT record per atom. Each copy's chains get
// letters of their own, so every residue key is single. "Load" reads and checks the file and
// lists its residues; "Execute" replaces CYS D 10 of the first copy (a disulfide cysteine) by
// serine, renumbers, rebuilds SSBOND and CONECT and saves.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/BenchFolder.h"
#include "bench/support/SilentPrompts.h"
#include "bench/support/TiledProtein.h"
#include "biopolymer/HydrogenAddition.h"
#include "biopolymer/PdbColumns.h"
#include "biopolymer/PointMutation.h"
#include "biopolymer/PointMutationLoader.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prompts.h"
#include "platform/StringList.h"
#include "platform/Text.h"

namespace {

using namespace vexel;

constexpr int kCopies = 8;

// Saves every result under one name.
class SaveTo : public bench::SilentPrompts {
public:
    explicit SaveTo(std::string target) : target_(std::move(target)) {}
    FileDialogResult SaveFile(const FileDialogOptions&) override { return {true, target_, 1}; }

private:
    std::string target_;
};

// Chains of copy k: the seven chain letters of 1tii moved on by 7k through this alphabet.
char CopyChain(char chain, int copy) {
    static const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const size_t at = letters.find(chain);
    return at == std::string::npos ? chain : letters[(at + 7 * static_cast<size_t>(copy)) % letters.size()];
}

const std::string& Input() {
    static const std::string path = [] {
        const std::string dir = bench::BenchFolder("point-mutation").string() + "/";
        TStringList tiled;
        tiled.LoadFromFile(bench::WriteTiledProtein(kCopies));
        SaveTo prompts("");
        PdbRewrite r = AddHydrogensByAtomRecord(tiled, "tiled.pdb", ProteinHydrogenAdder({}), prompts);
        TStringList withH;
        std::string first;
        int copy = -1;
        for (std::string l : r.Output) {
            if (IsPdbRecord(l, "CONECT") || l == "END") continue;
            if (IsPdbRecord(l, "ATOM  ")) {
                const std::string key(PdbField(l, 18, 10));
                if (first.empty()) first = key;
                if (key == first && PdbField(l, 13, 4) == " N  ") ++copy;
            }
            if ((IsAtomOrHetatm(l) || IsPdbRecord(l, "TER   ")) && l.size() > 21) l[21] = CopyChain(l[21], copy);
            withH.Add(l);
        }
        for (const std::string& l : r.Output)
            if (IsAtomOrHetatm(l)) {
                const int serial = StrToInt(Trim(PdbField(l, 7, 5)));
                withH.Add(Format("CONECT%5d%5d", serial, serial + 1));
            }
        // Then the adder's disulfide records, so that the SG records are found last-first.
        for (const std::string& l : r.Output)
            if (IsPdbRecord(l, "CONECT")) withH.Add(l);
        withH.Add("END");
        const std::string p = dir + "tiled_1tii_withH.pdb";
        withH.SaveToFile(p);
        return p;
    }();
    return path;
}

void BM_PointMutationLoad(benchmark::State& state) {
    if (!bench::HaveProteinTile()) {
        state.SkipWithError("1tii.pdb not found beside the project");
        return;
    }
    const std::string in = Input();
    for (auto _ : state) {
        const PointMutationLoad l = CheckPointMutationFile(in);
        if (!l.isAcceptable) {
            state.SkipWithError("the file was refused");
            return;
        }
        state.counters["residues"] = static_cast<double>(l.ResList.size());
    }
}

void BM_PointMutationExecute(benchmark::State& state) {
    if (!bench::HaveProteinTile()) {
        state.SkipWithError("1tii.pdb not found beside the project");
        return;
    }
    const PointMutationLoad l = CheckPointMutationFile(Input());
    const std::string out = bench::BenchFolder("point-mutation").string() + "/out.pdb";
    SaveTo prompts(out);
    PointMutationInput in;
    in.WholePDB = &l.WholePDB;
    in.ResidueKey = "CYS D  10 ";
    in.Target = "SER";
    for (auto _ : state) {
        Log log;
        ExecutePointMutation(in, l.Dir, "out", prompts, log);
        if (log.Entries().empty() || log.Entries().back() != "*** Point Mutation : Done") {
            state.SkipWithError("the run did not save");
            return;
        }
    }
    TStringList saved;
    saved.LoadFromFile(out);
    state.counters["records"] = saved.Count();
}

}  // namespace

BENCHMARK(BM_PointMutationLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointMutationExecute)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
