// The painter of the column chart: the stacked picture of 475 columns with names and the
// pattern fill, painted into an image of the paint box (run offscreen).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdlib>

#include "fmo/ColumnChart.h"
#include "platform/ui/PixelDrawingPainter.h"

namespace {

using namespace vexel;

// Only row 0 of the matrices is filled, as fragment 0 is the reference; the other 475 fragments
// are its columns.
void BM_PaintStackedChart(benchmark::State& state) {
    constexpr int n = 476;
    PairMatrix r, ees, eex;
    for (PairMatrix* m : {&r, &ees, &eex}) m->Reset(n);
    std::vector<std::string> names;
    for (int j = 0; j < n; ++j) {
        r[0][j] = j == 0 ? 0 : 2;
        // Runs from -8.5 to 7.5 and is never zero, so columns go both up and down. The second
        // term, 0.5 to 4.5, is always positive.
        ees[0][j] = (j % 17) - 8.5;
        eex[0][j] = (j % 5) + 0.5;
        names.push_back("GLY" + std::to_string(j));
    }
    std::vector<PixelPattern> patterns(8);
    // Every third pixel is dark, and k shifts the pattern by one pixel.
    for (int k = 0; k < 8; ++k)
        for (int p = 0; p < 64; ++p) patterns[static_cast<size_t>(k)].Pixels[p] = (p + k) % 3 ? 0xFFFFFF : 0x800000;
    ColumnChartView v;
    v.BarWidth = 2;
    // Last column index, inclusive.
    v.ToF = n - 1;
    v.Magnification = 10;
    v.BarHeight = 10;
    v.Stacked = true;
    // The second argument switches the threshold and the first the pattern fill.
    v.ThresholdON = state.range(1) != 0;
    v.PatternFill = state.range(0) != 0;
    // The view and the terms hold pointers, so these locals have to outlive the drawing call.
    v.R = &r;
    v.Names = &names;
    v.Patterns = &patterns;
    std::vector<ColumnChartTerm> terms(2);
    terms[0].Matrix = &ees;
    terms[0].Stack = ColumnChartTerm::Role::StackBase;
    terms[0].Pattern = 1;
    terms[1].Matrix = &eex;
    terms[1].Stack = ColumnChartTerm::Role::Stacked;
    terms[1].StackLabels = true;
    terms[1].Pattern = 2;
    for (ColumnChartTerm& t : terms) t.Checked = true;
    // Built once outside the loop, so only the painting is timed.
    const PixelDrawing d = ColumnChartDrawing(v, terms);
    QImage img(d.Width, d.Height, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&img);
        PaintPixelDrawing(p, d);
    }
}
BENCHMARK(BM_PaintStackedChart)->Args({0, 1})->Args({1, 1})->Args({0, 0})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Set before QGuiApplication reads it; an existing value wins.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
