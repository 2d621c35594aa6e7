#pragma once
// The search of "Find Neighboring Fragments": the fragments whose closest atom to some atom of a
// reference fragment lies in a distance window (or beyond a lower bound), the atom pairs it lists
// and the marks of NFMem. Distances are rounded as "%8.3f" rounds them and compared strictly, so
// the same fragments come out with the same rows in the same order as the pairwise walk over
// every reference atom and every other fragment; candidates come from a cell grid.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Molecule.h"

namespace vexel {

// What the finder's controls say.
struct NeighbouringFragmentsOptions {
    std::string ReferenceText;  // ComboBox1, a fragment number from 1
    double MinD = 2.5, MaxD = 4.0;
    bool InBetween = true;  // "Find Fragment(s) in between"
};

// The rows of one reference atom and one found fragment: every member of the fragment in list
// order, from row FirstRow (0-based) on.
struct NFRowBlock {
    int32_t RefPos = 0;  // position in the reference fragment's list
    int32_t Frag = 0;    // 0-based fragment
    int64_t FirstRow = 0;
};

struct NeighbouringFragmentsResult {
    // False when the reference named no fragment in force; Problem then says why.
    bool Ran = false;
    std::string Problem;
    int32_t ref = -1;               // 0-based reference fragment
    std::vector<uint8_t> Selected;  // per fragment: found in this search
    std::vector<int32_t> NearFrag;  // found fragments from 1, ascending
    std::vector<NFRowBlock> Blocks;
    int64_t RowCount = 0;
    // What the rows are read from: the fragment lists (members outside the model left out) and
    // the coordinates of the moment of the search.
    std::vector<std::vector<int32_t>> Members;
    std::vector<double> X, Y, Z;
};

// A distance rounded to three decimals exactly as "%8.3f" rounds it.
double RoundAsFormat3(double d);

// The reference fragment (0-based) of the text, or -1 with the message for the user.
int32_t NFReferenceIndex(const std::string& text, int32_t fragments, std::string& problem);

// FindNF over the fragments in force (NumFrag, never more than FMO_Frag holds).
NeighbouringFragmentsResult FindNeighbouringFragments(const Molecule& mol, int32_t numFrag,
                                                      const NeighbouringFragmentsOptions& options);

// Row r (1-based) of the grid: r, the reference atom, the near atom, the fragment from 1 and the
// distance in the shortest decimal form; empty texts outside the rows.
std::array<std::string, 5> NFRow(const NeighbouringFragmentsResult& result, int64_t r);

// NFMem: atomCount entries, 1 for every member of the reference and of each found fragment;
// all 0 when no row was found.
void MarkNFMem(const NeighbouringFragmentsResult& result, int32_t atomCount, std::vector<uint8_t>& NFMem);

}  // namespace vexel
