#pragma once
// One run of a TINKER program in the TINKER folder, for "TINKER-MM3" and the two biopolymer
// builders: the outputs an earlier run left are removed, the program is started with an
// argument vector in the folder and waited for under the running mark, its exit code goes to
// the Worksheet, and only what this run wrote is read back as the new model.
//
// All of them share "Vexel.xyz", "Vexel.key" and "Vexel.log" in the folder, so one TINKER run
// is waited for at a time: a run asked for while one lasts is refused.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/ModelContext.h"
#include "settings/Settings.h"

namespace vexel {

// The structure every TINKER run reads back, and the copy a relaxation keeps of its start.
inline constexpr const char* kTinkerXyz = "Vexel.xyz";
inline constexpr const char* kTinkerKey = "Vexel.key";
inline constexpr const char* kTinkerLog = "Vexel.log";
inline constexpr const char* kTinkerRelaxed = "Vexel.xyz_2";
inline constexpr const char* kTinkerStartCopy = "Vexel-1.xyz";

// A file of the TINKER folder.
std::string TinkerWorkFile(const Settings& s, std::string_view name);

// The program file of a TINKER program named as on Windows ("Protein.exe", "minimize.exe") in
// the TINKER folder: the Linux name (without ".exe", in lower case) when that file is there, else
// the name as given when that one is, else the Linux name, which is what a TINKER built for
// this system installs (a script written before TINKER is there still runs it).
std::string TinkerProgramPath(const Settings& s, const std::string& windowsName);

struct TinkerProgramRun {
    std::string Program;  // as TinkerProgramPath takes it
    std::vector<std::string> Arguments;
    // Names in the TINKER folder; "" for none.
    std::string StdinFile, StdoutFile;
    // Names in the TINKER folder that an earlier run may have left; the run is refused when
    // one of them cannot be removed.
    std::vector<std::string> StaleOutputs;
    // When not "": "Vexel.xyz" is copied to this name before the run.
    std::string KeepStartAs;
    // When not "": the program writes its structure under this name, which replaces
    // "Vexel.xyz" only after a run that ended with exit code 0 and wrote it. "": the program
    // writes "Vexel.xyz" itself.
    std::string Result;
    std::string StartLine, FinishedLine;
    // Called while the program runs, so that the windows keep working.
    std::function<void()> WhileWaiting;
};

enum class TinkerOutcome {
    Refused,     // another TINKER run lasts, or an old output could not be removed
    NotStarted,  // "Create Process : *** FAILED ***"
    Failed,      // a non-zero exit code: nothing is read back
    NoResult,    // exit code 0, but the result file was not written: "Vexel.xyz" is kept
    NotLoaded,   // read back, but not loaded (ParseTinkerOutput said why)
    Loaded,      // "Vexel.xyz" is the new model
};

// Runs the program as described; the model changes only with Loaded.
TinkerOutcome RunTinkerProgram(ModelContext& ctx, const TinkerProgramRun& run);

// The line a run asked for while another TINKER run lasts.
extern const char* const kTinkerBusy;

}  // namespace vexel
