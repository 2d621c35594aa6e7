/*
 * Logs the 1-based number of each dummy atom in a molecule, then either the save notice or a line
 * saying there is none.
 */
#include "biopolymer/TerRecordFinder.h"

#include <algorithm>
#include <string>

#include "model/Molecule.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace vexel {

void ShowTERRecord(const Molecule& mol, Log& log) {
    // A negative count is raised to zero before the cast, which would otherwise make it huge; the
    // array's size then keeps the loop inside AtomSymbol.
    const size_t atoms = std::min(static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomSymbol.size());
    int found = 0;
    for (size_t i = 0; i < atoms; ++i) {
        if (mol.AtomSymbol[i] != "Du") continue;
        log.Add("TER record exists as dummy atom #" + IntToStr(static_cast<int64_t>(i) + 1));
        ++found;
    }
    if (found == 0) {
        log.Add("There is no TER record.");
        return;
    }
    log.Add(std::string(48, '='));
    log.Add("If you save this structure as HETATM/CONECT format PDB,\r\nTER record dummy atom is automatically "
            "deleted.\r\nThen the saved PDB file will be reloaded.");
    log.Add(std::string(49, '#'));
}

}  // namespace vexel
