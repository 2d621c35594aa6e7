// Tools > "Load MSMS vertex ( *.vert )". The other launchers of the surface and isosurface
// viewers wait for their windows; their menu items stay disabled.
#include "app/MsmsSurfaceCommands.h"
#include "app/ui/CommandGroups.h"
#include "app/ui/MainForm.h"

namespace vexel {

void BindMsmsSurfaceCommands(TMainForm& form) {
    Workspace& ws = form.workspace();
    form.Bind("LoadMSMSvert1", [&form, &ws] {
        form.RunStep([&ws] {
            LoadMSMSvert1Click(ws);
            if (ws.view.FormPaint) ws.view.FormPaint();
        });
    });
}

}  // namespace vexel
