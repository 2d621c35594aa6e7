#pragma once
// Services of the editing, job and FMO parts of the program that every load calls. Each does
// the least its callers here rely on; the parts that own them take them over when they arrive.
#include "model/ModelContext.h"

namespace vexel {

// Reports the first pair of atoms (lowest first atom, then lowest second) closer than
// NearMissLength, neither of them a dummy atom "Du", and the first hydrogen with two bonds.
// Searches a grid of cells, so its cost grows with the number of atoms.
void CheckInteratomicDistance(ModelContext& ctx);
void CheckInteratomicDistance(const Molecule& mol, const Settings& settings, SessionState& session, Log& log);

// Ends every edit mode: unchecks the 22 edit-mode items (User Defined Substituent not while a
// substituent is being placed), clears the Edit Tool Box's selection and EditModeOn. The
// measuring items, the picked atoms and the enabled states stay.
void ResetEditButtons(ModelContext& ctx);

// Refreshes the menu items that depend on the outside programs and on a loaded model, through
// the session's hook (the job area's check); without one, "Invoke Molekel" alone.
void CheckExternalPrograms(ModelContext& ctx);

// Closes the local-structure viewers before a new model replaces the old one.
void CloseLSV(ModelContext& ctx);

// The radius of every atom in the stick and the space-filling display.
void SetStickRadii(ModelContext& ctx);
void SetCPKRadii(ModelContext& ctx);

// Drops what earlier calculations left for the old model (step 10 of the load ending).
void ResetEarlierResults(ModelContext& ctx);

}  // namespace vexel
