#pragma once
// The rules of the Label Properties and Arrow Properties dialogs: which setting each scroll bar
// edits, the bar position a value is shown at, the box texts, the label range and the copies
// that "Cancel" writes back. The dialogs read their controls and call these.
#include <string>
#include <vector>

#include "settings/AtomProperties.h"

namespace vexel {

struct Settings;
struct SessionState;
struct Molecule;

// A bar's range.
struct BarRange {
    int Min = 0, Max = 100;
};

// The position that shows value on a bar of factor f: value x f rounded (ties to even), kept
// inside the bar's range as a scroll bar keeps it.
int BarPosition(double value, double factor, BarRange range);

// ---- Label Properties (bars 1 to 7: red, green, blue, dX, dY, dZ, size) ----

constexpr int kLabelBarCount = 7;
BarRange LabelBarRange(int bar);
double LabelBarValue(const Settings& s, int bar);
// The bar's change rule: the setting := position / 100.
void SetLabelBar(Settings& s, int bar, int position);
// The text of the bar's box: the colour bars show the position, the others the value.
std::string LabelBarText(int bar, int position);

// The first and the last 0-based atom index whose label is visible, -1 when none is.
int FirstVisibleLabel(const std::vector<bool>& visible, int atomCount);
int LastVisibleLabel(const std::vector<bool>& visible, int atomCount);

// Every atom whose number i + 1 lies between a and b (in either order) gets a visible label,
// all others none; numbers outside the model simply cut the run.
void SetLabelRange(std::vector<bool>& visible, int atomCount, int a, int b);
// The combo boxes' change rule from their texts. A text that is not an integer throws
// EConvertError before anything is changed.
void ApplyLabelRangeTexts(Molecule& m, const std::string& fromText, const std::string& toText);

struct LabelPropertiesCopies {
    double tmpLB_Red = 0, tmpLB_Green = 0, tmpLB_Blue = 0;
    double tmpLB_dX = 0, tmpLB_dY = 0, tmpLB_dZ = 0, tmpLB_Size = 0;
    int tmpL = -1, tmpH = -1;  // first and last visible label at opening, -1 when none
};
LabelPropertiesCopies TakeLabelCopies(const Settings& s, const Molecule& m);
// "Cancel": the seven values and the label range of the opening time; indexes beyond the
// current model are skipped, and with no visible label at opening none is visible.
void RestoreLabelCopies(Settings& s, Molecule& m, const LabelPropertiesCopies& c);

// ---- Arrow Properties (bars 1 to 9: shaft red, green, blue, radius, head red, green, blue,
// base radius, length; bar 10 the dipole magnifying factor) ----

constexpr int kArrowBarCount = 10;
BarRange ArrowBarRange(int bar);
// The setting a bar edits, and the bar's factor (100, or 1 for the magnifying factor).
double ArrowBarValue(const Settings& s, const SessionState& session, int bar);
double ArrowBarFactor(int bar);
void SetArrowBar(Settings& s, SessionState& session, int bar, int position);
std::string ArrowBarText(int bar, int position);

struct ArrowPropertiesCopies {
    RGBA SavedArrow_Color{0, 0, 0, 0};
    double SavedArrow_Rad = 0;
    RGBA SavedArrowHead_Color{0, 0, 0, 0};
    double SavedArrowHead_Rad = 0, SavedArrowHead_Len = 0;
    int SavedDipoleMagnifyingFactor = 1;
};
ArrowPropertiesCopies TakeArrowCopies(const Settings& s, const SessionState& session);
void RestoreArrowCopies(Settings& s, SessionState& session, const ArrowPropertiesCopies& c);

}  // namespace vexel
