// "Delete Alternate Location ( Atom Variant ) of PDB".
#include <string>
#include <string_view>
#include <unordered_map>

#include "biopolymer/PdbColumns.h"
#include "biopolymer/PdbRecordRewriters.h"
#include "platform/Text.h"

namespace vexel {

namespace {

const char kNoAltLoc[] = "*** No Alternate Location ***";

char AltLoc(std::string_view line) { return line.size() >= 17 ? line[16] : ' '; }

// The atom a variant belongs to: its name (13-16), chain (22), residue number and insertion
// code (23-27). The residue name is left out, so variants that differ in it are one atom too.
std::string AtomKey(std::string_view line) {
    std::string key(PdbField(line, 13, 4));
    key += '|';
    key += PdbField(line, 22, 6);
    return key;
}

std::string Blanked(std::string_view line) {
    std::string out(line);
    if (out.size() >= 17) out[16] = ' ';
    return out;
}

bool HasAltLoc(const TStringList& input) {
    for (const std::string& line : input)
        if (IsAtomOrHetatm(line) && AltLoc(line) != ' ') return true;
    return false;
}

}  // namespace

std::string AltLocDeletedLine(int count) {
    return IntToStr(count) + (count <= 1 ? " alternate location has been deleted." : " alternate locations have been deleted.");
}

PdbRewrite DeleteAlternateLocations(const TStringList& input) {
    PdbRewrite r;
    if (!HasAltLoc(input)) {
        r.Save = false;
        r.Worksheet = {kNoAltLoc};
        return r;
    }
    r.Worksheet = {"Deleting Alternate Location..."};
    // Each atom's first indicator; its lines with that indicator are kept, so an atom that comes
    // again later in the file (a repeated chain) keeps its first variant there too.
    std::unordered_map<std::string, char> first;
    // The last atom record's columns 7-27 and what became of it, for the ANISOU record after it.
    std::string lastAtom;
    bool lastKept = true;
    int deleted = 0;
    for (const std::string& line : input) {
        if (IsAtomOrHetatm(line)) {
            lastAtom = std::string(PdbField(line, 7, 21));
            const char alt = AltLoc(line);
            lastKept = alt == ' ' || first.try_emplace(AtomKey(line), alt).first->second == alt;
            if (!lastKept)
                ++deleted;
            else
                r.Output.Add(Blanked(line));
        } else if (IsPdbRecord(line, "ANISOU") && !lastAtom.empty() && PdbField(line, 7, 21) == lastAtom) {
            if (lastKept) r.Output.Add(Blanked(line));
        } else if (IsPdbRecord(line, "CONECT")) {
            continue;
        } else {
            if (IsPdbRecord(line, "MODEL ")) first.clear();
            r.Output.Add(line);
        }
    }
    r.Suffix = "_D.pdb";
    r.Closing = {AltLocDeletedLine(deleted)};
    return r;
}

void DeleteAltLoc(const std::string& inputPath, Prompts& prompts, Log& log) {
    PdbToolFrame f;
    f.MissingResidueNotice = true;
    f.RecordTest = PdbRecordTest::Atom;
    f.NoRecordLines = {"Warning: No ATOM record in the loaded PDB file!", kNoAltLoc};
    RunPdbFileTool(inputPath, f, DeleteAlternateLocations, prompts, log);
}

}  // namespace vexel
