// The ELG menu's "Elongation Method Input" (Elg2), and what a load does to the open window.
#include <QObject>
#include <QPointer>

#include "app/ui/CommandGroups.h"
#include "app/ui/MainForm.h"
#include "elg/ElgFragmentationEngine.h"
#include "elg/ui/ElongationInputWindow.h"
#include "elg/ui/StackingMenuCommands.h"
#include "settings/ExceptionReport.h"

namespace vexel {

namespace {

// Parented to the main form, so it lives as long as the menu handlers that capture it. The
// QPointer turns null when the window is destroyed, which lets the next click open a new one.
class ElgWindowHolder : public QObject {
public:
    explicit ElgWindowHolder(QObject* parent) : QObject(parent) {}
    QPointer<TForm166> Form166;
};

// The result holds references and pointers into the workspace, so the workspace must outlive the
// window.
ElgWindowEnv EnvFor(Workspace& ws) {
    return ElgWindowEnv{.frag = ws.FmoCtx(),
                        .settings = ws.settings,
                        .menu = ws.menu,
                        .log = ws.log,
                        .prompts = *ws.prompts,
                        .Paint =
                            [&ws] {
                                // FormPaint is looked up at each call, so a painter bound later is
                                // used and an empty one is skipped.
                                if (ws.view.FormPaint) ws.view.FormPaint();
                            },
                        .ShowFractioningPointBox = &ws.viewState.ShowFractioningPointBox,
                        .ShowLocalBox = &ws.viewState.ShowLocalBox};
}

void OpenWindow(TMainForm& form, ElgWindowHolder& holder) {
    Workspace& ws = form.workspace();
    form.RunStep([&] {
        if (holder.Form166) {
            holder.Form166->raise();
            return;
        }
        // When the core refuses to open, no widget is made.
        if (!Elg2Click(ws.elgWindows, EnvFor(ws))) return;
        auto* w = new TForm166(ElongationWindowContext{ws.elgWindows, [&form] { form.MenuChanged(); },
                                                       [&ws](const std::string& message) {
                                                           ReportException(message, ws.settings, ws.log, *ws.prompts);
                                                       }},
                               &form);
        holder.Form166 = w;
        w->show();
    });
    // Runs after every outcome, including a refusal or a mere raise, so the menu shows the current
    // item states.
    form.MenuChanged();
}

}  // namespace

// Both session hooks are wrapped around the handlers already installed, so this should run once
// per form; a second call would stack another layer.
void BindElgCommands(TMainForm& form) {
    auto* holder = new ElgWindowHolder(&form);
    Workspace& ws = form.workspace();
    form.Bind("Elg2", [&form, holder] { OpenWindow(form, *holder); });
    BindStackingCommands(form);
    // A new model: the window's lists named the old atoms.
    ws.session.ModelRebuilt = [&ws, holder, previous = ws.session.ModelRebuilt] {
        if (previous) previous();
        if (!ws.elgWindows.Open()) return;
        // The core's lists are renewed before Sync copies them into the widgets; the other order
        // would show the old atoms.
        ElgModelReloaded(*ws.elgWindows.Form166);
        if (holder->Form166) holder->Form166->Sync();
    };
    // Every load enables FMOInput1 again at its end; while this window owns the fractioning
    // points, the FMO control panel stays closed.
    ws.session.CheckExternalPrograms = [&ws, previous = ws.session.CheckExternalPrograms] {
        // The earlier handlers run first, so that the disabling below has the last word.
        if (previous) previous();
        if (ws.elgWindows.Open()) ws.menu.FMOInput1.Enabled = ws.menu.Elg2.Enabled = false;
    };
}

}  // namespace vexel
