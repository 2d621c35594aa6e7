#pragma once
#include "model/ModelContext.h"

namespace vexel {

// Phase 5 of the structure builder: finds the hydrogen bonds of the model, fills the
// hydrogen-bond tables and their report, sets the zoom scroll bar and redraws.
void DetectHydrogenBonds(ModelContext& ctx);

// Saves the hydrogen-bond list through the shared save dialog.
void SaveHydrogenBondList(ModelContext& ctx);

// "Utilities" > "Dump" > "Hydrogen Bonds": saves the list while there is a model.
void DumpHydrogenBonds1Click(ModelContext& ctx);

}  // namespace vexel
