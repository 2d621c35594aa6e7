#include "app/ui/FragmentColouring.h"

#include <GL/gl.h>

#include <algorithm>
#include <vector>

#include "app/FragmentPalette.h"
#include "app/Workspace.h"
#include "app/ui/SceneRenderer.h"
#include "app/ui/SolidBatch.h"

namespace vexel {

namespace {

constexpr RGBA kWhite{1, 1, 1, 1};

// The groups of one rainbow colouring: fragments or segments.
struct Grouping {
    int count;                                   // NumFrag or PA_NumSeg
    const std::vector<std::vector<int>>& members;  // member serials of each group
    const std::vector<int>& groupOfAtom;         // 1-based group number of each atom
    int colours;                                 // palette colours cycled
};

Grouping Fragments(const Workspace& ws) {
    return {ws.session.NumFrag, ws.mol.FMO_Frag, ws.session.AtomFragIndex, ws.session.RainbowFragmentColors};
}

Grouping Segments(const Workspace& ws) {
    return {ws.session.PA_NumSeg, ws.session.PA_SegMembers, ws.session.AtomSegment, ws.session.RainbowSegmentColors};
}

int GroupOf(const std::vector<int>& groupOfAtom, int index) {
    return index >= 0 && size_t(index) < groupOfAtom.size() ? groupOfAtom[size_t(index)] : 0;
}

// A bond takes its group's colour only when both ends lie in the same group.
RGBA RainbowBondColour(const Grouping& g, int i1, int i2) {
    const int g1 = GroupOf(g.groupOfAtom, i1);
    return g1 == GroupOf(g.groupOfAtom, i2) ? FragmentPaletteColor(g1, g.colours) : kWhite;
}

size_t GroupCount(const Grouping& g) { return std::min(size_t(std::max(g.count, 0)), g.members.size()); }

struct BondEnds {
    int i1, i2;  // atom indices, -1 when the serial names no atom
};

BondEnds Ends(const Molecule& m, size_t b) {
    return {AtomOfSerial(m, m.BondList[0][b]), AtomOfSerial(m, m.BondList[1][b])};
}

double Radius(const Molecule& m, int i) { return size_t(i) < m.AtomRadius.size() ? m.AtomRadius[size_t(i)] : 0; }

// Each group's spheres in its colour; an atom listed twice is drawn twice, one in no list not at all.
template <class ColourOf>
void GroupSpheres(SolidBatch& batch, const Workspace& ws, const Grouping& g, ColourOf colourOf) {
    const Molecule& m = ws.mol;
    const Settings& s = ws.settings;
    const size_t groups = GroupCount(g);
    for (size_t f = 0; f < groups; ++f) {
        bool blended = false;
        const RGBA colour = colourOf(f, blended);
        for (int serial : g.members[f]) {
            const int i = AtomOfSerial(m, serial);
            if (i < 0) continue;  // a serial outside the model
            batch.Sphere(m.AtomX[i], m.AtomY[i], m.AtomZ[i], Radius(m, i), s.SphereSlices, s.SphereStacks, colour,
                         blended);
        }
    }
}

template <class ColourOf>
void GroupBonds(SolidBatch& batch, const Workspace& ws, ColourOf colourOf) {
    const Molecule& m = ws.mol;
    const Settings& s = ws.settings;
    const size_t nb = DrawableBonds(m);
    for (size_t b = 0; b < nb; ++b) {
        const BondEnds e = Ends(m, b);
        if (e.i1 < 0) continue;
        bool blended = false;
        const RGBA colour = colourOf(e, blended);
        batch.Cylinder(m.AtomX[e.i1], m.AtomY[e.i1], m.AtomZ[e.i1], m.BondAngles[1][b], m.BondAngles[0][b],
                       s.BondRadius, m.BondLength[b], s.SphereSlices, s.SphereStacks, colour, blended);
    }
}

void RainbowSolids(SceneContext& sc, const Grouping& g) {
    SolidBatch batch(sc);
    GroupSpheres(batch, sc.ws, g, [&](size_t f, bool&) { return FragmentPaletteColor(int(f) + 1, g.colours); });
    GroupBonds(batch, sc.ws, [&](const BondEnds& e, bool&) { return RainbowBondColour(g, e.i1, e.i2); });
    batch.Finish(128);
}

// The shown state and colour of fragment f (0-based); an unknown fragment counts as hidden.
bool FragmentShown(const SessionState& ss, long f) {
    return f >= 0 && size_t(f) < ss.FragVisible.size() && ss.FragVisible[size_t(f)] != 0;
}

RGBA FragmentColour(const SessionState& ss, long f) {
    return f >= 0 && size_t(f) < ss.FragColor.size() ? ss.FragColor[size_t(f)] : kWhite;
}

void ColouredFragmentSolids(SceneContext& sc) {
    const Workspace& ws = sc.ws;
    const SessionState& ss = ws.session;
    const RGBA hidden = ws.globals.TransparentColor;
    // Hidden fragments stay in the see-through colour; blending changes nothing while it is opaque.
    const bool hiddenBlended = hidden[3] < 1;
    SolidBatch batch(sc);
    // Per atom through AtomFragIndex, so that the model of segments (whose index the PA map
    // builds) is coloured as the model of fragments; an atom in no group is not drawn.
    const Molecule& m = ws.mol;
    const Settings& s = ws.settings;
    const size_t atoms = std::min({ss.AtomFragIndex.size(), m.AtomX.size(), m.AtomY.size(), m.AtomZ.size()});
    for (size_t i = 0; i < atoms; ++i) {
        const long f = long(ss.AtomFragIndex[i]) - 1;
        if (f < 0) continue;
        bool blended = false;
        RGBA colour = hidden;
        if (FragmentShown(ss, f))
            colour = FragmentColour(ss, f);
        else
            blended = hiddenBlended;
        batch.Sphere(m.AtomX[i], m.AtomY[i], m.AtomZ[i], Radius(m, int(i)), s.SphereSlices, s.SphereStacks, colour,
                     blended);
    }
    // A bond follows the fragment of its row-0 end.
    GroupBonds(batch, ws, [&](const BondEnds& e, bool& blended) {
        const long f = long(GroupOf(ss.AtomFragIndex, e.i1)) - 1;
        if (FragmentShown(ss, f)) return FragmentColour(ss, f);
        blended = hiddenBlended;
        return hidden;
    });
    batch.Finish(128);
}

void Line(const Molecule& m, const BondEnds& e) {
    glVertex3f(float(m.AtomX[e.i1]), float(m.AtomY[e.i1]), float(m.AtomZ[e.i1]));
    glVertex3f(float(m.AtomX[e.i2]), float(m.AtomY[e.i2]), float(m.AtomZ[e.i2]));
}

void RainbowWire(const Molecule& m, const Grouping& g) {
    const size_t nb = DrawableBonds(m);
    for (size_t b = 0; b < nb; ++b) {
        const BondEnds e = Ends(m, b);
        if (e.i1 < 0 || e.i2 < 0) continue;
        glColor4fv(RainbowBondColour(g, e.i1, e.i2).data());
        Line(m, e);
    }
}

void ColouredFragmentWire(const Molecule& m, const SessionState& ss) {
    const size_t nb = DrawableBonds(m);
    for (size_t b = 0; b < nb; ++b) {
        const BondEnds e = Ends(m, b);
        if (e.i1 < 0 || e.i2 < 0) continue;
        const long f = long(GroupOf(ss.AtomFragIndex, e.i1)) - 1;
        if (!FragmentShown(ss, f)) continue;  // a hidden fragment loses its bonds
        const RGBA c = FragmentColour(ss, f);
        glColor4f(c[0], c[1], c[2], 1);
        Line(m, e);
    }
}

}  // namespace

bool FragmentColouringOn(const Workspace& ws) {
    const SessionState& ss = ws.session;
    return ss.RainbowFragment || ss.RainbowSegment || ss.ColoredFragmentModel;
}

void DrawFragmentColouredSolids(SceneContext& sc) {
    const SessionState& ss = sc.ws.session;
    if (ss.RainbowFragment)
        RainbowSolids(sc, Fragments(sc.ws));
    else if (ss.RainbowSegment)
        RainbowSolids(sc, Segments(sc.ws));
    else if (ss.ColoredFragmentModel)
        ColouredFragmentSolids(sc);
}

void DrawFragmentColouredWire(SceneContext& sc) {
    const Workspace& ws = sc.ws;
    const SessionState& ss = ws.session;
    glDisable(GL_LIGHTING);
    glBegin(GL_LINES);
    if (ss.RainbowFragment)
        RainbowWire(ws.mol, Fragments(ws));
    else if (ss.RainbowSegment)
        RainbowWire(ws.mol, Segments(ws));
    else if (ss.ColoredFragmentModel)
        ColouredFragmentWire(ws.mol, ss);
    glEnd();
    glEnable(GL_LIGHTING);
}

}  // namespace vexel
