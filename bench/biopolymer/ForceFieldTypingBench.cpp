// The polypeptide typing on 1tii tiled eight times with the hydrogens the adder gives it
// (about 88,000 atom records): the TINKER input maker's typing and its three files, with and
// without the load of PDB2 into the model that a press of its button also does, and the
// Gaussian/AMBER utility from file to "_GAATPC.txt".
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/support/BenchFolder.h"
#include "bench/support/TiledProtein.h"
#include "biopolymer/GaussianAmberUtility.h"
#include "biopolymer/HydrogenAddition.h"
#include "biopolymer/TinkerInputMaker.h"
#include "model/ModelContext.h"
#include "model/PdbLoader.h"
#include "model/PdbWriter.h"
#include "platform/Log.h"
#include "platform/Prompts.h"
#include "platform/StringList.h"

namespace {

using namespace vexel;

constexpr int kCopies = 8;

class Quiet : public Prompts {
public:
    void Message(const std::string&) override {}
    bool YesNo(const std::string&) override { return true; }
    bool Question(const std::string&, const std::string&, const std::string&) override { return true; }
    FileDialogResult OpenFile(const FileDialogOptions&) override { return {}; }
    FileDialogResult SaveFile(const FileDialogOptions&) override { return {}; }
    std::string SelectFolder(const std::string&, const std::string&) override { return {}; }
};

struct World {
    Molecule mol;
    Settings settings;
    MenuState menu;
    SessionState session;
    Log log;
    Quiet prompts;
    ViewHooks view;
    ModelContext Context() { return ModelContext{mol, settings, menu, session, log, prompts, view}; }
};

std::string Dir() { return bench::BenchFolder("force-field-typing").string() + "/"; }

// PDB1 (the adder's file) and PDB2 (that model saved in the HETATM/CONECT form).
struct Inputs {
    std::string Pdb1, Pdb2;
    int Atoms = 0;
};

const Inputs& TheInputs() {
    static const Inputs inputs = [] {
        Inputs in;
        TStringList tiled;
        tiled.LoadFromFile(bench::WriteTiledProtein(kCopies));
        Quiet prompts;
        const PdbRewrite r = AddHydrogensByAtomRecord(tiled, "tiled.pdb", ProteinHydrogenAdder({}), prompts);
        in.Pdb1 = Dir() + "tiled_H.pdb";
        r.Output.SaveToFile(in.Pdb1);
        World w;
        w.mol.CurrentFileName = in.Pdb1;
        ModelContext ctx = w.Context();
        LoadPDB(ctx);
        bool dropped = false;
        const TStringList pdb2 = MakePdbText(ctx, dropped);
        in.Pdb2 = Dir() + "tiled_H_hetatm.pdb";
        pdb2.SaveToFile(in.Pdb2);
        for (const std::string& l : pdb2) in.Atoms += l.rfind("HETATM", 0) == 0;
        return in;
    }();
    return inputs;
}

bool Ready(benchmark::State& state) {
    if (bench::HaveProteinTile()) return true;
    state.SkipWithError("1tii.pdb not found beside the project");
    return false;
}

// Settings whose TINKER folders are the benchmark's folder.
Settings TinkerSettings() {
    Settings s;
    s.TinkerBase = Dir();
    s.TinkerPrm = Dir();
    return s;
}

TinkerInputOptions Options(const Inputs& in) {
    TinkerInputOptions o;
    o.Pdb1Path = in.Pdb1;
    o.Pdb2Path = in.Pdb2;
    o.ForceField = TinkerForceField::Charmm27;
    return o;
}

// Reading both files, typing, converting, and writing the XYZ, key and script files.
void BM_TinkerInputTypingAndFiles(benchmark::State& state) {
    if (!Ready(state)) return;
    const Inputs& in = TheInputs();
    const Settings s = TinkerSettings();
    Log log;
    const TinkerInputOptions o = Options(in);
    TinkerInputResult r;
    for (auto _ : state) {
        TStringList pdb1, pdb2;
        pdb1.LoadFromFile(in.Pdb1);
        pdb2.LoadFromFile(in.Pdb2);
        if (!BuildTinkerInput(pdb1, pdb2, o, s, false, log, r)) {
            state.SkipWithError("the input was refused");
            return;
        }
        r.Xyz.SaveToFile(Dir() + "Charmm.xyz", LineBreak::LF);
        r.Key.SaveToFile(Dir() + "Charmm.key", LineBreak::LF);
        r.Script.SaveToFile(Dir() + "Charmm.sh", LineBreak::LF);
    }
    state.counters["atoms"] = static_cast<double>(r.PDB1.size());
}

// The whole button press, PDB2 loaded into the model included.
void BM_TinkerInputButton(benchmark::State& state) {
    if (!Ready(state)) return;
    const Inputs& in = TheInputs();
    World w;
    w.settings = TinkerSettings();
    const TinkerInputOptions o = Options(in);
    TinkerInputResult r;
    for (auto _ : state) {
        ModelContext ctx = w.Context();
        if (!MakeTinkerInput(ctx, o, r)) {
            state.SkipWithError("no files written");
            return;
        }
    }
    state.counters["atoms"] = static_cast<double>(r.PDB1.size());
}

void BM_GaussianAmberUtility(benchmark::State& state) {
    if (!Ready(state)) return;
    const Inputs& in = TheInputs();
    GaussianAmberResult r;
    for (auto _ : state) {
        Log log;
        if (!MakeGaussianAmber({in.Pdb1, Dir() + "tiled"}, false, log, r)) {
            state.SkipWithError("nothing written");
            return;
        }
    }
    state.counters["atoms"] = static_cast<double>(r.PDB1.size());
}

}  // namespace

BENCHMARK(BM_TinkerInputTypingAndFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TinkerInputButton)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GaussianAmberUtility)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
