#pragma once
// The panel's file buttons: "Load Def. File", "Save As Def. File", "Load NBF File", "Save As
// NBF File" and "Load RSQ File". Each file is written whole through a temporary file, after the
// overwrite question when it exists.
#include <string>

#include "fmo/FmoPanelModel.h"

namespace vexel {

class FmoFragmentationEngine;

// Writes bytes to path, asking "<name> already exists. Overwrite?" first when the file is
// there; No writes nothing. A failed write is logged. Returns whether the file was written.
bool WriteAfterOverwriteQuestion(Prompts& prompts, Log& log, const std::string& path, const std::string& bytes);
// The two halves of it, for a save whose text has effects of its own (Worksheet lines, side
// files) that must wait for the answer: the question (true when the path is free or the
// answer is Yes), and the logged write.
bool MayOverwrite(Prompts& prompts, const std::string& path);
bool WriteLogged(Log& log, const std::string& path, const std::string& bytes);

struct DefinitionFlavour;
// The save and open dialogs of a definition file of this flavour beside the model file
// `current`: its folder, its base name (saving), or that name with ".def" when such a file is
// in the current folder (loading).
FileDialogOptions DefinitionSaveDialog(const DefinitionFlavour& flavour, const std::string& current);
FileDialogOptions DefinitionOpenDialog(const DefinitionFlavour& flavour, const std::string& current);

void SaveDefinitionFile(FmoPanel& p);
void LoadDefinitionFile(FmoPanel& p, FmoFragmentationEngine& engine);
void SaveNonBondedFile(FmoPanel& p);
void LoadNonBondedFile(FmoPanel& p, FmoFragmentationEngine& engine);
void LoadResidueSequenceFile(FmoPanel& p, FmoFragmentationEngine& engine);

}  // namespace vexel
