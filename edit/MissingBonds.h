#pragma once
// The two repair commands that rebuild the bonds from distances alone: Utilities > Complete >
// Missing Bonds throws the bonds away and bonds every pair of atoms close enough by the bond
// criteria; Edit > Delete Too Close Atoms deletes one atom of every pair closer than
// NearMissLength and reloads the rest as "<current file>_d.pdb" with bonds by distance.
#include <cstdint>
#include <string>
#include <vector>

#include "edit/EditContext.h"
#include "model/StructureFaults.h"

namespace vexel {

// The partners (1-based, ascending) of every atom by the completion's rule: neither atom "Du",
// not both "H", closer than BondCriterion, and closer than HX_Max when one is "H" (symbols
// compared exactly). Each atom keeps its lowest `limit`, as many as its column of the neighbour
// table holds, so the bonds built are those of all partners; found on a grid of cells.
std::vector<std::vector<int32_t>> MissingBondPartners(const Molecule& mol, const Settings& settings,
                                                      size_t limit = kConRecPartners);
// The same by the loop over every ordered pair, for checking.
std::vector<std::vector<int32_t>> MissingBondPartnersByPairLoop(const Molecule& mol, const Settings& settings,
                                                                size_t limit = kConRecPartners);

// Rewrites the model as edit HETATM records (residues and TER records are lost; dummy atoms stay
// as "Du") with CONECT lines by distance, and rebuilds it. No undo copy.
void CompleteBondsByDistance(EditContext& ctx);
// The menu command: the undo copy "Undo -- Complete Missing Bonds" first, since the rewrite drops
// residue, TER and secondary-structure records. Nothing without atoms.
void CompleteMissingBonds1Click(EditContext& ctx);

// More pairs than this are refused: the pair files would run to gigabytes (a model whose atoms
// were all read at one point).
inline constexpr size_t kMaxTooClosePairs = 1000000;

// The atom of each pair to delete: the hydrogen of a hydrogen and another atom, else the higher.
std::vector<int32_t> ChooseTooCloseDeletions(const Molecule& mol, const std::vector<AtomPair>& pairs);

// The full PDB atom record of the too-close deletion: HETATM, residue "LIG", chain "A",
// residue 1, occupancy 1.00, temperature factor 0.00 and the element in columns 77-78.
std::string TooCloseAtomRecord(int32_t serial, const std::string& symbol, double x, double y, double z);

void DeleteTooCloseAtoms1Click(EditContext& ctx);
// Writes "dup.txt", the "_d.pdb" file without the listed atoms, loads it, completes its bonds by
// distance, writes it again with CONECT records and loads it once more.
void DeleteTooCloseAtoms(EditContext& ctx, const std::vector<int32_t>& list);

}  // namespace vexel
