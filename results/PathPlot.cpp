/*
 * Turns lists of values into pixel curves and builds the drawings of the path, scan and history
 * plots from them. MakePlotSeries first fixes a column and a row for every value; the drawing
 * functions then join these points and add a vertical marker line. The marker takes its column
 * from the series through PlotX, so it meets the curve at the selected point, and the axes matter
 * there only for an index the series lacks. Rows count downward, so a larger value has a smaller
 * row.
 */
#include "results/PathPlot.h"

#include <algorithm>
#include <cmath>

#include "platform/Text.h"

namespace vexel {

// Whole pixels between neighbouring points; n points have n - 1 gaps. A span of 400 gives 4 for
// 101 points, but 0 for 1001 (0.4 rounded), which MakePlotSeries takes as the sign to place points
// proportionally. Above a positive OneStepAbove the step stays 1 and the curve may run past the
// span.
int PlotStep(int n, const PlotAxes& axes) {
    if (n < 2) return 0;
    if (axes.OneStepAbove > 0 && n > axes.OneStepAbove) return 1;
    const double step = static_cast<double>(axes.XSpan) / (n - 1);
    return static_cast<int>(axes.FloorStep ? std::floor(step) : Round(step));
}

PlotSeries MakePlotSeries(const std::vector<double>& values, const PlotAxes& axes, double amplitude,
                          double scaleRange) {
    PlotSeries s;
    const int n = static_cast<int>(values.size());
    if (n == 0) return s;
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    s.Min = *lo;
    s.Max = *hi;
    s.Step = PlotStep(n, axes);
    s.Proportional = n > 1 && s.Step == 0;
    // A positive scaleRange is used as given, a negative one means the values' own range, and 0
    // makes the curve flat.
    const double range = scaleRange > 0 ? scaleRange : (scaleRange < 0 ? s.Max - s.Min : 0);
    // Written as !(range > 0) so that a NaN range counts as flat too; this also keeps the division
    // below from meeting 0.
    const bool flat = !(range > 0) || !std::isfinite(range);
    s.X.resize(static_cast<size_t>(n));
    s.Rows.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<size_t>(i);
        // Each column is rounded from its own exact place, so rounding errors do not add up;
        // several points may share a column.
        s.X[k] = s.Proportional ? axes.XOrigin + static_cast<int>(Round(static_cast<double>(axes.XSpan) * i / (n - 1)))
                                : axes.XOrigin + i * s.Step;
        if (flat) {
            s.Rows[k] = axes.FlatRow;
        } else {
            // The minimum lies on Bottom. With amplitude 1, values spanning 2 against a given
            // range of 4 rise to half of Height.
            const double h = amplitude * axes.Height * (values[k] - s.Min) / range;
            // Far outside the area (a large amplitude) the row only needs to stay off it.
            s.Rows[k] = axes.Bottom - static_cast<int>(Round(std::clamp(h, -1e6, 1e6)));
        }
    }
    return s;
}

std::vector<double> PlotValues(const TStringList& lines, bool* ok) {
    std::vector<double> v;
    v.reserve(static_cast<size_t>(lines.Count()));
    bool all = true;
    for (const std::string& line : lines) {
        double x = 0;
        if (!TryStrToFloat(Trim(line), x) || !std::isfinite(x)) {
            // An unreadable line still adds a 0, so value i stays the value of line i.
            x = 0;
            all = false;
        }
        v.push_back(x);
    }
    if (ok) *ok = all;
    return v;
}

int PlotX(const PlotSeries& series, const PlotAxes& axes, int i) {
    if (i >= 0 && i < static_cast<int>(series.X.size())) return series.X[static_cast<size_t>(i)];
    // No point of the series (none selected yet, or a step the series lacks): where the step
    // puts it, or left of the area where there is no step.
    return series.Step > 0 ? axes.XOrigin + i * series.Step : -1;
}

IrcPlot MakeIrcPlot(const std::vector<double>& energy, const std::vector<double>& gradient,
                    const TStringList& crossRef) {
    IrcPlot p;
    p.Energy = MakePlotSeries(energy, kPathPlotAxes);
    p.Gradient = MakePlotSeries(gradient, kPathPlotAxes);
    // Value j goes to the row the point table gives it; rows the table does not name keep
    // the value of their own index.
    for (PlotSeries* s : {&p.Energy, &p.Gradient}) {
        // Rows are read from the untouched series and written to a copy: with a table of 2, 1 the
        // two rows swap, where writing in place would lose one. If the table names a row twice,
        // the later value stays.
        std::vector<int> rows = s->Rows;
        const int n = static_cast<int>(rows.size());
        for (int j = 0; j < std::min(n, crossRef.Count()); ++j) {
            int r = 0;
            if (TryStrToInt(Trim(crossRef[j]), r) && r >= 1 && r <= n)
                rows[static_cast<size_t>(r - 1)] = s->Rows[static_cast<size_t>(j)];
        }
        s->Rows = std::move(rows);
    }
    return p;
}

namespace {

void Frame(PixelDrawing& d) {
    PixelStroke& f = d.Polyline(kPlotBlack);
    f.Points = {{0, 0}, {0, 259}, {400, 259}, {400, 0}, {0, 0}};
}

void Curve(PixelDrawing& d, const PlotSeries& s, int color, int shift = 0) {
    if (s.Rows.empty()) return;
    PixelStroke& c = d.Polyline(color);
    c.Points.reserve(s.Rows.size());
    for (size_t i = 0; i < s.Rows.size(); ++i) c.Points.push_back({s.X[i] - shift, s.Rows[i]});
}

}  // namespace

PixelDrawing IrcPlotDrawing(const IrcPlot& plot, bool energy, bool gradient, int markerIndex) {
    PixelDrawing d;
    d.Width = 401;
    d.Height = 260;
    Frame(d);
    // The column comes from the energy series even when only the gradient is shown.
    const int x = PlotX(plot.Energy, kPathPlotAxes, markerIndex);
    d.Line(x, 0, x, 259, kPlotGreen);
    if (energy) Curve(d, plot.Energy, kPlotRed);
    if (gradient) Curve(d, plot.Gradient, kPlotBlue);
    return d;
}

PixelDrawing EnergyCurvesDrawing(const std::vector<PlotCurve>& curves, int markerIndex) {
    PixelDrawing d;
    d.Width = 401;
    d.Height = 260;
    Frame(d);
    // The first curve places the marker even while it is hidden; without one the marker stands at
    // column 0.
    const int x = curves.empty() || !curves[0].Series ? 0 : PlotX(*curves[0].Series, kPathPlotAxes, markerIndex);
    d.Line(x, 0, x, 259, kPlotMaroon);
    for (const PlotCurve& c : curves)
        if (c.Shown && c.Series) Curve(d, *c.Series, c.Color);
    return d;
}

std::vector<PlotSeries> NormalizedCurves(const std::vector<const std::vector<double>*>& values, int basis) {
    // Stays -1 when basis names no list or an empty one, and each curve is then scaled to its own
    // range. Otherwise all share the range of the basis, so their heights compare; a constant
    // basis gives 0 and draws them all flat.
    double range = -1;
    if (basis >= 0 && basis < static_cast<int>(values.size()) && !values[static_cast<size_t>(basis)]->empty()) {
        const auto [lo, hi] = std::minmax_element(values[static_cast<size_t>(basis)]->begin(),
                                                  values[static_cast<size_t>(basis)]->end());
        range = *hi - *lo;
    }
    std::vector<PlotSeries> out;
    out.reserve(values.size());
    for (const std::vector<double>* v : values) out.push_back(MakePlotSeries(*v, kPathPlotAxes, 1, range < 0 ? -1 : range));
    return out;
}

PixelDrawing PesProfileDrawing(const PlotSeries& series, int index) {
    PixelDrawing d;
    d.Width = 300;
    d.Height = 240;
    Curve(d, series, kPlotBlack);
    const int x = PlotX(series, kPesPlotAxes, index);
    d.Line(x, 0, x, 300, kPlotRed);
    return d;
}

PixelDrawing HistoryPlotDrawing(const PlotSeries& series, int selected, int shift) {
    PixelDrawing d;
    d.Width = 525;
    d.Height = 405;
    Curve(d, series, kPlotBlack, shift);
    for (size_t i = 0; i < series.Rows.size(); ++i) {
        // Four short strokes make a small block on each point, from 2 pixels above and left of it
        // to 1 below and right.
        const int x0 = series.X[i] - 2 - shift, y0 = series.Rows[i] - 2;
        for (int r = 0; r < 4; ++r) d.Line(x0, y0 + r, x0 + 3, y0 + r, kPlotBlack);
    }
    // The marker is moved by the same shift as the curve and the blocks, so the three scroll
    // together.
    const int x = PlotX(series, kHistoryPlotAxes, selected) - shift;
    d.Line(x, 0, x, 405, kPlotRed);
    return d;
}

bool SavePlotValues(const std::string& name, const std::vector<double>& values) {
    TStringList lines;
    for (double v : values) lines.Add(FloatToStr(v));
    try {
        lines.SaveToFile(name, LineBreak::CRLF);
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace vexel
