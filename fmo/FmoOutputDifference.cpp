/*
 * Subtracts the pair tables and DeltaQ of one FMO output from those of another and shows the
 * result in the chart window. CreateOutputDifference checks the offsets and reads Output 1 with
 * the ordinary loader; LoadGamessOutput4FMO2 then finds the table of Output 2, refuses what cannot
 * be compared, and has the difference written over the matrices of Output 1. Both reads share one
 * FmoResultSet, so Output 1 must be in place first. The offsets stored there choose between lining
 * up equal fragment numbers and skipping a range that only Output 1 has.
 */
#include "fmo/FmoOutputDifference.h"

#include <algorithm>

#include "fmo/FmoOutputFields.h"
#include "fmo/FmoOutputStages.h"
#include "model/PdbLoader.h"
#include "model/PendingLoad.h"
#include "model/ReaderLoadEnding.h"
#include "platform/Exceptions.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/Version.h"
#include "results/GamessOutputLoader.h"
#include "results/OutputEnd.h"
#include "results/StructureRoad.h"

namespace vexel {

using namespace fmofield;

namespace {

constexpr const char* kCrLf = "\r\n";

// ProgramVersion, five blanks, and the path (its last 45 characters after "..." when longer).
std::string DifferenceCaption(const std::string& path) {
    // A path of 45 characters is shown whole. One of 46 loses its first character and gains three
    // dots, so the path part is at most 48 long.
    const std::string shown = path.size() >= 46 ? "..." + path.substr(path.size() - 45) : path;
    return std::string(ProgramVersion) + "     " + shown;
}

std::string BaseName(const std::string& path) { return ChangeFileExt(ExtractFileName(path), ""); }

// One term of the difference: Output 1's matrix, Output 2's twin, and whether [J][I] is the
// negation of [I][J].
template <class T>
struct Term {
    PairMatrixOf<T>* X;
    const PairMatrixOf<T>* X2;
    bool Anti;
    // Subtracts once and writes both halves of the matrix, so a pair must be passed only once: a
    // second call with the indexes swapped would subtract Output 2 again. With Anti, 0.30 minus
    // 0.10 gives 0.20 at [i][j] and -0.20 at [j][i].
    void Sub(int i, int j, int i2, int j2) {
        PairMatrixOf<T>& x = *X;
        x[i][j] = x[i][j] - (*X2)[i2][j2];
        x[j][i] = Anti ? -x[i][j] : x[i][j];
    }
    // Clears a single cell, unlike Sub, so callers have to loop over rows and columns to clear
    // both halves.
    void Zero(int i, int j) { (*X)[i][j] = T{}; }
};

struct Terms {
    // Two lists are needed because Z is an integer matrix and the others hold doubles. Each runs
    // the same generic step over both. The terms point into the result set and must not outlive
    // it.
    std::vector<Term<double>> d;
    std::vector<Term<int32_t>> z;
    template <class F>
    void Each(F f) {
        for (auto& t : d) f(t);
        for (auto& t : z) f(t);
    }
};

Terms BaseTerms(FmoResultSet& r) {
    Terms t;
    // Only PIEDA_Q is marked as antisymmetric. This has to agree with Store2, which files PIEDA2_Q
    // with the opposite sign in its second half.
    t.d = {{&r.PIEDA_Q, &r.PIEDA2_Q, true},          {&r.PIEDA_Tot, &r.PIEDA2_Tot, false},
           {&r.PIEDA_Ees, &r.PIEDA2_Ees, false},     {&r.PIEDA_Eex, &r.PIEDA2_Eex, false},
           {&r.PIEDA_Ectmix, &r.PIEDA2_Ectmix, false}, {&r.PIEDA_EEE, &r.PIEDA2_EEE, false},
           {&r.PIEDA_dDV, &r.PIEDA2_dDV, false},     {&r.PIEDA_Gsol, &r.PIEDA2_Gsol, false}};
    t.z = {{&r.PIEDA_Z, &r.PIEDA2_Z, false}};
    return t;
}

// The optional terms both outputs carry; a term that only one of them has is named and left.
Terms OptionalTerms(FmoResultSet& r, int n1, Log& log) {
    Terms t;
    struct Opt {
        PairMatrix& X;
        PairMatrix& X2;
        // For Ebs and Erc this comes from the PIEDA_Has flags, which describe Output 2 by now:
        // LoadGamessOutput4FMO2 clears them and SearchSecondTable sets them from the new header.
        // For dispersion it is whether PIEDA2_Edisp was allocated.
        bool inOutput2;
        const char* name;
    } opts[] = {{r.PIEDA_Edisp, r.PIEDA2_Edisp, !r.PIEDA2_Edisp.Empty(), "dispersion"},
                {r.PIEDA_Ebs, r.PIEDA2_Ebs, r.PIEDA_HasEbs, "Ebs"},
                {r.PIEDA_Erc, r.PIEDA2_Erc, r.PIEDA_HasErc, "Erc"}};
    for (Opt& o : opts) {
        // Output 1 counts as having the term only if its matrix has n1 rows. The second test keeps
        // an empty matrix from matching when n1 is 0.
        const bool inOutput1 = o.X.Rows() == n1 && n1 > 0;
        if (o.inOutput2 && inOutput1)
            t.d.push_back({&o.X, &o.X2, false});
        else if (o.inOutput2)
            log.Add(std::string("The ") + o.name + " term is only in Output 2; it is not differenced.");
        else if (inOutput1)
            log.Add(std::string("The ") + o.name + " term is only in Output 1; it keeps Output 1's values.");
    }
    return t;
}

// Used for offsets 0 and 0, where fragment i is the same in both outputs. With n1 = 5 and n2 = 3,
// pairs among fragments 1 to 3 are subtracted, and rows and columns 4 and 5 are set to zero. It
// needs n2 <= n1.
void CaseA(Terms& t, FmoResultSet* r, int n1, int n2) {
    t.Each([&](auto& x) {
        for (int i = 0; i < n2; ++i)
            for (int j = i; j < n2; ++j) x.Sub(i, j, i, j);
        for (int i = n2; i < n1; ++i)
            for (int j = 0; j < n1; ++j) x.Zero(i, j);
        for (int i = 0; i < n2; ++i)
            for (int j = n2; j < n1; ++j) x.Zero(i, j);
    });
    // The optional terms come with a null r. Without this, their separate call would subtract
    // DeltaQ a second time.
    if (!r) return;
    for (int i = 0; i < n2; ++i) r->DeltaQ[static_cast<size_t>(i)] -= r->PIEDA2_DeltaQ[static_cast<size_t>(i)];
    for (int i = n2; i < n1; ++i) r->DeltaQ[static_cast<size_t>(i)] = 0.0;
}

// Fragments o1 to o2, counted from 1, exist only in Output 1, and the later ones are shifted by k.
// With n1 = 10, o1 = 4 and o2 = 6, k is 3: fragments 4 to 6 become zero, and fragment 7 (index 6)
// is compared with fragment 4 (index 3) of Output 2.
void CaseB(Terms& t, FmoResultSet* r, int n1, int o1, int o2) {
    const int k = o2 - o1 + 1;
    t.Each([&](auto& x) {
        for (int i = 0; i <= o1 - 2; ++i)
            for (int j = i; j <= o1 - 2; ++j) x.Sub(i, j, i, j);
        // Rows and columns of the range are cleared in two passes, since Zero does not mirror.
        for (int i = o1 - 1; i <= o2 - 1; ++i)
            for (int j = 0; j < n1; ++j) x.Zero(i, j);
        for (int i = 0; i < n1; ++i)
            for (int j = o1 - 1; j <= o2 - 1; ++j) x.Zero(i, j);
        // One fragment lies after the range and one before it, so only i is shifted. Sub mirrors
        // the result into the upper half.
        for (int i = o2; i < n1; ++i)
            for (int j = 0; j <= o1 - 2; ++j) x.Sub(i, j, i - k, j);
        // Both fragments lie after the range, so both indexes are shifted. Starting j at i keeps a
        // pair from being subtracted twice.
        for (int i = o2; i < n1; ++i)
            for (int j = i; j < n1; ++j) x.Sub(i, j, i - k, j - k);
    });
    if (!r) return;
    std::vector<double>& dq = r->DeltaQ;
    const std::vector<double>& dq2 = r->PIEDA2_DeltaQ;
    for (int i = 0; i <= o1 - 2; ++i) dq[static_cast<size_t>(i)] -= dq2[static_cast<size_t>(i)];
    for (int i = o1 - 1; i <= o2 - 1; ++i) dq[static_cast<size_t>(i)] = 0.0;
    for (int i = o2; i < n1; ++i) dq[static_cast<size_t>(i)] -= dq2[static_cast<size_t>(i - k)];
}

std::string OffsetLines(int n1, int n2, int o1, int o2) {
    return std::string("The number of fragments in Output1 : ") + IntToStr(n1) + kCrLf +
           "The number of fragments in Output2 : " + IntToStr(n2) + kCrLf + "Offset1 : " + IntToStr(o1) + kCrLf +
           "Offset2 : " + IntToStr(o2);
}

void OpenDifferenceWindows(FmoReaderContext& c, bool pieda) {
    FmoResultSet& r = c.res;
    FmoResultWindows& w = c.windows;
    FmoChartView v;
    v.FrameCap = (pieda ? "PIEDA (Pair Interaction Energy Decomposition Analysis) of " : "Two-Body FMO Properties of ") +
                 r.OutputDiffName;
    // The first fragment's name is used only if there is one; an empty list gives an empty name.
    v.Caption = v.FrameCap + " : Fragment #1 : " + (r.PIEDA_FragName.empty() ? std::string() : r.PIEDA_FragName[0]);
    v.Name = r.OutputDiffName;
    v.TermBoxesEnabled = pieda;
    v.Fmo3BoxEnabled = false;
    w.Pieda = v;
    w.SaveAsPdbEnabled = false;
    // The callback is tested because it may be unset; the view state above is filled in either
    // way, and before the call.
    if (w.Show) w.Show(FmoChart::Pieda);
    // The chart family carries its open flag like the reader's own, so the next read closes it once.
    r.Form110IsOpen = true;
    w.LoadFMOoutputout1Enabled = false;
    if (c.model().view.SetCaption) c.model().view.SetCaption(r.OutputDiffCaption);
}

struct SecondRead {
    bool Banner = false, Converged = true, Correlated = false, Pieda = false;
    // Index of the first data row, counted from 0. It stays -1 when no usable table is found,
    // which the caller turns into a refusal.
    int FirstRow = -1;
    PairTableKind Kind;
};

// Steps 7 and 8: the table of Output 2.
void SearchSecondTable(FmoReaderContext& c, const FmoLines& f, SecondRead& s) {
    FmoResultSet& r = c.res;
    // The last header in the output is taken, so when the table is printed several times the final
    // one is differenced.
    const int header = f.Last(kEijHeader);
    if (header >= 0) {
        std::string_view h = f.lines[header];
        if (ContainsNoCase(h, "Eex    Ect+mix") || ContainsNoCase(h, "Ees      Eex") || ContainsNoCase(h, "Ees       E0")) {
            s.Pieda = true;
            // At most one flag is set. Erc+di also contains Erc, so it is excluded here and
            // counted as dispersion below: such a header gives Dispersion and PIEDA_HasErcDi, but
            // not PIEDA_HasErc.
            if (ContainsNoCase(h, "E0")) r.PIEDA_HasE0 = true;
            else if (ContainsNoCase(h, "Ebs")) r.PIEDA_HasEbs = true;
            else if (ContainsNoCase(h, "Erc") && !ContainsNoCase(h, "Erc+di")) r.PIEDA_HasErc = true;
            s.Kind.Dispersion = ContainsNoCase(h, "Edisp") || ContainsNoCase(h, "Erc+di");
            r.PIEDA_HasErcDi = ContainsNoCase(h, "Erc+di");
            s.FirstRow = header + 2;
        } else if (ContainsNoCase(h, "dDIJ*VIJ")) {
            s.FirstRow = header + 2;
        }
    }
    // The fallback mark is tried only if no header with a known layout was found; its rows also
    // start two lines further down.
    if (s.FirstRow < 0) {
        const int fallback = f.Last(kPairFallback);
        if (fallback >= 0) s.FirstRow = fallback + 2;
    }
    // The upper bound is tested first, so the line is not read past the end. A table whose first
    // row is missing or blank counts as no table.
    if (s.FirstRow >= f.Count() || (s.FirstRow >= 0 && f.lines[s.FirstRow].empty())) s.FirstRow = -1;
    // Both marks have to stand on the same line; the loop stops at the first such line.
    for (int i = 0; i < f.Count() && !s.Correlated; ++i) s.Correlated = f.Has(i, kCorrUncorr) && f.Has(i, kEcorr);
    s.Kind.HasEbs = r.PIEDA_HasEbs;
    s.Kind.HasErc = r.PIEDA_HasErc;
    s.Kind.CurrentGeneration = CurrentPairLayouts(PrintedFmoVersion(f), c.model().settings.FMOVersion);
    if (s.Pieda)
        s.Kind.Layout = s.Kind.CurrentGeneration ? PairTableLayout::CurrentPieda : PairTableLayout::OlderPieda;
    else
        s.Kind.Layout = s.Correlated ? PairTableLayout::TwoBodyCorrelated : PairTableLayout::TwoBodyPlain;
    GamessResults& g = c.gamess();
    const GamessProgram p = GamessProgramOf(f.lines);
    // The caller's program check relies on this value, so the search has to run before that check.
    g.IsGamessUSOutput = IsGamessUSProgram(p);
    c.log().Add(GamessProgramLine(p));
}

const char* UnitName(PairEnergyUnit u) { return u == PairEnergyUnit::Hartree ? "hartree" : "kcal/mol"; }

// Why Output 2's tables make no difference with Output 1's; empty when they do.
std::string SecondTableRefusal(FmoReaderContext& c, const FmoLines& f, const SecondRead& s, const std::string& name) {
    // Measured by Output 2's own tables, never by Output 1's: a whole Output 2 of fewer fragments
    // is differenced, a cut one would zero or keep Output 1's values. The pair table first, then
    // its DeltaQ table by that table's fragments; a last row whose fragment is no number is left
    // to the read, which names it.
    const int end = f.EndOfRows(s.FirstRow);
    const std::string cut = PairTableShortfall(f, s.FirstRow, end, name, "Output 2");
    if (!cut.empty()) return cut;
    int32_t n2 = 0;
    // Columns 1 to 5 of the last row are taken as the fragment count, the same reading
    // ReadSecondAndSubtract uses for n2.
    if (TryStrToInt(TrimView(Cols(f.lines[end - 1], 1, 5)), n2)) {
        const std::string q = DeltaQShortfall(f, n2, "Output 2");
        if (!q.empty()) return q;
    }
    // A decomposed table prints EIJ-EI-EJ and dDIJ*VIJ in kcal/mol, a two-body one in hartree:
    // their difference would be in neither.
    const PairEnergyUnit u1 = c.res.PIEDA_EEEUnit, u2 = s.Kind.EnergyUnit();
    // Equal units are the last condition, and the empty string tells the caller to go on.
    if (u1 == u2) return std::string();
    auto table = [](PairEnergyUnit u) {
        return std::string(u == PairEnergyUnit::Hartree ? "a two-body table without decomposition"
                                                        : "a PIEDA table");
    };
    return "Output 1 has " + table(u1) + " (EIJ-EI-EJ and dDIJ*VIJ in " + UnitName(u1) + ") and Output 2 " +
           table(u2) + " (in " + UnitName(u2) + ")";
}

// Files a value for both orders of the pair, negated in the second one when anti is set, which is
// the layout Term::Sub expects.
void Store2(PairMatrix& m, int i, int j, double v, bool anti = false) {
    m[i][j] = v;
    m[j][i] = anti ? -v : v;
}

// Steps 9 to 11 and the difference; false when nothing was differenced, with the Worksheet line
// that says why in why.
bool ReadSecondAndSubtract(FmoReaderContext& c, const FmoLines& f, const SecondRead& s, std::string& why) {
    // Reads Output 2 into the PIEDA2 matrices, then tests that the two outputs fit, and subtracts
    // last. Each false return comes before the first subtraction, so a refusal does not leave
    // Output 1's matrices half differenced.
    FmoResultSet& r = c.res;
    Prompts& prompts = c.model().prompts;
    Molecule& mol = c.model().mol;
    const int first = s.FirstRow, end = f.EndOfRows(first);
    mol.PdbBuffer.Clear();
    for (int i = first; i < end; ++i) mol.PdbBuffer.Add(std::string(f.lines[i]));
    const int n2 = std::max(0, IntegerAt(f.lines[end - 1], 1, 5));
    const int n1 = r.PIEDA_NumFrag;
    r.PIEDA2_NumFrag = n2;
    // Output 1 has to be the larger or an equal system, because the result is stored in its
    // matrices and CaseA walks n2 rows of them.
    if (n1 < n2) {
        why = "Warning : Output 1 has " + IntToStr(n1) + " fragments, fewer than the " + IntToStr(n2) +
              " of Output 2; no difference is made.";
        prompts.Message("The numer of fragments in output 1 (" + IntToStr(n1) + ")" + kCrLf +
                        "should be larger than that of output 2 (" + IntToStr(n2) + ").");
        return false;
    }
    // The optional matrices are counted first so that the size test covers them too, before
    // anything is allocated. The last entry of the local log becomes the reason for the refusal.
    const int optional = (s.Kind.Dispersion ? 1 : 0) + (r.PIEDA_HasEbs ? 1 : 0) + (r.PIEDA_HasErc ? 1 : 0);
    if (Log fits; !PairMatricesFit(n2, 10 + optional, fits)) {
        if (!fits.Entries().empty()) why = fits.Entries().back();
        return false;
    }
    for (PairMatrix* m : {&r.PIEDA2_Q, &r.PIEDA2_EEE, &r.PIEDA2_dDV, &r.PIEDA2_Tot, &r.PIEDA2_Ees, &r.PIEDA2_Eex,
                          &r.PIEDA2_Ectmix, &r.PIEDA2_Gsol})
        m->Reset(n2);
    r.PIEDA2_Z.Reset(n2);
    // A term that Output 2 lacks is cleared and not left from an earlier difference; OptionalTerms
    // relies on this when it tests whether PIEDA2_Edisp is empty.
    s.Kind.Dispersion ? r.PIEDA2_Edisp.Reset(n2) : r.PIEDA2_Edisp.Clear();
    r.PIEDA_HasEbs ? r.PIEDA2_Ebs.Reset(n2) : r.PIEDA2_Ebs.Clear();
    r.PIEDA_HasErc ? r.PIEDA2_Erc.Reset(n2) : r.PIEDA2_Erc.Clear();
    PairRowValues v;
    for (int row = first; row < end; ++row) {
        // Starting from zeros keeps a column that this layout lacks from taking over the value of
        // the previous row.
        v = PairRowValues{};
        ReadPairRow(f.lines[row], s.Kind, v);
        // Rows whose fragments fall outside 1 to n2 are skipped, since they would index past the
        // matrices. With n2 = 7, a row naming fragment 8 is ignored.
        if (v.I < 1 || v.J < 1 || v.I > n2 || v.J > n2) continue;
        const int i = v.I - 1, j = v.J - 1;
        r.PIEDA2_Z[i][j] = r.PIEDA2_Z[j][i] = v.Z;
        Store2(r.PIEDA2_Q, i, j, v.Q, true);
        Store2(r.PIEDA2_EEE, i, j, v.EEE);
        Store2(r.PIEDA2_dDV, i, j, v.dDV);
        Store2(r.PIEDA2_Tot, i, j, v.Tot);
        Store2(r.PIEDA2_Gsol, i, j, v.Gsol);
        // A two-body table has no energy components, so those matrices stay as Reset left them.
        if (!s.Kind.Pieda()) continue;
        Store2(r.PIEDA2_Ees, i, j, v.Ees);
        Store2(r.PIEDA2_Eex, i, j, v.Eex);
        Store2(r.PIEDA2_Ectmix, i, j, v.Ectmix);
        if (s.Kind.Dispersion) Store2(r.PIEDA2_Edisp, i, j, v.Edisp);
        if (r.PIEDA_HasEbs) Store2(r.PIEDA2_Ebs, i, j, v.Ebs);
        if (r.PIEDA_HasErc) Store2(r.PIEDA2_Erc, i, j, v.Erc);
    }
    ReadDeltaQ(f, n2, true, r.PIEDA2_DeltaQ, c.log());
    // Output 1's matrices must be the n1-by-n1 ones its read made.
    if (r.PIEDA_Tot.Rows() != n1 || r.PIEDA_Z.Rows() != n1 || r.DeltaQ.size() != static_cast<size_t>(n1)) {
        why = "Warning : Output 1 has no pair table to make the difference with.";
        prompts.Message(why);
        return false;
    }
    const int o1 = r.OutputDiffOffset1, o2 = r.OutputDiffOffset2;
    Terms base = BaseTerms(r);
    // Two zeros mean that no range was given, so fragments are matched by number and surplus ones
    // of Output 1 become zero.
    if (o1 == 0 && o2 == 0) {
        Terms opt = OptionalTerms(r, n1, c.log());
        CaseA(base, &r, n1, n2);
        CaseA(opt, nullptr, n1, n2);
        return true;
    }
    // The skipped range must account for the whole difference in size. With n1 = 10 and offsets 4
    // and 6, n2 must be 7, as 7 + 2 + 1 = 10; with n2 = 8 the sum is 11 and the command is
    // refused.
    if (n1 != n2 + (o2 - o1) + 1) {
        why = "Warning : The number of fragments in Output1 (" + IntToStr(n1) +
              ") should be equal to (the number of fragments in Output2) + (Offset2 - Offset1) + 1 (" +
              IntToStr(n2 + (o2 - o1) + 1) + "); no difference is made.";
        prompts.Message(std::string("Warning :") + kCrLf + "The number of fragments in Output1 should be equal to" +
                        kCrLf + "(the number of fragments in Output2) + (Offset2 - Offset1) + 1." + kCrLf + kCrLf +
                        OffsetLines(n1, n2, o1, o2));
        return false;
    }
    // Keeps the indexes of CaseB inside the matrices; an offset equal to n1 is accepted.
    if (!(o1 <= n1 && o2 <= n1) || o1 < 1) {
        why = "Warning : Offset1 (" + IntToStr(o1) + ") and Offset2 (" + IntToStr(o2) +
              ") should be smaller than the number of fragments in Output1 (" + IntToStr(n1) +
              "); no difference is made.";
        prompts.Message(std::string("Warning :") + kCrLf +
                        "Offset1 and Offset2 should be smaller than the number of fragments in Output1." + kCrLf +
                        kCrLf + OffsetLines(n1, n2, o1, o2));
        return false;
    }
    // Built only after the offset tests, because it also logs the terms that are not differenced,
    // and those notes would mislead after a refusal.
    Terms opt = OptionalTerms(r, n1, c.log());
    CaseB(base, &r, n1, o1, o2);
    CaseB(opt, nullptr, n1, o1, o2);
    return true;
}

}  // namespace

// The menu entry is disabled here and enabled again by OutputDifferenceClosed, so the command
// cannot be started from it twice at a time.
void MakeFMODifferenceFile1Click(FmoReaderContext& c) { c.windows.MakeFMODifferenceFile1Enabled = false; }

void OutputDifferenceClosed(FmoReaderContext& c) { c.windows.MakeFMODifferenceFile1Enabled = true; }

bool AcceptOffsets(const std::string& offset1, const std::string& offset2, Prompts& prompts) {
    bool ok = false;
    // The texts are compared first: both "0" means no range, and one "0" beside another value is
    // refused. So 4 and 6 pass, while 6 and 4, or 0 and 5, do not.
    if (offset1 == "0" && offset2 == "0") {
        ok = true;
    } else if (offset1 != "0" && offset2 != "0") {
        const int o1 = StrToInt(offset1), o2 = StrToInt(offset2);
        // The fragments are numbered from 1: a range must start there or later.
        ok = o1 >= 1 && o1 <= o2;
    }
    if (!ok) prompts.Message("Warning : Offset1 and/or Offset2 are invalid.");
    return ok;
}

bool CreateOutputDifference(FmoReaderContext& c, const std::string& output1, const std::string& output2,
                            const std::string& offset1, const std::string& offset2) {
    // This is the one case that returns false. Later refusals return true after showing their
    // message, so true means that the offsets were accepted, not that a difference exists.
    if (!AcceptOffsets(offset1, offset2, c.model().prompts)) return false;
    // Both outputs are one load: a refusal of either leaves everything as it was before the
    // command, and the windows change only once both are read.
    PendingLoad load(c.model());
    // The state is kept before the first change below, so a refusal can also bring back the
    // earlier offsets, name and caption.
    load.Keep(c.rc.results);
    load.Keep(c.res);
    load.Keep(c.windows);
    load.Keep(c.frag.fmo);
    FmoResultSet& r = c.res;
    r.OutputDiffOffset1 = StrToInt(offset1);
    r.OutputDiffOffset2 = StrToInt(offset2);
    r.OutputDiffName = BaseName(output1) + "_-_" + BaseName(output2);
    Molecule& mol = c.model().mol;
    mol.CurrentFileName = output1;
    r.OutputDiffCaption = DifferenceCaption(output1);
    {
        // Whatever the read of Output 1 throws, the mode ends with it: left set, it would keep
        // every later load from opening its chart.
        struct DifferenceMode {
            bool& mode;
            explicit DifferenceMode(bool& m) : mode(m) { mode = true; }
            ~DifferenceMode() { mode = false; }
        } guard(r.OutputDiffMode);
        LoadGamessOutput4FMO(c);
    }
    if (load.Refused()) return true;
    if (!r.PairTableReadLast) {
        // The result set holds another file's table (or none): it is no difference of these two.
        const std::string line = "Warning : Output 1 has no pair table (no PIEDA output); no difference is made.";
        load.Refuse(line);
        c.model().prompts.Message(line);
        return true;
    }
    // The path reaches the second reader through CurrentFileName, so it has to be switched before
    // the call.
    mol.CurrentFileName = output2;
    LoadGamessOutput4FMO2(c);
    return true;
}

void LoadGamessOutput4FMO2(FmoReaderContext& c) {
    ModelContext& ctx = c.model();
    // Joins the load of Output 1 (a difference is one load).
    PendingLoad load(ctx);
    load.Keep(c.rc.results);
    load.Keep(c.res);
    load.Keep(c.windows);
    Molecule& mol = ctx.mol;
    FmoResultSet& r = c.res;
    GamessResults& g = c.gamess();
    SecondRead s;
    const auto refuse = [&](const std::vector<std::string>& lines) {
        load.Refuse(lines);
        // Refusals return right after this call and do not reach the end of the function, so the
        // closing step is done here.
        FinishRoad(ctx);
    };
    try {
        // 1
        mol.PdbBuffer.Clear();
        // Cleared so that the flags describe Output 2 alone; values left from Output 1 would make
        // its optional columns look present in the second table.
        r.PIEDA_HasE0 = r.PIEDA_HasEbs = r.PIEDA_HasErc = r.PIEDA_HasErcDi = r.PIEDA_HasAPC = false;
        const std::string& name = mol.CurrentFileName;
        if (ctx.menu.Verbose1.Checked && !name.empty()) c.log().Add("GAMESS Output: " + name);
        // 2
        if (!FileExists(name)) {
            refuse({"Warning: File does not exist : GAMESS Output"});
            return;
        }
        SetCaptionFromFileName(ctx, name);
        // 3
        c.log().Add("---New GAMESS FMO Output ---");
        FmoLines f{g.GamessOutLines, {}};
        if (std::string why; !LoadFmoOutputLines(g, name, f.bits, false, &why)) {
            std::vector<std::string> refusal{"Warning: File cannot be read : GAMESS Output"};
            if (!why.empty()) refusal.push_back("### " + why + " ###");
            refuse(refusal);
            return;
        }
        // 4
        s.Banner = f.First(kExecPcGamess) >= 0 || f.First(kExecGamess) >= 0 || f.First(kExecFirefly) >= 0;
        // 5
        for (int i = f.First(kFmoMethod); i >= 0; i = f.First(kFmoMethod, i + 1)) {
            // The version stands on the line after the method line for 5.4 and 5.5, and seven
            // lines after it for 5.3. A method line without one is passed over and the next is
            // tried. The text is only logged.
            const char* text = nullptr;
            if (f.Has(i + 1, kVersion54)) text = "FMO Version = 5.4";
            else if (f.Has(i + 1, kVersion55)) text = "FMO Version = 5.5";
            else if (f.Has(i + 7, kVersion53)) text = "FMO Version = 5.3";
            if (text) {
                c.log().Add(text);
                break;
            }
        }
        // 6
        if (f.First(kScfUnconverged) >= 0) s.Converged = f.First(kMonomerScfConverging) >= 0;
        // 7, 8: an Output 2 that makes no difference refuses the command.
        if (s.Banner) SearchSecondTable(c, f, s);
        // This test comes first because SearchSecondTable runs only when a banner was found;
        // without it, IsGamessUSOutput would still hold the value of an earlier read.
        if (!s.Banner) {
            refuse({"Warning: Loaded file is not a GAMESS Output!"});
            return;
        }
        if (!g.IsGamessUSOutput) {
            refuse({"Warning: Loaded file is not a Gamess Output!", "##### Use Gamess for FMO calculation. #####"});
            return;
        }
        // Has to precede SecondTableRefusal, which uses FirstRow as a line index.
        if (s.FirstRow < 0) {
            refuse({"Warning : There is no PIEDA output!"});
            return;
        }
        if (const std::string cut = SecondTableRefusal(c, f, s, name); !cut.empty()) {
            const std::string line = "Warning : " + cut + "; no difference is made.";
            refuse({line});
            ctx.prompts.Message(line);
            return;
        }
        if (std::string why; !ReadSecondAndSubtract(c, f, s, why)) {
            refuse({why.empty() ? std::string("Warning : No difference is made.") : why});
            return;
        }
        // From here on the load is accepted, and only then are the windows changed.
        load.Take();
        OutputEnd end = GamessOutputEnd(f.lines);
        end.Subject = "Output 2";
        NoteUnfinishedOutput(end, "the difference is made with its pair table of line " + IntToStr(s.FirstRow - 1),
                             c.log());
        OpenDifferenceWindows(c, s.Kind.Pieda());
    } catch (const EConvertError& e) {
        // An error raised after Take must not refuse a load that is already accepted, so the
        // decision is tested first. The message is shown in both cases.
        if (!load.Decided()) load.Refuse("##### Output 2 cannot be read: " + std::string(e.what()));
        ctx.prompts.Message(e.what());
        return;
    }
    // Converged turns false only when the unconverged mark is found without the monomer SCF one.
    // The difference is still made, and the user is warned afterwards.
    if (!s.Converged) ctx.prompts.Message("WARNING :  SCF is unconverged. Check the output file.");
    FinishRoad(ctx);
}

}  // namespace vexel
