#pragma once
// The Add Hydrogen edit: one new hydrogen, bonded to the picked atom and placed by the number
// of its neighbours, as the last atom of a rewritten structure.
#include <cstdint>

#include "edit/EditContext.h"

namespace vexel {

// Adds a hydrogen to atom a ("Undo -- Add Hydrogen"). Its callers check that a is not a
// hydrogen and has fewer than eight bonds; a serial outside 1 to MaxAtmNum does nothing.
void AddHydrogenToAtom(EditContext& ctx, int32_t a);

}  // namespace vexel
