/*
 * Turns a chart's view settings and term table into a list of pixel shapes, and maps a mouse x
 * back to a column. ColumnChartDrawing first lays out the axis, captions and legend, then runs one
 * pass for each usable term in table order. The passes share the running pile heights of the
 * columns, so a base term must stand before the terms stacked on it. In these pixel coordinates y
 * grows downward: positive values rise from the zero line at CW and negative ones hang below it.
 */
#include "fmo/ColumnChart.h"

#include <algorithm>
#include <cmath>

#include "platform/Text.h"

namespace vexel {

namespace {

constexpr int kSilver = 0xC0C0C0, kRed = 0xFF0000, kWhite = 0xFFFFFF;

// The negated test also catches NaN, which comes out as 1000000000. Without this limit the cast of
// a huge value to int would be undefined. In the default rounding mode halves go to the even
// neighbour, so 2.5 gives 2.
int RoundPixels(double v) {
    if (!(std::fabs(v) < 1e9)) return v < 0 ? -1000000000 : 1000000000;  // far off the chart
    return static_cast<int>(std::nearbyint(v));
}

// The order is fixed, because TickEntries picks values by index. The blocks are 0-3 (200, 150,
// 100, 50), 4-19 (the other tens), 20-29 (95 to 5 by tens), 30-39 (10 to 1), 40-89 (5.0 to 0.1),
// 90-99 (9.5 to 0.5) and 100-123 (39 to 11 without multiples of 5).
std::vector<double> BuildTicks() {
    std::vector<double> lb = {200, 150, 100, 50};
    for (int t = 190; t >= 10; t -= 10)
        if (t != 150 && t != 100 && t != 50) lb.push_back(t);
    for (int t = 95; t >= 5; t -= 10) lb.push_back(t);
    for (int t = 10; t >= 1; --t) lb.push_back(t);
    for (int k = 0; k < 50; ++k) lb.push_back((50 - k) / 10.0);
    for (int t = 95; t >= 5; t -= 10) lb.push_back(t / 10.0);
    for (int t = 39; t >= 11; --t)
        if (t % 5 != 0) lb.push_back(t);
    return lb;
}

// The long and short ticks of a magnification, as entries of the tick table.
void TickEntries(int p, std::vector<int>& longs, std::vector<int>& shorts) {
    // Both ends are included.
    auto range = [](std::vector<int>& to, int a, int b) {
        for (int i = a; i <= b; ++i) to.push_back(i);
    };
    if (p <= 1) {
        range(longs, 0, 3);
        range(shorts, 4, 19);
    } else if (p <= 4) {
        range(longs, 0, 19);
        range(shorts, 20, 29);
    } else if (p <= 18) {
        // At these magnifications the long, labelled ticks are 200, 150, 100, 90 to 10 by tens,
        // 35, 25, 15 and 5. Value 5 is in the table twice: entry 35 draws it long and entry 29
        // short at the same height.
        range(longs, 0, 3);
        range(longs, 12, 19);
        range(longs, 26, 28);
        range(longs, 35, 35);
        range(shorts, 20, 25);
        range(shorts, 29, 29);
        range(shorts, 30, 34);
        range(shorts, 36, 39);
        range(shorts, 100, 123);
    } else if (p <= 38) {
        range(longs, 30, 39);
        range(shorts, 90, 99);
    } else {
        // Entry 40 is 5.0 and the step is 0.1, so indices divisible by 5 are the multiples of 0.5.
        for (int i = 40; i <= 89; ++i) (i % 5 == 0 ? longs : shorts).push_back(i);
    }
}

void Axis(PixelDrawing& d, const ColumnChartView& v, int columns) {
    const int cw = v.CW;
    d.Line(24, cw, kColumnChartWidth, cw);
    // Runs to columns inclusive, so that the last column also gets a mark at its right edge.
    for (int k = 0; k <= columns; ++k) {
        const int x = kColumnChartLeft + k * v.BarWidth;
        if (x >= kColumnChartWidth) break;
        d.Line(x, cw - 2, x, cw + 3);
    }
    d.Line(28, 0, 28, 2 * cw + 1);
    if (v.ThresholdON && !v.CaptureMode) {
        d.Line(24, cw - RoundPixels(v.TH_P * v.BarHeight), kColumnChartWidth, cw - RoundPixels(v.TH_P * v.BarHeight),
               kSilver);
        d.Line(24, cw - RoundPixels(v.TH_M * v.BarHeight), kColumnChartWidth, cw - RoundPixels(v.TH_M * v.BarHeight),
               kSilver);
    }
    std::vector<int> longs, shorts;
    TickEntries(v.Magnification, longs, shorts);
    const std::vector<double>& lb = ColumnChartTicks();
    auto tick = [&](int entry, bool isLong) {
        const double t = lb[static_cast<size_t>(entry)];
        const int r = RoundPixels(t * v.BarHeight);
        const int end = isLong ? 32 : 28;
        // With CW 200 and BarHeight 1, tick 200 lands at y 0 and is drawn. Below the line r must
        // be less than CW, so -200 is left out there.
        if (cw - r > -20) {  // above the top of the box: clipped
            d.Line(24, cw - r, end, cw - r);
            if (isLong) d.Text(3, cw - r - 7, FloatToStr(t));
        }
        if (r < cw) {
            d.Line(24, cw + r, end, cw + r);
            if (isLong) d.Text(0, cw + r - 7, FloatToStr(-t));
        }
    };
    for (int e : longs) tick(e, true);
    for (int e : shorts) tick(e, false);
    // No table entry is zero, so the zero label is written separately.
    d.Text(3, cw - 7, "0");
}

void Captions(PixelDrawing& d, const ColumnChartView& v, int columns) {
    const int cw = v.CW;
    if (!v.NormalizedCaption.empty()) d.Text(v.NormalizedX, 2 * cw + v.NormalizedDy, v.NormalizedCaption, kRed);
    if (v.QUnits) {
        d.Text(0, 2 * cw + 5, "x10^(-3)", kRed);
        d.Text(0, 2 * cw + 20, "   au");
    } else {
        d.Text(0, 2 * cw + 20, v.Unit.empty() ? std::string("kcal/mol") : v.Unit);
    }
    // Here k is a 1-based fragment number, hence the -1 in the column offset: with FromF 0 and
    // BarWidth 10, fragment 10 starts at 50 + 9 * 10 = 140.
    for (int k = std::max(v.FromF, 1); k <= v.FromF + columns && k <= v.ToF; ++k) {
        if (k % 10 != 0) continue;
        const int x = kColumnChartLeft + (k - v.FromF - 1) * v.BarWidth;
        if (x < kColumnChartWidth) d.Text(x, 2 * cw + 12, "#" + IntToStr(k));
    }
    if (!v.CaptureMode) {
        const int left = kColumnChartLeft + (v.Cursor - v.FromF) * v.BarWidth;
        const std::string name =
            v.Names && v.Cursor >= 0 && static_cast<size_t>(v.Cursor) < v.Names->size() ? (*v.Names)[static_cast<size_t>(v.Cursor)] : "";
        if (left < kColumnChartWidth) d.Text(left, 2 * cw, name + " (#" + IntToStr(v.Cursor + 1) + ")");
        if (v.ShowCursorBox && left < kColumnChartWidth) d.Frame(left + 1, 0, left + v.BarWidth, 2 * cw, kSilver);
    }
}

void Legend(PixelDrawing& d, const ColumnChartView& v, const std::vector<ColumnChartTerm>& terms) {
    const int cw = v.CW;
    // Checked is not tested, so a term switched off keeps its legend.
    auto shown = [&](const ColumnChartTerm& t) {
        return t.LegendX >= 0 && t.HasData() && (t.LegendWhenStacked || !v.Stacked);
    };
    for (const ColumnChartTerm& t : terms) {
        if (!shown(t)) continue;
        // With patterns on, a term without a pattern gets no swatch, but its name is still written
        // below.
        if (v.PatternFill && t.Pattern >= 0) {
            d.Box(t.LegendX, 2 * cw + 37, t.LegendX + 8, 2 * cw + 45, kWhite, t.Pattern);
        } else if (!v.PatternFill) {
            d.Box(t.LegendX, 2 * cw + 34, t.LegendX + 8, 2 * cw + 42, t.ColorP);
            d.Box(t.LegendX, 2 * cw + 40, t.LegendX + 8, 2 * cw + 48, t.ColorM);
        }
    }
    for (const ColumnChartTerm& t : terms)
        if (shown(t)) d.Text(t.LegendX + v.LegendTextDx, 2 * cw + 33, t.Legend);
}

// Pixel heights indexed by shown column, not by fragment. M holds the depth below the zero line as
// a positive number.
struct Piles {
    std::vector<int> P, M;  // cumP, cumM of the shown columns
};

void Name(PixelDrawing& d, const ColumnChartView& v, int i, int x, int y) {
    const std::string name =
        v.Names && static_cast<size_t>(i) < v.Names->size() ? (*v.Names)[static_cast<size_t>(i)] : std::string();
    PixelShape& s = d.Text(x, y, name);
    s.FontHeight = 10;
    s.Bold = true;
    s.Upward = true;
}

// Indexes the row and the piles without checks, relying on the range tests in ColumnChartDrawing.
void TermPass(PixelDrawing& d, const ColumnChartView& v, const ColumnChartTerm& t, int columns, Piles& piles) {
    const int cw = v.CW;
    const double* row = t.Values ? t.Values->data() : (*t.Matrix)[v.RefFrag];
    // Distances are used only when their matrix has as many rows as the term's, since both are
    // read with the same i. With r null, bars appear only under EveryPartner or ShowConnected.
    const double* r = !t.Values && v.R && v.R->Rows() == t.Matrix->Rows() ? (*v.R)[v.RefFrag] : nullptr;
    const bool stackedDrawing = v.Stacked && t.Stack == ColumnChartTerm::Role::Stacked;
    const bool plainLabels = v.ThresholdON && (!v.Stacked || t.LabelsWhenStacked);
    const int pattern = v.PatternFill && t.Pattern >= 0 ? t.Pattern : -1;
    const double bh = v.BarHeight;
    for (int k = 0; k < columns; ++k) {
        const int i = v.FromF + k;
        const double value = row[i] * t.Scale;
        // The height carries the sign: -12.4 with Factor 1 and BarHeight 2 gives -25, so the bar
        // ends 25 pixels below CW. The thresholds of unstacked bars compare value without Factor.
        const int h = RoundPixels(value * t.Factor * bh);
        const int left = kColumnChartLeft + k * v.BarWidth, right = left + v.BarWidth;
        const int fill = value > 0 ? t.ColorP : t.ColorM;
        int& cumP = piles.P[static_cast<size_t>(k)];
        int& cumM = piles.M[static_cast<size_t>(k)];
        // Ignores distance, thresholds and piles: the bar starts at the zero line and gets no
        // name.
        if (v.ShowConnected) {
            d.Box(left + 1, cw, right, cw - h, fill, pattern);
        } else if (v.EveryPartner || (r && r[i] > 0)) {
            if (!stackedDrawing) {
                if (!v.HideFrag || value > v.TH_P || value < v.TH_M) d.Box(left + 1, cw, right, cw - h, fill, pattern);
                if (plainLabels) {
                    // Names run upward, so a negative bar's name starts just above the zero line
                    // instead of at the bar's end.
                    if (value > v.TH_P)
                        Name(d, v, i, left, cw - h - 2);
                    else if (value < 0 && value < v.TH_M)
                        Name(d, v, i, left, cw - 2);
                }
            } else {
                // With CW 200, a base of 30 and a stacked h of 20, the bar spans y 170 to 150 and
                // the pile then becomes 50.
                if (value > 0) {
                    if (!v.HideFrag || value > v.TH_P) d.Box(left + 1, cw - cumP, right, cw - cumP - h, fill, pattern);
                } else if (!v.HideFrag || value < v.TH_M) {
                    d.Box(left + 1, cw + cumM, right, cw + cumM - h, fill, pattern);
                }
                if (v.ThresholdON && t.StackLabels) {
                    // Converts the piles back to chart units. They do not hold this term yet, so
                    // its own factored value is added on its side before the comparison.
                    const double up = cumP / bh, down = -cumM / bh;
                    if (value > 0) {
                        if (up + value * t.Factor > v.TH_P || down < v.TH_M) Name(d, v, i, left, cw - h - cumP - 2);
                    } else if (up > v.TH_P || down + value * t.Factor < v.TH_M) {
                        Name(d, v, i, left, cw - cumP - 2);
                    }
                }
            }
        }
        // The piles also grow for bars that were not drawn, so later terms start beyond the gap.
        // Outside stacked mode they stay zero.
        if (!v.Stacked) continue;
        // A base term sets both piles afresh, clearing the side it does not use.
        if (t.Stack == ColumnChartTerm::Role::StackBase) {
            cumP = value > 0 ? h : 0;
            cumM = value > 0 ? 0 : -h;
        } else if (t.Stack == ColumnChartTerm::Role::Stacked) {
            (value > 0 ? cumP : cumM) += value > 0 ? h : -h;
        }
    }
}

}  // namespace

const std::vector<double>& ColumnChartTicks() {
    static const std::vector<double> lb = BuildTicks();
    return lb;
}

PixelDrawing ColumnChartDrawing(const ColumnChartView& v, const std::vector<ColumnChartTerm>& terms) {
    PixelDrawing d;
    d.Width = kColumnChartWidth;
    d.Height = v.Height;
    if (v.Patterns) d.Patterns = *v.Patterns;
    // At least 1, because the column count below divides by it. That division rounds up to keep a
    // partly visible last column: width 30 gives (950 + 29) / 30 = 32 columns, the last starting
    // at 980.
    const int width = std::max(v.BarWidth, 1);
    const int count = std::max(v.ToF - v.FromF + 1, 0);
    // Only the columns whose left edge lies inside the box.
    const int columns = std::min(count, (kColumnChartWidth - kColumnChartLeft + width - 1) / width);
    Axis(d, v, columns);
    Captions(d, v, columns);
    Legend(d, v, terms);
    Piles piles{std::vector<int>(static_cast<size_t>(columns), 0), std::vector<int>(static_cast<size_t>(columns), 0)};
    for (const ColumnChartTerm& t : terms) {
        // These tests keep TermPass within the row and the matrix. A skipped term adds nothing to
        // the piles.
        if (!t.Checked || !t.HasData() || (!t.Values && (v.RefFrag < 0 || v.RefFrag >= t.Size())) || v.FromF < 0 ||
            v.FromF + columns > t.Size())
            continue;
        TermPass(d, v, t, columns, piles);
    }
    return d;
}

int ColumnAt(int x, int barWidth, int columns) {
    for (int k = 0; k < columns; ++k) {
        const int left = kColumnChartLeft + k * barWidth;
        // Both borders are excluded: with width 10 the first column answers to x 52 to 59, and a
        // width of 2 or less is never hit.
        if (left + 1 < x && x < left + barWidth) return k;
        if (left >= x) break;
    }
    return -1;
}

}  // namespace vexel
