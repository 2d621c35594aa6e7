#pragma once
// Tools > "NMR Shielding Tensor" > "Gaussian": the model from the first orientation table of a
// Gaussian GIAO output, the isotropic shieldings of its carbons and hydrogens from the last
// shielding table, and its H-H total spin-spin couplings J when the output holds them.
#include <string>
#include <vector>

#include "platform/StringList.h"
#include "results/ResultsContext.h"

namespace vexel {

void LoadGaussianNmr(ResultsContext& rc);

// The lower triangle of the J table of N atoms whose first row line is lines[first]: blocks of
// five columns, block b holding rows 5b to N - 1, a column-number line between blocks. The
// table's extent follows from N; it must end before `end` (its closing line, or the end of the
// file). False with a Worksheet problem when it is shorter or a field is no number.
bool ReadCouplingTable(const TStringList& lines, int first, int end, int N, std::vector<std::vector<double>>& J,
                       std::string& problem);

// The bytes of the N x N coupling matrix, and whether it may be allocated.
int64_t CouplingMatrixBytes(int64_t N);
bool CouplingMatrixFits(int64_t N);

// "%5d%3s%5d%5s%11.6f" of atom c + 1, " : ", atom r + 1, five blanks and J.
std::string CouplingLine(int c, int r, double j);

}  // namespace vexel
