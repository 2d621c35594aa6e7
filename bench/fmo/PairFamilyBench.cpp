// The partition- and fluctuation-analysis charts on 2,000 segments or fragments, with pair
// values laid out like FmoOutputBench's synthetic pairs (R 1 + (i - j) / 100, E -0.001 ((7i +
// 13j) mod 9973)) put straight into the result set: chart creation (maxima included), one
// repaint of the chart's picture, a 650 x 650 map viewport with the coloured model, and the
// segment number of 100,000 atoms. Run offscreen (QT_QPA_PLATFORM=offscreen).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdlib>

#include "fmo/ColoredFragmentModel.h"
#include "fmo/FmoLevelTable.h"
#include "fmo/PairFamily.h"
#include "fmo/PiedaMap.h"
#include "fmo/ui/MapCellImage.h"
#include "model/SessionState.h"
#include "platform/IniFile.h"
#include "platform/ui/PixelDrawingPainter.h"

namespace {

using namespace vexel;

// Used both as the matrix size and as the number of segments or fragments, so the two families are
// timed on equal sizes.
constexpr int kCount = 2000;

struct World {
    FmoResultSet r;
    FmoLevelTable levels;
    FmoChartColors colors;
    SessionState session;
    // Fills both families once, with matching energies, so a timing difference between them does
    // not come from different data.
    World() {
        const int n = kCount;
        for (PairMatrix* m : {&r.PA_E, &r.PA_EES, &r.PA_EDI, &r.PA_E_es, &r.PA_Enones, &r.PA_RA, &r.PA_Rrel,
                              &r.FA_PIE, &r.FA_E0, &r.FA_DE})
            m->Reset(n);
        r.FA_NumFrag = n;
        // Visits each pair once, with 1-based numbers and j below i; the diagonal keeps what Reset
        // put there.
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j < i; ++j) {
                // For i = 2 and j = 1 this is -0.001 * (14 + 13) = -0.027, and the distance set
                // below is 1.01.
                const double e = -0.001 * ((i * 7 + j * 13) % 9973);
                // Writes the value to both [i][j] and [j][i], so any row can serve as the
                // reference row.
                auto set = [&](PairMatrix& m, double v) { m[i - 1][j - 1] = m[j - 1][i - 1] = v; };
                set(r.PA_RA, 1.0 + (i - j) * 0.01);
                set(r.PA_Rrel, 0.5 + (i - j) * 0.001);
                set(r.PA_E, e);
                set(r.PA_EES, e * 0.6);
                set(r.PA_EDI, e * 0.3);
                set(r.PA_E_es, e * 0.1);
                set(r.FA_PIE, e);
                set(r.FA_E0, e * 0.9);
                set(r.FA_DE, e * 0.1);
            }
        r.PA_SegName.assign(n, "SEG");
        r.FA_FragName.assign(n, "FRAG");
        // The path is meant not to exist, so the level table does not depend on settings found on
        // the machine.
        TIniFile none("/nonexistent/FMO2DMap.ini");
        ReadLevelTable(none, LevelsFamily::Partition, levels);
        session.FragColor.assign(n, {0, 0, 0, 1});
        session.FragVisible.assign(n, 1);
    }
};

// The world is built on the first call, which the benchmarks make ahead of their timed loops.
// Filling the two million pairs is therefore neither timed nor repeated.
World& Shared() {
    static World w;
    return w;
}

// Argument 0 selects the partition family, any other value the fluctuation family.
const PairFamily& FamilyArg(const benchmark::State& state) {
    return state.range(0) == 0 ? PartitionFamily() : FluctuationFamily();
}

void BM_PairChartCreation(benchmark::State& state) {
    World& w = Shared();
    for (auto _ : state) {
        // A fresh chart in each iteration, so no maxima are carried over from the one before.
        PairFamilyChart c;
        PairFamilyCreate(c, FamilyArg(state), w.r, kCount);
        benchmark::DoNotOptimize(c.MaxStackCol);
    }
}
BENCHMARK(BM_PairChartCreation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PairChartRepaint(benchmark::State& state) {
    World& w = Shared();
    PairFamilyChart c;
    PairFamilyCreate(c, FamilyArg(state), w.r, kCount);
    SetPairReference(c, 700);
    SetPairStacked(c, true);
    QImage img(kColumnChartWidth, 450, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&img);
        // The drawing is built anew in each iteration, so the time covers both laying out the
        // shapes and painting them.
        PaintPixelDrawing(p, PairFamilyDrawing(c, w.colors));
    }
}
BENCHMARK(BM_PairChartRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PairMapViewportRepaint(benchmark::State& state) {
    World& w = Shared();
    PairFamilyChart c;
    PairFamilyCreate(c, FamilyArg(state), w.r, kCount);
    PiedaMap m;
    SetMapMagnification(m, 4);
    FollowPairChartRange(m, c);
    // A 650 x 650 window centred on (4000, 2666). At 4 pixels per cell the map is 8,000 pixels
    // wide, which puts the centre halfway across and a third of the way down.
    const QRect area(4000 - 325, 2666 - 325, 650, 650);
    for (auto _ : state) {
        const MapQuantity q = ResolvePairMapQuantity(c, false, true);
        ColouredModelPaint p;
        p.Results = &w.r;
        p.Quantity = q;
        p.Table = &w.levels;
        p.Colors = &w.colors;
        p.Row = 700;
        // Zero-based index of the last partner, hence one less than the count.
        p.ToF = kCount - 1;
        p.ColouredModel = true;
        p.Count = kCount;
        // Only the partition results have a distance matrix here. The fluctuation family passes
        // none and sets EveryPartner instead.
        p.R = state.range(0) == 0 ? &w.r.PA_RA : nullptr;
        p.EveryPartner = state.range(0) != 0;
        PaintColouredFragments(w.session, p);
        const MapSource s = PairMapSource(c, q, MapClassifier(m, q, w.levels));
        benchmark::DoNotOptimize(RenderMapCells(s, MapPalette(w.colors), MapGrid{0, 0, kCount, kCount, m.ps}, area));
    }
}
BENCHMARK(BM_PairMapViewportRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SegmentIndex100kAtoms(benchmark::State& state) {
    std::vector<std::vector<int>> members(kCount);
    // Fifty consecutive atoms per segment: atoms 1 to 50 go to index 0, atom 51 to index 1 and
    // atom 100,000 to index 1999.
    for (int atom = 1; atom <= 100000; ++atom) members[static_cast<size_t>((atom - 1) / 50)].push_back(atom);
    for (auto _ : state) benchmark::DoNotOptimize(SegmentIndexOfAtoms(members, 100000));
}
BENCHMARK(BM_SegmentIndex100kAtoms)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Has to come before QGuiApplication, which picks its platform plugin when constructed. The
    // final 0 leaves a value already set in the environment alone.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Takes Qt's own options out of argv before the benchmark library parses the rest, and has to
    // live until the last benchmark has painted.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
