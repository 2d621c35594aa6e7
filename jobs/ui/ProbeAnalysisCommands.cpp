// "Calculations > MSMS", "Calculations > Firefly NBO/NEDA/PAA", the Gaussian Input window's
// "NBO / PAA", and "Tools > Gaussian NBO/PAA Visualizer" and "Firefly NEDA/PAA Visualizer".
#include "app/ui/CommandGroups.h"

#include <QObject>
#include <QPointer>

#include "app/ui/MainForm.h"
#include "jobs/ui/GaussianInputWindow.h"
#include "jobs/ui/MsmsCalculationWindow.h"
#include "jobs/ui/ProbeAnalysisWindow.h"
#include "jobs/ui/ProbeVisualiserWindows.h"

namespace vexel {

namespace {

// The open windows, owned by the main window; "Scale Color" lives as long as the main window.
class ProbeWindows : public QObject {
public:
    // The colour rules in scale are a member, ready before the body runs, because Form147 keeps a
    // reference to them. The colour window is made once and hidden, to be lent to each visualiser
    // that opens.
    ProbeWindows(TMainForm& form) : QObject(&form), scale(form.workspace()) {
        Form147 = new TForm147(form, scale);
        Form147->hide();
    }
    QPointer<TForm14> Form14;
    QPointer<TForm145> Form145;
    QPointer<TForm144> Form144;
    QPointer<TForm146> Form146;
    ScaleColorForm scale;
    TForm147* Form147 = nullptr;
};

ProbeWindows* Windows(TMainForm& form) { return form.findChild<ProbeWindows*>(QString(), Qt::FindDirectChildrenOnly); }

void Msms1Click(TMainForm& form, ProbeWindows& w) {
    if (w.Form14) {
        w.Form14->raise();
        return;
    }
    // Asked before anything is built, so a refusal leaves the workspace and the menu as they were.
    if (!CanOpenMsmsWindow(form.workspace())) return;
    form.RunStep([&] {
        w.Form14 = new TForm14(form);
        w.Form14->show();
    });
    form.MenuChanged();
}

// Returns true only when this call created the window. A raised window and a refusal both give
// false, so a caller does not disable its menu item for a window it did not open.
bool OpenProbeWindow(TMainForm& form, ProbeWindows& w, ProbeAnalysisEnv env) {
    if (w.Form145) {
        w.Form145->raise();
        return false;
    }
    Workspace& ws = form.workspace();
    bool opened = false;
    form.RunStep([&] {
        // This return leaves only the step, not the function; opened then stays false and reports
        // the refusal.
        if (!ProbeAnalysisForm::CanOpen(ws, env.IsGaussian_NBO)) return;
        w.Form145 = new TForm145(form, std::move(env));
        w.Form145->show();
        opened = true;
    });
    return opened;
}

void NEDAPAA1Click(TMainForm& form, ProbeWindows& w) {
    Workspace& ws = form.workspace();
    ProbeAnalysisEnv env;
    env.IsGaussian_NBO = false;
    // The window does not know which control opened it, so each opener supplies its own way to be
    // enabled again: here the menu item, in the Gaussian case a button.
    env.ReenableOpener = [&ws] { ws.menuItems["NEDAPAA1"].Enabled = true; };
    // The item is disabled only for a newly opened window. Disabling it after a refusal would
    // leave it grey with no window to bring it back.
    if (OpenProbeWindow(form, w, std::move(env))) ws.menuItems["NEDAPAA1"].Enabled = false;
    form.MenuChanged();
}

void NBOonSESUtilities1Click(TMainForm& form, ProbeWindows& w) {
    if (w.Form144) {
        w.Form144->raise();
        return;
    }
    form.RunStep([&] {
        w.Form144 = new TForm144(form);
        w.Form144->show();
    });
    form.MenuChanged();
}

void FireflyNEDAPAAUtility1Click(TMainForm& form, ProbeWindows& w) {
    if (w.Form146) {
        w.Form146->raise();
        return;
    }
    form.RunStep([&] {
        // The visualiser borrows the one colour window, so colour settings carry over from one
        // visualiser to the next.
        w.Form146 = new TForm146(form, *w.Form147);
        w.Form146->show();
    });
    form.MenuChanged();
}

}  // namespace

bool OpenGaussianProbeAnalysis(TMainForm& form, TForm36& gaussian) {
    ProbeWindows* w = Windows(form);
    if (!w) return false;
    ProbeAnalysisEnv env;
    env.IsGaussian_NBO = true;
    QPointer<TForm36> owner(&gaussian);
    // The lines are read from the memo when asked for, not copied now, so later edits in the
    // Gaussian window count. If that window has been closed, the list is empty.
    env.Link0Lines = [owner] {
        TStringList lines;
        if (owner) lines.Lines() = owner->Core().Controls["Memo1"].Items;
        return lines;
    };
    // The Gaussian window may be closed before the probe window, hence the guard. SyncAll is
    // needed because SetEnabled changes the core's control and the widget has to follow.
    env.ReenableOpener = [owner] {
        if (!owner) return;
        owner->Core().Controls.SetEnabled("Button13", true);
        owner->SyncAll();
    };
    return OpenProbeWindow(form, *w, std::move(env));
}

void CloseGaussianProbeAnalysis(TMainForm& form) {
    ProbeWindows* w = Windows(form);
    // The flag tells who opened the window: one opened from the Firefly menu item does not belong
    // to the Gaussian window and stays open.
    if (w && w->Form145 && w->Form145->Core().env.IsGaussian_NBO) w->Form145->close();
}

void BindProbeAnalysisCommands(TMainForm& form) {
    auto* w = new ProbeWindows(form);
    form.Bind("Msms1", [&form, w] { Msms1Click(form, *w); });
    form.Bind("NEDAPAA1", [&form, w] { NEDAPAA1Click(form, *w); });
    form.Bind("NBOonSESUtilities1", [&form, w] { NBOonSESUtilities1Click(form, *w); });
    form.Bind("FireflyNEDAPAAUtility1", [&form, w] { FireflyNEDAPAAUtility1Click(form, *w); });
}

}  // namespace vexel
