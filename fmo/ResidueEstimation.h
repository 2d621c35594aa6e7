#pragma once
// The residue of an alpha carbon, estimated from its side chain alone (the structure may come
// without residue names): the heavy atoms from the beta carbon up to the backbone are counted
// by element and looked up in a table of the twenty standard amino acids.
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "fmo/PartnerTable.h"
#include "platform/Log.h"
#include "platform/StringList.h"

namespace vexel {

struct SideChain {
    std::vector<int32_t> Members;  // heavy atoms of the side chain without CB, ascending; empty
                                   // when the walk came back to CA from another atom
    bool BetaBranched = false;     // CB has exactly two heavy partners besides CA
};

// The amide nitrogens of the peptide cut as a set of serials (AmideN items that name no serial
// match nothing). One set serves every residue of a cut.
std::unordered_set<int32_t> AmideSet(const TStringList& AmideN);

// SearchSideChain: a walk from CB over heavy atoms that stops at the backbone. An atom next to
// one of the amide nitrogens adds that nitrogen (once per walk) and ends it.
SideChain SearchSideChain(const Molecule& mol, const PartnerTable& t, const std::unordered_set<int32_t>& amide,
                          int32_t ca, int32_t cb, Log& log);

// EstimateResidue: the three-letter name ("Xaa" when the counts fit no row), or the one-letter
// code ("X"). With `verbose` the counts are logged.
std::string EstimateResidue(const Molecule& mol, const PartnerTable& t, const std::unordered_set<int32_t>& amide,
                            int32_t ca, int32_t cb, bool oneLetter, bool verbose, Log& log);

}  // namespace vexel
