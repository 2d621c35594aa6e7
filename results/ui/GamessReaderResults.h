#pragma once
// What the GAMESS readers leave for the window layer: the folder of the next GAMESS dialog (a
// setting) and the dipole arrow of the view.
#include "app/Workspace.h"

namespace vexel {

void TakeReaderResults(Workspace& ws);

// The dipole arrow of a reader into the view, which draws it while DipoleReady.
void CopyDipoleToView(const DipoleMoment& d, ViewState& v);

}  // namespace vexel
