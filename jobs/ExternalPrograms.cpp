/*
 * Refreshes the program drives, then derives the menu items from the files the probe finds and
 * from the atom count. The test for a missing program comes first, so its item is disabled even
 * with a model loaded.
 */
#include "jobs/ExternalPrograms.h"

#include "settings/ProgramPaths.h"

namespace vexel {

void CheckExternalPrograms(const Settings& s, int32_t atoms, MenuState& menu, ProgramMenuItems& programMenu,
                           ProgramDrives& drives, const FileProbe& probe) {
    const bool model = atoms > 0;
    // 1, 3, 4: the drives of every program folder.
    SetProgramDrives(s, drives);
    // 2.
    if (!TinkerMM3Present(s, probe)) programMenu.Tinker1.Enabled = false;
    else if (model) programMenu.Tinker1.Enabled = true;
    // 3.
    if (!probe.FileExists(ProgramPath(s.MsmsBase, s.MsmsExeName))) programMenu.Msms1.Enabled = false;
    else if (model) programMenu.Msms1.Enabled = true;
    // 5.
    menu.InvokeMolekel1.Enabled = model;
    menu.UTChem1.Enabled = model && s.Linux;
}

}  // namespace vexel
