#pragma once
// The automatic cut of polypeptides ("Peptide"): backbone carbonyls are recognised from element
// symbols and the neighbour table alone, and the chain is marked at the C-alpha - C(=O) bond
// (alpha carbon "A", carbonyl carbon "B"), or with the conventional cut at the amide C-N bond
// (carbonyl carbon "A", amide nitrogen "B"), every k-th cut for fragments of k residues.
// Terminal caps are never cut, bonded alpha-carbon cuts are resolved, disulfides are optionally
// cut too.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fmo/FmoPanelModel.h"
#include "fmo/FmoState.h"
#include "platform/Log.h"

namespace vexel {

// The panel's choices for the cut.
struct PeptideCutOptions {
    int FragmentSize = 1;            // RadioGroup2: residues per fragment, 1 to 6
    bool BreakSS = false;            // CheckBox5 "Break S-S"
    bool DetachAtNTerminus = false;  // CheckBox7 "Detach at N-Terminus "
    bool CombineGly = false;         // CheckBox16 "Combine GLY to the neighbor" (size 2 only)
    bool OneLetterCode = false;      // CheckBox4 "1-Letter Code for Amino Acid"
    bool Conventional = false;       // CheckBox29 "Conventional Peptide": cut at the amide C-N
    bool Verbose = false;            // Verbose1: save AlphaC.txt, AmideN.txt, ResidueList.txt
    // The acetyl-cap line names the amide nitrogen after "N = " (FMO 5.4), else the methyl carbon.
    bool AcetylLogsAmideNitrogen = false;
    // The run finds its contiguous alpha carbons afresh (FMO 5.3); otherwise ContiguousBDA keeps
    // the pairs of earlier runs until the reset.
    bool FreshContiguousBDA = false;
    // Bonded alpha carbons are looked for at all (FMO 4.1 has no such check).
    bool ContiguousBDACheck = true;
    // The deletion lines name only the alpha carbons still listed (FMO 5.4).
    bool NamesOnlyListedDeletions = false;
};

// The name of the residue of alpha carbon ca with beta carbon cb (serials).
using ResidueEstimator = std::function<std::string(int32_t ca, int32_t cb)>;

// What one run found besides the marks and lists of the fragmentation state.
struct PeptideCutResult {
    // The candidate cuts after the contiguous resolution, parallel: (BDA, BAA) serials.
    std::vector<std::pair<int32_t, int32_t>> Candidates;
    // The cuts this run marked, in candidate order (disulfides after them, BDA first).
    std::vector<std::pair<int32_t, int32_t>> Marked;
    int CountA = 0, CountB = 0;  // atoms marked "A" and "B" after the run (earlier marks included)
    bool Succeeded = false;      // the counts matched; otherwise the marks are back as before the run
};

// "N-Term Acetyl found ..." test: m, the carbon neighbour of carbonyl c, is a methyl group. The
// line names m after "N = ", or with logAmideNitrogen the nitrogen bonded to c (0 when none).
bool IsNTermAcetyl(const Molecule& mol, int32_t c, int32_t m, Log& log, bool logAmideNitrogen = false);
// "C-Term Amide found ..." test: n, the nitrogen of carbonyl c, carries an N-methyl cap.
bool IsCTermAmide(const Molecule& mol, int32_t c, int32_t n, Log& log);

// The standard or conventional peptide cut (FragPeptide / FragPeptideConventional). Without an
// estimator every residue that has a beta carbon is named "Xaa" ("X" with the one-letter code).
// With work.Elongation (the elongation window) the conventional cut records no RDA, leaves
// ConventionalPeptideCut alone and logs its title in two lines.
PeptideCutResult FragPeptide(FmoFragmentation& f, FragmentationLists& work, const PeptideCutOptions& options,
                             Log& log, const ResidueEstimator& estimate = {});

}  // namespace vexel
