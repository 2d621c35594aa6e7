/*
 * Carries changed model coordinates back into the lines of ExtractedPdb. One function finds an
 * atom whose values would overflow their columns, the other maps atom numbers to text lines and
 * overwrites the coordinate field, so the check has to run first.
 */
#include "edit/CoordinateText.h"

#include <algorithm>

#include "edit/EditCycle.h"
#include "model/ReaderLoadEnding.h"
#include "model/RecordView.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

int32_t FirstUnwritableAtom(const Molecule& mol, const std::vector<int32_t>& atoms) {
    for (int32_t n : atoms) {
        if (!IsModelAtom(mol, n)) continue;
        const size_t i = static_cast<size_t>(n - 1);
        // Serial 0 stands in for the real one, which leaves the coordinates to decide.
        if (!FitsShortAtomLine(0, mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i])) return n;
    }
    return 0;
}

void WriteCoordinatesIntoText(Molecule& mol, const std::vector<int32_t>& atoms) {
    // Line of each atom record, as the atom reader counts them.
    std::vector<int> lineOf;
    lineOf.reserve(static_cast<size_t>(std::max(mol.MaxAtmNum, 0)));
    for (int k = 0; k < mol.ExtractedPdb.Count() && static_cast<int32_t>(lineOf.size()) < mol.MaxAtmNum; ++k) {
        const RecordName6 record(mol.ExtractedPdb[k]);
        // TER lines take a number as well: after ATOM, TER, HETATM, atom 3 is the third line.
        // Skipping TER would shift the atoms that follow.
        if (record == "ATOM  " || record == "HETATM" || record == "TER   ") lineOf.push_back(k);
    }
    for (int32_t n : atoms) {
        if (!IsModelAtom(mol, n) || static_cast<size_t>(n) > lineOf.size()) continue;
        std::string& line = mol.ExtractedPdb[lineOf[static_cast<size_t>(n - 1)]];
        if (RecordIs(line, "TER   ")) continue;
        const size_t i = static_cast<size_t>(n - 1);
        // Trimmed lines are padded so that the 24 characters from index 30, column 31, exist. Text
        // after column 54 is kept.
        if (line.size() < 54) line.resize(54, ' ');
        line.replace(30, 24, Format("%8.3f%8.3f%8.3f", mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i]));
    }
}

}  // namespace vexel
