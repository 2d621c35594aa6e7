/*
 * Turns an isovalue and a thickness into point clouds, and on request meshes, of the density or
 * the potential. Both routes read the shell bounds, check the grid against its frame, collect the
 * shell's points and publish them in the window globals for drawing. The checks come before the
 * first write to those globals, so a refusal leaves the earlier surface in place. An empty shell
 * is no refusal: it logs a line, clears the shown flag and still returns true.
 */
#include "app/IsoSurfaceExtraction.h"

#include <utility>

#include "app/DisplayModelSelection.h"
#include "platform/Text.h"
#include "results/IsoSurface.h"

namespace vexel {

namespace {

const char* const kNoIsosurface = "No isosurface found. Adjust isosurface value and thickness.";

// The shell bounds v and u = v + t from the viewer's texts.
bool ReadShell(const IsoSurfaceRequest& r, Log& log, double& v, double& u) {
    double t = 0;
    if (!TryStrToFloat(r.Edit1, v) || !TryStrToFloat(r.Edit2, t)) {
        log.Add("##### The isosurface value and the surface thickness must be numbers; nothing is extracted.");
        return false;
    }
    // A value of 0.1 with a thickness of 0.01 gives the shell from 0.1 to 0.11.
    u = v + t;
    return true;
}

// The frame a grid is read in: its recorded frame must be the one offered, and the frame must
// hold exactly the grid's values.
bool GridOnFrame(const std::vector<double>& values, const GridFrame& recorded, const GridFrame& frame,
                 const char* what, Log& log) {
    std::string problem;
    // A recorded nx of 0 stands for no recorded frame, so the comparison is skipped and the fit
    // test alone decides. The comma expression stores the reason and yields false.
    const bool fits = recorded.nx != 0 && !SameFrame(recorded, frame)
                          ? (problem = "a later load changed the cube frame", false)
                          : FrameFitsGrid(frame, values, problem);
    if (fits) return true;
    log.Add(std::string("##### The ") + what + " grid does not lie on the grid frame in use (" + problem +
            "); nothing is extracted.");
    return false;
}

// The mesh of the pair rule, or none when it would not fit (a Worksheet line then).
MeshRows MeshOf(const PointCloud& points, Log& log) {
    PointPairs pairs;
    // Going over the limit gives up the whole mesh instead of cutting it short; the caller still
    // publishes the points.
    if (!PairsWithin(points, kIsoMeshMin, kIsoMeshMax, pairs, kMaxMeshSegments)) {
        log.Add("##### The mesh would hold more than " + IntToStr(static_cast<int64_t>(kMaxMeshSegments)) +
                " segments; it is not built.");
        return MeshRows{};
    }
    return SegmentsOf(points, pairs);
}

// Moves the arrays out, so the caller must have finished reading the cloud.
void TakePoints(PointCloud&& p, std::vector<double>& x, std::vector<double>& y, std::vector<double>& z) {
    x = std::move(p.X);
    y = std::move(p.Y);
    z = std::move(p.Z);
}

}  // namespace

bool ExtractIsoDens(Workspace& ws, const IsoSurfaceRequest& request) {
    Log& log = ws.log;
    const CubeGrid& cube = ws.results.cube;
    MainWindowGlobals& g = ws.globals;
    // 1
    double v = 0, u = 0;
    if (!ReadShell(request, log, v, u)) return false;
    // 2: the frame of the source that filled the grid last.
    const bool fromCube = cube.DisplayDensitySource == CubeGrid::DensitySource::Cube;
    const GridFrame frame = fromCube ? CubeFrameOf(cube) : cube.DensityFrame;
    // For a source other than the cube, the frame in use is the recorded one itself, so an empty
    // frame is passed to skip comparing it with itself.
    if (!GridOnFrame(cube.DisplayDensityGrid, fromCube ? cube.DensityFrame : GridFrame{}, frame, "density", log))
        return false;
    // 3, 4
    PointCloud points = ShellPoints(cube.DisplayDensityGrid, frame, v, u);
    g.NumIsoDensPoint = points.Count();
    if (ws.menu.Verbose1.Checked) log.Add("Number of IsoDens Point : " + IntToStr(g.NumIsoDensPoint));
    // 7 needs the points of this run; 5 then keeps them.
    MeshRows mesh;
    if (request.CheckBox1) mesh = MeshOf(points, log);
    // 5
    if (points.Count() == 0) {
        // The previous points stay in their arrays; this flag alone marks them as not shown.
        g.IsoDensShown = false;
        log.Add(kNoIsosurface);
    } else {
        g.IsoDensShown = true;
        TakePoints(std::move(points), g.IsoDensX, g.IsoDensY, g.IsoDensZ);
    }
    // 6, 7
    if (!request.CheckBox1) return true;
    // Reached only with the box ticked, where even an empty mesh replaces the old one. Unticked,
    // the old mesh and its flag stay as they were.
    g.ElDensMeshCount = mesh.Count();
    g.ElDensMeshX = std::move(mesh.X);
    g.ElDensMeshY = std::move(mesh.Y);
    g.ElDensMeshZ = std::move(mesh.Z);
    g.ShowElDensMesh = true;
    return true;
}

bool ExtractIsoPot(Workspace& ws, const IsoSurfaceRequest& request) {
    Log& log = ws.log;
    const CubeGrid& cube = ws.results.cube;
    MainWindowGlobals& g = ws.globals;
    // 1: always the cube frame.
    double v = 0, u = 0;
    if (!ReadShell(request, log, v, u)) return false;
    const GridFrame frame = CubeFrameOf(cube);
    if (!GridOnFrame(cube.ElPotGrid, cube.PotentialFrame, frame, "potential", log)) return false;
    // 2, 3
    PointCloud pos = ShellPoints(cube.ElPotGrid, frame, v, u);
    // Mirrors the positive shell: 0.1 to 0.11 becomes -0.11 to -0.1. The bounds trade places so
    // that the lower one still comes first.
    PointCloud neg = ShellPoints(cube.ElPotGrid, frame, -u, -v);
    g.NumIsoPotPosPoint = pos.Count();
    g.NumIsoPotNegPoint = neg.Count();
    if (ws.menu.Verbose1.Checked)
        log.Add("IsoPot Point --- Positive : " + IntToStr(g.NumIsoPotPosPoint) +
                "  Negative : " + IntToStr(g.NumIsoPotNegPoint));
    // 4
    if (pos.Count() == 0 && neg.Count() == 0) log.Add(kNoIsosurface);
    MeshRows posMesh, negMesh;
    if (request.CheckBox1) {
        posMesh = MeshOf(pos, log);
        negMesh = MeshOf(neg, log);
    }
    // 5: a set without points keeps its arrays.
    g.HasPosElPot = pos.Count() > 0;
    g.HasNegElPot = neg.Count() > 0;
    // The clouds are given up from here on, so the counts, flags and meshes above have to be taken
    // first.
    if (pos.Count() > 0) TakePoints(std::move(pos), g.IsoPotPosX, g.IsoPotPosY, g.IsoPotPosZ);
    if (neg.Count() > 0) TakePoints(std::move(neg), g.IsoPotNegX, g.IsoPotNegY, g.IsoPotNegZ);
    // 6, 7
    if (!request.CheckBox1) return true;
    g.ElPotPosMeshCount = posMesh.Count();
    g.ElPotPosMeshX = std::move(posMesh.X);
    g.ElPotPosMeshY = std::move(posMesh.Y);
    g.ElPotPosMeshZ = std::move(posMesh.Z);
    g.ElPotNegMeshCount = negMesh.Count();
    g.ElPotNegMeshX = std::move(negMesh.X);
    g.ElPotNegMeshY = std::move(negMesh.Y);
    g.ElPotNegMeshZ = std::move(negMesh.Z);
    g.ShowElPotMesh = true;
    return true;
}

bool CalculateIsosurfaceAndShow(Workspace& ws, const IsoSurfaceRequest& request, bool density) {
    IsoSurfaceRequest r = request;
    if (r.Edit1.empty()) r.Edit1 = "0.00";
    if (r.Edit2.empty()) r.Edit2 = "0.00";
    Molecule& mol = ws.mol;
    // The model changes to sticks before the extraction runs, so it stays changed even after a
    // refusal.
    mol.BallAndStickMode = mol.CPKMode = mol.StickMode = mol.WireMode = false;
    mol.StickWithSurfaceMode = true;
    SetStickRadii(mol, ws.settings);
    const bool ok = density ? ExtractIsoDens(ws, r) : ExtractIsoPot(ws, r);
    // A refused extraction leaves the flags as they were.
    if (ok) {
        // The flags are set as opposites, so showing one quantity hides the other, also when the
        // shell was empty.
        ws.session.ShowElDens = density;
        ws.session.ShowElPot = !density;
    }
    return ok;
}

}  // namespace vexel
