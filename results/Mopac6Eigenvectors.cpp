/*
 * Turns the fixed-column eigenvector blocks of a MOPAC output into orbital energies and
 * coefficients. The parser locates the section, or the alpha and beta sections of a UHF run, by
 * its "ROOT NO." lines, copies it without page-break lines, and finds the block heads again in
 * that copy because the indices have shifted. Block widths and row counts then form a plan, which
 * has to exist before the orbital rows are sized, and the rows have to be sized before any block
 * is read into them. The last function runs the parser, writes the trimmed text when verbose
 * output is on, and accepts or rejects the set.
 */
#include "results/Mopac6Eigenvectors.h"

#include <algorithm>

#include "model/ReaderLoadEnding.h"
#include "platform/Text.h"
#include "results/MarkerScan.h"
#include "results/MopacOrbitalSetup.h"

namespace vexel {

namespace {

constexpr int kFullColumns = 6;
constexpr int kStep = 12;

// The columns a coefficient row of this length holds (8 + 12 n characters); 0 for another length.
int ColumnsOfRow(size_t length) {
    // A label area of 8 characters is followed by 12 per orbital, so 20 characters mean one
    // column, 32 mean two and 80 mean a full block of six. The match is exact: a row of 33
    // characters gives 0.
    for (int n = 1; n <= kFullColumns; ++n)
        if (static_cast<size_t>(8 + kStep * n) == length) return n;
    return 0;
}

bool IsRootLine(std::string_view l) { return ContainsNoCase(l, "ROOT NO."); }

// The heads of a section in lines [from, to): "ROOT NO." lines whose rows carry labels (and,
// for a closed-shell run, whose energies are printed); the first that does not ends the section.
std::vector<int> SectionHeads(const std::vector<std::string>& lines, int from, int to, bool needEnergies) {
    // The layout is counted from the head h: energies on h + 2, first labelled coefficient row on
    // h + 5. Both are checked against the end of the lines before they are read.
    std::vector<int> heads;
    const int n = static_cast<int>(lines.size());
    for (int h = from; h < to && h < n; ++h) {
        if (!IsRootLine(lines[static_cast<size_t>(h)])) continue;
        const bool energies = !needEnergies || (h + 2 < n && !Trim(lines[static_cast<size_t>(h + 2)]).empty());
        // Leaving the loop here, instead of skipping the line, keeps blocks of a later table out
        // of this section.
        if (!energies || h + 5 >= n || !HasAoLabel(lines[static_cast<size_t>(h + 5)])) break;
        heads.push_back(h);
    }
    return heads;
}

// The section's end line: from the last block's first row, the first line longer than ten
// characters that two empty lines (or the end of the output) follow; -1 when there is none.
int SectionEnd(const std::vector<std::string>& lines, int lastHead) {
    const int n = static_cast<int>(lines.size());
    // Past the end counts as empty, so a section that closes the output still finds its end. A
    // line holding blanks is not empty here.
    auto emptyAt = [&](int i) { return i >= n || lines[static_cast<size_t>(i)].empty(); };
    for (int i = lastHead + 5; i < n; ++i)
        if (lines[static_cast<size_t>(i)].size() > 10 && emptyAt(i + 1) && emptyAt(i + 2)) return i;
    return -1;
}

// The shape of the blocks as taken from the first (alpha) section: the number of six-column
// blocks, the column count of a narrower block (0 when there is none), and the rows per block. The
// beta section is read with the same plan.
struct Plan {
    int Full = 0, Partial = 0, BasisCount = 0;
};

// A trimmed section with the line of the output each of its lines came from, which the
// Worksheet names when a block cannot be read.
struct TrimmedSection {
    // Both members are references, so the vectors have to outlive this object; it is built on the
    // spot for a call or a message.
    const std::vector<std::string>& Lines;
    const std::vector<int>& FileLines;
    std::string LineOf(int i) const {
        if (FileLines.empty()) return "its section";
        // An index outside the section is clamped to its first or last line, so a message can be
        // built for any i. The stored indices are 0-based and the printed number is 1-based.
        const size_t k = std::min(static_cast<size_t>(std::max(i, 0)), FileLines.size() - 1);
        return "line " + IntToStr(FileLines[k] + 1);
    }
};

// Reads one block whose head is at h: printed column k becomes orbital row firstRow + k. On
// failure it names the line in problem, and rows already stored in the set stay changed.
bool ReadBlock(const TrimmedSection& section, int h, int columns, int firstRow, const Plan& plan, OrbitalSet& set,
               std::string& problem) {
    const std::vector<std::string>& t = section.Lines;
    // This one check covers the energy line at h + 2 as well as every coefficient row, so the
    // loops below index without further tests.
    if (h + 5 + plan.BasisCount > static_cast<int>(t.size())) {
        problem = "the block of " + section.LineOf(h) + " runs past the end of its section.";
        return false;
    }
    for (int k = 0; k < columns; ++k) {
        const size_t row = static_cast<size_t>(firstRow + k);
        // Columns beyond the rows the set was sized for are left unread, and the block still
        // counts as read.
        if (row >= set.MOEnergy.size()) return true;
        // For k = 1 the energy is in columns 21 to 32 and the coefficients below it in 23 to 32;
        // both fields end at the same column.
        if (!TryStrToFloat(Field(t[static_cast<size_t>(h + 2)], 9 + kStep * k, 20 + kStep * k), set.MOEnergy[row])) {
            problem = "an orbital energy in " + section.LineOf(h + 2) + " is no number.";
            return false;
        }
        for (int a = 0; a < plan.BasisCount; ++a)
            if (!TryStrToFloat(Field(t[static_cast<size_t>(h + 5 + a)], 11 + kStep * k, 20 + kStep * k),
                               set.MOCoef[row][static_cast<size_t>(a)])) {
                problem = "a coefficient in " + section.LineOf(h + 5 + a) + " is no number: \"" +
                          Trim(t[static_cast<size_t>(h + 5 + a)]) + "\"";
                return false;
            }
    }
    return true;
}

// Places one spin's blocks from rowOffset on. With three full blocks and a partial one of two
// columns, the blocks start at rows 0, 6, 12 and 18, giving 20 orbitals.
bool ReadSpinSet(const TrimmedSection& section, const std::vector<int>& heads, int rowOffset, const Plan& plan,
                 OrbitalSet& set, std::string& problem) {
    // The alpha heads cannot fail this test, as the plan was counted from them; the beta heads
    // were found independently and may be fewer.
    if (heads.size() < static_cast<size_t>(plan.Full + (plan.Partial > 0 ? 1 : 0))) {
        problem = "the beta set of " + section.LineOf(0) + " prints fewer blocks than the alpha set.";
        return false;
    }
    for (int b = 0; b < plan.Full; ++b)
        if (!ReadBlock(section, heads[static_cast<size_t>(b)], kFullColumns, rowOffset + kFullColumns * b, plan, set,
                       problem))
            return false;
    // The narrow block is taken from the last head, whatever number of heads precedes it.
    return plan.Partial == 0 ||
           ReadBlock(section, heads.back(), plan.Partial, rowOffset + kFullColumns * plan.Full, plan, set, problem);
}

}  // namespace

// Copies lines first to last, both included, without the page breaks that would split a block's
// rows, since the block reader expects them to be consecutive. When fileLines is given, it gets
// the 0-based source index of each kept line and so stays parallel to the result.
std::vector<std::string> TrimMopac6Section(const TStringList& lines, int first, int last, std::vector<int>* fileLines) {
    std::vector<std::string> out;
    if (fileLines) fileLines->clear();
    const int n = lines.Count();
    for (int i = first; i <= last && i < n; ++i) {
        const std::string& l = lines[i];
        if (l == "1") continue;
        // A two-blank line is dropped just where it sits between a long line, or a "1" line, and
        // another long line. Elsewhere it is kept.
        if (l == "  " && i + 1 < n && lines[i + 1].size() > 10 && i > 0 &&
            (lines[i - 1].size() > 10 || lines[i - 1] == "1"))
            continue;
        out.push_back(l);
        if (fileLines) fileLines->push_back(i);
    }
    return out;
}

// Returns false with an empty problem when no usable section is found, and with a message when one
// is found but cannot be read. The outputs are cleared first, so nothing of an earlier call
// remains; after a failure the set may be partly filled.
bool ParseMopac6Eigenvectors(const TStringList& lines, OrbitalSet& set, std::vector<std::string>& trimmed,
                             std::vector<std::string>& trimmed2, std::string& problem, Log& log) {
    set = OrbitalSet{};
    trimmed.clear();
    trimmed2.clear();
    problem.clear();
    set.IsUHF = IsMopacUhfOutput(lines);
    const std::vector<std::string>& all = lines.Lines();
    const int n = lines.Count();
    std::vector<int> fileLines, fileLines2;
    // 2, 3, 7, 8: the sections, their ends, and their trimmed copies.
    if (set.IsUHF) {
        int alpha = -1, beta = -1;
        if (!FindUhfSections(lines, alpha, beta, log)) {
            problem.clear();
            return false;
        }
        // The alpha search stops short of the beta heading, so beta blocks cannot be taken for
        // alpha ones.
        const std::vector<int> a = SectionHeads(all, alpha + 1, beta - 1, false);
        const std::vector<int> b = SectionHeads(all, beta + 1, n, false);
        const int aEnd = a.empty() ? -1 : SectionEnd(all, a.back());
        const int bEnd = b.empty() ? -1 : SectionEnd(all, b.back());
        if (aEnd < 0 || bEnd < 0) return false;
        trimmed = TrimMopac6Section(lines, alpha, aEnd, &fileLines);
        trimmed2 = TrimMopac6Section(lines, beta, bEnd, &fileLines2);
    } else {
        // The search runs backwards, so the last usable table in the output wins. A heading
        // without valid blocks or without an end is passed over, and the first non-empty trimmed
        // copy ends the loop.
        for (int i = n - 1; i >= 35 && trimmed.empty(); --i) {
            if (!ContainsNoCase(lines[i], "EIGENVECTORS")) continue;
            const std::vector<int> heads = SectionHeads(all, i + 1, n, true);
            if (heads.empty()) continue;
            const int end = SectionEnd(all, heads.back());
            if (end < 0) continue;
            log.Add("Eigenvectors : Line " + IntToStr(i));
            trimmed = TrimMopac6Section(lines, i, end, &fileLines);
        }
        if (trimmed.empty()) return false;
    }
    // 10: the block heads of the trimmed sections.
    const int t1 = static_cast<int>(trimmed.size());
    const std::vector<int> heads = SectionHeads(trimmed, 1, t1, !set.IsUHF);
    const std::vector<int> betaHeads =
        set.IsUHF ? SectionHeads(trimmed2, 1, static_cast<int>(trimmed2.size()), false) : std::vector<int>{};
    if (heads.empty()) return false;
    // 4, 5: the orbital and basis-function counts.
    Plan plan;
    for (int h : heads) {
        // The length of the first coefficient row decides a block's width. Rows of 80, 80 and 32
        // characters give Full = 2 and Partial = 2, hence 14 orbitals; a block of unknown width
        // adds nothing.
        const int c = ColumnsOfRow(trimmed[static_cast<size_t>(h + 5)].size());
        if (c == kFullColumns)
            ++plan.Full;
        else if (c > 0)
            plan.Partial = c;
    }
    // Basis functions are counted down the first block until its closing empty line.
    for (int i = heads.front() + 5; i < t1 && !trimmed[static_cast<size_t>(i)].empty(); ++i) {
        const std::string& l = trimmed[static_cast<size_t>(i)];
        if (l != "  " && l != "1") ++plan.BasisCount;
    }
    set.NumMO = kFullColumns * plan.Full + plan.Partial;
    if (set.NumMO == 0) {
        problem = "### No eigenvector block from " + TrimmedSection{trimmed, fileLines}.LineOf(heads.front()) +
                  " on has rows of a known length.";
        return false;
    }
    // 6
    if (set.NumMO != plan.BasisCount) {
        // A differing count is just logged and reading goes on.
        log.Add("");
        log.Add("The number of molecular orbitals in the output");
        log.Add("is not equal to that of basis functions.");
    }
    // 11: the window.
    const int lastColumn = plan.Partial > 0 ? plan.Partial - 1 : kFullColumns - 1;
    // The first orbital number comes from the first head and the last from the final column of the
    // last head: with two columns there, lastColumn is 1 and the field is columns 25 to 29.
    if (!TryStrToInt(Field(trimmed[static_cast<size_t>(heads.front())], 13, 17), set.MopacFirstMO) ||
        !TryStrToInt(Field(trimmed[static_cast<size_t>(heads.back())], 13 + kStep * lastColumn, 17 + kStep * lastColumn),
                     set.MopacLastMO)) {
        problem = "### The orbital numbers of the eigenvector blocks from " +
                  TrimmedSection{trimmed, fileLines}.LineOf(heads.front()) + " on cannot be read.";
        return false;
    }
    // 13, 15 to 17
    SizeOrbitalRows(set, plan.BasisCount, "---");
    std::string why;
    // Beta rows follow the alpha rows in the same arrays, so their offset is NumMO. The beta
    // section is not read when alpha fails.
    if (!ReadSpinSet(TrimmedSection{trimmed, fileLines}, heads, 0, plan, set, why) ||
        (set.IsUHF && !ReadSpinSet(TrimmedSection{trimmed2, fileLines2}, betaHeads, set.NumMO, plan, set, why))) {
        problem = "### The eigenvectors cannot be read: " + why;
        return false;
    }
    return true;
}

// The trimmed sections are saved before the outcome is acted on, so a failed read leaves its text
// for inspection too. Their strings are moved out, which is fine as nothing uses them afterwards.
void ReadMopac6Eigenvectors(ResultsContext& rc) {
    OrbitalSet set;
    std::vector<std::string> trimmed, trimmed2;
    std::string problem;
    const bool read = ParseMopac6Eigenvectors(rc.results.mopac.MopacOutLines, set, trimmed, trimmed2, problem, rc.log());
    if (rc.model.menu.Verbose1.Checked) {
        TStringList t1, t2;
        for (std::string& l : trimmed) t1.Add(std::move(l));
        for (std::string& l : trimmed2) t2.Add(std::move(l));
        SaveVerboseText(rc.model, t1, "TrimMOList.txt");
        SaveVerboseText(rc.model, t2, "TrimMOList2.txt");
    }
    if (read)
        AcceptMopacOrbitals(rc, std::move(set));
    else
        NoMopacOrbitals(rc, problem);
}

}  // namespace vexel
