/*
 * Turns the ATOM and HETATM records of a PDB file into one padded text line each, holding atom
 * type and charge. MakeGaussianAmber clears the result and calls RunSteps, which fills it stage by
 * stage: normalised records, terminus marks, residue variants, type symbols with charge keys, then
 * charges and the output text. The lists run parallel, entry i in each belonging to record i of
 * PDB1, so a stage may not drop or reorder entries. Names have to be normalised first, because the
 * terminus marks look for 1H and 2H.
 */
#include "biopolymer/GaussianAmberUtility.h"

#include <algorithm>

#include "biopolymer/AmberCharges.h"
#include "biopolymer/AmberTypeTable.h"
#include "biopolymer/AtomNameConversion.h"
#include "biopolymer/PdbColumns.h"
#include "platform/Exceptions.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

namespace {

bool IsWater(std::string_view residue3) { return residue3 == "HOH" || residue3 == "WAT" || residue3 == "TIP"; }

// Matches all four characters, blanks included, so a left-aligned "H1  " passes through unchanged.
std::string AmineName(std::string_view name4) {
    if (name4 == " H1 ") return "1H  ";
    if (name4 == " H2 ") return "2H  ";
    if (name4 == " H3 ") return "3H  ";
    return std::string(name4);
}

void SaveList(const std::vector<std::string>& lines, const char* name) {
    TStringList list;
    list.Lines() = lines;
    list.SaveToFile(name);
}

}  // namespace

std::string GaussianAtomName(std::string_view residue3, std::string_view name4) {
    if (IsWater(residue3)) {
        if (name4 == " OH2") return " O  ";
        if (name4 == " H1 " || name4 == " H2 ") return " H  ";
        return std::string(name4);
    }
    // The conversion leaves the amine names of nucleotides alone; here every residue that is no
    // amino acid takes the amine rule only.
    if (IsNucleotideResidue(residue3)) return AmineName(name4);
    return ConvertAtomName(residue3, name4, NameDirection::Down);
}

std::string GaussianNameLine(std::string_view line) {
    // A record too short to hold the whole name field (columns 13-16) is passed on as it is; from
    // 16 characters on, the substr calls below start inside the line or at its end.
    if (line.size() < 16) return std::string(line);
    std::string out(line.substr(0, 12));
    out += GaussianAtomName(PdbField(line, 18, 3), line.substr(12, 4));
    out += line.substr(16, 120);
    return out;
}

std::vector<std::string> GaussianResidueTypes(const std::vector<std::string>& pdb1) {
    std::vector<std::string> marks;
    marks.reserve(pdb1.size());
    size_t k = 0;
    while (k < pdb1.size()) {
        const int r = PdbResidueNumber(pdb1[k]);
        bool h1 = false, h2 = false, oxt = false;
        size_t i = k;
        // The run ends where the residue number changes; chain and residue name play no part. The
        // body runs at least once, so i always passes k and the outer loop ends.
        do {
            const std::string name = Trim(PdbField(pdb1[i], 13, 4));
            h1 = h1 || name == "1H";
            h2 = h2 || name == "2H";
            oxt = oxt || name == "OXT";
            ++i;
        } while (i < pdb1.size() && PdbResidueNumber(pdb1[i]) == r);
        // Each record of the run gets the same mark, and N wins over C: a residue holding 1H, 2H
        // and OXT is marked N.
        marks.insert(marks.end(), i - k, h1 && h2 ? "N" : oxt ? "C" : "-");
        k = i;
    }
    return marks;
}

void FindAMBER_AT_PC(const std::vector<std::string>& pdb1, const std::vector<std::string>& residueType,
                     const ResidueVariants& variants, std::vector<std::string>& amberAt,
                     std::vector<std::string>& tmpPC) {
    // Both lists get their full length first, so a record without a type entry keeps empty strings
    // and the indices stay aligned.
    amberAt.assign(pdb1.size(), std::string());
    tmpPC.assign(pdb1.size(), std::string());
    for (size_t i = 0; i < pdb1.size(); ++i) {
        const AmberTypeEntry* e =
            FindAmberTypeOfLine(pdb1[i], residueType[i], variants.HisType[i], variants.CysType[i]);
        if (!e) continue;
        amberAt[i] = GaussianAmberSymbol(*e);
        tmpPC[i] = AmberChargeKey(*e);
    }
}

namespace {

bool RunSteps(const GaussianAmberOptions& o, bool verbose, Log& log, GaussianAmberResult& r) {
    // 2
    if (o.PdbPath.empty() || !FileExists(o.PdbPath)) {
        if (!o.PdbPath.empty()) log.Add("Warning: Specified PDB File does not exist.");
        return false;
    }
    // 3
    TStringList file;
    if (!file.TryLoadFromFile(o.PdbPath)) {
        log.Add("Warning: " + o.PdbPath + " could not be read.");
        return false;
    }
    const bool atomFound = std::any_of(file.begin(), file.end(), [](const std::string& l) { return IsPdbRecord(l, "ATOM  "); });
    if (!atomFound) {
        log.Add("*** WARNING : There is NO ATOM record in the PDB file");
    } else {
        // 4, 5
        for (int i = 0; i < file.Count(); ++i) {
            if (!IsAtomOrHetatm(file[i])) continue;
            r.PDB1.push_back(GaussianNameLine(file[i]));
            r.Pdb1FileLine.push_back(i + 1);
        }
        // 6: a residue number that is no integer names its line and ends the run unwritten.
        for (size_t i = 0; i < r.PDB1.size(); ++i) {
            // GaussianResidueTypes reads the same numbers below without a handler, so a bad one
            // has to be found here, where its file line can still be named.
            try {
                PdbResidueNumber(r.PDB1[i]);
            } catch (const EConvertError& e) {
                log.Add("*** ERROR : " + o.PdbPath + ", line " + IntToStr(r.Pdb1FileLine[i]) + ": " + e.what() +
                        ": \"" + file[r.Pdb1FileLine[i] - 1] + "\"");
                log.Add("*** No output file is written. ***");
                return false;
            }
        }
        r.ResidueType = GaussianResidueTypes(r.PDB1);
    }
    // 7
    if (verbose) SaveList(r.ResidueType, "ResidueType.txt");
    // 8
    if (!atomFound || r.PDB1.empty()) return false;
    r.Variants = CheckResidueVariants(r.PDB1, verbose);
    FindAMBER_AT_PC(r.PDB1, r.ResidueType, r.Variants, r.AMBER_AT, r.tmpPC);
    r.AMBER_PC = Convert2PartialCharge(r.tmpPC);
    // Lines are padded to the longest one: "-CT--0.1825" has 11 characters, so a line of 9 would
    // get two blanks. FileBuffer started empty, so its line i is record i.
    size_t width = 0;
    for (size_t i = 0; i < r.PDB1.size(); ++i) {
        r.FileBuffer.Add("-" + r.AMBER_AT[i] + "-" + r.AMBER_PC[i]);
        width = std::max(width, r.FileBuffer[static_cast<int>(i)].size());
    }
    for (std::string& line : r.FileBuffer) line.resize(width, ' ');
    const std::string path = o.BaseName + "_GAATPC.txt";
    std::string error;
    if (!WriteFileAtomically(path, r.FileBuffer.Text(LineBreak::CRLF), &error)) {
        log.Add("Warning: " + path + " could not be written: " + error);
        return false;
    }
    r.OutputPath = path;
    return true;
}

}  // namespace

// r is replaced first, so nothing of an earlier run is left when this one stops early.
bool MakeGaussianAmber(const GaussianAmberOptions& o, bool verbose, Log& log, GaussianAmberResult& r) {
    r = GaussianAmberResult{};
    log.Add("Making Gaussian-AMBER Atom Type and Partial Charge ...");
    const bool written = RunSteps(o, verbose, log, r);
    log.Add("Done.");
    return written;
}

}  // namespace vexel
