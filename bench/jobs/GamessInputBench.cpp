// The GAMESS input of a large model: the groups built as lines and the file's bytes.
#include <benchmark/benchmark.h>

#include "jobs/GamessInputWriter.h"
#include "platform/Prompts.h"

namespace vexel {
namespace {

// Times building the GAMESS input of a synthetic chain of 10,000 or 100,000 atoms and joining it
// into bytes with CRLF line breaks. Chain makes the model in memory, once and outside the timed
// loop, so no structure file is read. Each pass sets up the sources anew, has BuildGamessInput
// make the lines and hands them to GamessInputBytes, so one timing covers both steps.
Molecule Chain(int32_t atoms) {
    Molecule mol;
    mol.MaxAtmNum = atoms;
    const char* symbols[] = {"C", "H", "N", "O", "Cl"};
    for (int32_t i = 0; i < atoms; ++i) {
        mol.AtomSymbol.emplace_back(symbols[i % 5]);
        // No two atoms share a position, since Z rises with every atom: atom 2345 gets X 34.5, Y
        // 0.2 and Z 23.45.
        mol.AtomX.push_back(0.1 * (i % 1000));
        mol.AtomY.push_back(0.1 * ((i / 1000) % 1000));
        mol.AtomZ.push_back(0.01 * i);
    }
    mol.CurrentFileName = "/data/chain.pdb";
    return mol;
}

void BM_GamessInputOfAModel(benchmark::State& state) {
    const Molecule mol = Chain(static_cast<int32_t>(state.range(0)));
    Settings settings;
    SessionState session;
    GamessJobState jobs;
    TStringList whole, frozen;
    Log log;
    ScriptedPrompts prompts;
    GamessInputValues v;
    v.Firefly = true;
    v.icharg = "0";
    v.mult = "1";
    v.scftyp = "RHF";
    v.runtyp = "OPTIMIZE";
    v.gbasis = "N31";
    v.ngauss = "6";
    v.dfttyp = "NONE";
    v.GamessGroup = "C1";
    v.GamessNaxis = "0";
    v.guess = "HUCKEL";
    for (auto _ : state) {
        GamessInputSources src{mol, settings, session, jobs, whole, frozen, GamessWriteMode::Run, log, prompts};
        const TStringList lines = BuildGamessInput(v, src);
        std::string bytes = GamessInputBytes(lines, true, LineBreak::CRLF);
        benchmark::DoNotOptimize(bytes);
    }
    // An item is one atom, so the rates of the two sizes can be compared directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GamessInputOfAModel)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexel

BENCHMARK_MAIN();
