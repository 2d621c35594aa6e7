#pragma once
// What a small tool or information window of the main view is given: the workspace, the main
// window's menu refresh, and the launcher's close step (which enables its menu item again).
#include <functional>

#include "app/Workspace.h"

namespace vexel {

struct ToolWindowContext {
    Workspace& ws;
    std::function<void()> MenuChanged;  // after the window changed menu states
    std::function<void()> Closed;       // run once when the window closes
};

}  // namespace vexel
