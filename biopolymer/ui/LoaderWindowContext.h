#pragma once
// What the contacting-water, residue-sequence and drop-target loader windows are given: the
// workspace, the main window's way of running a step (menu mirrors up to date, an exception to
// the exception handler), its menu refresh, and the launcher's close step.
#include <functional>

#include "app/Workspace.h"

namespace vexel {

struct LoaderWindowContext {
    Workspace& ws;
    std::function<void(const std::function<void()>&)> RunStep;  // empty: the step runs as it is
    std::function<void()> MenuChanged;                          // after the window changed menu states
    std::function<void()> Closed;                               // run once when the window closes
};

}  // namespace vexel
