// Tools > Viewers > "GAMESS Molecular Orbital Viewer": the window opened from the loaded orbital
// set, at most one at a time, and closed by a model load.
#include "app/ui/CommandGroups.h"

#include <QObject>
#include <QPointer>

#include "app/ui/MainForm.h"
#include "mogrid/ui/GamessOrbitalViewer.h"
#include "results/ViewerLaunchers.h"

namespace vexel {

namespace {

// The open viewer, owned by the main window; a closed viewer leaves the pointer null.
class OrbitalViewerWindows : public QObject {
public:
    explicit OrbitalViewerWindows(QObject* parent) : QObject(parent) {}
    QPointer<TForm167> Form167;
};

void GAMESSMOViewer1Click(TMainForm& form, OrbitalViewerWindows& windows) {
    if (windows.Form167) {
        windows.Form167->raise();
        windows.Form167->activateWindow();
        return;
    }
    Workspace& ws = form.workspace();
    form.RunStep([&] {
        LaunchOrbitalViewer(ws.results.orbitals, OrbitalViewerKind::Gamess, ws.menu, ws.log,
                            [&](const OrbitalViewerPreset& preset) {
                                OrbitalViewerHooks hooks{[&form] { form.MenuChanged(); },
                                                         [&form](const std::string& m) { form.ExceptionHandler(m); }};
                                auto* w = new TForm167(ws, ws.gamessEngine, std::move(hooks), &form);
                                windows.Form167 = w;
                                w->Fill(preset);
                                w->show();
                                ws.session.GamessMOViewerOpen = true;
                            });
    });
}

}  // namespace

void BindOrbitalViewerCommands(TMainForm& form) {
    auto* windows = new OrbitalViewerWindows(&form);
    Workspace& ws = form.workspace();
    ws.session.CloseForm167 = [windows] {
        if (windows->Form167) windows->Form167->close();
    };
    form.Bind("GAMESSMOViewer1", [&form, windows] { GAMESSMOViewer1Click(form, *windows); });
}

}  // namespace vexel
