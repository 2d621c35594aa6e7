// "Calculations > MOPAC2016", "UTChem" and "Gaussian Utilities": one window of each at a time; the
// item stays disabled while its window is open.
#include "app/ui/CommandGroups.h"

#include <QApplication>
#include <QObject>
#include <QPointer>

#include "app/ui/MainForm.h"
#include "jobs/ui/GaussianUtilitiesWindow.h"
#include "jobs/ui/MopacInputWindow.h"
#include "jobs/ui/UTChemInputWindow.h"
#include "model/LoadServices.h"

namespace vexel {

namespace {

// Each slot is a QPointer, which Qt clears when the window is deleted. A non-null slot therefore
// means the window still exists, and the open functions need no separate flag to keep to one
// window of each kind.
class JobWindows : public QObject {
public:
    explicit JobWindows(QObject* parent) : QObject(parent) {}
    QPointer<TForm61> Form61;
    QPointer<TForm54> Form54;
    QPointer<TForm37> Form37;
};

// Takes locked, not enabled, so true greys the item. MenuChanged comes last because the main
// window must see the flags already written.
void Lock(TMainForm& form, const std::string& item, bool locked) {
    Workspace& ws = form.workspace();
    ws.menuItems[item].Enabled = !locked;
    // "UTChem" has a mirror that follows the loaded model; the lock goes there too.
    if (item == "UTChem1") ws.menu.UTChem1.Enabled = !locked;
    form.MenuChanged();
}

// Builds the two callbacks a job window gets: one runs a step through the main window, the other
// gives the menu item back. item is kept as a bare pointer, so it must point to text that outlives
// the window; the callers pass string literals.
JobWindowContext Context(TMainForm& form, const char* item) {
    return JobWindowContext{[&form](const std::function<void()>& step) { form.RunStep(step); },
                            [&form, item] { Lock(form, item, false); }};
}

void OpenMopac(TMainForm& form, JobWindows& windows) {
    // A second request brings the existing window forward and returns before a new core is built,
    // so what was typed there is kept.
    if (windows.Form61) {
        windows.Form61->raise();
        return;
    }
    Workspace& ws = form.workspace();
    form.RunStep([&] {
        ViewState& v = ws.viewState;
        // The members are filled by position, so this list must follow the field order of
        // MopacInputEnv; a swap of two neighbours of the same type would still compile.
        MopacInputEnv env{ws.mol,         ws.settings,        ws.session,          ws.menu,
                          ws.log,         *ws.prompts,        ws.view,             ws.drives.MOPACDrive,
                          v.ShowAtomNumber, v.ShowAtomNumber1, v.ZMatrixCellSelected, v.ZMatSelAtom,
                          // The one job mark that the main window's menu, drop and close guards read.
                          &ws.gamess.JobRunning};
        // The waiting callback runs while events are being processed, and those events may delete
        // the window or its holder. Both are therefore tested again on each call: the holder
        // through this guarded pointer, the window through its own slot.
        QPointer<JobWindows> owner(&windows);
        env.WhileWaiting = [owner] {
            if (owner && owner->Form61) owner->Form61->SyncAll();
            QApplication::processEvents();
        };
        auto* w = new TForm61(std::make_unique<MopacInputForm>(env), Context(form, "MOPAC"), &form);
        windows.Form61 = w;
        w->show();
    });
    Lock(form, "MOPAC", true);
}

void OpenUTChem(TMainForm& form, JobWindows& windows) {
    if (windows.Form54) {
        windows.Form54->raise();
        return;
    }
    Workspace& ws = form.workspace();
    form.RunStep([&] {
        UTChemInputEnv env{ws.mol, ws.settings, ws.session, ws.results.utchem, ws.log, *ws.prompts};
        // The model context is made afresh on each call, so the check works on the workspace as it
        // is then and not as it was when the window opened.
        env.CheckInteratomicDistance = [&ws] {
            ModelContext ctx = ws.Context();
            CheckInteratomicDistance(ctx);
        };
        auto* w = new TForm54(std::make_unique<UTChemInputForm>(env), Context(form, "UTChem1"), &form);
        windows.Form54 = w;
        w->show();
    });
    Lock(form, "UTChem1", true);
}

void OpenGaussianUtilities(TMainForm& form, JobWindows& windows) {
    if (windows.Form37) {
        windows.Form37->raise();
        return;
    }
    Workspace& ws = form.workspace();
    form.RunStep([&] {
        GaussianUtilitiesEnv env{ws.settings, ws.session, ws.log, *ws.prompts};
        auto* w = new TForm37(std::make_unique<GaussianUtilitiesForm>(env), Context(form, "GaussianUtilities1"), &form);
        windows.Form37 = w;
        w->show();
    });
    Lock(form, "GaussianUtilities1", true);
}

}  // namespace

void BindMopacUTChemCommands(TMainForm& form) {
    // The holder is a child of the main window, so Qt frees it with that window. That is why the
    // handlers below can keep a plain pointer to it.
    auto* windows = new JobWindows(&form);
    form.Bind("MOPAC", [&form, windows] { OpenMopac(form, *windows); });
    form.Bind("UTChem1", [&form, windows] { OpenUTChem(form, *windows); });
    form.Bind("GaussianUtilities1", [&form, windows] { OpenGaussianUtilities(form, *windows); });
}

}  // namespace vexel
