// The twenty orbital multi-display windows against the main view: a model of 1,000 atoms and a
// lobe set of 20,000 points in every window and in the main view. Each window draws the model
// through the one mesh the context group shares. Run it under xvfb-run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

#include "app/Workspace.h"
#include "app/ui/GlPrimitives.h"
#include "app/ui/MainViewPanel.h"
#include "model/PdbLoader.h"
#include "platform/Format.h"
#include "platform/Prompts.h"
#include "results/ui/MultiDisplayWindows.h"

namespace {

// Borrowed pointers to objects that live in main, set there before the benchmarks run.
vexel::Workspace* g_ws = nullptr;
vexel::MainViewPanel* g_panel = nullptr;
vexel::MultiDisplayWindows* g_windows = nullptr;

// 1,000 carbon atoms on a lattice of 1.5 Angstrom: every neighbour pair is a bond.
std::string LatticePdb() {
    // Subtracting 4.5 centres the lattice on the origin: index 0 gives -6.75 and index 9 gives
    // 6.75 on each axis. Serials run from 1 to 1000, with k changing fastest.
    std::string text;
    int serial = 0;
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
            for (int k = 0; k < 10; ++k)
                text += vexel::Format("HETATM%5d  C   LAT A   1    %8.3f%8.3f%8.3f  1.00  0.00           C\n", ++serial,
                                      1.5 * (i - 4.5), 1.5 * (j - 4.5), 1.5 * (k - 4.5));
    return text + "END\n";
}

// 20,000 points on two shells about the model, half of each phase.
vexel::LobeSet ShellLobes(int slot) {
    // The slot number is added to the angle f, so each slot holds the same shells turned by
    // another radian and no two sets have equal coordinates.
    vexel::LobeSet l;
    const int n = 10000;
    for (int p = 0; p < n; ++p) {
        // Even steps in the cosine of t spread the points evenly over the sphere's area. For p = 0
        // the cosine is 0.9999, close to one pole; for p = 9999 it is -0.9999, close to the other.
        const double t = std::acos(1 - 2 * (p + 0.5) / n), f = p * 2.399963 + slot;
        // Each direction yields one point at radius 9 for the positive phase and one at radius 10
        // for the negative, hence 10,000 a phase. Comparing r with 9.0 is exact, as both come from
        // the same literal.
        for (double r : {9.0, 10.0}) {
            auto& x = r == 9.0 ? l.MOPosDotX : l.MONegDotX;
            auto& y = r == 9.0 ? l.MOPosDotY : l.MONegDotY;
            auto& z = r == 9.0 ? l.MOPosDotZ : l.MONegDotZ;
            x.push_back(r * std::sin(t) * std::cos(f));
            y.push_back(r * std::sin(t) * std::sin(f));
            z.push_back(r * std::cos(t));
        }
    }
    return l;
}

// Only argument 1 turns marbles on; 0, 2 and 3 all leave both marbles and mesh off.
void SetStyle(benchmark::State& state) {
    g_ws->session.ShowMOMarble = state.range(0) == 1;
    g_ws->session.ShowMOMesh = false;
}

void BM_MainViewRepaint(benchmark::State& state) {
    SetStyle(state);
    // One frame outside the timing takes up any work that the change of style causes.
    g_panel->View()->RenderNow();
    for (auto _ : state) g_panel->View()->RenderNow();
}
BENCHMARK(BM_MainViewRepaint)->Arg(0)->Arg(1)->ArgName("marbles")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TwentyWindowsRepaint(benchmark::State& state) {
    SetStyle(state);
    // Stays empty except for argument 2, so the loop that puts the lobes back does nothing in the
    // other cases.
    std::vector<vexel::LobeSet> kept;
    if (state.range(0) == 2)  // the model alone
        for (auto& l : g_ws->results.lobeSlots.LobeSlot) kept.push_back(std::exchange(l, {}));
    const int atoms = g_ws->mol.MaxAtmNum, bonds = g_ws->mol.BondCount;
    // Zero counts hide the model without touching its arrays; the saved counts bring it back after
    // the timing.
    if (state.range(0) == 3) g_ws->mol.MaxAtmNum = g_ws->mol.BondCount = 0;  // the lobes alone
    // An untimed round over all windows comes before the build count is read, so the counter
    // reports only meshes built during the timed repaints.
    for (int k = 1; k <= 20; ++k) g_windows->Form(k)->RenderNow();
    const auto builds = g_windows->ModelShapes().SolidMeshBuilds();
    for (auto _ : state)
        for (int k = 1; k <= 20; ++k) g_windows->Form(k)->RenderNow();
    state.counters["model_mesh_builds"] = double(g_windows->ModelShapes().SolidMeshBuilds() - builds);
    // The workspace is shared by every run, so lobes and counts go back before the next argument
    // starts.
    for (size_t k = 0; k < kept.size(); ++k) g_ws->results.lobeSlots.LobeSlot[k] = std::move(kept[k]);
    g_ws->mol.MaxAtmNum = atoms, g_ws->mol.BondCount = bonds;
}
// marbles 0: points, 1: marbles, 2: empty slots (the model alone), 3: points without the model.
BENCHMARK(BM_TwentyWindowsRepaint)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->ArgName("marbles")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // Qt requires this attribute to be set before the application object exists; it lets the
    // windows' contexts share resources.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const auto dir = std::filesystem::temp_directory_path() / "vexel-multi-display-bench";
    std::filesystem::create_directories(dir / "home");
    setenv("VEXEL_HOME", (dir / "home").c_str(), 1);
    std::filesystem::current_path(dir);
    const std::string path = (dir / "lattice.pdb").string();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // loader reads it.
    std::ofstream(path) << LatticePdb();

    auto ws = std::make_unique<vexel::Workspace>();
    vexel::ScriptedPrompts prompts;
    ws->prompts = &prompts;
    ws->mol.CurrentFileName = path;
    vexel::ModelContext ctx = ws->Context();
    vexel::LoadPDB(ctx);
    for (int k = 0; k < vexel::kLobeSlots; ++k) ws->results.lobeSlots.LobeSlot[size_t(k)] = ShellLobes(k);
    // The main view takes its lobes from the session, so it gets the set of slot 0 to draw as many
    // points as one window.
    vexel::PutLobeSetInSession(ws->results.lobeSlots.LobeSlot[0], ws->session);
    ws->session.MOLobesReady = true;
    ws->session.EyeZdiff = 30;
    std::fprintf(stderr, "multi_display_bench: %d atoms, %d bonds, %zu lobe points a window\n", ws->mol.MaxAtmNum,
                 ws->mol.BondCount, ws->session.MOPosDotX.size() + ws->session.MONegDotX.size());

    vexel::MainViewPanel panel(*ws);
    panel.resize(800, 600);
    panel.show();
    vexel::MultiDisplayWindows windows(*ws, nullptr);
    windows.Install();
    // Six windows a row, 200 pixels apart: window 8 goes to column 1, row 1, at (200, 200), and
    // window 20 to (200, 600).
    for (int k = 1; k <= 20; ++k)
        windows.Show(k, "MO_" + std::to_string(k), 200 * ((k - 1) % 6), 200 * ((k - 1) / 6));
    // Several rounds of event handling let the show and resize events arrive before anything is
    // timed.
    for (int i = 0; i < 50; ++i) QApplication::processEvents();
    g_ws = ws.get();
    g_panel = &panel;
    g_windows = &windows;
    // The flag counts only as the last argument, and lowering argc keeps it from the benchmark
    // library's own parsing.
    if (argc > 1 && std::string(argv[argc - 1]) == "--save-png") {
        windows.Form(1)->grabFramebuffer().save("/tmp/multi_display_bench.png");
        --argc;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Uninstalled while the panel and the workspace still exist; both are destroyed only after
    // main returns.
    windows.Uninstall();
    return 0;
}
