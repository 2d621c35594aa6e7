#pragma once
// The domain search of "Reset and Find Initial Fractioning Points": the model is divided into
// its separate molecules (domains) by walking the neighbour table, and each domain is joined to
// the next by an initial fractioning point pair (the last heavy atom of the one, the first heavy
// atom of the next). Every walk reads an atom's partners by its serial, never by the column's
// position, and is linear in the atoms and bonds it visits.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fmo/FmoState.h"
#include "platform/Log.h"
#include "platform/Prompts.h"
#include "platform/StringList.h"

namespace vexel {

// What the domain search leaves besides the fragmentation state.
struct DomainSearch {
    std::vector<TStringList> DomList;    // serials of each domain, ascending numeric order
    std::vector<TStringList> DomFPList;  // one empty list per domain, for the definition run
    TStringList TotalDom;                // members of each domain as found, each closed by "*****"
    bool InvalidIFPFound = false;        // a walk came back to its start atom (a ring bond)
};

// The molecule entered from start through its partner neighbour: a breadth-first walk from
// neighbour that never enters start. Returns the serials found, neighbour included, in numeric
// order; when the walk reaches start again on another path, logs the invalid pair, sets
// `invalid` and returns what it had collected, without neighbour, in text order. The walk stops
// after layer MaxAtmNum + 1 with "Escaped from Infinite Loop in Procedure FindGroupMember.".
std::vector<int32_t> FindInitFragMember(const Molecule& mol, int32_t start, int32_t neighbour, Log& log,
                                        bool& invalid);

// The steps the search takes from outside: the message box, the Worksheet, the redraw, one
// pump of the message queue per pass, and whether the intermediate lists are saved.
struct DomainSearchEnv {
    Log& log;
    Prompts& prompts;
    bool verbose = false;
    std::function<void()> Paint = {};
    std::function<void()> ProcessMessages = {};
    // The search names the first atom without a bond (and warns when atoms follow it).
    bool ReportIsolatedAtom = true;
    // After the second molecule the next start atom is looked for in text order of the numbers
    // ("100" before "21"); otherwise in number order throughout.
    bool LaterStartsInTextOrder = true;
};

// FindInitialFragment: empties the marks and the fractioning-point lists, finds the domains and
// the initial pairs, sets NumFrag, marks the pairs "C" and reports on the Worksheet. A model
// without atoms is refused (false, nothing changed); otherwise true, also when an invalid
// fractioning point stopped the search (see DomainSearch::InvalidIFPFound).
bool FindInitialFragment(FmoFragmentation& f, DomainSearch& d, const DomainSearchEnv& env);

// The reset's last word on the pairs: a hydrogen never stays an initial fractioning point; each
// loses its "C" mark with "### Initial Fractioning Point at H was deleted.". Returns how many.
int RemoveHydrogenInitialPoints(Molecule& mol, Log& log);

// Numeric order of a list of serials; entries are rewritten as plain decimal texts ("007" is
// "7"). Entries that are not integers keep their text and go last.
void MyCustomSort(TStringList& list);

}  // namespace vexel
