#include "app/ui/CommandGroups.h"

#include "app/ui/MainForm.h"

namespace vexel {

void BindDisplayModelCommands(TMainForm& form) { (void)form; }

}  // namespace vexel
