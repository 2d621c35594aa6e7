// The MOPAC output reader of the main menu, of the opening by extension (command line, dropped
// files) and of the MOPAC job window, and the reaction-path reader.
#include "app/ui/CommandGroups.h"

#include "app/ui/MainForm.h"
#include "model/PendingLoad.h"
#include "results/MopacOutputReader.h"
#include "results/ui/GamessReaderResults.h"

namespace vexel {

void TakeMopacResults(Workspace& ws) {
    const MopacResults& m = ws.results.mopac;
    if (m.ModelBuilt) CopyDipoleToView(ws.session.DipoleReady ? m.Dipole : DipoleMoment{}, ws.viewState);
}

void BindMopacOutputCommands(TMainForm& form) {
    Workspace& ws = form.workspace();
    // Every caller sets CurrentFileName (and the job window MopacJobLaunched) first.
    ws.session.LoadMopacOptimizedGeometry = [&ws] {
        ResultsContext rc = ws.ResultsCtx();
        // The view takes the dipole of a taken output only: a refused one leaves the view as the
        // kept model has it.
        PendingLoad load(rc.model);
        LoadMopacOptimizedGeometry(rc);
        if (!load.Refused()) TakeMopacResults(ws);
    };
    ws.results.hooks.LoadMopacReactionPath = [&ws] {
        ResultsContext rc = ws.ResultsCtx();
        LoadMopacReactionPath(rc);
    };
}

}  // namespace vexel
