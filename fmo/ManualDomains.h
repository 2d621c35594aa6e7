#pragma once
// Initial fractioning points set by hand and the domains cut at them: when the automatic domain
// search met an invalid point, or in expert mode, the user marks atoms ("Add IFP", "Del IFP")
// and "Define Domain" cuts the serials into runs that each end at a marked atom.
#include <cstdint>
#include <string>

#include "fmo/InitialFractioningPoints.h"
#include "model/Molecule.h"
#include "platform/Log.h"

namespace vexel {

// "Add IFP" (mark true) and "Del IFP" (mark false) on the atom whose serial the list item
// names: its IFP_Mark becomes "C" or empty. An item that names no atom of the model (no item
// selected, or a model changed under the panel) changes nothing; the Worksheet says so and the
// result is false.
bool SetInitialPointMark(Molecule& mol, const std::string& serialText, bool mark, Log& log);

// DefineDomain: TotalDom gets every serial in ascending order, each marked one followed by
// "*****"; DomList and DomFPList are replaced by one list per domain, DomList holding the
// domain's serials; the Worksheet gets "NumDom : " and the count. Atoms after the last marked
// atom form one more, last domain, which the Worksheet reports before the count (with no mark
// at all the whole model is that domain). "TotalDom.txt" is saved in the current folder in
// every case. The marks and the initial pair lists are not changed. Returns the domain count.
int DefineDomain(const Molecule& mol, DomainSearch& d, Log& log);

}  // namespace vexel
