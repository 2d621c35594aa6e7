// "Calculations > Gaussian" and "ONIOM Layers": the Gaussian Input window with its helpers, and
// the layer window whose clicks come through the click dispatcher.
#include "app/ui/CommandGroups.h"

#include <QObject>
#include <QPointer>

#include "app/ui/MainForm.h"
#include "jobs/ui/GaussianInputWindow.h"
#include "jobs/ui/OniomLayersWindow.h"
#include "model/LoadServices.h"

namespace vexel {

namespace {

// The open windows, owned by the main window.
class GaussianWindows : public QObject {
public:
    explicit GaussianWindows(QObject* parent) : QObject(parent) {}
    QPointer<TForm36> Form36;
    QPointer<TForm48> Form48;
};

GaussianInputEnv InputEnv(Workspace& ws) {
    GaussianInputEnv env{ws.mol,         ws.settings, ws.session, ws.menu,     ws.gaussian,
                         ws.remoteServer, ws.log,     *ws.prompts, ws.ProgramDir};
    env.SesVertexCount = [&ws] { return ws.viewState.SesVertexCount; };
    env.CheckInteratomicDistance = [&ws] {
        ModelContext ctx = ws.Context();
        CheckInteratomicDistance(ctx);
    };
    return env;
}

void OpenGaussianInput(TMainForm& form, GaussianWindows& windows) {
    if (windows.Form36) {
        windows.Form36->raise();
        return;
    }
    Workspace& ws = form.workspace();
    form.RunStep([&] {
        auto core = std::make_unique<GaussianInputForm>(InputEnv(ws));
        auto* w = new TForm36(std::move(core),
                              GaussianWindowContext{[&form](const std::function<void()>& step) { form.RunStep(step); },
                                                    [&form] {
                                                        CloseGaussianProbeAnalysis(form);
                                                        form.MenuChanged();
                                                    }},
                              &form);
        w->Core().env.OpenProbeAtomWindow = [&form, w] { return OpenGaussianProbeAnalysis(form, *w); };
        windows.Form36 = w;
        w->show();
    });
}

// One layer window at a time: a second opening brings it forward, so the pick receiver and the
// clicking mode belong to the window that is shown.
void OpenOniomLayers(TMainForm& form, GaussianWindows& windows) {
    if (windows.Form48) {
        windows.Form48->raise();
        return;
    }
    Workspace& ws = form.workspace();
    form.RunStep([&] {
        ModelContext ctx = ws.Context();
        ResetEditButtons(ctx);
        auto core = std::make_unique<OniomLayersForm>(
            OniomLayersEnv{ws.mol, ws.gaussian, ws.viewState.ONIOMLayerMode, ws.log, [&ws] {
                               if (ws.view.FormPaint) ws.view.FormPaint();
                           }});
        ws.edit.picks.Form48 = core.get();
        auto* w = new TForm48(std::move(core), [&form, &ws] {
            ws.edit.picks.Form48 = nullptr;
            form.MenuChanged();
        }, &form);
        windows.Form48 = w;
        w->show();
    });
}

}  // namespace

void BindGaussianCommands(TMainForm& form) {
    auto* windows = new GaussianWindows(&form);
    Workspace& ws = form.workspace();
    form.Bind("Gaussian1", [&form, windows] { OpenGaussianInput(form, *windows); });
    form.Bind("ONIOMLayers1", [&form, windows] { OpenOniomLayers(form, *windows); });
    // A model rebuilt under the layer window cancels it: its copy of the layers is the old model's.
    std::function<void()> before = ws.session.ModelRebuilt;
    ws.session.ModelRebuilt = [before, owner = QPointer<GaussianWindows>(windows)] {
        if (before) before();
        if (owner && owner->Form48) owner->Form48->ModelRebuilt();
    };
}

}  // namespace vexel
