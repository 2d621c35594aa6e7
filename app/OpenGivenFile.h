#pragma once
// A file given outside a load dialog (dropped on the main window, named on the command line)
// whose extension no reader takes is not opened at all: the model, with any unsaved edits,
// stays, and the Worksheet says which menu items read such a file.
#include <string>
#include <vector>

#include "model/ModelContext.h"

namespace vexel {

// "" when the extension is one the open-by-kind table knows; else one line naming the file
// and the menu items that read files of its kind (by their menu path), or saying that none
// does and which extensions open when given this way.
std::string UnknownKindLine(const std::string& path);

// Dropped files: an unknown kind gets the separator, the file name and UnknownKindLine, and
// nothing else changes (model, working folder); a known kind is opened by WMDropFiles.
void OpenDroppedFiles(ModelContext& ctx, const std::vector<std::string>& files);

// The command-line file: an unknown kind logs UnknownKindLine and returns it (for stderr);
// a known kind is opened by CommandLineWakeUp and "" returned.
std::string OpenCommandLineFile(ModelContext& ctx, const std::string& parameter);

}  // namespace vexel
