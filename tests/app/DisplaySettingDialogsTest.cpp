/*
 * Checks the rules behind the display setting dialogs without opening a window: slider positions,
 * colour presets, sphere divisions, the mouse pick size, surface colours and the light sliders.
 * The tests work on plain settings objects. The cancel tests share one path: take copies, change
 * the live values, restore, then compare with exact equality, so a value that had passed through
 * slider rounding would fail. The light tests go through kLightBars: FindLightBar turns a bar
 * number into its row, LightBarChange applies a position and returns the text for the box, and
 * LightBarSetting reads the value back.
 */
#include "app/DisplaySettingDialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "app/MainWindowGlobals.h"
#include "app/ViewState.h"
#include "platform/FileIO.h"
#include "platform/IniFile.h"

namespace vexel {
namespace {

// The position is value times divisor, rounded, then held within min and max. Ties go to the even
// number: 0.125 * 100 = 12.5 gives 12, while 0.375 * 100 = 37.5 gives 38. 1e300 has no int
// counterpart, so the limits must apply before any conversion to int; NaN ends at the minimum.
TEST(DisplaySettingBars, PositionRoundsTiesToEvenAndStaysInRange) {
    struct Case {
        double value, divisor;
        int min, max, position;
    } cases[] = {
        {0.3, 100, 0, 500, 30},    {0.125, 100, 0, 500, 12},   {0.375, 100, 0, 500, 38},
        {1.5, 100, 0, 100, 100},   {-0.2, 100, 0, 100, 0},     {10, 10, 1, 150, 100},
        {0.01, 10, 1, 150, 1},     {2.4, 1, -1000, 1000, 2},   {0.25, 10, -10, 10, 2},
        {0.35, 10, -10, 10, 4},    {0.4f, 10, -10, 10, 4},     {1e300, 100, 0, 100, 100},
        {-1e300, 1, 4, 100, 4},    {std::nan(""), 100, 0, 100, 0}, {200, 1, 4, 100, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BarPositionFor(c.value, c.divisor, c.min, c.max), c.position) << c.value << " / " << c.divisor;
}

TEST(DisplaySettingBars, PresetPanelsSetTheirColours) {
    Settings s;
    ApplyBackgroundPreset(s, 1);
    EXPECT_EQ(s.BG_Red, 0);
    EXPECT_EQ(s.BG_Green, 0.38);
    EXPECT_EQ(s.BG_Blue, 0.8);
    ApplyBackgroundPreset(s, 2);  // painted 130, 140, 140, sets 0.4, 0.5, 0.5
    EXPECT_EQ(s.BG_Red, 0.4);
    // The painted swatch is independent of the colour applied: 130 / 255 is about 0.51, yet the
    // preset sets 0.4. Neither may be computed from the other.
    EXPECT_EQ(kBackgroundPresets[2].SwatchR, 130);
}

// A change is applied just when the bar belongs to the model that is checked, that is when
// cpkChecked equals cpkBar; otherwise the call returns false and the divisions stay.
TEST(GraphicsQualityRules, OnlyTheBarOfTheCurrentModelWritesBothMembersOfItsPair) {
    struct Case {
        bool cpkChecked, cpkBar, applied;
    } cases[] = {{false, false, true}, {false, true, false}, {true, true, true}, {true, false, false}};
    for (const Case& c : cases) {
        Settings s;
        // All four start different from each other and from 40, so a write to one member alone, or
        // to the wrong pair, shows up.
        s.HdivBS = 16, s.VdivBS = 8, s.HdivCPK = 32, s.VdivCPK = 20;
        EXPECT_EQ(GraphicsQualityBarChange(s, c.cpkChecked, c.cpkBar, 40), c.applied);
        if (!c.applied) {
            EXPECT_EQ(s.VdivBS, 8);
            EXPECT_EQ(s.VdivCPK, 20);
            continue;
        }
        const int h = c.cpkBar ? s.HdivCPK : s.HdivBS, v = c.cpkBar ? s.VdivCPK : s.VdivBS;
        EXPECT_EQ(h, 40);
        EXPECT_EQ(v, 40);
        EXPECT_EQ(s.SphereSlices, 40);
        EXPECT_EQ(s.SphereStacks, 40);
    }
}

TEST(GraphicsQualityRules, CancelRestoresEveryDivisionExactly) {
    Settings s;
    s.HdivBS = 2, s.VdivBS = 9, s.HdivCPK = 300, s.VdivCPK = 31;  // off the bars' range and unequal
    const GraphicsQualityCopies c = TakeGraphicsQualityCopies(s);
    GraphicsQualityBarChange(s, false, false, 50);
    // The bar change left the sphere divisions at 50. Restoring with true must take them from the
    // restored CPK pair, 300 and 31, and not from 2 and 9.
    RestoreGraphicsQuality(s, c, true);
    EXPECT_EQ(s.HdivBS, 2);
    EXPECT_EQ(s.VdivBS, 9);
    EXPECT_EQ(s.HdivCPK, 300);
    EXPECT_EQ(s.VdivCPK, 31);
    EXPECT_EQ(s.SphereSlices, 300);  // the CPK pair is in use
    EXPECT_EQ(s.SphereStacks, 31);
}

TEST(MousePickingRules, SaveWritesTheSizeUnderOpenGL) {
    const std::string name = "PickSize.ini";
    // One more key under OpenGL and one in another section show that saving leaves the rest of the
    // file in place.
    WriteFileAtomically(name, "[OpenGL]\nL0x=1\n[AppControl]\nLinux=1\n");
    TIniFile ini(name);
    Settings s;
    s.MousePickSize = 2.5;
    SaveMousePickSize(s, ini);
    // A second reader opens the file while ini is still alive, so the value must have reached the
    // file and not just ini's own state.
    TIniFile check(name);
    EXPECT_EQ(check.ReadString("OpenGL", "MousePickSize", "?"), "2.5");
    EXPECT_EQ(check.ReadString("OpenGL", "L0x", "?"), "1");
    EXPECT_EQ(check.ReadString("AppControl", "Linux", "?"), "1");
}

TEST(SurfaceColourRules, CancelCopiesRestoreExactly) {
    Settings s;
    MainWindowGlobals g;
    s.Dot_Color = {0.123f, 0.5f, 0.25f, 0.7f};
    s.Dot_Ball = 0.0625;
    g.DotPointSize = 2.5;
    const DotSurfaceCopies dot = TakeDotSurfaceCopies(s, g);
    s.Dot_Color = {0, 0, 0, 0};
    s.Dot_Ball = 1;
    g.MarbleRadius = 1;
    g.DotPointSize = 5;
    RestoreDotSurface(s, g, dot);
    EXPECT_EQ(s.Dot_Color, (RGBA{0.123f, 0.5f, 0.25f, 0.7f}));
    EXPECT_EQ(s.Dot_Ball, 0.0625);
    // The test itself sets MarbleRadius only to 1, after the copies were taken. The restore must
    // bring it to the restored Dot_Ball, 0.0625.
    EXPECT_EQ(g.MarbleRadius, 0.0625);
    EXPECT_EQ(g.DotPointSize, 2.5);

    const IsoSurfaceCopies iso = TakeIsoSurfaceCopies(s);
    IsoSurfaceColor(s, 0)[0] = 0.5f;
    IsoSurfaceColor(s, 1)[1] = 0.5f;
    IsoSurfaceColor(s, 2)[2] = 0.5f;
    // IsoSurfaceColor gives access to the live setting, not to a copy: the write through index 2
    // is seen in N_ElPotColor.
    EXPECT_EQ(s.N_ElPotColor[2], 0.5f);
    RestoreIsoSurface(s, iso);
    EXPECT_EQ(s.ElDensColor, Settings{}.ElDensColor);
    EXPECT_EQ(s.P_ElPotColor, Settings{}.P_ElPotColor);
    EXPECT_EQ(s.N_ElPotColor, Settings{}.N_ElPotColor);
}

TEST(LightBarTable, CoversEveryBarOnceWithItsRange) {
    std::set<int> bars;
    // The loop must bind by reference, because FindLightBar is expected to return the address of
    // the table's own row. Forty distinct numbers with lowest 1 and highest 40 leave no gap.
    for (const LightBar& b : kLightBars) {
        EXPECT_TRUE(bars.insert(b.Bar).second) << b.Bar;
        EXPECT_LE(b.Min, b.Design);
        EXPECT_LE(b.Design, b.Max);
        EXPECT_EQ(FindLightBar(b.Bar), &b);
    }
    EXPECT_EQ(bars.size(), 40u);
    EXPECT_EQ(*bars.begin(), 1);
    EXPECT_EQ(*bars.rbegin(), 40);
    EXPECT_EQ(FindLightBar(41), nullptr);
}

// Sliders differ in scale: position 7 of bar 5 means 7, position 3 of bar 10 means 0.3 and
// position 250 of bar 36 means 2.5. Bar numbers do not follow the lights either, as 17 belongs to
// L3w and 21 to L2w.
TEST(LightBarTable, EachBarWritesItsSettingAndRecordOnly) {
    struct Case {
        int bar, position;
        const char* box;
        float Settings::* member;  // null: not a single-precision member
        RGBA Settings::* record;
        int component;
    } cases[] = {
        {3, -10, "-10", &Settings::L0z, &Settings::L0Position, 2},
        {5, 7, "7", &Settings::L1x, &Settings::L1Position, 0},
        {21, 1, "1", &Settings::L2w, &Settings::L2Position, 3},
        {17, 2, "2", &Settings::L3w, &Settings::L3Position, 3},
        {24, -3, "-3", &Settings::L4z, &Settings::L4Position, 2},
        {10, 3, "0.3", &Settings::L0SR, &Settings::L0Specular, 0},
        {27, -5, "-0.5", &Settings::L0AG, &Settings::L0Ambient, 1},
        {33, 6, "0.6", &Settings::L0DA, &Settings::L0Diffuse, 3},
        {36, 250, "2.5", &Settings::L2CA, nullptr, 0},
    };
    for (const Case& c : cases) {
        Settings s;
        ViewState v;
        const Settings before = s;
        const LightBar* b = FindLightBar(c.bar);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(LightBarChange(s, v, *b, c.position), c.box) << c.bar;
        // The expected value is the box text narrowed to float, so box, setting and record must
        // agree to the last bit.
        const float expected = float(std::stod(c.box));
        EXPECT_EQ(s.*c.member, expected) << c.bar;
        if (c.record) {
            EXPECT_EQ((s.*c.record)[size_t(c.component)], expected) << c.bar;
        }
        // Nothing else of the lights moved.
        for (const LightBar& other : kLightBars) {
            if (other.Bar == c.bar) continue;
            EXPECT_EQ(LightBarSetting(s, v, other), LightBarSetting(before, ViewState{}, other))
                << c.bar << " moved " << other.Bar;
        }
    }
}

TEST(LightBarTable, ShininessFieldOfViewAndEyeDistance) {
    Settings s;
    ViewState v;
    EXPECT_EQ(LightBarChange(s, v, *FindLightBar(9), 64), "64");
    EXPECT_EQ(s.SHININESS, 64);
    EXPECT_EQ(LightBarChange(s, v, *FindLightBar(40), 12), "12");
    EXPECT_EQ(v.EyeZ0, 12);
    // Still the default 45: moving the eye distance must not touch the field of view, and the next
    // change checks the reverse.
    EXPECT_EQ(v.Fovy, 45);
    EXPECT_EQ(LightBarChange(s, v, *FindLightBar(39), 90), "90");
    EXPECT_EQ(v.Fovy, 90);
    EXPECT_EQ(v.EyeZ0, 12);
}

TEST(LightBarTable, WidestFieldOfViewAndZeroEyeDistanceGiveAFiniteView) {
    Settings s;
    ViewState v;
    // Half of 180 degrees is 90, where the tangent has no finite value. No matrix element may
    // become infinite or NaN from it, nor from the zero eye distance.
    LightBarChange(s, v, *FindLightBar(39), 180);
    LightBarChange(s, v, *FindLightBar(40), 0);
    const TRotmat p = ProjectionMatrix(ComputeProjection(v, 0, 300, 200));
    const TRotmat m = ModelViewMatrix(v, 0);
    for (int i = 0; i < 16; ++i) {
        EXPECT_TRUE(std::isfinite(p[size_t(i)])) << i;
        EXPECT_TRUE(std::isfinite(m[size_t(i)])) << i;
    }
}

TEST(LightBarTable, CancelCopiesRestoreExactValuesAndRecords) {
    Settings s;
    ViewState v;
    // Several values fall between slider steps. On a scale of tenths, 0.25 would come back as 0.2
    // if the restore went through positions.
    s.L0x = 2.4f, s.L3w = 0.3f, s.L0AR = 0.25f, s.L4CA = 0.333f, s.SHININESS = 77;
    // Assigning a member does not touch its record, so the records are matched by hand;
    // LightBarChange is what writes both.
    s.L0Position[0] = 2.4f, s.L3Position[3] = 0.3f, s.L0Ambient[0] = 0.25f;
    v.Fovy = 33.3;
    v.EyeZ0 = 7.7;
    const Settings before = s;
    const LightsCopies c = TakeLightsCopies(s, v);
    for (const LightBar& b : kLightBars) LightBarChange(s, v, b, b.Max);
    RestoreLights(s, v, c);
    const ViewState unchanged;
    for (const LightBar& b : kLightBars) {
        // These two live in ViewState, and reading them from unchanged on both sides would compare
        // a value with itself. They are checked directly on v below.
        if (b.Property == LightProperty::FieldOfView || b.Property == LightProperty::EyeDistance) continue;
        EXPECT_EQ(LightBarSetting(s, unchanged, b), LightBarSetting(before, unchanged, b)) << b.Bar;
    }
    EXPECT_EQ(v.Fovy, 33.3);
    EXPECT_EQ(v.EyeZ0, 7.7);
    EXPECT_EQ(s.L0Position, before.L0Position);
    EXPECT_EQ(s.L3Position, before.L3Position);
    EXPECT_EQ(s.L0Ambient, before.L0Ambient);
    EXPECT_EQ(s.L0Specular, before.L0Specular);
    EXPECT_EQ(s.L0Diffuse, before.L0Diffuse);
    EXPECT_EQ(s.L4CA, 0.333f);
}

}  // namespace
}  // namespace vexel
