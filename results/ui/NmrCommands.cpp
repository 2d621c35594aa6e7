// Tools > "NMR Shielding Tensor" > "WinGamess" and "Gaussian", Tools > Viewers > "NMR Data
// Viewer", and Calculations > "Van der Waals Volume".
#include "app/ui/CommandGroups.h"

#include <QObject>
#include <QPointer>

#include "app/ui/MainForm.h"
#include "model/PendingLoad.h"
#include "results/GamessNmrReader.h"
#include "results/GaussianNmrReader.h"
#include "results/VdwVolume.h"
#include "results/ui/NmrDataViewerWindow.h"

namespace vexel {

namespace {

// The open viewer, owned by the main window; null when none is open.
class NmrWindows : public QObject {
public:
    explicit NmrWindows(QObject* parent) : QObject(parent) {}
    QPointer<TForm53> Form53;
};

}  // namespace

void BindNmrCommands(TMainForm& form) {
    Workspace& ws = form.workspace();
    auto* windows = new NmrWindows(&form);
    // The viewer's lists and its "Save As" are the replaced molecule's: it closes, the two
    // readers' items come back, and the viewer's item waits for shieldings of the new model.
    ws.session.DropPreviousModelResults = [windows, &ws, previous = ws.session.DropPreviousModelResults] {
        if (previous) previous();
        if (!windows->Form53) return;
        CloseNmrViewer(ws.menu);
        ws.menu.NMRDataViewer1.Enabled = false;
        windows->Form53->CloseForNewModel();
    };
    form.Bind("LoadWinGamessOutputforGIAOChemicalShiftShieldingTensor1", [&form, &ws] {
        form.RunStep([&ws] {
            ResultsContext rc = ws.ResultsCtx();
            // The folder an earlier read left behind is no answer of this one; a refused load
            // leaves it as it was.
            PendingLoad load(rc.model);
            load.Keep(rc.results);
            ws.results.gamess.CurrDirGamess.clear();
            LoadGamessNmr(rc);
            // The folder of the next GAMESS dialog is a setting the window layer keeps.
            if (!load.Refused() && !ws.results.gamess.CurrDirGamess.empty())
                ws.settings.CurrDirGamess = ws.results.gamess.CurrDirGamess;
        });
    });
    form.Bind("LoadGaussianOutputforNMRShieldingTensor1", [&form, &ws] {
        form.RunStep([&ws] {
            ResultsContext rc = ws.ResultsCtx();
            LoadGaussianNmr(rc);
        });
    });
    form.Bind("NMRDataViewer1", [&form, &ws, windows] {
        NmrViewerPreset preset;
        bool opened = false;
        form.RunStep([&] {
            ResultsContext rc = ws.ResultsCtx();
            preset = OpenNmrViewer(rc);
            opened = true;
        });
        if (!opened) return;
        auto* w = new TForm53(form, preset);
        windows->Form53 = w;
        w->show();
        form.MenuChanged();
    });
    form.Bind("VanderWaalsVolume1", [&form] { form.RunModelStep([](ModelContext& ctx) { ComputeVdwVolume(ctx); }); });
}

}  // namespace vexel
