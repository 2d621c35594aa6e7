#include "results/OutputOrbitals.h"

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
bool CountAfterEquals(const TextLines& lines, const char* marker, int& value) {
    for (std::string_view l : lines) {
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

bool IsOrbitalTitle(const TextLines& lines, int i) {
    return i > 0 && i + 1 < lines.Count() && Trim(lines[i]) == "MOLECULAR ORBITALS" &&
           lines[i - 1].find("------------------") != std::string::npos &&
           lines[i + 1].find("------------------") != std::string::npos;
}

struct PrintedOrbitals {
    int NumMO = 0, Blocks = 0;
    TStringList Atoms;
    std::vector<double> Energy;
    std::vector<std::string> Symmetry;
    std::vector<std::vector<double>> Coef;
};

// The blocks from line `first` on, each NumAO + 4 lines: numbers, energies, labels, one line
// per basis function, a blank. A block counts when its number line shows its orbitals (the
// first of them the next orbital number) and all its lines lie before `end`; a block of fewer
// than five orbitals is the last.
int CountBlocks(const TextLines& lines, int first, int end, int numAO, int& lastCount) {
    int blocks = 0;
    lastCount = 0;
    for (int s = first; s + numAO + 3 <= end; s += numAO + 4) {
        const int k = OrbitalsOfNumberLine(lines[s]);
        int firstNumber = 0;
        if (k == 0 || !TryStrToInt(Field(lines[s], 12, 23), firstNumber) || firstNumber != 5 * blocks + 1) break;
        ++blocks;
        lastCount = k;
        if (k < 5) break;
    }
    return blocks;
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

void ParseGamessOutput4MO(ResultsContext& rc) {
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
        return;
    }
    if (!CountAfterEquals(lines, "NUMBER OF ELECTRONS", numElectron)) {
        o.NumAO = 0;
        log.Add("### The number of electrons is not found; the orbitals are not read.");
        lastStep();
        return;
    }
    o.NumAO = numAO;
    o.NumElectron = numElectron;
    // 2, 3
    o.BasisSet = OutputBasisSet(lines);
    log.Add("BasisSet : " + o.BasisSet);
    // 4
    GamessResults& g = rc.gamess();
    if (g.Marks.Count() != lines.Count()) g.Marks = MarkOutput(lines);
    const OutputMarks& marks = g.Marks;
    int title = -1;
    for (int i = marks.First(GM::MolecularOrbitals, 1); i >= 0 && i + 1 < lines.Count() && title < 0;
         i = marks.First(GM::MolecularOrbitals, i + 1))
        if (IsOrbitalTitle(lines, i)) title = i;
    if (title < 0) {
        log.Add("### There is No Molecular Orbital.");
        lastStep();
        return;
    }
    // 5: the section ends before the line above "PROPERTY VALUES", or at the end of the file.
    const int first = title + 3;
    int end = lines.Count();
    const int propertyValues = marks.First(GM::PropertyValues, first);
    if (propertyValues >= 0) end = propertyValues - 1;
    // 6
    int lastCount = 0;
    const int B = numAO > 0 ? CountBlocks(lines, first, end, numAO, lastCount) : 0;
    log.Add("MO output blocks : " + IntToStr(B));
    const int numMO = B > 0 ? 5 * (B - 1) + lastCount : 0;
    log.Add("NumMO : " + IntToStr(numMO));
    if (numMO == 0) {
        lastStep();
        return;
    }
    // 7, 8: everything is read before the set changes.
    PrintedOrbitals p;
    p.NumMO = numMO;
    for (int k = 0; k < numAO; ++k) {
        const std::string e = Field(lines[first + 3 + k], 6, 8);
        if (!e.empty() && p.Atoms.IndexOf(e) < 0) p.Atoms.Add(e);
    }
    p.Energy.resize(static_cast<size_t>(numMO));
    p.Symmetry.resize(static_cast<size_t>(numMO));
    p.Coef.assign(static_cast<size_t>(numMO), std::vector<double>(static_cast<size_t>(numAO)));
    for (int b = 0; b < B; ++b) {
        const int s = first + b * (numAO + 4);
        const int m = b == B - 1 ? lastCount : 5;
        for (int c = 0; c < m; ++c) {
            const size_t orb = static_cast<size_t>(5 * b + c);
            double v = 0;
            if (!TryStrToFloat(OrbitalField(lines[s + 1], c), v)) {
                log.Add("##### The energy of orbital " + IntToStr(static_cast<int64_t>(orb) + 1) +
                        " is not a number (line " + IntToStr(s + 2) + "); the orbitals are not read.");
                lastStep();
                return;
            }
            p.Energy[orb] = v;
            p.Symmetry[orb] = OrbitalField(lines[s + 2], c);
            for (int k = 0; k < numAO; ++k) {
                if (!TryStrToFloat(OrbitalField(lines[s + 3 + k], c), p.Coef[orb][static_cast<size_t>(k)])) {
                    log.Add("##### A coefficient of orbital " + IntToStr(static_cast<int64_t>(orb) + 1) +
                            " is not a number (line " + IntToStr(s + 4 + k) + "); the orbitals are not read.");
                    lastStep();
                    return;
                }
            }
        }
    }
    o.NumMO = numMO;
    o.BasisAtomList = std::move(p.Atoms);
    o.MOEnergy = std::move(p.Energy);
    o.MOSymmetry = std::move(p.Symmetry);
    o.MOCoef = std::move(p.Coef);
    KeepOrbitalGeometry(o, lines.Count() > 0 && ctx.mol.MaxAtmNum > 0
                               ? FullGeometryBefore(lines, marks, title, ctx.mol.MaxAtmNum)
                               : std::vector<RoadAtom>{});
    RecordOrbitalMolecule(o, ctx.mol);
    // One spin set is read: a flag of an earlier unrestricted set would send the viewers to
    // rows this set does not hold.
    o.IsUHF = false;
    // 9
    log.Add("Extraction of Eigenvectors : Done");
    o.MopacMOSet = false;
    ctx.menu.GAMESSMOViewer1.Enabled = true;
    // 10
    lastStep();
}

}  // namespace vexel
