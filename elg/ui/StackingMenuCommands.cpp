/*
 * Connects two menu commands of the main form to the stacking handlers and shows the window each
 * one leads to. A click goes through OpenForm, which raises the window already open or asks the
 * handler whether a new one may open. Both commands work on the form's workspace, which the
 * lambdas hold by reference, so it has to outlive them.
 */
#include "elg/ui/StackingMenuCommands.h"

#include <QObject>
#include <QPointer>

#include "app/ui/MainForm.h"
#include "elg/StackingWindow.h"
#include "elg/ui/StackedModelWindows.h"
#include "settings/ExceptionReport.h"

namespace vexel {

namespace {

// A QPointer turns null when its window is destroyed, so a deleted window is never raised. As a
// child of the form, the holder lives until the form deletes its children.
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

// Raises the open window, or opens a new one when the core's handler gives one.
template <class Form, class Open>
void OpenForm(TMainForm& form, QPointer<Form>& held, Open open) {
    form.RunStep([&] {
        if (held) {
            held->raise();
            return;
        }
        // A refusal ends only this step: MenuChanged below still runs, as it does after a raise.
        if (!open()) return;
        auto* w = new Form(ContextFor(form), &form);
        held = w;
        w->show();
    });
    form.MenuChanged();
}

}  // namespace

void BindStackingCommands(TMainForm& form) {
    auto* holder = new StackingWindowHolder(&form);
    Workspace& ws = form.workspace();
    form.Bind("MakeModelbyUnitStacking1", [&form, &ws, holder] {
        OpenForm(form, holder->Form170,
                 [&] { return MakeModelbyUnitStacking1Click(ws.stackingWindows, EnvFor(ws), ws.unitStacking) != nullptr; });
    });
    form.Bind("ModelStacking1", [&form, &ws, holder] {
        OpenForm(form, holder->Form169, [&] { return ModelStacking1Click(ws.stackingWindows, EnvFor(ws)) != nullptr; });
    });
    // Every load enables both items again; an open window keeps its own item off.
    ws.session.CheckExternalPrograms = [&ws, previous = ws.session.CheckExternalPrograms] {
        // The hook that was already there runs first, so whatever it enables is set before the two
        // items are turned off again.
        if (previous) previous();
        KeepStackingItemsDisabled(ws.stackingWindows, ws.menu);
    };
}

}  // namespace vexel
