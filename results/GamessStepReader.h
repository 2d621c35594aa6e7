#pragma once
// Every geometry of a GAMESS, Firefly or PC GAMESS output: one per optimisation step, written
// as step files under "PDB/OptResults/" with their list, the last one left in PdbBuffer.
#include <string>
#include <vector>

#include "results/ResultsContext.h"
#include "results/StructureRoad.h"

namespace vexel {

// The layout of a geometry block and where its atom lines start.
enum class BlockLayout { SymmetryUnique, Bohr, Angstrom };

// The atom lines of the block whose first atom line is `first`, by the continuation rule of
// the layout, bounded by the end of the output.
std::vector<int> GeometryBlockLines(const TextLines& lines, const OutputMarks& marks, int first, BlockLayout layout);

// The number of atoms a geometry block is measured by, one that stops early being short of it:
// that of the block before it, whose first atom line is previousFirst (-1 when there is none),
// else, for a block of every atom, the "TOTAL NUMBER OF ATOMS" the output prints; -1 when
// nothing measures the block.
int GeometryBlockMeasure(const TextLines& lines, const OutputMarks& marks, int previousFirst, BlockLayout layout);

// One atom of a block line: label columns 1-3; Bohr x 17-33, y 34-53, z 54-73 converted to
// Angstrom, else x 17-31, y 32-46, z 47-61. Throws EConvertError for a field that is no number.
RoadAtom GeometryAtom(std::string_view line, bool bohr);

// The number after the "=" that follows name in a "MAXIMUM GRADIENT ... RMS GRADIENT" line
// (ten fixed characters would lose the last digit of Firefly's "=  0.0798433"); "" without one.
std::string GradientAfter(std::string_view line, const std::string& name);

// The located-geometry verdict of the last "EQUILIBRIUM GEOMETRY LOCATED", "SADDLE POINT
// LOCATED" or CONOPT line, as the Worksheet gets it; sets HasGamessPreciseCoords.
std::string LocatedMessage(ResultsContext& rc);

// The step reader on GamessOutLines (marked) with IsGamessUSOutput, IsGamessIrcOutput and
// IsGamessSaddleOutput set and PdbBuffer cleared. Every block is read before any file is
// touched: a coordinate that is no number throws EConvertError with nothing written, and the
// old step files stay; so does a last block cut short by a job still writing ("The output
// ends inside geometry step N."): one that holds no atom, fewer than the block before it (for
// the first step, the block of the geometry it starts from) or, with no block before it,
// fewer than "TOTAL NUMBER OF ATOMS", or that runs to the end of the output with no count to
// measure it by. Otherwise the old step files are deleted through the old list, the new
// ones written with their list, the last step left in PdbBuffer, and its unrounded coordinates
// kept (GamessPreciseX/Y/Z for a located geometry, else InputX/Y/Z).
void LoadALLGamessGeom(ResultsContext& rc);

}  // namespace vexel
