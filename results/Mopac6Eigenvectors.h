#pragma once
// The eigenvectors of MOPAC 6: blocks of up to six orbitals headed "ROOT NO.", energies (eV) two
// lines down and one row per basis function from five lines down, in 12-character columns.
// Page breaks (a line "1") and lines of two blanks may interrupt a section: each section is
// first copied without them (the trimmed list), and the blocks are read from that copy.
#include <string>
#include <vector>

#include "platform/StringList.h"
#include "results/ResultsContext.h"

namespace vexel {

// The lines from `first` to `last` (inclusive) without the page-break lines "1" and without a
// line of two blanks that stands between two rows of more than ten characters (or after a "1").
// fileLines, when given, receives the 0-based index in the output of each line kept.
std::vector<std::string> TrimMopac6Section(const TStringList& lines, int first, int last,
                                           std::vector<int>* fileLines = nullptr);

// The orbitals of the output into set (a fresh set filled whole: NumMO, MOCoef, MOEnergy,
// MOSymmetry all "---", IsUHF, MopacFirstMO, MopacLastMO); the trimmed sections into trimmed
// and trimmed2 (beta). False, with problem saying why, when there is no section whose rows
// carry basis-function labels, or a block is cut short or holds a field that is no number.
bool ParseMopac6Eigenvectors(const TStringList& lines, OrbitalSet& set, std::vector<std::string>& trimmed,
                             std::vector<std::string>& trimmed2, std::string& problem, Log& log);

// The reader on MopacOutLines and the model just built from the same output. With "Verbose"
// checked the trimmed sections are saved as "TrimMOList.txt" and "TrimMOList2.txt" in the
// current folder.
void ReadMopac6Eigenvectors(ResultsContext& rc);

}  // namespace vexel
