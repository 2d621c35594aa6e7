#pragma once
// "Molecular Surface Calculation Options" (TForm14) without its widgets: the dot density, probe
// radius, expansion and translation bars, and "Start Calculation", which runs MSMS through the
// job runner and reads the surface back. The window mirrors Controls and closes when Closed.
#include <functional>

#include "app/Workspace.h"
#include "platform/ControlModel.h"

namespace vexel {

class MsmsCalculationForm {
public:
    // TMainForm.Msms1Click and TForm14.FormCreate; the menu item "MSMS" is locked.
    explicit MsmsCalculationForm(Workspace& ws);
    MsmsCalculationForm(const MsmsCalculationForm&) = delete;
    MsmsCalculationForm& operator=(const MsmsCalculationForm&) = delete;

    void Button1Click();  // "Start Calculation"
    void Button2Click();  // "Close"
    // Any closing: "MSMS" enabled again. Runs once; refused (false) while the run is under way.
    bool FormClose();

    Workspace& ws;
    ControlModel Controls;
    std::function<void()> WhileWaiting;  // the window keeps working during the run
    std::function<void()> ShowState;     // the window shows the controls before the run
    bool Running = false;
    bool Closed = false;
};

// The "MSMS" menu item's opening test (a loaded model).
bool CanOpenMsmsWindow(const Workspace& ws);

}  // namespace vexel
