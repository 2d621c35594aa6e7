#pragma once
// The steps that the molfile, mol2 and CIF readers share: they write their short HETATM and
// CONECT lines straight into ExtractedPdb, then run the load ending without the distance check.
#include <functional>
#include <string>

#include "model/ModelContext.h"

namespace vexel {

// The message of a file whose fields do not convert.
inline constexpr const char* kInvalidFormatMessage = "Warning : Invalid format was found. Please check the loaded file.";

// A refused load shows the previous file again, always after "...", and CaptionFileName goes
// back to it: the caption names the file whose model is on show.
void CaptionBackTo(ModelContext& ctx, const std::string& previousName);

// Empties the structure text and the builder's work lists before a converter writes
// ExtractedPdb itself.
void ClearConverterLists(Molecule& mol);

// Reads the file named by CurrentFileName into lines. A missing file logs missingWarning (no
// line for an empty name, the cancelled dialog), a file that exists but cannot be read logs
// unreadableWarning; both put the caption back to previousName, leave the model as it is and
// return false.
bool ReadReaderFile(ModelContext& ctx, const std::string& missingWarning, const std::string& unreadableWarning,
                    const std::string& previousName, TStringList& lines);

// The texts of a reader's first steps.
struct ReaderOpenTexts {
    const char* VerbosePrefix;      // "MDL Molfile: ", followed by the file name in verbose mode
    const char* MissingWarning;     // see ReadReaderFile
    const char* UnreadableWarning;
    const char* Banner;             // the Worksheet line that starts the new file
};

// The first steps of the molfile, mol2 and CIF readers: clears SmallDistanceFound, logs the
// name in verbose mode, reads the file (on failure the load is finished and false returned,
// the model left as it is), then shows the new name in the caption and logs the banner.
// previousName receives the caption's file name from before, for a later failure.
bool OpenReaderFile(ModelContext& ctx, const ReaderOpenTexts& texts, std::string& previousName, TStringList& lines);

// The initial folder of a load-new dialog of a non-PDB format: ProgramDir and the format's
// folder right after a load of another format (the flag is cleared), else "./" and the folder.
std::string LoadDialogFolder(ModelContext& ctx, const std::string& formatFolder);

// The file name a load-new dialog hands to its reader: empty when the user cancelled.
// Shows the shared open dialog (no preset name, the entry filterIndex of filter selected)
// starting in initialDir and returns the chosen file, "" when cancelled.
std::string AskOpenFileName(ModelContext& ctx, const std::string& title, const std::string& initialDir,
                            const std::string& filter, int filterIndex = 1);
std::string AskLoadFileName(ModelContext& ctx, const std::string& title, const std::string& formatFolder,
                            const std::string& filter, int filterIndex = 1);

// Whether the short atom line of this serial and these coordinates keeps its fixed columns:
// a serial of at most five digits and coordinates that fit "%8.3f".
bool FitsShortAtomLine(int serial, double x, double y, double z);
// The largest atom count whose serials fit the short atom line.
inline constexpr int kMaxShortLineAtoms = 99999;

// Saves a work file of the verbose mode; a file that cannot be written does not stop the load
// or the build: "Warning: <name> cannot be written." goes to the Worksheet.
void SaveVerboseText(ModelContext& ctx, const TStringList& text, const std::string& name);

// Steps 4 to 10 of the load ending for ExtractedPdb as the reader left it: "MaxAtmNum = 0 :
// There is no atom." (with HasInputCoords cleared) or the build with its resets; beforeBuild
// runs between ResetArrays and the builder. A field that does not convert in the build is
// reported and empties the model.
void BuildReaderStructure(ModelContext& ctx, const std::function<void()>& beforeBuild = {});

// The end of every path of these readers: the menu refresh, the dialog folder flag, and Save
// disabled.
void FinishReaderLoad(ModelContext& ctx);

}  // namespace vexel
