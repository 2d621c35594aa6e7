// Tools > Viewers > "ElDens and ElPot Viewer" and Tools > "Cross Section Controller": at most one
// of each at a time; a cube load refreshes the open density viewer's choices, and a new model
// disables the controller's item.
#include "app/ui/CommandGroups.h"

#include <QObject>
#include <QPointer>

#include "app/ui/MainForm.h"
#include "platform/Paths.h"
#include "results/ui/CrossSectionWindow.h"
#include "results/ui/ElDensViewerWindow.h"

namespace vexel {

namespace {

// The open windows, owned by the main window; a closed one leaves its pointer null.
class DensityViewerWindows : public QObject {
public:
    explicit DensityViewerWindows(QObject* parent) : QObject(parent) {}
    QPointer<TForm25> Form25;
    QPointer<TForm33> Form33;
};

template <class W>
bool Raise(const QPointer<W>& w) {
    if (!w) return false;
    w->raise();
    w->activateWindow();
    return true;
}

void ElDensandElPot1Click(TMainForm& form, DensityViewerWindows& windows) {
    if (Raise(windows.Form25)) return;
    Workspace& ws = form.workspace();
    form.RunStep([&] {
        const ElDensViewerPreset preset =
            MakeElDensViewerPreset(ws.results.cube, ws.viewState.SesVertexCount, ws.settings.Linux);
        auto* w = new TForm25(form, preset);
        windows.Form25 = w;
        w->show();
    });
}

void CrossSectionController1Click(TMainForm& form, DensityViewerWindows& windows) {
    if (Raise(windows.Form33)) return;
    Workspace& ws = form.workspace();
    form.RunStep([&] {
        const CrossSectionPreset preset = MakeCrossSectionPreset(ws.results.cube, ws.settings.Linux,
                                                                 ws.settings.GnuplotBase, ws.settings.GnuplotExeName,
                                                                 [](const std::string& p) { return FileExists(p); });
        auto* w = new TForm33(form, preset);
        windows.Form33 = w;
        w->show();
        ws.menuItems["CrossSectionController1"].Enabled = false;
        ws.menu.ShowCoordinateAxis1.Checked = true;
        if (!preset.Button1) ws.prompts->Message(preset.Warning);
    });
}

}  // namespace

void BindDensityViewerCommands(TMainForm& form) {
    auto* windows = new DensityViewerWindows(&form);
    Workspace& ws = form.workspace();
    ws.results.hooks.DensityGridsReplaced = [windows] {
        if (windows->Form25) windows->Form25->GridsReplaced();
    };
    ws.results.hooks.EnableElPotMapping = [windows] {
        if (windows->Form25) windows->Form25->EnableMapping();
    };
    // A new model takes the grids away. The open viewer offers what is ready once the load has
    // ended (a density load of the same molecule has then brought its grid, and the choices stay
    // as they were); an open controller stays for such a grid, and its item waits for the next
    // calculated surface.
    ws.session.DropPreviousModelResults = [windows, previous = ws.session.DropPreviousModelResults] {
        if (previous) previous();
        if (windows->Form25)
            QMetaObject::invokeMethod(
                windows->Form25,
                [windows] {
                    if (windows->Form25) windows->Form25->GridsReplaced();
                },
                Qt::QueuedConnection);
        if (windows->Form33) windows->Form33->ModelReplaced();
    };
    form.Bind("ElDensandElPot1", [&form, windows] { ElDensandElPot1Click(form, *windows); });
    form.Bind("CrossSectionController1", [&form, windows] { CrossSectionController1Click(form, *windows); });
}

}  // namespace vexel
