#pragma once
// The menu items that follow the installed outside programs and the loaded model, and the drive
// of each program folder for the Windows batch files. Every reader that puts a new model in
// place ends with it.
#include <cstdint>

#include "settings/MenuState.h"
#include "settings/ProgramLocations.h"
#include "settings/Settings.h"

namespace vexel {

// "TINKER-MM3" and "MSMS" are disabled when their programs are missing and enabled when they
// are there and the model has atoms (left as they were without atoms); "Invoke Molekel" and
// "UTChem" are disabled without atoms, else Molekel enabled and UTChem enabled only in the
// Linux-WINE mode. The Firefly and GAMESS (US) items are not touched: their window checks its
// executable when it opens.
void CheckExternalPrograms(const Settings& settings, int32_t atomCount, MenuState& menu, ProgramMenuItems& programMenu,
                           ProgramDrives& drives, const FileProbe& probe = FileProbe::Disk());

}  // namespace vexel
