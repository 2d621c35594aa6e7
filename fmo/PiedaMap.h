#pragma once
// The PIEDA 2-D map (TForm118) and its partially extracted map (TForm127) without widgets: the
// state of their controls and the rules of their handlers. The windows mirror the state; the
// pictures come from MapLevels through one cell renderer.
#include <array>
#include <cstdint>
#include <string>

#include "fmo/FmoChartColors.h"
#include "fmo/LevelsEditor.h"
#include "fmo/MapLevels.h"
#include "fmo/PiedaChart.h"

namespace vexel {

class Prompts;

struct PiedaMap {
    // ---- Fields of the window ----
    int FromF = 0, ToF = 0, ps = 4, pw = 3, CW = 4, cur_x = 0, cur_y = 0;
    bool PaintBox_Clicked = false;
    double TH_P = 0, TH_M = 0;
    int rf_R = 154, rf_G = 154, rf_B = 154;

    // ---- Controls ----
    MapBoxes Boxes;                      // CheckBox2 .. CheckBox5, CheckBox7
    bool CrossedCursor = true;           // CheckBox1
    bool SetThreshold = false;           // CheckBox6
    bool ShowExtracted = false;          // CheckBox8
    bool ColoredModel = false;           // CheckBox9
    bool ColoredModelEnabled = true;
    int Magnification = 5;               // ScrollBar1 (Edit1)
    int ScaleIndex = 1;                  // ComboBox1, "1/10"
    int ThresholdP = 0, ThresholdM = 0;  // ScrollBar2, ScrollBar3
    std::array<int, 3> Reference{60, 60, 60};  // ScrollBar4 .. ScrollBar6
    int Alpha = 10;                      // ScrollBar7
    std::string ColumnText = "1", RowText = "1";       // Edit2, Edit3
    std::string DeltaQText, EEEText, dDVText;          // Edit4, Edit5, Edit6
    std::string Label3 = "Interfragment Distance = 0";
    std::string ModeCaption = "colored by predefined levels";  // Label10
    std::array<std::string, 13> PanelHint = LevelPanelHints(false, false);
    std::string Panel12Hint = "Fragment pair, where interfragment distance is 0.";
    bool OverUnderShown = true;          // Panel13, Panel14

    int Count() const { return ToF - FromF + 1; }
};

// FormCreate: the pitch 4 (while the slider shows 5), the range of the chart, the stored
// reference colour in the sliders.
void PiedaMapCreate(PiedaMap& m, const PiedaChart& c, const FmoChartColors& colors);
// The range of the chart, copied at every paint; the map's side follows.
void FollowChartRange(PiedaMap& m, const PiedaChart& c);

// The 0-based fragment typed into "Column : " or "Row : ", clamped into the result set's
// fragments; -1 for a text that is no number or without fragments.
int TypedFragment(const std::string& text, int fragments);

void SetMapMagnification(PiedaMap& m, int position);
// A click at (x, y): the pair under it picked on the map and on the chart. False when the
// point lies outside the map in either direction (only the box of the other coordinate, if it
// fell inside, is written then).
bool PickPair(PiedaMap& m, PiedaChart& c, int x, int y);
// The chart's sliders moved (reference fragment, cursor box): the map's row or column follows.
void FollowChartSliders(PiedaMap& m, const PiedaChart& c);
// One of the map's quantity boxes (2 .. 5) checked or cleared, with its cascade: the chart's
// charge transfer and the other boxes cleared, the value boxes, hints and panels.
void SetMapBox(PiedaMap& m, PiedaChart& c, int box, bool checked);
// A term of the chart became checked: the map's four boxes are cleared.
void ChartTermChecked(PiedaMap& m, PiedaChart& c);
void SetPredefinedLevels(PiedaMap& m, bool checked);
void SetThresholdScale(PiedaMap& m, int index);
void SetMapThresholdP(PiedaMap& m, int position);
void SetMapThresholdM(PiedaMap& m, int position);
std::string MapThresholdPText(const PiedaMap& m);  // Edit7
std::string MapThresholdMText(const PiedaMap& m);  // Edit8

// The quantity the map draws now (with the chart's "PIE from FMO3").
MapQuantity MapQuantityOf(const PiedaMap& m, const PiedaChart& c);
LevelClassifier MapClassifier(const PiedaMap& m, const MapQuantity& q, const FmoLevelTable& t);

// The levels editor of the family follows the quantity chosen: its caption, its enabled state,
// its row captions and, when the slot changed since the last call (lastSlot), the levels of the
// new slot. Returns the slot now edited (-1: none).
int EditorFollowsChoice(LevelsEditor& e, FmoLevelTable& t, const PiedaMap& m, const PiedaChart& c, int lastSlot);

// ---- The partially extracted map ----
struct ExtractedMap {
    int FromF_x = 0, ToF_x = 0, FromF_y = 0, ToF_y = 0, ps = 4, pw = 3, CW_x = 4, CW_y = 4;
    int Magnification = 5;  // ScrollBar1 (Edit1)
    std::array<std::string, 4> RangeText = {"1", "1", "1", "1"};  // ComboBox1 .. ComboBox4
    bool Png = true;        // RadioGroup1
};
void ExtractedMapCreate(ExtractedMap& e, int fragments);
// A range box (1: first column, 2: last column, 3: first row, 4: last row) given a text. A
// number outside the fragments is taken as the nearest one; the first and last are corrected
// when they cross (never below 1 or above the count). False, with nothing changed, for a text
// that is no number.
bool SetExtractedRange(ExtractedMap& e, int fragments, int box, const std::string& text);
void SetExtractedMagnification(ExtractedMap& e, int position);
// The quantity of the extracted map: the map's choice, always from the FMO2 matrices.
MapQuantity ExtractedQuantityOf(const PiedaMap& m, const PiedaChart& c);
// The proposed picture name (the output's name, "_C", the columns, "_R", the rows), and a chosen
// name with the extension of the format unless it has it.
std::string ProposedPictureName(const std::string& pieda, const ExtractedMap& e);
std::string WithPictureExtension(const std::string& name, bool png);
// "Save As": the shared save dialog with the proposed name, the format's filter and title, the
// extension of the format, and the overwrite question. The path to write, empty when the user
// cancelled or said No.
std::string AskExtractedPicturePath(const std::string& pieda, const ExtractedMap& e, Prompts& prompts);
// Whether a picture of w x h pixels (4 bytes each) can be held; otherwise the message to show.
bool PictureFits(int64_t w, int64_t h, std::string& message);

}  // namespace vexel
