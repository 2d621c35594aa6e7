#pragma once
// Renumbering atoms in the order they were clicked ("Reassign Atom #" of the renumbering
// window): the table of new numbers, its check, the file "Reassigned.pdb" with the atoms in the
// new order, and its load with the full-precision coordinates carried over.
#include <cstdint>
#include <string>
#include <vector>

#include "model/ModelContext.h"

namespace vexel {

// Step 1: entry r - 1 is the new number of the atom now numbered r: the text of its "New" cell,
// or, for an empty cell, the next automatic number HitCounter + 1, + 2, ... in row order.
std::vector<std::string> NewNumberList(const std::vector<std::string>& newColumn, int32_t hitCounter);

// The list read as a permutation of 1 .. n. On a fault (a text that is not a number from 1 to n,
// a number given twice, a number given to no atom) Error names the first one and the vectors
// are empty.
struct RenumberPlan {
    bool Ok = false;
    std::string Error;
    std::vector<int32_t> NewOf;  // [old - 1] = new
    std::vector<int32_t> OldOf;  // [new - 1] = old
};
RenumberPlan PlanRenumbering(const std::vector<std::string>& list, int32_t n);

// Steps 3 and 4: HETATM records in the new order, then one CONECT record per atom in the old
// order with the new numbers of its partners (read from its own column of ConRec). Refused
// (false, with a reason) when a number or a coordinate does not fit its fixed columns.
bool ReassignedPdbLines(const Molecule& mol, const RenumberPlan& plan, TStringList& lines, std::string& error);

// "Reassign Atom #": checks, writes "Reassigned.pdb" into the current folder, loads it and carries
// the exact coordinates over (only when the load gave exactly the atoms renumbered). A refusal
// shows its message and writes nothing. True when the model was renumbered.
bool ReassignAtomNumbers(ModelContext& ctx, const std::vector<std::string>& newColumn, int32_t hitCounter);

}  // namespace vexel
