#include "elg/ui/StackingMenuCommands.h"

#include <QObject>
#include <QPointer>

#include "app/ui/MainForm.h"
#include "elg/StackingWindow.h"
#include "elg/ui/StackedModelWindows.h"
#include "settings/ExceptionReport.h"

namespace vexel {

namespace {

class StackingWindowHolder : public QObject {
public:
    explicit StackingWindowHolder(QObject* parent) : QObject(parent) {}
    QPointer<TForm170> Form170;
    QPointer<TForm169> Form169;
};

StackingEnv EnvFor(Workspace& ws) {
    return StackingEnv{.mol = ws.mol,
                       .settings = ws.settings,
                       .menu = ws.menu,
                       .log = ws.log,
                       .prompts = *ws.prompts,
                       .Paint =
                           [&ws] {
                               if (ws.view.FormPaint) ws.view.FormPaint();
                           },
                       .ShowAtomNumber = &ws.viewState.ShowAtomNumber,
                       .ShowAtomNumber1 = &ws.viewState.ShowAtomNumber1};
}

StackedModelWindowContext ContextFor(TMainForm& form) {
    Workspace& ws = form.workspace();
    return StackedModelWindowContext{ws.stackingWindows, [&form] { form.MenuChanged(); },
                                     [&ws](const std::string& message) {
                                         ReportException(message, ws.settings, ws.log, *ws.prompts);
                                     }};
}

void OpenStacking(TMainForm& form, StackingWindowHolder& holder) {
    Workspace& ws = form.workspace();
    form.RunStep([&] {
        if (holder.Form170) {
            holder.Form170->raise();
            return;
        }
        if (!MakeModelbyUnitStacking1Click(ws.stackingWindows, EnvFor(ws), ws.unitStacking)) return;
        auto* w = new TForm170(ContextFor(form), &form);
        holder.Form170 = w;
        w->show();
    });
    form.MenuChanged();
}

void OpenClip(TMainForm& form, StackingWindowHolder& holder) {
    Workspace& ws = form.workspace();
    form.RunStep([&] {
        if (holder.Form169) {
            holder.Form169->raise();
            return;
        }
        if (!ModelStacking1Click(ws.stackingWindows, EnvFor(ws))) return;
        auto* w = new TForm169(ContextFor(form), &form);
        holder.Form169 = w;
        w->show();
    });
    form.MenuChanged();
}

}  // namespace

void BindStackingCommands(TMainForm& form) {
    auto* holder = new StackingWindowHolder(&form);
    Workspace& ws = form.workspace();
    form.Bind("MakeModelbyUnitStacking1", [&form, holder] { OpenStacking(form, *holder); });
    form.Bind("ModelStacking1", [&form, holder] { OpenClip(form, *holder); });
    // Every load enables both items again; an open window keeps its own item off.
    ws.session.CheckExternalPrograms = [&ws, previous = ws.session.CheckExternalPrograms] {
        if (previous) previous();
        KeepStackingItemsDisabled(ws.stackingWindows, ws.menu);
    };
}

}  // namespace vexel
