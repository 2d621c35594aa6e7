/*
 * Splits a PDB file into one file per MODEL block. ExtractModels checks the suffix, reads the
 * lines, has FindModelBlocks collect the MODEL and ENDMDL positions, and writes the lines between
 * each pair; problems go to the log and end the run.
 */
#include "biopolymer/ModelExtraction.h"

#include <exception>

#include "biopolymer/PdbColumns.h"
#include "biopolymer/PdbFileTool.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/ShellQuote.h"
#include "platform/Text.h"

namespace vexel {

ModelBlocks FindModelBlocks(const TStringList& lines) {
    ModelBlocks b;
    const int count = lines.Count();
    for (int i = 0; i < count; ++i) {
        if (IsPdbRecord(lines[i], "MODEL "))
            b.Starts.push_back(i);
        else if (IsPdbRecord(lines[i], "ENDMDL"))
            b.Ends.push_back(i);
    }
    return b;
}

TStringList ModelBlockLines(const TStringList& lines, int start, int end) {
    TStringList out;
    for (int i = start + 1; i < end; ++i) out.Add(lines[i]);
    return out;
}

// For "a/x.pdb", "_m" and 2 the result is "a/x_m2.pdb".
std::string ModelFileName(const std::string& inputPath, const std::string& suffix, int k) {
    return ChangeFileExt(inputPath, "") + suffix + IntToStr(k) + ".pdb";
}

bool IsSafeModelSuffix(const std::string& suffix) { return suffix.empty() || IsSafeNameSuffix(suffix); }

void ExtractModels(const std::string& inputPath, const std::string& suffix, Log& log) {
    if (!IsSafeModelSuffix(suffix)) {
        log.Add("### The suffix \"" + suffix + "\" may hold only letters, digits and \"._-+\" (not starting with "
                "a dot): nothing is written.");
        return;
    }
    TStringList lines;
    std::vector<std::string> problem;
    const bool read = ReadPdbToolInput(inputPath, "Warning: File does not exist.", lines, problem);
    for (const std::string& p : problem) log.Add(p);
    if (!read) return;
    const ModelBlocks b = FindModelBlocks(lines);
    // Blocks are paired by index below, so unequal counts would read past the shorter list.
    if (b.Starts.size() != b.Ends.size()) {
        log.Add("### MODEL <> ENDMDL ###");
        return;
    }
    if (b.Starts.empty()) {
        log.Add("### No MODEL record found ###");
        return;
    }
    log.Add("Extracting MODEL record...");
    for (size_t k = 0; k < b.Starts.size(); ++k) {
        // Files are numbered from 1 by position, not by the serial in the MODEL record.
        const std::string name = ModelFileName(inputPath, suffix, static_cast<int>(k) + 1);
        try {
            ModelBlockLines(lines, b.Starts[k], b.Ends[k]).SaveToFile(name, LineBreak::CRLF);
        } catch (const std::exception& e) {
            log.Add("Warning: " + name + " could not be written: " + e.what());
            // Files already written stay on disk.
            return;
        }
    }
    log.Add("Done.");
}

}  // namespace vexel
