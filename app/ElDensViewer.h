#pragma once
// The "ElDens & ElPot Viewer" (TForm25) without its widgets: the isovalue and thickness of the
// chosen quantity (each quantity keeps its own texts), the isosurface of the density or the
// potential in the stick-with-surface model, the MSMS surface read back and the potential
// mapped onto it, and the resets of its closing. The window mirrors Controls.
#include <string>

#include "app/Workspace.h"
#include "platform/ControlModel.h"
#include "results/ViewerLaunchers.h"

namespace vexel {

class ElDensViewerForm {
public:
    // Opening steps 1 to 8 from the preset (MakeElDensViewerPreset): the window is then open.
    ElDensViewerForm(Workspace& ws, const ElDensViewerPreset& preset);
    ElDensViewerForm(const ElDensViewerForm&) = delete;
    ElDensViewerForm& operator=(const ElDensViewerForm&) = delete;

    // A cube load replaced the grids while the window is open: the choices follow the grids
    // now ready (opening steps 1, 2 and 5).
    void GridsReplaced();
    // The MSMS run window's call: the mapping button when a potential is ready.
    void EnableMapping();
    // The window closes by either route (its close box, or "Close" after its own resets).
    // Runs once.
    void FormClose();

    Workspace& ws;
    ControlModel Controls;
    int currPos1Den = 1000, currPos2Den = 10, currPos1Pot = 1000, currPos2Pot = 10;
    std::string currVal1Den = "0.1", currVal2Den = "0.01", currVal1Pot = "0.1", currVal2Pot = "0.01";
    bool Mapped = false;          // the isosurface controls stay disabled
    bool Closed = false;          // FormClose has run; the window goes
    bool CloseRequested = false;  // "Close" was pressed

private:
    void ChooseKinds(const ElDensViewerPreset& p);
    void ChooseDensity(bool density);
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void StickWithSurface();
    void ResetDisplay();
};

}  // namespace vexel
