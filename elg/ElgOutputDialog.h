#pragma once
// The choice of an output file shared by the ELG result windows: the main window's open dialog
// with a title of their own and one of its filter entries, and the path as their edit shows it.
#include <string>

#include "model/OpenDialogFilter.h"
#include "platform/Prompts.h"

namespace vexel {

// The shared open dialog with an empty file name, the title and the filter entry (numbered
// from 1 in kOpenDialog1Filter); "" when the user cancelled.
std::string ChooseElgOutput(Prompts& prompts, const std::string& title, int filterIndex);

// The path as shown: "..." and its last 60 characters when it is longer than 60.
std::string ShownElgPath(const std::string& path);

}  // namespace vexel
