/*
 * Holds the state of a pair-energy column chart and its 2D map for partition and fluctuation
 * results, and derives from it what is drawn. A static record per family carries the texts, terms
 * and switches in which the two differ, and most of the code asks that record. PairFamilyCreate
 * must run first: it ties the chart by pointer to a family and a result set, which must both
 * outlive it, and finds the maxima. Setters then change selection, range and scale, and the
 * drawing and map functions read the outcome. The segment helpers at the end assign atoms to
 * segments for marking and colouring.
 */
#include "fmo/PairFamily.h"

#include <algorithm>
#include <cmath>

#include "fmo/FmoLevelTable.h"
#include "model/SessionState.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// Energies of this size or more are left out of the maxima, so a single huge value cannot set the
// scale.
constexpr double kBound = 1000.0;
// One place per term, indexed by term number; a family of more than five terms would need more
// entries.
constexpr int kLegendX[] = {50, 140, 230, 320, 410};

}  // namespace

// The order of the terms is a contract: PairFamilyMatrix, the colours and the chart state go by
// the same index, with the total at 0 and its parts after it. The last value of a term is its
// level slot, whose name need not match the term: EDI uses kLvEex. The record is static because
// charts keep a pointer to it.
const PairFamily& PartitionFamily() {
    static const PairFamily f{PairFamilyKind::Partition,
                              "PA (Partition Analysis)",
                              "Segment",
                              "PA_",
                              "Form159",
                              "F159_T",
                              "F159_L",
                              "2D Map of FMO Partition Analysis",
                              true,
                              true,
                              {{"Total Pair Interaction", "Etot", "E = EES + EDI + (Esolv=Ees + Enones)", "E", kLvTot},
                               {"Electrostatic", "EES", "EES", "EES", kLvEes},
                               {"Dispersion", "EDI", "EDI", "EDI", kLvEex},
                               {"Solvent Electrostatic", "Ees", "Ees", "Ees", kLvEctmix},
                               {"Solvent Non-Electrostatic", "Enones", "Enones", "Enones", kLvEdisp}},
                              true};
    return f;
}

// Takes the same three level slots as the first three partition terms, so levels set in one table
// under these slots apply to either family.
const PairFamily& FluctuationFamily() {
    static const PairFamily f{PairFamilyKind::Fluctuation,
                              "FA (Fluctuation Analysis)",
                              "Fragment",
                              "FA_",
                              "Form175",
                              "F175_T",
                              "F175_L",
                              "2D Map of FMO Fluctuation Analysis",
                              false,
                              false,
                              {{"PIE (= E0 + <DE>)", "PIE", "PIE = E0 + <DE>", "PIE", kLvTot, "E_PIE", "MaxPIE"},
                               {"E0", "E0", "E0", "E0", kLvEes, "E_E0", "MaxE0"},
                               {"<DE>", "<DE>", "<DE>", "<DE>", kLvEex, "E_<DE>", "MaxDE"}},
                              false,
                              true,
                              true};
    return f;
}

const PairFamily& FamilyOf(PairFamilyKind kind) {
    return kind == PairFamilyKind::Partition ? PartitionFamily() : FluctuationFamily();
}

// The matrices are returned by reference, so an unknown term needs a static one to refer to.
// Callers compare its row count with the chart's before they index it.
const PairMatrix& PairFamilyMatrix(PairFamilyKind kind, const FmoResultSet& r, int term) {
    static const PairMatrix kNone;
    if (kind == PairFamilyKind::Fluctuation) {
        switch (term) {
            case 0: return r.FA_PIE;
            case 1: return r.FA_E0;
            case 2: return r.FA_DE;
            default: return kNone;
        }
    }
    switch (term) {
        case 0: return r.PA_E;
        case 1: return r.PA_EES;
        case 2: return r.PA_EDI;
        case 3: return r.PA_E_es;
        case 4: return r.PA_Enones;
        default: return kNone;
    }
}

const std::vector<std::string>& PairFamilyNames(PairFamilyKind kind, const FmoResultSet& r) {
    return kind == PairFamilyKind::Partition ? r.PA_SegName : r.FA_FragName;
}

int PairFamilyCount(PairFamilyKind kind, const FmoResultSet& r, int paNumSeg) {
    if (kind == PairFamilyKind::Fluctuation)
        return std::clamp(r.FA_NumFrag, 0, std::min(r.FA_PIE.Rows(), std::min(r.FA_E0.Rows(), r.FA_DE.Rows())));
    // Every matrix is indexed by the chart; the smallest bounds it.
    int n = std::max(paNumSeg, 0);
    // Stops before term 4, PA_Enones, which a result may lack: TermHasData tests it on its own, so
    // its absence does not empty the chart. With 10 segments and 10 rows everywhere but 8 in
    // PA_RA, the count is 8.
    for (int t = 0; t < 4; ++t) n = std::min(n, PairFamilyMatrix(kind, r, t).Rows());
    n = std::min(n, std::min(r.PA_RA.Rows(), r.PA_Rrel.Rows()));
    return n;
}

namespace {

const PairMatrix& TermMatrix(const PairFamilyChart& c, int term) {
    return PairFamilyMatrix(c.Family->Kind, *c.res, term);
}

int Terms(const PairFamilyChart& c) { return static_cast<int>(c.Family->Terms.size()); }

// The guard for indexing a term's matrix by any pair of the chart; an empty chart has no data in
// any term.
bool TermHasData(const PairFamilyChart& c, int term) { return TermMatrix(c, term).Rows() >= c.N && c.N > 0; }

// Needs PA_RA to have at least N rows when the family filters by distance, which holds for a count
// from PairFamilyCount. Each pair is read once, from the upper triangle.
void FindPairMaxima(PairFamilyChart& c) {
    const int terms = Terms(c);
    c.Max.assign(static_cast<size_t>(terms), 0.0);
    c.MaxStackCol = 0;
    // One pass over the pairs, row by row: every term's maximum and the stacked column (the
    // required parts all inside the bound, the last term added when it has data and is inside).
    std::vector<const double*> rows(static_cast<size_t>(terms), nullptr);
    std::vector<bool> data(static_cast<size_t>(terms));
    for (int t = 0; t < terms; ++t) data[static_cast<size_t>(t)] = TermHasData(c, t);
    // The terms every counted pair must have inside the bound; the optional last one is added
    // when it is.
    const int last = c.Family->LastStackTermOptional ? terms - 1 : terms;
    bool stackable = true;
    for (int t = 1; t < last; ++t) stackable = stackable && data[static_cast<size_t>(t)];
    for (int i = 0; i < c.N; ++i) {
        for (int t = 0; t < terms; ++t)
            rows[static_cast<size_t>(t)] = data[static_cast<size_t>(t)] ? TermMatrix(c, t)[i] : nullptr;
        const double* r = c.Family->DistanceFilter ? c.res->PA_RA[i] : nullptr;
        for (int j = i + 1; j < c.N; ++j) {
            // Written as a negation so that a NaN distance is skipped along with zero and negative
            // ones.
            if (r && !(r[j] > 0)) continue;
            for (int t = 0; t < terms; ++t) {
                const double* row = rows[static_cast<size_t>(t)];
                if (!row) continue;
                const double a = std::fabs(row[j]);
                if (a < kBound && a > c.Max[static_cast<size_t>(t)]) c.Max[static_cast<size_t>(t)] = a;
            }
            if (!stackable) continue;
            // Positive and negative parts pile up on opposite sides of the axis, so the taller
            // side counts, not the net sum. Parts of -30, -5 and 12 with an optional 2 give p = 14
            // and n = 35, and the column counts as 35. An optional part of 1500 is left out and p
            // stays 12; a required part of 1500 drops the pair from the stacked maximum, though
            // its other terms have already entered their own.
            double p = 0, n = 0;
            bool ok = true;
            for (int t = 1; t < last; ++t) {
                const double v = rows[static_cast<size_t>(t)][j];
                if (!(std::fabs(v) < kBound)) {
                    ok = false;
                    break;
                }
                (v > 0 ? p : n) += std::fabs(v);
            }
            if (!ok) continue;
            if (const double* row = last < terms ? rows[static_cast<size_t>(last)] : nullptr) {
                const double v = row[j];
                if (std::fabs(v) < kBound) (v > 0 ? p : n) += std::fabs(v);
            }
            c.MaxStackCol = std::max(c.MaxStackCol, std::max(p, n));
        }
    }
}

// Gives an empty text for a pair outside the matrix, so a value box goes blank where a term has no
// data.
std::string Cell(const PairMatrix& m, int i, int j, bool fixed = false) {
    if (i < 0 || j < 0 || i >= m.Rows() || j >= m.Rows()) return std::string();
    return fixed ? Format("%10.8f", m[i][j]) : FloatToStr(m[i][j]);
}

}  // namespace

void PairFamilyCreate(PairFamilyChart& c, const PairFamily& family, const FmoResultSet& r, int count, Log* log) {
    // Assigning a fresh chart drops the selection, range and scale of the last one; the caller
    // must restore what it wants to keep.
    c = PairFamilyChart{};
    c.Family = &family;
    c.res = &r;
    c.N = std::max(count, 0);
    const int terms = Terms(c);
    c.Factor.assign(static_cast<size_t>(terms), 1.0);
    c.Checked.assign(static_cast<size_t>(terms), false);
    c.Enabled.assign(static_cast<size_t>(terms), true);
    // A term without data is disabled for the user, but its maximum stays 0 and its index stays
    // valid.
    for (int t = 0; t < terms; ++t) c.Enabled[static_cast<size_t>(t)] = TermHasData(c, t);
    c.FromF = 0;
    c.ToF = std::max(c.N - 1, 0);
    FindPairMaxima(c);
    if (log)
        for (int t = 0; t < terms; ++t)
            if (const char* name = family.Terms[static_cast<size_t>(t)].WorksheetMax)
                log->Add(std::string(name) + " : " + FloatToStr(c.Max[static_cast<size_t>(t)]));
    if (c.N > 0) SetPairTermChecked(c, 0, true);
    c.TermChosen = false;  // the term the chart opens with is nobody's choice
}

// Checking a term acts like a radio button in the plain chart. With stacking on, parts may be
// checked together, while checking the total still clears them: with 1 and 2 checked, adding 3
// gives three terms, adding 0 leaves 0 alone. Unchecking keeps the map caption until no term is
// left.
void SetPairTermChecked(PairFamilyChart& c, int term, bool checked) {
    if (term < 0 || term >= Terms(c)) return;
    c.Checked[static_cast<size_t>(term)] = checked;
    if (checked) {
        c.TermChosen = true;
        c.MapCaption = c.Family->Terms[static_cast<size_t>(term)].MapCaption;
        if (term == 0 || !c.StackedColumn)
            for (int t = 0; t < Terms(c); ++t)
                if (t != term) c.Checked[static_cast<size_t>(t)] = false;
    } else if (std::none_of(c.Checked.begin(), c.Checked.end(), [](bool b) { return b; })) {
        c.MapCaption.clear();
    }
    c.isNormalized = false;
}

void SetPairStacked(PairFamilyChart& c, bool checked) {
    c.isNormalized = false;
    // Must be set before the terms are checked below; otherwise each check would clear the one
    // before it.
    c.StackedColumn = checked;
    const int terms = Terms(c);
    if (checked) {
        SetPairTermChecked(c, 0, false);
        c.Enabled[0] = false;
        // Each term's own rule runs, so the last one checked names the map's quantity.
        for (int t = 1; t < terms; ++t) {
            if (TermHasData(c, t)) SetPairTermChecked(c, t, true);
            else c.Checked[static_cast<size_t>(t)] = false;
            // The boxes are locked while stacked, since the stack takes every part that has data.
            c.Enabled[static_cast<size_t>(t)] = false;
        }
        if (!c.Family->StackedKeepsTerm) c.MapCaption.clear();
        c.isNormalized = false;
    } else {
        for (int t = 0; t < terms; ++t) c.Enabled[static_cast<size_t>(t)] = TermHasData(c, t);
        // StackedColumn is off by now, and checking the total clears the parts the stack had
        // checked.
        SetPairTermChecked(c, 0, true);
    }
}

void SetPairMagnification(PairFamilyChart& c, int position) {
    c.Magnification = std::clamp(position, 1, 100);
    // BarHeight follows from the magnification and the vertical scale: 10 at a scale of 1.81 is
    // 18.1, rounded to 18.
    c.BarHeight = static_cast<int>(std::nearbyint(c.Magnification * c.sp));
    c.isNormalized = false;
}

// Height and scale grow by the same factor, 200 * 1.81 = 362, so a magnification found by
// PairNormalize still fits and isNormalized may stay as it is. A maximum of 30 gives 200 / 30 or
// 362 / 54.3, both 6 when rounded down. Change the two numbers together.
void SetPairTallMode(PairFamilyChart& c, bool checked) {
    c.TallMode = checked;
    c.CW = checked ? 362 : 200;
    c.sp = checked ? 1.81 : 1.0;
    c.BarHeight = static_cast<int>(std::nearbyint(c.Magnification * c.sp));
}

void SetPairReference(PairFamilyChart& c, int position) {
    // Without fragments the upper bound would be 0, below the lower bound of 1, which std::clamp
    // does not allow.
    if (c.N < 1) return;
    // The position counts from 1 and RefFrag from 0: with 5 fragments, position 9 is held at 5 and
    // gives 4.
    c.RefFrag = std::clamp(position, 1, c.N) - 1;
    c.ValuesShortest = false;
}

// The position counts from 1 within the shown range, not within all fragments. With FromF 10 and
// ToF 19, position 3 puts the cursor on 12 and position 50 on 19.
void SetPairCursorPosition(PairFamilyChart& c, int position) {
    const int most = std::max(c.ToF - c.FromF + 1, 1);
    c.Cursor = c.FromF + std::clamp(position, 1, most) - 1;
    c.ValuesShortest = false;
}

// Takes the two ends in either order. An item outside the chart changes nothing; otherwise the
// cursor moves to the start, so it cannot be left outside the new range.
bool SetPairRange(PairFamilyChart& c, int item1, int item2, int box) {
    if (item1 < 0 || item2 < 0 || item1 >= c.N || item2 >= c.N) return false;
    c.FromF = std::min(item1, item2);
    c.ToF = std::max(item1, item2);
    c.Cursor = c.FromF;
    // The "to" box writes the value boxes as plain decimals, the "from" box as the others do.
    c.ValuesShortest = box == 2;
    return true;
}

void SetPairBarWidth(PairFamilyChart& c, int position) {
    c.BarWidth = std::clamp(position, 2, 60);
    c.ValuesShortest = false;
}

bool PairClickAt(PairFamilyChart& c, int x) {
    // ColumnAt gives a column counted from 0, or a negative number for a click to ignore; the
    // cursor setter counts from 1.
    const int k = ColumnAt(x, c.BarWidth, c.ToF - c.FromF + 1);
    if (k < 0) return false;
    SetPairCursorPosition(c, k + 1);
    return true;
}

// The position is in tenths: 35 means 3.5, and the top of 2000 means 200.
void SetPairThresholdP(PairFamilyChart& c, int position) {
    c.ThresholdP = std::clamp(position, 0, 2000);
    c.TH_P = c.ThresholdP / 10.0;
}

// The same tenths on the negative side: 35 gives -3.5.
void SetPairThresholdM(PairFamilyChart& c, int position) {
    c.ThresholdM = std::clamp(position, 0, 2000);
    c.TH_M = c.ThresholdM == 0 ? 0.0 : -c.ThresholdM / 10.0;
}

// Finds the largest whole magnification at which the highest column still fits the chart height. A
// plain chart with a maximum of 30 in a height of 200 gets 6; a maximum above 200 would give 0 and
// is held at 1, and small maxima end at the setter's limit of 100.
void PairNormalize(PairFamilyChart& c) {
    double m = 0;
    if (c.StackedColumn) {
        m = c.MaxStackCol;
    } else {
        const auto checked = std::count(c.Checked.begin(), c.Checked.end(), true);
        // Normalizing needs one term to measure. With none or several checked it falls back to the
        // total, which changes the user's selection.
        if (checked != 1) SetPairTermChecked(c, 0, true);
        const auto first = std::find(c.Checked.begin(), c.Checked.end(), true);
        if (first == c.Checked.end()) {
            c.isNormalized = true;
            return;
        }
        m = c.Max[static_cast<size_t>(first - c.Checked.begin())];
    }
    int n = 1;
    if (m > 0) n = static_cast<int>(std::floor(c.CW / (m * c.sp)));
    SetPairMagnification(c, n > 0 ? n : 1);
    // Set last, because SetPairMagnification clears the flag.
    c.isNormalized = true;
}

std::string PairNormalizedCaption(const PairFamilyChart& c) {
    // The text belongs to the current scale, so it vanishes as soon as a setter clears
    // isNormalized.
    if (!c.isNormalized) return std::string();
    auto caption = [](const std::string& what, double m) {
        return "Normalized with Max Abs(" + what + ")= " + FloatToStr(m) + " kcal/mol";
    };
    if (c.StackedColumn) return caption("Stacked Value", c.MaxStackCol);
    for (int t = 0; t < Terms(c); ++t) {
        if (!c.Checked[static_cast<size_t>(t)]) continue;
        const PairFamilyTerm& term = c.Family->Terms[static_cast<size_t>(t)];
        return caption(term.NormalizedName ? term.NormalizedName : term.Legend, c.Max[static_cast<size_t>(t)]);
    }
    return std::string();
}

// A fragment beyond the list of names gets an empty name; the number shown counts from 1.
std::string PairCaption(const PairFamilyChart& c) {
    const std::vector<std::string>& names = PairFamilyNames(c.Family->Kind, *c.res);
    const std::string name =
        static_cast<size_t>(c.RefFrag) < names.size() ? names[static_cast<size_t>(c.RefFrag)] : std::string();
    return c.FrameCap + " : " + c.Family->Unit + " #" + IntToStr(c.RefFrag + 1) + " : " + name;
}

// The order is fixed: the terms by index, then for a family with a distance filter the absolute
// and the relative distance. Callers must fill their boxes in that order. The fixed number format
// lapses after a range change from box 2 and returns with the next cursor, reference or width
// change.
std::vector<std::string> PairValues(const PairFamilyChart& c) {
    std::vector<std::string> v;
    const bool fixed = c.Family->FixedValues && !c.ValuesShortest;
    for (int t = 0; t < Terms(c); ++t) v.push_back(Cell(TermMatrix(c, t), c.RefFrag, c.Cursor, fixed));
    if (c.Family->DistanceFilter) {
        v.push_back(Cell(c.res->PA_RA, c.RefFrag, c.Cursor));
        v.push_back(Cell(c.res->PA_Rrel, c.RefFrag, c.Cursor));
    }
    return v;
}

namespace {

std::array<int, 2> TermColors(const PairFamilyChart& c, const FmoChartColors& colors, int term) {
    // The colour arrays are read from index 1, so term 0 has its colour at 1.
    const size_t n = static_cast<size_t>(term + 1);
    if (c.Family->Kind == PairFamilyKind::Partition) return {colors.PA_clP[n], colors.PA_clM[n]};
    return {colors.FA_clP[n], colors.FA_clM[n]};
}

}  // namespace

PixelDrawing PairFamilyDrawing(const PairFamilyChart& c, const FmoChartColors& colors) {
    ColumnChartView v = PairChartView(c);
    v.NormalizedCaption = PairNormalizedCaption(c);
    // Both families place their captions alike, apart from the PIEDA chart's.
    v.NormalizedX = 650;
    v.LegendTextDx = 13;
    v.Unit = " kcal/mol";
    v.R = c.Family->DistanceFilter ? &c.res->PA_RA : nullptr;
    v.EveryPartner = !c.Family->DistanceFilter;
    v.Names = &PairFamilyNames(c.Family->Kind, *c.res);
    if (c.N < 1) {
        // Create leaves the range at 0 to 0 for an empty chart, which would otherwise count as one
        // column.
        v.FromF = v.ToF = -1;  // nothing to lay out
    }
    const int terms = Terms(c);
    std::vector<ColumnChartTerm> out(static_cast<size_t>(terms));
    for (int t = 0; t < terms; ++t) {
        ColumnChartTerm& x = out[static_cast<size_t>(t)];
        const PairMatrix& m = TermMatrix(c, t);
        // A matrix smaller than the chart is passed as null, so no value is read past its end.
        x.Matrix = m.Rows() >= c.N && c.N > 0 ? &m : nullptr;
        x.Factor = c.Factor[static_cast<size_t>(t)];
        const auto rgb = TermColors(c, colors, t);
        x.ColorP = RgbOfTColor(rgb[0]);
        x.ColorM = RgbOfTColor(rgb[1]);
        x.Pattern = t < static_cast<int>(c.Patterns.size()) ? t : -1;
        // The total stands alone, the first part opens the stack and the later parts go on top of
        // it, which is why the parts must keep their order.
        x.Stack = t == 0 ? ColumnChartTerm::Role::Plain
                  : t == 1 ? ColumnChartTerm::Role::StackBase
                           : ColumnChartTerm::Role::Stacked;
        x.Checked = c.Checked[static_cast<size_t>(t)];
        // PA names its columns from its last stacked term; the FA chart names none when stacked.
        x.StackLabels = t == terms - 1 && c.Family->Kind == PairFamilyKind::Partition;
        // The last term's legend entry is hidden when it has no data; the others keep their places
        // regardless.
        x.LegendX = (t < terms - 1 || x.HasData()) ? kLegendX[t] : -1;
        x.Legend = c.Family->Terms[static_cast<size_t>(t)].Legend;
        x.LegendWhenStacked = t != 0;
    }
    return ColumnChartDrawing(v, out);
}

PairPanelColor PairFamilyPanelColor(const PairFamilyChart& c, int term, bool positive) {
    if (term < 0 || term >= Terms(c)) return {};
    PairPanelColor p;
    // The code counts terms from 1: the positive colour of term 0 ends in "1P", its negative one
    // in "1M".
    p.Code = std::string(c.Family->CodePrefix) + IntToStr(term + 1) + (positive ? "P" : "M");
    p.Caption = std::string(c.Family->Terms[static_cast<size_t>(term)].ColorName) +
                (positive ? " (Positive)" : " (Negative)");
    return p;
}

// ---- The map ----

MapQuantity ResolvePairMapQuantity(const PairFamilyChart& c, bool distanceBox, bool predefined) {
    // The order of the tests sets the precedence: the distance box, then stacking, then the first
    // checked term, then no term. PairEditedLevelSlot follows the same order, so the levels edited
    // belong to the quantity on the map; change both together.
    MapQuantity q;
    const FmoResultSet& r = *c.res;
    if (distanceBox && c.Family->DistanceBox) {
        q.Case = MapCase::Distance;
        q.Slot = kLvR;
        // Relative mode compares against bounds of relative distances: the relative matrix.
        q.Matrix = predefined ? &r.PA_RA : &r.PA_Rrel;
        q.Caption = "Interfragment Distance";
        q.Unit = predefined ? "Angstrom" : "Relative to VdW Radii";
        q.Mirrored = true;
        return q;
    }
    if (c.StackedColumn) {
        q.Case = MapCase::Stacked;
        q.Caption = c.MapCaption;  // FA keeps its last stacked term, PA none
        return q;
    }
    for (int t = 0; t < Terms(c); ++t) {
        if (!c.Checked[static_cast<size_t>(t)]) continue;
        q.Case = MapCase::ChartTerm;
        q.Term = t;
        q.Slot = c.Family->Terms[static_cast<size_t>(t)].Slot;
        q.Matrix = &TermMatrix(c, t);
        q.Maximum = c.Max[static_cast<size_t>(t)];
        q.Filtered = c.Family->DistanceFilter;
        q.Mirrored = true;
        q.Threshold = true;
        q.ColouredModel = true;
        q.Caption = c.Family->Terms[static_cast<size_t>(t)].MapCaption;
        q.Unit = "kcal/mol";
        return q;
    }
    // No term chosen: the pairs the term would draw are white, the others keep the background.
    q.Case = MapCase::NoTerm;
    q.Filtered = c.Family->DistanceFilter;
    return q;
}

// Gives -1 when there are no levels to edit, which PairEditorFollows takes as the sign to disable
// the editor.
int PairEditedLevelSlot(const PairFamilyChart& c, bool distanceBox) {
    if (distanceBox && c.Family->DistanceBox) return kLvR;
    if (c.StackedColumn) {
        // FA: the editor keeps the levels of the last term the stacked switch checked.
        if (!c.Family->StackedKeepsTerm) return -1;
        // Searched from the end because stacking checks the parts in rising order, so the highest
        // checked one was checked last and also left its caption on the map.
        for (int t = Terms(c) - 1; t >= 0; --t)
            if (c.Checked[static_cast<size_t>(t)]) return c.Family->Terms[static_cast<size_t>(t)].Slot;
        return -1;
    }
    for (int t = 0; t < Terms(c); ++t)
        if (c.Checked[static_cast<size_t>(t)]) return c.Family->Terms[static_cast<size_t>(t)].Slot;
    return -1;
}

MapSource PairMapSource(const PairFamilyChart& c, const MapQuantity& q, const LevelClassifier& k) {
    MapSource s;
    // A matrix with fewer rows than the chart has fragments is dropped, since the map indexes it
    // by fragment number.
    s.Matrix = q.Matrix && q.Matrix->Rows() >= c.N ? q.Matrix : nullptr;
    s.R = q.Filtered && c.res->PA_RA.Rows() >= c.N ? &c.res->PA_RA : nullptr;
    s.Mirrored = q.Mirrored;
    // A stacked map has no single quantity to colour, and without a term or a distance filter
    // nothing tells the cells apart.
    s.AllWhite = q.Case == MapCase::Stacked || (q.Case == MapCase::NoTerm && !s.R);
    // Without a term the filter alone decides which cells are drawn, each white whatever it holds.
    if (q.Case == MapCase::NoTerm && s.R) s.Matrix = s.R;
    s.Classify = k;
    return s;
}

void FollowPairChartRange(PiedaMap& m, const PairFamilyChart& c) {
    m.FromF = c.FromF;
    m.ToF = std::max(c.ToF, c.FromF);
    // The side in pixels is taken from Count after the new range is in place; asked earlier it
    // could belong to the old range.
    m.CW = m.ps * m.Count();
}

bool PickPairCell(PiedaMap& m, PairFamilyChart& c, int x, int y) {
    const int n = m.Count();
    // The test of ps comes first, as it is a divisor below; a click outside the square leaves map
    // and chart alone.
    if (m.ps < 1 || x < 0 || y < 0 || x >= n * m.ps || y >= n * m.ps) return false;
    // With ps 4 and FromF 10, a click at x 9, y 2 gives column 12 and row 10: the cell is (2, 0)
    // in the map and the texts read 13 and 11.
    const int col = m.FromF + x / m.ps, row = m.FromF + y / m.ps;
    m.cur_x = col - m.FromF;
    m.cur_y = row - m.FromF;
    m.ColumnText = IntToStr(col + 1);
    m.RowText = IntToStr(row + 1);
    // The column becomes the chart's cursor and the row its reference fragment. The cursor
    // position is relative to the chart's own range, so a column outside that range is held at its
    // end.
    SetPairCursorPosition(c, col - c.FromF + 1);
    SetPairReference(c, row + 1);
    return true;
}

// The caller keeps the returned slot and passes it as lastSlot next time. Levels are loaded only
// when the slot changes, so a call for the same slot leaves the editor's values as they are.
int PairEditorFollows(LevelsEditor& e, FmoLevelTable& t, const PiedaMap& m, const PairFamilyChart& c, int lastSlot) {
    const bool distance = m.Boxes.Distance && c.Family->DistanceBox;
    const int slot = PairEditedLevelSlot(c, distance);
    SetRowCaptions(e, distance);
    if (slot < 0) {
        e.Caption.clear();
        DisableAll(e);
        return slot;
    }
    // The caption does not depend on the predefined switch, so a fixed true will do here.
    e.Caption = ResolvePairMapQuantity(c, distance, true).Caption;
    EnableAll(e, distance);
    if (slot != lastSlot) SetLevelValues(e, t, slot);
    return slot;
}

// ---- Segments ----

std::vector<int> SegmentIndexOfAtoms(const std::vector<std::vector<int>>& members, int atoms, int segments) {
    // Entry a - 1 holds the 1-based segment of atom a, or 0 for none, and the first segment to
    // list an atom wins. Segments {1, 2} and {2, 3} over 4 atoms give 1, 1, 2, 0. Atom numbers
    // outside the model are ignored.
    std::vector<int> index(static_cast<size_t>(std::max(atoms, 0)), 0);
    const size_t count = std::min(members.size(), static_cast<size_t>(std::max(segments, 0)));
    for (size_t s = 0; s < count; ++s)
        for (int a : members[s])
            if (a >= 1 && a <= atoms && index[static_cast<size_t>(a - 1)] == 0)
                index[static_cast<size_t>(a - 1)] = static_cast<int>(s) + 1;
    return index;
}

void MarkSegmentRange(std::vector<int>& segMem, const std::vector<std::vector<int>>& members, int from, int to,
                      int atoms) {
    segMem.assign(static_cast<size_t>(std::max(atoms, 0)), 0);
    // From 2 to 9 with 3 segments marks segments 2 and 3; a start past the end marks nothing. Here
    // an atom listed in several segments is marked by any of them in the range, unlike in
    // SegmentIndexOfAtoms.
    const int first = std::max(from, 1);
    const int last = static_cast<int>(std::min(static_cast<int64_t>(to), static_cast<int64_t>(members.size())));
    for (int s = first; s <= last; ++s)
        for (int a : members[static_cast<size_t>(s - 1)])
            if (a >= 1 && a <= atoms) segMem[static_cast<size_t>(a - 1)] = 1;
}

// Each fluctuation fragment needs a segment to go with it, while surplus segments do no harm: 4
// fragments pass with 5 segments, 6 do not.
bool FluctuationSyncAccepted(int faNumFrag, size_t segments) {
    return faNumFrag >= 1 && static_cast<size_t>(faNumFrag) <= segments;
}

bool FluctuationPdbEnabled(const FmoResultSet& r, int fragmentLists) {
    return r.FA_NumFrag >= 1 && r.PairTableReadLast && r.PIEDA_NumFrag >= r.FA_NumFrag &&
           r.PIEDA_R.Rows() >= r.FA_NumFrag && fragmentLists <= r.FA_NumFrag;
}

bool SwitchColouredSegmentModelOn(SessionState& s, int atoms, Log& log) {
    // The stored count may disagree with the member lists, so the smaller one decides. If it is 0,
    // both numbers are logged and the coloured model is switched off.
    const int segments = std::min(std::max(s.PA_NumSeg, 0), static_cast<int>(s.PA_SegMembers.size()));
    if (segments < 1) {
        log.Add("PA_NumSeg : " + IntToStr(s.PA_NumSeg));
        log.Add("Length(PA_SegMembers) : " + IntToStr(static_cast<int64_t>(s.PA_SegMembers.size())));
        s.ColoredFragmentModel = false;
        return false;
    }
    s.AtomFragIndex = SegmentIndexOfAtoms(s.PA_SegMembers, atoms, segments);
    const size_t n = static_cast<size_t>(segments);
    // Colours and visibility survive when the number of segments is unchanged. Otherwise both
    // lists are rebuilt, so that each segment number in AtomFragIndex has its entry at number - 1.
    if (s.FragColor.size() != n || s.FragVisible.size() != n) {
        s.FragColor.assign(n, {0.0f, 0.0f, 0.0f, 0.0f});
        s.FragVisible.assign(n, 1);
    }
    s.ColoredFragmentModel = true;
    return true;
}

}  // namespace vexel
