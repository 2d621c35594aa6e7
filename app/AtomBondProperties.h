#pragma once
// The rules behind the Atom Properties and Bond Properties dialogs: what a scroll bar position
// stands for, the copies "Cancel" puts back, and what the buttons change. The windows only move
// widgets and call these.
#include <array>
#include <string>
#include <string_view>

#include "app/ViewState.h"
#include "settings/AtomProperties.h"
#include "settings/Settings.h"

namespace vexel {

struct Workspace;

// ---- Scroll bars as value editors ----

// A bar from Min to Max whose position p stands for the value p / PerUnit.
struct ScaledBar {
    int Min = 0;
    int Max = 100;
    double PerUnit = 100;
};

// The position that shows a value: value x PerUnit rounded to the nearest integer (ties to
// even), kept inside the bar's range. A value that is not a number shows at Min.
int ScaledBarPosition(double value, const ScaledBar& bar);
// The value a position stands for.
double ScaledBarValue(int position, const ScaledBar& bar);
// The box text of a position: its value in the general number form ("0.41", "1", "90").
std::string ScaledBarText(int position, const ScaledBar& bar);
// The box text of a setting shown from code: its own value, not the bar's rounding of it, so a
// value the bar cannot hold (0.937, 4.5) reads as it is. A 32-bit colour component takes its
// shortest form ("0.41" rather than "0.409999996423721").
std::string ShownValueText(double value);
std::string ShownValueText(float value);

// ---- Atom Properties ----

// The four bars: ScrollBar1 to ScrollBar3 red, green, blue, ScrollBar4 the ball radius.
enum class AtomValue { Red, Green, Blue, Ball };
inline constexpr std::array<AtomValue, 4> kAtomValues = {AtomValue::Red, AtomValue::Green, AtomValue::Blue,
                                                         AtomValue::Ball};
inline constexpr ScaledBar kAtomBar{0, 100, 100};

// The entry of the element table whose symbol is exactly the text (letter case counts); -1 when
// the text names none of the 88.
int AtomPropEntryOfSymbol(std::string_view text);

double AtomPropValue(const AtomPropertyTable& table, int entry, AtomValue which);
std::string AtomPropValueText(const AtomPropertyTable& table, int entry, AtomValue which);
// A bar the user moved: its value goes into the entry (a colour narrowed to 32 bits). Nothing
// is written for entry -1; returns whether something was.
bool SetAtomPropValue(AtomPropertyTable& table, int entry, AtomValue which, int position);

// The colours and ball radii of all 88 elements at the opening of the dialog.
struct AtomPropertiesCopies {
    std::array<RGBA, kElementEntries> Color{};
    std::array<double, kElementEntries> Ball{};
};
AtomPropertiesCopies TakeAtomPropertiesCopies(const AtomPropertyTable& table);
void RestoreBallRadii(AtomPropertyTable& table, const AtomPropertiesCopies& saved);
void RestoreColors(AtomPropertyTable& table, const AtomPropertiesCopies& saved);

// "Load Default Atom Properties": colours (all four components) and ball radii to the built-in
// defaults; the space-filling radii stay.
void LoadDefaultAtomProperties(AtomPropertyTable& table);

// The table's ball radii onto the atoms, then the sphere radii and subdivision of the display
// model in use: ball radii in ball and stick, space-filling radii in CPK, 0.95 x BondRadius in
// the stick models; the wire model draws no spheres and keeps its radii.
void ApplyAtomRadii(Workspace& ws);

// ---- Bond Properties ----

// The edited values in the order the dialog shows them at opening; the line width last.
enum class BondValue {
    BondRed, BondGreen, BondBlue, BondRadius, BondCriterion, BondLimit, HX_Max,
    HBondRed, HBondGreen, HBondBlue, H_BondCriterion, H_BondAngleCriterion, HBondLineWidth
};

struct BondBar {
    BondValue Value;
    int ScrollBar;  // the dialog's ScrollBar<n>, whose box is Edit<n>
    ScaledBar Map;
    bool Redraws;   // the setting shows in the main view at once
};
extern const std::array<BondBar, 13> kBondBars;
const BondBar& BondBarOf(BondValue value);

double BondPropValue(const Settings& s, const ViewState& v, BondValue value);
std::string BondPropValueText(const Settings& s, const ViewState& v, BondValue value);
// A bar the user moved: the setting takes the position's value (the alpha of a colour stays).
void SetBondPropValue(Settings& s, ViewState& v, BondValue value, int position);

// The copies "Cancel" restores; the line style and width have none.
struct BondPropertiesCopies {
    RGBA Bond_Color{};
    double BondRadius = 0, BondCriterion = 0, BondLimit = 0, HX_Max = 0;
    RGBA H_Bond_Color{};
    double H_BondCriterion = 0, H_BondAngleCriterion = 0;
};
BondPropertiesCopies TakeBondPropertiesCopies(const Settings& s);
void RestoreBondPropertiesCopies(Settings& s, const BondPropertiesCopies& saved);

// "Apply" before the dialog closes: in the plain stick model and the stick model with a dotted
// surface the spheres take 0.95 x BondRadius; while hydrogen bonds are shown the hydrogen-bond
// table is found again with the current criteria and the view redrawn.
void ApplyBondProperties(Workspace& ws);

// ---- The menu items that open the dialogs ----

// Enables or disables an item, in the item model and in its mirror, so the next step keeps it.
void SetDialogItemEnabled(Workspace& ws, std::string_view item, bool enabled);

// Redraws the main view and the open side windows.
void RedrawMainView(Workspace& ws);

}  // namespace vexel
