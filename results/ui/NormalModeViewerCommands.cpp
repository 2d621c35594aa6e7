// The normal-mode viewer's hooks: the readers and the "Nornal Mode Vib. Viewer" item open it
// with its preset, and a new load closes it.
#include <QObject>
#include <QPointer>

#include "app/ui/CommandGroups.h"
#include "app/ui/MainForm.h"
#include "results/ui/NormalModeViewerWindow.h"

namespace vexel {

namespace {

class NormalModeWindows : public QObject {
public:
    explicit NormalModeWindows(QObject* parent) : QObject(parent) {}
    QPointer<TForm21> Form21;
};

}  // namespace

void BindNormalModeViewerCommands(TMainForm& form) {
    Workspace& ws = form.workspace();
    auto* windows = new NormalModeWindows(&form);
    ws.results.hooks.ShowForm21 = [&form, windows](const NormalModeViewerPreset& preset) {
        if (windows->Form21) windows->Form21->close();
        auto* w = new TForm21(form, preset);
        windows->Form21 = w;
        w->show();
    };
    ws.results.hooks.CloseForm21 = [windows] {
        if (windows->Form21) windows->Form21->close();
    };
}

}  // namespace vexel
