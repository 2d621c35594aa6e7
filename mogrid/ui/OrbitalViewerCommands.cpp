// Tools > Viewers > "GAMESS Molecular Orbital Viewer" and "$VEC/Molecular Orbital Viewer": each
// window opened from the loaded orbital set on its own engine, at most one of each at a time, and
// closed by a model load.
#include "app/ui/CommandGroups.h"

#include <QObject>
#include <QPointer>

#include "app/ui/MainForm.h"
#include "mogrid/ui/OrbitalViewerForm.h"
#include "results/ViewerLaunchers.h"

namespace vexel {

namespace {

// The open viewers, owned by the main window; a closed viewer leaves its pointer null.
class OrbitalViewerWindows : public QObject {
public:
    explicit OrbitalViewerWindows(QObject* parent) : QObject(parent) {}
    QPointer<TForm167> Form167;
    QPointer<TForm22> Form22;
};

template <class Form>
void OpenViewer(TMainForm& form, QPointer<Form>& slot, OrbitalViewerKind kind, MOGridEngine& engine) {
    if (slot) {
        slot->raise();
        slot->activateWindow();
        return;
    }
    Workspace& ws = form.workspace();
    form.RunStep([&] {
        LaunchOrbitalViewer(ws.results.orbitals, kind, ws.menu, ws.log, [&](const OrbitalViewerPreset& preset) {
            OrbitalViewerHooks hooks{[&form] { form.MenuChanged(); },
                                     [&form](const std::string& m) { form.ExceptionHandler(m); }};
            auto* w = new Form(ws, engine, std::move(hooks), &form);
            slot = w;
            w->Fill(preset);
            w->show();
            ws.session.*engine.Config().openFlag = true;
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
    ws.session.CloseForm22 = [windows] {
        if (windows->Form22) windows->Form22->close();
    };
    form.Bind("GAMESSMOViewer1", [&form, windows] {
        OpenViewer(form, windows->Form167, OrbitalViewerKind::Gamess, form.workspace().gamessEngine);
    });
    form.Bind("MolecularOrbitalViewer1", [&form, windows] {
        OpenViewer(form, windows->Form22, OrbitalViewerKind::Vec, form.workspace().vecEngine);
    });
}

}  // namespace vexel
