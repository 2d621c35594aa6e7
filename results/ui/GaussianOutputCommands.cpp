// File > "Load New Gaussian Output", the Gaussian reader of the opening by extension (command
// line, dropped files), the SIMOMM bulk model, the UTChem atom file, and the launchers of the
// normal-mode viewer and of the normal-mode and MOPAC readers, which are bound only once the
// window or reader they start is there.
#include "app/ui/CommandGroups.h"

#include "app/ui/MainForm.h"
#include "edit/EditModes.h"
#include "model/LoadServices.h"
#include "model/PendingLoad.h"
#include "results/GaussianNormalModes.h"
#include "results/GaussianOutputReader.h"
#include "results/MopacNormalModes.h"
#include "results/NormalModeLaunchers.h"
#include "results/SimommBulkModel.h"
#include "results/UTChemReader.h"
#include "results/ui/GamessReaderResults.h"

namespace vexel {

namespace {

// What the Gaussian reader leaves for the window layer: the folder of the next Gaussian dialog
// (a setting) and the dipole arrow of the view, which a new model always replaces.
void TakeGaussianResults(Workspace& ws) {
    GaussianResults& g = ws.results.gaussian;
    if (!g.CurrDirGaussian.empty()) ws.settings.CurrDirGaussian = g.CurrDirGaussian;
    if (!g.ModelBuilt) return;
    CopyDipoleToView(ws.session.DipoleReady ? g.Dipole : DipoleMoment{}, ws.viewState);
}

std::function<void()> GaussianReader(Workspace& ws, void (*read)(ResultsContext&)) {
    return [&ws, read] {
        ResultsContext rc = ws.ResultsCtx();
        // One load with the reader's own: a refused file leaves the folder and the view as they were.
        PendingLoad load(rc.model);
        load.Keep(ws.results);
        ws.results.gaussian.CurrDirGaussian.clear();
        read(rc);
        if (!load.Refused()) TakeGaussianResults(ws);
    };
}

}  // namespace

void BindGaussianOutputCommands(TMainForm& form) {
    Workspace& ws = form.workspace();
    ws.session.LoadGaussian = GaussianReader(ws, LoadGaussian);
    ws.results.hooks.LoadGaussianNormalModes = GaussianReader(ws, LoadGaussianNormalModes);
    ws.results.hooks.LoadMopacNormalModes = [&ws] {
        ResultsContext rc = ws.ResultsCtx();
        LoadMopacNormalModes(rc);
    };
    auto command = [&form, &ws](void (*read)(ResultsContext&)) {
        return [&form, &ws, read] {
            form.RunStep([&ws, read] {
                ResultsContext rc = ws.ResultsCtx();
                read(rc);
            });
        };
    };
    form.Bind("LoadNewGaussian", [&form, &ws] { form.RunStep(GaussianReader(ws, LoadNewGaussianClick)); });
    form.Bind("LoadUTChemOutputatom1", command(LoadUTChemOutputatom1Click));
    form.Bind("LoadNewWinGamessOutputoutforBulkModelinSIMOMMCalc1",
              command(LoadNewWinGamessOutputoutforBulkModelinSIMOMMCalc1Click));
    form.Bind("LoadMOPACOutputforReactionPath1", command(LoadMOPACOutputforReactionPath1Click));

    // The launchers whose window or reader comes with a later part stay disabled until then.
    ResultsHooks& hooks = ws.results.hooks;
    if (hooks.ShowForm21)
        form.Bind("NormalModeViewer1", [&form, &ws] {
            form.RunStep([&ws] {
                EditContext ectx = ws.EditCtx();
                ResetEditButtons(ectx);
                DisableEditButtons(ectx);
                ResultsContext rc = ws.ResultsCtx();
                OpenNormalModeViewer(rc);
            });
        });
    if (hooks.LoadGaussianNormalModes)
        form.Bind("GaussianNormalModeVibViewer1", command(GaussianNormalModeVibViewer1Click));
    if (hooks.LoadMopacNormalModes)
        form.Bind("LoadMOPACOutputforNormalModeVib1", command(LoadMOPACOutputforNormalModeVib1Click));
    if (ws.session.LoadMopacOptimizedGeometry)
        form.Bind("LoadMOPACOutputforOptimizedGeometry1", command(LoadMOPACOutputforOptimizedGeometry1Click));
}

}  // namespace vexel
