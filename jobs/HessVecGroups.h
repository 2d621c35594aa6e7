#pragma once
// "Get $HESS group" and "Get $VEC group" under File > Load New GAMESS: the last $HESS or $VEC
// group of a punch file, copied line by line for the next GAMESS input (HESS=READ, GUESS=MOREAD),
// with the orbital count of a $VEC group for NORB. The model keeps its atoms.
#include <string>
#include <string_view>

#include "jobs/GamessOptions.h"
#include "model/ModelContext.h"

namespace vexel {

// The last line that holds the marker (any letter case) and the first line from there on that
// holds "$END"; End is -1 when none follows, Start -1 when the marker is nowhere.
struct PunchGroupLines {
    int Start = -1, End = -1;
};
PunchGroupLines FindLastPunchGroup(const TStringList& punch, std::string_view marker);

// The orbitals of a $VEC group, header and " $END" line included: the orbital number (columns
// 1-2, modulo 100) of the line before " $END", plus 100 for every wrap from 99 to 0. False when
// that line carries no number.
bool CountVecOrbitals(const TStringList& group, std::string& norb);

void GetHESSgroupfromGAMESSPunchpun1Click(ModelContext& ctx);
void GetVECgroupMolecularOrbitalfromGAMESSPunchpun1Click(ModelContext& ctx, GamessJobState& jobs);

}  // namespace vexel
