#pragma once
// The energy plots of the path viewers: one routine places a series in pixels (its lowest
// value on the bottom row, its highest Height rows above, the points Step pixels apart), and
// the pictures of the five plots are drawn from such series.
//
// Where the plain formulas divide by zero the series stays drawable: one point lies at the
// first x, a series whose values are all equal lies on its plot's middle row, and a plot of
// so many points that the rounded step would be 0 places them in proportion to their index.
#include <string>
#include <vector>

#include "platform/PixelDrawing.h"
#include "platform/StringList.h"

namespace vexel {

struct PlotAxes {
    int XOrigin = 0;           // x of the first point
    int XSpan = 400;           // the pixels the step divides among the gaps
    bool FloorStep = false;    // the step rounded down, else to the nearest (ties to even)
    int OneStepAbove = 0;      // more points than this: a step of 1 pixel (0: no such rule)
    int Bottom = 255;          // row of the lowest value
    int Height = 250;          // rows from the lowest to the highest value
    int FlatRow = 130;         // row of every point of a series without range
};
// The IRC, trajectory and MD plots (401 by 260), the PES profile (300 by 240) and the
// optimisation history (525 by 405; its x are point centres before the shift).
inline constexpr PlotAxes kPathPlotAxes{0, 400, false, 0, 255, 250, 130};
inline constexpr PlotAxes kPesPlotAxes{5, 290, true, 0, 240, 240, 120};
inline constexpr PlotAxes kHistoryPlotAxes{2, 500, false, 501, 402, 400, 202};

struct PlotSeries {
    double Min = 0, Max = 0;
    int Step = 0;               // x distance between neighbours; 0 with one point or proportional x
    bool Proportional = false;  // the step rounded to 0: x in proportion to the index
    std::vector<int> X, Rows;   // per point
};

// Places the values. amplitude multiplies the height (the history's "Y-amplitude"); a
// scaleRange above 0 stands for Height rows in place of the series' own range (a curve
// normalised by another energy); 0 or a series without range puts every point on FlatRow.
PlotSeries MakePlotSeries(const std::vector<double>& values, const PlotAxes& axes, double amplitude = 1,
                          double scaleRange = -1);
// The step alone for n points (0 where it rounds to 0 or n < 2).
int PlotStep(int n, const PlotAxes& axes);

// A text list as numbers; a line that is not a number reads as 0 and makes ok false.
std::vector<double> PlotValues(const TStringList& lines, bool* ok = nullptr);

// Colours of the plots (0xRRGGBB).
inline constexpr int kPlotRed = 0xFF0000, kPlotBlue = 0x0000FF, kPlotGreen = 0x008000, kPlotMaroon = 0x800000,
                     kPlotBlack = 0x000000;

// The IRC energy plot: energies in red and the second values in blue, each shown when its box
// is checked, the green marker at point markerIndex. rows: per slider row (the point table
// places each value of the file's order).
struct IrcPlot {
    PlotSeries Energy, Gradient;
};
IrcPlot MakeIrcPlot(const std::vector<double>& energy, const std::vector<double>& gradient,
                    const TStringList& crossRef);
PixelDrawing IrcPlotDrawing(const IrcPlot& plot, bool energy, bool gradient, int markerIndex);

// The trajectory and MD plots: curves in the given colours (unchecked ones left out), the
// maroon marker at point markerIndex.
struct PlotCurve {
    const PlotSeries* Series = nullptr;
    int Color = 0;
    bool Shown = true;
};
PixelDrawing EnergyCurvesDrawing(const std::vector<PlotCurve>& curves, int markerIndex);

// Normalising: each curve keeps its own lowest value on the bottom row and takes the range of
// curve `basis` (-1: its own).
std::vector<PlotSeries> NormalizedCurves(const std::vector<const std::vector<double>*>& values, int basis);

// The PES profile with the red line at point index.
PixelDrawing PesProfileDrawing(const PlotSeries& series, int index);

// The optimisation history: black line through the point centres, a 4 by 4 square on each,
// the red line at the selected step (-1: left of the area), all moved left by shift.
PixelDrawing HistoryPlotDrawing(const PlotSeries& series, int selected, int shift);

// The x of point i of a series, also for an index outside it (the history's unselected -1).
int PlotX(const PlotSeries& series, const PlotAxes& axes, int i);

// Writes the values one a line (CR LF) under a name relative to the current folder.
bool SavePlotValues(const std::string& name, const std::vector<double>& values);

}  // namespace vexel
