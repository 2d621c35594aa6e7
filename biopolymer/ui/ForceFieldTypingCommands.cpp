// "Tools" > "Advanced Tools": "TINKER-MM Input File Maker" and "Gaussian/AMBER Utility". Each
// item opens its window once and is enabled again when the window closes.
#include <QObject>
#include <QPointer>

#include <string>

#include "app/Workspace.h"
#include "app/ui/CommandGroups.h"
#include "app/ui/MainForm.h"
#include "biopolymer/ui/ForceFieldTypingWindows.h"

namespace vexel {

namespace {

// QPointer turns null by itself when its window is destroyed, so a slot never points at a deleted
// window. The holder is a child of the main form, which frees it.
class TypingWindows : public QObject {
public:
    explicit TypingWindows(QObject* parent) : QObject(parent) {}
    QPointer<TForm60> Form60;
    QPointer<TForm143> Form143;
};

void SetItemEnabled(TMainForm& form, const std::string& name, bool enabled) {
    form.workspace().menuItems[name].Enabled = enabled;
    form.MenuChanged();
}

template <class W>
void Launch(TMainForm& form, QPointer<W>& slot, const char* item) {
    // The slot is null before the first launch and again once the closed window has been deleted;
    // only then is a new window made.
    if (slot) {
        slot->raise();
        slot->activateWindow();
        return;
    }
    // Both callbacks refer to the form, and the second keeps the item pointer itself, so the name
    // must outlive the window, as the string literals passed below do.
    ToolWindowContext ctx{form.workspace(), [&form] { form.MenuChanged(); },
                          [&form, item] { SetItemEnabled(form, item, true); }};
    W* w = new W(std::move(ctx), [&form](const std::function<void()>& step) { form.RunStep(step); }, &form);
    slot = w;
    w->show();
    SetItemEnabled(form, item, false);
}

}  // namespace

void BindForceFieldTypingCommands(TMainForm& form) {
    auto* windows = new TypingWindows(&form);
    form.Bind("AMBERInputFileMaker1", [&form, windows] { Launch(form, windows->Form60, "AMBERInputFileMaker1"); });
    form.Bind("GaussianAMBERUtility1", [&form, windows] { Launch(form, windows->Form143, "GaussianAMBERUtility1"); });
}

}  // namespace vexel
