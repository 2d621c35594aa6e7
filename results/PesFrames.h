#pragma once
// The frames of a relaxed PES scan: the point files "PES_<n>.pdb" that the scan reader wrote
// into the current folder, read back into per-point coordinates with every bond of the model
// measured at every point, for the PES Scan Data Viewer.
#include <vector>

#include "model/ModelContext.h"

namespace vexel {

// Reads PesPointCount point files for the current model into X, Y, Z ([point][atom]) and the
// session's PesBondLength and PesBondAngles, then enables "PES Scan Data Viewer". Every file
// must exist and hold exactly MaxAtmNum atom lines before them; otherwise no frame is kept
// (the arrays are emptied, the viewer item disabled), the Worksheet says which file failed and
// false is returned.
bool ParsePES_PDB(ModelContext& ctx, std::vector<std::vector<double>>& X, std::vector<std::vector<double>>& Y,
                  std::vector<std::vector<double>>& Z);

}  // namespace vexel
