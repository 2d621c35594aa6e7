// The classification of the FMO 2-D maps, the quantity their boxes choose, the cells of a
// range, the legend, the level table and its file, and the coloured fragment model.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "fmo/ColoredFragmentModel.h"
#include "fmo/FmoLevelTable.h"
#include "fmo/MapLevels.h"
#include "fmo/PiedaChart.h"
#include "fmo/PiedaMap.h"
#include "model/Molecule.h"
#include "model/SessionState.h"
#include "platform/IniFile.h"
#include "platform/Log.h"
#include "platform/Format.h"
#include "platform/StringList.h"
#include "platform/Text.h"
#include "tests/support/TestData.h"

namespace vexel::test {
namespace {

// Level indices by name.
constexpr uint8_t kOver = 0, kP5 = 1, kP4 = 2, kP3 = 3, kP2 = 4, kP1 = 5, kZero = 6, kM1 = 7, kM2 = 8, kM3 = 9,
                  kM4 = 10, kM5 = 11, kUnder = 12;

// Ten bounds, highest first, separate the thirteen levels. A positive level takes its lower bound,
// so 8 is +5 and 7.999 is +4. A negative level also takes its lower bound, so -2 is still -1 and
// -2.001 is already -2. The order matters, because the position of a bound decides the level.
const std::array<double, 10> kSteps = {10, 8, 6, 4, 2, -2, -4, -6, -8, -10};

// Builds a result set of n fragments in which every pair is separated and the listed matrices are
// sized to n. The matrices of Ebs, Erc and dispersion are not in the list, so a test that draws
// one of the first two must call Reset on it itself.
FmoResultSet MapSet(int n) {
    FmoResultSet r;
    r.PIEDA_NumFrag = n;
    for (PairMatrix* m : {&r.PIEDA_R, &r.PIEDA_Q, &r.PIEDA_EEE, &r.PIEDA_dDV, &r.PIEDA_Tot, &r.PIEDA_Ees,
                          &r.PIEDA_Eex, &r.PIEDA_Ectmix, &r.PIEDA_Gsol})
        m->Reset(n);
    r.PIEDA_Z.Reset(n);
    for (int i = 0; i < n; ++i) {
        r.PIEDA_FragName.push_back("F" + IntToStr(i + 1));
        // A distance above 0 marks a separated pair, while 0 stands for a connected pair or the
        // diagonal. Tests turn a pair into a connected one by writing 0 over the 2.0 in both
        // halves of the matrix.
        for (int j = 0; j < n; ++j) r.PIEDA_R[i][j] = i == j ? 0.0 : 2.0;
    }
    r.DeltaQ.assign(static_cast<size_t>(n), 0.0);
    return r;
}

// Reading from an ini file that does not exist makes every level fall back to its default, so the
// tests compare against the defaults without spelling them out.
FmoLevelTable Defaults() {
    FmoLevelTable t;
    TIniFile none(TempDir() + "/absent.ini");
    ReadLevelTable(none, LevelsFamily::Pieda, t);
    return t;
}

TEST(MapClassification, PredefinedRelativeAndDistanceBandsFollowTheirTables) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double v;
        uint8_t level;
    };
    // The outermost bounds belong to the last coloured level: exactly 10 is +5 and only 10.001 is
    // Over, exactly -10 is -5 and only -10.001 is Under. Zero has a level of its own, and NaN must
    // come out white, not in some band.
    for (const Case& c : std::vector<Case>{{10, kP5},      {10.001, kOver}, {8, kP5},     {7.999, kP4},
                                           {2, kP2},       {1.999, kP1},    {0.001, kP1}, {0, kZero},
                                           {-2, kM1},      {-2.001, kM2},   {-10, kM5},   {-10.001, kUnder},
                                           {nan, kLevelWhite}})
        EXPECT_EQ(ClassifyPredefined(c.v, kSteps), c.level) << c.v;
    // The argument is a fraction of the maximum, and its two ends differ. Above 1 the value stays
    // at +5, as 1.7 shows, but below -1 it turns white, because the scale is set by the largest
    // value and not by the lowest.
    for (const Case& c : std::vector<Case>{{0.8, kP5},  {1.7, kP5},  {0.6, kP4},   {0.1999, kP1}, {0, kZero},
                                           {-0.2, kM1}, {-1.0, kM5}, {-1.0001, kLevelWhite}, {nan, kLevelWhite}})
        EXPECT_EQ(ClassifyRelative(c.v), c.level) << c.v;
    // Distances use all ten bounds as lower ends of eleven levels from +5 to -5, without Over and
    // Under. So 5.5 lies in [5, 6) and gets the middle level, 0.5 is below the last bound and gets
    // -5, and 0 or less is silver because it is no separated pair.
    const std::array<double, 10> r = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    for (const Case& c : std::vector<Case>{{10, kP5}, {12, kP5}, {9.5, kP4}, {5.5, kZero}, {5, kZero}, {4.99, kM1},
                                           {1, kM4},  {0.5, kM5}, {0, kLevelSilver}, {-1, kLevelSilver}})
        EXPECT_EQ(ClassifyDistance(c.v, r), c.level) << c.v;
    for (const Case& c : std::vector<Case>{{2.0, kP5}, {0.2, kM4}, {0.1, kM5}})
        EXPECT_EQ(ClassifyDistance(c.v, RelativeDistanceBounds()), c.level) << c.v;
}

TEST(MapClassification, ClassifierScalesSignsAndTheThresholdBand) {
    MapQuantity term;
    term.Case = MapCase::ChartTerm;
    term.Slot = kLvTot;
    term.Threshold = true;
    // A maximum of 0 leaves nothing to divide by, so relative mode has to decide by sign alone.
    term.Maximum = 0;
    const FmoLevelTable t = Defaults();
    // Relative mode with a maximum of 0: positive values at the top, the rest white.
    const LevelClassifier zero = ClassifierOf(term, t, false, false, 0, 0);
    EXPECT_EQ(zero(3.0), kP5);
    EXPECT_EQ(zero(0.0), kLevelWhite);
    EXPECT_EQ(zero(-3.0), kLevelWhite);
    // The band: strictly between TH_M and TH_P is silver.
    const LevelClassifier band = ClassifierOf(term, t, true, true, 2, -1);
    // The band covers the values between -1 and 2 without its ends: 1.5 is silver, while 2.0 and
    // -1.0 keep their ordinary levels. With 2 as a lower bound, 2.0 is +2.
    EXPECT_EQ(band(1.5), kLevelSilver);
    EXPECT_EQ(band(2.0), kP2);
    EXPECT_EQ(band(-1.0), kM1);
    // Eij-Ei-Ej in hartree against levels in kcal/mol.
    MapQuantity eee;
    eee.Case = MapCase::EEE;
    eee.Slot = kLvEEE;
    eee.Scale = kHartreeToKcal;
    eee.Threshold = false;
    // -0.01 * 627.51 = -6.2751, which lies between -8 and -6 and so is level -4. The value is also
    // well inside the band from -100 to 100, so this line shows too that a quantity with Threshold
    // off ignores the band.
    EXPECT_EQ(ClassifierOf(eee, t, true, true, 100, -100)(-0.01), kM4);
    // The charge transfer is drawn as Q(J->I).
    MapQuantity q;
    q.Case = MapCase::ChargeTransfer;
    q.Slot = kLvQ;
    q.Sign = -1;
    // The stored 0.025 becomes -0.025 through Sign before it is classified, and falls between
    // -0.03 and -0.02, which is level -3. Without the sign it would land on the positive side.
    EXPECT_EQ(ClassifierOf(q, t, true, false, 0, 0)(0.025), kM3);
}

TEST(MapQuantityChoice, BoxesChooseMatrixSlotMaximumAndCaption) {
    FmoResultSet r = MapSet(3);
    // MapSet leaves these two matrices unsized, so they are sized here before their terms are
    // checked.
    r.PIEDA_Ebs.Reset(3);
    r.PIEDA_Erc.Reset(3);
    r.PIEDA_HasAPC = true;  // "Basis Set Correction (AP(C))": Ebs without PIEDA_HasEbs
    r.PIEDA_HasErc = true;
    PiedaChart c;
    PiedaFormCreate(c, r);
    // Each maximum gets its own value, so a quantity that took the maximum of a neighbouring term
    // would be noticed.
    c.max.MaxEbs = 3, c.max.MaxErc = 4, c.max.MaxEEE = 0.5;
    MapBoxes none;
    MapQuantity q = ResolveMapQuantity(c, none, true);
    EXPECT_EQ(q.Case, MapCase::ChartTerm);
    // Addresses are compared, not contents: the quantity has to point into the result set itself.
    // The result set must therefore outlive the chart and any quantity resolved from it.
    EXPECT_EQ(q.Matrix, &r.PIEDA_Tot);
    EXPECT_EQ(q.Slot, kLvTot);
    SetTermChecked(c, kEbs, true);
    q = ResolveMapQuantity(c, none, true);
    EXPECT_EQ(q.Matrix, &r.PIEDA_Ebs);
    EXPECT_EQ(q.Slot, kLvEbs);
    EXPECT_EQ(q.Maximum, 3);
    EXPECT_EQ(q.Caption, "Basis Set Correction (AP(C))");
    EXPECT_EQ(EditedLevelSlot(c, none), kLvEbs);
    SetTermChecked(c, kErc, true);
    q = ResolveMapQuantity(c, none, true);
    EXPECT_EQ(q.Matrix, &r.PIEDA_Erc);
    EXPECT_EQ(q.Slot, kLvErc);
    SetTermChecked(c, kGsol, true);
    EXPECT_EQ(EditedLevelSlot(c, none), kLvGsol);
    MapBoxes eee;
    // The quantity box wins over the checked chart term. Gsol is still checked at this point, yet
    // both the resolved quantity and the slot offered for editing are those of Eij-Ei-Ej.
    eee.EEE = true;
    q = ResolveMapQuantity(c, eee, true);
    EXPECT_EQ(q.Case, MapCase::EEE);
    EXPECT_EQ(q.Caption, "Eij-Ei-Ej");
    EXPECT_EQ(EditedLevelSlot(c, eee), kLvEEE);
    // Leaving a quantity box, whichever, gives back the term's caption as its box reads it.
    SetTermChecked(c, kErc, true);
    EXPECT_EQ(ResolveMapQuantity(c, eee, true).Caption, "Eij-Ei-Ej");
    EXPECT_EQ(ResolveMapQuantity(c, none, true).Caption, "Remainder Correlation (DFT)");
    // The flag changes after the chart was created and still alters the caption, so captions are
    // worked out on each resolve. PIEDA_HasAPC stays true, which means PIEDA_HasEbs takes
    // precedence when both are set.
    r.PIEDA_HasEbs = true;
    SetTermChecked(c, kEbs, true);
    EXPECT_EQ(ResolveMapQuantity(c, none, true).Caption, "Basis Set Correction (HF-3C)");
    SetTermChecked(c, kQ, true);
    q = ResolveMapQuantity(c, none, true);
    EXPECT_EQ(q.Case, MapCase::ChargeTransfer);
    EXPECT_EQ(q.Unit, "au");
    // A term box whose term the output lacks draws white and edits nothing.
    FmoResultSet bare = MapSet(2);
    PiedaChart b;
    PiedaFormCreate(b, bare);
    // Writing Checked directly sets up a state with dispersion as the sole checked term, although
    // MapSet never sized its matrix.
    b.Checked.fill(false);
    b.Checked[kEdisp] = true;
    EXPECT_EQ(ResolveMapQuantity(b, none, true).Case, MapCase::NoTerm);
    EXPECT_EQ(EditedLevelSlot(b, none), -1);
}

TEST(MapCells, MirroredFilteredDiagonalAndStackedFills) {
    FmoResultSet r = MapSet(4);
    r.PIEDA_Tot[0][2] = r.PIEDA_Tot[2][0] = 5;  // Level +3
    r.PIEDA_R[0][1] = r.PIEDA_R[1][0] = 0;      // connected
    // Charge transfer is antisymmetric: the two halves hold opposite signs. A mirrored fill that
    // read only one half would give both cells the same level, and the checks on row 0 and row 3
    // would catch it.
    r.PIEDA_Q[0][3] = 0.03, r.PIEDA_Q[3][0] = -0.03;
    // The four values reach different levels on the diagonal: 0.05 is the top bound and stays +5,
    // -0.011 is just past -0.01 and gives -2, 0 is the zero level, and 0.2 is Over.
    r.DeltaQ = {0.05, -0.011, 0, 0.2};
    PiedaChart c;
    PiedaFormCreate(c, r);
    PiedaMap m;
    FmoChartColors colors;
    PiedaMapCreate(m, c, colors);
    const FmoLevelTable t = Defaults();
    // Resolves the quantity afresh on each call, so a box or term switched between two calls takes
    // effect. The result is stored row by row for the requested window: the cell at column c and
    // row w of the window is at index w * cols + c.
    auto cells = [&](int col0, int cols, int row0, int rows) {
        const MapQuantity q = MapQuantityOf(m, c);
        std::vector<uint8_t> out(static_cast<size_t>(cols * rows));
        FillLevelIndices(SourceOf(q, r, MapClassifier(m, q, t)), col0, cols, row0, rows, out.data());
        return out;
    };
    std::vector<uint8_t> all = cells(0, 4, 0, 4);
    EXPECT_EQ(all[0 * 4 + 2], kP3);  // (I 2, J 0)
    EXPECT_EQ(all[2 * 4 + 0], kP3);
    EXPECT_EQ(all[1], kLevelSilver);  // connected
    EXPECT_EQ(all[0], kLevelSilver);  // the diagonal
    EXPECT_EQ(all[3], kZero);
    // A window of the map holds the same cells.
    const std::vector<uint8_t> part = cells(2, 2, 0, 3);
    // The window begins at column 2 and row 0, so its first cell is the full map's cell 2. Indices
    // count from the window's corner, while matrix positions include the offset.
    EXPECT_EQ(part[0], kP3);
    // A window beyond the matrices stays silver.
    EXPECT_EQ(cells(3, 3, 3, 3)[4], kLevelSilver);
    SetTermChecked(c, kQ, true);
    all = cells(0, 4, 0, 4);
    EXPECT_EQ(all[0 * 4 + 3], kP4);  // column 3, row 0: -Q(3->0) = 0.03
    EXPECT_EQ(all[3 * 4 + 0], kM3);  // column 0, row 3: -Q(0->3) = -0.03
    // Box 5 shows DeltaQ, which belongs to single fragments and not to pairs. The diagonal, cells
    // 0, 5, 10 and 15, carries the levels and every other cell is silver.
    SetMapBox(m, c, 5, true);
    all = cells(0, 4, 0, 4);
    EXPECT_EQ(all[0], kP5);
    EXPECT_EQ(all[5], kM2);
    EXPECT_EQ(all[10], kZero);
    EXPECT_EQ(all[15], kOver);
    EXPECT_EQ(all[1], kLevelSilver);
    // The DeltaQ box is closed first, so that the stacked column is what the map resolves to.
    SetMapBox(m, c, 5, false);
    SetStackedColumn(c, true);
    // A stacked column has no single value per pair, so the whole map is white, including the
    // diagonal and the connected pair that are silver elsewhere.
    for (uint8_t v : cells(0, 4, 0, 4)) EXPECT_EQ(v, kLevelWhite);
    // No term checked: every separated pair white, the connected pair and the diagonal silver.
    SetStackedColumn(c, false);
    SetTermChecked(c, kQ, false);
    c.Checked.fill(false);
    ASSERT_EQ(MapQuantityOf(m, c).Case, MapCase::NoTerm);
    all = cells(0, 4, 0, 4);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            // The diagonal has distance 0 and is covered by the same test as the connected pair.
            const bool separated = r.PIEDA_R[col][row] > 0;
            EXPECT_EQ(all[static_cast<size_t>(row * 4 + col)], separated ? kLevelWhite : kLevelSilver)
                << "column " << col << ", row " << row;
        }
}

TEST(MapLegend, CaptionsOfEachQuantityAndMode) {
    const FmoLevelTable t = Defaults();
    struct Row {
        MapCase what;
        int slot;
        bool predefined;
        double maximum;
        std::string unit, first, last;
        bool exactShown;
    };
    // Predefined rows show the outer bounds of the table, relative rows show plus and minus the
    // maximum, here 12.5. Distance has no label for the middle level, and a stacked column has no
    // labels at all. The leading blanks are part of the expected text.
    const Row rows[] = {
        {MapCase::ChartTerm, kLvTot, true, 0, "kcal/mol", "    10.000", "   -10.000", true},
        {MapCase::ChartTerm, kLvTot, false, 12.5, "kcal/mol", "    12.500", "   -12.500", true},
        {MapCase::ChargeTransfer, kLvQ, true, 0, "au", "    0.0500", "   -0.0500", true},
        {MapCase::Distance, kLvR, true, 0, "Angstrom", "", " 0.0", false},
        {MapCase::Stacked, -1, true, 0, "", "", "", false},
    };
    for (const Row& row : rows) {
        MapQuantity q;
        q.Case = row.what;
        q.Slot = row.slot;
        q.Maximum = row.maximum;
        q.Unit = row.unit;
        const MapLegend g = MapLegendOf(q, t, row.predefined);
        EXPECT_EQ(g.Unit, row.unit);
        EXPECT_EQ(g.Text[0], row.first);
        EXPECT_EQ(g.Text[12], row.last);
        EXPECT_EQ(g.Shown[6], row.exactShown);
    }
    MapQuantity r;
    r.Case = MapCase::Distance;
    r.Slot = kLvR;
    const MapLegend d = MapLegendOf(r, t, true);
    // The ten distance bounds fill labels 1 to 5 and 7 to 11, leaving out the middle one. So 10 to
    // 6 stand above the gap and 5 to 1 below it: label 5 reads 6 and label 7 already reads 5.
    EXPECT_EQ(d.Text[1], " 10");
    EXPECT_EQ(d.Text[5], " 6");
    EXPECT_EQ(d.Text[7], " 5");
    EXPECT_EQ(d.Text[11], " 1");
    EXPECT_TRUE(d.Shown[5] && d.Shown[7]);
    MapQuantity eee;
    eee.Case = MapCase::EEE;
    eee.Slot = kLvEEE;
    eee.Maximum = 0.01;
    eee.Scale = kHartreeToKcal;  // of a table in hartree
    // The maximum is kept in the table's unit and scaled for display: 0.01 * 627.51 = 6.2751.
    EXPECT_EQ(MapLegendOf(eee, t, false).Text[0], Format("%14.3f", 6.2751));
}

// Eij-Ei-Ej and dDij*Vij are kept in the unit their table printed; the boxes, the cells, the
// coloured model and the legend show kcal/mol either way, and the stand-in of a field of
// asterisks is never multiplied.
TEST(MapUnits, EEEAndDdvAreShownInKcalPerMolWhicheverUnitTheTableWasReadIn) {
    struct Case {
        PairEnergyUnit unit;
        std::string eeeBox, ddvBox;
        uint8_t eeeLevel, ddvLevel;
        std::string relativeTop;  // the legend's first label in relative mode
    };
    // The same stored numbers are read in both units. 0.0125 hartree is about 7.84 kcal/mol and
    // level +4, while 0.0125 kcal/mol is just above zero and +1. Likewise -0.0072 hartree is about
    // -4.52 and level -3, against -1 in kcal/mol.
    const Case cases[] = {
        {PairEnergyUnit::KcalPerMol, "0.0125", "-0.0072", kP1, kM1, Format("%14.3f", 0.0125)},
        {PairEnergyUnit::Hartree, FloatToStr(0.0125 * 627.51), FloatToStr(-0.0072 * 627.51), kP4, kM3,
         Format("%14.3f", 0.0125 * 627.51)},
    };
    const FmoLevelTable t = Defaults();
    FmoChartColors colors;
    // Red grows by 20 with each level, so the red part of a painted fragment tells which level it
    // received.
    for (int level = 0; level < kLevelColors; ++level) colors.Levels[static_cast<size_t>(level)] = TColorOf(20 * level, 7, 0);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.unit == PairEnergyUnit::Hartree ? "hartree" : "kcal/mol");
        FmoResultSet r = MapSet(4);
        r.PIEDA_EEEUnit = k.unit;
        r.PIEDA_EEE[3][1] = r.PIEDA_EEE[1][3] = 0.0125;
        r.PIEDA_dDV[3][1] = r.PIEDA_dDV[1][3] = -0.0072;
        r.PIEDA_EEE[2][0] = r.PIEDA_EEE[0][2] = -100000.0;  // a field of asterisks
        PiedaChart c;
        PiedaFormCreate(c, r);
        PiedaMap m;
        PiedaMapCreate(m, c, colors);
        // Typed numbers count from 1 while cells count from 0, so this pair is the cell at column
        // 3 and row 1.
        m.ColumnText = "4", m.RowText = "2";
        auto cell = [&](int col, int row) {
            const MapQuantity q = MapQuantityOf(m, c);
            // A window of a single cell is enough for one level, so the result goes straight into
            // one byte.
            uint8_t level = 0;
            FillLevelIndices(SourceOf(q, r, MapClassifier(m, q, t)), col, 1, row, 1, &level);
            return level;
        };
        SetMapBox(m, c, 3, true);
        EXPECT_EQ(m.EEEText, k.eeeBox);
        EXPECT_EQ(cell(3, 1), k.eeeLevel);
        EXPECT_EQ(cell(1, 3), k.eeeLevel);
        // The bounds are in kcal/mol already, so the top label stays 10.000 for a hartree table as
        // well. Scaling them along with the values would move every band.
        EXPECT_EQ(MapLegendOf(MapQuantityOf(m, c), t, true).Text[0], Format("%14.3f", 10.0));  // levels as set
        // The coloured model: fragment 4 with the row fragment 2, in its level's colour.
        SessionState s;
        s.FragColor.assign(4, {0, 0, 0, 1});
        s.FragVisible.assign(4, 1);
        ColouredModelPaint p;
        p.Results = &r;
        p.Quantity = MapQuantityOf(m, c);
        p.Table = &t;
        p.Colors = &colors;
        p.Row = 1;
        p.ToF = 3;
        p.ColouredModel = true;
        PaintColouredFragments(s, p);
        EXPECT_FLOAT_EQ(s.FragColor[3][0], 20 * k.eeeLevel / 255.0f);
        EXPECT_FLOAT_EQ(s.FragColor[3][1], 7 / 255.0f);
        // The pair is typed first, then the box is switched off and on, so that its text is made
        // for the new pair.
        m.ColumnText = "3", m.RowText = "1";
        SetMapBox(m, c, 3, false);
        SetMapBox(m, c, 3, true);
        EXPECT_EQ(m.EEEText, "-100000");
        EXPECT_EQ(cell(2, 0), kUnder);
        SetPredefinedLevels(m, false);
        EXPECT_EQ(MapLegendOf(MapQuantityOf(m, c), t, false).Text[0], k.relativeTop);
        EXPECT_EQ(cell(3, 1), kP5);  // the largest value: the unit cancels
        SetPredefinedLevels(m, true);
        m.ColumnText = "4", m.RowText = "2";
        SetMapBox(m, c, 4, true);
        EXPECT_EQ(m.dDVText, k.ddvBox);
        EXPECT_EQ(cell(3, 1), k.ddvLevel);
    }
}

// A hand-edited file: equal and reversed levels, a Gsol section of its own, a note.
const char* const kIni =
    "[Position]\nForm126_Top=12\nForm126_Left=34\n"
    "[Comment]\nComment_Levels=mine\n"
    "[Tot_Levels]\nTot_5=5\nTot_4=5\nTot_3=x\nTot_2=9\n"
    "[Gsol_Levels]\n; kept by hand\nGsol_5=1.5\nGsol_M5=-1.5\n";

TEST(LevelTableFile, ReadsWhatIsThereAndSavesEveryQuantityBack) {
    const std::string path = WriteTempFile("FMO2DMap.ini", kIni);
    TIniFile ini(path);
    FmoLevelTable t;
    // Levels are taken one by one: a key that is present and numeric is used, and everything else
    // falls back to its own default. The values are neither sorted nor made distinct, so Tot keeps
    // 5 and 5 at the top and 9 below 6.
    ReadLevelTable(ini, LevelsFamily::Pieda, t);
    EXPECT_EQ(t.Form126_Top, 12);
    EXPECT_EQ(t.Form126_Left, 34);
    EXPECT_EQ(t.Comment_Levels, "mine");
    EXPECT_EQ(t[kLvTot][0], 5);
    EXPECT_EQ(t[kLvTot][1], 5);
    EXPECT_EQ(t[kLvTot][2], 6);  // not a number: the default
    EXPECT_EQ(t[kLvTot][3], 9);
    EXPECT_EQ(t[kLvGsol][0], 1.5);
    EXPECT_EQ(t[kLvGsol][1], 8);
    EXPECT_EQ(t[kLvQ][4], 0.01);
    EXPECT_EQ(t[kLvR][0], 10);
    EXPECT_EQ(t[kLvDeltaQ][9], -0.05);
    Log log;
    // This edit exists in memory alone until the save, so finding 2.5 in the file later proves
    // that the table was written and not just the old text kept.
    t[kLvEbs][0] = 2.5;
    // The family selects which window position is written: Partition stores 7 as Form161_Top,
    // while the Form126 entries of the other family stay as they were.
    ASSERT_TRUE(SaveLevelTable(ini, LevelsFamily::Partition, 7, 8, t, log));
    // A second reader on the same path sees what reached the disk, not what the first object holds
    // in memory.
    TIniFile back(path);
    EXPECT_EQ(back.ReadString("Position", "Form126_Top", ""), "12");
    EXPECT_EQ(back.ReadString("Position", "Form161_Top", ""), "7");
    EXPECT_EQ(back.ReadString("Gsol_Levels", "Gsol_5", ""), "1.5");
    // The key was missing from the file, so saving writes out the default that was used for it. In
    // the same way the unreadable Tot_3 is replaced by 6.
    EXPECT_EQ(back.ReadString("Gsol_Levels", "Gsol_4", ""), "8");
    EXPECT_EQ(back.ReadString("Ebs_Levels", "Ebs_5", ""), "2.5");
    EXPECT_EQ(back.ReadString("R_Levels", "R_1", ""), "1");
    EXPECT_EQ(back.ReadString("Tot_Levels", "Tot_3", ""), "6");
    TStringList lines;
    lines.LoadFromFile(path);
    // IndexOf gives -1 for a missing line, so this proves that a hand-written note inside a
    // rewritten section survives the save.
    EXPECT_GE(lines.IndexOf("; kept by hand"), 0);
    FmoLevelTable again;
    ReadLevelTable(back, LevelsFamily::Pieda, again);
    // Reading the saved file gives back every level unchanged, so writing the numbers as text
    // loses nothing for these values.
    EXPECT_EQ(again.Levels, t.Levels);
}

TEST(ColouredFragmentModel, PaintColoursRangeByRowAndHidesTheBand) {
    FmoResultSet r = MapSet(4);
    r.PIEDA_Tot[0][1] = r.PIEDA_Tot[1][0] = -5;  // Level -3
    r.PIEDA_Tot[2][1] = r.PIEDA_Tot[1][2] = 1;   // Level +1, inside the band
    r.PIEDA_R[3][1] = r.PIEDA_R[1][3] = 0;       // connected: grey
    PiedaChart c;
    PiedaFormCreate(c, r);
    FmoChartColors colors;
    colors.Levels[9] = TColorOf(0, 190, 255);
    colors.Levels[5] = TColorOf(255, 255, 205);
    const FmoLevelTable t = Defaults();
    SessionState s;
    s.FragColor.assign(3, {0, 0, 0, 0.5f});  // sized by a chart made later, with fewer entries
    s.FragVisible.assign(3, 1);
    ColouredModelPaint p;
    p.Results = &r;
    MapBoxes boxes;
    p.Quantity = ResolveMapQuantity(c, boxes, true);
    p.Table = &t;
    p.Colors = &colors;
    p.Row = 1;
    // The range runs to index 3 while the session has entries 0 to 2 only. Painting has to stop at
    // the end of the vectors as well as at ToF.
    p.ToF = 3;
    p.Reference = {255, 0, 128};
    p.TH_P = 2;
    p.ColouredModel = true;
    EXPECT_TRUE(PaintColouredFragments(s, p));
    EXPECT_FLOAT_EQ(s.FragColor[0][1], 190 / 255.0f);
    EXPECT_FLOAT_EQ(s.FragColor[0][2], 1.0f);
    EXPECT_EQ(s.FragColor[0][3], 0.5f);  // alpha untouched
    // The row fragment has no pair with itself and takes the reference colour instead of a level
    // colour.
    EXPECT_FLOAT_EQ(s.FragColor[1][0], 1.0f);
    // 128 / 255 is 0.50196, which becomes 0.50. The level colours are not rounded this way, as 190
    // / 255 above shows.
    EXPECT_FLOAT_EQ(s.FragColor[1][2], 0.5f);  // 128 / 255 with two decimals
    // The value 1 lies inside the band below TH_P = 2. The fragment still receives its level's
    // colour and is hidden through FragVisible, so colour and visibility are set separately.
    EXPECT_FLOAT_EQ(s.FragColor[2][2], 205 / 255.0f);
    EXPECT_EQ(s.FragVisible[2], 0);
    EXPECT_EQ(s.FragVisible[0], 1);
    // The result reports a change and not success, so a second call with the same input returns
    // false.
    EXPECT_FALSE(PaintColouredFragments(s, p));  // nothing new: no redraw asked
    EXPECT_FALSE(SetReferenceComponent(s, 7, 0, 10));
}

TEST(ColouredFragmentModel, SwitchingOnWithoutDefinitionEmptiesTheAtomIndex) {
    Molecule mol;
    SessionState s;
    FmoState fmo;
    bool a = false, b = false, c = false;
    // The molecule and the session are filled in after this line and the later calls see the
    // changes, so the object refers to them and must not outlive them.
    FmoFragmentation f{fmo, mol, s, a, b, c};
    mol.MaxAtmNum = 4;
    s.AtomFragIndex = {2, 2, 1, 1};  // an earlier model's fragments
    s.FragColor.assign(2, {});
    Log log;
    // False means that no fragment definition was found, yet the mode is switched on all the same.
    // The colour and visibility vectors take the requested size of 5, and the old atom index is
    // replaced by zeros, 0 meaning no fragment.
    EXPECT_FALSE(SwitchColouredModelOn(f, 5, log));
    EXPECT_EQ(s.AtomFragIndex, std::vector<int>(4, 0));
    EXPECT_EQ(s.FragColor.size(), 5u);
    EXPECT_EQ(s.FragVisible.size(), 5u);
    EXPECT_TRUE(s.ColoredFragmentModel);
    EXPECT_EQ(log.Entries().back(), "Length(FMO_Frag) : 0");
    s.NumFrag = 2;
    // Atom 3 is listed in both fragments. The lower number wins, which gives 1, 1, 1, 2.
    mol.FMO_Frag = {{1, 2, 3}, {3, 4}};
    EXPECT_TRUE(SwitchColouredModelOn(f, 5, log));
    EXPECT_EQ(s.AtomFragIndex, (std::vector<int>{1, 1, 1, 2}));  // an atom in two: the lower
}

TEST(PiedaMapRules, TypedNumbersPicksAndThresholdScale) {
    FmoResultSet r = MapSet(5);
    r.PIEDA_EEEUnit = PairEnergyUnit::Hartree;
    r.PIEDA_EEE[3][1] = -0.01;
    r.DeltaQ[2] = 0.125;
    PiedaChart c;
    PiedaFormCreate(c, r);
    PiedaMap m;
    PiedaMapCreate(m, c, FmoChartColors{});
    EXPECT_EQ(m.ps, 4);
    EXPECT_EQ(m.Magnification, 5);
    EXPECT_EQ(m.CW, 20);
    // Numbers outside the range are pulled to the nearest fragment, so 0 and -3 give the first and
    // 99 gives the last. Text that is not a number gives -1, as does any input when there are no
    // fragments.
    for (const auto& [text, index] : std::vector<std::pair<std::string, int>>{
             {"1", 0}, {"5", 4}, {"0", 0}, {"-3", 0}, {"99", 4}, {"x", -1}, {"", -1}})
        EXPECT_EQ(TypedFragment(text, 5), index) << text;
    EXPECT_EQ(TypedFragment("1", 0), -1);
    SetMapBox(m, c, 3, true);
    // Five fragments across 20 pixels make cells of 4 pixels, so x = 13 is column index 3 and y =
    // 5 is row index 1. The row becomes the chart's reference fragment and the column its cursor.
    EXPECT_TRUE(PickPair(m, c, 13, 5));
    EXPECT_EQ(m.ColumnText, "4");
    EXPECT_EQ(m.RowText, "2");
    EXPECT_EQ(m.EEEText, FloatToStr(-0.01 * 627.51));
    EXPECT_EQ(c.RefFrag, 1);
    EXPECT_EQ(c.Cursor, 3);
    // x = 30 lies right of the map and y = 9 is row index 2. The pick fails as a pair, but the
    // valid half is taken: the row text changes and the column text stays.
    EXPECT_FALSE(PickPair(m, c, 30, 9));
    EXPECT_EQ(m.RowText, "3");
    EXPECT_EQ(m.ColumnText, "4");
    SetMapBox(m, c, 5, true);
    EXPECT_FALSE(m.Boxes.EEE);
    EXPECT_EQ(m.Label3, "No Value");
    // DeltaQ has a value on the diagonal only. Pixel (9, 9) is fragment 3 with itself and shows
    // 0.125, whereas (1, 9) is a real pair and clears the text.
    EXPECT_TRUE(PickPair(m, c, 9, 9));
    EXPECT_EQ(m.DeltaQText, "0.125");
    EXPECT_TRUE(PickPair(m, c, 1, 9));
    EXPECT_EQ(m.DeltaQText, "");
    SetThresholdScale(m, 2);
    // Scale 2 divides the position by 100, so 250 becomes 2.5. With the DeltaQ box on, the text
    // shows a thousandth of that, 0.0025, while TH_P itself is unchanged.
    SetMapThresholdP(m, 250);
    EXPECT_EQ(m.TH_P, 2.5);
    EXPECT_EQ(MapThresholdPText(m), "0.0025");
    SetMapBox(m, c, 5, false);
    EXPECT_EQ(MapThresholdPText(m), "2.5");
    EXPECT_EQ(MapThresholdMText(m), "0");
    SetMapThresholdM(m, 30);
    // Both thresholds are worked out again from their positions when the scale changes: 250 gives
    // 250 and 30 gives -30 at scale 0. The lower position is entered as a positive number and
    // stored as a negative threshold.
    SetThresholdScale(m, 0);
    EXPECT_EQ(m.TH_M, -30);
    EXPECT_EQ(m.TH_P, 250);
    SetPredefinedLevels(m, false);
    EXPECT_FALSE(m.OverUnderShown);
    EXPECT_EQ(m.ModeCaption, "colored by relative levels to max value");
}

TEST(ExtractedMapRules, RangesCorrectionsNamesAndPictureSize) {
    ExtractedMap e;
    ExtractedMapCreate(e, 12);
    EXPECT_EQ(e.CW_x, 48);
    struct Step {
        int box;
        std::string text;
        bool ok;
        int from, to;  // of the box's axis, 1-based
    };
    // The steps build on each other, so their order matters. Boxes 1 and 2 are the first and last
    // column, 3 and 4 the first and last row. A range keeps at least two fragments: with the end
    // at 10, typing 10 as the start gives 9, and with the start at 9, typing 4 as the end gives
    // 10. Text that is not a number changes nothing.
    const Step steps[] = {{1, "3", true, 3, 12}, {2, "10", true, 3, 10}, {1, "10", true, 9, 10},
                          {2, "4", true, 9, 10},  {1, "0", true, 1, 10},  {2, "40", true, 1, 12},
                          {1, "a", false, 1, 12}, {3, "5", true, 5, 12},  {4, "12", true, 5, 12}};
    for (const Step& s : steps) {
        EXPECT_EQ(SetExtractedRange(e, 12, s.box, s.text), s.ok) << s.box << " " << s.text;
        const bool cols = s.box <= 2;
        EXPECT_EQ((cols ? e.FromF_x : e.FromF_y) + 1, s.from) << s.box << " " << s.text;
        EXPECT_EQ((cols ? e.ToF_x : e.ToF_y) + 1, s.to) << s.box << " " << s.text;
    }
    SetExtractedRange(e, 12, 1, "3");
    SetExtractedRange(e, 12, 2, "10");
    SetExtractedRange(e, 12, 4, "12");
    // Columns 3 to 10 and rows 5 to 12 are eight fragments each, so ten pixels per fragment give
    // 80 both ways.
    SetExtractedMagnification(e, 10);
    EXPECT_EQ(e.CW_x, 80);
    EXPECT_EQ(e.CW_y, 80);
    EXPECT_EQ(ProposedPictureName("x.out", e), "x.out_C3-10_R5-12");
    EXPECT_EQ(WithPictureExtension("x.out_C3-10_R5-12", true), "x.out_C3-10_R5-12.png");
    // An extension that already matches the chosen format is kept whatever its case. A foreign one
    // is not replaced: a.png saved as a bitmap becomes a.png.bmp.
    EXPECT_EQ(WithPictureExtension("a.BMP", false), "a.BMP");
    EXPECT_EQ(WithPictureExtension("a.png", false), "a.png.bmp");
    // One fragment: the correction never leaves 1 .. 1.
    ExtractedMap one;
    ExtractedMapCreate(one, 1);
    // With a single fragment the rule of two cannot be met, and an uncorrected step would leave
    // the valid range.
    EXPECT_TRUE(SetExtractedRange(one, 1, 1, "1"));
    EXPECT_TRUE(SetExtractedRange(one, 1, 2, "1"));
    EXPECT_EQ(one.FromF_x, 0);
    EXPECT_EQ(one.ToF_x, 0);
    std::string why;
    EXPECT_TRUE(PictureFits(4000, 4000, why));
    // On refusal the text names the requested size, so the user can see what was too large.
    EXPECT_FALSE(PictureFits(100000, 100000, why));
    EXPECT_NE(why.find("100000 x 100000"), std::string::npos);
}

}  // namespace
}  // namespace vexel::test
