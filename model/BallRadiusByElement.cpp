/*
 * Gives each atom the ball radius of its element from the settings table, with unknown symbols
 * falling back to the X entry.
 */
#include "model/BallRadiusByElement.h"

#include <algorithm>

#include "model/Elements.h"

namespace vexel {

int BallRadiusEntry(std::string_view symbol) {
    if (symbol == "Du") return kElementDu;
    if (symbol == "1H" || symbol == "2H" || symbol == "3H") return 1;
    const int z = AtomNameToAtomicNumber(symbol);
    return z >= 1 && z <= 86 ? z : kElementX;
}

void SetBallRadiusByElement(Molecule& mol, const AtomPropertyTable& table) {
    const size_t atoms = static_cast<size_t>(std::max(mol.MaxAtmNum, 0));
    // The array grows but is never shortened, so radii past MaxAtmNum keep their values; a
    // negative MaxAtmNum counts as zero atoms.
    if (mol.AtomBallRadius.size() < atoms) mol.AtomBallRadius.resize(atoms, table[kElementX].Ball);
    // An atom without a symbol entry counts as unknown.
    for (size_t i = 0; i < atoms; ++i) {
        const std::string_view symbol = i < mol.AtomSymbol.size() ? std::string_view(mol.AtomSymbol[i]) : "";
        mol.AtomBallRadius[i] = table[BallRadiusEntry(symbol)].Ball;
    }
}

}  // namespace vexel
