#pragma once
// The structure checks of Utilities > Find: every pair of atoms closer than NearMissLength,
// every atom without a bond, every hydrogen bonded to two or more atoms. The automatic check
// after a load (CheckInteratomicDistance) is in the model, which calls it.
#include <cstddef>

#include "edit/EditContext.h"

namespace vexel {

// At most this many pairs are listed: a model with thousands of atoms at one point (coordinates
// lost by a converter) would otherwise fill the Worksheet with millions of lines.
inline constexpr size_t kMaxListedClosePairs = 100000;

void SmallInteratomicDistance1Click(EditContext& ctx);
void FindIsolatedAtom1Click(EditContext& ctx);
void Hatomwhichhastwobonds1Click(EditContext& ctx);

}  // namespace vexel
