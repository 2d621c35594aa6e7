#pragma once
// What the MOPAC output reader keeps between loads: the lines of the output, the generation of
// the program that wrote it, the coordinates read, the charge and the atom-name verdict of the
// eigenvector readers, and the dipole moment for the window layer.
#include <cstdint>
#include <vector>

#include "platform/StringList.h"
#include "results/DipoleMoment.h"

namespace vexel {

struct MopacResults {
    // Every line of the MOPAC output loaded last, in file order, CR stripped; kept until the
    // next MOPAC load (the eigenvector readers and the normal-mode reader read it).
    TStringList MopacOutLines;
    // The output names MOPAC2007 or a later MOPAC in its first 17 lines.
    bool Mopac2007OrLater = false;
    int32_t MopacCharge = 0;             // the net charge read by the eigenvector readers
    bool MopacUnrecognizedAtom = false;  // the last electron count met a symbol outside the table
    // The coordinates of the geometry block, Angstrom, at the precision printed.
    std::vector<double> MopacX, MopacY, MopacZ;
    // Valid while SessionState::DipoleReady; the origin stays at 0 for MOPAC outputs.
    DipoleMoment Dipole;
    // Whether the last load replaced the model (the window layer then takes the dipole).
    bool ModelBuilt = false;
    bool operator==(const MopacResults&) const = default;
};

}  // namespace vexel
