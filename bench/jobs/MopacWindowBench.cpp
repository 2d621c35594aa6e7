// The "MOPAC Input Options" window on 100,000 atoms (offscreen): opened and shown with its grid,
// and the switch of the grid to the Z-matrix form.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "bench/jobs/HundredThousandAtoms.h"
#include "jobs/ui/MopacInputWindow.h"

namespace {

using vexel::bench::Loaded;
using vexel::bench::World;

// Opens the MOPAC window on the shared large model and times either the opening or a click on a
// check box in it. WindowState holds the values that the form's environment is built from besides
// the model's World; Open makes the form and window from both, shows it and lets the pending
// events run. Qt widgets need a QApplication, so main creates one before it starts the benchmarks.
struct WindowState {
    bool showAtomNumber = false, cellSelected = false;
    vexel::MenuItemState showAtomNumber1;
    std::array<int, 4> selAtom{-1, -1, -1, -1};
};

vexel::TForm61* Open(World& w, WindowState& st) {
    vexel::MopacInputEnv env{w.mol,         w.settings,          w.session,       w.menu,  w.log,
                             w.prompts,     w.view,              "",              st.showAtomNumber,
                             st.showAtomNumber1, st.cellSelected, st.selAtom};
    // The window is handed out as a raw pointer, and the caller has to delete it.
    auto* f = new vexel::TForm61(std::make_unique<vexel::MopacInputForm>(env), {}, nullptr);
    f->show();
    // Showing a widget leaves painting to the event loop, so the events are run here to bring that
    // work into the timing.
    QApplication::processEvents();
    return f;
}

bool Present(benchmark::State& state) {
    if (vexel::bench::HaveProteinTile()) return true;
    state.SkipWithError("1tii.pdb not found beside the project");
    return false;
}

void BM_MopacWindowOpen(benchmark::State& state) {
    if (!Present(state)) return;
    World& w = Loaded();
    WindowState st;
    for (auto _ : state) {
        vexel::TForm61* f = Open(w, st);
        // Destroying the window is kept out of the measured time.
        state.PauseTiming();
        delete f;
        state.ResumeTiming();
    }
    state.counters["atoms"] = w.mol.MaxAtmNum;
}
BENCHMARK(BM_MopacWindowOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MopacWindowZMatrixSwitch(benchmark::State& state) {
    if (!Present(state)) return;
    World& w = Loaded();
    WindowState st;
    vexel::TForm61* f = Open(w, st);
    for (auto _ : state) {
        // One window serves all passes, so each click starts from the state that the click before
        // it left.
        f->Handle([f] { f->Core().Controls.UserClick("CheckBox1"); });
        QApplication::processEvents();
    }
    delete f;
    state.counters["atoms"] = w.mol.MaxAtmNum;
}
BENCHMARK(BM_MopacWindowZMatrixSwitch)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform when constructed. The 0 keeps a
    // value already set in the environment, so the benchmark can still be run on a real display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
