#pragma once
// The six parameters of the Lissajous motion as the "3D Lissajous Curve Parameters" window
// shows them: each on a scroll bar (value times a fixed scale) with the bar's value in a box
// beside it, applied from the boxes, saved to "Lissajous.ini", and the motion's state changes of
// the window's buttons. No window code here.
#include <array>
#include <string>

#include "app/ViewState.h"

namespace vexel {

class TIniFile;

// The bars in the window's order: ScrollBar1, ScrollBar2, ScrollBar3 (frequencies w1, w2, w3),
// ScrollBar5, ScrollBar6 (phases p2, p3), ScrollBar7 (time step s).
constexpr int kLissajousBarCount = 6;

struct LissajousBar {
    int Min, Max;
    int LargeStep;
    int Scale;  // value = position / Scale
};

constexpr std::array<LissajousBar, kLissajousBarCount> kLissajousBars = {{
    {1, 100, 10, 10},
    {1, 100, 10, 10},
    {1, 100, 10, 10},
    {0, 200, 10, 100},
    {0, 200, 10, 100},
    {1, 100, 10, 1000},
}};

// The positions of "Default Setting": 1, 1.3, 1.7, 0, 0.25, 0.015.
constexpr std::array<int, kLissajousBarCount> kLissajousDefaultPositions = {10, 13, 17, 0, 25, 15};

using LissajousValues = std::array<double, kLissajousBarCount>;
using LissajousPositions = std::array<int, kLissajousBarCount>;
using LissajousTexts = std::array<std::string, kLissajousBarCount>;

// The parameters in bar order (w1, w2, w3, p2, p3, s).
LissajousValues CurrentLissajousValues(const ViewState& v);

// A bar's position for a value: Round(value x scale), ties to even, held within the bar's
// range (a value beyond it puts the bar at its end; a NaN at its lower end).
int LissajousBarPosition(int bar, double value);
LissajousPositions LissajousBarPositions(const LissajousValues& values);

// What a bar's box shows: position / scale in the default number-to-text form.
std::string LissajousBoxText(int bar, int position);

// "Apply New Parameters": the six box texts, in bar order, each converted ("." as decimal
// separator) and stored at once. A text that is not a number throws EConvertError there; the
// parameters before it keep their new values.
void ApplyLissajousBoxes(ViewState& v, const LissajousTexts& boxes);

// "Save Setting": the applied parameters (not the boxes) to "Lissajous.ini", [Freq] w1 w2 w3,
// [Phase] p2 p3, [TimeStep] s.
void SaveLissajousParameters(const ViewState& v, TIniFile& lissajousIni);

// "Halt" / "Run": switches LissajousMode and returns the button's new caption. Spinning and
// the curve time stay, so "Run" goes on where "Halt" stopped.
std::string ToggleLissajousHalt(ViewState& v);

// Every close of the window: the motion ends, the curve starts again from 0 next time and the
// two menu items are enabled again. The view keeps its last orientation.
void EndLissajousMotion(ViewState& v, double& lissajousTime);

}  // namespace vexel
