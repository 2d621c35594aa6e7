#pragma once
// "Peptide", "Nucleotide" and "Saccharide" of the "Elongation Method Input" window: the shared
// automatic cuts of the fragmentation engine with the window's options, and the window's button
// rules around them. The cuts run the engine's elongation variant (work.Elongation).
#include "elg/ElgInputWindow.h"
#include "fmo/NucleotideSaccharideCut.h"
#include "fmo/PeptideCut.h"

namespace vexel {

// The options of the cuts, read from the window's controls and the Verbose menu item.
PeptideCutOptions ReadElgPeptideOptions(const ElgWindow& w);
NucleotideCutOptions ReadElgNucleotideOptions(const ElgWindow& w);

// "Peptide": the standard cut (alpha carbon - carbonyl), or with "Conventional Peptide" the cut
// at the amide bond, the residues named from their side chains. The four cut buttons (and,
// conventionally, "Detach at N-Terminus") are off while it runs; afterwards they and "Find Unit
// Member" are on; a standard success enables "Undefine".
PeptideCutResult ElgPeptide(ElgWindow& w);
// "Nucleotide" and "Saccharide", with the same button rule; a saccharide success enables
// "Undefine".
AutomaticCutResult ElgNucleotide(ElgWindow& w);
AutomaticCutResult ElgSaccharide(ElgWindow& w);

}  // namespace vexel
