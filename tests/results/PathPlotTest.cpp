/*
 * Checks how a list of values becomes pixels: MakePlotSeries spreads the points over X and scales
 * the values onto Rows, with the limits of each picture taken from its PlotAxes. Rows count
 * downwards, so a higher value has a smaller row number. NormalizedCurves and MakeIrcPlot yield
 * such series for several curves or for a reordered list, and the drawing functions turn finished
 * series into strokes whose order matters here. The expected pixels are exact integers, so a
 * change of rounding shows at once.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "platform/StringList.h"
#include "results/PathPlot.h"

namespace vexel {
namespace {

std::vector<double> Ramp(int n) {
    std::vector<double> v(static_cast<size_t>(n));
    std::iota(v.begin(), v.end(), 0.0);
    return v;
}

struct StepCase {
    const char* name;
    const PlotAxes* axes;
    int points;
    int step;
    bool proportional;
    int lastX;
};

TEST(PathPlot, TheStepHoldsWhereItIsAtLeastOneAndProportionalXWhereItRoundsToZero) {
    // The IRC step is 400 / (points - 1) rounded: 7 points give 66.7, so 67 and a last X of 402,
    // and 801 points give 0.5, which goes to 0. The PES step is cut off instead: 290 / 291 for 292
    // points is 0. With a step of 0 the points are spread in proportion over the width, so the
    // last one lands on the right edge.
    const StepCase cases[] = {
        {"IRC of 7 points", &kPathPlotAxes, 7, 67, false, 402},
        {"IRC of 401 points", &kPathPlotAxes, 401, 1, false, 400},
        {"IRC of 800 points", &kPathPlotAxes, 800, 1, false, 799},
        {"IRC of 801 points", &kPathPlotAxes, 801, 0, true, 400},
        {"IRC of 5000 points", &kPathPlotAxes, 5000, 0, true, 400},
        {"PES of 11 points", &kPesPlotAxes, 11, 29, false, 295},
        {"PES of 3 points", &kPesPlotAxes, 3, 145, false, 295},
        {"PES of 291 points", &kPesPlotAxes, 291, 1, false, 295},
        {"PES of 292 points", &kPesPlotAxes, 292, 0, true, 295},
        {"PES of 400 points", &kPesPlotAxes, 400, 0, true, 295},
        {"history of 11 steps", &kHistoryPlotAxes, 11, 50, false, 502},
        {"history of 501 steps", &kHistoryPlotAxes, 501, 1, false, 502},
        {"history of 502 steps", &kHistoryPlotAxes, 502, 1, false, 503},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PlotSeries s = MakePlotSeries(Ramp(c.points), *c.axes);
        EXPECT_EQ(s.Step, c.step);
        EXPECT_EQ(s.Proportional, c.proportional);
        ASSERT_EQ(static_cast<int>(s.X.size()), c.points);
        EXPECT_EQ(s.X.front(), c.axes->XOrigin);
        EXPECT_EQ(s.X.back(), c.lastX);
        if (c.proportional) {
            // Several points may share a pixel column here, such as 5000 points on 401 columns, so
            // X may repeat but must not go back.
            for (size_t i = 1; i < s.X.size(); ++i) EXPECT_LE(s.X[i - 1], s.X[i]);
        }
    }
}

struct RowCase {
    const char* name;
    const PlotAxes* axes;
    std::vector<double> values;
    double amplitude;
    std::vector<int> rows;
    std::vector<int> x;
};

TEST(PathPlot, RowsRunFromTheBottomRowUpAndADegenerateSeriesStaysInTheArea) {
    // A value lies height * amplitude * (value - lowest) / span above the bottom row. History with
    // amplitude 2 has 800 rows: 1.25 is halfway, 402 - 400 = 2, and 1.5 ends at -398, above the
    // area. A span of 0 cannot be divided by, so flat and one-point series take the middle row.
    const RowCase cases[] = {
        {"IRC: lowest at 255, highest at 5", &kPathPlotAxes, {-1.0, -3.0, -2.0}, 1, {5, 255, 130}, {0, 200, 400}},
        {"IRC: one point", &kPathPlotAxes, {-76.2}, 1, {130}, {0}},
        {"IRC: a flat series", &kPathPlotAxes, {2.5, 2.5, 2.5}, 1, {130, 130, 130}, {0, 200, 400}},
        {"PES: lowest at 240, highest at 0", &kPesPlotAxes, {0.0, 1.0, 0.5}, 1, {240, 0, 120}, {5, 150, 295}},
        {"PES: flat", &kPesPlotAxes, {-1.0, -1.0}, 1, {120, 120}, {5, 295}},
        {"PES: one point", &kPesPlotAxes, {-1.0}, 1, {120}, {5}},
        {"history: lowest at 402, highest at 2", &kHistoryPlotAxes, {3.0, 1.0}, 1, {2, 402}, {2, 502}},
        {"history: amplitude 2 doubles the height", &kHistoryPlotAxes, {1.0, 1.25, 1.5}, 2, {402, 2, -398}, {2, 252, 502}},
        {"history: flat", &kHistoryPlotAxes, {0.1, 0.1}, 1, {202, 202}, {2, 502}},
        {"history: one line", &kHistoryPlotAxes, {0.1}, 1, {202}, {2}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PlotSeries s = MakePlotSeries(c.values, *c.axes, c.amplitude);
        EXPECT_EQ(s.Rows, c.rows);
        EXPECT_EQ(s.X, c.x);
    }
}

TEST(PathPlot, AChosenEnergyScalesEveryCurveFromItsOwnLowestValue) {
    const std::vector<double> pe = {-10.0, -9.0, -8.0}, ke = {1.0, 1.5, 2.0}, flat = {4.0, 4.0, 4.0};
    // The index picks the curve whose span divides all of them. Here the span is 2.0, so ke at 1.5
    // rises by 0.5 / 2 of 250 rows, to 193. With -1 each curve uses its own span.
    const std::vector<PlotSeries> byPe = NormalizedCurves({&pe, &ke, &flat}, 0);
    EXPECT_EQ(byPe[0].Rows, (std::vector<int>{255, 130, 5}));
    EXPECT_EQ(byPe[1].Rows, (std::vector<int>{255, 193, 130}));
    EXPECT_EQ(byPe[2].Rows, (std::vector<int>{255, 255, 255}));
    const std::vector<PlotSeries> itself = NormalizedCurves({&pe, &ke, &flat}, -1);
    EXPECT_EQ(itself[1].Rows, (std::vector<int>{255, 130, 5}));
    EXPECT_EQ(itself[2].Rows, (std::vector<int>{130, 130, 130}));
    // The flat energy as the basis: every curve on the middle row instead of a division by 0.
    const std::vector<PlotSeries> byFlat = NormalizedCurves({&pe, &ke, &flat}, 2);
    EXPECT_EQ(byFlat[0].Rows, (std::vector<int>{130, 130, 130}));
}

TEST(PathPlot, ThePointTablePlacesEachValueOnItsRow) {
    TStringList table;
    table.Add("2");
    table.Add("1");
    table.Add("3");
    // Table entries are point numbers from 1. Swapping 1 and 2 brings 3.0 to the first place (row
    // 5) and 1.0 to the second (row 255).
    const IrcPlot p = MakeIrcPlot({1.0, 3.0, 2.0}, {0.0, 0.0, 1.0}, table);
    EXPECT_EQ(p.Energy.Rows, (std::vector<int>{5, 255, 130}));
    EXPECT_EQ(p.Gradient.Rows, (std::vector<int>{255, 255, 5}));
}

TEST(PathPlot, ThePicturesHoldFrameMarkerAndTheCheckedCurves) {
    const IrcPlot irc = MakeIrcPlot({1.0, 2.0, 3.0}, {3.0, 2.0, 1.0}, TStringList());
    // The flags ask for the energy and leave out the gradient. The last argument is the marked
    // point counted from 0, whose X of 200 becomes the marker column.
    const PixelDrawing d = IrcPlotDrawing(irc, true, false, 1);
    EXPECT_EQ(d.Width, 401);
    EXPECT_EQ(d.Height, 260);
    ASSERT_EQ(d.Strokes.size(), 3u);  // frame, marker, energy
    EXPECT_EQ(d.Strokes[1].Color, kPlotGreen);
    EXPECT_EQ(d.Strokes[1].Points, (std::vector<PixelPoint>{{200, 0}, {200, 259}}));
    EXPECT_EQ(d.Strokes[2].Color, kPlotRed);
    EXPECT_EQ(d.Strokes[2].Points, (std::vector<PixelPoint>{{0, 255}, {200, 130}, {400, 5}}));

    const PlotSeries pes = MakePlotSeries({0.0, 1.0, 0.5}, kPesPlotAxes);
    const PixelDrawing profile = PesProfileDrawing(pes, 2);
    ASSERT_EQ(profile.Strokes.size(), 2u);
    EXPECT_EQ(profile.Strokes[1].Points, (std::vector<PixelPoint>{{295, 0}, {295, 300}}));

    // One line of history: its point and square only, the marker left of the area.
    const PlotSeries one = MakePlotSeries({-1.0}, kHistoryPlotAxes);
    // Index -1 still yields a marker stroke, but at a negative x. The square begins two pixels
    // left of and above the point at (2, 202).
    const PixelDrawing h = HistoryPlotDrawing(one, -1, 0);
    ASSERT_EQ(h.Strokes.size(), 6u);  // the one-point line, four rows of the square, the marker
    EXPECT_EQ(h.Strokes[0].Points.size(), 1u);
    EXPECT_EQ(h.Strokes[1].Points, (std::vector<PixelPoint>{{0, 200}, {3, 200}}));
    EXPECT_LT(h.Strokes[5].Points[0].x, 0);
    // The 100 is taken off the marker's X: 502 becomes 402.
    const PixelDrawing shifted = HistoryPlotDrawing(MakePlotSeries({1.0, 2.0}, kHistoryPlotAxes), 1, 100);
    EXPECT_EQ(shifted.Strokes.back().Points[0].x, 402);
}

TEST(PathPlot, TextListsReadAsNumbersAndSayWhenOneIsNot) {
    TStringList lines;
    lines.Add(" -76.25");
    lines.Add("x");
    bool ok = true;
    // An unreadable line yields 0.0 instead of being dropped, so the values keep the positions of
    // their lines.
    EXPECT_EQ(PlotValues(lines, &ok), (std::vector<double>{-76.25, 0.0}));
    EXPECT_FALSE(ok);
}

}  // namespace
}  // namespace vexel
