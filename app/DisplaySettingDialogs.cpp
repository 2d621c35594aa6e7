/*
 * Holds the value rules behind the dialogs for background, sphere quality, picking, surfaces,
 * orbitals and lights. Edits go straight into the live settings, so a dialog takes its copies
 * before the first change and hands them to the matching Restore function to undo. The lights are
 * driven by a table: each row of kLightBars names a property, light and component, which
 * FloatMember and RecordOf translate into the members to write. Positions and colours of lights
 * are stored twice, as single floats and as RGBA records, and both must hold the same numbers.
 */
#include "app/DisplaySettingDialogs.h"

#include <cmath>

#include "app/MainWindowGlobals.h"
#include "app/ViewState.h"
#include "platform/IniFile.h"
#include "platform/Text.h"

namespace vexel {

int BarPositionFor(double value, double divisor, int min, int max) {
    const double scaled = value * divisor;
    // Both range tests below are false for a NaN, which would then reach Round.
    if (std::isnan(scaled)) return min;
    // Clamp before converting, so a huge value from a hand-edited file cannot overflow.
    if (scaled <= min) return min;
    // With divisor 10 and a range of 0 to 10, 0.7 shows at 7, while 3 scales to 30 and shows at
    // 10.
    if (scaled >= max) return max;
    const int64_t p = Round(scaled);
    // A value strictly between two whole limits cannot round past them, so this second check is a
    // backstop.
    return p < min ? min : p > max ? max : int(p);
}

// ---------------------------------------------------------------- Background Color

BackgroundCopies TakeBackgroundCopies(const Settings& s) { return {s.BG_Red, s.BG_Green, s.BG_Blue}; }

void RestoreBackground(Settings& s, const BackgroundCopies& c) {
    s.BG_Red = c.tmpBG_Red;
    s.BG_Green = c.tmpBG_Green;
    s.BG_Blue = c.tmpBG_Blue;
}

// Panels 3 and 4 are painted in colours other than the ones they set: they are swatches only.
const std::array<BackgroundPreset, 6> kBackgroundPresets = {{
    {0, 0, 0, 0, 0, 0},
    {0, 0.38, 0.8, 0, 97, 204},
    {0.4, 0.5, 0.5, 130, 140, 140},
    {0, 0.3, 0.35, 0, 70, 125},
    {1, 1, 0.8, 255, 255, 205},
    {1, 1, 1, 255, 255, 255},
}};

void ApplyBackgroundPreset(Settings& s, int panelIndex) {
    // The checked access throws std::out_of_range for a panel outside 0 to 5; a negative index
    // turns into a huge size_t and is caught as well.
    const BackgroundPreset& p = kBackgroundPresets.at(size_t(panelIndex));
    s.BG_Red = p.Red;
    s.BG_Green = p.Green;
    s.BG_Blue = p.Blue;
}

// ---------------------------------------------------------------- Graphics Quality

GraphicsQualityCopies TakeGraphicsQualityCopies(const Settings& s) {
    // Positional, so the order has to match the members of the struct; a swap of these values
    // would go unnoticed by the compiler.
    return {s.HdivBS, s.VdivBS, s.HdivCPK, s.VdivCPK};
}

bool GraphicsQualityBarChange(Settings& s, bool cpkChecked, bool cpkBar, int position) {
    // A bar counts only while its own model is in use. The other bar changes nothing, and the
    // false result tells the caller so.
    if (cpkBar != cpkChecked) return false;
    if (cpkBar) {
        // One position drives both directions: 24 means 24 slices and 24 stacks.
        s.HdivCPK = s.VdivCPK = position;
    } else {
        s.HdivBS = s.VdivBS = position;
    }
    // The stored pair alone does not alter the spheres; SphereSlices and SphereStacks are the
    // subdivision in use.
    SetSphereDivisionForModel(s, cpkChecked);
    return true;
}

void SetSphereDivisionForModel(Settings& s, bool cpkChecked) {
    s.SphereSlices = cpkChecked ? s.HdivCPK : s.HdivBS;
    s.SphereStacks = cpkChecked ? s.VdivCPK : s.VdivBS;
}

void RestoreGraphicsQuality(Settings& s, const GraphicsQualityCopies& c, bool cpkChecked) {
    s.HdivBS = c.tmpDivBS;
    s.VdivBS = c.tmpVDivBS;
    s.HdivCPK = c.tmpDivCPK;
    s.VdivCPK = c.tmpVDivCPK;
    // Has to follow the four assignments, or the edited subdivision would stay in use after the
    // undo.
    SetSphereDivisionForModel(s, cpkChecked);
}

// ---------------------------------------------------------------- Mouse Picking Sensitivity

void SaveMousePickSize(const Settings& s, TIniFile& settingsIni) {
    settingsIni.WriteFloat("OpenGL", "MousePickSize", s.MousePickSize);
}

// ---------------------------------------------------------------- Molecular Surface Properties

DotSurfaceCopies TakeDotSurfaceCopies(const Settings& s, const MainWindowGlobals& g) {
    return {s.Dot_Color, s.Dot_Ball, g.DotPointSize};
}

void RestoreDotSurface(Settings& s, MainWindowGlobals& g, const DotSurfaceCopies& c) {
    s.Dot_Color = c.SavedDot_Color;
    s.Dot_Ball = c.SavedDot_Ball;
    // MarbleRadius has no copy of its own. It follows Dot_Ball, so it is set after that value is
    // back.
    g.MarbleRadius = s.Dot_Ball;
    g.DotPointSize = c.SavedDotPointSize;
}

// ---------------------------------------------------------------- Molecular Orbital Properties

MOCopies TakeMOCopies(const Settings& s) { return {s.PPhase_Color, s.NPhase_Color, s.MODotSize}; }

void RestoreMO(Settings& s, const MOCopies& c) {
    s.PPhase_Color = c.SavedPPhase_Color;
    s.NPhase_Color = c.SavedNPhase_Color;
    s.MODotSize = c.SavedMODotSize;
}

// ---------------------------------------------------------------- Isosurface Properties

IsoSurfaceCopies TakeIsoSurfaceCopies(const Settings& s) { return {s.ElDensColor, s.P_ElPotColor, s.N_ElPotColor}; }

void RestoreIsoSurface(Settings& s, const IsoSurfaceCopies& c) {
    // The indices follow the order in TakeIsoSurfaceCopies, which is also the numbering that
    // IsoSurfaceColor uses.
    s.ElDensColor = c[0];
    s.P_ElPotColor = c[1];
    s.N_ElPotColor = c[2];
}

RGBA& IsoSurfaceColor(Settings& s, int which) {
    // Returns a reference to the live setting, so assigning to the result edits it. Numbers other
    // than 0 and 1 select N_ElPotColor.
    return which == 0 ? s.ElDensColor : which == 1 ? s.P_ElPotColor : s.N_ElPotColor;
}

// ---------------------------------------------------------------- OpenGL Lights

namespace {

using P = LightProperty;

constexpr LightBar PositionBar(int bar, int light, int component, int design) {
    // Component 3 starts at 0, while the other three also take negative positions.
    return {bar, component == 3 ? 0 : -1000, component == 3 ? 100 : 1000, design, 10, 1, P::Position,
            light, component, false};
}
constexpr LightBar ColourBar(int bar, P property, int component, int design) {
    // The light is fixed at 0, as the colour members edited here all belong to that light.
    return {bar, component == 3 ? 0 : -10, 10, design, 1, 10, property, 0, component, false};
}
constexpr LightBar AttenuationBar(int bar, int light) { return {bar, 0, 1000, 100, 10, 100, P::Attenuation, light, 0, false}; }

// Indexed by light, then by component. The record table below keeps the same light order, which
// RebuildRecords depends on.
float Settings::* const kPositionMembers[5][4] = {
    {&Settings::L0x, &Settings::L0y, &Settings::L0z, &Settings::L0w},
    {&Settings::L1x, &Settings::L1y, &Settings::L1z, &Settings::L1w},
    {&Settings::L2x, &Settings::L2y, &Settings::L2z, &Settings::L2w},
    {&Settings::L3x, &Settings::L3y, &Settings::L3z, &Settings::L3w},
    {&Settings::L4x, &Settings::L4y, &Settings::L4z, &Settings::L4w},
};
RGBA Settings::* const kPositionRecords[5] = {&Settings::L0Position, &Settings::L1Position, &Settings::L2Position,
                                              &Settings::L3Position, &Settings::L4Position};
float Settings::* const kSpecularMembers[4] = {&Settings::L0SR, &Settings::L0SG, &Settings::L0SB, &Settings::L0SA};
float Settings::* const kAmbientMembers[4] = {&Settings::L0AR, &Settings::L0AG, &Settings::L0AB, &Settings::L0AA};
float Settings::* const kDiffuseMembers[4] = {&Settings::L0DR, &Settings::L0DG, &Settings::L0DB, &Settings::L0DA};
float Settings::* const kAttenuationMembers[5] = {&Settings::L0CA, &Settings::L1CA, &Settings::L2CA, &Settings::L3CA,
                                                  &Settings::L4CA};

// The single-precision member a colour or position bar edits, and its record (null for none).
float Settings::* FloatMember(const LightBar& b) {
    // Colours ignore the row's Light and attenuation ignores its Component, so those fields are
    // plain zeros in such rows.
    switch (b.Property) {
        case P::Position: return kPositionMembers[b.Light][b.Component];
        case P::Specular: return kSpecularMembers[b.Component];
        case P::Ambient: return kAmbientMembers[b.Component];
        case P::Diffuse: return kDiffuseMembers[b.Component];
        case P::Attenuation: return kAttenuationMembers[b.Light];
        // Shininess, field of view and eye distance end here. Callers deal with these three first,
        // because a null member pointer must not be applied to the settings.
        default: return nullptr;
    }
}

RGBA Settings::* RecordOf(const LightBar& b) {
    switch (b.Property) {
        case P::Position: return kPositionRecords[b.Light];
        case P::Specular: return &Settings::L0Specular;
        case P::Ambient: return &Settings::L0Ambient;
        case P::Diffuse: return &Settings::L0Diffuse;
        default: return nullptr;
    }
}

void RebuildRecords(Settings& s) {
    // The single floats are the source and the records the result, so edits made to a record alone
    // would be lost here.
    for (int n = 0; n < 5; ++n)
        for (int c = 0; c < 4; ++c) (s.*kPositionRecords[n])[size_t(c)] = s.*kPositionMembers[n][c];
    for (int c = 0; c < 4; ++c) {
        s.L0Specular[size_t(c)] = s.*kSpecularMembers[c];
        s.L0Ambient[size_t(c)] = s.*kAmbientMembers[c];
        s.L0Diffuse[size_t(c)] = s.*kDiffuseMembers[c];
    }
}

}  // namespace

// Rows are grouped by property, not sorted by bar number: bars 18 to 21 edit light 2 and come
// before bars 14 to 17 of light 3. Look rows up with FindLightBar instead of using the bar number
// as an index.
const std::array<LightBar, 40> kLightBars = {{
    PositionBar(1, 0, 0, 0), PositionBar(2, 0, 1, 0), PositionBar(3, 0, 2, 10), PositionBar(4, 0, 3, 0),
    PositionBar(5, 1, 0, 0), PositionBar(6, 1, 1, 0), PositionBar(7, 1, 2, 0), PositionBar(8, 1, 3, 0),
    PositionBar(18, 2, 0, 0), PositionBar(19, 2, 1, 0), PositionBar(20, 2, 2, 0), PositionBar(21, 2, 3, 0),
    PositionBar(14, 3, 0, 0), PositionBar(15, 3, 1, 0), PositionBar(16, 3, 2, 0), PositionBar(17, 3, 3, 0),
    PositionBar(22, 4, 0, 0), PositionBar(23, 4, 1, 0), PositionBar(24, 4, 2, 0), PositionBar(25, 4, 3, 0),
    {9, 0, 128, 120, 1, 1, P::Shininess, 0, 0, true},
    ColourBar(10, P::Specular, 0, 0), ColourBar(11, P::Specular, 1, 0), ColourBar(12, P::Specular, 2, 0),
    ColourBar(13, P::Specular, 3, 10),
    ColourBar(26, P::Ambient, 0, 0), ColourBar(27, P::Ambient, 1, 0), ColourBar(28, P::Ambient, 2, 0),
    ColourBar(29, P::Ambient, 3, 10),
    ColourBar(30, P::Diffuse, 0, 10), ColourBar(31, P::Diffuse, 1, 10), ColourBar(32, P::Diffuse, 2, 10),
    ColourBar(33, P::Diffuse, 3, 10),
    AttenuationBar(34, 0), AttenuationBar(35, 1), AttenuationBar(36, 2), AttenuationBar(37, 3), AttenuationBar(38, 4),
    {39, 1, 180, 45, 10, 1, P::FieldOfView, 0, 0, false},
    {40, 0, 100, 5, 10, 1, P::EyeDistance, 0, 0, false},
}};

const LightBar* FindLightBar(int bar) {
    for (const LightBar& b : kLightBars)
        if (b.Bar == bar) return &b;
    // Null means that no row has this bar number, so the result needs a test before use.
    return nullptr;
}

double LightBarSetting(const Settings& s, const ViewState& v, const LightBar& b) {
    switch (b.Property) {
        case P::Shininess: return s.SHININESS;
        case P::FieldOfView: return v.Fovy;
        case P::EyeDistance: return v.EyeZ0;
        default: return double(s.*FloatMember(b));
    }
}

std::string LightBarBoxText(const LightBar& b, double value) {
    // Of the 40 rows, only shininess asks for the whole-number text.
    return b.IntegerBox ? IntToStr(Round(value)) : FloatToStr(value);
}

std::string LightBarChange(Settings& s, ViewState& v, const LightBar& b, int position) {
    const std::string text = LightBarBoxText(b, BarValue(position, b.Divisor));
    switch (b.Property) {
        // These three take the position itself; the text is only for display.
        case P::Shininess: s.SHININESS = position; break;
        case P::FieldOfView: v.Fovy = position; break;
        case P::EyeDistance: v.EyeZ0 = position; break;
        default: {
            // The box's number becomes the setting, so setting and box always agree.
            const float value = float(StrToFloat(text));
            s.*FloatMember(b) = value;
            // Updates the record in the same step to keep it equal to the float just written.
            // Attenuation has no record, hence the null test.
            if (RGBA Settings::* record = RecordOf(b)) (s.*record)[size_t(b.Component)] = value;
        }
    }
    return text;
}

LightsCopies TakeLightsCopies(const Settings& s, const ViewState& v) {
    LightsCopies c;
    for (int n = 0; n < 5; ++n) {
        // Five lights of four components lie flat in one array: light 2, component 3 is element
        // 11.
        for (int k = 0; k < 4; ++k) c.tmpPosition[size_t(n * 4 + k)] = s.*kPositionMembers[n][k];
        c.tmpCA[size_t(n)] = s.*kAttenuationMembers[n];
    }
    for (int k = 0; k < 4; ++k) {
        c.tmpL0S[size_t(k)] = s.*kSpecularMembers[k];
        c.tmpL0A[size_t(k)] = s.*kAmbientMembers[k];
        c.tmpL0D[size_t(k)] = s.*kDiffuseMembers[k];
    }
    c.tmpFovy = v.Fovy;
    c.tmpEyeZ0 = v.EyeZ0;
    c.tmpSHININESS = s.SHININESS;
    return c;
}

void RestoreLights(Settings& s, ViewState& v, const LightsCopies& c) {
    for (int n = 0; n < 5; ++n) {
        for (int k = 0; k < 4; ++k) s.*kPositionMembers[n][k] = float(c.tmpPosition[size_t(n * 4 + k)]);
        s.*kAttenuationMembers[n] = float(c.tmpCA[size_t(n)]);
    }
    s.SHININESS = c.tmpSHININESS;
    for (int k = 0; k < 4; ++k) {
        s.*kSpecularMembers[k] = float(c.tmpL0S[size_t(k)]);
        s.*kAmbientMembers[k] = float(c.tmpL0A[size_t(k)]);
        s.*kDiffuseMembers[k] = float(c.tmpL0D[size_t(k)]);
    }
    // The records are not among the copies, so they are derived from the floats. Run before the
    // loops above, this would leave the edited numbers in them.
    RebuildRecords(s);
    v.Fovy = c.tmpFovy;
    v.EyeZ0 = c.tmpEyeZ0;
}

}  // namespace vexel
