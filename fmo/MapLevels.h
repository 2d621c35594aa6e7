#pragma once
// What an FMO 2-D map draws, without widgets: which quantity the chart's and the map's boxes
// choose (its matrix, level slot, maximum, caption and unit), the one classification of a value
// into the thirteen level colours (or silver, or white), the level index of every cell of a
// column range by a row range, and the legend's boundary captions. The map, its partially
// extracted map, the coloured fragment model and the levels editor all go through here.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fmo/FmoResultSet.h"
#include "fmo/FmoLevelTable.h"

namespace vexel {

struct PiedaChart;

// Level indices: 0 .. 12 are the level colours clLP6 (Over Level +5), clLP5 .. clLP1, clL0,
// clLM1 .. clLM5, clLM6 (Under Level -5), in FmoChartColors::Levels order; then the two plain
// colours of the maps.
inline constexpr uint8_t kLevelSilver = 13, kLevelWhite = 14;
inline constexpr int kSilverRgb = 0xC0C0C0, kWhiteRgb = 0xFFFFFF;

// value -> level of the predefined bands (levels 5 .. M5), of the relative bands (f = value /
// maximum) and of the distance bands (B10 .. B1). NaN and values in no band give white; the
// distance of a connected pair (R <= 0) gives silver.
uint8_t ClassifyPredefined(double v, const std::array<double, 10>& levels);
uint8_t ClassifyRelative(double f);
uint8_t ClassifyDistance(double r, const std::array<double, 10>& bounds);
// The fixed distance bounds of relative mode, 2.0 down to 0.2.
const std::array<double, 10>& RelativeDistanceBounds();

// The map's own quantity boxes (CheckBox2 .. CheckBox5) and its mode (CheckBox7).
struct MapBoxes {
    bool Distance = false, EEE = false, dDV = false, DeltaQ = false;
    bool Predefined = true;
    bool Any() const { return Distance || EEE || dDV || DeltaQ; }
};

enum class MapCase { ChargeTransfer, Stacked, ChartTerm, NoTerm, Distance, EEE, dDV, DeltaQ };

struct MapQuantity {
    MapCase Case = MapCase::NoTerm;
    int Term = -1;  // the chart's PiedaTerm in the chart-term case
    int Slot = -1;  // the FmoLevelTable quantity; -1: none
    const PairMatrix* Matrix = nullptr;           // the pair values (null: none)
    const std::vector<double>* Diagonal = nullptr;  // Delta Q
    double Sign = 1;   // -1: the charge transfer is drawn as Q(J->I)
    double Scale = 1;  // kcal/mol per kept unit of Eij-Ei-Ej and dDij*Vij (627.51 for a hartree table)
    double Maximum = 0;  // the chart's maximum of the quantity, in stored units
    bool Filtered = false;  // only separated pairs (R > 0) are drawn
    bool Mirrored = false;  // the pair (I, J) fills (J, I) too
    bool Threshold = false, ColouredModel = false;
    std::string Caption;  // the map's Label1
    std::string Unit;     // the legend's Label17
};

// The quantity the boxes choose, in the order of the map: the charge transfer, the stacked
// columns, the chart's term (the first checked of Tot, Ees, Eex, Ect+mix, Edisp, Gsol, Ebs,
// Erc; with "PIE from FMO3" and followFmo3, its FMO3 matrix), then the map's four quantities.
// Ebs is its own box (CheckBox17) whenever its matrix has data, Erc is CheckBox19.
MapQuantity ResolveMapQuantity(const PiedaChart& chart, const MapBoxes& boxes, bool followFmo3);

// The slot a levels editor of the PIEDA family writes: the map's boxes first, then the chart's
// terms; -1 when nothing is chosen (stacked columns included).
int EditedLevelSlot(const PiedaChart& chart, const MapBoxes& boxes);

// value -> level for one quantity in one mode, with the threshold band where it applies.
struct LevelClassifier {
    enum class Mode { Predefined, Relative, Distance, White } How = Mode::White;
    std::array<double, 10> Bounds{};
    double Sign = 1, Scale = 1, Maximum = 0;
    bool Band = false;
    double TH_P = 0, TH_M = 0;

    uint8_t operator()(double raw) const;
    // The value the bands and the threshold compare (v, or f in relative mode).
    double Compared(double raw) const;
};
LevelClassifier ClassifierOf(const MapQuantity& q, const FmoLevelTable& table, bool predefined, bool thresholdOn,
                             double thP, double thM);

// The level index of every cell of columns col0 .. col0 + cols - 1 by rows row0 .. row0 +
// rows - 1 (fragment numbers from 0), row by row into out (rows * cols entries). A cell whose
// pair lies outside the matrices stays silver.
struct MapSource {
    const PairMatrix* Matrix = nullptr;
    const PairMatrix* R = nullptr;  // the filter; null: every pair drawn
    const std::vector<double>* Diagonal = nullptr;
    bool Mirrored = false, AllWhite = false;
    LevelClassifier Classify;
};
MapSource SourceOf(const MapQuantity& q, const FmoResultSet& r, const LevelClassifier& c);
void FillLevelIndices(const MapSource& s, int col0, int cols, int row0, int rows, uint8_t* out);

// The legend (DrawLabelCap): the unit and the 13 boundary labels in the order Label18, 19, 20,
// 21, 22, 29, 23, 30, 24, 25, 26, 27, 28, each with its caption and whether it is shown.
struct MapLegend {
    std::string Unit;
    std::array<std::string, 13> Text;
    std::array<bool, 13> Shown{};
};
MapLegend MapLegendOf(const MapQuantity& q, const FmoLevelTable& table, bool predefined);

// The hints of the 13 level panels (Panel13, Panel1 .. Panel5, Panel11, Panel6 .. Panel10,
// Panel14), set when "Interfragment Distance" changes.
std::array<std::string, 13> LevelPanelHints(bool distance, bool predefined);

}  // namespace vexel
