#pragma once
// "Load Default Preferences ( DefaultVexel.ini )" without its windows.
#include "app/Workspace.h"

namespace vexel {

// The default set into the settings (LoadDefaultPreferences), the ball radii and the radii of the
// display model in use onto the atoms (the stick models, with or without a surface, keep their
// sticks), and the set's zoom into the view and its bar. The window layer then applies the
// lights, moves the main window and the Worksheet, and redraws. ws.ini must be open.
void LoadDefaultPreferences1Click(Workspace& ws);

}  // namespace vexel
