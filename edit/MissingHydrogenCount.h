#pragma once
// The first stage of the completion of missing hydrogens: for every atom of the model a
// hybridisation label and the number of hydrogens it lacks, from its element, its partners'
// elements, bond lengths, bond angles and planarity. Carbon, nitrogen, oxygen and sulfur only;
// every other element gets none. Reads the model, changes nothing of it.
#include <cstdint>
#include <vector>

#include "edit/GeometryState.h"

namespace vexel {

// OrderedConRec: column k describes the atom of serial k + 1 (a copy of its own ConRec column,
// the first column holding the serial; the serial and no partner when it has none).
void OrderConRecBySerial(GeometryContext& ctx);

// The partners of the atom of this serial in the row order of its OrderedConRec column, each an
// atom of the model.
std::vector<int32_t> OrderedPartners(const Molecule& mol, const TConnectivity& ordered, int32_t serial);

// Geometry of atoms by 1-based number: the angle a-b-c at b in degrees (a zero arm counts as
// 0.01 long), the distance, and whether the planes (a, b, c) and (a, c, d) lie within 11 degrees
// of each other. A number outside 1 to MaxAtmNum gives 0 (false).
double CalcBondAngle(const Molecule& mol, int32_t a, int32_t b, int32_t c);
double CalcDistance(const Molecule& mol, int32_t a, int32_t b);
bool IsPlanar(const Molecule& mol, int32_t a, int32_t b, int32_t c, int32_t d);

// Fills NumMissH and AtomConfig for every atom from OrderedConRec (only atoms of HETATM records
// keep a count while HetatmOnlyForMissingH); with "Verbose" checked writes "NumMissH.txt" and
// "AtomConfig.txt" into the current folder.
void AssignHybridization(GeometryContext& ctx);

}  // namespace vexel
