#pragma once
// What an edit routine works on: the model road's bundle (model, settings, menu marks, session,
// log, prompts, view) and the edit state. An EditContext is a ModelContext, so the edit routines
// hand it to Refresh and the other steps of the structure road as it is.
#include "edit/EditState.h"
#include "model/ModelContext.h"

namespace vexel {

struct EditContext : ModelContext {
    EditState& edit;
};

}  // namespace vexel
