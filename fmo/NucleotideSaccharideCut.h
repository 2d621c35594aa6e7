#pragma once
// The automatic cuts of polynucleotides ("Nucleotide") and polysaccharides ("Saccharide"):
// phosphodiester and glycosidic links are recognised from element symbols and the neighbour
// table alone. A nucleotide backbone is cut at the C5'-O5' bond (or, conventionally, at the
// C3'-O3' bond), optionally also at the sugar-base bond; a saccharide at the bond between the
// anomeric carbon and its exocyclic glycosidic oxygen. The carbon is always the bond detached
// atom ("A"), its partner the bond attached atom ("B"). Marks of earlier cuts stay and count.
#include <cstdint>
#include <utility>
#include <vector>

#include "fmo/FmoPanelModel.h"
#include "fmo/FmoState.h"
#include "fmo/PartnerTable.h"
#include "platform/Log.h"

namespace vexel {

struct NucleotideCutOptions {
    int FragmentSize = 1;          // RadioGroup2: above 1, every second backbone cut is marked
    bool Conventional = false;     // CheckBox25 "Conventional Nucleotide": C3'-O3' instead of C5'-O5'
    bool BreakNucleobase = false;  // CheckBox6 "Break Nucleobase": also C1'-N of every nucleoside
};

// What one cut found and marked.
struct AutomaticCutResult {
    std::vector<std::pair<int32_t, int32_t>> Found;   // (carbon, partner) of every link found, in order
    std::vector<std::pair<int32_t, int32_t>> Marked;  // the pairs marked, nucleobase pairs last
    int CountA = 0, CountB = 0;  // atoms marked "A" and "B" after the run (earlier marks included)
    // The marks paired up. Otherwise the marks are back as they were before this cut.
    bool Succeeded = false;
};

// True when the bond a-b lies in a ring: a walk from b that does not cross a-b reaches a again.
// A walk that runs past layer MaxAtmNum + 1 logs the escape and counts as no ring. For one
// question; a run of many (the saccharide cut) asks RingBonds, which gives the same answers.
bool IsInRingStructure(const Molecule& mol, const PartnerTable& t, int32_t a, int32_t b, Log& log);

AutomaticCutResult FragNucleotide(FmoFragmentation& f, FragmentationLists& work, const NucleotideCutOptions& options,
                                  Log& log);
// fragmentSize as RadioGroup2: above 1, every second glycosidic cut is marked.
AutomaticCutResult FragSaccharide(FmoFragmentation& f, FragmentationLists& work, int fragmentSize, Log& log);

}  // namespace vexel
