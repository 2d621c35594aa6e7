#pragma once
// The pairing that opens a fragment definition run ("Find Group Member and Charge in Each
// Fragment"): every bond detached atom gets its bond attached atom, the $FMOBND lines are
// written, and each domain lists its fractioning points.
#include "fmo/FmoPanelModel.h"
#include "fmo/InitialFractioningPoints.h"

namespace vexel {

// The placeholder List_B holds for a bond detached atom without a marked partner, so that
// List_A and List_B stay parallel (entry i of both belongs to the same cut).
inline constexpr const char* kNoPartner = "0";

// ExecuteBondFactioning: true when a definition may follow (pairs formed, or no fractioning
// point at all: then one fragment per domain and FragmentPerDomain set), false when the marks
// are inconsistent ("*** Bond Fraction was not completed. ***").
//  - A pseudo pair (the BDA of one defined pair bonded to the BAA of another) is never one of
//    the defined bonds themselves and is listed once, so a pair defined twice does not open
//    its own cut to the fill.
//  - A BDA without a marked neighbour gets kNoPartner in List_B and the invalid-line warnings.
bool ExecuteBondFactioning(FmoFragmentation& f, FragmentationLists& work, DomainSearch& d,
                           const DomainSearchEnv& env);

}  // namespace vexel
