#include "app/ui/CommandGroups.h"
#include "app/ui/GraphicsQualityHook.h"

#include "app/ui/MainForm.h"

namespace vexel {

void BindDisplaySettingCommands(TMainForm& form) { (void)form; }

void UpdateGraphicsQualityDialog(TMainForm& form, GraphicsQualityControls enabled) {
    (void)form;
    (void)enabled;
}

}  // namespace vexel
