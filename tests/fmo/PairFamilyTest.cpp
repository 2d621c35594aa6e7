// The partition- and fluctuation-analysis chart families on small hand-made result sets: the
// family tables, the maxima, the chart rules, the bars, the map's quantity and cells, and the
// segment bookkeeping of the 3-D view and the local structure viewers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fmo/FmoChartColors.h"
#include "fmo/FmoLevelTable.h"
#include "fmo/FmoResultSet.h"
#include "fmo/MapLevels.h"
#include "fmo/PairFamily.h"
#include "fmo/PiedaMap.h"
#include "model/SessionState.h"
#include "platform/IniFile.h"
#include "platform/Log.h"
#include "platform/PixelDrawing.h"
#include "platform/Text.h"
#include "tests/fmo/FmoReaderWorld.h"
#include "tests/fmo/FixedColumns.h"

namespace vexel::test {
namespace {

void Symmetric(PairMatrix& m, int i, int j, double v) { m[i][j] = m[j][i] = v; }

// Three segments: 1-2 at 3 A, 1-3 at 5 A, 2-3 touching (R 0, no column).
FmoResultSet PartitionSet() {
    FmoResultSet r;
    for (PairMatrix* m : {&r.PA_E, &r.PA_EES, &r.PA_EDI, &r.PA_E_es, &r.PA_Enones, &r.PA_RA, &r.PA_Rrel}) m->Reset(3);
    r.PA_SegName = {"GLY001", "ALA002", "SER003"};
    Symmetric(r.PA_RA, 0, 1, 3.0), Symmetric(r.PA_RA, 0, 2, 5.0);
    Symmetric(r.PA_Rrel, 0, 1, 1.1), Symmetric(r.PA_Rrel, 0, 2, 0.5);
    Symmetric(r.PA_EES, 0, 1, -8.0), Symmetric(r.PA_EES, 0, 2, 2.0), Symmetric(r.PA_EES, 1, 2, -50.0);
    Symmetric(r.PA_EDI, 0, 1, -1.0), Symmetric(r.PA_EDI, 0, 2, -0.5);
    Symmetric(r.PA_E_es, 0, 1, 3.0), Symmetric(r.PA_E_es, 0, 2, 1200.0);
    Symmetric(r.PA_Enones, 0, 1, 0.5), Symmetric(r.PA_Enones, 0, 2, 0.25);
    Symmetric(r.PA_E, 0, 1, -5.5), Symmetric(r.PA_E, 0, 2, 1201.75), Symmetric(r.PA_E, 1, 2, -50.0);
    return r;
}

// Two MD fragments, the asterisk sentinel on one pair.
FmoResultSet FluctuationSet(int n) {
    FmoResultSet r;
    r.FA_NumFrag = n;
    for (PairMatrix* m : {&r.FA_PIE, &r.FA_E0, &r.FA_DE}) m->Reset(n);
    for (int i = 0; i < n; ++i) r.FA_FragName.push_back("  FR" + IntToStr(i + 1) + "    ");
    if (n >= 2) Symmetric(r.FA_E0, 0, 1, -12.0), Symmetric(r.FA_DE, 0, 1, 2.0), Symmetric(r.FA_PIE, 0, 1, -10.0);
    if (n >= 3) Symmetric(r.FA_E0, 0, 2, -10000.0), Symmetric(r.FA_DE, 0, 2, 1.0), Symmetric(r.FA_PIE, 0, 2, -9999.0);
    return r;
}

PairFamilyChart PairChartOf(const PairFamily& f, const FmoResultSet& r, int count) {
    PairFamilyChart c;
    PairFamilyCreate(c, f, r, count);
    return c;
}

std::vector<PixelShape> PairBarsOf(const PixelDrawing& d, int color) {
    std::vector<PixelShape> out;
    for (const PixelShape& s : d.Shapes)
        if (s.What == PixelShape::Kind::Box && s.Color == color && s.Top != s.Bottom && s.Top < 420) out.push_back(s);
    return out;
}

TEST(PairFamilies, TermsMapOntoThePiedaLevelSlotsAndOwnColourCodes) {
    const PairFamily& pa = PartitionFamily();
    const PairFamily& fa = FluctuationFamily();
    ASSERT_EQ(pa.Terms.size(), 5u);
    ASSERT_EQ(fa.Terms.size(), 3u);
    const int paSlots[] = {kLvTot, kLvEes, kLvEex, kLvEctmix, kLvEdisp};
    for (int t = 0; t < 5; ++t) EXPECT_EQ(pa.Terms[static_cast<size_t>(t)].Slot, paSlots[t]);
    for (int t = 0; t < 3; ++t) EXPECT_EQ(fa.Terms[static_cast<size_t>(t)].Slot, paSlots[t]);
    EXPECT_STREQ(fa.Terms[0].Caption, "PIE (= E0 + <DE>)");
    EXPECT_STREQ(pa.ChartTopKey, "F159_T");
    EXPECT_STREQ(fa.ChartLeftKey, "F175_L");

    const FmoResultSet r = FluctuationSet(2);
    const PairFamilyChart c = PairChartOf(fa, r, 2);
    const PairPanelColor p = PairFamilyPanelColor(c, 2, false);
    EXPECT_EQ(p.Code, "FA_3M");
    EXPECT_EQ(p.Caption, "<DE> (Negative)");
    // The FA codes edit the FA colours, not the PA ones; "Cancel" gives them back.
    FmoChartColors colors;
    TIniFile none(TempDir() + "/absent-colours.ini");
    LoadFmoChartColors(none, colors);
    int* fa3 = ColorOfCode(colors, "FA_3M");
    ASSERT_NE(fa3, nullptr);
    EXPECT_EQ(fa3, &colors.FA_clM[3]);
    EXPECT_EQ(ColorOfCode(colors, "FA_4P"), nullptr);
    const int before = *fa3;
    *fa3 = 0x123456;
    EXPECT_NE(colors.PA_clM[3], 0x123456);
    RestoreFmoChartColors(colors);
    EXPECT_EQ(colors.FA_clM[3], before);
}

TEST(PairFamilies, MaximaSkipTouchingPairsAndValuesBeyondTheBound) {
    const FmoResultSet r = PartitionSet();
    const PairFamilyChart c = PairChartOf(PartitionFamily(), r, 3);
    EXPECT_EQ(c.N, 3);
    EXPECT_DOUBLE_EQ(c.Max[0], 5.5);   // 1201.75 and the touching -50 are out
    EXPECT_DOUBLE_EQ(c.Max[1], 8.0);
    EXPECT_DOUBLE_EQ(c.Max[3], 3.0);   // 1200 is out
    // Stacked: pair 1-2 has P = 3 + 0.5, N = 8 + 1; pair 1-3 fails on Ees 1200.
    EXPECT_DOUBLE_EQ(c.MaxStackCol, 9.0);
    // FA: every pair counts, the sentinel does not.
    const FmoResultSet f = FluctuationSet(3);
    const PairFamilyChart fc = PairChartOf(FluctuationFamily(), f, 3);
    EXPECT_DOUBLE_EQ(fc.Max[0], 10.0);
    EXPECT_DOUBLE_EQ(fc.Max[1], 12.0);
    EXPECT_DOUBLE_EQ(fc.MaxStackCol, 12.0);  // 1-2: N 12, P 2; 1-3: E0 out of bounds
}

// An E0 or <DE> printed as asterisks is -10000 kcal/mol: the pair counts in neither the
// maxima nor the stacked column, whichever of the two is unreadable; the maxima go to the
// Worksheet.
TEST(PairFamilies, FluctuationPairsWithAnUnreadableTermLeaveTheStackedColumn) {
    struct Pair {
        int i, j;
        double e0, de;
    };
    struct Case {
        const char* what;
        std::vector<Pair> pairs;
        double maxPie, maxE0, maxDE, stacked;
        int magnification;  // the stacked "Normalize"
    };
    const std::vector<Case> cases = {
        {"marker in <DE>", {{0, 1, -9.0, 0.0}, {0, 2, -20.0, -10000.0}}, 9.0, 20.0, 0.0, 9.0, 22},
        {"marker in E0", {{0, 1, -9.0, 0.0}, {0, 2, -10000.0, -20.0}}, 9.0, 9.0, 20.0, 9.0, 22},
        {"both readable", {{0, 1, -9.0, 0.0}, {1, 2, -20.0, 5.0}}, 15.0, 20.0, 5.0, 20.0, 10},
        {"every pair unreadable", {{0, 1, -10000.0, 1.0}, {0, 2, 2.0, -10000.0}}, 0.0, 2.0, 1.0, 0.0, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        FmoResultSet r;
        r.FA_NumFrag = 3;
        for (PairMatrix* m : {&r.FA_PIE, &r.FA_E0, &r.FA_DE}) m->Reset(3);
        r.FA_FragName = {"A", "B", "C"};
        for (const Pair& p : k.pairs) {
            Symmetric(r.FA_E0, p.i, p.j, p.e0);
            Symmetric(r.FA_DE, p.i, p.j, p.de);
            Symmetric(r.FA_PIE, p.i, p.j, p.e0 + p.de);
        }
        Log log;
        PairFamilyChart c;
        PairFamilyCreate(c, FluctuationFamily(), r, 3, &log);
        EXPECT_DOUBLE_EQ(c.Max[0], k.maxPie);
        EXPECT_DOUBLE_EQ(c.Max[1], k.maxE0);
        EXPECT_DOUBLE_EQ(c.Max[2], k.maxDE);
        EXPECT_DOUBLE_EQ(c.MaxStackCol, k.stacked);
        EXPECT_EQ(log.Entries(), (std::vector<std::string>{"MaxPIE : " + FloatToStr(k.maxPie),
                                                           "MaxE0 : " + FloatToStr(k.maxE0),
                                                           "MaxDE : " + FloatToStr(k.maxDE)}));
        SetPairStacked(c, true);
        PairNormalize(c);
        EXPECT_EQ(c.Magnification, k.magnification);
    }
    // The partition analysis writes no such lines.
    Log log;
    PairFamilyChart pa;
    const FmoResultSet p = PartitionSet();
    PairFamilyCreate(pa, PartitionFamily(), p, 3, &log);
    EXPECT_TRUE(log.Entries().empty());
}

// The FA value boxes are fixed point with eight decimals, except after the "to" box, which
// writes plain decimals; the PA boxes are plain decimals always.
TEST(PairFamilies, FluctuationValueBoxesAreFixedPointButAfterTheToBox) {
    FmoResultSet r = FluctuationSet(2);
    Symmetric(r.FA_E0, 0, 1, -1.5);
    PairFamilyChart c = PairChartOf(FluctuationFamily(), r, 2);
    SetPairCursorPosition(c, 2);
    EXPECT_EQ(PairValues(c), (std::vector<std::string>{"-10.00000000", "-1.50000000", "2.00000000"}));
    SetPairRange(c, 0, 1, 2);  // the "to" box
    SetPairCursorPosition(c, 2);
    EXPECT_EQ(PairValues(c)[1], "-1.50000000");  // a slider writes them fixed again
    SetPairRange(c, 1, 0, 2);
    c.Cursor = 1;
    EXPECT_EQ(PairValues(c), (std::vector<std::string>{"-10", "-1.5", "2"}));
    SetPairBarWidth(c, 12);
    EXPECT_EQ(PairValues(c)[1], "-1.50000000");
    SetPairRange(c, 0, 1, 2);
    SetPairRange(c, 1, 0, 1);  // the "from" box
    c.Cursor = 1;
    EXPECT_EQ(PairValues(c)[1], "-1.50000000");
    EXPECT_EQ(PairValues(c)[0].size(), 12u);  // "%10.8f": at least ten characters
    // Pair (1, 1): zeros, exactly ten characters.
    SetPairCursorPosition(c, 1);
    EXPECT_EQ(PairValues(c)[0], "0.00000000");

    const FmoResultSet p = PartitionSet();
    PairFamilyChart pc = PairChartOf(PartitionFamily(), p, 3);
    SetPairCursorPosition(pc, 2);
    EXPECT_EQ(PairValues(pc)[0], "-5.5");
}

// The FA stacked switch runs the term rules: the map and the editor end on "<DE>" and its
// levels; the PA switch leaves them no quantity.
TEST(PairFamilies, TheFluctuationStackedSwitchKeepsItsLastTermForTheMap) {
    const FmoResultSet f = FluctuationSet(2);
    PairFamilyChart c = PairChartOf(FluctuationFamily(), f, 2);
    EXPECT_EQ(c.MapCaption, "PIE = E0 + <DE>");
    EXPECT_EQ(ResolvePairMapQuantity(c, false, true).Caption, "PIE = E0 + <DE>");
    SetPairStacked(c, true);
    EXPECT_EQ(c.Checked, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(c.Enabled, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(c.MapCaption, "<DE>");
    const MapQuantity q = ResolvePairMapQuantity(c, false, true);
    EXPECT_EQ(q.Case, MapCase::Stacked);
    EXPECT_EQ(q.Caption, "<DE>");
    EXPECT_EQ(PairEditedLevelSlot(c, false), kLvEex);
    SetPairStacked(c, false);
    EXPECT_EQ(c.Checked, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(c.MapCaption, "PIE = E0 + <DE>");

    const FmoResultSet p = PartitionSet();
    PairFamilyChart pc = PairChartOf(PartitionFamily(), p, 3);
    SetPairStacked(pc, true);
    EXPECT_TRUE(pc.MapCaption.empty());
    EXPECT_TRUE(ResolvePairMapQuantity(pc, false, true).Caption.empty());
    EXPECT_EQ(PairEditedLevelSlot(pc, false), -1);
}

TEST(PairFamilies, ThePartitionCountNeverExceedsItsMatrices) {
    const FmoResultSet r = PartitionSet();
    EXPECT_EQ(PairFamilyCount(PairFamilyKind::Partition, r, 3), 3);
    EXPECT_EQ(PairFamilyCount(PairFamilyKind::Partition, r, 7), 3);
    EXPECT_EQ(PairFamilyCount(PairFamilyKind::Partition, r, 0), 0);
    FmoResultSet f = FluctuationSet(2);
    f.FA_NumFrag = 5;
    EXPECT_EQ(PairFamilyCount(PairFamilyKind::Fluctuation, f, 0), 2);
}

TEST(PairFamilies, ChartRulesFollowThePiedaChart) {
    FmoResultSet r = PartitionSet();
    // 12 segments, so that the range "12" to "5" exists.
    for (PairMatrix* m : {&r.PA_E, &r.PA_EES, &r.PA_EDI, &r.PA_E_es, &r.PA_Enones, &r.PA_RA, &r.PA_Rrel}) m->Reset(12);
    r.PA_SegName.assign(12, "SEG");
    PairFamilyChart c = PairChartOf(PartitionFamily(), r, 12);
    EXPECT_TRUE(SetPairRange(c, 11, 4));
    EXPECT_EQ(c.FromF, 4);
    EXPECT_EQ(c.ToF, 11);
    EXPECT_EQ(c.Cursor, 4);
    SetPairCursorPosition(c, 1);
    EXPECT_EQ(c.Cursor, 4);
    EXPECT_FALSE(SetPairRange(c, 12, 0));  // no such item: nothing changes
    EXPECT_EQ(c.FromF, 4);

    SetPairMagnification(c, 3);
    SetPairTallMode(c, true);
    EXPECT_EQ(c.CW, 362);
    EXPECT_EQ(c.BarHeight, 5);  // round(3 * 1.81)
    SetPairThresholdM(c, 25);
    EXPECT_DOUBLE_EQ(c.TH_M, -2.5);
    SetPairThresholdM(c, 0);
    EXPECT_DOUBLE_EQ(c.TH_M, 0.0);

    // Term 2 unchecks term 1; in stacked mode nothing is unchecked; leaving it checks term 1 alone.
    SetPairTermChecked(c, 1, true);
    EXPECT_EQ(c.Checked, (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(c.MapCaption, "EES");
    SetPairTermChecked(c, 1, false);
    EXPECT_TRUE(c.MapCaption.empty());
    SetPairStacked(c, true);
    EXPECT_EQ(c.Checked, (std::vector<bool>{false, true, true, true, true}));
    SetPairStacked(c, false);
    EXPECT_EQ(c.Checked, (std::vector<bool>{true, false, false, false, false}));
}

TEST(PairFamilies, NormalizeUsesTheFirstCheckedTermOrTheStackedMaximum) {
    const FmoResultSet r = PartitionSet();
    PairFamilyChart c = PairChartOf(PartitionFamily(), r, 3);
    PairNormalize(c);
    EXPECT_EQ(c.Magnification, 36);  // floor(200 / 5.5)
    EXPECT_EQ(PairNormalizedCaption(c), "Normalized with Max Abs(Etot)= 5.5 kcal/mol");
    SetPairStacked(c, true);
    PairNormalize(c);
    EXPECT_EQ(c.Magnification, 22);  // floor(200 / 9)
    EXPECT_EQ(PairNormalizedCaption(c), "Normalized with Max Abs(Stacked Value)= 9 kcal/mol");
}

TEST(PairFamilies, PartitionBarsSkipTouchingSegmentsFluctuationBarsDrawEveryPartner) {
    FmoChartColors colors;
    TIniFile none(TempDir() + "/absent-colours.ini");
    LoadFmoChartColors(none, colors);
    const FmoResultSet r = PartitionSet();
    PairFamilyChart c = PairChartOf(PartitionFamily(), r, 3);
    SetPairReference(c, 2);  // segment 2: partner 1 at 3 A, partner 3 touching
    SetPairMagnification(c, 10);
    const int pos = RgbOfTColor(colors.PA_clP[1]), neg = RgbOfTColor(colors.PA_clM[1]);
    const std::vector<PixelShape> bars = PairBarsOf(PairFamilyDrawing(c, colors), neg);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].Left, 51);
    EXPECT_EQ(bars[0].Right, 60);
    EXPECT_EQ(std::abs(bars[0].Bottom - bars[0].Top), 55);  // -5.5 kcal/mol at 10 pixels
    EXPECT_TRUE(PairBarsOf(PairFamilyDrawing(c, colors), pos).empty());
    EXPECT_EQ(PairCaption(c), " : Segment #2 : ALA002");

    const FmoResultSet f = FluctuationSet(2);
    PairFamilyChart fc = PairChartOf(FluctuationFamily(), f, 2);
    SetPairMagnification(fc, 2);
    const std::vector<PixelShape> fb = PairBarsOf(PairFamilyDrawing(fc, colors), RgbOfTColor(colors.FA_clM[1]));
    // The FA chart has no distances: the partner (and the reference itself, 0) are drawn.
    ASSERT_GE(fb.size(), 1u);
    EXPECT_EQ(std::abs(fb.back().Bottom - fb.back().Top), 20);
    EXPECT_EQ(fb.back().Left, 61);
}

// With the thresholds on, a stacked PA chart names its columns from its last term; a stacked FA
// chart names none.
TEST(PairFamilies, OnlyThePartitionChartNamesStackedColumns) {
    FmoChartColors colors;
    auto names = [&colors](const PairFamilyChart& c) {
        int n = 0;
        for (const PixelShape& s : PairFamilyDrawing(c, colors).Shapes) n += s.Upward;
        return n;
    };
    const FmoResultSet f = FluctuationSet(2);
    PairFamilyChart fc = PairChartOf(FluctuationFamily(), f, 2);
    fc.ThresholdON = true;
    EXPECT_GT(names(fc), 0);  // plain: the pair beyond the thresholds is named
    SetPairStacked(fc, true);
    EXPECT_EQ(names(fc), 0);
    const FmoResultSet p = PartitionSet();
    PairFamilyChart pc = PairChartOf(PartitionFamily(), p, 3);
    pc.ThresholdON = true;
    SetPairStacked(pc, true);
    EXPECT_GT(names(pc), 0);
}

TEST(PairFamilies, OneSegmentAndNoSegmentChartsDrawWithoutIndexingPastTheirMatrices) {
    FmoChartColors colors;
    FmoResultSet one = PartitionSet();
    PairFamilyChart c = PairChartOf(PartitionFamily(), one, 1);
    EXPECT_EQ(c.ToF, 0);
    EXPECT_DOUBLE_EQ(c.Max[0], 0.0);
    EXPECT_FALSE(PairFamilyDrawing(c, colors).Shapes.empty());  // axis, legend
    const FmoResultSet none;
    PairFamilyChart z = PairChartOf(FluctuationFamily(), none, 0);
    EXPECT_EQ(z.N, 0);
    PairFamilyDrawing(z, colors);
    EXPECT_EQ(PairValues(z), (std::vector<std::string>{"", "", ""}));
}

TEST(PairFamilyMaps, RelativeModeClassifiesRelativeDistancesAndRelativeEnergies) {
    const FmoResultSet r = PartitionSet();
    PairFamilyChart c = PairChartOf(PartitionFamily(), r, 3);
    FmoLevelTable table;
    TIniFile none(TempDir() + "/absent-levels.ini");
    ReadLevelTable(none, LevelsFamily::Partition, table);

    // Relative distances: PA_Rrel against 2.0 .. 0.2, not PA_RA in angstroms.
    const MapQuantity d = ResolvePairMapQuantity(c, true, false);
    EXPECT_EQ(d.Matrix, &r.PA_Rrel);
    EXPECT_EQ(PairEditedLevelSlot(c, true), kLvR);
    const LevelClassifier k = ClassifierOf(d, table, false, false, 0, 0);
    std::vector<uint8_t> cells(9);
    FillLevelIndices(PairMapSource(c, d, k), 0, 3, 0, 3, cells.data());
    EXPECT_EQ(cells[1], ClassifyDistance(1.1, RelativeDistanceBounds()));
    EXPECT_EQ(cells[2], ClassifyDistance(0.5, RelativeDistanceBounds()));
    EXPECT_EQ(ResolvePairMapQuantity(c, true, true).Matrix, &r.PA_RA);

    // FA relative: value / maximum in the normalised bands (-10 / 10 -> the lowest band).
    const FmoResultSet f = FluctuationSet(2);
    PairFamilyChart fc = PairChartOf(FluctuationFamily(), f, 2);
    const MapQuantity q = ResolvePairMapQuantity(fc, true, false);  // no distance box in FA
    EXPECT_EQ(q.Case, MapCase::ChartTerm);
    EXPECT_EQ(q.Slot, kLvTot);
    const LevelClassifier fk = ClassifierOf(q, table, false, false, 0, 0);
    std::vector<uint8_t> fcells(4);
    FillLevelIndices(PairMapSource(fc, q, fk), 0, 2, 0, 2, fcells.data());
    EXPECT_EQ(fcells[1], ClassifyRelative(-1.0));
    EXPECT_EQ(fcells[2], ClassifyRelative(-1.0));
    EXPECT_NE(fcells[1], kLevelWhite);
    // Predefined: the Tot levels the PIEDA map uses.
    const LevelClassifier pk = ClassifierOf(q, table, true, false, 0, 0);
    FillLevelIndices(PairMapSource(fc, q, pk), 0, 2, 0, 2, fcells.data());
    EXPECT_EQ(fcells[1], ClassifyPredefined(-10.0, table[kLvTot]));
}

// No term box checked on the chart: the PA map draws the separated pairs white and leaves the
// touching ones (the diagonal, segments 2-3) on the silver background, in either mode; the FA
// map, which draws every pair, is white throughout.
TEST(PairFamilyMaps, WithoutATermThePartitionMapKeepsTouchingPairsSilver) {
    FmoLevelTable table;
    TIniFile none(TempDir() + "/absent-levels.ini");
    ReadLevelTable(none, LevelsFamily::Partition, table);
    const uint8_t S = kLevelSilver, W = kLevelWhite;
    const FmoResultSet p = PartitionSet();
    PairFamilyChart pc = PairChartOf(PartitionFamily(), p, 3);
    SetPairTermChecked(pc, 0, false);
    const FmoResultSet f = FluctuationSet(3);
    PairFamilyChart fc = PairChartOf(FluctuationFamily(), f, 3);
    SetPairTermChecked(fc, 0, false);
    struct Case {
        PairFamilyChart* chart;
        bool predefined;
        std::vector<uint8_t> cells;  // row by row
    };
    const std::vector<Case> cases = {
        {&pc, false, {S, W, W, W, S, S, W, S, S}},
        {&pc, true, {S, W, W, W, S, S, W, S, S}},
        {&fc, false, std::vector<uint8_t>(9, W)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chart->Family->Title) + (c.predefined ? " predefined" : " relative"));
        const MapQuantity q = ResolvePairMapQuantity(*c.chart, false, c.predefined);
        ASSERT_EQ(q.Case, MapCase::NoTerm);
        const LevelClassifier k = ClassifierOf(q, table, c.predefined, false, 0, 0);
        std::vector<uint8_t> cells(9);
        FillLevelIndices(PairMapSource(*c.chart, q, k), 0, 3, 0, 3, cells.data());
        EXPECT_EQ(cells, c.cells);
    }
}

TEST(PairFamilyMaps, TheMapSideFollowsTheChartRangeAfterAZoomAndAPickMovesTheChart) {
    FmoResultSet f = FluctuationSet(3);
    for (PairMatrix* m : {&f.FA_PIE, &f.FA_E0, &f.FA_DE}) m->Reset(12);
    f.FA_NumFrag = 12;
    PairFamilyChart c = PairChartOf(FluctuationFamily(), f, 12);
    PiedaMap m;
    SetPairRange(c, 4, 7);
    FollowPairChartRange(m, c);
    SetMapMagnification(m, 10);
    EXPECT_EQ(m.CW, 40);
    SetPairRange(c, 0, 11);  // widening after the zoom keeps every cell
    FollowPairChartRange(m, c);
    EXPECT_EQ(m.CW, 120);
    EXPECT_TRUE(PickPairCell(m, c, 25, 35));
    EXPECT_EQ(c.Cursor, 2);
    EXPECT_EQ(c.RefFrag, 3);
    EXPECT_EQ(m.ColumnText, "3");
    EXPECT_FALSE(PickPairCell(m, c, 120, 5));  // past the last cell
    EXPECT_EQ(c.Cursor, 2);
}

TEST(PairSegments, AtomsTakeTheFirstSegmentThatListsThemAndRangesStayInBounds) {
    const std::vector<std::vector<int>> members = {{1, 2}, {2, 3, 9}, {0, -4, 5}};
    EXPECT_EQ(SegmentIndexOfAtoms(members, 5), (std::vector<int>{1, 1, 2, 0, 3}));
    EXPECT_EQ(SegmentIndexOfAtoms(members, 5, 2), (std::vector<int>{1, 1, 2, 0, 0}));
    EXPECT_TRUE(SegmentIndexOfAtoms(members, 0).empty());

    struct Case {
        int from, to;
        std::vector<int> mem;
    };
    for (const Case& k : std::vector<Case>{{2, 2, {0, 1, 1, 0, 0}},
                                           {1, 3, {1, 1, 1, 0, 1}},
                                           {3, 9, {0, 0, 0, 0, 1}},    // past the segments
                                           {7, 7, {0, 0, 0, 0, 0}},    // no such segment
                                           {0, 1, {1, 1, 0, 0, 0}},
                                           {2, 1, {0, 0, 0, 0, 0}}}) {
        std::vector<int> mem = {9};
        MarkSegmentRange(mem, members, k.from, k.to, 5);
        EXPECT_EQ(mem, k.mem) << k.from << ".." << k.to;
    }
}

TEST(PairSegments, FluctuationSyncAndPdbNeedMatchingCounts) {
    struct Sync {
        int fa;
        size_t segments;
        bool ok;
    };
    for (const Sync& s : std::vector<Sync>{{3, 3, true}, {2, 3, true}, {4, 3, false}, {1, 0, false}, {0, 0, false}})
        EXPECT_EQ(FluctuationSyncAccepted(s.fa, s.segments), s.ok) << s.fa << " " << s.segments;

    FmoResultSet r = FluctuationSet(3);
    r.PairTableReadLast = true;
    r.PIEDA_NumFrag = 3;
    r.PIEDA_R.Reset(3);
    EXPECT_TRUE(FluctuationPdbEnabled(r, 3));
    EXPECT_FALSE(FluctuationPdbEnabled(r, 4));  // more fragment lists than FA fragments
    r.PIEDA_NumFrag = 2;
    r.PIEDA_R.Reset(2);
    EXPECT_FALSE(FluctuationPdbEnabled(r, 2));  // a smaller pair table
    r.PIEDA_NumFrag = 3;
    r.PIEDA_R.Reset(3);
    r.PairTableReadLast = false;  // another output's table
    EXPECT_FALSE(FluctuationPdbEnabled(r, 3));
}

TEST(PairSegments, ColouredSegmentModelWithoutSegmentsUnchecksWithTwoWorksheetLines) {
    SessionState s;
    Log log;
    s.FragColor.assign(7, {1, 1, 1, 1});
    EXPECT_FALSE(SwitchColouredSegmentModelOn(s, 4, log));
    EXPECT_FALSE(s.ColoredFragmentModel);
    ASSERT_GE(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[log.Lines().size() - 2], "PA_NumSeg : 0");
    EXPECT_EQ(log.Lines().back(), "Length(PA_SegMembers) : 0");
    EXPECT_EQ(s.FragColor.size(), 7u);  // untouched

    s.PA_NumSeg = 5;  // more than the lists: only the lists count
    s.PA_SegMembers = {{3, 4}, {1}};
    EXPECT_TRUE(SwitchColouredSegmentModelOn(s, 4, log));
    EXPECT_TRUE(s.ColoredFragmentModel);
    EXPECT_EQ(s.AtomFragIndex, (std::vector<int>{2, 0, 1, 1}));
    EXPECT_EQ(s.FragColor.size(), 2u);
    EXPECT_EQ(s.FragVisible.size(), 2u);
}

class FluctuationRead : public FmoReaderWorld {};

// The input the reader finds beside the output: two fragments of three atoms.
constexpr const char* kMdInput =
    " $contrl runtyp=energy $end\n"
    " $fmo\n"
    "      nfrag=2\n"
    "      indat(1)= 0\n"
    "                1     -2      0\n"
    "                3      0\n"
    " $end\n"
    " $fmoxyz\n"
    "      1      C     0.00000000   0.00000000   0.00000000\n"
    "      2      C     1.50000000   0.00000000   0.00000000\n"
    "      3      O     2.70000000   0.00000000   0.00000000\n"
    " $end\n";

TEST_F(FluctuationRead, ADimerBlockWithoutFragmentsOpensNoChart) {
    std::vector<FmoChart> shown;
    windows.Show = [&](FmoChart c) { shown.push_back(c); };
    std::string t = " Fragment statistics\n\n head\n ---\n\n Dimer potential energies in MD:\n ---\n";
    std::string row;
    Put(row, 2, 8, "1");
    Put(row, 9, 15, "2");
    Put(row, 16, 31, "-0.01");
    Put(row, 32, 47, "0.0");
    t += row + "\n\n";
    WriteTempFile("md.inp", kMdInput);
    Read(WriteTempFile("md.out", FmoOutput(t)));
    EXPECT_EQ(res.FA_NumFrag, 0);
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(res.Form175IsOpen);
    EXPECT_TRUE(Logged("Fluctuation analysis : no fragment is listed; the FA chart is not opened."));
}

}  // namespace
}  // namespace vexel::test
