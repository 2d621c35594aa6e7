// The spectrum window's work on generated modes: a repaint (the three curves simulated afresh and
// the chart built, and painted into a picture where the windows are built) and "Save As Text
// File" at the finest resolution, lines and files included.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/BenchFolder.h"
#include "platform/Prompts.h"
#include "results/SpectrumForm.h"
#include "results/SpectrumSimulation.h"
#include "settings/Settings.h"

#ifdef VEXEL_BENCH_PAINT
#include <QImage>
#include <QPainter>

#include "platform/ui/PixelDrawingPainter.h"
#endif

namespace {

// Modes spread over 30 to 4000 cm-1 with intensities of every size, all three kinds of value.
vexel::VibrationData Modes(int count) {
    vexel::VibrationData v;
    for (int m = 0; m < count; ++m) {
        v.VibFreq.push_back(30 + 3970.0 * m / count);
        v.VibIRInt.push_back(1 + (m * 37) % 101);
        v.VibRamanAct.push_back(1 + (m * 53) % 89);
        v.VibVCDRot.push_back(((m * 29) % 61) - 30);
    }
    return v;
}

void BM_SpectrumRepaint(benchmark::State& state) {
    const vexel::VibrationData vib = Modes(static_cast<int>(state.range(0)));
    vexel::SpectrumState s;
    vexel::SetSpectrumMaxima(vib, s);
    vexel::SpectrumChartOptions o;
    o.ShowRaman = o.ShowVCD = true;
    o.MarkedMode = 1;
#ifdef VEXEL_BENCH_PAINT
    QImage picture(vexel::kSpectrumWidth, vexel::kSpectrumHeight, QImage::Format_RGB32);
#endif
    for (auto _ : state) {
        vexel::SimulateSpectrum(vib, s);
        const vexel::PixelDrawing d = vexel::SpectrumChart(vib, s, o);
#ifdef VEXEL_BENCH_PAINT
        QPainter p(&picture);
        vexel::PaintPixelDrawing(p, d);
#endif
        benchmark::DoNotOptimize(d.Strokes.data());
    }
}
BENCHMARK(BM_SpectrumRepaint)->Arg(54)->Arg(3000)->Unit(benchmark::kMillisecond);

class SavingPrompts : public vexel::Prompts {
public:
    std::string folder;
    void Message(const std::string&) override {}
    bool YesNo(const std::string&) override { return true; }
    vexel::FileDialogResult OpenFile(const vexel::FileDialogOptions&) override { return {}; }
    vexel::FileDialogResult SaveFile(const vexel::FileDialogOptions& o) override {
        return {true, folder + "/" + o.FileName, 1};
    }
    std::string SelectFolder(const std::string&, const std::string&) override { return {}; }
};

// "Fine": 42,000 lines for each of the IR, Raman and VCD files.
void BM_SpectrumFineSave(benchmark::State& state) {
    const vexel::VibrationData vib = Modes(static_cast<int>(state.range(0)));
    vexel::Settings settings;
    SavingPrompts prompts;
    prompts.folder = vexel::bench::BenchFolder("spectrum-bench").string();
    std::string current;
    vexel::SpectrumForm f(vexel::SpectrumFormEnv{vib, settings, prompts, current});
    f.Controls.UserClick("RadioButton3");
    for (auto _ : state) f.Controls.UserClick("Button1");
}
BENCHMARK(BM_SpectrumFineSave)->Arg(54)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
