/*
 * Moves six motion parameters between ViewState, bar positions, box texts and an ini file, using
 * one zero-based bar order. Parameter holds that order for writing and CurrentLissajousValues for
 * reading, so both must stay in step with kLissajousBars. Applying reads the box texts, while
 * saving reads the values already stored in ViewState.
 */
#include "app/LissajousParameters.h"

#include <cmath>

#include "platform/IniFile.h"
#include "platform/Text.h"

namespace vexel {

namespace {

double* Parameter(ViewState& v, int bar) {
    double* fields[kLissajousBarCount] = {&v.Lissajous_w1, &v.Lissajous_w2, &v.Lissajous_w3,
                                          &v.Lissajous_p2, &v.Lissajous_p3, &v.Lissajous_s};
    // No range check here: the caller's loop keeps bar within 0 to 5.
    return fields[bar];
}

}  // namespace

LissajousValues CurrentLissajousValues(const ViewState& v) {
    return {v.Lissajous_w1, v.Lissajous_w2, v.Lissajous_w3, v.Lissajous_p2, v.Lissajous_p3, v.Lissajous_s};
}

int LissajousBarPosition(int bar, double value) {
    const LissajousBar& b = kLissajousBars.at(bar);
    const double scaled = value * b.Scale;
    // Held in double first, so a huge value never reaches the integer conversion.
    if (std::isnan(scaled) || scaled <= b.Min) return b.Min;
    // Bar 3 has scale 100 and maximum 200, so 0.25 gives position 25, while 3.0 scales to 300 and
    // is held at 200.
    if (scaled >= b.Max) return b.Max;
    return static_cast<int>(Round(scaled));
}

LissajousPositions LissajousBarPositions(const LissajousValues& values) {
    LissajousPositions p{};
    for (int i = 0; i < kLissajousBarCount; ++i) p[i] = LissajousBarPosition(i, values[i]);
    return p;
}

std::string LissajousBoxText(int bar, int position) {
    // The cast prevents integer division: position 13 at scale 10 gives 1.3, not 1.
    return FloatToStr(static_cast<double>(position) / kLissajousBars.at(bar).Scale);
}

void ApplyLissajousBoxes(ViewState& v, const LissajousTexts& boxes) {
    for (int i = 0; i < kLissajousBarCount; ++i) *Parameter(v, i) = StrToFloat(boxes[i]);
}

void SaveLissajousParameters(const ViewState& v, TIniFile& ini) {
    ini.WriteFloat("Freq", "w1", v.Lissajous_w1);
    ini.WriteFloat("Freq", "w2", v.Lissajous_w2);
    ini.WriteFloat("Freq", "w3", v.Lissajous_w3);
    ini.WriteFloat("Phase", "p2", v.Lissajous_p2);
    ini.WriteFloat("Phase", "p3", v.Lissajous_p3);
    ini.WriteFloat("TimeStep", "s", v.Lissajous_s);
}

std::string ToggleLissajousHalt(ViewState& v) {
    v.LissajousMode = !v.LissajousMode;
    return v.LissajousMode ? "Halt" : "Run";
}

void EndLissajousMotion(ViewState& v, double& lissajousTime) {
    lissajousTime = 0;
    v.Spinning = false;
    v.ViewAlong3DLissajousCurve1.Enabled = true;
    v.SpinAbout1.Enabled = true;
    v.LissajousMode = false;
}

}  // namespace vexel
