// The orbital multi-display windows behind the lobe slots' hooks, and "Tools" > "Load Gaussian" >
// "Cubes for MOs ( in Multi File Drag-and-Drop Mode )", which opens the cube orbital list.
#include <QPointer>

#include "app/ui/CommandGroups.h"
#include "app/ui/MainForm.h"
#include "results/ui/CubeListWindow.h"
#include "results/ui/MultiDisplayWindows.h"

namespace vexel {

void BindCubeOrbitalWindowCommands(TMainForm& form) {
    Workspace& ws = form.workspace();
    auto* windows = new MultiDisplayWindows(ws, &form);
    windows->setObjectName("MultiDisplayWindows");
    windows->Install();

    const auto runStep = [&form](const std::function<void()>& step) { form.RunStep(step); };
    form.Bind("LoadGaussianCubesforMOsinMultiFileMode1", [&form, &ws, runStep] {
        auto* w = new TForm85(ws, runStep, &form);
        w->OnClose = [&form, &ws] {
            form.RunStep([&ws] { ws.menuItems["LoadGaussianCubesforMOsinMultiFileMode1"].Enabled = true; });
        };
        form.RunStep([&ws] { ws.menuItems["LoadGaussianCubesforMOsinMultiFileMode1"].Enabled = false; });
        w->show();
        w->raise();
    });
}

}  // namespace vexel
