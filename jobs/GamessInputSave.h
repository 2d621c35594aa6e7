#pragma once
// "Save As Gamess Input": the input of the options window under a name the user picks, from the
// File menu ("GAMESS Input ( *.inp )") or the window's button. The text is the writer's, with
// the differences of this command: the run-type flags stay, "GAMESS(US)" in the header, $IRC
// by RUNTYP, no ISTSYM in $DET, unrecognised atoms left out, the frozen atoms read from the
// IFREEZ memo, and a Firefly input always with CR LF.
#include "jobs/GamessOptions.h"

namespace vexel {

// The menu item's command. Returns whether a file was written.
bool SaveAsGamessInput(GamessOptions& f);

// The window's button: the command when the model has atoms and the base name is given;
// "Please specify the base file name." when it is not.
void Button8Click(GamessOptions& f);

}  // namespace vexel
