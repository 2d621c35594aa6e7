/*
 * Runs a file-to-file rewrite: the input is read and tested, the tool's step makes the new lines,
 * and a save dialog decides where they go. RunPdbRewrite does everything up to the dialog and
 * collects its lines in a PdbToolOutcome without logging; RunPdbFileTool logs them and saves if
 * the outcome asks for it. The outcome's Save starts as false, so each early return ends the run
 * with the lines gathered so far. Standard exceptions from the read, the step and the write become
 * warning lines.
 */
#include "biopolymer/PdbFileTool.h"

#include <exception>

#include "biopolymer/PdbColumns.h"
#include "model/OpenDialogFilter.h"
#include "model/SaveDialogFilter.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Text.h"

namespace vexel {

const char* const kAltLocMessage =
    "There exist Atom Variants (Alternate Locations),\r\n"
    "which should be deleted before adding hydrogen atoms.\r\n"
    "     (See column 17 in ATOM record of PDB.)\r\n"
    "\r\n"
    "To delete them, use \"Delete Alternate Location...\" in FMO menu.";

const char* const kNameFieldMessage =
    "Name field of ATOM record is not acceptable.\r\n"
    "To convert them, use \"PDB Atom Name Field Converter\" in FMO menu.";

std::string ChoosePdbInput(Prompts& prompts, const char* title) {
    FileDialogOptions o;
    o.Title = title;
    o.Filter = kOpenDialog1Filter;
    o.FilterIndex = 1;
    o.DefaultExt = "pdb";
    const FileDialogResult r = prompts.OpenFile(o);
    // The empty name after Cancel is what ReadPdbToolInput takes as a silent end of the run.
    return r.Accepted ? r.FileName : std::string();
}

bool PdbInputExists(const std::string& path) { return FileExists(path) && !DirectoryExists(path); }

bool ReadPdbToolInput(const std::string& path, const std::string& missingFileLine, TStringList& lines,
                      std::vector<std::string>& problem) {
    // No line is added for an empty name, so a cancelled open dialog leaves no trace in the
    // worksheet.
    if (path.empty()) return false;
    // Tested apart from the read, so that a missing file gets the tool's own wording and not an
    // error text.
    if (!PdbInputExists(path)) {
        problem.push_back(missingFileLine);
        return false;
    }
    try {
        lines.LoadFromFile(path);
    } catch (const std::exception& e) {
        problem.push_back("Warning: " + path + " could not be read: " + e.what());
        return false;
    }
    return true;
}

std::vector<std::string> MissingResidueNotice(const TStringList& lines) {
    for (const std::string& line : lines) {
        if (!IsPdbRecord(line, "REMARK")) continue;
        // Upper-casing makes the search independent of case, and the singular "MISSING ATOM" finds
        // the plural too. The first hit returns, so the notice appears once.
        const std::string upper = UpperCase(line);
        if (Pos("MISSING RESIDUES", upper) > 0 || Pos("MISSING ATOM", upper) > 0)
            return {"##### WARNING #####", "There exist missing residues and atoms.",
                    "Please check REMARK record of the PDB.", "   "};
    }
    return {};
}

bool PassesRecordTest(const TStringList& lines, PdbRecordTest test) {
    // Without a test even an empty file goes on to the rewrite; with either of the other two it
    // fails.
    if (test == PdbRecordTest::None) return true;
    for (const std::string& line : lines) {
        if (IsPdbRecord(line, "ATOM  ")) return true;
        if (test == PdbRecordTest::AtomOrHetatm && IsPdbRecord(line, "HETATM")) return true;
    }
    return false;
}

std::string ProposedPdbName(const std::string& inputPath, const std::string& suffix) {
    // The suffix brings its own extension, so the old one is cut off first: "/data/1abc.pdb" with
    // "_D.pdb" gives "1abc_D.pdb".
    return ChangeFileExt(ExtractFileName(inputPath), "") + suffix;
}

PdbToolOutcome RunPdbRewrite(const std::string& inputPath, const PdbToolFrame& frame, const PdbRewriteStep& step) {
    PdbToolOutcome out;
    TStringList lines;
    if (!ReadPdbToolInput(inputPath, frame.MissingFileLine, lines, out.Worksheet)) return out;
    out.InputFolder = ExtractFilePath(inputPath);
    // Added before the record test, so the notice is shown even when that test ends the run.
    if (frame.MissingResidueNotice)
        for (std::string& l : MissingResidueNotice(lines)) out.Worksheet.push_back(std::move(l));
    if (!PassesRecordTest(lines, frame.RecordTest)) {
        out.Worksheet.insert(out.Worksheet.end(), frame.NoRecordLines.begin(), frame.NoRecordLines.end());
        return out;
    }
    PdbRewrite r;
    try {
        r = step(lines);
    } catch (const std::exception& e) {
        // When the step throws, the assignment never happens and r still holds its defaults, where
        // Save is true; it has to be cleared here.
        r.Save = false;
        r.Problem = e.what();
    }
    // The step's lines and its problem are passed on before Save is looked at, so a refused
    // rewrite still explains itself.
    for (std::string& l : r.Worksheet) out.Worksheet.push_back(std::move(l));
    if (!r.Problem.empty()) out.Worksheet.push_back("Warning: " + inputPath + ": " + r.Problem);
    if (!r.Save) return out;
    out.Save = true;
    out.Output = std::move(r.Output);
    out.ProposedName = ProposedPdbName(inputPath, r.Suffix);
    out.Closing = std::move(r.Closing);
    return out;
}

FileDialogOptions PdbSaveDialog(const std::string& initialDir, const std::string& proposedName) {
    FileDialogOptions o;
    o.InitialDir = initialDir;
    o.FileName = proposedName;
    o.Title = "Save As PDB";
    o.Filter = kSaveDialog1Filter;
    o.FilterIndex = 1;
    o.DefaultExt = "pdb";
    return o;
}

bool SavePdbToolOutput(const TStringList& output, const std::string& initialDir, const std::string& proposedName,
                       const std::vector<std::string>& closing, Prompts& prompts, Log& log) {
    const FileDialogResult r = prompts.SaveFile(PdbSaveDialog(initialDir, proposedName));
    if (!r.Accepted || r.FileName.empty()) {
        log.Add("Canceled.");
        return false;
    }
    // A "no" ends the run without a log line and without a second dialog; the existing file is
    // left as it is.
    if (FileExists(r.FileName) && !prompts.YesNo(ExtractFileName(r.FileName) + " already exists. Overwrite?"))
        return false;
    try {
        output.SaveToFile(r.FileName, LineBreak::CRLF);
    } catch (const std::exception& e) {
        log.Add("Warning: " + r.FileName + " could not be written: " + e.what());
        return false;
    }
    // Reached only after the write succeeded, so "Done." is not logged for a file that was not
    // written.
    for (const std::string& l : closing) log.Add(l);
    return true;
}

void RunPdbFileTool(const std::string& inputPath, const PdbToolFrame& frame, const PdbRewriteStep& step,
                    Prompts& prompts, Log& log) {
    PdbToolOutcome out = RunPdbRewrite(inputPath, frame, step);
    // The lines are logged before the save dialog opens, so warnings and notices precede the
    // choice of a name.
    for (std::string& l : out.Worksheet) log.Add(std::move(l));
    if (out.Save) SavePdbToolOutput(out.Output, out.InputFolder, out.ProposedName, out.Closing, prompts, log);
}

}  // namespace vexel
