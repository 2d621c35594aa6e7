#pragma once
// "Save as *.gjf and Execute the Job" of the "Gaussian Input" window: the job file is written,
// then Gaussian is started as a process of its own that the program does not wait for; its
// log is read later through the Gaussian output reader.
//
// In the Linux mode "Vexel.sh" beside the job file runs the checked Gaussian executable on the
// job's base name in the job folder, started as "/bin/bash Vexel.sh"; the log of an earlier run
// of that name is removed first. With the mode off, "Vexel.bat" is written into the Gaussian
// folder for a Windows machine and not run here.
#include <string>

#include "jobs/GaussianInput.h"

namespace vexel {

// The script's one line: the executable and the base name, each as one shell word.
std::string GaussianShellScript(const std::string& executable, const std::string& baseName);
// The two lines of the batch file; the "-run" form for an executable with "w" in its name.
std::string GaussianBatchFile(const Settings& settings, const std::string& jobFile, const std::string& outFile,
                              bool runForm);

// TForm36.Button3Click.
void Button3Click(GaussianInputForm& f);

extern const char* const kGaussExedirMessage;

}  // namespace vexel
