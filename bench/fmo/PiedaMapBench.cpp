// The PIEDA 2-D map on 2,000 fragments, with the pair values of the synthetic output of
// FmoOutputBench (every pair separated, R 1 + (i - j) / 100, Etot -0.001 ((7i + 13j) mod 9973))
// put straight into the result set: the repaint of a 650 x 650 viewport at several pitches with
// the coloured fragment model, one step of the levels editor with the repaint that follows, the
// whole extracted map at pitch 2 (4,000 x 4,000 pixels), and the atoms' fragment numbers of
// 100,000 atoms. Run offscreen (QT_QPA_PLATFORM=offscreen).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include <cstdlib>

#include "fmo/ColoredFragmentModel.h"
#include "fmo/FmoLevelTable.h"
#include "fmo/FragmentDefinition.h"
#include "fmo/LevelsEditor.h"
#include "fmo/PiedaMap.h"
#include "fmo/ui/MapCellImage.h"
#include "model/Molecule.h"
#include "model/SessionState.h"
#include "platform/IniFile.h"

namespace {

using namespace vexel;

constexpr int kFragments = 2000;

struct World {
    FmoResultSet r;
    PiedaChart chart;
    PiedaMap map;
    FmoLevelTable levels;
    FmoChartColors colors;
    SessionState session;
    World() {
        const int n = kFragments;
        r.PIEDA_NumFrag = n;
        for (PairMatrix* m : {&r.PIEDA_R, &r.PIEDA_Q, &r.PIEDA_EEE, &r.PIEDA_dDV, &r.PIEDA_Tot, &r.PIEDA_Ees,
                              &r.PIEDA_Eex, &r.PIEDA_Ectmix, &r.PIEDA_Gsol})
            m->Reset(n);
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j < i; ++j) {
                const double e = -0.001 * ((i * 7 + j * 13) % 9973);
                r.PIEDA_R[i - 1][j - 1] = r.PIEDA_R[j - 1][i - 1] = 1.0 + (i - j) * 0.01;
                r.PIEDA_Tot[i - 1][j - 1] = r.PIEDA_Tot[j - 1][i - 1] = e;
            }
        r.DeltaQ.assign(n, -0.01);
        r.PIEDA_FragName.assign(n, "F");
        PiedaFormCreate(chart, r);
        PiedaMapCreate(map, chart, colors);
        TIniFile none("/nonexistent/FMO2DMap.ini");
        ReadLevelTable(none, LevelsFamily::Pieda, levels);
        session.FragColor.assign(n, {0, 0, 0, 1});
        session.FragVisible.assign(n, 1);
        map.ColoredModel = true;
    }
    // One paint of the map canvas: the coloured model, then the exposed cells.
    QImage Paint(const QRect& area) {
        const MapQuantity q = MapQuantityOf(map, chart);
        ColouredModelPaint p;
        p.Results = &r;
        p.Quantity = q;
        p.Table = &levels;
        p.Colors = &colors;
        p.Row = 700;
        p.ToF = kFragments - 1;
        p.Reference = map.Reference;
        p.ColouredModel = true;
        PaintColouredFragments(session, p);
        const MapSource s = SourceOf(q, r, MapClassifier(map, q, levels));
        return RenderMapCells(s, MapPalette(colors), MapGrid{0, 0, kFragments, kFragments, map.ps}, area);
    }
};

World& Shared() {
    static World w;
    return w;
}

void BM_MapViewportRepaint(benchmark::State& state) {
    World& w = Shared();
    SetMapMagnification(w.map, static_cast<int>(state.range(0)));
    // A viewport in the middle of the map.
    const int side = kFragments * w.map.ps;
    const QRect area(std::max(side / 2 - 325, 0), std::max(side / 3 - 325, 0), std::min(650, side), std::min(650, side));
    for (auto _ : state) benchmark::DoNotOptimize(w.Paint(area));
}
BENCHMARK(BM_MapViewportRepaint)->Arg(2)->Arg(4)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_EditorSliderStepWithMapAndModel(benchmark::State& state) {
    World& w = Shared();
    SetMapMagnification(w.map, 4);
    LevelsEditor e;
    SetLevelValues(e, w.levels, kLvTot);
    int p = 8000;
    for (auto _ : state) {
        p = p == 8000 ? 7000 : 8000;
        MoveSlider(e, w.levels, kLvTot, 2, p);
        benchmark::DoNotOptimize(w.Paint(QRect(0, 0, 650, 650)));
    }
}
BENCHMARK(BM_EditorSliderStepWithMapAndModel)->Unit(benchmark::kMillisecond);

void BM_ExtractedMapWholeAtPitch2(benchmark::State& state) {
    World& w = Shared();
    ExtractedMap x;
    ExtractedMapCreate(x, kFragments);
    SetExtractedMagnification(x, 2);
    const MapQuantity q = ExtractedQuantityOf(w.map, w.chart);
    const MapSource s = SourceOf(q, w.r, MapClassifier(w.map, q, w.levels));
    const MapGrid g{0, 0, kFragments, kFragments, 2};
    for (auto _ : state) benchmark::DoNotOptimize(RenderMapCells(s, MapPalette(w.colors), g, QRect(0, 0, x.CW_x, x.CW_y)));
}
BENCHMARK(BM_ExtractedMapWholeAtPitch2)->Unit(benchmark::kMillisecond);

void BM_AtomFragIndex100kAtoms(benchmark::State& state) {
    Molecule mol;
    SessionState s;
    FmoState fmo;
    bool a = false, b = false, c = false;
    mol.MaxAtmNum = 100000;
    s.NumFrag = kFragments;
    mol.FMO_Frag.resize(kFragments);
    for (int atom = 1; atom <= mol.MaxAtmNum; ++atom) mol.FMO_Frag[static_cast<size_t>((atom - 1) / 50)].push_back(atom);
    FmoFragmentation f{fmo, mol, s, a, b, c};
    for (auto _ : state) benchmark::DoNotOptimize(FragmentIndexOfAtoms(f));
}
BENCHMARK(BM_AtomFragIndex100kAtoms)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
