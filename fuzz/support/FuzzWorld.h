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
// The same without the arguments: relative paths given to the fuzzer then point into the work
// folder, so pass absolute ones (fuzz/run.sh does).
void EnterWorkFolder(const char* targetName);
const std::string& WorkFolder();

// Writes bytes to a file of the work folder and returns its full path.
std::string WriteInput(const std::string& name, std::string_view bytes);

// A user who opens the files queued with Open, in order, and cancels every other dialog: a
// reader that asks for a second file it does not need still runs to its end.
class FuzzPrompts : public Prompts {
public:
    void Open(std::string path) { opens_.push_back(std::move(path)); }
    void Message(const std::string&) override {}
    bool YesNo(const std::string&) override { return false; }
    FileDialogResult OpenFile(const FileDialogOptions& options) override;
    FileDialogResult SaveFile(const FileDialogOptions& options) override;
    std::string SelectFolder(const std::string&, const std::string&) override { return ""; }

private:
    std::vector<std::string> opens_;
    size_t next_ = 0;
};

// The state of one load: a fresh one per input, so nothing leaks from one input to the next.
struct World {
    Molecule mol;
    Settings settings;
    MenuState menu;
    SessionState session;
    Log log;
    FuzzPrompts prompts;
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

// The result sets are whole: a grid whose ready flag is set holds one value per point, orbital
// coefficients fill the rows and columns their counts give, the normal modes hold one
// displacement per mode and atom (of atoms atoms, when atoms >= 0).
void CheckWholeResults(const char* target, const ResultsState& r, int atoms = -1);

// Results of a small earlier calculation (orbitals, a grid, two modes of three atoms), so the
// second pass sees whether a failed read leaves them as they were or replaces them whole.
void SetGoodResults(ResultsState& r);

// A small good structure (a water, from a PDB file) loaded through the PDB road, for the
// second pass of every target.
void LoadGoodModel(World& w);

}  // namespace vexel::fuzz
