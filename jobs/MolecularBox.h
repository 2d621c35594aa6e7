#pragma once
// "Molecular Box": the axis-aligned box around the molecule, widened by MBoxMargin on every
// side, logged in Angstrom and bohr; the main view draws it while the item is checked.
#include <optional>

#include "model/Molecule.h"
#include "platform/Log.h"
#include "settings/Settings.h"

namespace vexel {

// The faces of the box in Angstrom, margin included.
struct MolecularBoxFaces {
    double MolBoxMaxX = 0, MolBoxMinX = 0, MolBoxMaxY = 0, MolBoxMinY = 0, MolBoxMaxZ = 0, MolBoxMinZ = 0;
};

// The box of every atom but the dummy atoms "Du" of TER records; none when there is no other
// atom.
std::optional<MolecularBoxFaces> MolecularBoxOf(const Molecule& mol, double margin);

// The menu item after it has toggled its check mark. Unchecked: nothing. Checked: the box is
// computed and its origin, edges and margin logged; a model with no atom but dummy atoms has
// no box, which is logged, and nothing is returned (the caller draws none).
std::optional<MolecularBoxFaces> MolecularBoxClick(bool checked, const Molecule& mol, const Settings& settings,
                                                   Log& log);

}  // namespace vexel
