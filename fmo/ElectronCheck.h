#pragma once
// The electron parity check that closes a fragment definition run: each fragment's electrons
// (atomic numbers of its members, one more for each end of a cut bond) must suit a closed-shell
// singlet with its charge. The check only reports; the definition stands as built.
#include "fmo/FmoState.h"
#include "platform/Log.h"
#include "platform/StringList.h"

namespace vexel {

// FragElectrons receives one count per slot of FMO_Frag (empty slots included), as text. Every
// element of the table counts, the lanthanides and La to Os included; a symbol outside the
// table counts 0.
void CountFragmentElectrons(const FmoFragmentation& f, TStringList& FragElectrons);

// The Worksheet report: an empty line, one line per fragment whose electrons minus its charge
// is a positive odd number, the discrepancy line when any was reported, and
// "Find Group Member and Charge in Each Fragment : Done". Returns whether all fragments passed.
bool CheckElectronParity(const FmoFragmentation& f, const TStringList& FragElectrons, Log& log);

}  // namespace vexel
