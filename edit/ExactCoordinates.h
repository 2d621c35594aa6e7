#pragma once
// The exact coordinate sets beside the model's own coordinates: InputX/Y/Z of the readers of
// exact coordinates (valid while HasInputCoords) and the GAMESS precise coordinates (valid while
// HasGamessPreciseCoords). Writers prefer them to AtomX/Y/Z, so a command that moves the atoms
// moves them the same way or declares them invalid; and the principal-axes copy ends with any
// move of the atoms.
#include <cstddef>
#include <functional>
#include <vector>

#include "edit/EditContext.h"

namespace vexel {

// One set of coordinates, element i for atom i.
struct CoordinateSet {
    std::vector<double>& X;
    std::vector<double>& Y;
    std::vector<double>& Z;
};

// Calls move for every valid exact set. A set with fewer entries than the model's atoms does
// not describe them: it is declared invalid instead of moved.
void MoveExactCoordinates(ModelContext& ctx, const std::function<void(CoordinateSet&)>& move);

// Declares both exact sets invalid (the atoms changed in a way the sets cannot follow).
void DropExactCoordinates(ModelContext& ctx);

// The atoms moved: the principal-axes copy no longer describes them.
void EndPrincipalAxesCopy(ModelContext& ctx);

// Bond lengths and directions from the moved coordinates (phase 4 of the builder), without the
// completion of missing bonds that phase may start: that one rebuilds from the structure text,
// which still holds the coordinates from before the move, and would silently undo it.
void RecomputeBondGeometry(ModelContext& ctx);

// The number of atoms whose per-atom arrays are all there (at most MaxAtmNum).
size_t ModelAtomCount(const Molecule& mol);

}  // namespace vexel
