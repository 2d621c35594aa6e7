#pragma once
// "Calculations > Firefly (PC GAMESS)" and "GAMESS (US)": the options window is made anew, its
// controls filled from the saved GAMESS options and the model, and adapted to the program and
// platform; the two menu items stay locked while it is open. Closing unlocks them.
#include <string>
#include <string_view>

#include "jobs/GamessOptions.h"

namespace vexel {

// The menu handlers: nothing while the model has no atoms (or no model is loaded); else the
// window, left in env.jobs.Form12, which the window layer shows.
GamessOptions* Gamess1Click(GamessOptionsEnv env);
GamessOptions* WinGamess1Click(GamessOptionsEnv env);

// The close steps, by "Close" or by the window's frame: "GAMESS Input ( *.inp )" disabled, the
// two menu items enabled, the Z-matrix and the numeric labels ended. The window is marked
// closed; ReleaseGamessOptions frees it once its own handlers have returned.
void FormClose(GamessOptions& f);
void Button2Click(GamessOptions& f);
void ReleaseGamessOptions(GamessJobState& jobs);

// A program folder in the form the shell scripts use: "\" turned into "/", and a drive prefix
// ("C:") dropped when there is one; a Unix folder stays as it is.
std::string UnixFolder(std::string_view folder);

// The DFTB list of GAMESS (US): "NONE" and the four parameter folders' last parts, or the two
// sets that FMO 5.4 and later know by name. A FMOVersion that is not a number is logged and
// taken as an earlier version.
std::vector<std::string> DftbItems(const Settings& settings, Log& log);

}  // namespace vexel
