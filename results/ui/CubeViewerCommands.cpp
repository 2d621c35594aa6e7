// Tools > Viewers > "CUBE/Molecular Orbital Viewer": the viewer opened on the loaded cube
// orbitals, at most one at a time; an orbital load refreshes its list.
#include "app/ui/CommandGroups.h"

#include <QObject>
#include <QPointer>

#include "app/ui/FrameCaptures.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainViewPanel.h"
#include "results/ui/CubeOrbitalViewerWindow.h"

namespace vexel {

namespace {

// The open viewer, owned by the main window; a closed viewer leaves the pointer null.
class CubeViewerWindows : public QObject {
public:
    explicit CubeViewerWindows(QObject* parent) : QObject(parent) {}
    QPointer<TForm31> Form31;
};

void CUBEMOViewer1Click(TMainForm& form, CubeViewerWindows& windows) {
    if (windows.Form31) {
        windows.Form31->raise();
        windows.Form31->activateWindow();
        return;
    }
    Workspace& ws = form.workspace();
    form.RunStep([&] {
        if (!CubeOrbitalsReady(ws.results.cube)) {
            ws.log.Add("### No cube MO is loaded.");
            return;
        }
        const CubeViewerPreset preset = MakeCubeViewerPreset(ws.results.orbitals, ws.results.cube, ws.settings.asPNG);
        ws.results.orbitals.HomoIndex = preset.HomoIndex;
        CubeViewerHooks hooks;
        hooks.MenuChanged = [&form] { form.MenuChanged(); };
        hooks.ReportException = [&form](const std::string& m) { form.ExceptionHandler(m); };
        hooks.GrabMainView = [&form] {
            return form.View && form.View->View() ? GrabMainView(*form.View->View()) : QImage();
        };
        auto* w = new TForm31(ws, std::move(hooks), &form);
        windows.Form31 = w;
        w->Fill(preset);
        w->show();
        ws.menu.CUBEMOViewer1.Enabled = false;
    });
}

}  // namespace

void BindCubeViewerCommands(TMainForm& form) {
    auto* windows = new CubeViewerWindows(&form);
    Workspace& ws = form.workspace();
    ws.results.hooks.CubeOrbitalsReplaced = [windows] {
        if (windows->Form31) windows->Form31->RefreshOrbitalList();
    };
    // The orbitals and lobes of the cube belong to its molecule: a new model takes them (the
    // results' reset has emptied the cube), and an orbital load that built it offers its own.
    ws.session.DropPreviousModelResults = [windows, previous = ws.session.DropPreviousModelResults] {
        if (previous) previous();
        if (windows->Form31) windows->Form31->ModelReplaced();
    };
    form.Bind("CUBEMOViewer1", [&form, windows] { CUBEMOViewer1Click(form, *windows); });
}

}  // namespace vexel
