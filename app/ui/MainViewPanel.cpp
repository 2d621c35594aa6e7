#include "app/ui/MainViewPanel.h"

#include "app/Workspace.h"

namespace vexel {

MainViewPanel::MainViewPanel(Workspace& workspace, QWidget* parent) : QWidget(parent), workspace_(workspace) {}

void MainViewPanel::FormPaint() { update(); }

}  // namespace vexel
