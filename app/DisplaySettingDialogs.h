#pragma once
// The rules of the display setting dialogs (background, spinning rate, graphics quality, mouse
// picking, molecular surface, orbital and isosurface colours, OpenGL lights): how a value sits
// on a scroll bar, what a bar's move writes, the copies "Cancel" puts back and the INI write.
// The windows only move bars and call these.
#include <array>
#include <string>

#include "settings/Settings.h"

namespace vexel {

class TIniFile;
struct MainWindowGlobals;
struct ViewState;

// ---- Scroll bars as value editors: value = position / divisor ----

// The position that shows a value: value x divisor rounded to the nearest integer, ties to even,
// kept inside [min, max]. A NaN goes to min.
int BarPositionFor(double value, double divisor, int min, int max);
inline double BarValue(int position, double divisor) { return position / divisor; }

// ---- Background Color ----

struct BackgroundCopies {
    double tmpBG_Red = 0, tmpBG_Green = 0, tmpBG_Blue = 0;
};
BackgroundCopies TakeBackgroundCopies(const Settings& s);
void RestoreBackground(Settings& s, const BackgroundCopies& c);

struct BackgroundPreset {
    double Red, Green, Blue;        // the colour the panel sets
    int SwatchR, SwatchG, SwatchB;  // the colour painted on the panel (8 bits)
};
// Panel1 to Panel6.
extern const std::array<BackgroundPreset, 6> kBackgroundPresets;
void ApplyBackgroundPreset(Settings& s, int panelIndex);  // 0 for Panel1

// ---- Spinning Rate ----

constexpr int kSpinRateBarMin = 0, kSpinRateBarMax = 500;

// ---- Graphics Quality ----

constexpr int kDivisionBarMin = 4, kDivisionBarMax = 100;
constexpr int kDivBSDesignPosition = 4, kDivCPKDesignPosition = 32;

// Every subdivision the dialog can change: "Cancel" puts back exactly what was set at opening,
// also when slices and stacks differed or lay outside the bars' range.
struct GraphicsQualityCopies {
    int tmpDivBS = 0, tmpVDivBS = 0, tmpDivCPK = 0, tmpVDivCPK = 0;
};
GraphicsQualityCopies TakeGraphicsQualityCopies(const Settings& s);

// A move of ScrollBar1 (cpkBar false) or ScrollBar2 (true) while the CPK model is or is not
// checked. Returns false when the bar is not the active one and nothing changed.
bool GraphicsQualityBarChange(Settings& s, bool cpkChecked, bool cpkBar, int position);
// The subdivision in use follows the pair of the current model.
void SetSphereDivisionForModel(Settings& s, bool cpkChecked);
void RestoreGraphicsQuality(Settings& s, const GraphicsQualityCopies& c, bool cpkChecked);

// ---- Mouse Picking Sensitivity ----

constexpr int kPickBarMin = 1, kPickBarMax = 150, kPickBarDesignPosition = 100;
// "Apply and Save to Vexel.ini": [OpenGL] MousePickSize, written at once.
void SaveMousePickSize(const Settings& s, TIniFile& settingsIni);

// ---- Molecular Surface Properties ----

struct DotSurfaceCopies {
    RGBA SavedDot_Color{};
    double SavedDot_Ball = 0;
    double SavedDotPointSize = 0;
};
DotSurfaceCopies TakeDotSurfaceCopies(const Settings& s, const MainWindowGlobals& g);
void RestoreDotSurface(Settings& s, MainWindowGlobals& g, const DotSurfaceCopies& c);

// ---- Molecular Orbital Properties ----

struct MOCopies {
    RGBA SavedPPhase_Color{}, SavedNPhase_Color{};
    double SavedMODotSize = 0;
};
MOCopies TakeMOCopies(const Settings& s);
void RestoreMO(Settings& s, const MOCopies& c);

// ---- Isosurface Properties ----

// ElDensColor, P_ElPotColor, N_ElPotColor in this order.
using IsoSurfaceCopies = std::array<RGBA, 3>;
IsoSurfaceCopies TakeIsoSurfaceCopies(const Settings& s);
void RestoreIsoSurface(Settings& s, const IsoSurfaceCopies& c);
// The colour that radio button n (0 to 2) chooses.
RGBA& IsoSurfaceColor(Settings& s, int which);

// ---- OpenGL Lights ----

// What a light bar's move sends to OpenGL.
enum class LightProperty { Position, Specular, Ambient, Diffuse, Attenuation, Shininess, FieldOfView, EyeDistance };

// One bar of the OpenGL Lights dialog.
struct LightBar {
    int Bar;             // ScrollBar<Bar>, also Edit<Bar>
    int Min, Max;        // range
    int Design;          // design position
    int LargeStep;
    double Divisor;      // value = position / Divisor
    LightProperty Property;
    int Light;           // 0 to 4: the light the property belongs to
    int Component;       // 0 to 3 within the record
    bool IntegerBox;     // the box shows the position as an integer (shininess)
};

// The forty bars in the order the dialog fills them: light 0 x, y, z, w to light 4, shininess,
// specular, ambient, diffuse, attenuations of lights 0 to 4, field of view, eye distance.
extern const std::array<LightBar, 40> kLightBars;
const LightBar* FindLightBar(int bar);

// The setting a bar edits, as a double (the single-precision ones widened).
double LightBarSetting(const Settings& s, const ViewState& v, const LightBar& b);
// The text the bar's box shows for a value.
std::string LightBarBoxText(const LightBar& b, double value);
// A bar's change: writes the box's value into the setting and into its light record. Returns the
// box text.
std::string LightBarChange(Settings& s, ViewState& v, const LightBar& b, int position);
// The w bar of a light decides whether its attenuation controls are enabled.
inline bool AttenuationEnabled(float w) { return w != 0; }

// The "Cancel" copies, double precision except the shininess.
struct LightsCopies {
    std::array<double, 20> tmpPosition{};  // tmpL0x .. tmpL4w
    std::array<double, 4> tmpL0S{}, tmpL0A{}, tmpL0D{};
    std::array<double, 5> tmpCA{};         // tmpL0CA .. tmpL4CA
    double tmpFovy = 0, tmpEyeZ0 = 0;
    int tmpSHININESS = 0;
};
LightsCopies TakeLightsCopies(const Settings& s, const ViewState& v);
// Restores every setting and rebuilds the records L0Position..L4Position, L0Specular, L0Ambient,
// L0Diffuse from them.
void RestoreLights(Settings& s, ViewState& v, const LightsCopies& c);

}  // namespace vexel
