// File > "Load New Structure ( other than PDB )" > "Multi File ( in Drag-and-Drop Mode )": the
// multi-file loader and the ten snapshot windows behind it.
#include "app/ui/CommandGroups.h"
#include "app/ui/MainForm.h"
#include "app/ui/MultiFileLoaderWindow.h"
#include "app/ui/SnapshotWindows.h"
#include "model/OpenByKind.h"

namespace vexel {

void BindMultiFileCommands(TMainForm& form) {
    Workspace& ws = form.workspace();
    auto* windows = new SnapshotWindows(
        ws, &form, [&form](const std::function<void(ModelContext&)>& step) { form.RunModelStep(step); });
    windows->Install();

    ws.session.ShowForm89 = [&form, &ws, windows] {
        auto* loader = new TForm89(ws, *windows, [&form](const std::function<void()>& step) { form.RunStep(step); },
                                   &form);
        loader->OnClose = [&form, &ws] {
            form.RunStep([&ws] { ws.menu.LoadNewinMultiFileDragandDropMode1.Enabled = true; });
        };
        loader->show();
        loader->raise();
    };
    form.Bind("LoadNewinMultiFileDragandDropMode1",
              [&form] { form.RunModelStep([](ModelContext& ctx) { LoadNewinMultiFileDragandDropMode1Click(ctx); }); });
}

}  // namespace vexel
