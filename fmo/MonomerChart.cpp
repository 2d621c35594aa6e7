/*
 * Keeps the state of a column chart that shows one per-fragment series at a time, and turns it
 * into a drawing. MonomerCreate must run first: it binds the results, counts the usable fragments
 * and finds each series' maximum. The setters then change selection, scale, range, cursor and
 * thresholds, and MonomerDrawing reads the state without changing it. The chart keeps a pointer to
 * the results, so they must outlive it.
 */
#include "fmo/MonomerChart.h"

#include <algorithm>
#include <cmath>

#include "platform/Text.h"

namespace vexel {

// The row number is the series index shared with MonomerValues, Checked and Max, so a row moved
// here must move in the switch there too.
const std::array<MonomerSeries, kMonoSeries>& MonomerSeriesTable() {
    static const std::array<MonomerSeries, kMonoSeries> t = {{
        {"(cav)", "Surf_Cav", " kcal/mol", "   (cav)", "Surf_Cav"},
        {"(disp/rep)", "Surf_Disp/Rep", " kcal/mol", "   (disp/rep)", "Disp / Rep"},
        {"(es)", "Surf_Es", " kcal/mol", "   (es)", "Surf_Es"},
        {"Cover (%)", "Cover", "%", "Cover", "Cover"},
        {"Q_Cav", "Q_Cav", " a.u.", "Q_Cav", "Q_Cav"},
        {"Eps_Eff", "Eps_Eff", "", "Eps_Eff", "Eps_Eff"},
        {"Ges", "Ges", " kcal/mol", "Ges", "Ges"},
        {"Gcav", "Gcav", " kcal/mol", "Gcav", "Gcav"},
        {"Gdisp", "Gdisp", " kcal/mol", "Gdisp", "Gdisp"},
        {"Grep", "Grep", " kcal/mol", "Grep", "Grep"},
        {"Gsol", "Gsol", " kcal/mol", "Gsol", "Gsol"},
    }};
    return t;
}

// An index without a case of its own falls through to Gsol, so callers keep within 0 to
// kMonoSeries - 1.
const std::vector<double>& MonomerValues(const FmoResultSet& r, int series) {
    switch (series) {
        case 0: return r.Mono_Surf_Cav;
        case 1: return r.Mono_Disp_Rep;
        case 2: return r.Mono_Surf_Es;
        case 3: return r.Mono_Cover;
        case 4: return r.Mono_Q_Cav;
        case 5: return r.Mono_Eps_Eff;
        case 6: return r.Mono_Ges;
        case 7: return r.Mono_Gcav;
        case 8: return r.Mono_Gdisp;
        case 9: return r.Mono_Grep;
        default: return r.Mono_Gsol;
    }
}

void MonomerCreate(MonomerChart& c, const FmoResultSet& r) {
    c = MonomerChart{};
    c.res = &r;
    c.N = std::max(r.PIEDA_NumFrag, 0);
    for (int k = 0; k < kMonoSeries; ++k) {
        const std::vector<double>& v = MonomerValues(r, k);
        // The shortest series limits the fragment count, which keeps later reads by fragment
        // number in bounds. One empty series therefore leaves the whole chart with N = 0.
        c.N = std::min(c.N, static_cast<int>(v.size()));
    }
    for (int k = 0; k < kMonoSeries; ++k) {
        const std::vector<double>& v = MonomerValues(r, k);
        double m = 0;
        for (int i = 0; i < c.N; ++i) m = std::max(m, std::fabs(v[static_cast<size_t>(i)]));
        c.Max[static_cast<size_t>(k)] = m;
    }
    c.FromF = 0;
    c.ToF = std::max(c.N - 1, 0);
    // This comes after the maxima are filled, because selecting a series may normalize at once and
    // reads Max.
    SetMonomerSeries(c, 0, true);
}

// Checking a series unchecks the others, while unchecking one can leave none selected. Without
// automatic normalization the old bar height stays and just loses its normalized mark.
void SetMonomerSeries(MonomerChart& c, int series, bool checked) {
    if (series < 0 || series >= kMonoSeries) return;
    c.Checked[static_cast<size_t>(series)] = checked;
    if (checked)
        for (int k = 0; k < kMonoSeries; ++k)
            if (k != series) c.Checked[static_cast<size_t>(k)] = false;
    if (c.AutoNormalize)
        MonomerNormalize(c);
    else
        c.isNormalized = false;
}

void MonomerNormalize(MonomerChart& c) {
    const auto first = std::find(c.Checked.begin(), c.Checked.end(), true);
    if (first != c.Checked.end()) {
        const double m = c.Max[static_cast<size_t>(first - c.Checked.begin())];
        int n = 1;
        // The bar height is the whole number of times the largest value fits into CW. With CW =
        // 300, a maximum of 7 gives 42, 0.5 gives 600 cut to 100, and 1000 gives 0, raised to 1
        // below. The limit is applied before the cast so that a tiny maximum cannot overflow the
        // int.
        if (m > 0) n = static_cast<int>(std::min(std::floor(c.CW / m), 100.0));
        c.BarHeight = std::clamp(n, 1, 100);
    }
    c.isNormalized = true;
}

// A height set by hand no longer follows from the maximum, so the normalized caption disappears.
void SetMonomerMagnification(MonomerChart& c, int position) {
    c.BarHeight = std::clamp(position, 1, 100);
    c.isNormalized = false;
}

// Both numbers count from 1 and are checked before anything changes, so a refused input leaves the
// range as it was. Reversed input is accepted: 9 and 4 give FromF = 3 and ToF = 8, with the cursor
// on 3.
bool SetMonomerRange(MonomerChart& c, const std::string& from, const std::string& to) {
    int32_t a = 0, b = 0;
    if (!TryStrToInt(Trim(from), a) || !TryStrToInt(Trim(to), b)) return false;
    if (a < 1 || b < 1 || a > c.N || b > c.N) return false;
    c.FromF = std::min(a, b) - 1;
    c.ToF = std::max(a, b) - 1;
    c.Cursor = c.FromF;
    return true;
}

// The position counts from 1 within the shown range. With FromF = 3 and ToF = 8, position 2 gives
// fragment index 4, and position 10 is cut to 6 and gives 8.
void SetMonomerCursor(MonomerChart& c, int position) {
    const int most = std::max(c.ToF - c.FromF + 1, 1);
    c.Cursor = c.FromF + std::clamp(position, 1, most) - 1;
}

// Positions are tenths, so 125 means 12.5 and the upper limit is 200.
void SetMonomerThresholdP(MonomerChart& c, int position) {
    c.TH_P = std::clamp(position, 0, 2000) / 10.0;
    c.TH_PText = FloatToStr(c.TH_P);
}

// The position is a magnitude in tenths and the threshold its negative: 35 gives -3.5.
void SetMonomerThresholdM(MonomerChart& c, int position) {
    const int p = std::clamp(position, 0, 2000);
    c.TH_M = p == 0 ? 0.0 : -p / 10.0;
    c.TH_MText = p == 0 ? std::string("0") : FloatToStr(c.TH_M);
}

std::string MonomerNormalizedCaption(const MonomerChart& c) {
    if (!c.isNormalized) return std::string();
    const auto first = std::find(c.Checked.begin(), c.Checked.end(), true);
    if (first == c.Checked.end()) return std::string();
    const size_t k = static_cast<size_t>(first - c.Checked.begin());
    const MonomerSeries& s = MonomerSeriesTable()[k];
    return std::string("Normalized with Max Abs(") + s.Name + ")= " + FloatToStr(c.Max[k]) + s.Unit;
}

std::string MonomerUnit(const MonomerChart& c) {
    if (c.Checked[3]) return "      %";
    if (c.Checked[4]) return "    a.u.";
    if (c.Checked[5]) return "       ";
    return " kcal/mol";
}

// The texts stay empty when no results are bound or the cursor lies outside the fragments.
std::array<std::string, kMonoSeries> MonomerValuesText(const MonomerChart& c) {
    std::array<std::string, kMonoSeries> t;
    if (!c.res || c.Cursor < 0 || c.Cursor >= c.N) return t;
    for (int k = 0; k < kMonoSeries; ++k)
        t[static_cast<size_t>(k)] = FloatToStr(MonomerValues(*c.res, k)[static_cast<size_t>(c.Cursor)]);
    return t;
}

PixelDrawing MonomerDrawing(const MonomerChart& c, const FmoChartColors& colors) {
    ColumnChartView v;
    v.CW = c.CW;
    v.Height = 450;
    v.BarWidth = c.BarWidth;
    v.BarHeight = c.BarHeight;
    v.Magnification = c.BarHeight;
    v.FromF = c.N > 0 ? c.FromF : 0;
    // An empty chart still has ToF = 0, so -1 is passed instead to make the range from 0 empty.
    v.ToF = c.N > 0 ? c.ToF : -1;
    v.Cursor = c.Cursor;
    v.TH_P = c.TH_P, v.TH_M = c.TH_M;
    v.ThresholdON = c.ThresholdON;
    v.PatternFill = c.ubmp && !c.Patterns.empty();
    v.HideFrag = c.HideFrag;
    v.ShowCursorBox = c.ShowCursorBox;
    v.NormalizedCaption = MonomerNormalizedCaption(c);
    v.NormalizedX = 650;
    v.NormalizedDy = 20;  // on the unit's line
    v.LegendTextDx = 13;
    v.Unit = MonomerUnit(c);
    v.EveryPartner = true;
    if (c.res) v.Names = &c.res->PIEDA_FragName;
    v.Patterns = &c.Patterns;
    std::vector<ColumnChartTerm> terms(kMonoSeries);
    for (int k = 0; k < kMonoSeries; ++k) {
        ColumnChartTerm& t = terms[static_cast<size_t>(k)];
        if (c.res && c.N > 0) t.Values = &MonomerValues(*c.res, k);
        // Series colours start at entry 1 of both tables, hence k + 1.
        t.ColorP = RgbOfTColor(colors.sclP[static_cast<size_t>(k + 1)]);
        t.ColorM = RgbOfTColor(colors.sclM[static_cast<size_t>(k + 1)]);
        // A series beyond the loaded patterns gets -1 rather than an index past the end.
        t.Pattern = k < static_cast<int>(c.Patterns.size()) ? k : -1;
        t.Checked = c.Checked[static_cast<size_t>(k)];
        t.LegendX = 50 + 80 * k;
        t.Legend = MonomerSeriesTable()[static_cast<size_t>(k)].Legend;
    }
    return ColumnChartDrawing(v, terms);
}

}  // namespace vexel
