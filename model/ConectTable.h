#pragma once
#include "model/ModelContext.h"

namespace vexel {

// Reads the CONECT records of ExtractedPdb into InputConect: one line per record when any
// record names a second partner, else the one-partner records of each atom merged into lines
// of up to eight partners, atoms and partners ascending.
void ReadInputConect(Molecule& mol);

// ConectLines receives the template lines of present atoms and then InputConect, sorted as
// text, which puts the lines in the order of their serial field. The template lines are moved:
// ResidueConect is empty afterwards.
void CombineConectLines(Molecule& mol);

// Phase 3: joins the lines of each atom and rewrites each as a regular line, "CONECT", the
// serial, and the distinct non-zero partners ascending, each "%5d". Works on ConectLines in
// place; ConectScratch is left empty.
void MakeRegularConect(ModelContext& ctx);

// Phase 4: the neighbour table ConRec, the bond list with lengths and drawing angles, the chain
// ends and secondary-structure bond indices from AtomConectLines; reports atoms without a bond
// (completing missing bonds when there are many), writes the bond summary and redraws.
void ParseConectRecords(ModelContext& ctx);

// The bond summary line of phase 4: "12 bonds  :   10 atoms" and its singular forms.
std::string BondSummaryLine(int bonds, int atoms);

}  // namespace vexel
