#pragma once
// The polarizable buffer of a partial optimisation with frozen domains: the fragments whose
// atoms all lie inside a spherical shell around an atom of an active fragment, and those across
// a cut bond of an active fragment, go into the high layer with the active fragments.
#include <cstdint>
#include <vector>

#include "fmo/FmoState.h"
#include "platform/StringList.h"

namespace vexel {

// The definer's working data of "Set Polarizable Buffer" (MinD, MaxD and the last run's lists).
struct FddWork {
    double MinD = 3.9, MaxD = 6.2;  // the shell, Angstrom
    double dist = 0;                // the last distance computed
    std::vector<int32_t> Refs;      // 0-based indices of the active fragments, ascending
    std::vector<uint8_t> Selected;  // per fragment: passed the shell test
    TStringList NearFrag;           // 0-based fragments across cut bonds, as text, in found order
};

// FMO_AtomLayer and FMO_LayerStr from FMO_FragLayer (RefindAtomToLayer). With no layers,
// FMO_LayerStr empties and FMO_AtomLayer is left as it was.
void RefindAtomToLayer(FmoFragmentation& f);

// Steps 2 to 7 of "Set Polarizable Buffer": the layers reset from the active flags, NFMem and
// Selected emptied, the shell test, the fragments across cut bonds. The caller ends it with the
// layer rebuild. Only FMOBND_List lines whose atoms are marked "A" and "B" now count (the list
// can outlive the fragmentation it was made for).
void SetPolarizableBuffer(FmoFragmentation& f, FddWork& w);

}  // namespace vexel
