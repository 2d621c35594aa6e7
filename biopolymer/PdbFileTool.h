#pragma once
// The frame the file-to-file PDB tools share: the open step, the existence check, the read, the
// missing-residue notice, the test for ATOM records, the tool's own rewrite, and the save step
// with its proposed name and overwrite question. The tools keep their own input and output
// names: the model, its current file name and the view are never touched.
#include <functional>
#include <string>
#include <vector>

#include "platform/StringList.h"

namespace vexel {

class Log;
class Prompts;
struct FileDialogOptions;

// The message boxes of an input with alternate locations or with names of PDB Ver. 3.
extern const char* const kAltLocMessage;
extern const char* const kNameFieldMessage;

// What a tool's rewrite step hands back to the frame.
struct PdbRewrite {
    bool Save = true;                     // false: the run ends after the Worksheet lines
    std::string Problem;                  // why a run ends unsaved; logged with the file's name
    std::vector<std::string> Worksheet;   // lines of the rewrite (its start line first)
    TStringList Output;                   // the new file
    std::string Suffix;                   // "_D.pdb": follows the input's base name
    std::vector<std::string> Closing;     // logged after a save ("Done.")
};
using PdbRewriteStep = std::function<PdbRewrite(const TStringList& input)>;

// The records a tool needs before it rewrites (step F5).
enum class PdbRecordTest { None, Atom, AtomOrHetatm };

// The tool's choices in the frame's steps.
struct PdbToolFrame {
    std::string MissingFileLine = "Warning: File does not exist. : New PDB";
    bool MissingResidueNotice = false;
    PdbRecordTest RecordTest = PdbRecordTest::None;
    std::vector<std::string> NoRecordLines;  // when the record test fails
};

// Steps F2 to F6 of one run.
struct PdbToolOutcome {
    bool Save = false;                   // the save step follows
    std::vector<std::string> Worksheet;  // in order, up to the save step
    TStringList Output;
    std::string InputFolder;             // with its trailing "/"
    std::string ProposedName;            // without folder
    std::vector<std::string> Closing;
};

// F1: the shared open dialog ("Load new PDB File", the PDB filter); "" after Cancel. Other
// windows that pick a PDB file give their own title.
std::string ChoosePdbInput(Prompts& prompts, const char* title = "Load new PDB File");

// Whether the name is that of a file (a folder is none).
bool PdbInputExists(const std::string& path);

// F2 and F3: "" for an empty name; otherwise reads the file into lines, or answers the Worksheet
// line of a missing file (the frame's line) or of a failed read (the file and the reason) in
// `problem`. Returns whether the lines were read.
bool ReadPdbToolInput(const std::string& path, const std::string& missingFileLine, TStringList& lines,
                      std::vector<std::string>& problem);

// F4: the four lines of the notice when a REMARK record mentions missing residues or atoms.
std::vector<std::string> MissingResidueNotice(const TStringList& lines);

// Whether some line is an ATOM record (or, with AtomOrHetatm, also a HETATM record).
bool PassesRecordTest(const TStringList& lines, PdbRecordTest test);

// The input's file name without folder and last extension, then the suffix.
std::string ProposedPdbName(const std::string& inputPath, const std::string& suffix);

// Steps F2 to F6 without any dialog.
PdbToolOutcome RunPdbRewrite(const std::string& inputPath, const PdbToolFrame& frame, const PdbRewriteStep& step);

// The save dialog "Save As PDB" (the PDB filter, extension "pdb") in a folder with a name.
FileDialogOptions PdbSaveDialog(const std::string& initialDir, const std::string& proposedName);

// F7: the save dialog ("Save As PDB" in the input folder with the proposed name), the overwrite
// question, the atomic write (CR LF) and the closing lines. "Canceled." after a cancelled
// dialog; a failed write logs the file and the reason. Returns whether the file was written.
bool SavePdbToolOutput(const TStringList& output, const std::string& initialDir, const std::string& proposedName,
                       const std::vector<std::string>& closing, Prompts& prompts, Log& log);

// A whole run: F2 to F6 with their Worksheet lines, then F7 when the rewrite asks for it.
void RunPdbFileTool(const std::string& inputPath, const PdbToolFrame& frame, const PdbRewriteStep& step,
                    Prompts& prompts, Log& log);

}  // namespace vexel
