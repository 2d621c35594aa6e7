#pragma once
// The local density of states of an elongation (ELG) run (".ldos"): one block per atom, each a
// header line with " ATOM:" and `steps` lines of energy (columns 1 to 10) and intensity (11 to
// 24), headers `steps` + 3 lines apart, and a total block after the last " TOTAL DOS" line.
#include <string>
#include <vector>

#include "platform/TextLines.h"
#include "results/ElgUnitReader.h"

namespace vexel {

struct LdosData {
    int atomnum_ldos = 0;
    int steps = 0;
    std::vector<int> tmpf1;           // 1-based line of each atom header, in file order
    std::vector<double> LDOS_E;       // [steps], from the first atom's block
    std::vector<double> LDOS_Int;     // [atomnum_ldos * steps], atom by atom
    std::vector<double> LDOS_Total;   // [steps]; zeros when the file has no " TOTAL DOS" line
    bool HasTotal = false;

    double Int(int atom, int step) const {
        return LDOS_Int[static_cast<size_t>(atom) * static_cast<size_t>(steps) + static_cast<size_t>(step)];
    }
    // The sum over the atom blocks m1 .. m2 (0-based, inclusive) at every grid point.
    std::vector<double> SumAtoms(int m1, int m2) const;
    // The sum over the atoms of units u1 .. u2 (0-based, inclusive, below ElgUnitCount); atoms
    // the file has no block for are skipped and counted into skipped.
    std::vector<double> SumUnits(int u1, int u2, const ElgUnits& units, int& skipped) const;
};

enum class LdosRead {
    Loaded,
    NotLdos,  // the format check failed: nothing is said
    Refused,  // problem says why
};

// The file's blocks into data, all or nothing: a file that fails the format check, has fewer than
// two atom blocks (the step count comes from the last two headers), a block or the total block
// running past the end of the file, or that needs more memory than the system has, leaves data
// as it was. A field that is no number throws EConvertError, data again as it was.
LdosRead ReadLdos(const TextLines& lines, LdosData& data, std::string& problem);

}  // namespace vexel
