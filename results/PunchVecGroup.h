#pragma once
// The orbitals of a punched $VEC group: each line holds the orbital number modulo 100 in
// columns 1-2, the line number within the orbital in columns 3-5 and up to five coefficients of
// 15 characters from column 6; an orbital takes as many lines as its coefficients need, and a
// UHF group holds the alpha set and then the beta set, each numbered from 1.
#include <string>
#include <vector>

#include "platform/StringList.h"

namespace vexel {

struct VecGroupOrbitals {
    int NumMO = 0;        // coefficients per orbital, the basis functions; also the rows of a set
    bool IsUHF = false;   // the group holds a beta set after the alpha set
    int Read[2] = {0, 0}; // orbitals found in each set (before padding)
    bool Padded = false;  // dummy orbitals of zeros were added to complete a set
    std::vector<std::vector<double>> MOCoef;  // NumMO rows, 2 x NumMO for UHF
};

// Reads the group lines [first, end) (the lines between the "$VEC" line and its "$END" line).
// Lines are right-trimmed before their length is looked at. The basis size comes from
// orbital 1; every orbital must hold that many coefficients and follow its predecessor's
// number; a second set begins where the numbers restart at 1, or once the first set holds
// NumMO orbitals. Each set is completed to NumMO orbitals with zeros. On failure out is left
// as it was and problem says why.
bool ReadVecGroup(const TStringList& lines, int first, int end, VecGroupOrbitals& out, std::string& problem);

}  // namespace vexel
