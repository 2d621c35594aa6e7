#pragma once
// The main window's side of editing by clicks: the click on the view (its selection pass, the
// pick as an atom serial, the click dispatcher) and the hooks that tie the edit state to the
// model road and the view.
#include "app/Workspace.h"

namespace vexel {

// Start-up: every rebuild of the model ends a pending group edit; the measuring readouts see
// the PES scan point the view shows.
void InstallEditHooks(Workspace& ws);

// The pick of a selection-pass hit h (1-based name): the atom's serial while atoms are picked,
// the bond number while the FMO panel picks bonds, 0 for no hit or a name outside the model.
uint32_t PickFromHit(const Molecule& mol, bool pickAtoms, int h);

// TMainForm.FormClick: selection pass, pick, dispatcher.
void FormClick(Workspace& ws);

}  // namespace vexel
