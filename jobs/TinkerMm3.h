#pragma once
// "TINKER-MM3": the model goes to TINKER as "Vexel.xyz" with MM3 atom types and "Vexel.key" in
// the TINKER folder, TINKER's optimiser runs there, and its result comes back as the new model.
// The coordinate lines are kept for the molecular-mechanics part of SIMOMM inputs too.
//
// On this platform the optimiser is started with an argument vector in the TINKER folder and
// the batch file's copies, renames and deletes are done here. With the Linux-WINE mode off the
// job is prepared for a Windows machine: "Vexel.bat" is written and not run.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/ModelContext.h"
#include "platform/StringList.h"
#include "settings/Settings.h"

namespace vexel {

// The MM3 types and coordinate lines of the last MakeMM3Input.
struct Mm3State {
    // One type per atom after a complete typing (length MaxAtmNum), empty otherwise.
    std::vector<int32_t> MM3AtomType;
    // The header and atom lines of the last "Vexel.xyz" made, empty when none was made.
    TStringList MM3InputLines;
};

extern const char* const kIsolatedAtomMessage;

// The lines of "Vexel.key": the parameter line of the parameter file prmName ("mm3.prm" for
// MM3, TinkerPrmName for the builders) and "NOVERSION". fileExists looks for "params/" +
// prmName under the TINKER folder when the parameter folder has a blank in it.
TStringList TinkerKeyLines(const Settings& settings, const std::string& prmName,
                           const std::function<bool(const std::string&)>& fileExists);

// The arguments the optimiser is started with (after its name), by TinkerExeName and Tinker5.
std::vector<std::string> TinkerArguments(const Settings& settings);
// The same as the run line of the Windows batch file (the program name quoted when a batch line
// would split it).
std::string TinkerRunLine(const Settings& settings);
// The lines of "Vexel.bat" for a Windows machine; the folder and the program must be
// IsBatchSafe (the menu item refuses them otherwise).
TStringList TinkerBatchLines(const Settings& settings);
// Why the folder or the program cannot be written into "Vexel.bat" (a '"', a '%' or a control
// character), or "" when they can.
std::string TinkerBatchValueProblem(const Settings& settings);

// Types the atoms and fills MM3InputLines; writes "Vexel.xyz" and "Vexel.key" into the TINKER
// folder (LF in the Linux-WINE mode, else CR LF). An isolated atom or an element without an MM3
// rule shows its message and leaves MM3AtomType and MM3InputLines empty. Returns true when
// both files were written; a missing TINKER folder, a TINKER or parameter folder with a control
// character in it, or a file that cannot be written is reported on the Worksheet (the types and
// lines are kept for a SIMOMM input). Control characters of the title become blanks.
bool MakeMM3Input(ModelContext& ctx, Mm3State& mm3);

// Loads "Vexel.xyz" of the TINKER folder as the new model, or says on the Worksheet why not;
// a result that is missing or not in TINKER XYZ form leaves the model as it is. After a run
// started by the menu item (TinkerJobStarted) "Save" is enabled. True when it was loaded.
bool ParseTinkerOutput(ModelContext& ctx);

// The menu item. whileWaiting is called while TINKER runs, so that the window stays responsive.
// Refused while another TINKER run lasts (TinkerRunning).
void Tinker1Click(ModelContext& ctx, Mm3State& mm3, const std::function<void()>& whileWaiting = {});

}  // namespace vexel
