#pragma once
// The MSMS run of "Molecular Surface Calculation Options": the sphere file, the command as an
// argument vector run in the MSMS folder with its console output in "Vexel.out", and the
// outputs of an earlier run removed first so that an old surface is never read back.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/Molecule.h"
#include "platform/Log.h"
#include "platform/Process.h"
#include "platform/StringList.h"
#include "settings/Settings.h"

namespace vexel {

// MsmsBase/MsmsExeName "-if" "Vexel.xyzr" "-de" <DotDensity> "-prob" <ProbeRadius> "-of" "Vexel"
// in MsmsBase, standard output to "Vexel.out". Nothing, with the reason in problem, when the
// folder is unusable or the density or radius is not a positive number.
std::optional<ProcessOptions> MsmsCommand(const Settings& settings, std::string& problem);

// The three lines of "Vexel.bat" for a Windows machine (drive, cd, the quoted command line).
TStringList MsmsBatchLines(const Settings& settings);

// The files of a run that the surface readers read back.
std::vector<std::string> MsmsOutputFiles(const Settings& settings);

struct MsmsRunRequest {
    bool* Running = nullptr;               // the running mark
    std::function<void()> WhileWaiting;    // keeps the windows working
};

// Checks, removes "Vexel.vert", "Vexel.face" and "Vexel.out", writes "Vexel.xyzr" and runs MSMS,
// waiting for it: "MSMS has started.", "*** Please wait. ***", "Calculation has finished." and
// the exit code in the Worksheet. With the Linux mode off "Vexel.bat" is written for a Windows
// machine and nothing runs. True only when MSMS started here, so that only then the surface is
// read back.
bool RunMsms(const Molecule& mol, const Settings& settings, Log& log, const MsmsRunRequest& request);

}  // namespace vexel
