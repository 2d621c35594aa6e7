// The main view on 10,000 atoms at one point (a converter that lost the coordinates and wrote
// zeros) against 10,000 atoms 4 Angstrom apart, both loaded as PDB files in ball and stick: the
// load with its first frame, a repaint, a turn of the view and a pick at the centre. The atoms
// at one point should cost no more than the separate ones (the copies of one ball add no pixel).
// Runs through an X server (xvfb-run) on whatever OpenGL the machine has (Mesa llvmpipe in CI).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Workspace.h"
#include "app/ui/GlPrimitives.h"
#include "app/ui/MainViewPanel.h"
#include "bench/support/ViewTurn.h"
#include "model/PdbLoader.h"
#include "platform/Allocator.h"
#include "platform/Format.h"
#include "platform/Prompts.h"
#include "platform/StringList.h"

namespace {

constexpr int kAtoms = 10000;

const char* SymbolOf(int k) { return k % 3 == 2 ? "H" : k % 3 == 1 ? "O" : "C"; }

// HETATM records without CONECT records, all at the origin or on a cubic grid of 4 Angstrom.
std::string WriteAtoms(const std::string& dir, bool atOnePoint) {
    vexel::TStringList lines;
    for (int k = 0; k < kAtoms; ++k) {
        const double x = atOnePoint ? 0 : 4.0 * (k / (22 * 21)), y = atOnePoint ? 0 : 4.0 * (k / 21 % 22),
                     z = atOnePoint ? 0 : 4.0 * (k % 21);
        lines.Add(vexel::Format("HETATM%5d %-4s LIG A   1    %8.3f%8.3f%8.3f  1.00  0.00", k + 1,
                                vexel::Format("%2s", SymbolOf(k)), x, y, z));
    }
    lines.Add("END");
    const std::string path = dir + (atOnePoint ? "/coincident.pdb" : "/separate.pdb");
    lines.SaveToFile(path, vexel::LineBreak::LF);
    return path;
}

struct Scene {
    std::string path;
    std::unique_ptr<vexel::Workspace> ws = std::make_unique<vexel::Workspace>();
    vexel::ScriptedPrompts prompts;
    std::unique_ptr<vexel::MainViewPanel> panel;

    void Load() {
        ws->mol.CurrentFileName = path;
        vexel::ModelContext ctx = ws->Context();
        vexel::LoadPDB(ctx);
    }
};

std::unique_ptr<Scene> g_scenes[2];  // 0: apart, 1: at one point

Scene& SceneOf(const benchmark::State& state) { return *g_scenes[state.range(0)]; }

void Counters(benchmark::State& state, Scene& s) {
    state.counters["atoms"] = s.ws->mol.MaxAtmNum;
    state.counters["bonds"] = s.ws->mol.BondCount;
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["process_peak_MiB"] = double(usage.ru_maxrss) / 1024;
}

// A load as the drop of the file makes it, and the frame that shows it (the mesh built anew).
void BM_LoadAndFirstFrame(benchmark::State& state) {
    Scene& s = SceneOf(state);
    for (auto _ : state) {
        s.Load();
        s.panel->View()->RenderNow();
    }
    Counters(state, s);
}
BENCHMARK(BM_LoadAndFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A repaint of the same model (the window uncovered): the mesh is reused.
void BM_Repaint(benchmark::State& state) {
    Scene& s = SceneOf(state);
    s.panel->View()->RenderNow();
    for (auto _ : state) s.panel->View()->RenderNow();
    Counters(state, s);
}
BENCHMARK(BM_Repaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The frames of a drag: the view turns by a degree each.
void BM_Turning(benchmark::State& state) {
    Scene& s = SceneOf(state);
    vexel::bench::ViewTurn turn;
    for (auto _ : state) {
        turn.Step(s.ws->viewState);
        s.panel->View()->RenderNow();
    }
    vexel::SetOrientation(s.ws->viewState, vexel::TQuaternion{1, 0, 0, 0});
    Counters(state, s);
}
BENCHMARK(BM_Turning)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A click at the centre of the view: the selection pass names every atom.
void BM_PickAtCentre(benchmark::State& state) {
    Scene& s = SceneOf(state);
    vexel::MainGLView* view = s.panel->View();
    s.ws->viewState.MousePosX = view->width() / 2;
    s.ws->viewState.MousePosY = view->height() / 2;
    int hit = 0;
    for (auto _ : state) {
        s.ws->viewState.PickPass = true;
        hit = view->GetSelectBufferHit();
        s.ws->viewState.PickPass = false;
    }
    state.counters["hit"] = hit;
    Counters(state, s);
}
BENCHMARK(BM_PickAtCentre)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    vexel::TuneAllocator();
    QApplication app(argc, argv);
    // The loader writes work files into the current folder and the program folder.
    const auto dir = std::filesystem::temp_directory_path() / "vexel-coincident-view-bench";
    std::filesystem::create_directories(dir / "home");
    setenv("VEXEL_HOME", (dir / "home").c_str(), 1);
    std::filesystem::current_path(dir);
    for (int atOnePoint = 0; atOnePoint < 2; ++atOnePoint) {
        auto s = std::make_unique<Scene>();
        s->ws->prompts = &s->prompts;
        s->path = WriteAtoms(dir.string(), atOnePoint == 1);
        s->Load();
        std::fprintf(stderr, "coincident_view_bench: %s: %d atoms, %d bonds, zoom %g\n", s->path.c_str(),
                     s->ws->mol.MaxAtmNum, s->ws->mol.BondCount, s->ws->session.EyeZdiff);
        s->panel = std::make_unique<vexel::MainViewPanel>(*s->ws);
        s->panel->resize(800, 600);
        s->panel->show();
        for (int i = 0; i < 50; ++i) QApplication::processEvents();
        g_scenes[atOnePoint] = std::move(s);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (auto& s : g_scenes) s.reset();  // the views' contexts go before the application
    return 0;
}
