#pragma once
// The levels editor of the FMO 2-D maps (TForm126, and its partition- and fluctuation-analysis
// twins) without widgets: the ten rows of sliders and edit texts, the loaders of one
// quantity's levels, the slider rule, the typed entry at Enter and "Symmetrize". The rules are
// plain functions of the rows: a correction of a slider is settled here at once, so the window
// sets the final position without running its handler again.
#include <array>
#include <string>

#include "fmo/FmoLevelTable.h"

namespace vexel {

inline constexpr int kSliderMax = 100000;

struct LevelsEditor {
    std::array<int, 10> Position{};  // ScrollBar1 .. ScrollBar10
    std::array<std::string, 10> Text = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5",
                                        "Edit6", "Edit7", "Edit8", "Edit9", "Edit10"};
    std::array<std::string, 10> RowCaption = {"Level_5",  "Level_4",  "Level_3",  "Level_2",  "Level_1",
                                              "Level_M1", "Level_M2", "Level_M3", "Level_M4", "Level_M5"};
    std::string Caption = "Total Pair Interaction";  // Label11
    bool Enabled = true;            // the sliders, edits and "Save As FMO2DMap.ini"
    bool SymmetrizeEnabled = true;  // Button2 and CheckBox1
    bool PositiveSource = true;     // CheckBox1 "with respect to positive values"
    int Repaints = 0;               // requests to repaint the family's map
};

// The positions and texts of a quantity's levels (Set<Q>LevelValues): no level changes.
void SetLevelValues(LevelsEditor& e, FmoLevelTable& t, int quantity);
void EnableAll(LevelsEditor& e, bool distanceShown);
void DisableAll(LevelsEditor& e);
// The row captions for the distance (Level_10 .. Level_1) or for the other quantities.
void SetRowCaptions(LevelsEditor& e, bool distance);

// The outcome of the slider rule for one position of one row.
struct SliderSettlement {
    int Position = 0;     // where the slider ends
    bool Accepted = false;  // the level of the row is written from it
};
// The slider rule of row 1 .. 10 at position p, the other rows where they stand; quantity is
// the FmoLevelTable slot edited (-1: none). Corrections are followed to the position that is
// accepted; when the neighbours leave no free position (or the range clamps the correction to
// where the slider already is), the slider stays where the first correction puts it and nothing
// is written.
SliderSettlement SettleSlider(const std::array<int, 10>& positions, int row, int p, int quantity);
// The level a row's position stands for (three decimals).
double LevelOfPosition(int row, int position, int quantity);

// A slider moved (by the user or by another rule) to position: the slider rule, the level and
// its text when accepted, and one repaint request. Nothing when the position is the slider's.
void MoveSlider(LevelsEditor& e, FmoLevelTable& t, int quantity, int row, int position);

// Enter in the edit box of a row. False, with nothing changed, when a text the test reads is no
// number; error (when given) then holds the conversion's message for the exception handler.
bool EnterLevel(LevelsEditor& e, FmoLevelTable& t, int quantity, int row, std::string* error = nullptr);
// The characters a level edit box takes.
bool LevelKeyAccepted(char c);

// "Symmetrize".
void Symmetrize(LevelsEditor& e, FmoLevelTable& t, int quantity);

}  // namespace vexel
