#pragma once
// The fragment builder of a definition run (DefineFMOFragment), after the pairing: the members
// of every fragment, their INDAT texts, names, estimated charges, layers, active flags, the
// value lines of the $FMO group and the electron parity check; and the warning about cut bonds
// that ended inside one fragment (CheckIntrafragment).
#include <cstdint>
#include <string>
#include <vector>

#include "fmo/FmoPanelModel.h"
#include "fmo/InitialFractioningPoints.h"
#include "fmo/PartnerTable.h"

namespace vexel {

// ---- Members and INDAT texts ----

// The INDAT notation of members in numeric order: "%7s" fields, a run of three or more
// consecutive numbers as its first number and its negated last, closed by "0".
std::string IndatText(const std::vector<int32_t>& members);
// The FMO 5.4 notation: split into runs of consecutive numbers, a run of three or more as its
// first number and its negated last, a shorter run as its numbers, closed by "0" (5 7 8 9 gives
// "5 7 -9 0" where IndatText gives "5 7 8 9 0").
std::string IndatRunsText(const std::vector<int32_t>& members);
// The input lines of one INDAT text: ten blanks and each piece of 56 characters (eight fields),
// the rest last; an empty text gives none.
std::vector<std::string> IndatLines(const std::string& text);

// FMO_Frag (its slots, the members of each fragment), NumFrag, the missing-atom report, and the
// INDAT and INDATP texts. Returns the number of fragments made.
int FindFragmentMembers(FmoFragmentation& f, FragmentationLists& work, DomainSearch& d, const DomainSearchEnv& env);
// Without `partition`, FMO_IndatP is left alone; with `runsOfThree` the texts are IndatRunsText.
void MakeIndatTexts(FmoFragmentation& f, const DomainSearchEnv& env, bool partition = true, bool runsOfThree = false);

// ---- Names ----
// FMO_FragName of the first `count` slots of FMO_Frag: from a loaded residue sequence (the
// model's CAPDB, PDB_ResName, PDB_ResSeq as its loader leaves them), else from the residues of
// the peptide cut (AlphaC, ResidueList), else "HOH" + n for a water-like fragment and
// "Frag" + n; preFMO_FragName replaces them all when it has exactly `count` entries.
void NameFragments(FmoFragmentation& f, const FragmentationLists& work, int count, Log& log);

// ---- Charges ----
// FMO_Charge from the ionisable groups of each fragment, each group logged; the carboxylates
// appended to Carboxylate_C and Carboxylate_O. Returns 0, or the 1-based number of the fragment
// whose estimate failed (the charges stored before it stay, it and the later ones keep 0).
int EstimateFragmentCharges(FmoFragmentation& f, FragmentationLists& work, const PartnerTable& t, int count,
                             Log& log);

// ---- Layers, active fragments, value lines ----
// The defaults and the take-overs from a definition file: subsystems 1, layers 1, nothing
// active, and FMO_ActiveFragNum.
void SetFragmentDefaults(FmoState& fmo, int count);
// k values a line, each formatted and followed by the separator; the separator after the very
// last value removed.
std::vector<std::string> ValueLines(const std::vector<std::string>& formatted, int perLine, const std::string& sep);
// ICHARG, MOLFRG, FRGNAM and LAYER lines; with an active fragment also IACTFG, AtomFragIndex,
// FMO_ActiveAtom and IACTAT (otherwise those keep what an earlier run left).
// Without `subsystems`, FMO_MolfrgStr is left alone.
void BuildFmoValueLines(FmoFragmentation& f, bool subsystems = true);
// IACTFG from FMO_ActiveFragNum, then AtomFragIndex, FMO_ActiveAtom and IACTAT.
void BuildActiveFragmentLines(FmoFragmentation& f);

// ---- The whole builder and the warning ----
void DefineFMOFragment(FmoFragmentation& f, FragmentationLists& work, DomainSearch& d, const DomainSearchEnv& env);
// "### Warning ###" and the fragment of every FMOBND_List line whose two atoms ended in one
// fragment.
void CheckIntrafragment(const FmoFragmentation& f, Log& log);

// AtomFragIndex for the colouring of the view: the first fragment (1-based) that holds each
// atom, 0 for an atom in none.
std::vector<int> FragmentIndexOfAtoms(const FmoFragmentation& f);

}  // namespace vexel
