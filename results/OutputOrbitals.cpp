#include "results/OutputOrbitals.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/Text.h"
#include "results/GamessStepReader.h"
#include "results/MarkerScan.h"

namespace vexel {

namespace {

std::string_view RightTrimmed(std::string_view l) {
    while (!l.empty() && static_cast<unsigned char>(l.back()) <= ' ') l.remove_suffix(1);
    return l;
}

// The integer after the "=" of the first line holding the marker. GAMESS (US) and Firefly
// print these counts in different columns ("NUMBER OF CARTESIAN GAUSSIAN BASIS FUNCTIONS =
// 60", "TOTAL NUMBER OF BASIS FUNCTIONS     =   60"), but always after the equals sign.
bool CountAfterEquals(const TextLines& lines, const char* marker, int& value, int end = -1) {
    const int last = end < 0 ? lines.Count() : std::min(end, lines.Count());
    for (int i = 0; i < last; ++i) {
        const std::string_view l = lines[i];
        if (!ContainsNoCase(l, marker)) continue;
        const size_t eq = l.find('=');
        if (eq == std::string::npos) return false;
        std::string_view rest = std::string_view(l).substr(eq + 1);
        const std::string t = Trim(rest);
        const size_t blank = t.find(' ');
        return TryStrToInt(blank == std::string::npos ? t : t.substr(0, blank), value);
    }
    return false;
}

int OrbitalsOfNumberLine(std::string_view l) {
    switch (RightTrimmed(l).size()) {
        case 23: return 1;
        case 34: return 2;
        case 45: return 3;
        case 56: return 4;
        case 67: return 5;
        default: return 0;
    }
}

// Columns 18 + 11c to 26 + 11c of orbital c.
std::string OrbitalField(std::string_view l, int c) { return Field(l, 18 + 11 * c, 26 + 11 * c); }

// The basis-function rows of a block: the lines from `first` on, before `end`, numbered 1, 2,
// ... in columns 1-5 ("   12  C  3  X   ..."). A block holds one row per basis function, so
// their number is the basis-function count the section was printed with.
int BasisRowCount(const TextLines& lines, int first, int end) {
    int rows = 0;
    for (int i = first; i < end && i < lines.Count(); ++i) {
        int n = 0;
        if (!TryStrToInt(Field(lines[i], 1, 5), n) || n != rows + 1) break;
        ++rows;
    }
    return rows;
}

// A title between dash lines at least as long as the title word: "MOLECULAR ORBITALS" under
// and over 18 dashes, "EIGENVECTORS" under and over 12.
bool IsSectionTitle(const TextLines& lines, int i, std::string_view title, std::string_view dashes) {
    return i > 0 && i + 1 < lines.Count() && Trim(lines[i]) == title &&
           lines[i - 1].find(dashes) != std::string::npos && lines[i + 1].find(dashes) != std::string::npos;
}

bool IsOrbitalTitle(const TextLines& lines, int i) {
    return IsSectionTitle(lines, i, "MOLECULAR ORBITALS", "------------------");
}

bool IsEigenvectorTitle(const TextLines& lines, int i) { return IsSectionTitle(lines, i, "EIGENVECTORS", "------------"); }

// The spin set an unrestricted run prints above a title: its "----- ALPHA SET -----" or
// "----- BETA SET -----" line, the first line with text above the title's upper dash line.
// Under a "MOLECULAR ORBITALS" title the sets are headed "**** ALPHA SET ****" and
// "**** BETA SET ****".
enum class SpinSet { None, Alpha, Beta };

SpinSet SpinSetLine(std::string_view l) {
    if (l.find("-----") == std::string_view::npos && l.find("****") == std::string_view::npos) return SpinSet::None;
    const auto frame = [](char c) { return c == '-' || c == '*' || static_cast<unsigned char>(c) <= ' '; };
    while (!l.empty() && frame(l.front())) l.remove_prefix(1);
    while (!l.empty() && frame(l.back())) l.remove_suffix(1);
    if (l == "ALPHA SET") return SpinSet::Alpha;
    if (l == "BETA SET") return SpinSet::Beta;
    return SpinSet::None;
}

SpinSet SpinSetAbove(const TextLines& lines, int title) {
    for (int i = title - 2; i >= 0 && i >= title - 5; --i) {
        if (Trim(lines[i]).empty()) continue;
        return SpinSetLine(lines[i]);
    }
    return SpinSet::None;
}

// The line that closes the blocks of a calculation: "...... END OF RHF CALCULATION ......" and
// its UHF, ROHF, DFT and other forms.
bool IsCalculationEnd(std::string_view l) {
    const std::string t = Trim(l);
    return t.rfind("...", 0) == 0 && ContainsNoCase(t, "END OF");
}

// The orbitals read, before the set changes: one set, or the alpha set followed by the beta set.
struct PrintedOrbitals {
    TStringList Atoms;
    std::vector<double> Energy;
    std::vector<std::string> Symmetry;
    std::vector<std::vector<double>> Coef;
};

// The blocks from line `first` on, each NumAO + 4 lines: numbers, energies, labels, one line
// per basis function, a blank. A block counts when its number line shows its orbitals (the
// first of them the next orbital number) and all its lines lie before `end`; a block of fewer
// than five orbitals is the last.
struct PrintedCount {
    int Blocks = 0, Orbitals = 0;
    // The blocks run into the end of the output: the file ends inside a block, right after
    // one, or in the middle of the last line of one.
    bool EndsWithFile = false;
    int FirstNumber = 1;  // the number the first block starts at
};

PrintedCount CountPrintedOrbitals(const TextLines& lines, int first, int end, int numAO) {
    PrintedCount c;
    const int count = lines.Count();
    for (int s = first;; s += numAO + 4) {
        if (s + numAO + 3 > end) {
            // No room for another block. Before the end of the file, or before lines that are
            // no block (the text after a section without a closing line), the section ends.
            // The file's last line there may be a number line cut short: digits and blanks.
            int number = 0;
            c.EndsWithFile =
                end == count &&
                (s >= count ||
                 (s == count - 1 && lines[s].find_first_not_of(" 0123456789") == std::string_view::npos) ||
                 (OrbitalsOfNumberLine(lines[s]) > 0 && TryStrToInt(Field(lines[s], 12, 23), number) &&
                  number == 5 * c.Blocks + 1));
            break;
        }
        const int k = OrbitalsOfNumberLine(lines[s]);
        int firstNumber = 0;
        if (k == 0 || !TryStrToInt(Field(lines[s], 12, 23), firstNumber)) break;
        if (c.Blocks == 0 && firstNumber != 1) {
            c.FirstNumber = firstNumber;
            break;
        }
        if (firstNumber != 5 * c.Blocks + 1) break;
        // The last basis-function row as the file's last line, shorter than its coefficients:
        // the file ends inside that line.
        const int lastRow = s + numAO + 2;
        if (lastRow == count - 1 && RightTrimmed(lines[lastRow]).size() < static_cast<size_t>(26 + 11 * (k - 1))) {
            c.EndsWithFile = true;
            break;
        }
        ++c.Blocks;
        c.Orbitals += k;
        if (k < 5) break;
    }
    return c;
}

// The first numMO orbitals of the set whose blocks begin at line `first`, appended to p; the
// basis atoms come from the first block of the first set read. False, with the Worksheet told
// why, for a field that is no number.
bool ReadPrintedSet(const TextLines& lines, int first, int numMO, int numAO, const std::string& spin,
                    PrintedOrbitals& p, Log& log) {
    if (p.Coef.empty())
        for (int k = 0; k < numAO; ++k) {
            const std::string e = Field(lines[first + 3 + k], 6, 8);
            if (!e.empty() && p.Atoms.IndexOf(e) < 0) p.Atoms.Add(e);
        }
    for (int orb = 0; orb < numMO; ++orb) {
        const int s = first + orb / 5 * (numAO + 4), c = orb % 5;
        const std::string which = spin + "orbital " + IntToStr(orb + 1);
        double v = 0;
        if (!TryStrToFloat(OrbitalField(lines[s + 1], c), v)) {
            log.Add("##### The energy of " + which + " is not a number (line " + IntToStr(s + 2) +
                    "); the orbitals are not read.");
            return false;
        }
        std::vector<double> coef(static_cast<size_t>(numAO));
        for (int k = 0; k < numAO; ++k)
            if (!TryStrToFloat(OrbitalField(lines[s + 3 + k], c), coef[static_cast<size_t>(k)])) {
                log.Add("##### A coefficient of " + which + " is not a number (line " + IntToStr(s + 4 + k) +
                        "); the orbitals are not read.");
                return false;
            }
        p.Energy.push_back(v);
        p.Symmetry.push_back(OrbitalField(lines[s + 2], c));
        p.Coef.push_back(std::move(coef));
    }
    return true;
}

// Where the output prints its orbitals: the first "MOLECULAR ORBITALS" section, else the last
// "EIGENVECTORS" section (a single point, a Hessian run and most others print only these),
// which for an unrestricted run is the beta set's, read with the alpha set's before it. Each
// set's blocks begin three lines below its title and end before End.
struct OrbitalSections {
    int Title = -1, End = 0;
    int BetaTitle = -1, BetaEnd = 0;
    // The first line of each set's blocks: three lines below its title, or below the set's
    // heading under the title.
    int First = -1, BetaFirst = -1;
    bool Eigenvectors = false;
    std::string Problem;  // sections found that cannot be read as a set
};

// The first line from `from` on, before `limit`, that closes the blocks of a calculation.
int CalculationEndFrom(const TextLines& lines, const OutputMarks& marks, int from, int limit) {
    for (int i = marks.First(GM::EndOf, from); i >= 0 && i < limit; i = marks.First(GM::EndOf, i + 1))
        if (IsCalculationEnd(lines[i])) return i;
    return limit;
}

// The last "EIGENVECTORS" title before line `before`, -1 when none.
int LastEigenvectorTitle(const TextLines& lines, const OutputMarks& marks, int before) {
    // A title has a line above it: line 0 is none, and the search stops before it.
    for (int i = before > 0 ? marks.Last(GM::Eigenvectors, before - 1) : -1; i > 0;
         i = marks.Last(GM::Eigenvectors, i - 1))
        if (IsEigenvectorTitle(lines, i)) return i;
    return -1;
}

// The number line of the first block below a set's heading: the first line after it, within a
// few, that numbers orbitals from 1; -1 when there is none before `end`.
int FirstBlockBelow(const TextLines& lines, int heading, int end) {
    for (int i = heading + 1; i < end && i <= heading + 8; ++i) {
        int number = 0;
        if (OrbitalsOfNumberLine(lines[i]) > 0 && TryStrToInt(Field(lines[i], 12, 23), number) && number == 1)
            return i;
    }
    return -1;
}

// An unrestricted "MOLECULAR ORBITALS" section: its "**** ALPHA SET ****" heading is the first
// line with text under the title, and the "**** BETA SET ****" heading ends the alpha blocks.
void SetsUnderTitle(const TextLines& lines, OrbitalSections& s) {
    int alpha = -1;
    for (int i = s.Title + 2; i < s.End && i <= s.Title + 5; ++i) {
        if (Trim(lines[i]).empty()) continue;
        if (SpinSetLine(lines[i]) == SpinSet::Alpha) alpha = i;
        break;
    }
    if (alpha < 0) return;
    const int first = FirstBlockBelow(lines, alpha, s.End);
    int beta = first < 0 ? -1 : first + 1;
    while (beta >= 0 && beta < s.End && SpinSetLine(lines[beta]) != SpinSet::Beta) ++beta;
    if (first < 0 || beta < 0 || beta >= s.End) {
        s.Problem = "The unrestricted orbitals of the output end before their BETA SET; the orbitals are not read.";
        return;
    }
    const int betaFirst = FirstBlockBelow(lines, beta, s.End);
    if (betaFirst < 0) {
        s.Problem = "The BETA SET of the unrestricted orbitals holds no orbital block; the orbitals are not read.";
        return;
    }
    s.First = first;
    s.BetaTitle = beta;
    s.BetaFirst = betaFirst;
    s.BetaEnd = s.End;
    s.End = beta;
}

OrbitalSections FindOrbitalSections(const TextLines& lines, const OutputMarks& marks) {
    OrbitalSections s;
    for (int i = marks.First(GM::MolecularOrbitals, 1); i >= 0 && i + 1 < lines.Count();
         i = marks.First(GM::MolecularOrbitals, i + 1))
        if (IsOrbitalTitle(lines, i)) {
            // Its blocks end before the line above "PROPERTY VALUES", or at the end of the file.
            s.Title = i;
            const int propertyValues = marks.First(GM::PropertyValues, i + 3);
            s.End = propertyValues >= 0 ? propertyValues - 1 : lines.Count();
            s.First = i + 3;
            SetsUnderTitle(lines, s);
            return s;
        }
    const int last = LastEigenvectorTitle(lines, marks, lines.Count());
    if (last < 0) return s;
    s.Eigenvectors = true;
    switch (SpinSetAbove(lines, last)) {
        case SpinSet::None:
            s.Title = last;
            s.First = last + 3;
            s.End = CalculationEndFrom(lines, marks, last + 3, lines.Count());
            break;
        case SpinSet::Alpha:
            s.Problem = "The unrestricted orbitals of the output end before their BETA SET; the orbitals are not read.";
            break;
        case SpinSet::Beta: {
            const int alpha = LastEigenvectorTitle(lines, marks, last);
            if (alpha < 0 || SpinSetAbove(lines, alpha) != SpinSet::Alpha) {
                s.Problem = "The BETA SET of the unrestricted orbitals has no ALPHA SET before it; the orbitals are "
                            "not read.";
                break;
            }
            // The alpha blocks end at the beta set's line.
            int betaLine = last - 2;
            while (betaLine > alpha && SpinSetLine(lines[betaLine]) != SpinSet::Beta) --betaLine;
            s.Title = alpha;
            s.First = alpha + 3;
            s.End = CalculationEndFrom(lines, marks, alpha + 3, betaLine);
            s.BetaTitle = last;
            s.BetaFirst = last + 3;
            s.BetaEnd = CalculationEndFrom(lines, marks, last + 3, lines.Count());
            break;
        }
    }
    return s;
}

// The Worksheet line naming the section read in place of "MOLECULAR ORBITALS".
std::string EigenvectorSectionLine(const OrbitalSections& s) {
    if (s.BetaTitle < 0)
        return "*** No MOLECULAR ORBITALS section: the orbitals are read from the last EIGENVECTORS section (line " +
               IntToStr(s.Title + 1) + "). ***";
    return "*** No MOLECULAR ORBITALS section: the orbitals are read from the last EIGENVECTORS sections, ALPHA SET "
           "(line " +
           IntToStr(s.Title + 1) + ") and BETA SET (line " + IntToStr(s.BetaTitle + 1) + "). ***";
}

}  // namespace

namespace {

// The keyword settings the basis label is made of, as "KEY=VALUE" texts found anywhere in a
// line without regard to case.
enum BasisMark : unsigned {
    kN311 = 1u << 0, kSto = 1u << 1, kN21 = 1u << 2, kN31 = 1u << 3, kNgauss3 = 1u << 4, kNgauss6 = 1u << 5,
    kNd0 = 1u << 6, kNd1 = 1u << 7, kNp0 = 1u << 8, kNp1 = 1u << 9, kNf0 = 1u << 10, kNf1 = 1u << 11,
    kDiffsp = 1u << 12, kDiffs = 1u << 13,
};

struct BasisMarkText {
    std::string_view Key, Value;
    unsigned Mark;
};

constexpr BasisMarkText kBasisMarks[] = {
    {"GBASIS", "N311", kN311},  {"GBASIS", "STO", kSto},     {"GBASIS", "N21", kN21},
    {"GBASIS", "N31", kN31},    {"NGAUSS", "3", kNgauss3},   {"NGAUSS", "6", kNgauss6},
    {"NDFUNC", "0", kNd0},      {"NDFUNC", "1", kNd1},       {"NPFUNC", "0", kNp0},
    {"NPFUNC", "1", kNp1},      {"NFFUNC", "0", kNf0},       {"NFFUNC", "1", kNf1},
    {"DIFFSP", ".TRUE.", kDiffsp}, {"DIFFSP", ".T.", kDiffsp}, {"DIFFS", ".TRUE.", kDiffs},
    {"DIFFS", ".T.", kDiffs},
};

inline unsigned char FoldAscii(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return u >= 'a' && u <= 'z' ? static_cast<unsigned char>(u - 32) : u;
}

bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    return true;
}

// The marks of one line: a text is found where an "=" has its key just before and its value
// just after, which is where a search for the whole text would find it. Lines without "=" (most
// of a long output) cost one search.
unsigned BasisMarksOf(std::string_view l) {
    unsigned marks = 0;
    for (size_t eq = l.find('='); eq != std::string_view::npos; eq = l.find('=', eq + 1)) {
        // Every key ends in S, C or P: most "=" of an output have none of them before.
        const unsigned char before = eq > 0 ? FoldAscii(l[eq - 1]) : 0;
        if (before != 'S' && before != 'C' && before != 'P') continue;
        for (const BasisMarkText& m : kBasisMarks)
            if (eq >= m.Key.size() && SameNoCase(l.substr(eq - m.Key.size(), m.Key.size()), m.Key) &&
                SameNoCase(l.substr(eq + 1, m.Value.size()), m.Value))
                marks |= m.Mark;
    }
    return marks;
}

}  // namespace

std::string OutputBasisSet(const TextLines& lines) {
    enum Family { None, STO, N21, N31, N311 } family = None;
    int ngauss = -1, nd = -1, np = -1, nf = -1;
    bool diffsp = false, diffs = false, familySeen = false;
    for (std::string_view l : lines) {
        const unsigned m = BasisMarksOf(l);
        if (m == 0) continue;
        if (!familySeen) {
            if (m & kN311)
                family = N311;
            else if (m & kSto)
                family = STO;
            else if (m & kN21)
                family = N21;
            else if (m & kN31)
                family = N31;
            familySeen = family != None;
        }
        if (ngauss < 0) {
            if (m & kNgauss3) ngauss = 3;
            else if (m & kNgauss6) ngauss = 6;
        }
        auto option = [m](int& v, unsigned zero, unsigned one) {
            if (v >= 0) return;
            if (m & zero) v = 0;
            else if (m & one) v = 1;
        };
        option(nd, kNd0, kNd1);
        option(np, kNp0, kNp1);
        option(nf, kNf0, kNf1);
        diffsp = diffsp || (m & kDiffsp) != 0;
        diffs = diffs || (m & kDiffs) != 0;
    }
    auto is = [&](int g, bool sp, bool s, int d, int p, int f) {
        return ngauss == g && diffsp == sp && diffs == s && nd == d && np == p && nf == f;
    };
    switch (family) {
        case STO: return ngauss == 3 ? "STO-3G" : "-----";
        case N21:
            if (is(3, false, false, 0, 0, 0)) return "3-21G";
            if (is(3, false, false, 1, 0, 0)) return "3-21G(d)";
            return "3-21G ----";
        case N31:
        case N311: {
            const std::string b = family == N31 ? "6-31" : "6-311";
            if (is(6, false, false, 0, 0, 0)) return b + "G";
            if (is(6, false, false, 1, 0, 0)) return b + "G(d)";
            if (is(6, false, false, 1, 1, 0)) return b + "G(d,p)";
            if (is(6, true, false, 1, 0, 0)) return b + "+G(d)";
            if (is(6, true, true, 1, 1, 0)) return b + "++G(d,p)";
            return b + "G ----";
        }
        case None: break;
    }
    return "-----";
}

bool OutputPrintsBasisAtoms(const TextLines& lines, const OutputMarks& marks) {
    int first = -1;
    for (int i = marks.First(GM::ShellType); i >= 0; i = marks.First(GM::ShellType, i + 1)) {
        // The heading's next word begins with "PRIM", after one blank or two.
        std::string_view l = lines[i];
        const size_t at = UpperCase(l).find("SHELL TYPE");
        if (UpperCase(Trim(std::string_view(l).substr(at + 10))).rfind("PRIM", 0) == 0) {
            first = i;
            break;
        }
    }
    if (first <= 0) return false;
    for (int i = first + 1; i < lines.Count(); ++i) {
        if (marks.Has(i, GM::TotalShells) || marks.Has(i, GM::TotalShellsFirefly)) break;
        const std::string_view l = RightTrimmed(lines[i]);
        if (lines[i].size() == 11) return true;
        // A label alone, written in a wider field by other versions.
        const std::string t = Trim(l);
        if (!t.empty() && t.find(' ') == std::string::npos &&
            ((t[0] >= 'A' && t[0] <= 'Z') || (t[0] >= 'a' && t[0] <= 'z')))
            return true;
    }
    return false;
}

std::vector<RoadAtom> FullGeometryBefore(const TextLines& lines, const OutputMarks& marks, int line, int modelAtoms) {
    int heading = -1;
    for (int i = marks.First(GM::AllAtomsAre); i >= 0 && i < line; i = marks.First(GM::AllAtomsAre, i + 1)) heading = i;
    if (heading < 0) return {};
    std::vector<RoadAtom> atoms;
    try {
        for (int i : GeometryBlockLines(lines, marks, heading + 3, BlockLayout::Angstrom))
            atoms.push_back(GeometryAtom(lines[i], false));
    } catch (const EConvertError&) {
        return {};
    }
    if (static_cast<int>(atoms.size()) <= modelAtoms) return {};
    return atoms;
}

void KeepOrbitalGeometry(OrbitalSet& o, const std::vector<RoadAtom>& atoms) {
    o.GeometrySymbol.clear();
    o.GeometryX.clear();
    o.GeometryY.clear();
    o.GeometryZ.clear();
    for (const RoadAtom& a : atoms) {
        o.GeometrySymbol.push_back(Trim(a.Label));
        o.GeometryX.push_back(a.X);
        o.GeometryY.push_back(a.Y);
        o.GeometryZ.push_back(a.Z);
    }
}

namespace {

// "KEY=VALUE" of a line that gives the key a value (the text after "=" up to a blank or "$"),
// "" when it gives none.
std::string KeywordWithValue(std::string_view line, const std::string& key) {
    const std::string upper = UpperCase(line);
    for (size_t at = upper.find(key); at != std::string::npos; at = upper.find(key, at + 1)) {
        size_t end = at + key.size();
        while (end < upper.size() && static_cast<unsigned char>(upper[end]) > ' ' && upper[end] != '$') ++end;
        if (end > at + key.size()) return upper.substr(at, end - at);
    }
    return {};
}

}  // namespace

std::string OutputBasisSource(const TextLines& lines, const OutputMarks& marks) {
    if (marks.First(GM::EcpRemoves) >= 0) return "ECP";
    const int g = marks.First(GM::Gbasis);
    if (g < 0) return "basis in $DATA";
    const std::string gbasis = KeywordWithValue(lines[g], "GBASIS=");
    if (!gbasis.empty()) return gbasis;
    // A basis of $-groups named by BASNAM: the basis options print GBASIS empty and BASNAM
    // two lines below it.
    for (int i = g; i < lines.Count() && i <= g + 4; ++i) {
        const std::string basnam = KeywordWithValue(lines[i], "BASNAM=");
        if (!basnam.empty()) return basnam;
    }
    return "basis in $DATA";
}

int EcpCoreElectrons(const TextLines& lines, const OutputMarks& marks) {
    const int e = marks.First(GM::EcpRemoves);
    if (e < 0) return 0;
    const std::string upper = UpperCase(lines[e]);
    const std::string rest = Trim(std::string_view(upper).substr(upper.find("THE ECP RUN REMOVES") + 19));
    int n = 0;
    return TryStrToInt(rest.substr(0, rest.find(' ')), n) && n > 0 ? n : 0;
}

namespace {

// The orbitals a whole set holds: the variation space the output states (a basis of spherical
// functions leaves out some of the Cartesian ones), else one per basis function. The count is
// printed with the run's set-up, before the section: the search stops there, so an output that
// never prints it is not read to its end once more.
int OrbitalsOfWholeSet(const TextLines& lines, int numAO, int section) {
    int n = 0;
    return CountAfterEquals(lines, "TOTAL NUMBER OF MOS IN VARIATION SPACE", n, section) && n > 0 && n <= numAO ? n
                                                                                                             : numAO;
}

std::string SectionEndsWithFileLine(int title, int read, int whole) {
    return "##### The orbital section of line " + IntToStr(title + 1) + " ends with the file after " + IntToStr(read) +
           " of its " + IntToStr(whole) + " orbitals; the orbitals are not read.";
}

}  // namespace

bool ParseGamessOutput4MO(ResultsContext& rc, int* sectionRead) {
    if (sectionRead) *sectionRead = -1;
    ModelContext& ctx = rc.model;
    Log& log = ctx.log;
    OrbitalSet& o = rc.results.orbitals;
    const TextLines& lines = rc.gamess().GamessOutLines;
    auto lastStep = [&ctx] {
        MenuState& m = ctx.menu;
        m.NormalModeViewer1.Enabled = false;
        m.MolecularOrbitalViewer1.Enabled = false;
        m.ElDensandElPot1.Enabled = false;
        m.IRCDataViewer1.Enabled = false;
        m.CUBEMOViewer1.Enabled = false;
        m.ADMPBOMDTrajectoryViewer1.Enabled = false;
    };
    // 1: a count that is not printed leaves no count of an earlier output behind.
    int numAO = 0, numElectron = 0;
    if (!CountAfterEquals(lines, "NUMBER OF CARTESIAN GAUSSIAN BASIS FUNCTIONS", numAO) &&
        !CountAfterEquals(lines, "TOTAL NUMBER OF BASIS FUNCTIONS", numAO)) {
        o.NumAO = 0;
        log.Add("### The number of basis functions is not found; the orbitals are not read.");
        lastStep();
        return false;
    }
    if (!CountAfterEquals(lines, "NUMBER OF ELECTRONS", numElectron)) {
        o.NumAO = 0;
        log.Add("### The number of electrons is not found; the orbitals are not read.");
        lastStep();
        return false;
    }
    GamessResults& g = rc.gamess();
    if (g.Marks.Count() != lines.Count()) g.Marks = MarkOutput(lines);
    const OutputMarks& marks = g.Marks;
    o.NumAO = numAO;
    // An ECP run prints the all-electron count first; its orbitals hold only the electrons the
    // ECP leaves, and so does the HOMO the viewers count from them.
    const int ecp = EcpCoreElectrons(lines, marks);
    o.EcpRemovesElectrons = ecp > 0;
    o.NumEcpElectron = ecp;
    o.NumElectron = std::max(numElectron - ecp, 0);
    if (ecp > 0)
        log.Add("*** The ECP run removes " + IntToStr(ecp) + " core electrons: the orbitals hold " +
                IntToStr(o.NumElectron) + " electrons. ***");
    // 2, 3
    o.BasisSet = OutputBasisSet(lines);
    o.BasisSource = OutputBasisSource(lines, marks);
    log.Add("BasisSet : " + o.BasisSet);
    // 4
    const OrbitalSections sections = FindOrbitalSections(lines, marks);
    if (!sections.Problem.empty()) {
        log.Add("### " + sections.Problem);
        lastStep();
        return false;
    }
    if (sections.Title < 0) {
        log.Add("### There is No Molecular Orbital.");
        lastStep();
        return false;
    }
    const bool uhf = sections.BetaTitle >= 0;
    if (sections.Eigenvectors) log.Add(EigenvectorSectionLine(sections));
    // 5, 6: the sets of an unrestricted run hold as many orbitals each.
    const int first = sections.First;
    // The blocks are cut by the basis-function count: a section printed with another count
    // than the output states would be read as orbitals of the wrong length.
    const int whole = OrbitalsOfWholeSet(lines, numAO, sections.Title);
    for (const bool beta : {false, true}) {
        const int title = beta ? sections.BetaTitle : sections.Title;
        if (title < 0) continue;
        const int setFirst = beta ? sections.BetaFirst : first, setEnd = beta ? sections.BetaEnd : sections.End;
        const int rows = BasisRowCount(lines, setFirst + 3, setEnd);
        if (rows == numAO) continue;
        // Rows that run to the end of the file: the output ends inside the first block.
        if (setEnd == lines.Count() && setFirst + 3 + rows >= lines.Count() - 1)
            log.Add(SectionEndsWithFileLine(title, 0, whole));
        else
            log.Add("##### The orbital section (line " + IntToStr(title + 1) + ") holds " + IntToStr(rows) +
                    " basis-function rows per orbital, but the output counts " + IntToStr(numAO) +
                    " basis functions; the orbitals are not read.");
        lastStep();
        return false;
    }
    // A set is read whole or not at all: the previous set stays rather than a part of this one,
    // and a cut beta set refuses the alpha set with it.
    int B = 0, numMO = 0;
    for (const bool beta : {false, true}) {
        const int title = beta ? sections.BetaTitle : sections.Title;
        if (title < 0 || numAO <= 0) continue;
        const PrintedCount c = CountPrintedOrbitals(lines, beta ? sections.BetaFirst : first,
                                                    beta ? sections.BetaEnd : sections.End, numAO);
        if (c.FirstNumber != 1) {
            log.Add("##### The orbital section of line " + IntToStr(title + 1) + " starts at orbital " +
                    IntToStr(c.FirstNumber) + " of its " + IntToStr(whole) +
                    " orbitals, not at orbital 1; the orbitals are not read.");
            lastStep();
            return false;
        }
        if (c.EndsWithFile && c.Orbitals < whole) {
            log.Add(SectionEndsWithFileLine(title, c.Orbitals, whole));
            lastStep();
            return false;
        }
        if (!beta) {
            B = c.Blocks;
            numMO = c.Orbitals;
        } else if (numMO > 0) {
            numMO = std::min(numMO, c.Orbitals);
        }
    }
    if (numMO > numAO) {
        log.Add("##### The orbital section holds " + IntToStr(numMO) + " orbitals, more than its " + IntToStr(numAO) +
                " basis functions; the orbitals are not read.");
        lastStep();
        return false;
    }
    log.Add("MO output blocks : " + IntToStr(B));
    log.Add("NumMO : " + IntToStr(numMO));
    if (numMO == 0) {
        lastStep();
        return false;
    }
    // 7, 8: everything is read before the set changes.
    PrintedOrbitals p;
    if (!ReadPrintedSet(lines, first, numMO, numAO, uhf ? "alpha " : "", p, log) ||
        (uhf && !ReadPrintedSet(lines, sections.BetaFirst, numMO, numAO, "beta ", p, log))) {
        lastStep();
        return false;
    }
    int occAlpha = 0, occBeta = 0;
    if (uhf) {
        CountAfterEquals(lines, "NUMBER OF OCCUPIED ORBITALS (ALPHA)", occAlpha);
        CountAfterEquals(lines, "NUMBER OF OCCUPIED ORBITALS (BETA )", occBeta);
    }
    o.NumMO = numMO;
    o.BasisAtomList = std::move(p.Atoms);
    o.MOEnergy = std::move(p.Energy);
    o.MOSymmetry = std::move(p.Symmetry);
    o.MOCoef = std::move(p.Coef);
    KeepOrbitalGeometry(o, lines.Count() > 0 && ctx.mol.MaxAtmNum > 0
                               ? FullGeometryBefore(lines, marks, sections.Title, ctx.mol.MaxAtmNum)
                               : std::vector<RoadAtom>{});
    RecordOrbitalMolecule(o, ctx.mol);
    // The flag says what was read: a flag of an earlier unrestricted set would send the viewers
    // to rows a restricted set does not hold.
    o.IsUHF = uhf;
    if (uhf) {
        o.NumOccAlpha = occAlpha;
        o.NumOccBeta = occBeta;
    }
    // A job cut inside a later step has printed only the orbitals of an earlier geometry.
    if (sectionRead) *sectionRead = sections.Title;
    // 9
    log.Add("Extraction of Eigenvectors : Done");
    o.MopacMOSet = false;
    o.NaturalOrbitals = false;
    ctx.menu.GAMESSMOViewer1.Enabled = true;
    // 10
    lastStep();
    return true;
}

}  // namespace vexel
