#pragma once
#include "model/ModelContext.h"

namespace vexel {

// Phase 5 of the structure builder: finds the hydrogen bonds of the model, fills the
// hydrogen-bond tables and their report, sets the zoom scroll bar and redraws.
void DetectHydrogenBonds(ModelContext& ctx);

// Saves the hydrogen-bond list through the shared save dialog.
void SaveHydrogenBondList(ModelContext& ctx);

}  // namespace vexel
