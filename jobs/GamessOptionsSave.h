#pragma once
// "Save Options" (Button3): the texts of the window's controls into "Vexel.ini" and the settings.
#include "jobs/GamessOptions.h"
#include "settings/GamessOptionsFile.h"

namespace vexel {

// What the controls hold now, for the keys of [GamessOptions].
SavedGamessOptions ReadSavedGamessOptions(const ControlModel& controls);

// A failed write throws (the window layer reports it); the keys written before it stay.
void Button3Click(GamessOptions& f);

}  // namespace vexel
