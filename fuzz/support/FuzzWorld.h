#pragma once
// What every fuzz target shares: a work folder of its own (the readers write work files into
// the current folder and the program folder), the whole state one load works on, a copy of the
// model to compare with after a failed load, and the checks that end the run with abort() so
// that the fuzzer reports the input.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/ModelContext.h"
#include "platform/Prompts.h"
#include "results/ResultsContext.h"

namespace vexel::fuzz {

// Creates the work folder (in /dev/shm when there is one, so the file a reader must open costs
// little), points VEXEL_HOME into it and makes it the current folder. Call once, from
// LLVMFuzzerInitialize with its arguments: the fuzzer's file and folder arguments are made
// absolute first (they were meant relative to the folder it was started in), and findings are
// written there unless -artifact_prefix says otherwise. The folder is removed at the end.
void EnterWorkFolder(const char* targetName, int* argc, char*** argv);
const std::string& WorkFolder();

// Writes bytes to a file of the work folder and returns its full path.
std::string WriteInput(const std::string& name, std::string_view bytes);

// The state of one load: a fresh one per input, so nothing leaks from one input to the next.
struct World {
    Molecule mol;
    Settings settings;
    MenuState menu;
    SessionState session;
    Log log;
    ScriptedPrompts prompts;
    ViewHooks view;
    ResultsState results;
    std::string caption;

    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    ModelContext Context() { return ModelContext{mol, settings, menu, session, log, prompts, view}; }
    ResultsContext Rc() { return ResultsContext{Context(), results}; }
};

// Runs one step of the program as the main window does: an exception it throws is shown to the
// user (here: counted) and ends the step, and the state must then be whole. With the variable
// VEXEL_FUZZ_VERBOSE set, the step's Worksheet lines and the model's size go to stderr (to see
// what a seed or a finding does: NAME_fuzz FILE).
void RunStep(World& w, const std::function<void()>& step);
// The exceptions RunStep caught since the process started.
size_t StepExceptions();

// The parts of a model that a failed load must not touch.
struct ModelSnapshot {
    int32_t MaxAtmNum = 0, BondCount = 0;
    std::vector<int32_t> AtomSerial;
    std::vector<std::string> AtomSymbol;
    std::vector<double> AtomX, AtomY, AtomZ;
    std::vector<std::string> ExtractedPdb;

    static ModelSnapshot Of(const Molecule& mol);
    bool operator==(const ModelSnapshot&) const = default;
};

// Reports what is wrong and aborts, so that the fuzzer keeps the input as a finding.
[[noreturn]] void Fail(const char* target, const std::string& what);

// A model after any load is whole: its per-atom arrays hold MaxAtmNum atoms and its bond table
// BondCount bonds, every bond between two serials of the model.
void CheckWholeModel(const char* target, const Molecule& mol);

// After a load on top of a good model: the model is the previous one untouched, or empty, or a
// whole new one (CheckWholeModel); never a mixture (the atoms of one and the bonds of another).
void CheckAfterLoadOnGoodModel(const char* target, const ModelSnapshot& before, const Molecule& after);

// A small good structure (a water, from a PDB file) loaded through the PDB road, for the
// second pass of every target.
void LoadGoodModel(World& w);

}  // namespace vexel::fuzz
