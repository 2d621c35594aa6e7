// The ball-and-stick, CPK and stick models: one lit sphere per atom and one lit cylinder per
// bond, in the standard colours, as a frame of the normal-mode animation or the PES scan, or
// coloured by fragment or segment.
#include <GL/gl.h>

#include <algorithm>

#include "app/SolidModelRules.h"
#include "app/CaptureRules.h"
#include "app/Workspace.h"
#include "app/ui/FragmentColouring.h"
#include "app/ui/GlPrimitives.h"
#include "app/ui/SceneRenderer.h"
#include "app/ui/SolidBatch.h"

namespace vexel {

// Draws the eight stored corners as two quads in translucent white. It leaves lighting on and
// blending off whatever they were before, so a caller must expect that state afterwards.
void DrawCrossSectionSlab(SceneContext& sc) {
    const MainWindowGlobals& g = sc.ws.globals;
    if (!g.ShowCrossSection) return;
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The slab is still tested against the depth buffer but leaves no depth of its own, so it
    // cannot hide what is drawn later. The mask has to be set back below, because glClear also
    // obeys it and would otherwise leave the old depths standing.
    glDepthMask(GL_FALSE);
    glColor4f(1, 1, 1, float(g.CrossSectionAlpha));
    glBegin(GL_QUADS);
    for (size_t k = 0; k < 8; ++k)
        glVertex3f(float(g.CrossSectionVertexX[k]), float(g.CrossSectionVertexY[k]), float(g.CrossSectionVertexZ[k]));
    glEnd();
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_LIGHTING);
}

namespace {

// An atom past the end of AtomColor, or with a null entry there, comes out opaque white.
RGBA ElementColour(const Molecule& m, size_t i) {
    if (i < m.AtomColor.size() && m.AtomColor[i] != nullptr) return *m.AtomColor[i];
    return RGBA{1, 1, 1, 1};
}

// The bonds of a frame: the two angle rows (0 about y, 1 about z) and the lengths.
struct FrameBonds {
    // These point into arrays owned elsewhere, which must stay alive and unchanged while the frame
    // is drawn. A null in any of the three makes DrawFrameGeometry draw the atoms without bonds.
    const std::vector<double>* polar = nullptr;
    const std::vector<double>* azimuth = nullptr;
    const std::vector<double>* lengths = nullptr;
};

FrameBonds BondsOf(const std::array<std::vector<double>, 2>& angles, const std::vector<double>& lengths) {
    return {&angles[0], &angles[1], &lengths};
}

// Plain sticks at the given coordinates: every atom in its element colour, every bond in the
// bond colour, shininess 128. Atoms missing from the arrays are left out, and so are bonds
// without angles and length.
void DrawFrameGeometry(SceneContext& sc, const std::vector<double>& x, const std::vector<double>& y,
                       const std::vector<double>& z, const FrameBonds& bonds) {
    const Molecule& m = sc.ws.mol;
    const Settings& s = sc.ws.settings;
    // The shortest array sets the count: with MaxAtmNum 12 and 10 coordinates, n is 10. MaxAtmNum
    // is raised to at least 0 first, since a negative int turned into size_t would become a huge
    // number.
    const size_t n = std::min({size_t(std::max(m.MaxAtmNum, 0)), x.size(), y.size(), z.size(), m.AtomRadius.size()});
    SolidBatch batch(sc);
    for (size_t i = 0; i < n; ++i)
        batch.Sphere(x[i], y[i], z[i], m.AtomRadius[i], s.SphereSlices, s.SphereStacks, ElementColour(m, i), false);
    // The tests come before the min because it reads BondList[0] and all three pointers. The bond
    // count is then cut to the shortest array, as for the atoms.
    const size_t nb = m.BondCount > 0 && m.BondList.size() >= 2 && bonds.polar && bonds.azimuth && bonds.lengths
                          ? std::min({size_t(m.BondCount), m.BondList[0].size(), bonds.polar->size(),
                                      bonds.azimuth->size(), bonds.lengths->size()})
                          : 0;
    for (size_t b = 0; b < nb; ++b) {
        // The list counts atoms from 1 and the arrays from 0, so entry 5 reads index 4. An entry
        // of 0 gives -1 and the bond is skipped. Only the first atom is looked up, because the
        // angles and the length already fix where the cylinder ends.
        const long a1 = long(m.BondList[0][b]) - 1;
        if (a1 < 0 || size_t(a1) >= n) continue;
        batch.Cylinder(x[a1], y[a1], z[a1], (*bonds.azimuth)[b], (*bonds.polar)[b], s.BondRadius, (*bonds.lengths)[b],
                       s.SphereSlices, s.SphereStacks, s.Bond_Color, false);
    }
    batch.Finish(128);
}

// Painting drives the animation: the current frame is drawn first and the index is handed to
// StepAnimationFrame afterwards, so a step shows at the next paint. With StopFrameByFrame set,
// repaints keep showing the same frame. An index outside the frames draws nothing, but the step is
// still made.
void DrawAnimationFrame(SceneContext& sc) {
    SessionState& ss = sc.ws.session;
    const int f = ss.AnimFrameIndex;
    if (f >= 0 && size_t(f) < ss.AnimFrameX.size() && size_t(f) < ss.AnimFrameY.size() &&
        size_t(f) < ss.AnimFrameZ.size()) {
        // A frame that lacks either its angles or its lengths is drawn as atoms alone.
        const bool hasBonds = size_t(f) < ss.VibFrameBondAngles.size() && size_t(f) < ss.VibFrameBondLength.size();
        DrawFrameGeometry(sc, ss.AnimFrameX[f], ss.AnimFrameY[f], ss.AnimFrameZ[f],
                          hasBonds ? BondsOf(ss.VibFrameBondAngles[f], ss.VibFrameBondLength[f]) : FrameBonds{});
    }
    if (!ss.StopFrameByFrame) StepAnimationFrame(ss.AnimFrameIndex, ss.VibAnimationBackward, ss.VibFrameCount);
}

// Draws the scan point chosen by PESPointIndex and, unlike the animation, leaves the index as it
// is. An index outside the stored geometries draws nothing.
void DrawPesFrame(SceneContext& sc) {
    const ViewState& v = sc.ws.viewState;
    const SessionState& ss = sc.ws.session;
    const int q = v.PESPointIndex;
    if (q < 0 || size_t(q) >= v.PESGeomX.size() || size_t(q) >= v.PESGeomY.size() || size_t(q) >= v.PESGeomZ.size())
        return;
    const bool hasBonds = size_t(q) < ss.PesBondAngles.size() && size_t(q) < ss.PesBondLength.size();
    DrawFrameGeometry(sc, v.PESGeomX[q], v.PESGeomY[q], v.PESGeomZ[q],
                      hasBonds ? BondsOf(ss.PesBondAngles[q], ss.PesBondLength[q]) : FrameBonds{});
}

// ---- Orbital lobes and the cross-section slab, drawn before the atoms ----

void DrawMarbles(SolidBatch& batch, const std::vector<double>& x, const std::vector<double>& y,
                 const std::vector<double>& z, double r, const RGBA& colour) {
    const size_t n = std::min({x.size(), y.size(), z.size()});
    for (size_t k = 0; k < n; ++k) batch.Sphere(x[k], y[k], z[k], r, 4, 4, colour, false);
}

// Must be called between glBegin(GL_LINES) and glEnd, as it sends bare vertices. Row 0 holds the
// start and row 1 the end of each segment. `count` is only an upper limit: with count 100 and 80
// entries in the shortest row, 80 segments are drawn, and a negative count draws none.
void MeshSegments(const std::array<std::vector<double>, 2>& x, const std::array<std::vector<double>, 2>& y,
                  const std::array<std::vector<double>, 2>& z, int count) {
    size_t n = count > 0 ? size_t(count) : 0;
    for (int row = 0; row < 2; ++row) n = std::min({n, x[row].size(), y[row].size(), z[row].size()});
    for (size_t k = 0; k < n; ++k) {
        glVertex3f(float(x[0][k]), float(y[0][k]), float(z[0][k]));
        glVertex3f(float(x[1][k]), float(y[1][k]), float(z[1][k]));
    }
}

void Points(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& z) {
    const size_t n = std::min({x.size(), y.size(), z.size()});
    for (size_t k = 0; k < n; ++k) glVertex3f(float(x[k]), float(y[k]), float(z[k]));
}

// Shows the positive and negative lobes in one of three forms: lit marbles, blended line mesh or
// plain points. Marbles win if both flags are set, and points are what remains when neither is.
void DrawOrbitalLobes(SceneContext& sc) {
    const SessionState& ss = sc.ws.session;
    const Settings& s = sc.ws.settings;
    if (ss.ShowMOMarble) {
        // This batch is finished before DrawStandardModel opens its own on the same sc.prim, which
        // also lets the marbles have a shininess of their own.
        SolidBatch batch(sc);
        DrawMarbles(batch, ss.MOPosDotX, ss.MOPosDotY, ss.MOPosDotZ, s.MODotSize, s.PPhase_Color);
        DrawMarbles(batch, ss.MONegDotX, ss.MONegDotY, ss.MONegDotZ, s.MODotSize, s.NPhase_Color);
        batch.Finish(100);
    } else {
        // With lighting on, the colours set by glColor below would not be used directly, so mesh
        // and points are drawn unlit.
        glDisable(GL_LIGHTING);
        if (ss.ShowMOMesh) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glBegin(GL_LINES);
            // The colour may change between vertices inside glBegin, so both phases share one
            // block. The fixed 0.7 replaces the alpha of the phase colour.
            glColor4f(s.PPhase_Color[0], s.PPhase_Color[1], s.PPhase_Color[2], 0.7f);
            MeshSegments(ss.MOPosMeshX, ss.MOPosMeshY, ss.MOPosMeshZ, ss.MOPosMeshCount);
            glColor4f(s.NPhase_Color[0], s.NPhase_Color[1], s.NPhase_Color[2], 0.7f);
            MeshSegments(ss.MONegMeshX, ss.MONegMeshY, ss.MONegMeshZ, ss.MONegMeshCount);
            glEnd();
            glDisable(GL_BLEND);
        } else {
            glColor4fv(s.PPhase_Color.data());
            // The size has to be set before glBegin, since OpenGL does not accept glPointSize
            // inside the block.
            glPointSize(ss.MOPointSize2 ? 2.0f : 1.0f);
            glBegin(GL_POINTS);
            Points(ss.MOPosDotX, ss.MOPosDotY, ss.MOPosDotZ);
            glColor4fv(s.NPhase_Color.data());
            Points(ss.MONegDotX, ss.MONegDotY, ss.MONegDotZ);
            glEnd();
        }
        glEnable(GL_LIGHTING);
    }
}

// ---- The standard model ----

void DrawStandardModel(SceneContext& sc) {
    const Workspace& ws = sc.ws;
    const Molecule& m = ws.mol;
    const Settings& s = ws.settings;
    if (ws.session.MOLobesReady) DrawOrbitalLobes(sc);
    const StandardModelInputs in{m,
                                 ws.session,
                                 s,
                                 ws.globals.TransparentColor,
                                 ws.menuItems["DifferentColorforEachMolecule1"].Checked,
                                 ws.viewState.HighlightResidue,
                                 ws.viewState.HighlightResSeq};
    SolidBatch batch(sc);
    const size_t n = DrawableAtoms(m);
    for (size_t i = 0; i < n; ++i) {
        const SolidLook look = StandardAtomLook(in, i);
        batch.Sphere(m.AtomX[i], m.AtomY[i], m.AtomZ[i], look.radius, s.SphereSlices, s.SphereStacks, look.colour,
                     look.blended);
    }
    const size_t nb = DrawableBonds(m);
    for (size_t b = 0; b < nb; ++b) {
        const int a1 = m.BondList[0][b], a2 = m.BondList[1][b];
        // Turns the atom's number in the bond list into an array index; a negative result means
        // there is no atom to start from, and the bond is left out. StandardBondLook still gets
        // the numbers themselves.
        const int i1 = AtomOfSerial(m, a1);
        if (i1 < 0) continue;
        const SolidLook look = StandardBondLook(in, a1, a2);
        // Row 1 is passed before row 0 because Cylinder takes the azimuth first and the polar
        // angle second.
        batch.Cylinder(m.AtomX[i1], m.AtomY[i1], m.AtomZ[i1], m.BondAngles[1][b], m.BondAngles[0][b], look.radius,
                       m.BondLength[b], s.SphereSlices, s.SphereStacks, look.colour, look.blended);
    }
    batch.Finish(float(s.SHININESS));
    // Over the lobes and the model, so both show through it.
    if (ws.session.MOLobesReady) DrawCrossSectionSlab(sc);
}

// A selection pass that reaches this model names nothing: the spheres go out unnamed, vertex
// by vertex.
void DrawUnnamedSpheres(SceneContext& sc) {
    const Molecule& m = sc.ws.mol;
    const Settings& s = sc.ws.settings;
    // AtomRadius is read directly here, so its size limits the count as well.
    const size_t n = std::min(DrawableAtoms(m), m.AtomRadius.size());
    for (size_t i = 0; i < n; ++i) {
        const double r = m.AtomRadius[i];
        if (!(r > 0)) continue;
        glPushMatrix();
        glTranslatef(float(m.AtomX[i]), float(m.AtomY[i]), float(m.AtomZ[i]));
        sc.prim.Sphere(r, s.SphereSlices, s.SphereStacks);
        glPopMatrix();
    }
}

}  // namespace

void DrawPlainSticks(SceneContext& sc) {
    const Molecule& m = sc.ws.mol;
    FrameBonds bonds;
    // With fewer than two angle rows the pointers stay null and only the atoms are drawn.
    if (m.BondAngles.size() >= 2) bonds = {&m.BondAngles[0], &m.BondAngles[1], &m.BondLength};
    DrawFrameGeometry(sc, m.AtomX, m.AtomY, m.AtomZ, bonds);
}

// The order of the tests decides which model wins when several modes are on: animation goes before
// the scan, and the scan before fragment colouring. The selection pass has to come first, because
// a pick that reached DrawAnimationFrame could move the animation on by a frame.
void DrawSphereAndCylinderModel(SceneContext& sc) {
    const SessionState& ss = sc.ws.session;
    if (sc.selectionPass)
        DrawUnnamedSpheres(sc);
    else if (ss.AnimationOn)
        DrawAnimationFrame(sc);
    else if (sc.ws.viewState.PESViewerOn)
        DrawPesFrame(sc);
    else if (FragmentColouringOn(sc.ws))
        DrawFragmentColouredSolids(sc);
    else
        DrawStandardModel(sc);
}

}  // namespace vexel
