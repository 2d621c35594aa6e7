#pragma once
// Bonds the residue templates leave out. A template bonds the atoms it knows by name: an atom
// under a name it does not know (" HB2", "HO"), the earlier of two lines of one name, the amino
// hydrogens of a chain start that no TER record marks, or a hydrogen whose name belongs to an
// atom elsewhere in the residue (another tool's HE2 written "1HG") has no bond within the
// distance rule, would stand apart from its residue and fall out of every fragment, and would
// leave an odd number of electrons behind. Such an atom is bonded by the distance rule to the
// atoms of its own residue, as HETATM atoms are. The templates join no two residues but along
// the chain, so the disulfide bridges that a file states only in SSBOND records are found by
// distance too. Every bond a template wrote stays as it is; these bonds are added to it.
#include "model/ModelContext.h"

namespace vexel {

// For the residue of ExtractedPdb lines first..last, whose template appended the lines of
// ResidueConect from templateLinesFrom on: each atom that none of those lines bonds to an atom
// within the distance rule gets a line naming its partners in the residue (ascending, at most
// as many as the neighbour table holds), and each partner a line naming it back, since a bond
// is read from the line of its lower serial. Atoms of different alternate locations are never
// bonded.
void BondAtomsTheTemplateLeftOut(ModelContext& ctx, int first, int last, int templateLinesFrom);

// The SG atoms of CYS residues among the ATOM records that lie within the distance rule of one
// another, each pair as two lines of ResidueConect.
void BondDisulfideBridges(ModelContext& ctx);

}  // namespace vexel
