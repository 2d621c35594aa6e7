#pragma once
// The steps behind the buttons of "Apply Every Symmetry Operation One by One" (TForm171):
// Apply Selected Symmetry Operation, Save Symmetry Unique Atoms, Symmetrize, and Apply
// Symmetrized Coordinates. The window mirrors the grid and the enabled states kept here; the
// lists and the view state stay in the window.
#include <array>
#include <string>
#include <vector>

#include "edit/SymmetryOperations.h"
#include "model/ModelContext.h"

namespace vexel {

struct SymmetryToolState {
    // The coordinates and symbols of the last Apply, the operation and its pairing.
    std::vector<double> tmpX, tmpY, tmpZ;
    std::vector<std::string> Symbols;
    SymmetryOperation Applied;
    SymmetryPairing Pairing;
    // The last valid Apply: what Symmetrize and the unique-atom save use.
    bool HaveUnique = false;
    SymmetryOperation UniqueOperation;
    UniqueAtoms Unique;
    std::vector<double> uX, uY, uZ;
    std::vector<std::string> uSymbols;

    // StringGrid1, the header row first: "   ", " Near Atom", "  Deviation".
    std::vector<std::array<std::string, 3>> Grid{{"   ", " Near Atom", "  Deviation"}};
    bool Button2Enabled = false;  // Apply
    bool Button4Enabled = false;  // Save Symmetry Unique Atoms
    bool Button5Enabled = false;  // Symmetrize
    bool Button6Enabled = false;  // Apply Symmetrized Coordinates and Save As XYZ File
    std::string BaseName;         // Edit2
};

// FormCreate's part: SymmetrizerTolerance 0.1, the base name (current file's name without
// folder and extension, then "_"), SymmetryToolOpen.
void OpenSymmetryTool(ModelContext& ctx, SymmetryToolState& s);

// Button2Click with the chosen items (-1: none).
void SymmetryApply(ModelContext& ctx, SymmetryToolState& s, int operationItem, int angleItem, int tdAxis);

// Button4Click: the unique atoms with the model's coordinates as <base>_unique.xyz.
void SaveSymmetryUniqueAtoms(ModelContext& ctx, SymmetryToolState& s);

// Button5Click: the tag of the last valid Apply's operation is appended to the base name and
// the symmetrized structure written as <base>.xyz. When it would not hold every atom of the
// model once, nothing is written and the Worksheet says so.
void SymmetrizeClick(ModelContext& ctx, SymmetryToolState& s);

// Button6Click: loads <base>.xyz as the current structure; the window stays open.
void ApplySymmetrizedCoordinates(ModelContext& ctx, SymmetryToolState& s);

}  // namespace vexel
