#pragma once
// Tools > Load Gaussian > "Output for Normal Mode Vib.": the last geometry of a Gaussian
// frequency log becomes the model, and its harmonic frequency section the vibration data.
// The geometry and the modes are each read whole into local copies first; the model and the
// vibration data change only once their part has been read without a fault.
#include <string>

#include "platform/Log.h"
#include "platform/StringList.h"
#include "results/GaussianMarkers.h"
#include "results/ResultsContext.h"

namespace vexel {

// The modes of the standard frequency table of a log for `atoms` atoms. `section` is the line
// of "Harmonic frequencies"; the table starts at its first "Frequencies --" line (a
// high-precision "Frequencies ---" table before it is passed over) and ends at the first empty
// line. Frequencies and intensities are the k-th number after "--" of their line; displacements
// are taken from the fixed columns of the generation (gaussian09Plus: 14/21/28 + 23k, else
// 12/19/26 + 23k). Every row is checked before any is read: a table that runs to the end of the
// log without its empty line (also before its displacement header could come), a row past the
// end of the log, a missing displacement header or a field that is no number leaves `modes`
// untouched, puts the reason in `problem` and returns false. VibViewerOpen of `modes` is kept.
bool ReadGaussianModeTable(const TStringList& lines, int section, bool gaussian09Plus, int atoms,
                           VibrationData& modes, std::string& problem, Log& log);

// Whether the closed geometry table of line `header`, of `atoms` atoms, goes with the normal
// modes of the section of line `section`: empty when it does, or when the job of the modes gives
// no count, else why not. The modes are of the atoms of their own job (its geometry before the
// section, else its "NAtoms="), and the last table of a Link1 output may be a later job's.
std::string ModeAtomsShortfall(const TStringList& lines, const GaussianMarks& marks, int header, int atoms,
                               int section);

// The Worksheet line of the last "imaginary frequencies (" line of the log, if any.
void ReportGaussianImaginaryFrequencies(const TStringList& lines, Log& log);

// The reader on the shared open dialog.
void LoadGaussianNormalModes(ResultsContext& rc);

}  // namespace vexel
