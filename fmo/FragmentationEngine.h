#pragma once
// The fragmentation engine of the FMO control panel: the panel's left-column buttons run here:
// "Reset and Find Initial Fractioning Points" (the reset with its domain search),
// the initial points and domains set by hand, "Peptide" (the standard or conventional cut),
// "Nucleotide", "Saccharide", "Skip", the manual and non-bonded points, the definition,
// non-bonded point and residue sequence files, and "Find Group Member and Charge in Each
// Fragment" (the definition run).
#include <string>

#include "fmo/FmoPanelModel.h"
#include "fmo/InitialFractioningPoints.h"
#include "fmo/ManualFractioningPoints.h"
#include "fmo/NucleotideSaccharideCut.h"
#include "fmo/PeptideCut.h"

namespace vexel {

class FmoFragmentationEngine : public FragmentationEngine {
public:
    void Run(FmoPanel& panel, FragmentationCommand command) override;

    // InitStep: throws away every fractioning point and list, finds the domains and initial
    // pairs and enables the cuts (or, after an invalid point, only the manual domain tools).
    void InitStep(FmoPanel& panel);
    // Button24 "Add IFP" (mark) and Button22 "Del IFP": the atom of ComboBox19's item.
    void MarkInitialPoint(FmoPanel& panel, bool mark);
    // Button23 "Define Domain": the domains from the marks, then the cuts enabled as after a
    // valid reset. Returns the domain count.
    int DefineDomainByHand(FmoPanel& panel);
    // Button4Click: the conventional cut when "Conventional Peptide" is checked, else the
    // standard one, with the panel's fragment size and check boxes.
    PeptideCutResult Peptide(FmoPanel& panel);
    // Button1Click / Button13Click: the nucleotide cut ("Conventional Nucleotide", "Break
    // Nucleobase") or the saccharide cut at the panel's fragment size. Button14 "Skip" only
    // enables the definition run.
    AutomaticCutResult AutomaticCut(FmoPanel& panel, bool nucleotide);
    // Button10 "Define" (also a bond picked in the main view), Button11 "Undefine", Button15
    // "Exchange", and the non-bonded Button16 "Define" and Button17 "Undefine", on the serials of
    // the BDA and BAA boxes.
    void ManualPoint(FmoPanel& panel, FragmentationCommand command);
    // Button3Click: the pairing, then the fragment definition and the warning about cut bonds
    // inside one fragment; the panel's commands are disabled meanwhile and enabled again after,
    // the input commands only when there are fragments.
    void FindGroupMember(FmoPanel& panel);

    DomainSearch Domains;               // the domains of the last reset
    // Residue names of the peptide cut; empty: the estimate from the side chain.
    ResidueEstimator EstimateResidue;

private:
    void RunCommand(FmoPanel& panel, FragmentationCommand command);
    bool running_ = false;
};

}  // namespace vexel
