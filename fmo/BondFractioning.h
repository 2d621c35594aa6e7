#pragma once
// The pairing that opens a fragment definition run ("Find Group Member and Charge in Each
// Fragment"): every bond detached atom gets its bond attached atom, the $FMOBND lines are
// written, and each domain lists its fractioning points.
#include "fmo/FmoPanelModel.h"
#include "fmo/InitialFractioningPoints.h"
#include "fmo/PartnerTable.h"

namespace vexel {

// The placeholder List_B holds for a bond detached atom without a marked partner, so that
// List_A and List_B stay parallel (entry i of both belongs to the same cut).
inline constexpr const char* kNoPartner = "0";

// The RDA entry of a cut bond whose BDA has no carbonyl oxygen of the conventional cut (a
// disulfide or a point defined by hand).
inline constexpr const char* kNoCarbonylOxygen = "0";

// After the conventional cut the input writer reads line i of RDA with line i of FMOBND_List.
// The cut lists one oxygen per candidate cut, marked or not, in cut order; this rewrites RDA to
// one entry per FMOBND_List line: the carbonyl oxygen of that line's BDA (a neighbour of the BDA
// that the cut listed), or kNoCarbonylOxygen.
void AlignRdaWithBonds(const FmoFragmentation& f, FragmentationLists& work, const PartnerTable& t);

// ExecuteBondFactioning: true when a definition may follow (pairs formed, or no fractioning
// point at all: then one fragment per domain and FragmentPerDomain set), false when the marks
// are inconsistent ("*** Bond Fraction was not completed. ***").
//  - A pseudo pair (the BDA of one defined pair bonded to the BAA of another) is never one of
//    the defined bonds themselves and is listed once, so a pair defined twice does not open
//    its own cut to the fill.
//  - A BDA without a marked neighbour gets kNoPartner in List_B and the invalid-line warnings.
//  - After the conventional cut, RDA is rewritten to follow FMOBND_List (AlignRdaWithBonds).
bool ExecuteBondFactioning(FmoFragmentation& f, FragmentationLists& work, DomainSearch& d,
                           const DomainSearchEnv& env);

}  // namespace vexel
