#pragma once
// The column chart of pair interactions shared by the PIEDA, PA and FA charts: one column per
// partner fragment of the reference, one bar per checked term (or the terms piled up), the
// vertical axis with its ticks, the legend, the cursor box and the names of the fragments
// beyond the thresholds, as a picture of whole pixels. Each chart passes its own term table.
#include <string>
#include <vector>

#include "fmo/FmoResultSet.h"
#include "platform/PixelDrawing.h"

namespace vexel {

// The width of every chart's paint box; columns from here on are clipped, so none is laid out.
inline constexpr int kColumnChartWidth = 1000;
// The x of the left edge of the first column shown.
inline constexpr int kColumnChartLeft = 50;

struct ColumnChartTerm {
    enum class Role { Plain, StackBase, Stacked };
    const PairMatrix* Matrix = nullptr;  // null or empty: no data (never indexed)
    double Scale = 1.0;                  // display units per stored unit (1000 for Q)
    double Factor = 1.0;                 // the chart's f_<term>
    int ColorP = 0, ColorM = 0;          // 0xRRGGBB
    int Pattern = -1;                    // index into the chart's patterns; -1: always colours
    Role Stack = Role::Plain;
    bool Checked = false;
    bool LabelsWhenStacked = false;  // Plain terms: writes the names also in stacked mode (Q)
    bool StackLabels = false;        // Stacked terms: writes the names in stacked mode
    int LegendX = -1;                // -1: no legend
    std::string Legend;
    bool LegendWhenStacked = true;   // false: the legend is left out in stacked mode (Etot)

    // One value per fragment instead of the reference's row of a matrix (the monomer chart).
    const std::vector<double>* Values = nullptr;

    bool HasData() const { return Values ? !Values->empty() : Matrix && !Matrix->Empty(); }
    int Size() const { return Values ? static_cast<int>(Values->size()) : Matrix ? Matrix->Rows() : 0; }
};

struct ColumnChartView {
    int CW = 200;  // y of the zero line
    int Height = 450;
    int BarWidth = 10, BarHeight = 1;
    int Magnification = 1;  // the slider's position, which chooses the ticks
    int FromF = 0, ToF = 0, RefFrag = 0, Cursor = 0;
    double TH_P = 0, TH_M = 0;
    bool ThresholdON = false, PatternFill = false, Stacked = false, ShowConnected = false, HideFrag = false,
         ShowCursorBox = true, CaptureMode = false;
    bool QUnits = false;             // the unit caption of the charge transfer
    std::string NormalizedCaption;   // empty: none
    std::string Unit;                // the unit caption; empty: "kcal/mol"
    // Where each chart family writes its captions: the normalisation caption at
    // (NormalizedX, 2 * CW + NormalizedDy), each legend name LegendTextDx right of its swatch.
    int NormalizedX = 720, NormalizedDy = 33, LegendTextDx = 10;
    const PairMatrix* R = nullptr;   // separated pairs: R > 0
    bool EveryPartner = false;       // no distances (fluctuation analysis): every pair drawn
    const std::vector<std::string>* Names = nullptr;
    const std::vector<PixelPattern>* Patterns = nullptr;
};

// The view fields every pair chart (PIEDA, PA, FA) keeps under the same names.
template <class Chart>
ColumnChartView PairChartView(const Chart& c) {
    ColumnChartView v;
    v.CW = c.CW;
    v.Height = c.TallMode ? 774 : 450;
    v.BarWidth = c.BarWidth;
    v.BarHeight = c.BarHeight;
    v.Magnification = c.Magnification;
    v.FromF = c.FromF, v.ToF = c.ToF, v.RefFrag = c.RefFrag, v.Cursor = c.Cursor;
    v.TH_P = c.TH_P, v.TH_M = c.TH_M;
    v.ThresholdON = c.ThresholdON;
    v.PatternFill = c.ubmp && !c.Patterns.empty();
    v.Stacked = c.StackedColumn;
    v.HideFrag = c.HideFrag;
    v.ShowCursorBox = c.ShowCursorBox;
    v.CaptureMode = c.CaptureMode;
    v.Patterns = &c.Patterns;
    return v;
}

// The 124 tick values of the vertical axis (LB).
const std::vector<double>& ColumnChartTicks();

// The picture of the chart (Width 1000, the view's Height).
PixelDrawing ColumnChartDrawing(const ColumnChartView& v, const std::vector<ColumnChartTerm>& terms);

// The 0-based column of the shown range under x: the first k with
// 50 + k * barWidth + 1 < x < 50 + (k + 1) * barWidth; -1 for none.
int ColumnAt(int x, int barWidth, int columns);

}  // namespace vexel
