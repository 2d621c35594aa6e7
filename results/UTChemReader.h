#pragma once
// Tools > "Load UTChem Output": the geometry of a UTChem "*.fullatom" or "*.atom" file. Its atom
// and connection lines go straight into ExtractedPdb (the serials are 1 to n already), and the
// coordinates are kept as written for the UTChem input window.
#include <string>
#include <vector>

#include "results/ResultsContext.h"
#include "results/StructureRoad.h"

namespace vexel {

// One atom line: exactly six fields separated by runs of blanks, the label first and x, y, z
// third to fifth. False for any other number of fields; throws EConvertError for a coordinate
// that is no number.
bool ParseUTChemAtomLine(const std::string& trimmedLine, RoadAtom& atom);

// The menu command: asks for the file (starting in the UTChem scratch folder) and reads it.
void LoadUTChemOutputatom1Click(ResultsContext& rc);

// The read of the file named by CurrentFileName (the command after its dialog).
void LoadUTChemAtomFile(ResultsContext& rc);

}  // namespace vexel
