#pragma once
// Which bonds of the model lie in a ring, for many questions at once. A bond lies in a ring
// exactly when it is no bridge of the bond graph, and one depth-first search finds every bridge,
// so a run that asks about thousands of bonds costs one pass over the neighbour table instead
// of one walk per question (a glycosidic bond's walk crosses the whole rest of the chain).
#include <cstdint>
#include <unordered_set>

#include "fmo/PartnerTable.h"

namespace vexel {

class RingBonds {
public:
    // The bonds are the filled slots 1 to 8 of every atom, taken in both directions.
    RingBonds(const PartnerTable& t, int32_t maxAtom);
    // For a bond a-b: true when b reaches a without the bond itself (a ring of any size); false
    // for a serial outside the model.
    bool InRing(int32_t a, int32_t b) const;

private:
    static uint64_t Key(int32_t a, int32_t b);
    int32_t n_ = 0;
    std::unordered_set<uint64_t> bridges_;
};

}  // namespace vexel
