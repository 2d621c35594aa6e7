#pragma once
#include <string>

#include "model/ModelContext.h"

namespace vexel {

// "Load New PDB File ( *.pdb )": asks for the file and loads it.
void New1Click(ModelContext& ctx);

// Reads the PDB file named by CurrentFileName into the model: first model only, TER records
// without a serial blanked, ATOM records without any TER record read as HETATM records; then
// the load ending with the secondary-structure records. Ends with CheckExternalPrograms on
// every path.
void LoadPDB(ModelContext& ctx);

// The load ending that every reader runs once it has left structure text in PdbBuffer:
// extraction, (PDB files only) the HELIX, SHEET and TURN records, and when there are atoms the
// build with its resets, then CheckExternalPrograms. A conversion error of the structure
// builder is reported with a message box and empties the model.
void RunLoadEnding(ModelContext& ctx, bool pdbFile);

// The steps of the load ending, for readers that write ExtractedPdb themselves: the reset of
// the record counts, the second molecule and the undo copy; and, after the extraction, the
// build with its resets (or "MaxAtmNum = 0 : There is no atom.") and CheckExternalPrograms.
void ResetForNewStructure(ModelContext& ctx);
void BuildLoadedStructure(ModelContext& ctx);

// The reset that precedes the reading of a relaxed PES scan.
void LoadPDB_PES(ModelContext& ctx);

// The main window caption for a file: the program version, five blanks and the path, cut to
// its last 45 characters after "..." when longer. Sets CaptionFileName.
void SetCaptionFromFileName(ModelContext& ctx, const std::string& path);

}  // namespace vexel
