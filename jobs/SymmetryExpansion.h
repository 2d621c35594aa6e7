#pragma once
// The whole molecule of a GAMESS $DATA group whose point group is not C1: the model holds the
// symmetry-unique atoms in the group's standard orientation (z the main axis), and the
// expansion adds their images under the group's operations, stage by stage, as GAMESS builds
// them. The result is for counting electrons and orbitals: one line per atom,
// "%3s%16s%8.3f%8.3f%8.3f" (symbol right-aligned in columns 1 to 3).
//
// Every coordinate is formatted on its own with "%8.3f" and read back on its own, so the tests
// of a stage ("z is not 0") see the rounded text, an image of an image starts from the rounded
// coordinates, and a coordinate wider than eight columns shifts nothing.
//
// An image that lands on an atom already listed (same symbol, each coordinate within
// kCoincidence) is not listed again: an atom on a symmetry element that its stage does not
// test for, or a model that already holds symmetry-equivalent atoms, would otherwise count
// twice.
#include <string>

#include "model/Molecule.h"
#include "platform/StringList.h"

namespace vexel {

// Angstrom: far below any distance between two real atoms, far above the rounding of "%8.3f"
// and the small error of the tetrahedral axis angle over a molecule's size.
constexpr double kCoincidence = 0.01;

// GROUP and NAXIS as the window's boxes hold them (compared exactly, letter case included).
// "C1", "T", "TH", an unknown text, or a NAXIS outside a group's range add no images of that
// kind; whole is cleared and refilled.
void SymUnique2Whole(const Molecule& mol, const std::string& group, const std::string& naxis, TStringList& whole);

}  // namespace vexel
