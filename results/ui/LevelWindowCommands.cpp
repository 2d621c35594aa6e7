// Tools > "MO Levels Graphical Viewer" > "Alpha MO" and "Beta MO": the two level windows, at
// most one of each, their menu item disabled while it is open.
#include "app/ui/CommandGroups.h"

#include <QObject>
#include <QPointer>

#include "app/ui/MainForm.h"
#include "results/ui/LevelWindows.h"

namespace vexel {

namespace {

// Owned by the main window, so the pointer captured by the menu handlers stays valid as long as
// that window. Each QPointer turns null when its level window is destroyed.
class LevelWindows : public QObject {
public:
    explicit LevelWindows(QObject* parent) : QObject(parent) {}
    QPointer<LevelWindow> Form40, Form88;
};

// Form is the concrete window class; slot and item select its pointer and its menu entry, so both
// viewers share one set of rules.
template <class Form>
void OpenLevelWindow(TMainForm& form, QPointer<LevelWindow>& slot, MenuItemState MenuState::*item) {
    if (slot) {
        slot->raise();
        slot->activateWindow();
        return;
    }
    Workspace& ws = form.workspace();
    form.RunStep([&] {
        LevelWindowHooks hooks;
        // The readers are taken from the session at opening, not when the command is bound.
        hooks.LoadGaussian = ws.session.LoadGaussian;
        hooks.LoadGAMESS = ws.session.LoadGAMESS;
        hooks.Report = [&form](const std::string& m) { form.ExceptionHandler(m); };
        hooks.RunStep = [&form](const std::function<void()>& step) { form.RunStep(step); };
        // item is captured by value because the callback runs long after this function has
        // returned.
        hooks.Closed = [&form, &ws, item] {
            form.RunStep([&ws, item] { (ws.menu.*item).Enabled = true; });
        };
        auto* w = new Form(ws, std::move(hooks), &form);
        slot = w;
        w->show();
        (ws.menu.*item).Enabled = false;
    });
}

}  // namespace

// The Alpha command pairs TForm40 with Form40, the Beta command TForm88 with Form88, each with its
// own menu item.
void BindLevelWindowCommands(TMainForm& form) {
    auto* windows = new LevelWindows(&form);
    form.Bind("GaussianMOLevelsGraphicalViewer1", [&form, windows] {
        OpenLevelWindow<TForm40>(form, windows->Form40, &MenuState::GaussianMOLevelsGraphicalViewer1);
    });
    form.Bind("GAMESSGaussianMOLevelsGraphicalViewerBeta1", [&form, windows] {
        OpenLevelWindow<TForm88>(form, windows->Form88, &MenuState::GAMESSGaussianMOLevelsGraphicalViewerBeta1);
    });
}

}  // namespace vexel
