#pragma once
// "Simple Optimization of FMO Fragment" (TForm150) without its widgets: its controls, and the
// runs that optimise one capped fragment at a time with GAMESS (US) and put the fragment's free
// atoms back into the model: a single fragment (local structure 1 as it stands), a range, or
// all fragments. Each job is a bash script run and waited for under the running mark.
#include <functional>
#include <string>

#include "fmo/CappedFragmentInput.h"
#include "fmo/FragmentOptimizationResult.h"
#include "fmo/LocalStructures.h"
#include "jobs/GamessOptions.h"
#include "model/ModelContext.h"
#include "platform/ControlModel.h"

namespace vexel {

// What the runs reach besides the definer.
struct FragmentRunEnv {
    ModelContext ctx;            // the model, settings (WinGamessBase, memory, Linux), log, prompts
    GamessJobState& jobs;        // JobRunning, the run flags, WinGamessBaseUnix
    std::string WinGamessExeVer;
    std::function<void()> WhileWaiting = {};
    std::string Shell = "/bin/bash";
    std::function<void()> RefreshLocalStructureViewers = {};
};

class FragmentOptimizer {
public:
    FragmentOptimizer();
    FragmentOptimizer(const FragmentOptimizer&) = delete;
    FragmentOptimizer& operator=(const FragmentOptimizer&) = delete;

    ControlModel Controls;
    FragmentJob job;          // the lists of the last input, AbortNextFragmentJob
    CappedFragment input;     // LSFragmentText and the cap lists of the last input
    bool Running = false;     // a run is under way: the panel cannot close
    int Top = 497, Left = 574;
};

// The options the input reads from the panel.
FragmentInputOptions FragmentInputOptionsOf(const ControlModel& m);

// The GAMESS (US) job folder of the runs (WinGamessBase in the form the platform mode uses).
std::string FragmentJobFolder(const FragmentRunEnv& env);

// SaveFragment: "Vexel.inp" written whole with LF line ends into the job folder. False with a
// message (nothing written) when a value is no whole number or the file cannot be written.
bool SaveFragment(FragmentOptimizer& o, LocalStructureDefiner& d, FragmentRunEnv& env);

// OptimizeFragment: one job on the input SaveFragment wrote, read back when its output shows a
// begun run. A batch file (the Linux mode off) is written but not run.
void OptimizeFragment(FragmentOptimizer& o, FragmentRunEnv& env);

// Execute (Button4): the run of the chosen kind ("Execute" is enabled again however it ends).
void Button4Click(FragmentOptimizer& o, LocalStructureDefiner& d, FragmentRunEnv& env);
// Abort Next Job (Button5).
void Button5Click(FragmentOptimizer& o);

void OptimizeSpecifiedFragment(FragmentOptimizer& o, LocalStructureDefiner& d, FragmentRunEnv& env);
void OptimizeRangeOfFragments(FragmentOptimizer& o, LocalStructureDefiner& d, FragmentRunEnv& env);
void OptimizeAllTheFragment(FragmentOptimizer& o, LocalStructureDefiner& d, FragmentRunEnv& env);

// The lines of the bash job script (the outputs and scratch file of an earlier job are removed,
// and the job's files copied, by the program around it) and of the Windows batch file.
TStringList FragmentJobShellScript(const std::string& jobFolder, const std::string& exeVer);
TStringList FragmentJobBatchFile(const std::string& winFolder, const std::string& exeName, const std::string& exeVer,
                                 const std::string& baseName, const std::function<bool(const std::string&)>& dirExists);

}  // namespace vexel
