#pragma once
// MDL molfiles (V2000 connection tables): the atom block and the bond block become short HETATM
// lines and CONECT pairs in ExtractedPdb; bond orders are dropped.
#include "model/ModelContext.h"
#include "platform/StringList.h"

namespace vexel {

// "MDL Molfile ( *.mol )": asks for the file and loads it.
void LoadNewMDLMOLFilemol1Click(ModelContext& ctx);

// Loads the molfile named by CurrentFileName as the new model.
void LoadMDLMol(ModelContext& ctx);

// A molfile has "V2000" in columns 35-39 of line 3 (from 0), or a line 4 of exactly 69
// characters (a V2000 atom line).
bool IsMdlMolfile(const TStringList& lines);

// Turns the molfile lines in PdbBuffer into the structure text and the counts. An atom block
// that does not convert is reported and leaves an empty model; the bond block ends at the first
// line that is not a bond (the properties block).
void ConvertMDLMOLtoPDB(ModelContext& ctx);

}  // namespace vexel
