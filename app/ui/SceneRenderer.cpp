/*
 * Draws one frame of the molecule view, or the same scene as an OpenGL selection pass that records
 * hits and leaves the picture alone. Drawscene loads the camera and the rotation, then runs the
 * overlay layers, the display model and a few tail layers. DrawDisplayModel picks one way of
 * drawing from the molecule's modes and the view state. Layers made of lines switch lighting off
 * and on again, so whatever follows starts lit. DrawableAtoms, DrawableBonds and AtomOfSerial turn
 * counts and serials into usable indices, so short arrays or stray serials draw less rather than
 * read out of range.
 */
#include "app/ui/SceneRenderer.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <unordered_set>

#include "app/Workspace.h"
#include "app/ui/GlPrimitives.h"
#include "app/ui/OutlineFont.h"

namespace vexel {

namespace {

void Color(float r, float g, float b, float a = 1) { glColor4f(r, g, b, a); }

void MaterialDiffuse(const RGBA& c) { glMaterialfv(GL_FRONT, GL_DIFFUSE, c.data()); }
void Shininess(float s) { glMaterialf(GL_FRONT, GL_SHININESS, s); }

// AtomColor holds pointers; an atom past its end or with a null entry is drawn white.
RGBA AtomRgba(const Molecule& m, size_t i) {
    if (i < m.AtomColor.size() && m.AtomColor[i] != nullptr) return *m.AtomColor[i];
    return RGBA{1, 1, 1, 1};
}

void Vertex(double x, double y, double z) { glVertex3f(float(x), float(y), float(z)); }

// Does not check the index: callers pass one from CheckedAtomIndex that is not negative, or one
// below DrawableAtoms.
void MarkerCube(const Molecule& m, int i, double h) { MarkerCubeEdges(m.AtomX[i], m.AtomY[i], m.AtomZ[i], h); }

// Emits the 12 edges as 24 vertices, so it must run inside glBegin(GL_LINES): four edges around
// each z face, then four parallel to z.
void AxisBox(double minX, double minY, double minZ, double maxX, double maxY, double maxZ) {
    for (double z : {minZ, maxZ}) {
        Vertex(minX, minY, z); Vertex(maxX, minY, z);
        Vertex(maxX, minY, z); Vertex(maxX, maxY, z);
        Vertex(maxX, maxY, z); Vertex(minX, maxY, z);
        Vertex(minX, maxY, z); Vertex(minX, minY, z);
    }
    for (double x : {minX, maxX})
        for (double y : {minY, maxY}) {
            Vertex(x, y, minZ);
            Vertex(x, y, maxZ);
        }
}

// ---- Layers 1 to 5: marker cubes ----

void HighlightLayer(SceneContext& sc) {
    const Molecule& m = sc.ws.mol;
    ViewState& v = sc.ws.viewState;
    v.MarkerHalfEdge = 0.3;
    // With HighlightSpecifiedAtoms set, the chosen atom wins over the reference atom of the
    // close-atoms list. A negative index after the check draws no cube, but the GL state is still
    // put back.
    const int wanted = sc.ws.session.HighlightSpecifiedAtoms ? v.HighlightAtomIndex : v.CloseAtomsRefIndex;
    const int i = CheckedAtomIndex(wanted, int(DrawableAtoms(m)));
    glDisable(GL_LIGHTING);
    glLineWidth(3);
    glBegin(GL_LINES);
    Color(0, 1, 0);
    if (i >= 0) MarkerCube(m, i, v.MarkerHalfEdge);
    glEnd();
    glEnable(GL_LIGHTING);
}

void ZMatrixLayer(SceneContext& sc) {
    const Molecule& m = sc.ws.mol;
    ViewState& v = sc.ws.viewState;
    v.MarkerHalfEdge = 0.3;
    // One colour for each of the four selected atoms, in order: yellow, red, green and pink. An
    // unset slot is skipped without shifting the colours of the others.
    static const float colours[4][3] = {{1, 1, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0.5f, 1}};
    glDisable(GL_LIGHTING);
    glLineWidth(3);
    glBegin(GL_LINES);
    for (int k = 0; k < 4; ++k) {
        const int i = CheckedAtomIndex(v.ZMatSelAtom[k], int(DrawableAtoms(m)));
        if (i < 0) continue;
        Color(colours[k][0], colours[k][1], colours[k][2]);
        MarkerCube(m, i, v.MarkerHalfEdge);
    }
    glEnd();
    glEnable(GL_LIGHTING);
}

// Draws a cube around the atoms for which colourOf returns true; it must then have filled the
// three colour values. No line width is set here, so the current one applies.
template <class Pick>
void RoleMarkerLayer(SceneContext& sc, Pick colourOf) {
    const Molecule& m = sc.ws.mol;
    ViewState& v = sc.ws.viewState;
    v.MarkerHalfEdge = 0.3;
    glDisable(GL_LIGHTING);
    glBegin(GL_LINES);
    const size_t n = DrawableAtoms(m);
    for (size_t i = 0; i < n; ++i) {
        float c[3];
        if (!colourOf(i, c)) continue;
        Color(c[0], c[1], c[2]);
        MarkerCube(m, int(i), v.MarkerHalfEdge);
    }
    glEnd();
    glEnable(GL_LIGHTING);
}

// A role list shorter than the atom list is allowed: atoms past its end have no role.
bool RoleIs(const std::vector<std::string>& roles, size_t i, const char* text) {
    return i < roles.size() && roles[i] == text;
}

void SetRgb(float* c, float r, float g, float b) {
    c[0] = r;
    c[1] = g;
    c[2] = b;
}

// ---- Boxes ----

void LineBoxLayer(const double box[6], float r, float g, float b) {
    // box: MaxX, MaxY, MaxZ, MinX, MinY, MinZ
    glDisable(GL_LIGHTING);
    glBegin(GL_LINES);
    Color(r, g, b);
    AxisBox(box[3], box[4], box[5], box[0], box[1], box[2]);
    glEnd();
    glEnable(GL_LIGHTING);
}

void MolecularBoxLayer(const ViewState& v) {
    // MolBox: MaxX, MinX, MaxY, MinY, MaxZ, MinZ
    glDisable(GL_LIGHTING);
    glBegin(GL_LINES);
    Color(1, 0, 0);
    AxisBox(v.MolBox[1], v.MolBox[3], v.MolBox[5], v.MolBox[0], v.MolBox[2], v.MolBox[4]);
    glEnd();
    glEnable(GL_LIGHTING);
}

void BoxDrawerLayer(const ViewState& v) {
    // Vertices 0 to 3 form one ring and 4 to 7 the other, with k joined to k + 4; BoxVertex has to
    // be filled in that order.
    static const int edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                     {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    glDisable(GL_LIGHTING);
    glEnable(GL_LINE_SMOOTH);
    // Line smoothing puts its coverage into alpha, so it shows only with blending on.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glLineWidth(2);
    glBegin(GL_LINES);
    Color(1, 0, 0, 1);
    for (const auto& e : edges) {
        const TPoint3& a = v.BoxVertex[e[0]];
        const TPoint3& b = v.BoxVertex[e[1]];
        Vertex(a.x, a.y, a.z);
        Vertex(b.x, b.y, b.z);
    }
    glEnd();
    glDisable(GL_BLEND);
    glEnable(GL_LIGHTING);
}

void TetrahedraLayer(SceneContext& sc) {
    const ViewState& v = sc.ws.viewState;
    const Settings& s = sc.ws.settings;
    glDisable(GL_LIGHTING);
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_BLEND);
    for (const Tetrahedron& t : v.TetrahedronList) {
        const TPoint3* p = t.P;
        // The opaque edges are drawn before the translucent faces, so an edge behind a face is
        // already there to be blended with.
        if (v.TetrahedronDrawEdge) {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            Color(0, 0, 0, 1);
            glLineWidth(float(s.TH_lw));
            glBegin(GL_LINES);
            for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {2, 0}, {0, 3}, {1, 3}, {3, 2}}) {
                Vertex(p[a].x, p[a].y, p[a].z);
                Vertex(p[b].x, p[b].y, p[b].z);
            }
            glEnd();
        }
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        Color(float(s.TH_red), float(s.TH_green), float(s.TH_blue), float(s.TH_al));
        glBegin(GL_TRIANGLES);
        // Each face leaves out one corner: 3, 2, 1 and 0 in turn.
        for (auto [a, b, c] : {std::tuple{0, 1, 2}, {3, 0, 1}, {2, 3, 0}, {1, 2, 3}}) {
            Vertex(p[a].x, p[a].y, p[a].z);
            Vertex(p[b].x, p[b].y, p[b].z);
            Vertex(p[c].x, p[c].y, p[c].z);
        }
        glEnd();
    }
    glDisable(GL_BLEND);
    glEnable(GL_LIGHTING);
}

// ---- Arrows and hydrogen bonds ----

void Arrow(SceneContext& sc, double x, double y, double z, double azimuth, double polar, double shaft, double ex,
           double ey, double ez) {
    const Settings& s = sc.ws.settings;
    // The last rotation given acts first: polar tilts +z about y, then azimuth turns the result
    // about z. Polar 90 with azimuth 0 leads to +x, and with azimuth 90 to +y.
    glPushMatrix();
    glTranslatef(float(x), float(y), float(z));
    glRotated(azimuth, 0, 0, 1);
    glRotated(polar, 0, 1, 0);
    MaterialDiffuse(s.Arrow_Color);
    Shininess(128);
    sc.prim.Cylinder(s.Arrow_Rad, s.Arrow_Rad, shaft, 8, 8);
    glPopMatrix();
    glPushMatrix();
    // The head's place is not derived from the shaft. The caller must pass the point where the
    // shaft ends, or the head comes loose from it.
    glTranslatef(float(ex), float(ey), float(ez));
    glRotated(azimuth, 0, 0, 1);
    glRotated(polar, 0, 1, 0);
    MaterialDiffuse(s.ArrowHead_Color);
    Shininess(128);
    // A top radius of 0 makes the cylinder a cone.
    sc.prim.Cylinder(s.ArrowHead_Rad, 0, s.ArrowHead_Len, 16, 8);
    glPopMatrix();
}

void DisplacementArrowsLayer(SceneContext& sc) {
    const Molecule& m = sc.ws.mol;
    const ViewState& v = sc.ws.viewState;
    // The arrow arrays are filled apart from the molecule, so the shortest one sets the count; an
    // empty one means no arrows.
    const size_t n = std::min({DrawableAtoms(m), v.ModeArrowPolar.size(), v.ModeArrowAzimuth.size(),
                               v.VibArrowLength.size(), v.VibArrowEndX.size(), v.VibArrowEndY.size(),
                               v.VibArrowEndZ.size()});
    for (size_t i = 0; i < n; ++i)
        Arrow(sc, m.AtomX[i], m.AtomY[i], m.AtomZ[i], v.ModeArrowAzimuth[i], v.ModeArrowPolar[i], v.VibArrowLength[i],
              v.VibArrowEndX[i], v.VibArrowEndY[i], v.VibArrowEndZ[i]);
}

void DipoleLayer(SceneContext& sc) {
    ViewState& v = sc.ws.viewState;
    const double f = sc.ws.session.DipoleMagnifyingFactor;
    // The factor scales both the end point and the shaft length, which keeps the head on the
    // shaft: origin 1, component 2 and factor 1.5 put the end at 2 * 1.5 + 1 = 4. The end is
    // recomputed in the view state at each draw.
    v.DipoleEndX = v.DipoleX * f + v.DipoleOriginX;
    v.DipoleEndY = v.DipoleY * f + v.DipoleOriginY;
    v.DipoleEndZ = v.DipoleZ * f + v.DipoleOriginZ;
    Arrow(sc, v.DipoleOriginX, v.DipoleOriginY, v.DipoleOriginZ, v.DipolePhi, v.DipoleTheta, v.DipoleLength * f,
          v.DipoleEndX, v.DipoleEndY, v.DipoleEndZ);
}

void HydrogenBondLayer(SceneContext& sc) {
    const Molecule& m = sc.ws.mol;
    const Settings& s = sc.ws.settings;
    const ViewState& v = sc.ws.viewState;
    glDisable(GL_LIGHTING);
    if (v.HBondBrokenLine) {
        glEnable(GL_LINE_STIPPLE);
        // The pattern is read from its lowest bit: four pixels off, then four on.
        glLineStipple(1, 0xF0F0);
    }
    glLineWidth(float(v.HBondLineWidth));
    glBegin(GL_LINES);
    glColor4fv(s.H_Bond_Color.data());
    // Each column is one hydrogen: row 0 has its serial and rows 1 to 7 the serials of its
    // partners. A table with fewer rows draws nothing.
    const TConnectivity& t = m.HBondTable;
    if (t.size() >= 8) {
        // A negative count becomes 0 before the comparison; converted to size_t as it is, it would
        // turn into a huge number.
        const size_t columns = std::min<size_t>(m.NumHydrogen > 0 ? size_t(m.NumHydrogen) : 0, t[0].size());
        for (size_t i = 0; i < columns; ++i) {
            const int h = AtomOfSerial(m, t[0][i]);
            if (h < 0) continue;
            for (size_t r = 1; r <= 7; ++r) {
                // Zero or less marks an empty slot. The loop goes on to the next row, so gaps
                // between partners are allowed.
                if (i >= t[r].size() || t[r][i] <= 0) continue;
                const int a = AtomOfSerial(m, t[r][i]);
                if (a < 0) continue;
                Vertex(m.AtomX[h], m.AtomY[h], m.AtomZ[h]);
                Vertex(m.AtomX[a], m.AtomY[a], m.AtomZ[a]);
            }
        }
    }
    glEnd();
    // Back to 1, because the molecular box that may follow sets no width of its own.
    glLineWidth(1.0f);
    if (v.HBondBrokenLine) glDisable(GL_LINE_STIPPLE);
    glEnable(GL_LIGHTING);
}

// ---- Labels ----

void PlaceText(SceneContext& sc, double x, double y, double z, double scale, const std::string& text,
               const TRotmat& facing) {
    const Settings& s = sc.ws.settings;
    glPushMatrix();
    glTranslatef(float(x), float(y), float(z));
    // The facing matrix undoes the scene's rotation, so the text stays upright towards the viewer.
    // The offset comes after it and is therefore measured along the screen's axes: LB_dX moves a
    // label sideways however the molecule is turned.
    glMultMatrixd(facing.data());
    glTranslatef(float(s.LB_dX), float(s.LB_dY), float(s.LB_dZ));
    glDisable(GL_LIGHTING);
    glScalef(float(scale), float(scale), float(scale));
    Color(float(s.LB_Red), float(s.LB_Green), float(s.LB_Blue), 1);
    // Each glyph's list moves the matrix on by its advance, so the letters line up; glPopMatrix
    // then drops the sum of these moves.
    for (char c : text) sc.font.GLPrint(std::string(1, c));
    glEnable(GL_LIGHTING);
    glPopMatrix();
}

// Returns the inverse rotation, taken from the conjugate, which is the inverse for a unit
// quaternion. It also writes both matrices into the view state, so it is more than a getter. The
// label layers call it once and reuse the result for all their texts.
TRotmat FacingMatrix(ViewState& v) {
    TRotmat facing;
    const TQuaternion& q = v.RotationQuaternion;
    Qrot(facing, TQuaternion{q.w, -q.x, -q.y, -q.z});
    v.InverseRotationMatrix = facing;
    Qrot(v.RotationMatrix, q);
    return facing;
}

void AtomLabelLayer(SceneContext& sc) {
    const Molecule& m = sc.ws.mol;
    ViewState& v = sc.ws.viewState;
    const TRotmat facing = FacingMatrix(v);
    const size_t n = std::min(DrawableAtoms(m), m.AtomLabelVisible.size());
    static const std::string empty;
    for (size_t i = 0; i < n; ++i) {
        if (!m.AtomLabelVisible[i]) continue;
        // Every per-atom text has a fallback, so a short array costs no label: an empty string for
        // site and symbol, and the position counted from 1 for the serial. The named empty string
        // lets the references bind without a copy.
        const std::string& site = i < m.CifSiteLabel.size() ? m.CifSiteLabel[i] : empty;
        const std::string& symbol = i < m.AtomSymbol.size() ? m.AtomSymbol[i] : empty;
        const int serial = i < m.AtomSerial.size() ? m.AtomSerial[i] : int(i + 1);
        const std::string text = AtomLabelText(v, m.ShowCIFSiteLabel, site, symbol, serial);
        PlaceText(sc, m.AtomX[i], m.AtomY[i], m.AtomZ[i], sc.ws.settings.LB_Size, text, facing);
    }
}

void VertexNumberLayer(SceneContext& sc) {
    ViewState& v = sc.ws.viewState;
    const TRotmat facing = FacingMatrix(v);
    const size_t n = std::min({v.SesVertexX.size(), v.SesVertexY.size(), v.SesVertexZ.size()});
    // Labels count from 1, so index 0 shows as "1".
    for (size_t k = 0; k < n; ++k)
        PlaceText(sc, v.SesVertexX[k], v.SesVertexY[k], v.SesVertexZ[k], sc.ws.settings.LB_Size * v.VertexLabelSize,
                  std::to_string(k + 1), facing);
}

// ---- Guides, axes, symmetry lines ----

void GuidesLayer() {
    glDisable(GL_LIGHTING);
    glLineWidth(1);
    glBegin(GL_LINES);
    // axis k: 0 x, 1 y, 2 z; a point along the axis at a with a perpendicular offset t
    auto point = [](int axis, double a, double t) {
        switch (axis) {
            case 0: Vertex(a, t, 0); break;        // x ticks run parallel to y
            case 1: Vertex(t, a, 0); break;        // y ticks parallel to x
            default: Vertex(t, 0, a); break;       // z ticks parallel to x
        }
    };
    const float colours[3][3] = {{1, 1, 0}, {1, 0, 0}, {0, 1, 0}};
    for (int axis = 0; axis < 3; ++axis) {
        // The negative half of an axis is white and the positive half has the axis colour.
        Color(1, 1, 1);
        point(axis, -300, 0);
        point(axis, 0, 0);
        Color(colours[axis][0], colours[axis][1], colours[axis][2]);
        point(axis, 0, 0);
        point(axis, 300, 0);
        for (int i = 0; i < 40; ++i) {
            // Ticks come every 0.5 up to 20. Even i gives the halves a short tick (i = 0: 0.5,
            // offset 0.1), odd i the whole numbers a longer one (i = 1: 1.0, offset 0.4).
            const double a = 0.5 + 0.5 * i, t = i % 2 == 0 ? 0.1 : 0.4;
            for (double at : {-a, a}) {
                point(axis, at, t);
                point(axis, at, -t);
            }
        }
        for (double at : {-10.0, 10.0}) {
            point(axis, at, 0.8);
            point(axis, at, -0.8);
        }
    }
    Color(1, 1, 1);
    auto cross = [](double x, double y, double h) {
        Vertex(x, y + h, 0);
        Vertex(x, y - h, 0);
        Vertex(x + h, y, 0);
        Vertex(x - h, y, 0);
    };
    // Crosses mark the whole numbers on both diagonals of the xy plane; those at 10 get larger
    // ones below, as the axis ticks do.
    for (int k = 1; k <= 20; ++k) {
        cross(-k, -k, 0.2);
        cross(k, k, 0.2);
        cross(-k, k, 0.2);
        cross(k, -k, 0.2);
    }
    cross(-10, -10, 0.8);
    cross(10, 10, 0.8);
    cross(-10, 10, 0.8);
    cross(10, -10, 0.8);
    glEnd();
    glEnable(GL_LIGHTING);
}

void CoordinateAxesLayer() {
    glDisable(GL_LIGHTING);
    glLineWidth(2);
    glBegin(GL_LINES);
    // The origin is given once in each colour. With a single line from end to end the colour would
    // fade along it instead of changing at the origin.
    Color(1, 1, 1); Vertex(-600, 0, 0); Vertex(0, 0, 0);
    Color(1, 1, 0); Vertex(0, 0, 0); Vertex(600, 0, 0);
    Color(1, 1, 1); Vertex(0, -600, 0); Vertex(0, 0, 0);
    Color(1, 0, 0); Vertex(0, 0, 0); Vertex(0, 600, 0);
    Color(1, 1, 1); Vertex(0, 0, -600); Vertex(0, 0, 0);
    Color(0, 1, 0); Vertex(0, 0, 0); Vertex(0, 0, 600);
    glEnd();
    glEnable(GL_LIGHTING);
}

// With inXyPlane the stored z values are ignored and the line lies at z = 0. The C2, C3 and plane
// flags share one pair of end points, so the last one written is what is drawn.
void SymmetryLine(const ViewState& v, bool inXyPlane) {
    glDisable(GL_LIGHTING);
    glLineWidth(1);
    glBegin(GL_LINES);
    Color(1, 1, 1);
    Vertex(v.SymAxisX1, v.SymAxisY1, inXyPlane ? 0 : v.SymAxisZ1);
    Vertex(v.SymAxisX2, v.SymAxisY2, inXyPlane ? 0 : v.SymAxisZ2);
    glEnd();
    glEnable(GL_LIGHTING);
}

// ---- Overlay layers 1 to 20 ----

void OverlayLayers(SceneContext& sc) {
    Workspace& ws = sc.ws;
    ViewState& v = ws.viewState;
    const SessionState& ss = ws.session;
    const Molecule& m = ws.mol;
    if (ss.HighlightSpecifiedAtoms || v.Form121IsOpen) HighlightLayer(sc);
    if (v.ZMatrixCellSelected && ss.ZMatrixMode) ZMatrixLayer(sc);
    if (v.ONIOMLayerMode)
        RoleMarkerLayer(sc, [&](size_t i, float* c) {
            // SetRgb returns nothing; the comma runs it first and then yields true as the result
            // of the lambda.
            if (RoleIs(m.ONIOMLayer, i, "H")) return SetRgb(c, 1, 0, 0), true;
            if (RoleIs(m.ONIOMLayer, i, "M")) return SetRgb(c, 0, 0.9f, 0), true;
            return false;
        });
    if (v.SIMOMMLayerMode)
        RoleMarkerLayer(sc, [&](size_t i, float* c) {
            if (RoleIs(m.SimommLayer, i, "H")) return SetRgb(c, 1, 0, 0), true;
            return false;
        });
    if (v.FMOPanelOpen && v.ShowFractioningPointBox) {
        // Must come before the call, since RoleMarkerLayer keeps the current width.
        glLineWidth(2);
        RoleMarkerLayer(sc, [&](size_t i, float* c) {
            // The order decides when an atom carries two marks: "A" in FP_Mark together with "C"
            // in IFP_Mark shows red, not cyan.
            if (RoleIs(m.FP_Mark, i, "A")) return SetRgb(c, 1, 0, 0), true;
            if (RoleIs(m.FP_Mark, i, "B")) return SetRgb(c, 1, 1, 0), true;
            if (RoleIs(m.IFP_Mark, i, "C")) return SetRgb(c, 0, 1, 1), true;
            return false;
        });
    }
    const bool shown[4] = {ss.LSV1Shown, ss.LSV2Shown, ss.LSV3Shown, ss.LSV4Shown};
    const float boxColours[4][3] = {{1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0.9f, 0, 0.8f}};
    for (int k = 0; k < 4; ++k)
        if (shown[k] && v.ShowLocalBox) LineBoxLayer(ss.LSVBox[k], boxColours[k][0], boxColours[k][1], boxColours[k][2]);
    if (v.ShowDisplacementVector) DisplacementArrowsLayer(sc);
    if (ws.menu.ShowDipoleMoment1.Checked && ss.DipoleReady) DipoleLayer(sc);
    if (ws.menu.ShowHydrogenBonds1.Enabled && ws.menu.ShowHydrogenBonds1.Checked) HydrogenBondLayer(sc);
    // The text layers carry no name, so a selection pass leaves them out: a label drawn in front
    // of its atom would otherwise take the click meant for the atom.
    if (!sc.selectionPass) {
        if (m.ShowCIFSiteLabel || v.ShowAtomNumber || v.ShowAtomSymbols) AtomLabelLayer(sc);
        if (v.ShowVertexNumber) VertexNumberLayer(sc);
    }
    if (ws.menu.MolecularBox.Checked) MolecularBoxLayer(v);
    if (v.ShowGuides1.Checked) GuidesLayer();
    if (ws.menu.ShowCoordinateAxis1.Checked) CoordinateAxesLayer();
    if (v.SymC2AxisShown) SymmetryLine(v, true);
    if (v.SymC3AxisShown) SymmetryLine(v, false);
    if (v.SymPlaneShown) SymmetryLine(v, false);
}

}  // namespace

// Number of atoms whose every per-atom array the frame reads is long enough.
size_t DrawableAtoms(const Molecule& m) {
    // A negative count becomes 0, and the shortest coordinate array limits the rest: MaxAtmNum 10
    // with 8 values in AtomZ gives 8.
    size_t n = m.MaxAtmNum > 0 ? size_t(m.MaxAtmNum) : 0;
    n = std::min({n, m.AtomX.size(), m.AtomY.size(), m.AtomZ.size()});
    return n;
}

// The two-row tables are checked before their rows are touched. The result is the number of
// leading bonds with both ends, both angles and a length; the end serials themselves may still
// name no atom.
size_t DrawableBonds(const Molecule& m) {
    size_t n = m.BondCount > 0 ? size_t(m.BondCount) : 0;
    if (m.BondList.size() < 2 || m.BondAngles.size() < 2) return 0;
    n = std::min({n, m.BondList[0].size(), m.BondList[1].size(), m.BondAngles[0].size(), m.BondAngles[1].size(),
                  m.BondLength.size()});
    return n;
}

// The atom index of a serial, or -1 when the serial names no atom.
int AtomOfSerial(const Molecule& m, long serial) {
    const size_t n = DrawableAtoms(m);
    // Serials count from 1: serial 1 gives index 0, and 0 gives -1. The lower bound is tested
    // first, so a negative serial never reaches the unsigned conversion.
    return serial >= 1 && size_t(serial) <= n ? int(serial - 1) : -1;
}

// Half-edge h gives a cube of edge 2h around the point. The three loops emit four edges each,
// parallel to x, y and z; as bare vertices they need an open glBegin(GL_LINES).
void MarkerCubeEdges(double x, double y, double z, double h) {
    for (double sy : {-h, h})
        for (double sz : {-h, h}) {
            Vertex(x - h, y + sy, z + sz);
            Vertex(x + h, y + sy, z + sz);
        }
    for (double sx : {-h, h})
        for (double sz : {-h, h}) {
            Vertex(x + sx, y - h, z + sz);
            Vertex(x + sx, y + h, z + sz);
        }
    for (double sx : {-h, h})
        for (double sy : {-h, h}) {
            Vertex(x + sx, y + sy, z - h);
            Vertex(x + sx, y + sy, z + h);
        }
}

// A cheap test before drawing for selection. It may say yes to a sphere that misses the pick
// square, which only costs time; a wrong no would lose a click, so doubtful cases return true.
bool MayHitPickRegion(const PickRegion& pick, double x, double y, double z, double radius) {
    const auto e = MatApply(pick.ModelView, x, y, z);
    // In a column-major OpenGL projection this element is -1 for perspective and 0 for
    // orthographic.
    const bool perspective = pick.Projection[11] != 0;
    double px;  // the sphere's radius on the screen, in pixels, at least
    if (perspective) {
        const double d = -e[2];
        // The eye looks along -z, so d is the distance ahead. This also keeps the divisor below
        // from being zero or negative.
        if (d - radius <= 0.2) return true;  // near or behind the eye: keep it
        // Dividing by the distance of the near side overstates the size on purpose. Radius 1 at d
        // = 11, with a projection scale of 2 and a height of 600, gives 1 / 10 * 2 * 300 = 60
        // pixels.
        px = radius / (d - radius) * pick.Projection[5] * pick.Height / 2;
    } else {
        px = radius * pick.Projection[5] * pick.Height / 2;
    }
    double wx, wy, depth;
    if (!ProjectToWindow(pick.Projection, pick.ModelView, pick.Width, pick.Height, x, y, z, wx, wy, depth)) return true;
    const double half = pick.Size / 2;
    // Distance from the projected centre to the pick square, 0 when the centre is within its span
    // on that axis.
    const double dx = std::max(std::fabs(wx - pick.X) - half, 0.0);
    const double dy = std::max(std::fabs(wy - pick.Y) - half, 0.0);
    // Five percent and two pixels of slack: 60 pixels reach 65.
    const double reach = std::fabs(px) * 1.05 + 2;
    return dx * dx + dy * dy <= reach * reach;
}

namespace {

// A ball of the selection pass: its place as OpenGL takes it and its radius (-0 taken as 0).
using PickBall = std::array<double, 4>;
// Hashes the raw bytes, while equality compares numbers. Since -0 equals 0 but has other bytes,
// the keys must be free of -0 or equal balls would land in different buckets.
struct PickBallHash {
    size_t operator()(const PickBall& b) const {
        return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(b.data()), sizeof b));
    }
};

}  // namespace

void DrawSelectionBlock(SceneContext& sc) {
    const Molecule& m = sc.ws.mol;
    const Settings& s = sc.ws.settings;
    const ViewState& v = sc.ws.viewState;
    // Decides what a click can select: atoms here, bonds otherwise. The names are index + 1 in
    // both cases, so the reader of the hits has to apply the same condition.
    if (sc.ws.menu.FMOInput1.Enabled || v.FPPickAtoms) {
        const size_t n = std::min(DrawableAtoms(m), m.AtomRadius.size());
        // Of balls alike in place and size (atoms at one point) only the first can be picked: the
        // others record the same least depth, and the first hit of the least depth wins. Leaving
        // them out keeps a click on thousands of such atoms as quick as on a few.
        std::unordered_set<PickBall, PickBallHash> drawn;
        for (size_t i = 0; i < n; ++i) {
            // An atom that cannot reach the pick square records no hit; leaving it out keeps
            // the pick on large proteins fast.
            if (sc.pick && !MayHitPickRegion(*sc.pick, m.AtomX[i], m.AtomY[i], m.AtomZ[i], m.AtomRadius[i])) continue;
            // The coordinates are rounded to float as glTranslatef gets them, so atoms that differ
            // by less than that count as one place. Adding 0.0 turns -0 into 0.
            const PickBall ball{double(float(m.AtomX[i])) + 0.0, double(float(m.AtomY[i])) + 0.0,
                                double(float(m.AtomZ[i])) + 0.0, m.AtomRadius[i] + 0.0};
            if (!drawn.insert(ball).second) continue;
            // Replaces the top of the name stack, so the caller must have pushed a name already;
            // on an empty stack OpenGL reports an error. It also has to stand outside glBegin and
            // glEnd.
            glLoadName(GLuint(i + 1));
            glPushMatrix();
            glTranslatef(float(m.AtomX[i]), float(m.AtomY[i]), float(m.AtomZ[i]));
            MaterialDiffuse(AtomRgba(m, i));
            Shininess(126);
            sc.prim.ImmediateSphere(m.AtomRadius[i], s.SphereSlices, s.SphereStacks);
            glPopMatrix();
        }
    } else {
        const size_t nb = DrawableBonds(m);
        for (size_t b = 0; b < nb; ++b) {
            const int a1 = AtomOfSerial(m, m.BondList[0][b]);
            const int a2 = AtomOfSerial(m, m.BondList[1][b]);
            // The cylinder starts at the first atom and is aimed by the stored angles and length,
            // so only that atom is required. The second one serves the pick test alone.
            if (a1 < 0) continue;
            if (sc.pick && a2 >= 0) {
                const double mx = (m.AtomX[a1] + m.AtomX[a2]) / 2, my = (m.AtomY[a1] + m.AtomY[a2]) / 2,
                             mz = (m.AtomZ[a1] + m.AtomZ[a2]) / 2;
                // A sphere about the midpoint with half the length plus the radius encloses the
                // whole cylinder: length 1.5 and radius 0.2 give 0.95, while the farthest rim
                // point is about 0.78 away.
                if (!MayHitPickRegion(*sc.pick, mx, my, mz, m.BondLength[b] / 2 + s.BondRadius)) continue;
            }
            glLoadName(GLuint(b + 1));
            glPushMatrix();
            glTranslatef(float(m.AtomX[a1]), float(m.AtomY[a1]), float(m.AtomZ[a1]));
            glRotated(m.BondAngles[1][b], 0, 0, 1);
            glRotated(m.BondAngles[0][b], 0, 1, 0);
            MaterialDiffuse(s.Bond_Color);
            sc.prim.ImmediateCylinder(s.BondRadius, s.BondRadius, m.BondLength[b], s.SphereSlices, s.SphereStacks);
            glPopMatrix();
        }
    }
    // The tail layers drawn after the block are no atom or bond: record them as nothing.
    glLoadName(0);
}

// DrawSphereAndCylinderModel: SphereCylinderModels.cpp.

void DrawDisplayModel(SceneContext& sc) {
    const Molecule& m = sc.ws.mol;
    const ViewState& v = sc.ws.viewState;
    const bool pick = v.PickPass;
    // The order of the arms matters. Picking comes first, but not while the view spins or the left
    // button is held. The last arm is reached only in wire mode during such a pick pass, and draws
    // just when the mouse is dragging.
    if (pick && !v.Spinning && !v.LeftButtonHeld) {
        DrawSelectionBlock(sc);
    } else if (m.StickWithSurfaceMode && !pick) {
        DrawStickWithSurface(sc);
    } else if (m.WireMode && !pick) {
        DrawWireFamily(sc);
    } else if (!m.WireMode) {
        // In a selection pass every hit of this arm carries the name 0 and picks nothing.
        if (!sc.selectionPass) DrawSphereAndCylinderModel(sc);
    } else if (v.MouseDragging) {
        DrawWireDraggingLines(sc);
    }
}

void Drawscene(SceneContext& sc) {
    Workspace& ws = sc.ws;
    ViewState& v = ws.viewState;
    const Settings& s = ws.settings;
    // Mesa's selection mode does not run display lists reliably: send vertices instead.
    sc.prim.SetImmediate(sc.selectionPass);
    glMatrixMode(GL_MODELVIEW);
    // A selection pass leaves the picture alone: clearing would show an empty frame until the
    // next paint.
    if (!sc.selectionPass) {
        glClearColor(float(s.BG_Red), float(s.BG_Green), float(s.BG_Blue), 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    glLoadIdentity();
    glPushMatrix();
    // Points are turned by the rotation first and then placed by the camera, since the matrix
    // multiplied last acts first.
    const TRotmat camera = CameraMatrix(v, ws.session.EyeZdiff);
    glMultMatrixd(camera.data());
    glMultMatrixd(v.RotationMatrix.data());
    // Runs with this frame's matrices loaded and before any layer is drawn.
    if (v.ViewControllerOpen && ws.session.ViewControllerReadout) ws.session.ViewControllerReadout();
    OverlayLayers(sc);
    DrawDisplayModel(sc);
    if (v.ShowTetrahedra) TetrahedraLayer(sc);
    if (v.SymPlaneShown) SymmetryLine(v, false);
    // The box is left out in wire mode.
    if (v.ShowBox && !ws.mol.WireMode) BoxDrawerLayer(v);
    glPopMatrix();
    glFlush();
    // Leaves the primitives in their normal mode for whatever uses them after a selection pass.
    sc.prim.SetImmediate(false);
}

}  // namespace vexel
