#pragma once
// Opening a file given outside a load dialog (the command line, a file dropped on the main
// window) by the reader that its extension names.
#include <string>
#include <vector>

#include "model/ModelContext.h"
#include "platform/StringList.h"

namespace vexel {

enum class FileKind { Pdb, Out, Log, MdlMol, TriposMol2, CC12, Xyz, Cif, Vcc, Unknown };

// The extension with its dot, compared exactly: only the spellings of the table are known
// (".pdb", ".PDB", ".ent", ".ENT", ".out", ".OUT", ...), a mixed-case one is not.
FileKind KindOfExtension(const std::string& ext);

enum class OutputProgram { None, Gamess, Gaussian, Mopac };

// The program that the first 31 lines name (letter case ignored): the first line that names
// one decides, and in that line "GAMESS" before "Gaussian" before "MOPAC" (MOPAC only when
// allowed, for ".out"). A file of fewer lines is searched to its end.
OutputProgram ProgramNamedInOutput(const TStringList& lines, bool allowMopac);

// An XYZ file is free format when the second blank-separated field of its last line holds a ".".
bool IsFreeFormatXyz(const std::string& lastLine);

// Opens CurrentFileName by the extension ext (with its dot), for a dropped file: an unknown
// extension empties the model; the main view is redrawn at the end.
void SelectLoadEngine(ModelContext& ctx, const std::string& ext);

// Opens the file named by the first command-line parameter: no Worksheet line before the load,
// an unknown extension is ignored, no redraw.
void CommandLineWakeUp(ModelContext& ctx, const std::string& parameter);

// Files dropped on the main window: the first one is opened, and its folder becomes the
// current working folder.
void WMDropFiles(ModelContext& ctx, const std::vector<std::string>& files);

// "Multi File ( in Drag-and-Drop Mode )": opens the multi-file window.
void LoadNewinMultiFileDragandDropMode1Click(ModelContext& ctx);

}  // namespace vexel
