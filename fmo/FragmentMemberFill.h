#pragma once
// The fill of one fragment (FindFragMember): a shell-by-shell walk over the neighbour table
// from a fractioning point that stops at the cut bonds, so that the fragment ends at its bond
// detached and bond attached atoms. One filler serves every fragment of a definition run: the
// lists it tests (List_A, List_B and the pseudo pairs) become hash sets once, and one visited
// buffer is reused, so each fill costs only the atoms and bonds it reaches.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "fmo/PartnerTable.h"
#include "platform/Log.h"
#include "platform/StringList.h"

namespace vexel {

// An exact text match against any item of the list (IsIn_List_A and its family): "7" does not
// match "07".
bool IsInList(const TStringList& list, int32_t serial);

// What one fill found.
struct FragmentFill {
    std::vector<int32_t> Members;        // base2 and every atom reached, numeric order
    std::vector<int32_t> EncounteredFP;  // fractioning points met, in the order met (repeats kept)
};

class FragmentMemberFiller {
public:
    // The lists are read once; later changes to them are not seen.
    FragmentMemberFiller(const PartnerTable& table, int32_t maxAtmNum, const TStringList& listA,
                         const TStringList& listB, const TStringList& pseudoPair1, const TStringList& pseudoPair2);

    // The fragment of start atom base2, entered away from its partner base1 (the one neighbour
    // the first shell leaves out). `pump` runs once per shell; a fill that has not ended after
    // MaxAtmNum + 1 shells logs "Escaped from Infinite Loop in Procedure FindGroupMember." and
    // keeps what it found.
    FragmentFill Fill(int32_t base1, int32_t base2, Log& log, const std::function<void()>& pump = {});

    bool InA(int32_t s) const { return inA_.count(s) != 0; }
    bool InB(int32_t s) const { return inB_.count(s) != 0; }
    bool IsFractioningPoint(int32_t s) const { return InA(s) || InB(s); }
    // (a, b) is a pseudo pair when the first index of a in PseudoPair1 equals the first index
    // of b in PseudoPair2.
    bool IsPseudoPair(int32_t a, int32_t b) const;

private:
    const PartnerTable& t_;
    int32_t n_;
    std::unordered_set<int32_t> inA_, inB_;
    std::unordered_map<int32_t, int> firstPP1_, firstPP2_;
    std::vector<char> seen_;
};

}  // namespace vexel
