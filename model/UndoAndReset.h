#pragma once
#include "model/ModelContext.h"

namespace vexel {

// Rebuilds the model once from the one-level undo copy (the user-defined substituent's copy
// while "User Defined Substituent" is checked) and disables Undo.
void Undo1Click(ModelContext& ctx);

// Puts the menus and the dependent state into the shape that fits a newly loaded structure;
// step 8 of every load ending.
void ResetProperties(ModelContext& ctx);

// The Worksheet commands of the main menu.
void ShowWorksheetClick(ModelContext& ctx);
void EraseWorksheetClick(ModelContext& ctx);

}  // namespace vexel
