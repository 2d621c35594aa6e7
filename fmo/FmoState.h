#pragma once
// The FMO fragmentation state: the one fragment definition of the current model (which atoms
// form each fragment, each fragment's charge, name, layer, active flag and subsystem), the
// fractioning points it was cut at, the lines the input writer prints, and the flags that say
// whether a fragmentation window is open and how it is being used. The fragmentation engine of
// the open control panel (of any FMO version, or the elongation input) and the $FMO input
// parser write it; the input writers, the local-structure tools, the charts and maps, the
// output readers and the main view read it.
//
// A few members live where the parts below the FMO area reset or draw them, and are not
// repeated here (one value, one place):
//  - Molecule: the per-atom marks FP_Mark ("A" bond detached atom, "B" bond attached atom),
//    IFP_Mark ("C", an initial fractioning point) and FP_Element, resized with every load, and
//    FMO_Frag, the member serials of each fragment (emptied by every load);
//  - SessionState: NumFrag (0 after every load), AtomFragIndex and RainbowFragment;
//  - ViewState: FMOPanelOpen, FPPickAtoms and ShowFractioningPointBox (drawing and picking);
//  - the edit state's pick receivers: FPPickEnabled (clicks define fractioning points).
// FmoFragmentation bundles references to all of them with this struct, so that one object
// stands for the whole state in the steps that change it.
#include <cstdint>
#include <string>
#include <vector>

#include "model/Molecule.h"
#include "model/SessionState.h"
#include "platform/StringList.h"

namespace vexel {

struct FmoState {
    // ---- Per fragment: NumFrag entries after a definition (see CommitFragmentDefinition) ----
    std::vector<int32_t> FMO_Charge;         // ICHARG
    std::vector<std::string> FMO_FragName;   // FRGNAM
    std::vector<int32_t> FMO_FragLayer;      // 1 or 2
    std::vector<int32_t> FMO_ActiveFrag;     // 1 for an active fragment of a partial optimisation
    std::vector<int32_t> FMO_Subsystem;      // 1, or 2 for the second subsystem of the analysis
    std::vector<std::string> FMO_Indat;      // INDAT text: "%7s" fields, runs as n, -m, closed by 0
    // ---- Per residue (partition-analysis segment) ----
    std::vector<std::string> FMO_IndatP;
    // ---- Active fragments ----
    std::vector<std::string> FMO_ActiveFragNum;  // 1-based numbers as text, ascending
    std::vector<int32_t> FMO_ActiveAtom;         // atoms of active fragments, ascending
    // ---- Per atom, with the length it had when last built (may differ from MaxAtmNum) ----
    std::vector<std::string> FMO_AtomLayer;  // "1" or "2"
    // ---- Per fractioned bond, in the order of FMOBND_List ----
    std::vector<int32_t> AFOCharge;
    // ---- Per atom: 1 for the reference and the found fragments of the neighbouring-fragment
    // finder, its only writer of marks ("Set Polarizable Buffer" recreates it all zero) ----
    std::vector<uint8_t> NFMem;
    // One "%10d%10d" line per cut bond (BDA, BAA); non-bonded points follow.
    TStringList FMOBND_List;
    // ---- Fractioning-point lists: atom numbers as text ----
    TStringList List_InitA, List_InitB;  // the two atoms of each initial fractioning point
    TStringList List_A, List_B;          // BDA and BAA of the last definition run
    // ---- Lines of the $FMO group that the input writer prints ----
    std::vector<std::string> FMO_IchargStr, FMO_MolfrgStr, FMO_FrgnamStr, FMO_LayerStr, FMO_IactfgStr,
        FMO_IactatStr;
    // ---- Values read from a fragment definition file ----
    std::vector<int32_t> preFMO_Charge;
    std::vector<std::string> preFMO_FragName;
    std::vector<int32_t> preFMO_FragLayer, preFMO_ActiveFrag, preFMO_ActiveAtom, preFMO_Subsystem;
    // ---- Peptide data of the last peptide cut ----
    TStringList AlphaC, AmideN, ResidueList;
    // ---- A loaded residue sequence file, one entry per line: used only to name fragments ----
    std::vector<std::string> RsqResSeq, RsqResName;
    TStringList RsqKeyAtom;
    // ---- Flags ----
    bool FMOInputMade = false;            // "Make FMO Input" ran with subsystem analysis since opening
    bool FMO_TwoLayer = false;            // the fragmentation has a second layer
    bool ConventionalPeptideCut = false;  // the last peptide cut was at the amide C-N bond
    bool operator==(const FmoState&) const = default;
};

// The whole fragmentation state: this area's struct and the members other parts keep.
struct FmoFragmentation {
    FmoState& fmo;
    Molecule& mol;          // FP_Mark, IFP_Mark, FP_Element, FMO_Frag
    SessionState& session;  // NumFrag, AtomFragIndex, RainbowFragment
    bool& FMOPanelOpen;
    bool& FPPickAtoms;
    bool& FPPickEnabled;
};

// The number of fragments a reader may walk: NumFrag, but never more than FMO_Frag holds
// (and never negative).
int UsableFragmentCount(const FmoFragmentation& f);

// After a definition run: every per-fragment array gets exactly NumFrag entries. FMO_Frag loses
// the empty slots a run prepared beyond NumFrag; an array the run left short is completed with
// the defaults of a new fragment (charge 0, name "Frag" and the number, layer 1, inactive,
// subsystem 1). A negative NumFrag counts as 0.
void CommitFragmentDefinition(FmoFragmentation& f);

// The members of fragment i (0-based), or nothing for an index outside the definition.
const std::vector<int32_t>& FragmentMembers(const FmoFragmentation& f, int i);

// FMO_AtomLayer rebuilt from the fragment layers: every atom "1", then every member of a
// fragment of layer 2 "2"; members outside 1 to MaxAtmNum are skipped.
void RebuildAtomLayer(FmoFragmentation& f);

// The fractioning marks of every atom emptied (FP_Mark, IFP_Mark, FP_Element keep their
// length).
void ClearFractioningMarks(Molecule& mol);

// The state when a fragmentation panel closes: the marks of every atom emptied, the
// fractioning-point lists emptied, NumFrag 0 and FMO_Frag empty (the other per-fragment arrays
// keep their contents), FMOPanelOpen false, RainbowFragment false, FPPickAtoms true,
// FPPickEnabled false and FMOInputMade false.
void ClearFragmentationOnClose(FmoFragmentation& f);

}  // namespace vexel
