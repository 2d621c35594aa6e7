// The monomer solvation chart on a hand-made table of four fragments: maxima, the series boxes,
// normalisation, the range boxes with typed text, and the bars on the shared column layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fmo/FmoChartColors.h"
#include "fmo/FmoResultSet.h"
#include "fmo/MonomerChart.h"
#include "platform/IniFile.h"
#include "platform/PixelDrawing.h"
#include "tests/support/TestData.h"

namespace vexel::test {
namespace {

// Builds the table each test starts from. Surf_Cav, Q_Cav and Gsol carry values, with largest
// magnitudes 120, 0.5 and 250, and the other eight columns stay zero. The third fragment is zero
// in every series, which gives the drawing test its bar without height.
FmoResultSet MonomerSet() {
    FmoResultSet r;
    r.PIEDA_NumFrag = 4;
    r.PIEDA_FragName = {"GLY1", "ALA2", "SER3", "LYS4"};
    // Each column gets four entries before three of them are filled, because a column shorter than
    // PIEDA_NumFrag would lower the chart's fragment count.
    for (std::vector<double>* v : {&r.Mono_Surf_Cav, &r.Mono_Disp_Rep, &r.Mono_Surf_Es, &r.Mono_Cover, &r.Mono_Q_Cav,
                                   &r.Mono_Eps_Eff, &r.Mono_Ges, &r.Mono_Gcav, &r.Mono_Gdisp, &r.Mono_Grep, &r.Mono_Gsol})
        v->assign(4, 0.0);
    r.Mono_Surf_Cav = {120.0, 80.0, 0.0, 40.0};
    r.Mono_Q_Cav = {-0.5, 0.25, 0.0, 0.1};
    r.Mono_Gsol = {-3.0, 1.5, 0.0, -250.0};
    return r;
}

TEST(MonomerChartRules, MaximaNormalisationAndTheExclusiveSeriesBoxes) {
    const FmoResultSet r = MonomerSet();
    MonomerChart c;
    MonomerCreate(c, r);
    EXPECT_EQ(c.N, 4);
    EXPECT_DOUBLE_EQ(c.Max[0], 120.0);
    EXPECT_TRUE(c.Checked[0]);
    EXPECT_EQ(c.BarHeight, 1);  // floor(200 / 120)
    EXPECT_EQ(MonomerNormalizedCaption(c), "Normalized with Max Abs(Surf_Cav)= 120 kcal/mol");
    // The magnification is 200 divided by the series maximum, rounded down and kept between 1 and
    // 100: 200 / 250 rounds to 0 and is raised to 1. Series 3 is a column of zeros, where there is
    // no maximum to divide by, and also ends at 1.
    struct Case {
        int series, magnification;
        const char* unit;
    };
    // Q_Cav 0.5 gives 400, held at 100; Gsol 250 gives 1.
    for (const Case& k : std::vector<Case>{{4, 100, "    a.u."}, {10, 1, " kcal/mol"}, {3, 1, "      %"}}) {
        SetMonomerSeries(c, k.series, true);
        EXPECT_EQ(std::count(c.Checked.begin(), c.Checked.end(), true), 1);
        EXPECT_EQ(c.BarHeight, k.magnification) << k.series;
        EXPECT_EQ(MonomerUnit(c), k.unit);
    }
    // A magnification set by hand empties the caption. With AutoNormalize off, going back to
    // series 0 keeps the 7 instead of working out 1 again.
    SetMonomerMagnification(c, 7);
    EXPECT_TRUE(MonomerNormalizedCaption(c).empty());
    c.AutoNormalize = false;
    SetMonomerSeries(c, 0, true);
    EXPECT_EQ(c.BarHeight, 7);
}

TEST(MonomerChartRules, TypedRangeTextsKeepAValidRangeOrChangeNothing) {
    const FmoResultSet r = MonomerSet();
    MonomerChart c;
    MonomerCreate(c, r);
    // The texts count fragments from 1, FromF and ToF from 0. A reversed pair is swapped, so "3"
    // and "2" give 1 to 2.
    struct Case {
        const char *from, *to;
        bool ok;
        int fromF, toF;
    };
    for (const Case& k : std::vector<Case>{{"3", "2", true, 1, 2},
                                           {"1", "4", true, 0, 3},
                                           {"0", "4", false, 0, 3},
                                           {"1", "5", false, 0, 3},
                                           {"x", "2", false, 0, 3},
                                           {"", "2", false, 0, 3},
                                           {" 2 ", "2", true, 1, 1}}) {
        // Each case starts from the full range, so a refused text must leave 0 to 3 and not the
        // range of the case before.
        SetMonomerRange(c, "1", "4");
        EXPECT_EQ(SetMonomerRange(c, k.from, k.to), k.ok) << k.from << " " << k.to;
        EXPECT_EQ(c.FromF, k.fromF);
        EXPECT_EQ(c.ToF, k.toF);
    }
    SetMonomerRange(c, "2", "4");
    EXPECT_EQ(c.Cursor, 1);
    SetMonomerCursor(c, 3);
    EXPECT_EQ(MonomerValuesText(c)[0], "40");
}

TEST(MonomerChartDrawing, OneBarPerFragmentAndZeroTakesTheNegativeColour) {
    const FmoResultSet r = MonomerSet();
    FmoChartColors colors;
    TIniFile none(TempDir() + "/absent-mono.ini");
    LoadFmoChartColors(none, colors);
    MonomerChart c;
    MonomerCreate(c, r);
    SetMonomerSeries(c, 10, true);  // Gsol, magnification 1
    // The automatic 1 would make -3 only three pixels high; 10 makes it 30.
    SetMonomerMagnification(c, 10);
    const PixelDrawing d = MonomerDrawing(c, colors);
    const int pos = RgbOfTColor(colors.sclP[11]), neg = RgbOfTColor(colors.sclM[11]);
    std::vector<PixelShape> bars;
    for (const PixelShape& s : d.Shapes)
        if (s.What == PixelShape::Kind::Box && (s.Color == pos || s.Color == neg) && s.Left < 100 && s.Top <= 400)
            bars.push_back(s);
    ASSERT_EQ(bars.size(), 4u);
    EXPECT_EQ(bars[0].Color, neg);
    EXPECT_EQ(std::abs(bars[0].Bottom - bars[0].Top), 30);  // -3 at 10 pixels
    EXPECT_EQ(bars[1].Color, pos);
    EXPECT_EQ(bars[1].Left, 61);
    EXPECT_EQ(bars[2].Color, neg);  // 0: the negative colour, no height
    EXPECT_EQ(bars[2].Top, bars[2].Bottom);
    // A table shorter than the fragment count bounds the chart.
    FmoResultSet shorter = MonomerSet();
    // N falls to the two entries of Mono_Grep and ToF to the last index, 1.
    shorter.Mono_Grep.resize(2);
    MonomerChart s;
    MonomerCreate(s, shorter);
    EXPECT_EQ(s.N, 2);
    EXPECT_EQ(s.ToF, 1);
}

}  // namespace
}  // namespace vexel::test
