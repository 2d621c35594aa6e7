// Where each family of column charts writes its captions: the red normalisation caption, the
// legend names beside their swatches and the unit at the lower left, read from the chart's
// item list after "Normalize".
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fmo/FmoChartColors.h"
#include "fmo/FmoResultSet.h"
#include "fmo/MonomerChart.h"
#include "fmo/PairFamily.h"
#include "fmo/PiedaChart.h"
#include "platform/PixelDrawing.h"
#include "platform/Text.h"

namespace vexel::test {
namespace {

// Two fragments (or segments) 3 A apart with one pair energy of -4 kcal/mol in every term.
FmoResultSet CaptionPlacesSet() {
    FmoResultSet r;
    r.PIEDA_NumFrag = 2;
    r.PIEDA_FragName = {"GLY1", "ALA2"};
    // Every matrix needs its 2 by 2 size before the loops below write to [0][1] and [1][0].
    for (PairMatrix* m : {&r.PIEDA_R, &r.PIEDA_Q, &r.PIEDA_EEE, &r.PIEDA_dDV, &r.PIEDA_Tot, &r.PIEDA_Ees,
                          &r.PIEDA_Eex, &r.PIEDA_Ectmix, &r.PIEDA_Gsol, &r.PA_E, &r.PA_EES, &r.PA_EDI, &r.PA_E_es,
                          &r.PA_Enones, &r.PA_RA, &r.PA_Rrel, &r.FA_PIE, &r.FA_E0, &r.FA_DE})
        m->Reset(2);
    r.PIEDA_Z.Reset(2);
    r.DeltaQ.assign(2, 0.0);
    // Both halves are filled, so the pair reads the same from either fragment; the diagonal isn't
    // written.
    for (PairMatrix* m : {&r.PIEDA_R, &r.PA_RA, &r.PA_Rrel}) (*m)[0][1] = (*m)[1][0] = 3.0;
    // The distance matrices are left out here, since they already hold 3.0. The largest absolute
    // value of every energy term is thus 4, the number the PIEDA, PA and FA captions print.
    for (PairMatrix* m : {&r.PIEDA_Tot, &r.PIEDA_Ees, &r.PIEDA_Eex, &r.PIEDA_Ectmix, &r.PIEDA_Gsol, &r.PA_E,
                          &r.PA_EES, &r.PA_EDI, &r.PA_E_es, &r.PA_Enones, &r.FA_PIE, &r.FA_E0, &r.FA_DE})
        (*m)[0][1] = (*m)[1][0] = -4.0;
    r.PA_SegName = {"SEG1", "SEG2"};
    r.FA_NumFrag = 2;
    r.FA_FragName = {"FR1", "FR2"};
    for (std::vector<double>* v : {&r.Mono_Surf_Cav, &r.Mono_Disp_Rep, &r.Mono_Surf_Es, &r.Mono_Cover, &r.Mono_Q_Cav,
                                   &r.Mono_Eps_Eff, &r.Mono_Ges, &r.Mono_Gcav, &r.Mono_Gdisp, &r.Mono_Grep, &r.Mono_Gsol})
        v->assign(2, 0.0);
    // Only this monomer series is nonzero. Its larger value, 40, is the one expected in the
    // monomer caption.
    r.Mono_Surf_Cav = {40.0, 20.0};
    return r;
}

// A text with the pixel position of its left and top edges. The text is compared exactly, so the
// leading space in " kcal/mol" counts.
struct CaptionPlace {
    std::string text;
    int x, y;
};

// One row of the table below: how to draw a family from the shared result set, and the captions
// expected in that drawing.
struct CaptionPlacesCase {
    const char* family;
    std::function<PixelDrawing(const FmoResultSet&)> draw;  // normalised on its first term
    CaptionPlace normalized;                                // the red caption
    std::vector<CaptionPlace> legend;
    CaptionPlace unit;
};

// The chart has to be filled before Normalize can scale it, and the drawing is taken last so that
// it holds the normalisation caption. The chart itself is local and ends with the call.
PixelDrawing NormalizedPiedaDrawing(const FmoResultSet& r) {
    PiedaChart c;
    PiedaFormCreate(c, r);
    Normalize(c);
    return PiedaChartDrawing(c, FmoChartColors{});
}

// Serves both the PA and the FA charts, which differ only in the family passed in; the order of
// calls is the same as for PIEDA.
PixelDrawing NormalizedPairDrawing(const FmoResultSet& r, const PairFamily& family) {
    PairFamilyChart c;
    PairFamilyCreate(c, family, r, 2);
    PairNormalize(c);
    return PairFamilyDrawing(c, FmoChartColors{});
}

PixelDrawing NormalizedMonomerDrawing(const FmoResultSet& r) {
    MonomerChart c;
    MonomerCreate(c, r);  // series 1, normalised at once
    return MonomerDrawing(c, FmoChartColors{});
}

std::vector<CaptionPlace> MonomerLegendPlaces() {
    std::vector<CaptionPlace> out;
    // Names stand 80 pixels apart from x = 63, so k = 2 gives 223. They are taken from the series
    // table, which leaves only their places fixed here.
    for (int k = 0; k < kMonoSeries; ++k)
        out.push_back({MonomerSeriesTable()[static_cast<size_t>(k)].Legend, 63 + 80 * k, 433});
    return out;
}

// Text, position and colour must all match on one shape, so the right words one pixel off or in
// another colour count as missing. Shapes that aren't text are passed over.
bool DrawsTextAt(const PixelDrawing& d, const CaptionPlace& p, int color) {
    for (const PixelShape& s : d.Shapes)
        if (s.What == PixelShape::Kind::Text && s.Text == p.text && s.Left == p.x && s.Top == p.y && s.Color == color)
            return true;
    return false;
}

TEST(ChartCaptionPlaces, EachChartFamilyWritesItsCaptionsLegendAndUnitWhereItsWindowDoes) {
    const FmoResultSet r = CaptionPlacesSet();
    // Legend names step by 90 pixels in the first three families. In PIEDA, Gsol stands at 510 and
    // not at 420, so one step of the row stays empty. The monomer caption is expected at y = 420,
    // the others at 433.
    const std::vector<CaptionPlacesCase> cases = {
        {"PIEDA", NormalizedPiedaDrawing, {"Normalized with Max Abs(Etot)= 4 kcal/mol", 720, 433},
         {{"Etot", 60, 433}, {"Ees", 150, 433}, {"Eex", 240, 433}, {"Ect+mix", 330, 433}, {"Gsol", 510, 433}},
         {"kcal/mol", 0, 420}},
        {"PA", [](const FmoResultSet& s) { return NormalizedPairDrawing(s, PartitionFamily()); },
         {"Normalized with Max Abs(Etot)= 4 kcal/mol", 650, 433},
         {{"Etot", 63, 433}, {"EES", 153, 433}, {"EDI", 243, 433}, {"Ees", 333, 433}, {"Enones", 423, 433}},
         {" kcal/mol", 0, 420}},
        {"FA", [](const FmoResultSet& s) { return NormalizedPairDrawing(s, FluctuationFamily()); },
         {"Normalized with Max Abs(E_PIE)= 4 kcal/mol", 650, 433},
         {{"PIE", 63, 433}, {"E0", 153, 433}, {"<DE>", 243, 433}},
         {" kcal/mol", 0, 420}},
        {"monomer", NormalizedMonomerDrawing, {"Normalized with Max Abs(Surf_Cav)= 40 kcal/mol", 650, 420},
         MonomerLegendPlaces(), {" kcal/mol", 0, 420}},
    };
    // All families draw from the same result set, and the family name in each message tells which
    // one failed.
    for (const CaptionPlacesCase& k : cases) {
        const PixelDrawing d = k.draw(r);
        EXPECT_TRUE(DrawsTextAt(d, k.normalized, 0xFF0000))
            << k.family << ": \"" << k.normalized.text << "\" at " << k.normalized.x << ", " << k.normalized.y;
        for (const CaptionPlace& p : k.legend)
            EXPECT_TRUE(DrawsTextAt(d, p, 0)) << k.family << ": \"" << p.text << "\" at " << p.x << ", " << p.y;
        EXPECT_TRUE(DrawsTextAt(d, k.unit, 0)) << k.family << ": \"" << k.unit.text << "\" at " << k.unit.x;
        // The checks above find missing names; this count finds surplus ones. Black text at y =
        // 433 is the legend row: the colour test leaves out the red caption, which shares that
        // height in three families, and the height test leaves out the unit at 420. For FA the
        // count must be 3.
        size_t legendNames = 0;
        for (const PixelShape& s : d.Shapes)
            if (s.What == PixelShape::Kind::Text && s.Top == 433 && s.Color == 0) ++legendNames;
        EXPECT_EQ(legendNames, k.legend.size()) << k.family;
    }
}

}  // namespace
}  // namespace vexel::test
