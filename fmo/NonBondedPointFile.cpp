/*
 * Writes the non-bonded fractioning points as text and takes such text back into a fragmentation.
 * Loading has two stages: the reader checks the rows and fills a list of atom pairs, and marks,
 * pair lists and bond lines change after the whole read has succeeded. Both directions use the
 * same fixed-width row, so a point can be looked up by comparing whole lines.
 */
#include "fmo/NonBondedPointFile.h"

#include <algorithm>
#include <cstdio>

#include "fmo/FragmentDefinitionFile.h"
#include "platform/Text.h"
#include "platform/Version.h"

namespace vexel {
namespace {

constexpr const char* kHeading = "[Non-Bonded Fractioning Point]";

bool ContainsNoCase(const std::string& line, const std::string& text) {
    return LowerCase(line).find(LowerCase(text)) != std::string::npos;
}

// A line that ends before the field gives an empty text; one that ends inside it gives the part
// that is there.
std::string Column(const std::string& line, size_t from, size_t width) {
    if (line.size() <= from) return {};
    return Trim(line.substr(from, width));
}

}  // namespace

std::string NonBondedRow(int32_t bda, int32_t baa) {
    char buf[48];
    // 5 and 12 give nine blanks, 5, eight blanks, 12. Two 32-bit numbers need at most 22
    // characters, so the buffer cannot cut a row short.
    std::snprintf(buf, sizeof buf, "%10d%10d", bda, baa);
    return buf;
}

std::string NonBondedPointText(const TStringList& nonBonded) {
    std::string text = std::string("FMO Non-Bonded Fragment Definition file created by ") + ProgramVersion + "\r\n";
    text += std::string(kDefinitionRuler) + "\r\n";
    text += "[Non-Bonded Fractioning Point] : format 2I10\r\n";
    for (const std::string& row : nonBonded) text += row + "\r\n";
    text += "\r\n[End of Definition]\r\n";
    return text;
}

NonBondedRead ReadNonBondedPoints(const std::vector<std::string>& lines, int32_t maxAtom,
                                  std::vector<std::pair<int32_t, int32_t>>& pairs, bool strict) {
    pairs.clear();
    if (lines.empty()) return strict ? NonBondedRead::Invalid : NonBondedRead::NotANonBondedFile;
    if (!ContainsNoCase(lines[0], "FMO Non-Bonded fragment definition")) return NonBondedRead::NotANonBondedFile;
    size_t i = 0;
    while (i < lines.size() && !ContainsNoCase(lines[i], kHeading)) ++i;
    if (strict && i == lines.size()) return NonBondedRead::Invalid;
    // The first step passes the heading. With no heading i already equals the line count, so the
    // loop is skipped and a lenient read succeeds with no pairs.
    for (++i; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string t = Trim(line);
        if (t.empty() || (!strict && t[0] == '[')) break;
        int32_t bda = 0, baa = 0;
        if (!DecimalInteger(Column(line, 0, 10), bda) || !DecimalInteger(Column(line, 10, 10), baa))
            return NonBondedRead::Invalid;
        if (bda < 1 || bda > maxAtom || baa < 1 || baa > maxAtom) return NonBondedRead::Invalid;
        // Rows before a bad one stay in pairs although the result is Invalid, so a caller must
        // look at the status first.
        pairs.emplace_back(bda, baa);
    }
    // A break leaves i on the line that ended the rows; reaching the line count means no such line
    // came.
    if (strict && i >= lines.size()) return NonBondedRead::Invalid;
    return NonBondedRead::Read;
}

NonBondedLoadResult ApplyNonBondedPoints(FmoFragmentation& f, FragmentationLists& work,
                                         const std::vector<std::string>& lines, bool hop, Log& log, bool strict) {
    NonBondedLoadResult r;
    work.NonBondedFPList.Clear();
    std::vector<std::pair<int32_t, int32_t>> pairs;
    r.Status = ReadNonBondedPoints(lines, f.mol.MaxAtmNum, pairs, strict);
    if (r.Status != NonBondedRead::Read) return r;
    Molecule& mol = f.mol;
    auto mark = [&](int32_t n, const char* m) {
        if (static_cast<size_t>(n) <= mol.FP_Mark.size()) mol.FP_Mark[static_cast<size_t>(n - 1)] = m;
    };
    // Every BDA first, then every BAA: an atom that is the BAA of any pair ends "B".
    for (const auto& pair : pairs) mark(pair.first, "A");
    for (const auto& pair : pairs) mark(pair.second, "B");
    for (const auto& [bda, baa] : pairs) {
        const std::string row = NonBondedRow(bda, baa);
        const auto& rows = work.NonBondedFPList.Lines();
        if (std::find(rows.begin(), rows.end(), row) == rows.end()) work.NonBondedFPList.Add(row);
        const std::string a = std::to_string(bda), b = std::to_string(baa);
        if (HasPair(work, a, b)) {
            ++r.PairsSkipped;
        } else {
            work.Paired1.Add(a);
            work.Paired2.Add(b);
            ++r.PairsAdded;
        }
    }
    ListUnsupportedBdas(f, work, hop, log);
    const auto& bonds = f.fmo.FMOBND_List.Lines();
    // NonBondedFPList holds each row once by now, so a row found here was in FMOBND_List before
    // the load.
    for (const std::string& row : work.NonBondedFPList)
        if (std::find(bonds.begin(), bonds.end(), row) == bonds.end()) {
            f.fmo.FMOBND_List.Add(row);
            ++r.BondLinesAdded;
        }
    return r;
}

}  // namespace vexel
