#pragma once
// The MSMS sphere file "Vexel.xyzr" that the surface window's run reads, and what the "MSMS"
// menu item presets in that window.
#include <optional>
#include <string>

#include "model/Molecule.h"
#include "platform/Log.h"
#include "platform/StringList.h"
#include "settings/Settings.h"

namespace vexel {

// One "%8.3f   %8.3f   %8.3f   %5.2f" line (x, y, z, space-filling radius) per atom in atom
// order. Dummy atoms of TER records are no spheres of the molecule and are left out: nothing
// that reads MSMS's results refers to the atoms by their line.
TStringList MsmsSphereLines(const Molecule& mol);

// Writes MsmsBase/"Vexel.xyzr" (LF in the Linux-WINE mode, else CR LF); a missing folder or a
// file that cannot be written is reported on the Worksheet and false returned.
bool MakeMsmsInput(const Molecule& mol, const Settings& settings, Log& log);

// The controls of "Molecular Surface Calculation Options" as the menu item presets them.
struct MsmsWindowPresets {
    int ScrollBar1Position = 0;  // dot density
    std::string Edit1;
    int ScrollBar2Position = 0;  // probe radius times 100
    std::string Edit2;
    int Height = 355;            // the probe-atom controls of the lower half show
};

// Nothing without a loaded model. A density or radius that is not a number leaves its scroll
// bar at the position of the default ("30", "1.5").
std::optional<MsmsWindowPresets> Msms1Presets(const Molecule& mol, const Settings& settings);

}  // namespace vexel
