// The PIEDA column chart without widgets: the bars of real outputs against the pair energies of
// independent tools, the maxima, the stacked and threshold drawing, the rules of the controls,
// the interaction PDB file and the chart colours.
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "fmo/FmoChartColors.h"
#include "fmo/FmoOutputDifference.h"
#include "fmo/InteractionPdb.h"
#include "fmo/PiedaChart.h"
#include "platform/IniFile.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "tests/fmo/PiedaRealOutputs.h"

namespace vexel::test {
namespace {

namespace fs = std::filesystem;

using Kind = PixelShape::Kind;

// The bars of a drawing: boxes standing on or hanging from a pile in the chart's area.
std::vector<const PixelShape*> BarsAt(const PixelDrawing& d, int left, int cw) {
    // The pointers refer to elements of d.Shapes, so d must outlive the result and must not be a
    // temporary.
    std::vector<const PixelShape*> out;
    // Left has to match to the pixel: callers pass 51 + 10 * i for the column at zero-based
    // position i. The result keeps the order of drawing, which the stacked test relies on when it
    // compares segment by segment.
    for (const PixelShape& s : d.Shapes)
        if (s.What == Kind::Box && s.Left == left && s.Top <= 2 * cw && s.Top >= -100000) out.push_back(&s);
    return out;
}

// Gives the texts without their positions, for tests that ask whether a label was drawn at all;
// HasText also checks the place.
std::vector<std::string> Texts(const PixelDrawing& d) {
    std::vector<std::string> out;
    for (const PixelShape& s : d.Shapes)
        if (s.What == Kind::Text) out.push_back(s.Text);
    return out;
}

bool HasText(const PixelDrawing& d, const std::string& text, int x, int y) {
    for (const PixelShape& s : d.Shapes)
        if (s.What == Kind::Text && s.Text == text && s.Left == x && s.Top == y) return true;
    return false;
}

// A result set of n fragments, every pair separated (R 2) except those listed as connected.
FmoResultSet SmallSet(int n) {
    // PIEDA_Edisp is not sized here, so such a set has no dispersion column until a test calls
    // Reset on it. The PIEDA_R entries are the reverse case: they must be filled, because a
    // distance of 0 means connected and would hide the pair from the maxima and the chart.
    FmoResultSet r;
    r.PIEDA_NumFrag = n;
    for (PairMatrix* m : {&r.PIEDA_R, &r.PIEDA_Q, &r.PIEDA_EEE, &r.PIEDA_dDV, &r.PIEDA_Tot, &r.PIEDA_Ees, &r.PIEDA_Eex,
                          &r.PIEDA_Ectmix, &r.PIEDA_Gsol})
        m->Reset(n);
    r.PIEDA_Z.Reset(n);
    for (int i = 0; i < n; ++i) {
        r.PIEDA_FragName.push_back("FRG" + IntToStr(i + 1));
        // The zero on the diagonal makes a fragment connected to itself, which is why the
        // reference's own column carries no bar.
        for (int j = 0; j < n; ++j) r.PIEDA_R[i][j] = i == j ? 0.0 : 2.0;
    }
    r.DeltaQ.assign(static_cast<size_t>(n), 0.0);
    return r;
}

// Writes both halves of the matrix, so the value is found whichever of the two fragments is the
// reference row.
void SetPair(PairMatrix& m, int i, int j, double v) { m[i][j] = m[j][i] = v; }

class PiedaChartReal : public PiedaRealOutputs {};

// The components of the reference tables and the chart's terms that draw them.
const std::pair<const char*, int> kComponents[] = {
    {"TOTAL", kTot}, {"ES", kEes}, {"EX", kEex}, {"CT", kEctmix}, {"DI", kEdisp}};

TEST_F(PiedaChartReal, BarsAndMaximaOfBothOutputsFollowTheReferenceTables) {
    VEXEL_REQUIRE_REAL_OUTPUT(out1, "gamess-fmo-5.5/5awl-fmokit.out");
    VEXEL_REQUIRE_REAL_OUTPUT(tsv, "gamess-fmo-5.5/5awl-pieda.tsv");
    VEXEL_REQUIRE_REAL_OUTPUT(out2, "gamess-fmo-5.5/5awl-addH.out");
    VEXEL_REQUIRE_REAL_OUTPUT(inp2, "gamess-fmo-5.5/5awl-addH.inp");
    VEXEL_REQUIRE_REAL_OUTPUT(csv, "gamess-fmo-5.5/5awl-addH_pieda.csv");
    VEXEL_REQUIRE_REAL_OUTPUT(inp1, "gamess-fmo-5.5/5awl-fmokit.inp");
    // Read needs the staged path, while the table is read from its own place. The first table is
    // tab-separated and the second comma-separated, so the path also decides the delimiter below.
    const std::pair<std::string, std::string> runs[] = {{Stage(out1, inp1), tsv}, {Stage(out2, inp2), csv}};
    for (const auto& [out, table] : runs) {
        SCOPED_TRACE(out);
        Read(out);
        ASSERT_EQ(res.PIEDA_NumFrag, 18);
        const auto t = Table(table, table == tsv ? '\t' : ',');
        PiedaChart c;
        PiedaFormCreate(c, res);
        FmoChartColors colors;
        // The maxima: the largest magnitude under the bound over the separated pairs.
        std::map<int, double> expected;
        // Half the matrix is enough for a maximum, since a pair counts once whichever fragment
        // comes first. The distance test leaves out connected pairs, as the chart does.
        for (int i = 0; i < 18; ++i)
            for (int j = i + 1; j < 18; ++j)
                if (res.PIEDA_R[i][j] > 0)
                    for (const auto& [name, term] : kComponents) {
                        const double v = std::fabs(Of(t, i, j, name));
                        // The map starts an absent term at 0, so a term without a usable value is
                        // expected to have maximum 0. Values of 1000 and more are dropped rather
                        // than clipped.
                        if (v < 1000 && v > expected[term]) expected[term] = v;
                    }
        EXPECT_NEAR(c.max.MaxTot, expected[kTot], 5e-4);
        EXPECT_NEAR(c.max.MaxEes, expected[kEes], 5e-4);
        EXPECT_NEAR(c.max.MaxEex, expected[kEex], 5e-4);
        EXPECT_NEAR(c.max.MaxEctmix, expected[kEctmix], 5e-4);
        EXPECT_NEAR(c.max.MaxEdisp, expected[kEdisp], 5e-4);
        // At magnification 3 a kcal/mol is three pixels high, so the rounding to pixels below is
        // tested on finer steps than at 1.
        SetMagnification(c, 3);
        // The first, an inner and the last fragment, so that both ends of the matrix serve as
        // reference row.
        for (int ref : {1, 7, 18}) {
            SetReference(c, ref);
            for (const auto& [name, term] : kComponents) {
                // Checking a term unchecks the one before it while the chart is not stacked, so
                // each drawing holds a single bar per separated column.
                SetTermChecked(c, term, true);
                const PixelDrawing d = PiedaChartDrawing(c, colors);
                for (int i = 0; i < 18; ++i) {
                    const auto bars = BarsAt(d, 51 + 10 * i, c.CW);
                    // Covers the reference itself and its connected neighbours: their columns must
                    // stay empty, not show a bar of height zero.
                    if (!(res.PIEDA_R[ref - 1][i] > 0)) {
                        EXPECT_TRUE(bars.empty()) << name << " " << ref << "," << i + 1;
                        continue;
                    }
                    // An ASSERT rather than an EXPECT, because bars[0] is read next and must
                    // exist.
                    ASSERT_EQ(bars.size(), 1u) << name << " " << ref << "," << i + 1;
                    // The height keeps its sign and is rounded to the nearest pixel after scaling:
                    // -4.2 gives -12.6, hence -13.
                    const int h = static_cast<int>(std::nearbyint(Of(t, ref - 1, i, name) * 3));
                    EXPECT_EQ(bars[0]->Top, c.CW);
                    // Pixel rows count downwards, so a positive energy ends above the zero line at
                    // a smaller Bottom and a negative one below it. With h = -13 the bar runs from
                    // CW to CW + 13.
                    EXPECT_EQ(bars[0]->Bottom, c.CW - h) << name << " " << ref << "," << i + 1;
                }
            }
        }
    }
}

TEST_F(PiedaChartReal, SaveAsPdbPutsEachAtomsPairEnergyWithTheReferenceInColumns61To68) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-fmo-5.5/5awl-fmokit.out");
    VEXEL_REQUIRE_REAL_OUTPUT(inp, "gamess-fmo-5.5/5awl-fmokit.inp");
    VEXEL_REQUIRE_REAL_OUTPUT(tsv, "gamess-fmo-5.5/5awl-pieda.tsv");
    Read(Stage(out, inp));
    ASSERT_TRUE(windows.SaveAsPdbEnabled);
    const auto t = Table(tsv, '\t');
    // The index is zero-based, while the file name and the remark in the file count from 1 and so
    // show 5.
    const int ref = 4;  // fragment 5
    const std::string path = TempDir() + "/ref5.pdb";
    // The answer has to be queued before the save call, which asks for the file name while it
    // runs.
    w.prompts.AnswerSave(path);
    // The flags choose the term that is written; the first one is the total, as the proposed name
    // ending in Etot confirms.
    const bool checked[5] = {true, false, false, false, false};
    EXPECT_EQ(SavePiedaInteractionPdb(res, Ctx().frag, checked, ref, w.prompts), path);
    EXPECT_EQ(w.prompts.History().back().Options.FileName, "5awl-fmokit_Ref5_Etot");
    TStringList lines;
    lines.LoadFromFile(path);
    EXPECT_EQ(lines[3], "REMARK  99 Pair Interactions : at cols 61-68 in F8.3");
    EXPECT_EQ(lines[4], "REMARK  99 Reference Fragment : 5");
    int atoms = 0;
    for (int f = 0; f < 18; ++f)
        for (int32_t a : w.mol.FMO_Frag[static_cast<size_t>(f)]) {
            // Eight header lines come first and serials start at 1, so atom 1 stands at index 8.
            const std::string& l = lines[8 + a - 1];
            // Without the full 68 characters the fixed-column cuts below would read a shortened
            // field or throw, so the length ends the test first.
            ASSERT_EQ(l.size(), 68u) << l;
            // A connected pair is written as zero whatever the table holds for it; the reference's
            // own atoms fall under the same rule.
            const double v = res.PIEDA_R[ref][f] == 0.0 ? 0.0 : Of(t, ref, f, "TOTAL");
            EXPECT_NEAR(StrToFloat(Trim(l.substr(60, 8))), v, 5e-4) << l;
            EXPECT_EQ(StrToInt(Trim(l.substr(22, 4))), f + 1);
            EXPECT_EQ(l.substr(56, 4), "5   ");
            ++atoms;
        }
    // Guards the loop itself: with empty fragment lists none of the checks above would run and the
    // test would pass without looking at an atom.
    EXPECT_EQ(atoms, 190);
    EXPECT_EQ(lines[lines.Count() - 1], "END");
}

TEST_F(PiedaChartReal, TheDifferenceIsTitledByBothOutputsAndHoldsTheTableDifferences) {
    VEXEL_REQUIRE_REAL_OUTPUT(out1, "gamess-fmo-5.5/5awl-fmokit.out");
    VEXEL_REQUIRE_REAL_OUTPUT(inp1, "gamess-fmo-5.5/5awl-fmokit.inp");
    VEXEL_REQUIRE_REAL_OUTPUT(out2, "gamess-fmo-5.5/5awl-addH.out");
    VEXEL_REQUIRE_REAL_OUTPUT(tsv, "gamess-fmo-5.5/5awl-pieda.tsv");
    VEXEL_REQUIRE_REAL_OUTPUT(csv, "gamess-fmo-5.5/5awl-addH_pieda.csv");
    // Output 2 is staged without an input, and the difference is still expected to succeed; the
    // next test shows that output 1 cannot do without one.
    const std::string a = Stage(out1, inp1), b = Stage(out2, "");
    FmoReaderContext c = Ctx();
    EXPECT_TRUE(CreateOutputDifference(c, a, b, "0", "0"));
    // The mode is on just for the duration of the two reads and must be off again on success as
    // well as after a failure.
    EXPECT_FALSE(res.OutputDiffMode);
    EXPECT_EQ(windows.Pieda.Caption,
              "PIEDA (Pair Interaction Energy Decomposition Analysis) of 5awl-fmokit_-_5awl-addH : Fragment #1 : TYR001");
    const auto t1 = Table(tsv, '\t'), t2 = Table(csv, ',');
    PiedaChart chart;
    PiedaFormCreate(chart, res);
    // SetReference counts from 1, so reference 3 is row 2 in the matrices and tables below.
    SetReference(chart, 3);
    const PixelDrawing d = PiedaChartDrawing(chart, FmoChartColors{});
    for (int i = 0; i < 18; ++i) {
        if (i == 2) continue;
        // Output 1 minus output 2. The tolerance is wider than for a single output because the
        // rounding of two tables enters the difference.
        const double diff = Of(t1, 2, i, "TOTAL") - Of(t2, 2, i, "TOTAL");
        EXPECT_NEAR(res.PIEDA_Tot[2][i], diff, 2e-3) << i;
        const auto bars = BarsAt(d, 51 + 10 * i, chart.CW);
        if (res.PIEDA_R[2][i] > 0) {
            ASSERT_EQ(bars.size(), 1u);
            // The bar is compared with the value in res, not with diff: a deviation within the
            // tolerance could move a value across a rounding limit and shift the bar by a pixel.
            // The chart is new, so its magnification is 1.
            EXPECT_EQ(bars[0]->Bottom, chart.CW - static_cast<int>(std::nearbyint(res.PIEDA_Tot[2][i])));
        }
    }
}

TEST_F(PiedaChartReal, AFailedReadOfOutput1EndsTheDifferenceMode) {
    VEXEL_REQUIRE_REAL_OUTPUT(out1, "gamess-fmo-5.5/5awl-fmokit.out");
    // Without its input beside it the reader asks for one, and this script has no answer.
    const std::string a = Stage(out1, "");
    FmoReaderContext c = Ctx();
    // The same path serves as both outputs, since the first read already throws and the second is
    // not reached.
    EXPECT_ANY_THROW(CreateOutputDifference(c, a, a, "0", "0"));
    EXPECT_FALSE(res.OutputDiffMode);
}

// ---- Small result sets ----

TEST(PiedaChartMaxima, CountSeparatedPairsUnderTheBoundAndEveryChargeChange) {
    FmoResultSet r = SmallSet(3);
    // Of the three totals 12.5 wins over 8 by magnitude, and -30 would win over both if the
    // connected pair 1-2 were counted.
    SetPair(r.PIEDA_Tot, 0, 1, -12.5);
    SetPair(r.PIEDA_Tot, 0, 2, 8);
    SetPair(r.PIEDA_Tot, 1, 2, -30);
    SetPair(r.PIEDA_R, 1, 2, 0);  // connected: ignored
    SetPair(r.PIEDA_Ees, 0, 2, -2000);  // beyond the bound
    SetPair(r.PIEDA_Ees, 0, 1, -4);
    // EEE is compared with its sign, unlike Etot: -0.05 has the larger magnitude, yet 0.01 is the
    // expected maximum.
    SetPair(r.PIEDA_EEE, 0, 1, -0.05);
    SetPair(r.PIEDA_EEE, 0, 2, 0.01);
    r.DeltaQ = {0.1, -0.2, 0.5};
    PiedaChart c;
    PiedaFormCreate(c, r);
    EXPECT_DOUBLE_EQ(c.max.MaxTot, 12.5);
    EXPECT_DOUBLE_EQ(c.max.MaxEes, 4);
    EXPECT_DOUBLE_EQ(c.max.MaxEEE, 0.01);
    EXPECT_DOUBLE_EQ(c.max.MaxDeltaQ, 0.5);  // the last fragment counts
    EXPECT_DOUBLE_EQ(c.f_Edisp, 0);  // no dispersion column
    EXPECT_DOUBLE_EQ(c.f_Tot, 1);
    // Creating the chart fills the maxima but leaves FindMax_OK false.
    EXPECT_FALSE(c.FindMax_OK);
}

TEST(PiedaChartMaxima, TheTallestStackAddsGsolWithoutTheBound) {
    FmoResultSet r = SmallSet(2);
    SetPair(r.PIEDA_Ees, 0, 1, -3);
    SetPair(r.PIEDA_Eex, 0, 1, 5);
    SetPair(r.PIEDA_Ectmix, 0, 1, -2);
    SetPair(r.PIEDA_Gsol, 0, 1, -4);
    PiedaChart c;
    PiedaFormCreate(c, r);
    // Positive and negative terms are summed apart and the larger pile counts: 5 upwards against 3
    // + 2 + 4 = 9 downwards.
    EXPECT_DOUBLE_EQ(c.max.MaxStackCol, 9);
    SetPair(r.PIEDA_Gsol, 0, 1, 2000);
    // The chart reads r itself and not a copy, so the changed Gsol shows after a new search, and r
    // must outlive the chart. The positive pile is now 5 + 2000 = 2005, although 2000 alone is
    // beyond the bound used for single terms.
    FindMax(c);
    EXPECT_DOUBLE_EQ(c.max.MaxStackCol, 2005);
    // One fragment has no pair, so the maximum is zero; Normalize must then fall back to 1 instead
    // of dividing by it.
    FmoResultSet one = SmallSet(1);
    PiedaFormCreate(c, one);
    EXPECT_DOUBLE_EQ(c.max.MaxStackCol, 0);
    Normalize(c);
    EXPECT_EQ(c.Magnification, 1);
}

TEST(PiedaChartDrawing, StackedSegmentsPileFromTheZeroLine) {
    FmoResultSet r = SmallSet(2);
    // Sizing the dispersion matrix is what makes the chart treat the term as present, so that
    // stacking checks its box.
    r.PIEDA_Edisp.Reset(2);
    SetPair(r.PIEDA_Ees, 0, 1, -3);
    SetPair(r.PIEDA_Eex, 0, 1, 5);
    SetPair(r.PIEDA_Ectmix, 0, 1, -2);
    SetPair(r.PIEDA_Edisp, 0, 1, -1);
    SetPair(r.PIEDA_Gsol, 0, 1, -4);
    PiedaChart c;
    PiedaFormCreate(c, r);
    SetStackedColumn(c, true);
    EXPECT_FALSE(c.Checked[kTot]);
    EXPECT_FALSE(c.Enabled[kTot]);
    EXPECT_TRUE(c.Checked[kEdisp]);
    EXPECT_FALSE(c.ShowConnectedEnabled);
    const PixelDrawing d = PiedaChartDrawing(c, FmoChartColors{});
    const auto bars = BarsAt(d, 61, c.CW);
    ASSERT_EQ(bars.size(), 5u);
    // Both piles start at the zero line, 200, and grow apart. Ees -3 goes down to 203 and Eex +5
    // up to 195; then Ectmix -2 continues from 203 to 205, Edisp -1 to 206 and Gsol -4 to 210. The
    // order of the list is the order of drawing.
    const std::pair<int, int> expected[] = {{200, 203}, {200, 195}, {203, 205}, {205, 206}, {206, 210}};
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(bars[k]->Top, expected[k].first) << k;
        EXPECT_EQ(bars[k]->Bottom, expected[k].second) << k;
    }
    // No Etot legend in stacked mode; back to plain, Etot alone is checked.
    for (const std::string& t : Texts(d)) EXPECT_NE(t, "Etot");
    SetStackedColumn(c, false);
    EXPECT_TRUE(c.Checked[kTot]);
    EXPECT_EQ(std::count(c.Checked.begin(), c.Checked.end(), true), 1);
}

TEST(PiedaChartDrawing, ThresholdsNameTheFragmentsBeyondThemAndHideTheRest) {
    FmoResultSet r = SmallSet(4);
    SetPair(r.PIEDA_Tot, 0, 1, 7);
    SetPair(r.PIEDA_Tot, 0, 2, -7);
    SetPair(r.PIEDA_Tot, 0, 3, 3);
    PiedaChart c;
    PiedaFormCreate(c, r);
    SetThresholdOn(c, true);
    // Thresholds are set in tenths of a kcal/mol, and the negative one is given as a positive
    // number: 50 becomes 5 and -5. Of the energies 7, -7 and 3 the last lies between them.
    SetThresholdP(c, 50);
    SetThresholdM(c, 50);
    EXPECT_DOUBLE_EQ(c.TH_M, -5);
    PixelDrawing d = PiedaChartDrawing(c, FmoChartColors{});
    // A name stands two pixels above the top of its column: over a positive bar of 7 that is 200 -
    // 7 - 2 = 191, over a negative bar it is 198, just above the zero line.
    EXPECT_TRUE(HasText(d, "FRG2", 60, 200 - 7 - 2));
    EXPECT_TRUE(HasText(d, "FRG3", 70, 200 - 2));
    for (const std::string& t : Texts(d)) EXPECT_NE(t, "FRG4");
    // Without HideFrag a fragment within the thresholds loses its name but keeps its bar.
    EXPECT_EQ(BarsAt(d, 81, c.CW).size(), 1u);
    c.HideFrag = true;
    d = PiedaChartDrawing(c, FmoChartColors{});
    EXPECT_TRUE(BarsAt(d, 81, c.CW).empty());
    EXPECT_EQ(BarsAt(d, 61, c.CW).size(), 1u);
    // Capture mode: no threshold lines, no cursor caption, names still written.
    c.CaptureMode = true;
    // The drawing is computed from the chart's present state, so it has to be made anew after a
    // flag changes; d would otherwise still show the earlier one.
    d = PiedaChartDrawing(c, FmoChartColors{});
    for (const PixelStroke& s : d.Strokes) EXPECT_NE(s.Color, 0xC0C0C0);
    for (const std::string& t : Texts(d)) EXPECT_NE(t, "FRG1 (#1)");
    EXPECT_TRUE(HasText(d, "FRG2", 60, 191));
}

TEST(PiedaChartDrawing, TicksFollowTheMagnification) {
    FmoResultSet r = SmallSet(2);
    PiedaChart c;
    PiedaFormCreate(c, r);
    PixelDrawing d = PiedaChartDrawing(c, FmoChartColors{});
    const std::vector<std::string> texts = Texts(d);
    for (const char* t : {"200", "150", "100", "50", "-150", "-100", "-50", "0"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
    // round(200 x 1) is not below CW: no lower tick there.
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "-200"), texts.end());
    EXPECT_TRUE(HasText(d, "kcal/mol", 0, 420));
    // At this scale the fractional ticks appear, and both products end in a half: 4.5 x 39 = 175.5
    // becomes 176 and 0.5 x 39 = 19.5 becomes 20. The labels therefore stand at 17 and 173, seven
    // pixels above their ticks; cutting off the fraction would miss both by one.
    SetMagnification(c, 39);
    d = PiedaChartDrawing(c, FmoChartColors{});
    EXPECT_TRUE(HasText(d, "4.5", 3, 200 - static_cast<int>(std::nearbyint(4.5 * 39)) - 7));
    EXPECT_TRUE(HasText(d, "0.5", 3, 200 - static_cast<int>(std::nearbyint(0.5 * 39)) - 7));
    EXPECT_EQ(ColumnChartTicks().size(), 124u);
    EXPECT_DOUBLE_EQ(ColumnChartTicks()[89], 0.1);
}

TEST(PiedaChartDrawing, ColumnsPastTheRightEdgeAreNotLaidOut) {
    FmoResultSet r = SmallSet(300);
    for (int j = 1; j < 300; ++j) SetPair(r.PIEDA_Tot, 0, j, 1);
    PiedaChart c;
    PiedaFormCreate(c, r);
    const PixelDrawing d = PiedaChartDrawing(c, FmoChartColors{});
    int bars = 0;
    // A box whose top is the zero line is a bar here. Fragment 95 begins at 51 + 94 x 10 = 991 and
    // is the last one laid out; the next would begin at 1001.
    for (const PixelShape& s : d.Shapes)
        if (s.What == Kind::Box && s.Top == c.CW) {
            ++bars;
            EXPECT_LT(s.Left, kColumnChartWidth);
        }
    EXPECT_EQ(bars, 94);  // fragments 2 to 95; the reference's own column is connected
}

TEST(PiedaChartRules, NormalizeScalesTheTallestBarToTheUpperHalf) {
    FmoResultSet r = SmallSet(2);
    PiedaChart c;
    PiedaFormCreate(c, r);
    struct Case {
        double tot, q;
        bool useQ;
        int magnification;
    };
    // The upper half is 200 pixels high, so 12.5 gives 16. The result is held between 1 and 100:
    // 250 would give 0.8 and 0.7 about 285. A charge counts a thousandfold, so 0.05 is taken as 50
    // and gives 4. A maximum of zero gives 1.
    for (const Case& k : {Case{12.5, 0, false, 16}, Case{250, 0, false, 1}, Case{0.7, 0, false, 100},
                          Case{0, 0.05, true, 4}, Case{0, 0, false, 1}}) {
        SetPair(r.PIEDA_Tot, 0, 1, k.tot);
        SetPair(r.PIEDA_Q, 0, 1, k.q);
        // SetPair changes the matrices behind the chart's back, so the flag is cleared by hand to
        // make Normalize search the maxima again.
        c.FindMax_OK = false;
        SetTermChecked(c, k.useQ ? kQ : kTot, true);
        Normalize(c);
        EXPECT_EQ(c.Magnification, k.magnification) << k.tot << " " << k.q;
        EXPECT_TRUE(c.isNormalized);
    }
    EXPECT_EQ(NormalizedCaption(c), "Normalized with Max Abs(Etot)= 0 kcal/mol");
    // Stacked, Tall Mode, MaxStackCol 40.
    SetPair(r.PIEDA_Eex, 0, 1, 40);
    c.FindMax_OK = false;
    SetTallMode(c, true);
    SetStackedColumn(c, true);
    Normalize(c);
    // The stack of 40 fills the upper half at 200 / 40 = 5.
    EXPECT_EQ(c.Magnification, 5);
    EXPECT_EQ(c.BarHeight, 9);
    EXPECT_EQ(NormalizedCaption(c), "Normalized with Max Abs(Stacked)= 40 kcal/mol");
}

TEST(PiedaChartRules, TermBoxesRangesCursorAndThresholdTexts) {
    FmoResultSet r = SmallSet(12);
    PiedaChart c;
    PiedaFormCreate(c, r);
    EXPECT_EQ(c.MapCaption, "Total Pair Interaction");
    SetTermChecked(c, kEes, true);
    EXPECT_FALSE(c.Checked[kTot]);
    EXPECT_EQ(c.MapCaption, "Electrostatic Term");
    // Unchecking the last checked term is allowed and leaves none, which empties the map caption
    // and disables the levels.
    SetTermChecked(c, kEes, false);
    EXPECT_TRUE(c.MapCaption.empty());
    EXPECT_FALSE(c.LevelsEnabled);
    SetTermChecked(c, kErc, true);
    EXPECT_EQ(c.MapCaption, "Remainder Correlation (DFT)");
    // The range in either order; an item not in the list changes nothing.
    EXPECT_TRUE(SetRange(c, 7, 2));
    // The ends are put in ascending order and the cursor moves to the lower one.
    EXPECT_EQ(c.FromF, 2);
    EXPECT_EQ(c.ToF, 7);
    EXPECT_EQ(c.Cursor, 2);
    // Fragments count from 1, so 0 is refused although 12 is a valid end; a refused call must
    // leave the range of before.
    EXPECT_FALSE(SetRange(c, 0, 12));
    EXPECT_FALSE(SetRange(c, -1, 3));
    EXPECT_EQ(c.ToF, 7);
    // The position is zero-based and counted over the whole list, not from the start of the range:
    // position 4 is fragment 5.
    SetCursorPosition(c, 4);
    EXPECT_EQ(c.Cursor, 5);
    // Clicks: the second pixel of the fourth column selects nothing, the third does.
    EXPECT_FALSE(ClickAt(c, 50 + 3 * 10 + 1));
    // Columns are counted from the start of the range, so with the range beginning at 2 the fourth
    // column is fragment 2 + 3 = 5.
    EXPECT_TRUE(ClickAt(c, 50 + 3 * 10 + 2));
    EXPECT_EQ(c.Cursor, 5);
    // With bars this narrow no pixel of a column reacts to a click.
    c.BarWidth = 2;
    for (int x = 40; x < 80; ++x) EXPECT_FALSE(ClickAt(c, x));
    // Q shows the thresholds in au.
    SetThresholdP(c, 125);
    SetTermChecked(c, kQ, true);
    EXPECT_EQ(PositiveThresholdText(c), "0.0125");
    SetTermChecked(c, kQ, false);
    EXPECT_EQ(PositiveThresholdText(c), "12.5");
    EXPECT_EQ(NegativeThresholdText(c), "0");
    // The panels of a term the output lacks do nothing.
    EXPECT_TRUE(PiedaPanelColor(c, kErc, true).Code.empty());
    EXPECT_EQ(PiedaPanelColor(c, kQ, false).Code, "6M");
    EXPECT_EQ(PiedaPanelColor(c, kEctmix, true).Caption, "Ect + mix (Positive)");
}

// ---- The interaction PDB ----

Molecule ThreeAtoms() {
    // The serials start at 17 so that a mix-up of serial and index would show in the records.
    Molecule m;
    m.MaxAtmNum = 3;
    m.AtomSerial = {17, 18, 19};
    m.AtomSymbol = {"C", "Fe", "Du"};
    m.AtomX = {12, 1, 0};
    m.AtomY = {-3.2, 2, 0};
    m.AtomZ = {10.05, 3, 0};
    // Row 0 names the atoms that have bonds and rows 1 to 8 hold their partners, padded with 0.
    // Atom 19 is left out of row 0 because it has none.
    m.ConRec = std::vector<std::vector<int32_t>>(9, std::vector<int32_t>{17, 18});
    m.ConRec[1] = {18, 17};
    for (size_t row = 2; row < 9; ++row) m.ConRec[row] = {0, 0};
    return m;
}

TEST(InteractionPdbFile, RecordsOfAtomsWithAndWithoutFragment) {
    const Molecule m = ThreeAtoms();
    InteractionPdb p;
    p.TermRemark = PdbTermRemark(PdbTerm::Ees);
    p.RefFrag = 4;
    // Values covers fragments 1 to 7, and index 6 belongs to fragment 7. The list of names is
    // longer, so a name alone must not make fragment 8 count as known.
    p.Values = std::vector<double>(7, 0.0);
    p.Values[6] = -12.3456;
    p.FragName = {"A", "B", "C", "D", "E", "F", "GLY12", "EXTRA"};
    // Atom 2 is in fragment 8, which the data does not have; atom 3 in none.
    const TStringList l = InteractionPdbLines(m, {7, 8, 0}, p);
    // Eight header lines, three atoms, three CONECT records and END.
    ASSERT_EQ(l.Count(), 8 + 3 + 3 + 1);
    EXPECT_EQ(l[3], "REMARK  99 Electrostatic Term : at cols 61-68 in F8.3");
    // The residue name is the first three letters of GLY12, and -12.3456 is rounded to three
    // decimals. The zero-based reference 4 is printed as 5. The one-letter symbol stands a column
    // further right than the two-letter Fe below.
    EXPECT_EQ(l[8], "HETATM   17  C   GLY     7      12.000  -3.200  10.050  5    -12.346");
    EXPECT_EQ(l[8].size(), 68u);
    // An atom whose fragment has no data gets asterisks for the residue, blanks for the fragment
    // number and a zero with four decimals, which makes the record two characters shorter.
    EXPECT_EQ(l[9], "HETATM   18 Fe   ***" + std::string(10, ' ') + "   1.000   2.000   3.000" + std::string(6, ' ') +
                        "0.0000");
    EXPECT_EQ(l[9].size(), 66u);
    EXPECT_EQ(l[10].substr(17, 3), "***");
    EXPECT_EQ(l[11], "CONECT   17   18");
    EXPECT_EQ(l[12], "CONECT   18   17");
    // An atom without partners still gets its record, with its own serial alone.
    EXPECT_EQ(l[13], "CONECT   19");
    EXPECT_EQ(l[14], "END");
    // One atom: no CONECT records.
    Molecule one = m;
    one.MaxAtmNum = 1;
    EXPECT_EQ(InteractionPdbLines(one, {1}, p).Count(), 10);
    EXPECT_EQ(InteractionPdbName("/runs/prot.out", 4, PdbTerm::Ees), "prot_Ref5_Ees");
}

TEST(InteractionPdbFile, ConnectedFragmentsCarryZero) {
    FmoResultSet r = SmallSet(3);
    SetPair(r.PIEDA_Tot, 0, 1, -5);
    SetPair(r.PIEDA_Tot, 0, 2, -7);
    SetPair(r.PIEDA_R, 0, 2, 0);
    EXPECT_EQ(ReferenceRowValues(r.PIEDA_Tot, r.PIEDA_R, 0), (std::vector<double>{0, -5, 0}));
    // A reference past the last fragment gives an empty row instead of reading beyond the matrix.
    EXPECT_TRUE(ReferenceRowValues(r.PIEDA_Tot, r.PIEDA_R, 3).empty());
    // Values of two fragments (the FA chart's) against the distances of a larger table.
    PairMatrix two;
    // The values decide the length of the row, so the larger distance table must not add a third
    // entry; it just supplies the distances of the two fragments.
    two.Reset(2);
    SetPair(two, 0, 1, -3);
    FmoResultSet wide = SmallSet(3);
    SetPair(wide.PIEDA_R, 0, 1, 0);
    EXPECT_EQ(ReferenceRowValues(two, wide.PIEDA_R, 0), (std::vector<double>{0, 0}));
    SetPair(wide.PIEDA_R, 0, 1, 1.5);
    EXPECT_EQ(ReferenceRowValues(two, wide.PIEDA_R, 0), (std::vector<double>{0, -3}));
}

// ---- Colours ----

class FmoChartColorFile : public InOwnFolder {};

TEST_F(FmoChartColorFile, DefaultsLowBitsCodesSaveAndCancel) {
    const std::string path = TempDir() + "/FMOColumnChart.ini";
    {
        TStringList f;
        // Two keys are written and the rest left out, so the checks below meet both values from
        // the file and defaults.
        f.Add("[Color1]");
        f.Add("cl1P_R=300");
        f.Add("[PA_Color2]");
        f.Add("PA_cl2M_G=7");
        f.SaveToFile(path);
    }
    TIniFile ini(path);
    FmoChartColors c;
    LoadFmoChartColors(ini, c);
    // A component keeps its low eight bits: 300 - 256 = 44. The green and blue parts are missing
    // from the file and come from the defaults.
    EXPECT_EQ(c.clP[1], TColorOf(44, 0, 0));
    EXPECT_EQ(c.clP[9], TColorOf(255, 157, 51));
    EXPECT_EQ(c.clM[9], TColorOf(102, 135, 0));
    EXPECT_EQ(c.PA_clM[2], TColorOf(0, 7, 135));
    EXPECT_EQ(c.Levels[0], TColorOf(190, 0, 45));
    EXPECT_EQ(c.Levels[6], TColorOf(255, 255, 255));
    EXPECT_EQ(c.sclP[10], TColorOf(0, 113, 0));
    EXPECT_EQ(c.rf_R, 154);
    EXPECT_EQ(RgbOfTColor(TColorOf(1, 2, 3)), 0x010203);
    struct Code {
        const char* code;
        int* expected;
    };
    // Levels run from LP6 at index 0 over L0 at 6 to LM6 at 12, so LPn is 6 - n and LMn is 6 + n.
    // A number outside its family gives a null pointer, which callers must check before writing:
    // 10P is refused although the s family reaches 11.
    for (const Code& k : {Code{"1P", &c.clP[1]}, Code{"9M", &c.clM[9]}, Code{"PA_5M", &c.PA_clM[5]},
                          Code{"L0", &c.Levels[6]}, Code{"LM6", &c.Levels[12]}, Code{"LP6", &c.Levels[0]},
                          Code{"s11M", &c.sclM[11]}, Code{"10P", nullptr}, Code{"", nullptr}, Code{"PA_6P", nullptr},
                          Code{"LP0", nullptr}, Code{"s0P", nullptr}})
        EXPECT_EQ(ColorOfCode(c, k.code), k.expected) << k.code;
    // Temporarily apply two, then Cancel: both back; a PA colour keeps what was applied.
    *ColorOfCode(c, "3P") = TColorOf(12, 34, 56);
    *ColorOfCode(c, "LM2") = 5;
    *ColorOfCode(c, "PA_2M") = 9;
    // Cancel copies the saved colours back, and the PA family has no such copy, so its applied 9
    // stays.
    RestoreFmoChartColors(c);
    EXPECT_EQ(c.clP[3], TColorOf(109, 255, 0));
    EXPECT_EQ(c.Levels[8], TColorOf(100, 190, 0));
    EXPECT_EQ(c.PA_clM[2], 9);
    // Apply and Save: the editable families, never PA or FA.
    *ColorOfCode(c, "3P") = TColorOf(12, 34, 56);
    Log log;
    EXPECT_TRUE(SaveFmoChartColors(ini, c, log));
    EXPECT_EQ(ini.ReadInteger("Color3", "cl3P_G", 0), 34);
    EXPECT_EQ(ini.ReadInteger("LP0", "clL0_B", 0), 255);
    EXPECT_EQ(ini.ReadInteger("sColor11", "scl11M_R", 0), 153);
    EXPECT_FALSE(ini.ValueExists("PA_Color2", "PA_cl2M_R"));
    // Saving also renews the copies, so a Cancel afterwards returns to the saved colour and not to
    // the default.
    RestoreFmoChartColors(c);
    EXPECT_EQ(c.clP[3], TColorOf(12, 34, 56));
    // A second object read from the file shows that the colour was stored there and not just kept
    // in memory.
    FmoChartColors again;
    LoadFmoChartColors(ini, again);
    EXPECT_EQ(again.clP[3], TColorOf(12, 34, 56));
}

// Each window reads its own families afresh and primes their copies for "Cancel"; what it does
// not read keeps the value applied before (here 77) and the copy saved before (88).
TEST_F(FmoChartColorFile, EachWindowReadsItsFamiliesAndPrimesItsCopiesWhenCreated) {
    const std::string path = TempDir() + "/FMOColumnChart.ini";
    {
        TStringList f;
        // Both values differ from the defaults and from the two markers below, so a colour taken
        // from the file can be told from one that was defaulted or left alone.
        f.Add("[Color2]");
        f.Add("cl2P_G=9");
        f.Add("[RefFragColor]");
        f.Add("rf_B=10");
        f.SaveToFile(path);
    }
    const TIniFile ini(path);
    // Neither marker is a colour the loaders are expected to yield, so finding 77 or 88 afterwards
    // proves that a field was left untouched.
    constexpr int kApplied = 77, kSaved = 88;
    struct Case {
        const char* window;
        void (*load)(const TIniFile&, FmoChartColors&);
        int cl1P, cl2P, cl6P, cl9P, cl9M, pa1P, fa1P, scl1P, level0, rfB;
        bool termCopies, levelCopies, faCopies, monoCopies;
    };
    // Slot 9 shows that windows share a field but not its default: the PIEDA chart and the PA
    // chart expect different colours there. A copy can be primed for a family the window does not
    // read, as the FA chart does with the term colours; the copy then holds the applied 77.
    for (const Case& k : std::vector<Case>{
             {"PIEDA chart", LoadPiedaChartColors, TColorOf(255, 0, 0), TColorOf(233, 9, 230), TColorOf(244, 255, 153),
              TColorOf(255, 157, 51), TColorOf(102, 135, 0), kApplied, kApplied, kApplied, TColorOf(190, 0, 45), kApplied,
              true, true, false, false},
             {"PA chart", LoadPartitionChartColors, kApplied, kApplied, TColorOf(244, 255, 153), TColorOf(255, 204, 255),
              TColorOf(204, 204, 255), TColorOf(255, 0, 0), kApplied, kApplied, TColorOf(190, 0, 45), kApplied, true, true,
              false, false},
             {"FA chart", LoadFluctuationChartColors, kApplied, kApplied, kApplied, kApplied, kApplied, kApplied,
              TColorOf(255, 0, 0), kApplied, TColorOf(190, 0, 45), kApplied, true, true, true, false},
             {"monomer chart", LoadMonomerChartColors, kApplied, kApplied, kApplied, kApplied, kApplied, kApplied, kApplied,
              TColorOf(255, 0, 0), kApplied, kApplied, false, false, false, true},
             {"2-D map", LoadMapColors, kApplied, kApplied, kApplied, kApplied, kApplied, kApplied, kApplied, kApplied, kApplied,
              10, false, true, false, false}}) {
        // A new object for each window, because colours read by one loader would otherwise hide
        // what the next one leaves alone.
        FmoChartColors c;
        c.clP.fill(kApplied), c.clM.fill(kApplied), c.sclP.fill(kApplied), c.sclM.fill(kApplied);
        c.tmp_clP.fill(kSaved), c.tmp_clM.fill(kSaved), c.tmp_sclP.fill(kSaved), c.tmp_sclM.fill(kSaved);
        c.PA_clP.fill(kApplied), c.PA_clM.fill(kApplied), c.FA_clP.fill(kApplied), c.FA_clM.fill(kApplied);
        c.tmp_FA_clP.fill(kSaved), c.tmp_FA_clM.fill(kSaved);
        c.Levels.fill(kApplied), c.tmp_Levels.fill(kSaved);
        c.rf_R = c.rf_G = c.rf_B = kApplied;
        k.load(ini, c);
        EXPECT_EQ(c.clP[1], k.cl1P) << k.window;
        EXPECT_EQ(c.clP[2], k.cl2P) << k.window;
        EXPECT_EQ(c.clP[6], k.cl6P) << k.window;
        EXPECT_EQ(c.clP[9], k.cl9P) << k.window;
        EXPECT_EQ(c.clM[9], k.cl9M) << k.window;
        EXPECT_EQ(c.PA_clP[1], k.pa1P) << k.window;
        EXPECT_EQ(c.FA_clP[1], k.fa1P) << k.window;
        EXPECT_EQ(c.sclP[1], k.scl1P) << k.window;
        EXPECT_EQ(c.Levels[0], k.level0) << k.window;
        EXPECT_EQ(c.rf_B, k.rfB) << k.window;
        // Primed copies equal what the window now shows (read or kept); the others keep theirs.
        EXPECT_EQ(c.tmp_clP == c.clP && c.tmp_clM == c.clM, k.termCopies) << k.window;
        EXPECT_EQ(c.tmp_Levels == c.Levels, k.levelCopies) << k.window;
        EXPECT_EQ(c.tmp_FA_clP == c.FA_clP && c.tmp_FA_clM == c.FA_clM, k.faCopies) << k.window;
        EXPECT_EQ(c.tmp_sclP == c.sclP && c.tmp_sclM == c.sclM, k.monoCopies) << k.window;
    }
}

}  // namespace
}  // namespace vexel::test
