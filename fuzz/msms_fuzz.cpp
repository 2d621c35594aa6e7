// MSMS surfaces through the readers the program uses: the read-back of an MSMS run
// (ParseMsmsOutput on "Vexel.vert" and "Vexel.face" of the MSMS folder), the vertex file loaded
// by hand (Tools > "Load MSMS vertex ( *.vert )"), and the potential map of what was read. The
// input is the vertex file, a NUL byte, then the face file.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <new>
#include <string>
#include <string_view>

#include "app/MsmsSurfaceCommands.h"
#include "fuzz/support/FuzzWorld.h"
#include "platform/Prompts.h"

using namespace vexel;
using namespace vexel::fuzz;

namespace {

const char kTarget[] = "msms";

// What a failed read must leave as it was.
struct SurfaceSnapshot {
    int SesVertexCount = 0, SesFaceCount = 0;
    std::vector<double> X, Y, Z, NX, NY, NZ;
    std::vector<int32_t> F1, F2, F3;
    bool SeeThrough1 = false;
    static SurfaceSnapshot Of(const Workspace& ws) {
        const ViewState& v = ws.viewState;
        return {v.SesVertexCount, v.SesFaceCount, v.SesVertexX, v.SesVertexY, v.SesVertexZ, v.SesNormalX,
                v.SesNormalY, v.SesNormalZ, v.SesFaceVertex1, v.SesFaceVertex2, v.SesFaceVertex3,
                ws.menu.SeeThrough1.Enabled};
    }
    bool operator==(const SurfaceSnapshot&) const = default;
};

// The surface is whole: every vertex array holds SesVertexCount entries; the faces hold
// SesFaceCount and, after a run's read, name vertices of the surface.
void CheckWholeSurface(const Workspace& ws, bool facesOfTheseVertices) {
    const ViewState& v = ws.viewState;
    const size_t n = static_cast<size_t>(v.SesVertexCount);
    for (const auto* a : {&v.SesVertexX, &v.SesVertexY, &v.SesVertexZ, &v.SesNormalX, &v.SesNormalY, &v.SesNormalZ})
        if (v.SesVertexCount < 0 || a->size() != n) Fail(kTarget, "vertex arrays do not hold SesVertexCount entries");
    const size_t f = static_cast<size_t>(v.SesFaceCount);
    for (const auto* a : {&v.SesFaceVertex1, &v.SesFaceVertex2, &v.SesFaceVertex3}) {
        if (v.SesFaceCount < 0 || a->size() != f) Fail(kTarget, "face arrays do not hold SesFaceCount entries");
        if (facesOfTheseVertices)
            for (int32_t k : *a)
                if (k < 1 || k > v.SesVertexCount) Fail(kTarget, "a face names a vertex the surface does not hold");
    }
}

// The map of a small potential grid around the origin: segments and colours of the vertices.
void CheckMap(Workspace& ws) {
    CubeGrid& c = ws.results.cube;
    c.nxcube = c.nycube = c.nzcube = 6;
    c.CubeOriginX = c.CubeOriginY = c.CubeOriginZ = -10;
    c.CubeStepX = c.CubeStepY = c.CubeStepZ = 4;
    c.ElPotGrid.assign(216, 0.0);
    for (size_t i = 0; i < c.ElPotGrid.size(); ++i) c.ElPotGrid[i] = static_cast<double>(i % 7) - 3.0;
    c.ElPotReady = true;
    c.PotentialFrame = CubeFrameOf(c);
    MapElPotOntoSES(ws);
    const MainWindowGlobals& g = ws.globals;
    if (!g.SesPotMapShown) return;
    const size_t e = static_cast<size_t>(g.SesEdgeCount);
    if (g.SesEdgeColorTable.size() != static_cast<size_t>(ws.viewState.SesVertexCount))
        Fail(kTarget, "the colour table does not hold one colour per vertex");
    for (int r = 0; r < 2; ++r) {
        if (g.SesEdgeX[r].size() != e || g.SesEdgeColorIndex[r].size() != e) Fail(kTarget, "edge rows differ");
        for (int k : g.SesEdgeColorIndex[r])
            if (k < 0 || k >= ws.viewState.SesVertexCount) Fail(kTarget, "an edge names no vertex");
    }
}

void Guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::bad_alloc&) {
        Fail(kTarget, "an allocation beyond what the input can need");
    } catch (const std::exception& e) {
        Fail(kTarget, std::string("the reader threw: ") + e.what());
    }
}

// A surface of an earlier run: two vertices and one face.
void SetGoodSurface(Workspace& ws) {
    SesSurface s;
    s.SesVertexX = {1, 2};
    s.SesVertexY = s.SesVertexZ = {0, 0};
    s.SesNormalX = s.SesNormalY = s.SesNormalZ = {1, 0};
    s.SesFaceVertex1 = {1};
    s.SesFaceVertex2 = {2};
    s.SesFaceVertex3 = {2};
    InstallSesFaces(ws.viewState, SesSurface(s));
    InstallSesVertices(ws.viewState, std::move(s));
}

// One workspace for the whole run (making one builds the whole menu table); each pass puts back
// every part the MSMS readers and the map touch.
Workspace& Fresh(const std::string& folder) {
    static Workspace ws;
    static ScriptedPrompts prompts;
    prompts = ScriptedPrompts();
    ws.prompts = &prompts;
    ws.viewState = ViewState();
    ws.globals = MainWindowGlobals();
    ws.menu = MenuState();
    ws.results.cube = CubeGrid();
    ws.log.Clear();
    ws.settings.MsmsBase = folder;
    return ws;
}

ScriptedPrompts& PromptsOf(Workspace& ws) { return *static_cast<ScriptedPrompts*>(ws.prompts); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    EnterWorkFolder(kTarget, argc, argv);
    std::filesystem::create_directories(WorkFolder() + "/msms");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    const size_t cut = in.find('\0');
    const std::string vert =
        WriteInput("msms/Vexel.vert", cut == std::string_view::npos ? in : in.substr(0, cut));
    WriteInput("msms/Vexel.face", cut == std::string_view::npos ? std::string_view() : in.substr(cut + 1));
    const std::string folder = WorkFolder() + "/msms";
    // A run read on a fresh state, then mapped.
    {
        Workspace& ws = Fresh(folder);
        ws.globals.SesScale = 1.5;
        ws.globals.SesOffsetX = 1;
        bool ok = false;
        Guarded([&] { ok = ParseMsmsOutput(ws); });
        CheckWholeSurface(ws, true);
        if (!ok && ws.viewState.SesVertexCount != 0) Fail(kTarget, "a failed read left vertices");
        if (ok) Guarded([&] { CheckMap(ws); });
    }
    // A run read over an earlier surface: the earlier one untouched, or a whole new one.
    {
        Workspace& ws = Fresh(folder);
        SetGoodSurface(ws);
        const SurfaceSnapshot before = SurfaceSnapshot::Of(ws);
        bool ok = false;
        Guarded([&] { ok = ParseMsmsOutput(ws); });
        CheckWholeSurface(ws, true);
        if (!ok && !(SurfaceSnapshot::Of(ws) == before)) Fail(kTarget, "a failed read changed the surface");
        // The vertex file by hand over it: the faces stay, the vertices are whole.
        const SurfaceSnapshot after = SurfaceSnapshot::Of(ws);
        PromptsOf(ws).AnswerOpen(vert);
        Guarded([&] { LoadMSMSvert1Click(ws); });
        CheckWholeSurface(ws, false);
        const SurfaceSnapshot byHand = SurfaceSnapshot::Of(ws);
        if (byHand.F1 != after.F1 || byHand.SesFaceCount != after.SesFaceCount)
            Fail(kTarget, "the vertex file by hand changed the faces");
        if (byHand.SesVertexCount != after.SesVertexCount && !ws.menu.SeeThrough1.Enabled)
            Fail(kTarget, "new vertices without the surface models enabled");
        Guarded([&] { CheckMap(ws); });
    }
    return 0;
}
