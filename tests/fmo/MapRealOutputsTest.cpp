// The 2-D map's cells and the coloured fragment model of real FMO outputs against the pair
// energies that independent tools parsed from the same outputs, and against the values the
// outputs print.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fmo/ColoredFragmentModel.h"
#include "fmo/FmoLevelTable.h"
#include "fmo/MapLevels.h"
#include "fmo/PiedaChart.h"
#include "fmo/PiedaMap.h"
#include "platform/Format.h"
#include "platform/IniFile.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "tests/fmo/PiedaRealOutputs.h"

namespace vexel::test {
namespace {

namespace fs = std::filesystem;

using PairTable = PiedaPairTable;

// The published defaults of the bands, highest first: the level index of a value.
int ExpectedLevel(double v, const double (&L)[10]) {
    // The first bound only separates Over from the top level: 10 itself passes on to the loop and
    // returns 1.
    if (v > L[0]) return 0;
    // The first bound that the value reaches decides. For 5 the bounds 8 and 6 fail and 4 holds,
    // so the result is 3, which is level +3.
    for (int k = 1; k < 5; ++k)
        if (v >= L[k]) return k;
    if (v > 0) return 5;
    if (v == 0) return 6;
    // The shift of 2 skips the indices 5 and 6, already used for small positive values and zero.
    // For -5 the bounds -2 and -4 fail and -6 holds at k = 7, which gives 9, level -3.
    for (int k = 5; k < 10; ++k)
        if (v >= L[k]) return k + 2;
    return 12;
}

// Works out the relative level separately from the code under test, for a value already divided by
// the maximum. For example 0.5 fails 0.8 and 0.6, reaches 0.4 and gives 3.
int ExpectedRelative(double f) {
    // The huge first bound keeps fractions above 1 out of the Over level, because relative mode
    // has none. Should a value such as infinity still exceed it, the last line turns index 0 into
    // 1.
    const double L[10] = {1e300, 0.8, 0.6, 0.4, 0.2, -0.2, -0.4, -0.6, -0.8, -1.0};
    if (f < -1.0) return kLevelWhite;
    const int k = ExpectedLevel(f, L);
    return k == 0 ? 1 : k;
}

// Adds a reader for the fragment definition of an input to the shared fixture, so that the atom
// index can be checked against the input text itself and not against the program's own parser.
class MapReal : public PiedaRealOutputs {
protected:
    // The fragments of an input's INDAT: runs "a -b" and single numbers, each fragment closed by 0.
    static std::vector<std::vector<int>> Indat(const std::string& inp) {
        std::ifstream in(inp);
        std::string line, text;
        bool on = false;
        while (std::getline(in, line)) {
            // The list may begin on the same line as its name, so the text after the equals sign
            // is kept. Line breaks mean nothing in the list, which is why the lines are joined
            // with blanks and split again later.
            if (LowerCase(line).find("indat(1)") != std::string::npos) {
                on = true;
                text += line.substr(line.find('=') + 1) + " ";
                continue;
            }
            // The end mark counts only once the list has begun, since earlier groups of the input
            // close with the same word.
            if (on && LowerCase(line).find("$end") != std::string::npos) break;
            if (on) text += line + " ";
        }
        std::vector<std::vector<int>> frags;
        std::stringstream ss(text);
        std::vector<int> cur;
        int prev = 0, v = 0;
        bool started = false;
        while (ss >> v) {
            // A 0 normally closes a fragment. The one at the very start only announces the
            // notation and would otherwise add an empty fragment.
            if (!started) {  // the leading 0 of the notation
                started = true;
                if (v == 0) continue;
            }
            if (v == 0) {
                frags.push_back(cur);
                cur.clear();
            } else if (v < 0) {
                // A negative number ends a run whose first atom has already been added, so
                // counting starts one after it: 3 -6 adds 3 first and then 4, 5 and 6.
                for (int a = prev + 1; a <= -v; ++a) cur.push_back(a);
            } else {
                cur.push_back(v);
                prev = v;
            }
        }
        return frags;
    }
};

// Pairs each column name of the reference tables with the chart term that draws the same energy.
const std::pair<const char*, int> kTerms[] = {{"TOTAL", kTot}, {"ES", kEes}, {"EX", kEex}, {"CT", kEctmix}, {"DI", kEdisp}};
const double kDefaultEnergyLevels[10] = {10, 8, 6, 4, 2, -2, -4, -6, -8, -10};

TEST_F(MapReal, CellsOfSeparatedPairsTakeTheLevelOfTheTablesValue) {
    VEXEL_REQUIRE_REAL_OUTPUT(out1, "gamess-fmo-5.5/5awl-fmokit.out");
    VEXEL_REQUIRE_REAL_OUTPUT(inp1, "gamess-fmo-5.5/5awl-fmokit.inp");
    VEXEL_REQUIRE_REAL_OUTPUT(tsv, "gamess-fmo-5.5/5awl-pieda.tsv");
    VEXEL_REQUIRE_REAL_OUTPUT(out2, "gamess-fmo-5.5/5awl-addH.out");
    VEXEL_REQUIRE_REAL_OUTPUT(inp2, "gamess-fmo-5.5/5awl-addH.inp");
    VEXEL_REQUIRE_REAL_OUTPUT(csv, "gamess-fmo-5.5/5awl-addH_pieda.csv");
    // The two reference tables differ in format: the first is split at tabs, the second at commas.
    const std::pair<std::string, std::string> runs[] = {{Stage(out1, inp1), tsv}, {Stage(out2, inp2), csv}};
    FmoLevelTable levels;
    ReadLevelTable(TIniFile(TempDir() + "/FMO2DMap.ini"), LevelsFamily::Pieda, levels);
    int compared = 0;
    for (const auto& [out, table] : runs) {
        SCOPED_TRACE(out);
        Read(out);
        const int n = res.PIEDA_NumFrag;
        ASSERT_EQ(n, 18);
        const PairTable t = Table(table, table == tsv ? '\t' : ',');
        PiedaChart c;
        PiedaFormCreate(c, res);
        PiedaMap m;
        PiedaMapCreate(m, c, FmoChartColors{});
        for (bool predefined : {true, false}) {
            SetPredefinedLevels(m, predefined);
            for (const auto& [name, term] : kTerms) {
                SCOPED_TRACE(name);
                // Checking a term makes it the one the map draws, so the terms can be walked
                // through without clearing the previous one.
                SetTermChecked(c, term, true);
                // The maximum under the bound over the separated pairs, from the table.
                double maximum = 0;
                for (int i = 0; i < n; ++i)
                    for (int j = i + 1; j < n; ++j)
                        if (res.PIEDA_R[i][j] > 0) {
                            // Relative mode divides by the largest magnitude among separated
                            // pairs. Magnitudes of 1000 or more are left out, so that one extreme
                            // pair cannot push all the others into the lowest bands.
                            const double a = std::fabs(Of(t, i, j, name));
                            if (a < 1000 && a > maximum) maximum = a;
                        }
                const MapQuantity q = MapQuantityOf(m, c);
                std::vector<uint8_t> cells(static_cast<size_t>(n * n));
                FillLevelIndices(SourceOf(q, res, MapClassifier(m, q, levels)), 0, n, 0, n, cells.data());
                for (int i = 0; i < n; ++i)
                    for (int j = 0; j < n; ++j) {
                        // Cells are stored row by row, so fragment i is the column and j the row.
                        const uint8_t got = cells[static_cast<size_t>(j * n + i)];
                        // Written as a negated comparison, this catches the connected pairs and
                        // the diagonal together.
                        if (!(res.PIEDA_R[i][j] > 0)) {
                            EXPECT_EQ(got, kLevelSilver) << i + 1 << "," << j + 1;
                            continue;
                        }
                        // The table holds three decimals: a value on a band limit is not decided.
                        const double v = Of(t, i, j, name);
                        const int want = predefined ? ExpectedLevel(v, kDefaultEnergyLevels) : ExpectedRelative(v / maximum);
                        // Rounding to three decimals can move a value by up to 0.0005, so the
                        // level is worked out 0.0006 above and below it. A printed 2.000 gives 4
                        // on one side and 5 on the other and is skipped, since the unrounded value
                        // could belong to either.
                        const int near = predefined ? ExpectedLevel(v + 6e-4, kDefaultEnergyLevels)
                                                    : ExpectedRelative((v + 6e-4) / maximum);
                        const int below = predefined ? ExpectedLevel(v - 6e-4, kDefaultEnergyLevels)
                                                     : ExpectedRelative((v - 6e-4) / maximum);
                        if (near == below) {
                            EXPECT_EQ(got, want) << i + 1 << "," << j + 1 << " " << v;
                            ++compared;
                        }
                    }
            }
        }
    }
    // Skipping undecided values could leave the test with nothing to check, so a minimum number of
    // real comparisons is required.
    EXPECT_GT(compared, 3000);  // both outputs, both modes, five terms, some 170 pairs each
}

TEST_F(MapReal, ColouredModelColoursEachFragmentByItsPairWithTheRowFragment) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-fmo-5.5/5awl-fmokit.out");
    VEXEL_REQUIRE_REAL_OUTPUT(inp, "gamess-fmo-5.5/5awl-fmokit.inp");
    VEXEL_REQUIRE_REAL_OUTPUT(tsv, "gamess-fmo-5.5/5awl-pieda.tsv");
    Read(Stage(out, inp));
    const PairTable t = Table(tsv, '\t');
    const int n = res.PIEDA_NumFrag;
    ASSERT_EQ(n, 18);
    PiedaChart c;
    PiedaFormCreate(c, res);
    PiedaMap m;
    FmoChartColors colors;
    TIniFile none(TempDir() + "/FMOColumnChart.ini");
    // No colour file is expected at this path, so the built-in colours are loaded, which are the
    // ones listed in the table further down.
    LoadFmoChartColors(none, colors);
    PiedaMapCreate(m, c, colors);
    FmoLevelTable levels;
    ReadLevelTable(TIniFile(TempDir() + "/FMO2DMap.ini"), LevelsFamily::Pieda, levels);
    Log log;
    FmoFragmentation f = Ctx().frag;
    // This fills the atom index and sizes the colour vectors for n fragments. It has to come
    // before any painting.
    ASSERT_TRUE(SwitchColouredModelOn(f, n, log));
    // Every atom carries the fragment of the input's INDAT.
    const std::vector<std::vector<int>> indat = Indat(inp);
    ASSERT_EQ(indat.size(), 18u);
    ASSERT_EQ(w.session.AtomFragIndex.size(), static_cast<size_t>(w.mol.MaxAtmNum));
    // Atoms and fragment numbers both count from 1, while the vectors count from 0, hence the
    // shift on either side.
    for (size_t k = 0; k < indat.size(); ++k)
        for (int a : indat[k]) EXPECT_EQ(w.session.AtomFragIndex[static_cast<size_t>(a - 1)], static_cast<int>(k) + 1) << a;
    // Default level colours: Over +5 .. Under -5.
    const int rgb[13][3] = {{190, 0, 45},   {190, 0, 45}, {255, 0, 255}, {255, 0, 0},   {255, 180, 0},
                            {255, 255, 205}, {255, 255, 255}, {200, 255, 200}, {100, 190, 0}, {0, 190, 255},
                            {0, 0, 255},    {0, 0, 120},  {0, 0, 120}};
    // The first, a middle and the last fragment serve as the row in turn. The session is reused,
    // so each paint must overwrite the reference colour left by the one before.
    for (int row : {0, 6, 17}) {
        ColouredModelPaint p;
        p.Results = &res;
        p.Quantity = MapQuantityOf(m, c);
        p.Table = &levels;
        p.Colors = &colors;
        p.Row = row;
        p.ToF = n - 1;
        p.Reference = {m.rf_R, m.rf_G, m.rf_B};
        p.ColouredModel = true;
        PaintColouredFragments(w.session, p);
        for (int k = 0; k < n; ++k) {
            const std::array<float, 4>& got = w.session.FragColor[static_cast<size_t>(k)];
            if (k == row) {
                // The row fragment shows the reference colour, whose components are cut to two
                // decimals: 154 / 255 is 0.6039 and becomes 0.6.
                EXPECT_FLOAT_EQ(got[0], 0.6f);  // 154 / 255
                continue;
            }
            if (!(res.PIEDA_R[k][row] > 0)) {
                // Fragments connected to the row fragment have no usable pair energy and get a
                // fixed grey in place of a level colour.
                EXPECT_FLOAT_EQ(got[0], 0.3f);
                continue;
            }
            const double v = Of(t, k, row, "TOTAL");
            // The same margin as for the cells: a value this close to a bound may have been
            // rounded across it, so its colour is not checked.
            if (ExpectedLevel(v + 6e-4, kDefaultEnergyLevels) != ExpectedLevel(v - 6e-4, kDefaultEnergyLevels)) {
                continue;
            }
            const int* want = rgb[ExpectedLevel(v, kDefaultEnergyLevels)];
            EXPECT_FLOAT_EQ(got[0], want[0] / 255.0f) << row + 1 << "," << k + 1 << " " << v;
            EXPECT_FLOAT_EQ(got[1], want[1] / 255.0f) << row + 1 << "," << k + 1;
            EXPECT_FLOAT_EQ(got[2], want[2] / 255.0f) << row + 1 << "," << k + 1;
        }
    }
}

// The pairs of an output's table as it prints them, split at blanks (rows with a field of
// asterisks left out): pair (I, J), from 0, -> {EIJ-EI-EJ, dDIJ*VIJ}.
std::map<std::pair<int, int>, std::pair<double, double>> PrintedPairEnergies(const std::string& out, size_t eeeToken) {
    std::ifstream in(out);
    std::string line;
    bool header = false, rows = false;
    std::map<std::pair<int, int>, std::pair<double, double>> t;
    while (std::getline(in, line)) {
        if (!header) {
            // Both column titles must stand on one line, so that other tables of the output which
            // share one of them are not mistaken for this one.
            header = line.find("Q(I->J)") != std::string::npos && line.find("EIJ-EI-EJ") != std::string::npos;
            continue;
        }
        if (!rows) {  // the line under the heading
            rows = true;
            continue;
        }
        // The table ends at the first blank line, and nothing after it is read.
        if (Trim(line).empty()) break;
        if (line.find('*') != std::string::npos) continue;
        std::vector<std::string> f;
        std::stringstream ss(line);
        for (std::string x; ss >> x;) f.push_back(x);
        // The output counts fragments from 1 and the map from 0. The position of the first energy
        // differs between the two kinds of table and is passed in, and the second energy is always
        // the next field.
        t[{StrToInt(f[0]) - 1, StrToInt(f[1]) - 1}] = {StrToFloat(f[eeeToken]), StrToFloat(f[eeeToken + 1])};
    }
    return t;
}

// The map's "Eij-Ei-Ej" and "dDij*Vij" say kcal/mol: a PIEDA table prints both in kcal/mol, a
// two-body table without decomposition in hartree. The boxes, the cells in both modes and the
// relative legend equal what the output prints, in kcal/mol.
TEST_F(MapReal, EEEAndDdvBoxesAndCellsShowThePrintedValuesInKcalPerMol) {
    struct Case {
        std::string out, inp;
        size_t eeeToken;     // the printed EIJ-EI-EJ among the blank-separated fields of a row
        double kcalPerUnit;  // of the printed values
        PairEnergyUnit unit;
        int col, row;        // the pair of the boxes, from 1
        std::string eeeBox, ddvBox;
    };
    std::vector<Case> cases;
    const std::string pieda = RealOutput("gamess-fmo-5.5/5awl-fmokit.out");
    // The large shared output is optional. Without it the test still runs on the fixture of its
    // own, which covers the hartree case.
    if (!pieda.empty())
        cases.push_back({pieda, RealOutput("gamess-fmo-5.5/5awl-fmokit.inp"), 6, 1.0, PairEnergyUnit::KcalPerMol, 5, 3,
                         "30.642", "-9.198"});
    else
        std::cout << "Note: the shared 5awl-fmokit.out is absent; the two-body fixture alone is compared" << std::endl;
    // The expected box texts are worked out from the printed digits: -0.00743082 * 627.51 is about
    // -4.663 kcal/mol.
    cases.push_back({OwnFixture("fmo/four_atoms_twobody.out"), OwnFixture("fmo/four_atoms_twobody.inp"), 7, 627.51,
                     PairEnergyUnit::Hartree, 3, 1, FloatToStr(-0.00743082 * 627.51), FloatToStr(-0.00050765 * 627.51)});
    FmoLevelTable levels;
    ReadLevelTable(TIniFile(TempDir() + "/FMO2DMap.ini"), LevelsFamily::Pieda, levels);
    int compared = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.out);
        // The directory and the result set are cleared between the cases, so nothing of the first
        // output can reach the second.
        std::filesystem::remove_all(TempDir() + "/run/");
        res = FmoResultSet{};
        Read(Stage(k.out, k.inp));
        const int n = res.PIEDA_NumFrag;
        ASSERT_GT(n, 0);
        EXPECT_EQ(res.PIEDA_EEEUnit, k.unit);
        const auto printed = PrintedPairEnergies(k.out, k.eeeToken);
        ASSERT_GT(printed.size(), 3u);
        PiedaChart c;
        PiedaFormCreate(c, res);
        PiedaMap m;
        PiedaMapCreate(m, c, FmoChartColors{});
        // The pair is typed before the boxes are switched on, because switching a box on is what
        // produces its text.
        m.ColumnText = IntToStr(k.col), m.RowText = IntToStr(k.row);
        SetMapBox(m, c, 3, true);
        EXPECT_EQ(m.EEEText, k.eeeBox);
        SetMapBox(m, c, 4, true);
        EXPECT_EQ(m.dDVText, k.ddvBox);
        for (int box : {3, 4}) {
            const bool eee = box == 3;
            SCOPED_TRACE(eee ? "Eij-Ei-Ej" : "dDij*Vij");
            SetMapBox(m, c, box, true);
            double maximum = 0;  // the largest positive value, connected pairs included
            // Starting from 0 means that negative values never become the maximum. Unlike the
            // chart terms above, this one takes signed values and counts connected pairs too.
            for (const auto& [pair, v] : printed) maximum = std::max(maximum, eee ? v.first : v.second);
            for (bool predefined : {true, false}) {
                SetPredefinedLevels(m, predefined);
                const MapQuantity q = MapQuantityOf(m, c);
                if (!predefined) {
                    EXPECT_EQ(MapLegendOf(q, levels, false).Text[0], Format("%14.3f", maximum * k.kcalPerUnit));
                }
                std::vector<uint8_t> cells(static_cast<size_t>(n * n));
                FillLevelIndices(SourceOf(q, res, MapClassifier(m, q, levels)), 0, n, 0, n, cells.data());
                for (const auto& [pair, v] : printed) {
                    const auto [i, j] = pair;
                    if (!(res.PIEDA_R[i][j] > 0)) continue;
                    // From the same printed text as the reader's: no rounding to allow for.
                    const double kcal = (eee ? v.first : v.second) * k.kcalPerUnit;
                    // In relative mode value and maximum carry the same factor, so it cancels and
                    // the level does not depend on the table's unit.
                    const int want = predefined ? ExpectedLevel(kcal, kDefaultEnergyLevels)
                                                : ExpectedRelative(kcal / (maximum * k.kcalPerUnit));
                    EXPECT_EQ(cells[static_cast<size_t>(j * n + i)], want) << i + 1 << "," << j + 1 << " " << kcal;
                    // The output lists each pair once, but the map shows it on both sides of the
                    // diagonal, so the mirrored cell must hold the same level.
                    EXPECT_EQ(cells[static_cast<size_t>(i * n + j)], want) << j + 1 << "," << i + 1;
                    ++compared;
                }
            }
            SetPredefinedLevels(m, true);
        }
    }
    // Each separated pair is counted four times, for two boxes in two modes, so 8 means that at
    // least two pairs were compared.
    EXPECT_GE(compared, 8);
}

}  // namespace
}  // namespace vexel::test
