#pragma once
// The road every reader of a calculation output ends on: its atoms (a label and Angstrom
// coordinates, in the order of the output) become HETATM lines and distance-bond CONECT lines
// in PdbBuffer, and the PDB hub makes them the model.
#include <string>
#include <vector>

#include "model/ModelContext.h"
#include "platform/StringList.h"
#include "results/GridFrame.h"

namespace vexel {

struct RoadAtom {
    std::string Label;  // as the reader took it: trimmed, case kept
    double X = 0, Y = 0, Z = 0;
};

// "%6s%5d%3s%16s%8.3f%8.3f%8.3f" of "HETATM", the serial, the label, sixteen blanks, x, y, z.
std::string RoadAtomLine(int serial, const RoadAtom& atom);

// Whether every atom keeps the fixed columns of its line (a label of at most three
// characters, a serial of at most five digits, coordinates that fit "%8.3f"). Otherwise
// problem names the first atom that does not, and nothing should be written.
bool RoadAtomsFit(const std::vector<RoadAtom>& atoms, std::string& problem);

// Appends the atom lines, then one CONECT line per atom that has a partner: every partner of
// the distance-bond rule, ascending, on one line. Distances use the unrounded coordinates.
void AppendRoadStructure(const std::vector<RoadAtom>& atoms, const Settings& settings, TStringList& text);

// The atoms' unrounded coordinates into three arrays of their length (InputX/Y/Z, the precise
// copies of a reader).
void CopyRoadCoordinates(const std::vector<RoadAtom>& atoms, std::vector<double>& x, std::vector<double>& y,
                         std::vector<double>& z);

// Steps 1 to 6 of the road on the text the reader left in PdbBuffer: the record counts, Auto
// Centering off, no undo across the load, the extraction and, with atoms, the build and the
// resets of a new model. Unlike the structure files' ending, the road keeps the unrounded
// coordinates that the reader has just set (GamessPreciseX/Y/Z, InputX/Y/Z). Returns false
// (with "MaxAtmNum = 0 : There is no atom!") when the text holds no atom; the previous arrays
// are then not rebuilt. A field that the builder cannot convert is reported and empties the
// model.
bool BuildRoadModel(ModelContext& ctx, const char* noAtomMessage = "MaxAtmNum = 0 : There is no atom!");

// Step 7: the dialog folder flag and the menu items that follow the model; then the main view
// is redrawn, on every ending of a load.
void FinishRoad(ModelContext& ctx);

// The ending of a normal-mode reader that found no (readable) modes in the file it was given:
// the viewer item is disabled, and for a chosen file "Warning: Loaded file does NOT contain
// Frequencies." goes to the Worksheet and the caption returns to previousName; then step 7.
// The vibration data of the previous load is left as it is.
void EndWithoutFrequencies(ModelContext& ctx, const std::string& name, const std::string& previousName);

}  // namespace vexel
