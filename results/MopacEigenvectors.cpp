#include "results/MopacEigenvectors.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/Text.h"
#include "results/MarkerScan.h"
#include "results/MopacOrbitalSetup.h"
#include "results/MopacOutputReader.h"

namespace vexel {

namespace {

// The columns of one layout; field k starts at Start + Step * k. Positions are 1-based.
struct EigenLayout {
    int ValueStart;   // energies and coefficients, Step characters
    int LabelStart;   // symmetry labels, Step characters
    int NumberStart;  // orbital numbers on the block head, 4 characters
    int Step;
    int RowBase;      // an AO row of n columns is RowBase + Step * n long
};
constexpr EigenLayout kWide{13, 13, 16, 10, 12};
constexpr EigenLayout kNarrow{11, 12, 13, 8, 10};
constexpr int kFullColumns = 8;

// The columns an AO row of this length holds in the layout; 0 for a length of no block.
int ColumnsOfRow(const EigenLayout& L, size_t length) {
    for (int n = 1; n <= kFullColumns; ++n)
        if (static_cast<size_t>(L.RowBase + L.Step * n) == length) return n;
    return 0;
}

// The orbital numbers a block head names.
int NumbersOnHead(std::string_view head) {
    const int p = Pos("ROOT NO.", UpperCase(head));
    int count = 0;
    bool inWord = false;
    for (size_t i = static_cast<size_t>(p + 7); i < head.size(); ++i) {
        const bool blank = head[i] == ' ' || head[i] == '\t';
        if (!blank && !inWord) ++count;
        inWord = !blank;
    }
    return count;
}

// Whether a row opens with a whole atomic-orbital label: a word that begins with a letter, then
// the atom's number ("S   C    1", "x2 Si    1") before the first value. A force-constant row whose
// number was damaged into a letter ("x   -0.3161") has no atom number and is no AO row.
bool HasWholeAoLabel(std::string_view row) {
    if (!HasAoLabel(row)) return false;
    size_t i = 0;
    int words = 0;
    bool numbered = false;
    while (i < row.size()) {
        while (i < row.size() && (row[i] == ' ' || row[i] == '\t')) ++i;
        const size_t start = i;
        while (i < row.size() && row[i] != ' ' && row[i] != '\t') ++i;
        if (i == start) break;
        const std::string_view word = row.substr(start, i - start);
        if (word.find('.') != std::string_view::npos) return numbered;
        numbered = ++words > 1 && word.back() >= '0' && word.back() <= '9';
    }
    return false;
}

// The block heads of a section: the "ROOT NO." lines from `from` to `to` whose AO rows carry
// labels (and, for a closed-shell run, whose energies are printed). The first head that does
// not ends the section, so that the normal coordinates of a force run that follow are no
// orbitals; none when the first head already does not qualify.
std::vector<int> SectionHeads(const TStringList& lines, int from, int to, bool needEnergies) {
    std::vector<int> heads;
    for (int h = from; h < to && h < lines.Count(); ++h) {
        if (!ContainsNoCase(lines[h], "ROOT NO.")) continue;
        const bool energies = !needEnergies || (h + 4 < lines.Count() && !Trim(lines[h + 4]).empty());
        if (!energies || h + 6 >= lines.Count() || !HasWholeAoLabel(lines[h + 6])) break;
        heads.push_back(h);
    }
    return heads;
}

struct BlockPlan {
    EigenLayout Layout = kWide;
    int Full = 0, Partial = 0, AoCount = 0;
};

// The number in the 1-based columns [start, start + width - 1] of line; false for none.
bool ReadField(std::string_view line, int start, int width, double& value) {
    const size_t from = static_cast<size_t>(start - 1);
    return from < line.size() && TryStrToFloat(line.substr(from, static_cast<size_t>(width)), value);
}

// Labels, energies and coefficients of `columns` columns of the block at h into rows
// firstRow + k (rows past the set's end are not stored). One pass over the block's rows.
bool ReadBlock(const TStringList& lines, int h, int columns, int firstRow, const BlockPlan& plan, OrbitalSet& set,
               std::string& problem) {
    const EigenLayout& L = plan.Layout;
    if (h + 6 + plan.AoCount > lines.Count()) {
        problem = "the block of line " + IntToStr(h + 1) + " runs past the end of the output.";
        return false;
    }
    const int stored = std::min(columns, static_cast<int>(set.MOEnergy.size()) - firstRow);
    for (int k = 0; k < stored; ++k) {
        const size_t row = static_cast<size_t>(firstRow + k);
        set.MOSymmetry[row] = Field(lines[h + 2], L.LabelStart + L.Step * k, L.LabelStart + L.Step * (k + 1) - 1);
        if (!ReadField(lines[h + 4], L.ValueStart + L.Step * k, L.Step, set.MOEnergy[row])) {
            problem = "the energy of column " + IntToStr(k + 1) + " in line " + IntToStr(h + 5) + " is no number.";
            return false;
        }
    }
    for (int a = 0; a < plan.AoCount; ++a) {
        const std::string& line = lines[h + 6 + a];
        for (int k = 0; k < stored; ++k) {
            if (!ReadField(line, L.ValueStart + L.Step * k, L.Step,
                           set.MOCoef[static_cast<size_t>(firstRow + k)][static_cast<size_t>(a)])) {
                problem = "line " + IntToStr(h + 7 + a) + " holds no coefficient in column " + IntToStr(k + 1) + ".";
                return false;
            }
        }
    }
    return true;
}

// The blocks of one spin set; heading is the line of its section heading, named when the set
// prints fewer blocks than the plan counts.
bool ReadSpinSet(const TStringList& lines, int heading, const std::vector<int>& heads, int rowOffset,
                 const BlockPlan& plan, OrbitalSet& set, std::string& problem) {
    const size_t needed = static_cast<size_t>(plan.Full + (plan.Partial > 0 ? 1 : 0));
    if (heads.size() < needed) {
        problem = "the beta set of line " + IntToStr(heading + 1) + " prints fewer blocks than the alpha set.";
        return false;
    }
    for (int g = 0; g < plan.Full; ++g)
        if (!ReadBlock(lines, heads[static_cast<size_t>(g)], kFullColumns, rowOffset + kFullColumns * g, plan, set,
                       problem))
            return false;
    if (plan.Partial > 0 &&
        !ReadBlock(lines, heads.back(), plan.Partial, rowOffset + kFullColumns * plan.Full, plan, set, problem))
        return false;
    return true;
}

// An AO row that the blocks of a set leave unread: one between the section heading and the first
// head (a first head that was lost), or one among the lines after a block's rows up to the next
// head, or up to where the rows of a further block would begin after the last (a row that was
// blanked inside the block, a head that was lost or damaged); the search ends at line `limit`.
// Empty when every AO row is read.
std::string StrayAoRow(const TStringList& lines, int heading, int limit, const std::vector<int>& heads,
                       const BlockPlan& plan) {
    const int n = std::min(limit, lines.Count());
    const auto isRow = [&](int i) { return lines[i].size() > 10 && HasWholeAoLabel(lines[i]); };
    for (int i = heading + 1; i < heads.front() && i < n; ++i)
        if (isRow(i))
            return "line " + IntToStr(i + 1) + " holds an AO row before the first block head, line " +
                   IntToStr(heads.front() + 1) + ".";
    for (size_t g = 0; g < heads.size(); ++g) {
        const int h = heads[g], end = h + 6 + plan.AoCount;
        const int to = g + 1 < heads.size() ? heads[g + 1] : end + 9;
        for (int i = end; i < to && i < n; ++i) {
            if (!isRow(i)) continue;
            const int columns = ColumnsOfRow(plan.Layout, lines[h + 6].size());
            return "the block of line " + IntToStr(h + 1) + " (" + IntToStr(columns) + " orbitals) stops at line " +
                   IntToStr(end + 1) + " after " + IntToStr(plan.AoCount) + " AO rows, yet line " + IntToStr(i + 1) +
                   " holds an AO row of no block.";
        }
    }
    return std::string();
}

bool OrbitalNumber(const std::string& head, const EigenLayout& L, int k, int32_t& n) {
    const int a = L.NumberStart + L.Step * k;
    return TryStrToInt(Field(head, a, a + 3), n);
}

}  // namespace

bool ParseMopacEigenvectors(const TStringList& lines, OrbitalSet& set, std::string& problem, Log& log) {
    // Only the last job's sections: the geometry shown is that job's, and an earlier job of
    // the same output may have printed orbitals of another molecule.
    const int job = MopacLastJobStart(lines);
    set = OrbitalSet{};
    set.IsUHF = IsMopacUhfOutput(lines, job);
    const int n = lines.Count();
    // 2, 3: the sections and their block heads.
    std::vector<int> heads, betaHeads;
    int alpha = -1, beta = -1;  // the headings of the closed-shell or alpha set and of the beta set
    if (set.IsUHF) {
        if (!FindUhfSections(lines, alpha, beta, log) || alpha < job) {
            problem.clear();
            return false;
        }
        heads = SectionHeads(lines, alpha + 1, beta - 1, false);
        betaHeads = SectionHeads(lines, beta + 1, n, false);
    } else {
        // The last heading over orbitals, from line 35 on; the eigenvectors of a force
        // calculation ("ASSOCIATED EIGENVECTORS") carry no orbital labels.
        for (int i = n - 1; i >= std::max(35, job) && heads.empty(); --i) {
            if (!ContainsNoCase(lines[i], "EIGENVECTORS")) continue;
            heads = SectionHeads(lines, i + 1, n, true);
            if (!heads.empty()) {
                log.Add("Eigenvectors : Line " + IntToStr(i));
                alpha = i;
            }
        }
    }
    if (heads.empty()) {
        problem.clear();
        return false;
    }
    // A beta set with no alpha heading before it is half of a UHF set, not a closed-shell one.
    if (!set.IsUHF && ContainsNoCase(lines[alpha], "BETA EIGENVECTORS")) {
        problem = "### The eigenvectors cannot be read: the beta set of line " + IntToStr(alpha + 1) +
                  " has no alpha set before it.";
        return false;
    }
    // 4: the layout from the first AO row; 42 characters are three wide or four narrow columns.
    BlockPlan plan;
    const int h0 = heads.front();
    const size_t first = lines[h0 + 6].size();
    const int wideColumns = ColumnsOfRow(kWide, first);
    plan.Layout = wideColumns > 0 && (first != 42 || NumbersOnHead(lines[h0]) == 3) ? kWide : kNarrow;
    // 5: the blocks and the AO count.
    for (int h : heads) {
        const int c = ColumnsOfRow(plan.Layout, lines[h + 6].size());
        if (c == kFullColumns)
            ++plan.Full;
        else if (c > 0)
            plan.Partial = c;
    }
    for (int i = h0 + 6; i < n && lines[i].size() > 10; ++i) ++plan.AoCount;
    set.NumMO = kFullColumns * plan.Full + plan.Partial;
    if (set.NumMO == 0) {
        problem = "### No eigenvector block from line " + IntToStr(h0 + 1) + " on has rows of a known length.";
        return false;
    }
    // 6: the window of orbitals.
    const int lastColumns = plan.Partial > 0 ? plan.Partial : kFullColumns;
    const bool firstRead = OrbitalNumber(lines[h0], plan.Layout, 0, set.MopacFirstMO);
    if (!firstRead || !OrbitalNumber(lines[heads.back()], plan.Layout, lastColumns - 1, set.MopacLastMO)) {
        problem = "### The orbital numbers of the eigenvector block of line " +
                  IntToStr((firstRead ? heads.back() : h0) + 1) + " cannot be read.";
        return false;
    }
    // Every AO row of the section belongs to a block, so that a damaged line inside it does not
    // pass for the section's end.
    std::string why = StrayAoRow(lines, alpha, set.IsUHF ? beta : n, heads, plan);
    // (a beta set short of heads is named by its count of blocks when it is read)
    const size_t blocks = static_cast<size_t>(plan.Full + (plan.Partial > 0 ? 1 : 0));
    if (why.empty() && set.IsUHF && betaHeads.size() >= blocks) why = StrayAoRow(lines, beta, n, betaHeads, plan);
    if (!why.empty()) {
        problem = "### The eigenvectors cannot be read: " + why;
        return false;
    }
    // 8 to 10
    SizeOrbitalRows(set, plan.AoCount, std::string());
    if (!ReadSpinSet(lines, alpha, heads, 0, plan, set, why) ||
        (set.IsUHF && !ReadSpinSet(lines, beta, betaHeads, set.NumMO, plan, set, why))) {
        problem = "### The eigenvectors cannot be read: " + why;
        return false;
    }
    return true;
}

void ReadMopacEigenvectors(ResultsContext& rc) {
    OrbitalSet set;
    std::string problem;
    if (ParseMopacEigenvectors(rc.results.mopac.MopacOutLines, set, problem, rc.log()))
        AcceptMopacOrbitals(rc, std::move(set));
    else
        NoMopacOrbitals(rc, problem);
}

}  // namespace vexel
