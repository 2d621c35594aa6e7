/*
 * Moves molecular surfaces from MSMS files into the view and paints the electrostatic potential
 * onto them. Both readers fill a local SesSurface first and install it after the whole read has
 * succeeded, so a failure leaves the view's surface as it was. ParseMsmsOutput replaces faces and
 * vertices, while LoadMSMSvert1Click replaces the vertices alone. MapElPotOntoSES then takes the
 * installed vertices and the cube's potential grid and stores coloured edges in the globals, with
 * SesPotMapShown telling whether they are valid.
 */
#include "app/MsmsSurfaceCommands.h"

#include <algorithm>
#include <utility>

#include "model/OpenDialogFilter.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/IsoSurface.h"
#include "results/PotentialMap.h"

namespace vexel {

namespace {

void EnableSurfaceItems(MenuState& m) {
    for (MenuItemState* item : {&m.SeeThrough1, &m.SeeThrough2, &m.DotSurfaceandWire1, &m.DotSurfaceProperties1})
        item->Enabled = true;
}

}  // namespace

// Copies the arrays without the view's stored counts, since SesSurface reports its counts through
// its own methods.
SesSurface CurrentSesSurface(const ViewState& v) {
    SesSurface s;
    s.SesVertexX = v.SesVertexX;
    s.SesVertexY = v.SesVertexY;
    s.SesVertexZ = v.SesVertexZ;
    s.SesNormalX = v.SesNormalX;
    s.SesNormalY = v.SesNormalY;
    s.SesNormalZ = v.SesNormalZ;
    s.SesFaceVertex1 = v.SesFaceVertex1;
    s.SesFaceVertex2 = v.SesFaceVertex2;
    s.SesFaceVertex3 = v.SesFaceVertex3;
    return s;
}

void InstallSesVertices(ViewState& v, SesSurface&& s) {
    // The count is taken before the moves, which may empty the arrays it is taken from.
    v.SesVertexCount = s.SesVertexCount();
    v.SesVertexX = std::move(s.SesVertexX);
    v.SesVertexY = std::move(s.SesVertexY);
    v.SesVertexZ = std::move(s.SesVertexZ);
    v.SesNormalX = std::move(s.SesNormalX);
    v.SesNormalY = std::move(s.SesNormalY);
    v.SesNormalZ = std::move(s.SesNormalZ);
    // The generation marks a change of vertices; InstallSesFaces does not raise it, so a caller
    // replacing both installs the faces first and the number rises once everything is in place.
    ++v.SesGeneration;
}

void InstallSesFaces(ViewState& v, SesSurface&& s) {
    // As with the vertices, the count has to be read before the arrays are moved out.
    v.SesFaceCount = s.SesFaceCount();
    v.SesFaceVertex1 = std::move(s.SesFaceVertex1);
    v.SesFaceVertex2 = std::move(s.SesFaceVertex2);
    v.SesFaceVertex3 = std::move(s.SesFaceVertex3);
}

bool ParseMsmsOutput(Workspace& ws) {
    const MainWindowGlobals& g = ws.globals;
    SesSurface s;
    std::string problem;
    if (!ReadMsmsOutput(ws.settings.MsmsBase, g.SesScale, g.SesOffsetX, g.SesOffsetY, g.SesOffsetZ, s, problem)) {
        ws.log.Add("##### " + problem);
        ws.log.Add("##### The MSMS surface is not read; the previous surface is kept.");
        return false;
    }
    // The faces are taken from a temporary copy, so s still holds its vertices whole for the next
    // call.
    InstallSesFaces(ws.viewState, SesSurface(s));
    InstallSesVertices(ws.viewState, std::move(s));
    EnableSurfaceItems(ws.menu);
    return true;
}

void ParseMsmsLog(Workspace& ws) {
    TStringList out;
    const std::string name = MsmsFile(ws.settings.MsmsBase, "Vexel.out");
    if (!out.TryLoadFromFile(name)) {
        ws.log.Add("##### " + name + " cannot be read.");
        return;
    }
    // When the output holds no volume or area lines the loop adds nothing, and no warning is
    // logged.
    for (const std::string& line : MsmsVolumeAreaLines(out)) ws.log.Add(line);
}

void LoadMSMSvert1Click(Workspace& ws) {
    // 1
    FileDialogOptions options;
    options.FileName = "";
    options.Title = "Load new MSMS Vertex File for SES";
    options.InitialDir = DirectoryExists(ws.settings.MsmsBase) ? ws.settings.MsmsBase : std::string();
    options.Filter = kOpenDialog1Filter;
    options.FilterIndex = kOpenFilterAllFiles;
    const FileDialogResult chosen = ws.prompts->OpenFile(options);
    // 2
    if (!chosen.Accepted || chosen.FileName.empty()) return;
    // 3
    TStringList lines;
    if (!lines.TryLoadFromFile(chosen.FileName)) {
        ws.log.Add("##### " + chosen.FileName + " cannot be read.");
        return;
    }
    // The kind is tested before the parse, so a wrong choice brings a message box, while a damaged
    // vertex file is reported in the log.
    if (!IsMsmsVertexFile(lines)) {
        ws.prompts->Message("Please select MSMS vertex file");
        return;
    }
    // 4: no scale or offset; the faces of the surface before stay.
    SesSurface s;
    std::string problem;
    if (!ReadMsmsVertices(lines, s, problem)) {
        ws.log.Add("##### " + problem);
        ws.log.Add("##### The MSMS surface is not read; the previous surface is kept.");
        return;
    }
    InstallSesVertices(ws.viewState, std::move(s));
    // 5
    EnableSurfaceItems(ws.menu);
}

void MapElPotOntoSES(Workspace& ws) {
    Log& log = ws.log;
    MainWindowGlobals& g = ws.globals;
    const ViewState& v = ws.viewState;
    const CubeGrid& cube = ws.results.cube;
    // 1
    g.SesPotMapShown = false;
    log.Add("... mapping electrostatic potential onto SES");
    const GridFrame frame = CubeFrameOf(cube);
    // A negative count becomes 0. With no vertices the frame test is skipped and the mapping gets
    // empty lists.
    const size_t n = static_cast<size_t>(std::max(v.SesVertexCount, 0));
    if (n > 0) {
        std::string problem;
        // A recorded potential frame (nx not 0) must equal the cube's present frame, because
        // another cube loaded since would put the potentials at wrong points. Otherwise
        // FrameFitsGrid decides and fills in the reason.
        const bool fits = cube.PotentialFrame.nx != 0 && !SameFrame(cube.PotentialFrame, frame)
                              ? (problem = "a later load changed the cube frame", false)
                              : FrameFitsGrid(frame, cube.ElPotGrid, problem);
        if (!fits) {
            log.Add("##### The potential grid does not lie on the grid frame in use (" + problem + ").");
            log.Add("Warning: Potential Map is not produced.");
            return;
        }
    }
    // Takes at most n entries and never more than the array has: with n = 100 and 80 stored values
    // it returns 80.
    const auto first = [n](const std::vector<double>& a) {
        return std::vector<double>(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(std::min(n, a.size())));
    };
    // 2 to 7
    SurfacePotentialMap m =
        MapPotentialOntoVertices(first(v.SesVertexX), first(v.SesVertexY), first(v.SesVertexZ), cube.ElPotGrid, frame);
    // An unmapped result has two reports: too many mesh segments, or else the counts found along
    // X, Y and Z. Both leave the old edge arrays untouched.
    if (!m.Mapped) {
        log.Add("Warning: Potential Map is not produced.");
        if (m.TooManySegments) {
            log.Add("##### The surface mesh would hold more than " +
                    IntToStr(static_cast<int64_t>(kMaxMeshSegments)) + " segments.");
            return;
        }
        log.Add("X : " + IntToStr(m.FoundX));
        log.Add("Y : " + IntToStr(m.FoundY));
        log.Add("Z : " + IntToStr(m.FoundZ));
        return;
    }
    log.Add("MaxPot : " + FloatToStr(m.MaxPot));
    log.Add("MinPot : " + FloatToStr(m.MinPot));
    g.SesEdgeColorTable = std::move(m.SesEdgeColorTable);
    // The edge count is asked for while the coordinates are still in m, before the moves below can
    // empty them.
    g.SesEdgeCount = m.SesEdgeCount();
    g.SesEdgeX = std::move(m.SesEdgeX);
    g.SesEdgeY = std::move(m.SesEdgeY);
    g.SesEdgeZ = std::move(m.SesEdgeZ);
    g.SesEdgeColorIndex = std::move(m.SesEdgeColorIndex);
    // 8
    log.Add("Done");
    g.SesPotMapShown = true;
}

}  // namespace vexel
