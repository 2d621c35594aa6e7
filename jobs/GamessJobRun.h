#pragma once
// "Execute Calculation" and "Monitor Energy Conv." of the GAMESS options window: the job files
// are written for the chosen program and platform, the input is written, and the job is run
// and waited for (its output then read back into the model), started on its own, or only
// prepared. The window closes at the end.
//
// On this platform a bash job is run as "/bin/bash Vexel.sh" in its folder; its files are made
// executable here, the outputs of an earlier run are removed before it, and only what this run
// wrote is read back. Batch files are written for a Windows machine and never run.
#include <functional>
#include <string>

#include "jobs/GamessJobScripts.h"
#include "jobs/GamessOptions.h"
#include "platform/IniFile.h"
#include "results/GamessOutputVerdict.h"
#include "results/ResultsContext.h"

namespace vexel {

struct GamessRunContext {
    ResultsContext& rc;                   // where the job's results go
    std::function<void()> WhileWaiting;   // called while the job runs, so the windows keep working
    std::string Shell = "/bin/bash";      // what runs the job script
};

// The job folder of the program: the Firefly folder or the GAMESS (US) folder, in the form the
// chosen set uses.
std::string GamessJobFolder(const GamessOptions& f, GamessScriptSet set);
// The GAMESS (US) job folder by itself, for the roads that run it without the options window.
std::string GamessUsJobFolder(const Settings& s, const GamessJobState& jobs, bool shell);
// Whether the output shows that the program began its work (the line the output loader
// recognises a GAMESS or Firefly output by).
bool HasBegunLine(const std::string& path);
// The set the window's program and the platform settings choose.
GamessScriptSet GamessScriptSetOf(const GamessOptions& f);
// The values of the job files, from the window, the settings and the base name.
GamessScriptValues GamessScriptValuesOf(const GamessOptions& f, const std::string& baseName);

// Writes the job files into the job folder; a shell script is made executable (0755). False
// with a message, before anything is written, when the folder is missing, when the scratch
// folder of a GAMESS (US) shell set is the job folder or above it (the script empties it of
// "Vexel.*"), or when a batch set holds a value a batch file cannot carry; and when a file
// cannot be written.
bool WriteGamessJobScripts(GamessOptions& f, const GamessScriptValues& v);

// Execute Calculation (Button1).
void Button1Click(GamessOptions& f, GamessRunContext& run);

// Monitor Energy Conv. (Button9): the running job's output is copied here to "CopyVexel.out"
// and that copy is loaded, then the optimisation history is shown. A copy of an earlier click
// is removed first, so an old one never passes for the job's present state; a copy made before
// the program has begun its output is not loaded.
void Button9Click(GamessOptions& f, ResultsContext& rc, const TIniFile* winPos);

// The result of a child-process run, read back by the run type of the input; jobGroup is the
// point group the input was written with (the normal modes of the punch are read for C1 only).
void ReadGamessJobResults(GamessOptions& f, ResultsContext& rc, const std::string& outputPath,
                          const std::string& punchPath, const std::string& jobGroup);

}  // namespace vexel
