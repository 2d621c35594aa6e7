// The stick model with a dotted or marbled molecular surface, and the isosurfaces.
#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <vector>

#include "app/Workspace.h"
#include "app/ui/GlPrimitives.h"
#include "app/ui/SceneRenderer.h"

namespace vexel {

namespace {

// The highest shininess OpenGL accepts.
constexpr float kSurfaceShininess = 128.0f;
constexpr int kMarbleTessellation = 8;

void Vertex(double x, double y, double z) { glVertex3f(float(x), float(y), float(z)); }

// Number of surface vertices whose three coordinates are all there.
size_t SurfaceVertices(const ViewState& v) {
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge
    // number. With a count of 500 and arrays of 500, 500 and 480 entries the result is 480.
    size_t n = v.SesVertexCount > 0 ? size_t(v.SesVertexCount) : 0;
    return std::min({n, v.SesVertexX.size(), v.SesVertexY.size(), v.SesVertexZ.size()});
}

// Measured against the shortest coordinate array, so a true result puts the reads from all three
// in range.
bool ValidVertex(const ViewState& v, int i) { return i >= 0 && size_t(i) < SurfaceVertices(v); }

// Count entries of a list of points (or of a two-row list of segments) that every array holds.
size_t Drawable(int count, std::initializer_list<const std::vector<double>*> arrays) {
    size_t n = count > 0 ? size_t(count) : 0;
    for (const auto* a : arrays) n = std::min(n, a->size());
    return n;
}

size_t DrawableSegments(int count, const std::array<std::vector<double>, 2>& x,
                        const std::array<std::vector<double>, 2>& y, const std::array<std::vector<double>, 2>& z) {
    // Row 0 holds the starts and row 1 the ends. All six arrays count, so a segment with a
    // coordinate absent at either end is dropped whole.
    return Drawable(count, {&x[0], &x[1], &y[0], &y[1], &z[0], &z[1]});
}

void SegmentBatch(size_t n, const std::array<std::vector<double>, 2>& x, const std::array<std::vector<double>, 2>& y,
                  const std::array<std::vector<double>, 2>& z) {
    // Needs an open glBegin(GL_LINES) and an n from DrawableSegments. Each pass gives exactly two
    // vertices, so batches can follow one another in the same block.
    for (size_t i = 0; i < n; ++i) {
        Vertex(x[0][i], y[0][i], z[0][i]);
        Vertex(x[1][i], y[1][i], z[1][i]);
    }
}

// The green cube of half edge 0.3 around a surface vertex; an index outside the surface draws
// nothing.
void MarkerCubeAt(ViewState& v, int vertex) {
    glDisable(GL_LIGHTING);
    // Stored in the view state even when the index is then refused. Lighting is already off at
    // that point and stays off on either way out, so callers that draw lit shapes next must switch
    // it on again.
    v.MarkerHalfEdge = 0.3;
    if (!ValidVertex(v, vertex)) return;
    glColor4f(0, 1, 0, 1);
    glBegin(GL_LINES);
    MarkerCubeEdges(v.SesVertexX[vertex], v.SesVertexY[vertex], v.SesVertexZ[vertex], v.MarkerHalfEdge);
    glEnd();
}

// The line from the probe vertex to the probe point, or the user's probe line.
void ProbeLine(const ViewState& v, const MainWindowGlobals& g) {
    glDisable(GL_LIGHTING);
    // The normal vector comes first: when it is asked for and the probe vertex is out of range,
    // nothing is drawn, even if ShowPAALine is set.
    if (g.ShowNormalVector) {
        if (!ValidVertex(v, g.PAAProbeVertex)) return;
        const int i = g.PAAProbeVertex;
        glColor4f(0, 1, 0, 1);
        glBegin(GL_LINES);
        Vertex(v.SesVertexX[i], v.SesVertexY[i], v.SesVertexZ[i]);
        Vertex(g.PAAPointX, g.PAAPointY, g.PAAPointZ);
        glEnd();
    } else if (g.ShowPAALine) {
        glColor4f(0, 1, 0, 1);
        glBegin(GL_LINES);
        Vertex(g.PAALineX2, g.PAALineY2, g.PAALineZ2);
        Vertex(g.PAALineX1, g.PAALineY1, g.PAALineZ1);
        glEnd();
    }
}

// The potential-coloured surface edges, each shading from the level of its start to that of its
// end; an edge whose colour index lies outside the table is left out.
void PotentialEdges(const MainWindowGlobals& g) {
    // The two rows of colour indices limit the count as well: 300 edges with only 280 end indices
    // draw 280.
    const size_t n = std::min({DrawableSegments(g.SesEdgeCount, g.SesEdgeX, g.SesEdgeY, g.SesEdgeZ),
                               g.SesEdgeColorIndex[0].size(), g.SesEdgeColorIndex[1].size()});
    const size_t levels = g.SesEdgeColorTable.size();
    glBegin(GL_LINES);
    for (size_t i = 0; i < n; ++i) {
        const int c0 = g.SesEdgeColorIndex[0][i], c1 = g.SesEdgeColorIndex[1][i];
        // The edge is skipped before either vertex is sent. A single vertex left in the block
        // would pair with the next edge's start and shift the lines after it.
        if (c0 < 0 || c1 < 0 || size_t(c0) >= levels || size_t(c1) >= levels) continue;
        glColor4fv(g.SesEdgeColorTable[c0].data());
        Vertex(g.SesEdgeX[0][i], g.SesEdgeY[0][i], g.SesEdgeZ[0][i]);
        glColor4fv(g.SesEdgeColorTable[c1].data());
        Vertex(g.SesEdgeX[1][i], g.SesEdgeY[1][i], g.SesEdgeZ[1][i]);
    }
    glEnd();
}

// Draws the sticks, then one of three looks: the potential edges, the points in their result
// colours, or plain points with the probe line. Lighting goes off after the sticks, so that lines
// and points take the plain current colour, and comes on again at the end.
void DottedSurface(SceneContext& sc) {
    ViewState& v = sc.ws.viewState;
    const MainWindowGlobals& g = sc.ws.globals;
    DrawPlainSticks(sc);
    glDisable(GL_LIGHTING);
    glPointSize(float(g.DotPointSize));
    const size_t n = SurfaceVertices(v);
    if (g.SesPotMapShown) {
        PotentialEdges(g);
    } else if (g.ShowPAAResult) {
        // The cube opens its own glBegin block, and such blocks cannot nest, so it is drawn before
        // the points start.
        if (g.ShowBoxAtVertex) MarkerCubeAt(v, g.PAASelectedVertex);
        // A vertex without a colour is not drawn: 1000 vertices with 900 colours give 900 points.
        const size_t coloured = std::min(n, g.PAAVertexColor.size());
        glBegin(GL_POINTS);
        for (size_t i = 0; i < coloured; ++i) {
            glColor4fv(g.PAAVertexColor[i].data());
            Vertex(v.SesVertexX[i], v.SesVertexY[i], v.SesVertexZ[i]);
        }
        glEnd();
    } else {
        ProbeLine(v, g);
        if (g.ShowBoxAtVertex) MarkerCubeAt(v, g.PAAProbeVertex);
        // Set only after the probe line and the cube, which leave green as the current colour.
        glColor4fv(sc.ws.settings.Dot_Color.data());
        glBegin(GL_POINTS);
        for (size_t i = 0; i < n; ++i) Vertex(v.SesVertexX[i], v.SesVertexY[i], v.SesVertexZ[i]);
        glEnd();
    }
    glEnable(GL_LIGHTING);
}

// One lit 8 by 8 sphere per surface vertex, whatever the sphere quality in force.
void Marbles(SceneContext& sc, double radius, const std::vector<RGBA>* colours) {
    const ViewState& v = sc.ws.viewState;
    size_t n = SurfaceVertices(v);
    if (colours) n = std::min(n, colours->size());
    // Written as a negation so that a radius that is not a number is refused too, along with zero
    // and negative ones.
    if (n == 0 || !(radius > 0)) return;
    glMaterialf(GL_FRONT, GL_SHININESS, kSurfaceShininess);
    // The spheres start from the model-view matrix in force now, so the caller must have set up
    // the view's transform before this.
    TRotmat base;
    glGetDoublev(GL_MODELVIEW_MATRIX, base.data());
    sc.prim.BeginSolids(base, 0, sc.perspective);
    const RGBA& dot = sc.ws.settings.Dot_Color;
    // With a colour list, n was cut to its length above, so the lookup stays in range; without
    // one, the spheres all take Dot_Color.
    for (size_t i = 0; i < n; ++i)
        sc.prim.SolidSphere(float(v.SesVertexX[i]), float(v.SesVertexY[i]), float(v.SesVertexZ[i]), radius,
                            kMarbleTessellation, kMarbleTessellation, colours ? (*colours)[i] : dot);
    sc.prim.FlushSolids();
}

void MarbledSurface(SceneContext& sc) {
    ViewState& v = sc.ws.viewState;
    const MainWindowGlobals& g = sc.ws.globals;
    DrawPlainSticks(sc);
    if (g.ShowPAAResult) {
        if (g.ShowBoxAtVertex) MarkerCubeAt(v, g.PAASelectedVertex);
        // The cube leaves lighting off, and the marbles need it.
        glEnable(GL_LIGHTING);
        // The two sizes are added: 0.2 and 0.1 give spheres of radius 0.3. A sum of zero or less
        // draws no marbles.
        Marbles(sc, g.MarbleRadius + g.PAAAdditionalDotSize, &g.PAAVertexColor);
    } else {
        ProbeLine(v, g);
        glEnable(GL_LIGHTING);
        if (g.ShowBoxAtVertex) MarkerCubeAt(v, g.PAAProbeVertex);
        // Switched on once more, because the cube, when drawn, has turned it off after the line
        // above.
        glEnable(GL_LIGHTING);
        Marbles(sc, g.MarbleRadius, nullptr);
    }
}

// Mixes by the alpha of what is drawn: at 0.7 a line gives 0.7 of its own colour and lets 0.3 of
// the picture behind it through. Callers switch GL_BLEND off again themselves.
void BlendOn() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// The sticks and the slab are drawn with or without an isosurface, and the mesh only together with
// the points.
void ElectronDensity(SceneContext& sc) {
    const MainWindowGlobals& g = sc.ws.globals;
    DrawPlainSticks(sc);
    if (g.IsoDensShown) {
        // No point size of its own: the points take the size in force.
        glDisable(GL_LIGHTING);
        const RGBA& c = sc.ws.settings.ElDensColor;
        glColor4fv(c.data());
        const size_t n = Drawable(g.NumIsoDensPoint, {&g.IsoDensX, &g.IsoDensY, &g.IsoDensZ});
        glBegin(GL_POINTS);
        for (size_t i = 0; i < n; ++i) Vertex(g.IsoDensX[i], g.IsoDensY[i], g.IsoDensZ[i]);
        glEnd();
        if (g.ShowElDensMesh) {
            BlendOn();
            glColor4fv(c.data());
            glBegin(GL_LINES);
            SegmentBatch(DrawableSegments(g.ElDensMeshCount, g.ElDensMeshX, g.ElDensMeshY, g.ElDensMeshZ),
                         g.ElDensMeshX, g.ElDensMeshY, g.ElDensMeshZ);
            glEnd();
            glDisable(GL_BLEND);
        }
        // Restored inside the branch that switched it off, so the slab below meets the same
        // lighting state either way.
        glEnable(GL_LIGHTING);
    }
    // Over the sticks and the isosurface, so both show through it.
    DrawCrossSectionSlab(sc);
}

void ElectrostaticPotential(SceneContext& sc) {
    const MainWindowGlobals& g = sc.ws.globals;
    const Settings& s = sc.ws.settings;
    DrawPlainSticks(sc);
    // Leaves before lighting is touched, with only the sticks drawn. When just one sign is present
    // both lists are still gone through, and an empty one adds no points.
    if (!g.HasPosElPot && !g.HasNegElPot) return;
    glDisable(GL_LIGHTING);
    glPointSize(5.0f);
    glColor4fv(s.P_ElPotColor.data());
    size_t n = Drawable(g.NumIsoPotPosPoint, {&g.IsoPotPosX, &g.IsoPotPosY, &g.IsoPotPosZ});
    glBegin(GL_POINTS);
    for (size_t i = 0; i < n; ++i) Vertex(g.IsoPotPosX[i], g.IsoPotPosY[i], g.IsoPotPosZ[i]);
    glEnd();
    glColor4fv(s.N_ElPotColor.data());
    n = Drawable(g.NumIsoPotNegPoint, {&g.IsoPotNegX, &g.IsoPotNegY, &g.IsoPotNegZ});
    glBegin(GL_POINTS);
    for (size_t i = 0; i < n; ++i) Vertex(g.IsoPotNegX[i], g.IsoPotNegY[i], g.IsoPotNegZ[i]);
    glEnd();
    // The mesh has fixed colours, red for positive and blue for negative at alpha 0.7, and does
    // not follow the colours set for the points.
    if (g.ShowElPotMesh) {
        BlendOn();
        glBegin(GL_LINES);
        glColor4f(1, 0, 0, 0.7f);
        SegmentBatch(DrawableSegments(g.ElPotPosMeshCount, g.ElPotPosMeshX, g.ElPotPosMeshY, g.ElPotPosMeshZ),
                     g.ElPotPosMeshX, g.ElPotPosMeshY, g.ElPotPosMeshZ);
        // A colour may change inside a glBegin block. The positive batch ended on a whole segment,
        // so the blue starts with a new line.
        glColor4f(0, 0, 1, 0.7f);
        SegmentBatch(DrawableSegments(g.ElPotNegMeshCount, g.ElPotNegMeshX, g.ElPotNegMeshY, g.ElPotNegMeshZ),
                     g.ElPotNegMeshX, g.ElPotNegMeshY, g.ElPotNegMeshZ);
        glEnd();
        glDisable(GL_BLEND);
    }
    glEnable(GL_LIGHTING);
}

}  // namespace

// Exactly one overlay, the surface items before the isosurfaces; with none chosen the arm draws
// nothing, not even the sticks.
void DrawStickWithSurface(SceneContext& sc) {
    const MenuState& menu = sc.ws.menu;
    const SessionState& session = sc.ws.session;
    // The order settles which one wins: with SeeThrough2 checked and ShowElDens set, only the
    // marbles are drawn.
    if (menu.SeeThrough1.Checked)
        DottedSurface(sc);
    else if (menu.SeeThrough2.Checked)
        MarbledSurface(sc);
    else if (session.ShowElDens)
        ElectronDensity(sc);
    else if (session.ShowElPot)
        ElectrostaticPotential(sc);
}

}  // namespace vexel
