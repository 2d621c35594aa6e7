#pragma once
// The step files of an optimisation under "PDB/OptResults/" and their list
// "OptResultsList.txt", which the optimisation-history window reads.
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/StringList.h"

namespace vexel {

// ProgramDir + "PDB/OptResults/".
std::string OptResultsDir();

// The name of step file n: base + "_Opt_" + n + ".pdb".
std::string OptStepFileName(const std::string& base, int n);

// Whether a line of the list may name a file to delete: a bare name (no separator, no "..")
// of the form "<base>_Opt_<digits>.pdb" with a base that is not empty.
bool IsOptStepFileName(const std::string& name);

// Deletes the step files the old list names: only names that pass IsOptStepFileName and that
// are regular files inside the folder (a link is neither followed nor removed). The list
// itself stays until the new one replaces it. Returns the number of files deleted.
int DeleteListedStepFiles(const std::string& dir);

// Writes the step files and then the list (an empty list when there is no step), creating
// the folders. A file that cannot be written is reported in the Worksheet.
void WriteStepFiles(const std::string& dir, const std::string& base, const std::vector<TStringList>& steps, Log& log);

}  // namespace vexel
