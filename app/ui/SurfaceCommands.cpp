#include "app/ui/CommandGroups.h"

#include "app/ui/MainForm.h"

namespace vexel {

void BindSurfaceCommands(TMainForm& form) { (void)form; }

}  // namespace vexel
