/*
 * Counts an atom's columns from its atomic number and the PM6 d list, while its tables come from
 * the Slater exponents; both sources must agree on which elements have d functions.
 */
#include "mogrid/SemiEmpirical.h"

#include "model/Elements.h"
#include "mogrid/OrbitalViewerTexts.h"
#include "mogrid/SlaterTables.h"

namespace vexel {

namespace {

constexpr int kLastElement = 118;

}  // namespace

int32_t SemiEmpiricalColumnCount(BasisFamily method, int z) {
    if (z < 1 || z > kLastElement) return 0;
    if (z == 1) return 1;
    // Iron gets 9 columns under PM6 (one s, three p, five d) but 4 under PM3.
    if (method == BasisFamily::PM6 && ContainsDOrbital(AtomicNumberToAtomName(z))) return 9;
    return 4;
}

ElementTables SemiEmpiricalElementTables(BasisFamily method, int z, const GridParams& p) {
    ElementTables e;
    for (const SlaterShell& shell : SlaterShells(method, z))
        e.Add(BuildSlaterShellTables(shell, p.GPPA, p.GR), SlaterComponents(shell.kind));
    return e;
}

std::string ElementsWithoutExponentsLine(BasisFamily method, const std::vector<int>& elements) {
    std::string names;
    for (int z : elements) names += (names.empty() ? "" : ", ") + AtomicNumberToAtomName(z);
    return "### " + FamilyName(method) + " has no Slater exponents for " + names +
           ": their atoms add nothing to the grid.";
}

}  // namespace vexel
