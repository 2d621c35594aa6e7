#pragma once
#include "model/ModelContext.h"

namespace vexel {

// The end of every edit: extracts EditedPdbText, sizes the arrays and runs the structure
// builder again.
void Refresh(ModelContext& ctx);

}  // namespace vexel
