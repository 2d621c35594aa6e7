// Tools > "NMR Shielding Tensor" > "WinGamess" and "Gaussian", Tools > Viewers > "NMR Data
// Viewer", and Calculations > "Van der Waals Volume".
#include "app/ui/CommandGroups.h"
#include "app/ui/MainForm.h"
#include "results/GamessNmrReader.h"
#include "results/GaussianNmrReader.h"
#include "results/VdwVolume.h"
#include "results/ui/NmrDataViewerWindow.h"

namespace vexel {

void BindNmrCommands(TMainForm& form) {
    Workspace& ws = form.workspace();
    form.Bind("LoadWinGamessOutputforGIAOChemicalShiftShieldingTensor1", [&form, &ws] {
        form.RunStep([&ws] {
            ws.results.gamess.CurrDirGamess.clear();
            ResultsContext rc = ws.ResultsCtx();
            LoadGamessNmr(rc);
            // The folder of the next GAMESS dialog is a setting the window layer keeps.
            if (!ws.results.gamess.CurrDirGamess.empty()) ws.settings.CurrDirGamess = ws.results.gamess.CurrDirGamess;
        });
    });
    form.Bind("LoadGaussianOutputforNMRShieldingTensor1", [&form, &ws] {
        form.RunStep([&ws] {
            ResultsContext rc = ws.ResultsCtx();
            LoadGaussianNmr(rc);
        });
    });
    form.Bind("NMRDataViewer1", [&form, &ws] {
        NmrViewerPreset preset;
        bool opened = false;
        form.RunStep([&] {
            ResultsContext rc = ws.ResultsCtx();
            preset = OpenNmrViewer(rc);
            opened = true;
        });
        if (!opened) return;
        auto* w = new TForm53(form, preset);
        w->show();
        form.MenuChanged();
    });
    form.Bind("VanderWaalsVolume1", [&form] { form.RunModelStep([](ModelContext& ctx) { ComputeVdwVolume(ctx); }); });
}

}  // namespace vexel
