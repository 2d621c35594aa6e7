#pragma once
// Copies the element table's ball radii onto the atoms of the model.
#include <string_view>

#include "model/Molecule.h"
#include "settings/AtomProperties.h"

namespace vexel {

// The entry of the element table an atom symbol takes its ball radius from: the element of a
// one-letter capital symbol, of "1H", "2H" or "3H" (hydrogen), of a two-letter symbol in mixed
// case or in capitals ("Cl", "CL"), kElementDu for "Du" only, kElementX for anything else.
int BallRadiusEntry(std::string_view symbol);

// SetBallRadiusByElement: AtomBallRadius[i] := the ball radius of AtomSymbol[i]'s entry, for
// every atom. The radius drawn (AtomRadius) is left to the display model's radius setter.
void SetBallRadiusByElement(Molecule& mol, const AtomPropertyTable& table);

}  // namespace vexel
