// The name field converter and the names for Xleap/AMBER: every line, whatever its record, has
// its name field renamed by the rules of its residue name.
#include "biopolymer/PdbColumns.h"
#include "biopolymer/PdbRecordRewriters.h"

namespace vexel {

namespace {

const char kNoAtomToConvert[] = "*** No ATOM record to be converted ***";

// Both converters use this frame. One ATOM record is enough to let the run go on; a file with
// HETATM records alone ends with the notice above.
PdbToolFrame NameToolFrame() {
    PdbToolFrame f;
    f.MissingResidueNotice = true;
    f.RecordTest = PdbRecordTest::Atom;
    f.NoRecordLines = {kNoAtomToConvert};
    return f;
}

}  // namespace

// Gives one output line for each input line, in the same order. The suffix differs only in case:
// "1abc.pdb" is proposed as "1abc_c.pdb" going down and "1abc_C.pdb" going up.
PdbRewrite ConvertNameFields(const TStringList& input, NameDirection direction) {
    PdbRewrite r;
    r.Worksheet = {"Converting Atom Name Format...", direction == NameDirection::Down
                                                         ? "Version Down : PDB Ver.3 ---> PDB Ver.2"
                                                         : "Version Up : PDB Ver.2 ---> PDB Ver.3"};
    r.Output.Lines().reserve(input.Lines().size());
    for (const std::string& line : input) r.Output.Add(ConvertNameFieldLine(line, direction));
    r.Suffix = direction == NameDirection::Down ? "_c.pdb" : "_C.pdb";
    r.Closing = {"Done."};
    return r;
}

void RepairAtomNameField(const std::string& inputPath, NameDirection direction, Prompts& prompts, Log& log) {
    // The frame's step takes the input lines alone, so the lambda carries the direction by value.
    RunPdbFileTool(
        inputPath, NameToolFrame(), [direction](const TStringList& in) { return ConvertNameFields(in, direction); },
        prompts, log);
}

PdbRewrite ConvertNamesForXleap(const TStringList& input) {
    PdbRewrite r;
    r.Worksheet = {"Converting Atom Name Format..."};
    r.Output.Lines().reserve(input.Lines().size());
    bool his = false;
    for (const std::string& line : input) {
        r.Output.Add(XleapNameFieldLine(line));
        // Columns 18-20 are read from the input line, not from the converted one. A flag is kept
        // instead of adding the advice here, so it appears once however many HIS lines there are.
        if (PdbField(line, 18, 3) == "HIS") his = true;
    }
    if (his) {
        r.Worksheet.push_back("*** Consider proper residue name for HIS ***");
        r.Worksheet.push_back("*** HID, HIE or HIP for Xleap/AMBER ***");
    }
    r.Suffix = "_CX.pdb";
    r.Closing = {"Done."};
    return r;
}

void ConvertAtomNameField4Xleap(const std::string& inputPath, Prompts& prompts, Log& log) {
    // This conversion has no direction, so the function itself serves as the step.
    RunPdbFileTool(inputPath, NameToolFrame(), ConvertNamesForXleap, prompts, log);
}

}  // namespace vexel
