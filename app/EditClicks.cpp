/*
 * Turns a click on the view into an edit by running a selection pass, translating its hit into a
 * pick and handing that to the dispatcher, and installs hooks that hold the workspace by
 * reference.
 */
#include "app/EditClicks.h"

#include "edit/ClickDispatcher.h"
#include "edit/EditCycle.h"

namespace vexel {

void InstallEditHooks(Workspace& ws) {
    ws.session.ModelRebuilt = [&ws] {
        if (!ws.prompts) return;
        EditContext ctx = ws.EditCtx();
        DropPendingGroup(ctx);
    };
    ws.edit.windows.ShownPesPoint = [&ws] {
        const ViewState& v = ws.viewState;
        ShownPoint point;
        if (!v.PESViewerOn || v.PESPointIndex < 0) return point;
        const size_t k = static_cast<size_t>(v.PESPointIndex);
        if (k >= v.PESGeomX.size() || k >= v.PESGeomY.size() || k >= v.PESGeomZ.size()) return point;
        // The point borrows addresses inside these arrays, so it goes stale once they are resized
        // or replaced.
        point.X = &v.PESGeomX[k];
        point.Y = &v.PESGeomY[k];
        point.Z = &v.PESGeomZ[k];
        return point;
    };
}

uint32_t PickFromHit(const Molecule& mol, bool pickAtoms, int h) {
    if (h <= 0) return 0;
    if (!pickAtoms) return static_cast<uint32_t>(h);
    // Hit 3 reads AtomSerial[2], whose serial need not be 3.
    const size_t i = static_cast<size_t>(h - 1);
    if (i >= mol.AtomSerial.size() || mol.AtomSerial[i] <= 0) return 0;
    return static_cast<uint32_t>(mol.AtomSerial[i]);
}

void FormClick(Workspace& ws) {
    // The model is not edited under a run that will replace or read it.
    if (ws.session.SymmetrizerRunning || ws.gamess.JobRunning || ws.session.MOEngineRunning || ws.session.TinkerRunning)
        return;
    ViewState& v = ws.viewState;
    // PickPass is on for the hit test only. A hit of 0 is still dispatched, as an empty pick.
    v.PickPass = true;
    const int h = ws.GetSelectBufferHit ? ws.GetSelectBufferHit() : 0;
    v.PickPass = false;
    EditContext ctx = ws.EditCtx();
    DispatchClick(ctx, PickFromHit(ws.mol, v.FPPickAtoms, h), v.FPPickAtoms);
}

}  // namespace vexel
