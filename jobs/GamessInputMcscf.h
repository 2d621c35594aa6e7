#pragma once
// The MCSCF groups ($MCSCF, then $DRT with $GUGDIA, $GUGDM, $GUGDM2, or $DET), the
// multireference perturbation groups ($MRMP, $MCQDPT, and for Firefly $MOORTH, $MCQFIT) and
// the groups of a SIMOMM QM/MM job ($ZMAT, $TINXYZ, $LINK, $TINKEY) of a GAMESS input.
#include <string>

#include "jobs/GamessInputWriter.h"

namespace vexel {

void AddMcscfGroups(const GamessInputValues& v, const GamessInputSources& src, TStringList& out);
void AddMrmp2Groups(const GamessInputValues& v, const GamessInputSources& src, TStringList& out);
// Calls the MM3 input maker for the $TINXYZ body.
void AddSimommGroups(const GamessInputValues& v, GamessInputSources& src, TStringList& out);

// The point group of $DRT: the groups the GUGA code knows, else "C1".
std::string DrtPointGroup(const std::string& group, const std::string& naxis);
// "0.5, 0.3, 0.2"
std::string WeightList(const TStringList& weights);

}  // namespace vexel
