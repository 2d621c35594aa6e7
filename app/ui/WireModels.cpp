// The wire models and the trapezoidal quads.
#include <GL/gl.h>

#include <algorithm>
#include <vector>

#include "app/WireModelRules.h"
#include "app/Workspace.h"
#include "app/ui/FragmentColouring.h"
#include "app/ui/SceneRenderer.h"

namespace vexel {

namespace {

const RGBA kWhite{1, 1, 1, 1};
const RGBA kGreen{0, 1, 0, 1};

void Vertex(double x, double y, double z) { glVertex3f(float(x), float(y), float(z)); }

// The atom positions the lines join: the model's, or those of one PES scan point.
struct AtomPlaces {
    // Borrowed pointers: they hold only while the source vectors live, so an AtomPlaces is made
    // afresh for each draw.
    const std::vector<double>* x;
    const std::vector<double>* y;
    const std::vector<double>* z;
    size_t count;

    static AtomPlaces Of(const Molecule& m) {
        // The smallest of the four sizes, so an index below it is valid in all three arrays:
        // MaxAtmNum 10 with arrays of 8 gives 8, and a negative MaxAtmNum gives 0.
        const size_t n = std::min({m.MaxAtmNum > 0 ? size_t(m.MaxAtmNum) : 0, m.AtomX.size(), m.AtomY.size(),
                                   m.AtomZ.size()});
        return AtomPlaces{&m.AtomX, &m.AtomY, &m.AtomZ, n};
    }
    // Turns a serial counted from 1 into an array index. With count 8, serial 1 gives 0 and 8
    // gives 7, while 0 and 9 give -1.
    int Index(int32_t serial) const { return serial >= 1 && size_t(serial) <= count ? serial - 1 : -1; }
    // Makes no range check: i must be from 0 to count - 1.
    void Put(int i) const { Vertex((*x)[size_t(i)], (*y)[size_t(i)], (*z)[size_t(i)]); }
};

// The line of one bond from its row-0 end to its row-1 end; a bond naming no atom draws nothing.
void BondVertices(const Molecule& m, const AtomPlaces& at, int b) {
    const int a1 = at.Index(m.BondList[0][size_t(b)]), a2 = at.Index(m.BondList[1][size_t(b)]);
    // Both ends are checked before either is put. A lone vertex inside GL_LINES would pair with
    // the next bond's first one and shift every line after it.
    if (a1 < 0 || a2 < 0) return;
    at.Put(a1);
    at.Put(a2);
}

// The bonds of one run in one colour. One batch per run draws the same pixels as one per bond.
void DrawRun(const Molecule& m, const AtomPlaces& at, const BondRun& run) {
    const int n = UsableBondCount(m);
    if (run.last < run.first || run.first >= n) return;
    glColor4fv(run.colour.data());
    glBegin(GL_LINES);
    // Both ends of a run are inclusive and are clipped to the usable bonds: with n = 12, a run of
    // 5 to 20 draws bonds 5 to 11.
    for (int b = std::max(run.first, 0); b <= run.last && b < n; ++b) BondVertices(m, at, b);
    glEnd();
}

void DrawRuns(const Molecule& m, const std::vector<BondRun>& runs) {
    const AtomPlaces at = AtomPlaces::Of(m);
    for (const BondRun& r : runs) DrawRun(m, at, r);
}

// Without bonds the run is 0 to -1, which DrawRun takes as empty.
void DrawAllBonds(const Molecule& m, const RGBA& colour) { DrawRuns(m, {BondRun{0, UsableBondCount(m) - 1, colour}}); }

void BoxLines(const ViewState& v) {
    // Corner pairs: a loop through 0 to 3, a loop through 4 to 7, then each corner k joined to k +
    // 4. BoxVertex has to keep its corners in this order.
    static const int edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                     {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    glColor4f(1, 0, 0, 1);
    glLineWidth(2);
    glBegin(GL_LINES);
    for (const auto& e : edges) {
        const TPoint3& a = v.BoxVertex[e[0]];
        const TPoint3& b = v.BoxVertex[e[1]];
        Vertex(a.x, a.y, a.z);
        Vertex(b.x, b.y, b.z);
    }
    glEnd();
}

// The plain wire: the chosen residue in green, a fragment colouring, or white.
void PlainWire(SceneContext& sc) {
    const Molecule& m = sc.ws.mol;
    const ViewState& v = sc.ws.viewState;
    // A highlighted residue takes precedence over fragment colouring.
    if (v.HighlightResidue) {
        const AtomPlaces at = AtomPlaces::Of(m);
        const int n = UsableBondCount(m);
        glBegin(GL_LINES);
        for (int b = 0; b < n; ++b) {
            // The colour is set before both vertices of the bond, so the line has one colour from
            // end to end.
            glColor4fv(BondInResidue(m, b, v.HighlightResSeq) ? kGreen.data() : kWhite.data());
            BondVertices(m, at, b);
        }
        glEnd();
    } else if (FragmentColouringOn(sc.ws)) {
        DrawFragmentColouredWire(sc);
    } else {
        DrawAllBonds(m, kWhite);
    }
}

void TrapezoidalQuads(const Molecule& m) {
    const AtomPlaces at = AtomPlaces::Of(m);
    glBegin(GL_LINES);
    for (const QuadLine& l : TrapezoidalQuadLines(m)) {
        glColor4fv(l.colour.data());
        // Unlike bond ends, these go to Put() without Index(), so they are array indices from 0,
        // not serials.
        at.Put(l.a);
        at.Put(l.b);
    }
    glEnd();
}

void DottedSurface(SceneContext& sc) {
    const ViewState& v = sc.ws.viewState;
    // A negative count is raised to 0 before the cast, since -1 as size_t would be huge and leave
    // only the array sizes as a limit.
    const size_t n = std::min({size_t(std::max(v.SesVertexCount, 0)), v.SesVertexX.size(), v.SesVertexY.size(),
                               v.SesVertexZ.size()});
    // The point size has to be set before glBegin(); OpenGL does not accept the change between
    // glBegin() and glEnd().
    glPointSize(float(sc.ws.globals.DotPointSize));
    glColor4fv(sc.ws.settings.Dot_Color.data());
    glBegin(GL_POINTS);
    for (size_t k = 0; k < n; ++k) Vertex(v.SesVertexX[k], v.SesVertexY[k], v.SesVertexZ[k]);
    glEnd();
}

// These marks are read by item name from the menu model at each draw, so toggling one shows in the
// next frame without a command of its own.
SecondaryStructureItems SecondaryStructureChecks(const MainMenuModel& items) {
    SecondaryStructureItems s;
    s.AlphaHelix = items["ShowAlphaHelixRed1"].Checked;
    s.BetaSheet = items["ShowBetaSheetYellow1"].Checked;
    s.BetaTurn = items["ShowBetaTurnGreen1"].Checked;
    s.Backbone = items["ShowBackbonewhite1"].Checked;
    return s;
}

}  // namespace

// Draws the box if it is on, then at most one model: the first branch that matches wins. The outer
// push and pop restore only the matrix; blending, line width and line smoothing stay as set here,
// and lighting is switched on at the end whatever it was before.
void DrawWireFamily(SceneContext& sc) {
    Workspace& ws = sc.ws;
    const Molecule& m = ws.mol;
    const MenuState& menu = ws.menu;
    glPushMatrix();
    // With lighting on, the lines would take their colour from the material and normals instead of
    // glColor.
    glDisable(GL_LIGHTING);
    glLineWidth(2);
    glEnable(GL_BLEND);
    // Smoothed lines carry their edge coverage in alpha, so they need this blending to look
    // smooth.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (ws.globals.WireAntialiasing) glEnable(GL_LINE_SMOOTH);
    else glDisable(GL_LINE_SMOOTH);
    if (ws.viewState.ShowBox) BoxLines(ws.viewState);

    if (menu.Wire1.Checked) {
        // A checked quad item whose data is not ready falls through to the tests below it.
        PlainWire(sc);
    } else if (menu.TrapezoidalQuad1.Checked && TrapezoidalQuadsReady(m)) {
        TrapezoidalQuads(m);
    } else if (menu.DotSurfaceandWire1.Checked) {
        DrawAllBonds(m, kWhite);
        DottedSurface(sc);
    } else if (menu.RainbowWire1.Checked) {
        glLineWidth(2);
        DrawRuns(m, RainbowBands(UsableBondCount(m)));
    } else if (menu.WirecoloredbychainID1.Checked) {
        glPushMatrix();
        DrawRuns(m, VisibleChainRuns(ChainRuns(UsableBondCount(m), m.NumTER, m.TerBondIndex), ws.session.ShowChain));
        glPopMatrix();
    } else if (menu.WirecoloredbySecondaryStructure1.Checked) {
        glPushMatrix();
        DrawRuns(m, SecondaryStructureRuns(m, SecondaryStructureChecks(ws.menuItems)));
        glPopMatrix();
    }

    glPopMatrix();
    glEnable(GL_LIGHTING);
}

// Draws the usable bonds in plain white, whichever wire item is checked. With the PES viewer on,
// the positions come from the current scan point, while the bonds still come from the molecule.
void DrawWireDraggingLines(SceneContext& sc) {
    const Molecule& m = sc.ws.mol;
    const ViewState& v = sc.ws.viewState;
    AtomPlaces at = AtomPlaces::Of(m);
    if (v.PESViewerOn) {
        // A scan point the viewer has not filled draws no line rather than reading past its end.
        const size_t p = size_t(std::max(v.PESPointIndex, 0));
        if (v.PESPointIndex < 0 || p >= v.PESGeomX.size() || p >= v.PESGeomY.size() || p >= v.PESGeomZ.size()) {
            // With a count of 0, Index() gives -1 for every serial, so the loop below puts no
            // vertices.
            at.count = 0;
        } else {
            // The molecule's own count stays a limit: 12 atoms with a scan point of 10 gives 10,
            // and bonds to atoms 11 and 12 are left out.
            at = AtomPlaces{&v.PESGeomX[p], &v.PESGeomY[p], &v.PESGeomZ[p],
                            std::min({at.count, v.PESGeomX[p].size(), v.PESGeomY[p].size(), v.PESGeomZ[p].size()})};
        }
    }
    glDisable(GL_LIGHTING);
    glColor4f(1, 1, 1, 1);
    glBegin(GL_LINES);
    const int n = UsableBondCount(m);
    for (int b = 0; b < n; ++b) BondVertices(m, at, b);
    glEnd();
    glEnable(GL_LIGHTING);
}

}  // namespace vexel
