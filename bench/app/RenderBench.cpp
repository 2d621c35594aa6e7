// Frames and picks of the main view on a protein (1tii, 5,684 atoms) in ball and stick, and ten
// multi-file snapshot windows of a larger protein redrawn with the main view. Runs through an X
// server (xvfb-run) on whatever OpenGL the machine has (Mesa llvmpipe in CI).
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/DisplayModelSelection.h"
#include "app/MultiFileLoader.h"
#include "app/MultiFileSnapshot.h"
#include "app/Workspace.h"
#include "app/ui/GlPrimitives.h"
#include "app/ui/MainViewPanel.h"
#include "app/ui/SnapshotWindows.h"
#include "fmo/ui/LocalStructureTools.h"
#include "model/PdbLoader.h"
#include "platform/Prompts.h"
#include "bench/support/SharedTestData.h"
#include "bench/support/TiledProtein.h"
#include "bench/support/ViewTurn.h"

namespace {

vexel::Workspace* g_ws = nullptr;
vexel::MainViewPanel* g_panel = nullptr;

void BM_RenderBallAndStick(benchmark::State& state) {
    for (auto _ : state) g_panel->View()->RenderNow();
    state.counters["atoms"] = g_ws->mol.MaxAtmNum;
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderBallAndStick)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every frame after an edit builds the meshes of the model anew: one atom moves each frame.
void BM_RenderAfterEachEdit(benchmark::State& state) {
    const double x0 = g_ws->mol.AtomX[0];
    const auto builds = g_panel->View()->Primitives().SolidMeshBuilds();
    for (auto _ : state) {
        g_ws->mol.AtomX[0] += 1e-3;
        g_panel->View()->RenderNow();
    }
    state.counters["mesh_builds"] = double(g_panel->View()->Primitives().SolidMeshBuilds() - builds);
    g_ws->mol.AtomX[0] = x0;
}
BENCHMARK(BM_RenderAfterEachEdit)->Unit(benchmark::kMillisecond)->UseRealTime();

// Turning the view keeps the meshes: the frames of a drag or a spin.
void BM_RenderWhileTurning(benchmark::State& state) {
    vexel::bench::ViewTurn turn;
    const auto builds = g_panel->View()->Primitives().SolidMeshBuilds();
    for (auto _ : state) {
        turn.Step(g_ws->viewState);
        g_panel->View()->RenderNow();
    }
    vexel::SetOrientation(g_ws->viewState, vexel::TQuaternion{1, 0, 0, 0});
    state.counters["mesh_builds"] = double(g_panel->View()->Primitives().SolidMeshBuilds() - builds);
}
BENCHMARK(BM_RenderWhileTurning)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PickAtCentre(benchmark::State& state) {
    vexel::MainGLView* view = g_panel->View();
    g_ws->viewState.MousePosX = view->width() / 2;
    g_ws->viewState.MousePosY = view->height() / 2;
    int hit = 0;
    for (auto _ : state) {
        g_ws->viewState.PickPass = true;
        hit = view->GetSelectBufferHit();
        g_ws->viewState.PickPass = false;
    }
    state.counters["hit"] = hit;
}
BENCHMARK(BM_PickAtCentre)->Unit(benchmark::kMillisecond)->UseRealTime();

// Local structure viewer 1 on the whole protein, turning, against the main view above (no labels
// in either).
std::unique_ptr<QWidget> g_viewerOwner;
vexel::LocalStructureTools* g_tools = nullptr;

void OpenViewerOnWholeModel() {
    if (g_tools) return;
    g_viewerOwner = std::make_unique<QWidget>();
    g_tools = new vexel::LocalStructureTools(vexel::LocalStructureToolsHost{*g_ws, g_viewerOwner.get(), {}, {}});
    g_ws->session.LSFromAtom[0] = 1;
    g_ws->session.LSToAtom[0] = g_ws->mol.MaxAtmNum;
    g_tools->Open(1);
    g_tools->ls.LsvShowNumericLabels = false;
    g_tools->Viewer(1)->resize(800, 600);
    g_tools->data[0].LSViewZoom = g_ws->session.EyeZdiff;
    for (int i = 0; i < 50; ++i) QApplication::processEvents();
}

void BM_LocalStructureViewerWhileTurning(benchmark::State& state) {
    OpenViewerOnWholeModel();
    vexel::LocalStructureViewer* v = g_tools->Viewer(1);
    vexel::bench::ViewTurn turn;
    const auto builds = v->prim.SolidMeshBuilds();
    for (auto _ : state) {
        turn.Step(g_ws->viewState);
        v->View->RenderNow();
    }
    vexel::SetOrientation(g_ws->viewState, vexel::TQuaternion{1, 0, 0, 0});
    state.counters["atoms"] = double(g_tools->DrawList(1).atoms.size());
    state.counters["mesh_builds"] = double(v->prim.SolidMeshBuilds() - builds);
}
BENCHMARK(BM_LocalStructureViewerWhileTurning)->Unit(benchmark::kMillisecond)->UseRealTime();

// A pointer move without a button over a viewer: nothing is drawn.
void BM_LocalStructureViewerMoveWithoutButton(benchmark::State& state) {
    OpenViewerOnWholeModel();
    vexel::LocalStructureViewer* v = g_tools->Viewer(1);
    int x = 0;
    for (auto _ : state) {
        v->FormMouseMove(false, false, false, x % 400, 100);
        ++x;
    }
}
BENCHMARK(BM_LocalStructureViewerMoveWithoutButton)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Ten snapshot windows, each of two tiled copies of 1tii (about 11,400 atoms), and the main view
// on the same protein, as after "Load All and Show" of ten such files.
struct SnapshotScene {
    std::unique_ptr<vexel::Workspace> ws = std::make_unique<vexel::Workspace>();
    vexel::ScriptedPrompts prompts;
    std::unique_ptr<QWidget> owner = std::make_unique<QWidget>();
    std::unique_ptr<vexel::MainViewPanel> panel;
    vexel::SnapshotWindows* windows = nullptr;
};

// Made on first use; freed before the application goes.
std::unique_ptr<SnapshotScene> g_snapshots;

SnapshotScene* TenSnapshots() {
    if (!g_snapshots && vexel::bench::HaveProteinTile()) {
        auto s = std::make_unique<SnapshotScene>();
        s->ws->prompts = &s->prompts;
        s->ws->mol.CurrentFileName = vexel::bench::WriteTiledProtein(2);
        vexel::ModelContext ctx = s->ws->Context();
        vexel::LoadPDB(ctx);
        s->panel = std::make_unique<vexel::MainViewPanel>(*s->ws);
        s->panel->resize(800, 600);
        s->panel->show();
        s->windows = new vexel::SnapshotWindows(*s->ws, s->owner.get(), nullptr);
        for (int n = 1; n <= vexel::kSnapshotWindows; ++n)
            s->windows->Show(n, vexel::TakeSnapshot(s->ws->mol), "tiled", vexel::DefaultMultiDispPlace(n),
                             s->ws->mol.CurrentFileName);
        for (int i = 0; i < 50; ++i) QApplication::processEvents();
        g_snapshots = std::move(s);
    }
    return g_snapshots.get();
}

// Every frame of a spin: the main view, then the ten windows (the repaint after the main view).
// Each window builds its mesh once for its snapshot; the turns draw it again.
void BM_TenSnapshotWindowsWhileTurning(benchmark::State& state) {
    SnapshotScene* s = TenSnapshots();
    if (!s) {
        state.SkipWithError("1tii.pdb is absent");
        return;
    }
    vexel::bench::ViewTurn turn;
    const auto meshBuilds = [s] {
        unsigned long long n = 0;
        for (int k = 1; k <= vexel::kSnapshotWindows; ++k) n += s->windows->Form(k)->View()->Primitives().SolidMeshBuilds();
        return n;
    };
    for (int k = 1; k <= vexel::kSnapshotWindows; ++k) s->windows->Form(k)->View()->RenderNow();
    const unsigned long long before = meshBuilds();
    for (auto _ : state) {
        turn.Step(s->ws->viewState);
        s->panel->View()->RenderNow();
        for (int k = 1; k <= vexel::kSnapshotWindows; ++k) s->windows->Form(k)->View()->RenderNow();
    }
    state.counters["atoms_per_window"] = s->windows->Form(1)->Shot().SnapAtomCount;
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["mesh_builds_first"] = double(before);
    state.counters["mesh_builds_turning"] = double(meshBuilds() - before);
}
BENCHMARK(BM_TenSnapshotWindowsWhileTurning)->Unit(benchmark::kMillisecond)->UseRealTime();

// The main view of the same protein alone, to tell its share of the frame above.
void BM_MainViewOfTheSnapshotProteinWhileTurning(benchmark::State& state) {
    SnapshotScene* s = TenSnapshots();
    if (!s) {
        state.SkipWithError("1tii.pdb is absent");
        return;
    }
    vexel::bench::ViewTurn turn;
    for (auto _ : state) {
        turn.Step(s->ws->viewState);
        s->panel->View()->RenderNow();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MainViewOfTheSnapshotProteinWhileTurning)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // VEXEL_BENCH_PDB names another entry of the test data's pdb folder (for pictures).
    const char* entry = std::getenv("VEXEL_BENCH_PDB");
    const std::string path = vexel::bench::SharedTestData(std::string("pdb/") + (entry ? entry : "1tii.pdb"));
    if (!std::filesystem::exists(path)) {
        std::fprintf(stderr, "render_bench: %s is absent\n", path.c_str());
        return 0;
    }
    // The loader writes work files into the current folder.
    const auto dir = std::filesystem::temp_directory_path() / "vexel-render-bench";
    std::filesystem::create_directories(dir / "home");
    setenv("VEXEL_HOME", (dir / "home").c_str(), 1);
    std::filesystem::current_path(dir);

    auto ws = std::make_unique<vexel::Workspace>();
    vexel::ScriptedPrompts prompts;
    ws->prompts = &prompts;
    ws->mol.CurrentFileName = path;
    vexel::ModelContext ctx = ws->Context();
    vexel::LoadPDB(ctx);
    std::fprintf(stderr, "render_bench: %d atoms, %d bonds, zoom %g\n", ws->mol.MaxAtmNum, ws->mol.BondCount,
                 ws->session.EyeZdiff);

    vexel::MainViewPanel panel(*ws);
    panel.resize(800, 600);
    panel.show();
    for (int i = 0; i < 50; ++i) QApplication::processEvents();
    g_ws = ws.get();
    g_panel = &panel;
    // "--save-png" as the last argument keeps a picture of the benchmarked view for a look.
    if (argc > 1 && std::string(argv[argc - 1]) == "--save-png") {
        panel.View()->grabFramebuffer().save("/tmp/render_bench.png");
        --argc;
    }
    // "--save-models DIR" keeps a picture of the protein in every display model and ends.
    if (argc > 2 && std::string(argv[argc - 2]) == "--save-models") {
        const std::string dir = argv[argc - 1];
        if (const char* zoom = std::getenv("VEXEL_BENCH_ZOOM")) ws->session.EyeZdiff = std::atof(zoom);
        for (const char* item : {"CPK1", "Stick1", "Wire1", "RainbowWire1", "WirecoloredbychainID1",
                                 "WirecoloredbySecondaryStructure1", "TrapezoidalQuad1", "BallAndStick1"}) {
            ws->menuItems.Click(item);
            ws->menuItems.Push(ws->menu, ws->programMenu, ws->viewState);
            if (vexel::IsDisplayModelCommand(item))
                vexel::ApplyDisplayModelCommand(item, ws->mol, ws->settings, ws->menuItems);
            else
                ws->mol.WireMode = true, ws->mol.BallAndStickMode = ws->mol.CPKMode = ws->mol.StickMode = false;
            ws->menuItems.Push(ws->menu, ws->programMenu, ws->viewState);
            panel.View()->grabFramebuffer().save(QString::fromStdString(dir + "/" + item + ".png"));
        }
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_snapshots.reset();
    g_viewerOwner.reset();  // the viewer's context goes before the application
    return 0;
}
