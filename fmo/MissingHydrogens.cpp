/*
 * Looks for any hydrogen in the model and, if there is none, returns advice for each kind of
 * residue counted in it.
 */
#include "fmo/MissingHydrogens.h"

#include <algorithm>

namespace vexel {

std::vector<std::string> MissingHydrogenLines(const Molecule& mol) {
    // A negative atom count becomes 0, and a symbol list shorter than the count limits the scan.
    const size_t atoms = std::min(static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomSymbol.size());
    for (size_t i = 0; i < atoms; ++i)
        if (mol.AtomSymbol[i] == "H") return {};
    const auto& n = mol.ResidueTypeCount;
    // The range runs from ILE to HIS inclusive, hence the + 1; the test depends on the order of
    // the residue constants.
    const bool aminoAcids = std::any_of(n.begin() + ILE, n.begin() + HIS + 1, [](int32_t c) { return c > 0; });
    const bool nucleotides = std::any_of(n.begin() + AMP, n.begin() + IMP + 1, [](int32_t c) { return c > 0; });
    std::vector<std::string> lines;
    if (aminoAcids)
        lines.push_back("### The model has no hydrogen atom: add them with FMO > PDB Utilities > "
                        "Add Hydrogen Atoms to Protein PDB by ATOM Record, then load the file written.");
    if (nucleotides)
        lines.push_back("### The model has no hydrogen atom: add them with FMO > PDB Utilities > "
                        "Add Hydrogen Atoms to Nucleic Acid PDB by ATOM Record, then load the file written.");
    return lines;
}

}  // namespace vexel
