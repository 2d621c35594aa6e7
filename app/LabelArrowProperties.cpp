/*
 * Maps numbered scroll bars to fields of Settings and SessionState and converts between stored
 * values and integer bar positions. Private lookups turn a one-based bar number into a field
 * address, so reading and writing a bar share one mapping. A caller takes the copies at opening,
 * edits through the setters and hands the copies back to undo those edits. Label visibility goes
 * the same way, reduced to its first and last visible index.
 */
#include "app/LabelArrowProperties.h"

#include <algorithm>
#include <stdexcept>

#include "model/Molecule.h"
#include "model/SessionState.h"
#include "platform/Text.h"
#include "settings/Settings.h"

namespace vexel {

namespace {

// Bars count from 1, so with a count of 7 both 0 and 8 throw. The lookups below rely on this check
// having run.
void CheckBar(int bar, int count) {
    if (bar < 1 || bar > count) throw std::out_of_range("no scroll bar " + IntToStr(bar));
}

// Const or not, as the settings are.
template <class S>
auto LabelSetting(S& s, int bar) -> decltype(&s.LB_Red) {
    // The pointer type follows the constness of S, so one table serves both LabelBarValue and
    // SetLabelBar. Its order is the bar order.
    decltype(&s.LB_Red) const fields[kLabelBarCount] = {&s.LB_Red, &s.LB_Green, &s.LB_Blue, &s.LB_dX,
                                            &s.LB_dY,  &s.LB_dZ,    &s.LB_Size};
    CheckBar(bar, kLabelBarCount);
    return fields[bar - 1];
}

// Colour component of an arrow bar, or null for the dimensions and the factor.
template <class S>
auto ArrowColour(S& s, int bar) -> decltype(&s.Arrow_Color[0]) {
    // Bar 4 sits between the two colours, so bars 1 to 3 and bars 5 to 7 both map to components 0
    // to 2.
    switch (bar) {
        case 1: return &s.Arrow_Color[0];
        case 2: return &s.Arrow_Color[1];
        case 3: return &s.Arrow_Color[2];
        case 5: return &s.ArrowHead_Color[0];
        case 6: return &s.ArrowHead_Color[1];
        case 7: return &s.ArrowHead_Color[2];
        default: return nullptr;
    }
}

// Callers try ArrowColour first and dereference this result without a test. That holds because 4,
// 8 and 9 are what remains of 1 to 10 once the colour bars and bar 10 are taken out.
template <class S>
auto ArrowDimension(S& s, int bar) -> decltype(&s.Arrow_Rad) {
    switch (bar) {
        case 4: return &s.Arrow_Rad;
        case 8: return &s.ArrowHead_Rad;
        case 9: return &s.ArrowHead_Len;
        default: return nullptr;
    }
}

}  // namespace

int BarPosition(double value, double factor, BarRange range) {
    const double scaled = value * factor;
    // The negated test is true for NaN; a plain "less than" would let it through to Round.
    if (!(scaled >= range.Min)) return range.Min;  // also NaN
    if (scaled > range.Max) return range.Max;
    return int(std::clamp<int64_t>(Round(scaled), range.Min, range.Max));
}

// ---- Label Properties ----

BarRange LabelBarRange(int bar) {
    CheckBar(bar, kLabelBarCount);
    // The offsets can be negative: positions -100 to 100 stand for -1 to 1.
    return (bar >= 4 && bar <= 6) ? BarRange{-100, 100} : BarRange{0, 100};
}

double LabelBarValue(const Settings& s, int bar) { return *LabelSetting(s, bar); }

void SetLabelBar(Settings& s, int bar, int position) { *LabelSetting(s, bar) = position / 100.0; }

std::string LabelBarText(int bar, int position) {
    CheckBar(bar, kLabelBarCount);
    return bar <= 3 ? IntToStr(position) : FloatToStr(position / 100.0);
}

int FirstVisibleLabel(const std::vector<bool>& visible, int atomCount) {
    // The shorter of the two lengths bounds the loop, and a negative atom count gives an empty
    // loop and so -1.
    const int n = std::min<int>(atomCount, int(visible.size()));
    for (int i = 0; i < n; ++i)
        if (visible[i]) return i;
    return -1;
}

int LastVisibleLabel(const std::vector<bool>& visible, int atomCount) {
    const int n = std::min<int>(atomCount, int(visible.size()));
    for (int i = n - 1; i >= 0; --i)
        if (visible[i]) return i;
    return -1;
}

// Replaces the old run instead of adding to it. With 5 atoms, a = 4 and b = 2, indexes 1 to 3
// become visible and 0 and 4 are cleared. Flags at or past atomCount keep their state.
void SetLabelRange(std::vector<bool>& visible, int atomCount, int a, int b) {
    const int low = std::min(a, b), high = std::max(a, b);
    const int n = std::min<int>(std::max(atomCount, 0), int(visible.size()));
    for (int i = 0; i < n; ++i) visible[i] = low <= i + 1 && i + 1 <= high;
}

void ApplyLabelRangeTexts(Molecule& m, const std::string& fromText, const std::string& toText) {
    const int a = StrToInt(fromText);
    const int b = StrToInt(toText);
    SetLabelRange(m.AtomLabelVisible, m.MaxAtmNum, a, b);
}

LabelPropertiesCopies TakeLabelCopies(const Settings& s, const Molecule& m) {
    LabelPropertiesCopies c;
    c.tmpLB_Red = s.LB_Red;
    c.tmpLB_Green = s.LB_Green;
    c.tmpLB_Blue = s.LB_Blue;
    c.tmpLB_dX = s.LB_dX;
    c.tmpLB_dY = s.LB_dY;
    c.tmpLB_dZ = s.LB_dZ;
    c.tmpLB_Size = s.LB_Size;
    c.tmpL = FirstVisibleLabel(m.AtomLabelVisible, m.MaxAtmNum);
    c.tmpH = LastVisibleLabel(m.AtomLabelVisible, m.MaxAtmNum);
    return c;
}

void RestoreLabelCopies(Settings& s, Molecule& m, const LabelPropertiesCopies& c) {
    s.LB_Red = c.tmpLB_Red;
    s.LB_Green = c.tmpLB_Green;
    s.LB_Blue = c.tmpLB_Blue;
    s.LB_dX = c.tmpLB_dX;
    s.LB_dY = c.tmpLB_dY;
    s.LB_dZ = c.tmpLB_dZ;
    s.LB_Size = c.tmpLB_Size;
    // The model may have changed size since the copies were taken, so the bound comes from the
    // current one.
    const int n = std::min<int>(std::max(m.MaxAtmNum, 0), int(m.AtomLabelVisible.size()));
    const bool any = c.tmpL >= 0 && c.tmpH >= 0;
    for (int i = 0; i < n; ++i) m.AtomLabelVisible[i] = any && c.tmpL <= i && i <= c.tmpH;
}

// ---- Arrow Properties ----

BarRange ArrowBarRange(int bar) {
    CheckBar(bar, kArrowBarCount);
    // Starting at 1 keeps the bar from setting a magnifying factor of 0.
    if (bar == 10) return {1, 100};
    if (bar == 4 || bar == 8 || bar == 9) return {0, 300};
    return {0, 100};
}

double ArrowBarFactor(int bar) {
    CheckBar(bar, kArrowBarCount);
    return bar == 10 ? 1 : 100;
}

double ArrowBarValue(const Settings& s, const SessionState& session, int bar) {
    CheckBar(bar, kArrowBarCount);
    if (bar == 10) return session.DipoleMagnifyingFactor;
    // Bar 10 has to be dealt with before this point, since both lookups return null for it.
    if (const float* c = ArrowColour(s, bar)) return *c;
    return *ArrowDimension(s, bar);
}

void SetArrowBar(Settings& s, SessionState& session, int bar, int position) {
    CheckBar(bar, kArrowBarCount);
    if (bar == 10) {
        session.DipoleMagnifyingFactor = position;
    } else if (float* c = ArrowColour(s, bar)) {
        *c = float(position / 100.0);
    } else {
        *ArrowDimension(s, bar) = position / 100.0;
    }
}

std::string ArrowBarText(int bar, int position) {
    CheckBar(bar, kArrowBarCount);
    return bar == 10 ? IntToStr(position) : FloatToStr(position / 100.0);
}

ArrowPropertiesCopies TakeArrowCopies(const Settings& s, const SessionState& session) {
    ArrowPropertiesCopies c;
    c.SavedArrow_Color = s.Arrow_Color;
    c.SavedArrow_Rad = s.Arrow_Rad;
    c.SavedArrowHead_Color = s.ArrowHead_Color;
    c.SavedArrowHead_Rad = s.ArrowHead_Rad;
    c.SavedArrowHead_Len = s.ArrowHead_Len;
    c.SavedDipoleMagnifyingFactor = session.DipoleMagnifyingFactor;
    return c;
}

// The colours go back as whole RGBA values, including the fourth component, which no bar edits.
void RestoreArrowCopies(Settings& s, SessionState& session, const ArrowPropertiesCopies& c) {
    s.Arrow_Color = c.SavedArrow_Color;
    s.Arrow_Rad = c.SavedArrow_Rad;
    s.ArrowHead_Color = c.SavedArrowHead_Color;
    s.ArrowHead_Rad = c.SavedArrowHead_Rad;
    s.ArrowHead_Len = c.SavedArrowHead_Len;
    session.DipoleMagnifyingFactor = c.SavedDipoleMagnifyingFactor;
}

}  // namespace vexel
