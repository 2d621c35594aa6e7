#pragma once
// The click handler of the main view after its selection pass: the pick, an atom number, goes
// in a fixed order to every consumer active at that moment (the picks of other tools, the
// selected-atom line, the multi-atom selection of the measuring and group modes, the one-atom
// edit of the checked mode). A small state machine over SelectedAtom1 to SelectedAtom4, driven
// by atom numbers, so a test can click through every mode without a view.
#include <cstdint>

#include "edit/EditContext.h"

namespace vexel {

// The pick of a click, as the selection pass left it: an atom serial (0 for nothing) while the
// FMO panel picks atoms (pickAtoms, FPPickAtoms), a bond number while it picks bonds.
void DispatchClick(EditContext& ctx, uint32_t pickedItem, bool pickAtoms);
// The same for an atom pick.
void DispatchClick(EditContext& ctx, uint32_t pickedItem);

// The stages of the multi-atom modes (one click each) and the one-atom edit, for callers that
// feed picks themselves.
void TwoAtomStage(EditContext& ctx, int32_t p);
void ThreeAtomStage(EditContext& ctx, int32_t p);
void FourAtomStage(EditContext& ctx, int32_t p);
void OneAtomStage(EditContext& ctx, int32_t p);

}  // namespace vexel
