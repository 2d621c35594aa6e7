// File > "Load New GAMESS" > the output, the punch file for normal modes and the Firefly relaxed
// scan, and the GAMESS reader of the opening by extension (command line, dropped files).
#include "app/ui/CommandGroups.h"

#include "app/ui/MainForm.h"
#include "model/PendingLoad.h"
#include "results/GamessOutputLoader.h"
#include "results/GamessScanReaders.h"
#include "results/PunchNormalModes.h"
#include "results/ui/GamessReaderResults.h"

namespace vexel {

namespace {

std::function<void()> Reader(Workspace& ws, void (*read)(ResultsContext&)) {
    return [&ws, read] {
        ResultsContext rc = ws.ResultsCtx();
        read(rc);
        TakeReaderResults(ws);
    };
}

}  // namespace

void BindGamessOutputCommands(TMainForm& form) {
    Workspace& ws = form.workspace();
    ws.session.LoadGAMESS = Reader(ws, LoadGAMESS);
    auto command = [&form, &ws](void (*read)(ResultsContext&)) {
        return [&form, &ws, read] { form.RunStep(Reader(ws, read)); };
    };
    form.Bind("LoadNewGamessOutput", command(LoadNewGamessOutputClick));
    form.Bind("LoadNewGAMESSPunch", command(LoadNewGAMESSPunchClick));
    // The scan road leaves the folder of the GAMESS dialogs: the folder an earlier read left
    // behind is not taken over after it.
    form.Bind("LoadNewPCGAMESSOutputoutforPESScan1", [&form, &ws] {
        form.RunStep([&ws] {
            ResultsContext rc = ws.ResultsCtx();
            // A refused scan leaves the folder as it was.
            PendingLoad load(rc.model);
            load.Keep(rc.results);
            ws.results.gamess.CurrDirGamess.clear();
            LoadNewPCGAMESSOutputoutforPESScan1Click(rc);
            if (!load.Refused()) TakeReaderResults(ws);
        });
    });
}

void TakeReaderResults(Workspace& ws) {
    GamessResults& g = ws.results.gamess;
    if (!g.CurrDirGamess.empty()) ws.settings.CurrDirGamess = g.CurrDirGamess;
    if (ws.session.DipoleReady) CopyDipoleToView(g.Dipole, ws.viewState);
}

void CopyDipoleToView(const DipoleMoment& d, ViewState& v) {
    v.DipoleOriginX = d.OriginX;
    v.DipoleOriginY = d.OriginY;
    v.DipoleOriginZ = d.OriginZ;
    v.DipoleX = d.X;
    v.DipoleY = d.Y;
    v.DipoleZ = d.Z;
    v.DipoleLength = d.Length;
    v.DipoleTheta = d.Theta;
    v.DipolePhi = d.Phi;
    v.DipoleEndX = d.EndX;
    v.DipoleEndY = d.EndY;
    v.DipoleEndZ = d.EndZ;
}

}  // namespace vexel
