#pragma once
// Normal modes of a GAMESS or Firefly Hessian run: the punch file's mode block, and the menu
// reader "Punch ( *.pun/*.dat ) for Normal Mode Vibration" that builds the model from the
// punch (or from its output when the molecule has symmetry) and takes the IR and Raman
// intensities from the matching output.
#include <string>

#include "results/ResultsContext.h"

namespace vexel {

// The normal-mode block of a punch file for n atoms (the lines between "START OF NORMAL
// MODES" and "END OF NORMAL MODES"): its length is checked first (1 + ceil(n/5) + 3n(n+1)
// lines), then every field is converted, and only then is vib filled (VibFreq, VibDispX/Y/Z,
// VibExcludesRotTrans cleared). Otherwise vib is left as it was, problem says why and false
// is returned.
bool ReadNormalModeBlock(const TStringList& punch, int n, VibrationData& vib, std::string& problem);

// The punch reader of a finished job or of the menu reader: reads the punch file into
// PunchLines and, for a Hessian run or a punch from a file, its normal modes for the model's
// atoms; then the viewer menu items. A punch that cannot be read or whose block does not fit
// is reported and changes nothing. True when the modes were read.
bool ParseGamessPunch(ResultsContext& rc, const std::string& punchPath, bool hessianRun);

// Appends the all-atom lines of an output (below its "COORDINATES (BOHR)" heading) to
// FileBuffer; nothing when the file is missing.
void ExtractAllAtoms(ResultsContext& rc, const std::string& outputPath);

// Reads the output that belongs to a punch file into GamessOutLines and its IR intensities
// and Raman activities into the vibration data; asks for the file when it is missing. False
// when no output was read.
bool LoadCorrespondOutFile(ResultsContext& rc, const std::string& outputPath);

// File > "Load New GAMESS" > "Punch ( *.pun/*.dat ) for Normal Mode Vibration".
void LoadNewGAMESSPunchClick(ResultsContext& rc);

}  // namespace vexel
