#pragma once
// The monomer solvation chart (TForm142) without widgets: one bar per fragment for one of the
// eleven per-fragment solvation quantities, on the pair charts' column layout and tick table,
// with its own colours (scl1P .. scl11M), maxima over all fragments and normalisation.
#include <array>
#include <string>
#include <vector>

#include "fmo/ColumnChart.h"
#include "fmo/FmoChartColors.h"
#include "fmo/FmoResultSet.h"
#include "platform/PixelDrawing.h"

namespace vexel {

inline constexpr int kMonoSeries = 11;

struct MonomerSeries {
    const char* Caption;     // the check box ("(cav)" etc. follow a Symbol-font "s")
    const char* Name;        // in the normalisation caption
    const char* Unit;        // after the maximum in that caption
    const char* Legend;
    const char* ColorName;   // in the colour window, before " (Positive)" or " (Negative)"
};
const std::array<MonomerSeries, kMonoSeries>& MonomerSeriesTable();
const std::vector<double>& MonomerValues(const FmoResultSet& r, int series);

struct MonomerChart {
    const FmoResultSet* res = nullptr;
    int N = 0;  // fragments the chart may index: PIEDA_NumFrag, never more than the series hold
    int CW = 200, BarWidth = 10, BarHeight = 1, FromF = 0, ToF = 0, Cursor = 0;
    bool isNormalized = false, ubmp = false, ThresholdON = false, HideFrag = false, ShowCursorBox = true,
         AutoNormalize = true;
    double TH_P = 0, TH_M = 0;
    // The threshold boxes (Edit15, Edit16): empty until their sliders first move.
    std::string TH_PText, TH_MText;
    std::array<double, kMonoSeries> Max{};
    std::array<bool, kMonoSeries> Checked{};
    std::vector<PixelPattern> Patterns;
};

// FormCreate: the maxima, the whole range, series 1 checked (and normalised).
void MonomerCreate(MonomerChart& c, const FmoResultSet& r);
// A series box: checking one unchecks the others; then "Auto Normalize" or the caption cleared.
void SetMonomerSeries(MonomerChart& c, int series, bool checked);
void MonomerNormalize(MonomerChart& c);
void SetMonomerMagnification(MonomerChart& c, int position);  // by hand: the caption goes
// The range boxes from their texts (a typed text as well as a chosen item): a number outside
// 1 .. N, or no number, changes nothing and returns false.
bool SetMonomerRange(MonomerChart& c, const std::string& from, const std::string& to);
void SetMonomerCursor(MonomerChart& c, int position);  // 1 .. ToF - FromF + 1
// The threshold sliders "P" and "M" (0 .. 2000, tenths of the chart's unit).
void SetMonomerThresholdP(MonomerChart& c, int position);
void SetMonomerThresholdM(MonomerChart& c, int position);
std::string MonomerNormalizedCaption(const MonomerChart& c);
std::string MonomerUnit(const MonomerChart& c);
// The eleven value boxes of the cursor fragment.
std::array<std::string, kMonoSeries> MonomerValuesText(const MonomerChart& c);
PixelDrawing MonomerDrawing(const MonomerChart& c, const FmoChartColors& colors);

}  // namespace vexel
