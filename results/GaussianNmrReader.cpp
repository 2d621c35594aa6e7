#include "results/GaussianNmrReader.h"

#include <algorithm>
#include <limits>
#include <new>

#include "model/Elements.h"
#include "model/OpenDialogFilter.h"
#include "model/PendingLoad.h"
#include "model/ReaderLoadEnding.h"
#include "platform/Format.h"
#include "platform/Text.h"
#include "results/MarkerScan.h"
#include "results/NmrLoad.h"
#include "results/OutputEnd.h"

namespace vexel {

namespace {

// Far above any molecule whose couplings Gaussian computes (16,000 atoms).
constexpr int64_t kCouplingMemoryBudget = int64_t{2} << 30;

// The markers, in this order; one pass over the output finds them all.
enum Mark : int {
    kG03, kG98, kG09, kG16, kG94, kG90,
    kStandardOrientation, kInputOrientation, kShieldingTensor, kCouplingJ, kMinotrEnd, kMinotrEndFD, kTableRule,
    kMarkCount
};

const MarkerSet& NmrMarkerSet() {
    static const MarkerSet set({
        "Gaussian 03:", "Gaussian 98:", "Gaussian 09:", "Gaussian 16:", "Gaussian 94:", "Gaussian 90:",
        "Standard orientation:", "Input orientation:", "GIAO Magnetic shielding tensor", "spin-spin coupling J",
        // Gaussian 09 closes its property tables with the second form.
        "End of Minotr Frequency-dependent properties", "End of Minotr F.D. properties",
        "----------------------",
    });
    return set;
}

struct NmrMarks {
    std::vector<int> Lines[kMarkCount];
    int First(Mark m, int from = 0) const {
        const auto it = std::lower_bound(Lines[m].begin(), Lines[m].end(), from);
        return it == Lines[m].end() ? -1 : *it;
    }
    int Last(Mark m) const { return Lines[m].empty() ? -1 : Lines[m].back(); }
};

NmrMarks MarkNmrOutput(const TStringList& lines) {
    NmrMarks marks;
    const MarkerSet& set = NmrMarkerSet();
    for (int i = 0; i < lines.Count(); ++i) {
        uint64_t bits = set.Scan(lines[i]);
        while (bits) {
            const int m = __builtin_ctzll(bits);
            bits &= bits - 1;
            marks.Lines[m].push_back(i);
        }
    }
    return marks;
}

enum class Version { None, Gaussian, Gaussian09Plus, Gaussian90or94 };

// The first line from the top with a version mark decides.
Version VersionOf(const NmrMarks& marks) {
    int best = -1;
    Version v = Version::None;
    const auto take = [&](Mark m, Version kind) {
        const int l = marks.First(m);
        if (l >= 0 && (best < 0 || l < best)) best = l, v = kind;
    };
    take(kG03, Version::Gaussian);
    take(kG98, Version::Gaussian);
    take(kG09, Version::Gaussian09Plus);
    take(kG16, Version::Gaussian09Plus);
    take(kG94, Version::Gaussian90or94);
    take(kG90, Version::Gaussian90or94);
    return v;
}

// The atoms of the first orientation table; false (with the reason) when a field is no number
// or the atoms do not fit the structure text.
bool ReadGaussianNmrGeometry(ResultsContext& rc, const NmrMarks& marks, std::vector<RoadAtom>& atoms,
                             std::string& problem) {
    ModelContext& ctx = rc.model;
    const TStringList& lines = rc.results.gaussian.GaussianOutLines;
    int heading = marks.First(kStandardOrientation);
    if (heading < 0) {
        ctx.log.Add("reading Input orientation ...");
        heading = marks.First(kInputOrientation);
    }
    ctx.log.Add("parsing Gaussian output ...");
    TStringList& optGeo = rc.gamess().OptGeo;
    optGeo.Clear();
    atoms.clear();
    if (heading >= 0) {
        const int first = heading + 5;
        int end = marks.First(kTableRule, first);
        if (end < 0) end = lines.Count();
        for (int i = first; i < end; ++i) optGeo.Add(lines[i]);
    }
    ctx.log.Add("applying initial geometry ...");
    for (int i = 0; i < optGeo.Count(); ++i) {
        const std::string& l = optGeo[i];
        int an = 0;
        RoadAtom a;
        if (!TryStrToInt(Field(l, 13, 19), an) || !TryStrToFloat(Field(l, 35, 46), a.X) ||
            !TryStrToFloat(Field(l, 47, 58), a.Y) || !TryStrToFloat(Field(l, 59, 70), a.Z)) {
            problem = "Warning: Line " + IntToStr(heading + 6 + i) +
                      " of the orientation table is no atom line; the output is not loaded.";
            return false;
        }
        a.Label = AtomicNumberToAtomName(an);
        atoms.push_back(std::move(a));
    }
    if (!RoadAtomsFit(atoms, problem)) return false;
    SessionState& s = ctx.session;
    CopyRoadCoordinates(atoms, s.GaussPreciseX, s.GaussPreciseY, s.GaussPreciseZ);
    ctx.mol.PdbBuffer.Clear();
    AppendRoadStructure(atoms, ctx.settings, ctx.mol.PdbBuffer);
    return true;
}

// Whether the shielding table after G holds a line for each of N atoms (five lines an atom, the
// atom's line first); "" when it does, else the line that says it holds fewer, in which case it
// is not read at all.
std::string ShieldingTableShortfall(const TStringList& lines, int G, int N) {
    const int64_t last = int64_t{G} + 1 + int64_t{5} * (N - 1);
    bool whole = last < lines.Count();
    for (int a = 0; whole && a < N; ++a) whole = ContainsNoCase(lines[G + 1 + 5 * a], "Isotropic");
    if (whole) return std::string();
    return "Warning: The shielding table after line " + IntToStr(G + 1) + " holds fewer than the " + IntToStr(N) +
           " atoms of the model; no shielding is stored.";
}

bool ShieldingTableHolds(ResultsContext& rc, int G, int N) {
    const std::string shortfall = ShieldingTableShortfall(rc.results.gaussian.GaussianOutLines, G, N);
    if (!shortfall.empty()) rc.log().Add(shortfall);
    return shortfall.empty();
}

// The shielding table after G: five lines an atom, the atom's line first. symbols receives the
// element of every atom as the table prints it, empty when the table is short.
void ReadGaussianShieldings(ResultsContext& rc, int G, bool wide, std::vector<std::string>& symbols) {
    const TStringList& lines = rc.results.gaussian.GaussianOutLines;
    const int N = rc.model.mol.MaxAtmNum;
    symbols.clear();
    if (!ShieldingTableHolds(rc, G, N)) return;
    ShieldingTexts texts;
    symbols.reserve(static_cast<size_t>(N));
    for (int a = 0; a < N; ++a) {
        const std::string& l = lines[G + 1 + 5 * a];
        const std::string atom = wide ? Field(l, 1, 7) : Field(l, 1, 3);
        std::string element = wide ? Field(l, 8, 12) : Field(l, 4, 6);
        texts.Add(element, atom, wide ? Field(l, 26, 36) : Field(l, 23, 32));
        symbols.push_back(std::move(element));
    }
    StoreShieldings(rc, texts);
}

// The rows of a block must be where the table's size puts them: each row line starts with its
// row number.
bool RowLineIs(const std::string& line, int row) {
    int n = 0;
    return TryStrToInt(Field(line, 1, 7), n) && n == row;
}

void ReadCouplings(ResultsContext& rc, const NmrMarks& marks, const std::vector<std::string>& tableSymbols) {
    NmrResults& nmr = rc.results.nmr;
    Log& log = rc.log();
    const Molecule& mol = rc.model.mol;
    nmr.NMRCouplingList.Clear();
    if (!nmr.NmrHasCoupling) return;
    log.Add("extracting spin-spin coupling J ...");
    const int N = mol.MaxAtmNum;
    if (!CouplingMatrixFits(N)) {
        log.Add("Warning: The coupling matrix of " + IntToStr(N) + " atoms needs " +
                IntToStr(CouplingMatrixBytes(N) >> 20) + " MB, more than can be held; no coupling is read.");
        return;
    }
    const TStringList& lines = rc.results.gaussian.GaussianOutLines;
    const int first = marks.Last(kCouplingJ) + 2;
    int end = lines.Count();
    for (const Mark m : {kMinotrEnd, kMinotrEndFD}) {
        const int l = marks.First(m, first);
        if (l >= 0 && l < end) end = l;
    }
    std::vector<std::vector<double>> J;
    std::string problem;
    try {
        if (!ReadCouplingTable(lines, first, end, N, J, problem)) {
            log.Add(problem);
            return;
        }
    } catch (const std::bad_alloc&) {
        log.Add("Warning: The coupling matrix of " + IntToStr(N) + " atoms cannot be held; no coupling is read.");
        return;
    }
    // The symbols the shielding table prints, or the model's when that table could not be read.
    const std::vector<std::string>& symbols =
        static_cast<int>(tableSymbols.size()) == N ? tableSymbols : mol.AtomSymbol;
    nmr.NmrCouplingJ = std::move(J);
    for (int c = 0; c < N; ++c) {
        if (symbols[static_cast<size_t>(c)] != "H") continue;
        for (int r = c + 1; r < N; ++r)
            if (symbols[static_cast<size_t>(r)] == "H")
                nmr.NMRCouplingList.Add(CouplingLine(c, r, nmr.NmrCouplingJ[static_cast<size_t>(r)][static_cast<size_t>(c)]));
    }
    log.Add("Done");
}

}  // namespace

int64_t CouplingMatrixBytes(int64_t N) {
    if (N < 0 || N > int64_t{1} << 30) return std::numeric_limits<int64_t>::max();
    return N * N * static_cast<int64_t>(sizeof(double)) + N * static_cast<int64_t>(sizeof(std::vector<double>));
}

bool CouplingMatrixFits(int64_t N) { return CouplingMatrixBytes(N) <= kCouplingMemoryBudget; }

std::string CouplingLine(int c, int r, double j) { return Format("%5d%3s%5d%5s%11.6f", c + 1, " : ", r + 1, "", j); }

bool ReadCouplingTable(const TStringList& lines, int first, int end, int N, std::vector<std::vector<double>>& J,
                       std::string& problem) {
    end = std::min(end, lines.Count());
    const int blocks = (N + 4) / 5;
    // The lines the table takes: N - 5b rows a block, and a column-number line between blocks.
    int64_t needed = blocks > 0 ? blocks - 1 : 0;
    for (int b = 0; b < blocks; ++b) needed += N - 5 * b;
    if (first < 0 || first + needed > end) {
        problem = "Warning: The spin-spin coupling table of " + IntToStr(N) + " atoms needs " + IntToStr(needed) +
                  " lines, but the output gives " + IntToStr(std::max(0, end - std::max(first, 0))) +
                  "; no coupling is read.";
        return false;
    }
    J.assign(static_cast<size_t>(N), std::vector<double>(static_cast<size_t>(N), 0.0));
    int li = first;
    for (int b = 0; b < blocks; ++b) {
        if (b > 0) ++li;  // the block's column-number line
        for (int r = 5 * b; r < N; ++r, ++li) {
            const std::string& l = lines[li];
            if (!RowLineIs(l, r + 1)) {
                problem = "Warning: Line " + IntToStr(li + 1) + " is not row " + IntToStr(r + 1) +
                          " of the spin-spin coupling table; no coupling is read.";
                return false;
            }
            for (int k = 0; k < 5 && 5 * b + k <= r; ++k) {
                std::string text = Field(l, 14 * k + 8, 14 * k + 21);
                for (char& ch : text)
                    if (ch == 'D' || ch == 'd') ch = 'E';
                if (!TryStrToFloat(text, J[static_cast<size_t>(r)][static_cast<size_t>(5 * b + k)])) {
                    problem = "Warning: Line " + IntToStr(li + 1) + " of the spin-spin coupling table holds \"" + text +
                              "\", which is no number; no coupling is read.";
                    return false;
                }
            }
        }
    }
    return true;
}

void LoadGaussianNmr(ResultsContext& rc) {
    ModelContext& ctx = rc.model;
    GaussianResults& gx = rc.results.gaussian;
    NmrResults& nmr = rc.results.nmr;
    // Nothing of the output shows until its geometry and shielding table have decided the load:
    // a refusal leaves the model, its readings, the current file and the viewer as they were.
    PendingLoad load(ctx);
    load.Keep(rc.results);
    // 1
    nmr.NmrHasCoupling = false;
    gx.IsGaussian09Plus = false;
    const std::string previousName = ctx.mol.CaptionFileName;
    // 2 to 5
    const std::string name = ChooseNmrFile(ctx,
                                           {"Load Gaussian Output File for NMR Shielding Tensor", ctx.settings.GaussianBase,
                                            kOpenFilterGaussianOutput, "Gaussian Output: ",
                                            "---New Gaussian Output for NMR Shielding Tensor ---",
                                            "Warning: File does not exist : Gaussian Output"},
                                           previousName);
    if (name.empty()) {
        FinishNmrLoad(ctx);
        return;
    }
    gx.GaussianOutLines.Clear();
    if (!gx.GaussianOutLines.TryLoadFromFile(name)) {
        gx.GaussianOutLines.Clear();
        ctx.log.Add("Warning: File cannot be read : Gaussian Output");
        CaptionBackTo(ctx, previousName);
        FinishNmrLoad(ctx);
        return;
    }
    // Recognising the output
    const NmrMarks marks = MarkNmrOutput(gx.GaussianOutLines);
    const Version version = VersionOf(marks);
    gx.IsGaussian09Plus = version == Version::Gaussian09Plus;
    gx.IsGaussian90or94 = version == Version::Gaussian90or94;
    if (gx.IsGaussian90or94) ctx.log.Add("### Gaussian 90 and 94 are not fully supported. ###");
    const int G = marks.Last(kShieldingTensor);
    nmr.NmrHasCoupling = G >= 0 && marks.Last(kCouplingJ) >= G;
    if (version != Version::None && G >= 0) {
        std::vector<RoadAtom> atoms;
        std::string problem;
        if (!ReadGaussianNmrGeometry(rc, marks, atoms, problem)) {
            load.Refuse(problem);
            FinishNmrLoad(ctx);
            return;
        }
        // A table the output ends inside (or that lacks atoms) refuses the output before the
        // model changes: the model, its caption and its readings stay.
        if (!atoms.empty()) problem = ShieldingTableShortfall(gx.GaussianOutLines, G, static_cast<int>(atoms.size()));
        if (!problem.empty()) {
            load.Refuse(problem);
            FinishNmrLoad(ctx);
            return;
        }
        load.Take();
        if (NmrLoadReset(rc, atoms)) {
            std::vector<std::string> symbols;
            ReadGaussianShieldings(rc, G, gx.IsGaussian09Plus, symbols);
            ReadCouplings(rc, marks, symbols);
            NoteUnfinishedOutput(GaussianOutputEnd(gx.GaussianOutLines),
                                 "the shieldings are those of its shielding tensors of line " + IntToStr(G + 1), ctx.log);
        }
    } else {
        if (version == Version::None) ctx.log.Add("Warning: Loaded file is not a Gaussian Output!");
        if (G < 0) {
            ctx.log.Add("Warning: There is no NMR shielding tensor!");
            CaptionBackTo(ctx, previousName);
        }
    }
    FinishNmrLoad(ctx);
}

}  // namespace vexel
