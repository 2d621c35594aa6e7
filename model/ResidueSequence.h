#pragma once
#include <string>

#include "model/ModelContext.h"

namespace vexel {

// Phase 6 of the structure builder: finds the amino-acid residues of a protein from the bond
// table alone, records the four backbone atoms of each for the trapezoidal-quad view, and
// gives each residue the type, colour, one-letter code and visibility estimated from its side
// chain.
void BuildResidueSequence(ModelContext& ctx);

// The residue type ("Gly" ... "Xaa") estimated from the elements and bonds of the side chain
// that starts at root next to alphaCarbon. Leaves the side chain in GroupMemberList.
std::string EstimateResidueName(ModelContext& ctx, int alphaCarbon, int root);

// Adds to GroupMemberList the non-hydrogen side-chain atoms reached from root (root itself not
// included) and sets BetaCarbonBranched.
void FindSideChainMember(ModelContext& ctx, int alphaCarbon, int root);

}  // namespace vexel
