/*
 * Prepares the selected part of a molecule for one of four viewers: it copies and centres the
 * geometry, lists the atoms and bonds to draw, builds the camera matrices and finds what lies
 * under a pixel. TakePrivateCopy comes first and ends by centring; BuildDrawList then combines the
 * centred copy with the current model and session, and LsvPick searches the resulting list.
 * Session flags choose whether fragment members, segment members or a serial range select the
 * atoms. Atom numbers in the bond tables count from 1, array indexes from 0.
 */
#include "app/LocalStructureView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/OpenGLTestRules.h"
#include "fmo/LocalStructures.h"
#include "model/ConRecColumns.h"

namespace vexel {

namespace {

constexpr RGBA kFractioningBond{0.9f, 0, 0.8f, 1};
constexpr RGBA kActiveFragment{1, 0, 0, 1};
constexpr RGBA kPolarizableBuffer{0, 1, 0, 1};

// An index outside the vector counts as not marked, so a member array shorter than the model is
// accepted.
template <class T>
bool Marked(const std::vector<T>& mem, int64_t i) {
    return i >= 0 && static_cast<size_t>(i) < mem.size() && mem[static_cast<size_t>(i)] == 1;
}

// The smallest of the four sizes, so an index below it is valid in X, Y and Z alike. A negative
// MaxAtmNum is raised to 0 before the cast, which would otherwise make it a huge number.
size_t ModelAtoms(const Molecule& mol) {
    return std::min({static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomX.size(), mol.AtomY.size(),
                     mol.AtomZ.size()});
}

// The member array of the mode of local structure n (0-based), or null in atom mode.
const std::vector<int32_t>* Members(const Molecule& mol, const SessionState& s, size_t k) {
    // Fragment mode wins when both flags are set. FragMem or SegMem must have an entry for k, as
    // it is not checked here.
    if (s.LSByFragment) return &mol.FragMem[k];
    if (s.LSBySegment) return &s.SegMem[k];
    return nullptr;
}

// Takes a serial counted from 1, not an index, and both ends belong to the range.
bool InRange(const SessionState& s, size_t k, int64_t serial) { return serial >= s.LSFromAtom[k] && serial <= s.LSToAtom[k]; }

bool IsHydrogen(const Molecule& mol, int64_t i) {
    return i >= 0 && static_cast<size_t>(i) < mol.AtomSymbol.size() && mol.AtomSymbol[static_cast<size_t>(i)] == "H";
}

// The fallback is static because a reference is returned; a local string would be gone before the
// caller compares it.
const std::string& Mark(const Molecule& mol, int64_t i) {
    static const std::string none;
    return i >= 0 && static_cast<size_t>(i) < mol.FP_Mark.size() ? mol.FP_Mark[static_cast<size_t>(i)] : none;
}

// The colour of atom i (0-based) in viewer 1's fragment mode, when it is marked.
const RGBA* ActiveColour(const LocalStructureDrawInputs& in, size_t i) {
    // A null result tells the caller to keep the colour it has. AtomFragIndex counts fragments
    // from 1, so fragment f is looked up at f - 1, and values below 1 count as no fragment.
    const std::vector<int>& frag = in.session.AtomFragIndex;
    if (i >= frag.size() || i >= in.fmo.FMO_AtomLayer.size() || in.fmo.FMO_AtomLayer[i] != "2") return nullptr;
    const int f = frag[i];
    if (f < 1 || static_cast<size_t>(f) > in.fmo.FMO_ActiveFrag.size()) return nullptr;
    const int32_t active = in.fmo.FMO_ActiveFrag[static_cast<size_t>(f - 1)];
    if (active == 1) return in.ShowActiveFragment ? &kActiveFragment : nullptr;
    if (active == 0 && in.ShowPolarizableBuffer) return &kPolarizableBuffer;
    return nullptr;
}

// Reduces the matrix beside an identity until the left half is the identity and the right half the
// inverse. On a pivot that is practically zero it returns false and leaves inv untouched.
bool Invert(const TRotmat& m, TRotmat& inv) {
    // Gauss-Jordan on the 4x4 column-order matrix.
    double a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // Row r, column c is stored at c * 4 + r, so the z translation in row 2, column 3 is
            // element 14.
            a[r][c] = m[static_cast<size_t>(c * 4 + r)];
            a[r][c + 4] = r == c ? 1 : 0;
        }
    for (int c = 0; c < 4; ++c) {
        // Taking the largest remaining entry as pivot avoids dividing by a zero on the diagonal
        // and limits rounding error.
        int pivot = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
        if (std::fabs(a[pivot][c]) < 1e-300) return false;
        if (pivot != c)
            for (int k = 0; k < 8; ++k) std::swap(a[c][k], a[pivot][k]);
        const double d = a[c][c];
        for (int k = 0; k < 8; ++k) a[c][k] /= d;
        for (int r = 0; r < 4; ++r)
            if (r != c) {
                // Saved first, because the loop overwrites a[r][c] when k reaches c.
                const double f = a[r][c];
                for (int k = 0; k < 8; ++k) a[r][k] -= f * a[c][k];
            }
    }
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) inv[static_cast<size_t>(c * 4 + r)] = a[r][c + 4];
    return true;
}

// PixelRay leaves d unnormalised: t = 0 is the near plane and t = 1 the far plane, so a smaller t
// means closer to the viewer.
struct Ray {
    double o[3], d[3];
};

// Sends the pixel centre back through the inverted matrices at depths -1 and 1 and joins the two
// points. It returns false for an empty window, a matrix without inverse or a zero fourth
// component, which the division below could not take.
bool PixelRay(const TRotmat& projection, const TRotmat& modelView, int width, int height, int x, int y, Ray& ray) {
    TRotmat inv;
    if (width <= 0 || height <= 0 || !Invert(MatMul(projection, modelView), inv)) return false;
    // Pixel rows grow downwards and ny upwards, hence the subtraction from 1. In a 200 by 100
    // window, pixel (0, 0) gives nx = -0.995 and ny = 0.99.
    const double nx = (x + 0.5) / width * 2 - 1, ny = 1 - (y + 0.5) / height * 2;
    const auto p0 = MatApply(inv, nx, ny, -1), p1 = MatApply(inv, nx, ny, 1);
    if (p0[3] == 0 || p1[3] == 0) return false;
    for (int k = 0; k < 3; ++k) {
        ray.o[k] = p0[static_cast<size_t>(k)] / p0[3];
        ray.d[k] = p1[static_cast<size_t>(k)] / p1[3] - ray.o[k];
    }
    return true;
}

double Dot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The ray parameter where it enters the sphere, or infinity.
double SphereHit(const Ray& r, double cx, double cy, double cz, double radius) {
    const double oc[3] = {r.o[0] - cx, r.o[1] - cy, r.o[2] - cz};
    // Solves for the points of the ray at distance radius from the centre; the smaller root is the
    // entry. From (0, 0, 10) along (0, 0, -20) to a unit sphere at the origin, a = 400, b = -400
    // and c = 99, so t = 0.45 and z = 1. A ray starting inside the sphere has a negative smaller
    // root and counts as a miss.
    const double a = Dot(r.d, r.d), b = 2 * Dot(oc, r.d), c = Dot(oc, oc) - radius * radius;
    const double disc = b * b - 4 * a * c;
    if (a <= 0 || disc < 0) return std::numeric_limits<double>::infinity();
    const double t = (-b - std::sqrt(disc)) / (2 * a);
    return t >= 0 ? t : std::numeric_limits<double>::infinity();
}

// The ray parameter nearest the segment p..q when the two come within radius, else infinity.
double SegmentHit(const Ray& r, const double* p, const double* q, double radius) {
    const double u[3] = {q[0] - p[0], q[1] - p[1], q[2] - p[2]};
    const double w0[3] = {r.o[0] - p[0], r.o[1] - p[1], r.o[2] - p[2]};
    const double a = Dot(r.d, r.d), b = Dot(r.d, u), c = Dot(u, u), d = Dot(r.d, w0), e = Dot(u, w0);
    const double den = a * c - b * b;
    double t = 0, s = 0;
    // den falls to zero when ray and segment are parallel or the segment has no length. No single
    // nearest pair exists then, so the segment's start p is used.
    if (den > 1e-12) {
        t = (b * e - c * d) / den;
        s = (a * e - b * d) / den;
    } else {
        t = -d / a;
        s = 0;
    }
    // A value outside 0 to 1 lies past an end of the segment. Clamping moves the segment point, so
    // t has to be worked out again for it.
    s = std::clamp(s, 0.0, 1.0);
    t = (b * s - d) / a;  // the nearest ray point to the clamped segment point
    if (t < 0) return std::numeric_limits<double>::infinity();
    double gap[3];
    for (int k = 0; k < 3; ++k) gap[k] = r.o[k] + t * r.d[k] - (p[k] + s * u[k]);
    return Dot(gap, gap) <= radius * radius ? t : std::numeric_limits<double>::infinity();
}

}  // namespace

LocalStructureViewerConfig ViewerConfig(int n) {
    LocalStructureViewerConfig c;
    // Clamped so that n - 1, the index of the per-viewer session data, stays within 0 to 3.
    c.n = std::clamp(n, 1, 4);
    c.ZoomMax = c.n == 1 ? 400 : 100;
    c.ActiveColours = c.n == 1;
    return c;
}

// Counts are cut down to what the model's arrays really hold, so later loops can trust them. The
// session is written as well: the centring at the end stores the bounding box in s.LSVBox.
void TakePrivateCopy(LocalStructureViewCopy& c, const Molecule& mol, SessionState& s, int n, bool ballRadii) {
    c = LocalStructureViewCopy{};
    c.LSViewAtomCount = std::max(mol.MaxAtmNum, 0);
    c.LSViewBondCount = std::max(mol.BondCount, 0);
    c.LSViewMaxBond = std::max(mol.MaxBond, 0);
    c.LSViewHCount = std::max(mol.NumHydrogen, 0);
    const size_t atoms = std::min(static_cast<size_t>(c.LSViewAtomCount), ModelAtoms(mol));
    c.LSViewAtomCount = static_cast<int32_t>(atoms);
    const std::vector<double>& radii = ballRadii ? mol.AtomBallRadius : mol.AtomRadius;
    c.LSViewX.assign(mol.AtomX.begin(), mol.AtomX.begin() + static_cast<long>(atoms));
    c.LSViewY.assign(mol.AtomY.begin(), mol.AtomY.begin() + static_cast<long>(atoms));
    c.LSViewZ.assign(mol.AtomZ.begin(), mol.AtomZ.begin() + static_cast<long>(atoms));
    c.LSViewRadius.assign(atoms, 0);
    c.LSViewColor.assign(atoms, nullptr);
    for (size_t i = 0; i < atoms; ++i) {
        if (i < radii.size()) c.LSViewRadius[i] = radii[i];
        // The pointer is copied, not the colour, so a colour changed in place shows in the next
        // draw list. Entries the model lacks stay null.
        if (i < mol.AtomColor.size()) c.LSViewColor[i] = mol.AtomColor[i];
    }
    // The bond columns the model really has.
    size_t bonds = static_cast<size_t>(c.LSViewMaxBond);
    // The shortest row sets the count: with LSViewMaxBond 10 and rows of 10 and 8, 8 bonds are
    // kept.
    for (const auto& row : mol.BondList) bonds = std::min(bonds, row.size());
    for (const auto& row : mol.BondAngles) bonds = std::min(bonds, row.size());
    if (mol.BondList.size() < 2 || mol.BondAngles.size() < 2) bonds = 0;
    bonds = std::min(bonds, mol.BondLength.size());
    c.LSViewMaxBond = static_cast<int32_t>(bonds);
    c.LSViewBondCount = std::min(c.LSViewBondCount, c.LSViewMaxBond);
    // Two rows are made even when there are no bonds, so indexing row 0 or 1 stays valid.
    c.LSViewBondList.assign(2, std::vector<int32_t>(bonds));
    c.LSViewBondAngles.assign(2, std::vector<double>(bonds));
    for (size_t r = 0; r < 2 && bonds > 0; ++r) {
        std::copy_n(mol.BondList[r].begin(), bonds, c.LSViewBondList[r].begin());
        std::copy_n(mol.BondAngles[r].begin(), bonds, c.LSViewBondAngles[r].begin());
    }
    c.LSViewBondLength.assign(mol.BondLength.begin(), mol.BondLength.begin() + static_cast<long>(bonds));
    size_t h = static_cast<size_t>(c.LSViewHCount);
    // BuildDrawList reads the hydrogen from row 0 and acceptors from rows 1 to 7, so a table with
    // fewer than eight rows yields no hydrogen bonds.
    if (mol.HBondTable.size() < 8) h = 0;
    for (const auto& row : mol.HBondTable) h = std::min(h, row.size());
    c.LSViewHCount = static_cast<int32_t>(h);
    c.LSViewHBondTable.assign(8, std::vector<int32_t>(h));
    for (size_t r = 0; r < 8 && h > 0; ++r) std::copy_n(mol.HBondTable[r].begin(), h, c.LSViewHBondTable[r].begin());
    // Has to come last, since it fills the coordinate arrays sized above.
    MoveSelectedAtomsToCenter(c, mol, s, n);
}

// Compares counts, not coordinates, so atoms that moved without a change in number still match. A
// count that TakePrivateCopy had to cut down does not.
bool CopyMatchesModel(const LocalStructureViewCopy& c, const Molecule& mol) {
    return c.LSViewAtomCount == std::max(mol.MaxAtmNum, 0) && c.LSViewBondCount == std::max(mol.BondCount, 0) &&
           c.LSViewHCount == std::max(mol.NumHydrogen, 0);
}

// Starts from the model's own coordinates instead of the copy's, so repeated calls do not add up
// their shifts.
void MoveSelectedAtomsToCenter(LocalStructureViewCopy& c, const Molecule& mol, SessionState& s, int n) {
    const size_t k = static_cast<size_t>(std::clamp(n, 1, 4) - 1);
    const size_t atoms = std::min(ModelAtoms(mol), c.LSViewX.size());
    // A lone atom goes straight to the origin; the stored box and the centre fields are left as
    // they are.
    if (mol.MaxAtmNum <= 1) {
        if (!c.LSViewX.empty()) c.LSViewX[0] = c.LSViewY[0] = c.LSViewZ[0] = 0;
        return;
    }
    const std::vector<int32_t>* members = Members(mol, s, k);
    double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
    bool any = false;
    for (size_t i = 0; i < atoms; ++i) {
        // In atom mode "Du" atoms are kept out of the box, so they do not pull the centre,
        // although BuildDrawList still lists them.
        const bool in = members ? Marked(*members, static_cast<int64_t>(i))
                                : InRange(s, k, static_cast<int64_t>(i) + 1) &&
                                      !(i < mol.AtomSymbol.size() && mol.AtomSymbol[i] == "Du");
        if (!in) continue;
        const double p[3] = {mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i]};
        for (int a = 0; a < 3; ++a) {
            // The first selected atom sets both limits; starting from the zeros would draw the
            // origin into the box.
            lo[a] = any ? std::min(lo[a], p[a]) : p[a];
            hi[a] = any ? std::max(hi[a], p[a]) : p[a];
        }
        any = true;
    }
    double* box = s.LSVBox[k];  // MaxX, MaxY, MaxZ, MinX, MinY, MinZ
    if (any)
        for (int a = 0; a < 3; ++a) {
            box[a] = hi[a];
            box[a + 3] = lo[a];
        }
    // A structure without atoms keeps the box, and so the centre, it had.
    c.LSViewCenterX = (box[0] + box[3]) / 2;
    c.LSViewCenterY = (box[1] + box[4]) / 2;
    c.LSViewCenterZ = (box[2] + box[5]) / 2;
    // Atoms outside the selection are shifted too, so bonds leading out of it keep their geometry.
    // With selected x from 2 to 6 the centre is 4, and the atom at 6 lands at 2.
    for (size_t i = 0; i < atoms; ++i) {
        c.LSViewX[i] = mol.AtomX[i] - c.LSViewCenterX;
        c.LSViewY[i] = mol.AtomY[i] - c.LSViewCenterY;
        c.LSViewZ[i] = mol.AtomZ[i] - c.LSViewCenterZ;
    }
}

// Positions, radii and bond geometry come from the centred copy, while symbols, marks and serials
// come from the current model, so both must describe the same atoms.
LocalStructureDrawList BuildDrawList(const LocalStructureViewCopy& c, const LocalStructureViewerConfig& cfg,
                                     const LocalStructureDrawInputs& in) {
    LocalStructureDrawList list;
    const Molecule& mol = in.mol;
    const SessionState& s = in.session;
    const size_t k = static_cast<size_t>(cfg.n - 1);
    const size_t atoms = std::min(c.LSViewX.size(), ModelAtoms(mol));
    // Showing attached hydrogens works by serial range, so it switches the member arrays off even
    // when a fragment or segment flag is set.
    const std::vector<int32_t>* members = s.LSShowAttachedH ? nullptr : Members(mol, s, k);
    const bool viewerOneFragments = cfg.ActiveColours && s.LSByFragment && !s.LSShowAttachedH;

    // The four-way test of the render pass, for atom i (0-based).
    auto drawn = [&](size_t i) {
        const int64_t serial = static_cast<int64_t>(i) + 1;
        // A hydrogen outside the range still shows when its partner is inside: with range 5 to 8,
        // hydrogen 20 attached to atom 6 is drawn.
        if (s.LSShowAttachedH)
            return InRange(s, k, serial) || (IsHydrogen(mol, static_cast<int64_t>(i)) &&
                                             InRange(s, k, AttachedPartner(mol, static_cast<int32_t>(serial))));
        if (members) return Marked(*members, static_cast<int64_t>(i));
        return InRange(s, k, serial);
    };

    if (s.LSShowAttachedH && in.menu.ShowHydrogenBonds1.Enabled && in.menu.ShowHydrogenBonds1.Checked) {
        for (size_t h = 0; h < static_cast<size_t>(c.LSViewHCount) && h < c.LSViewHBondTable[0].size(); ++h) {
            const int32_t hydrogen = c.LSViewHBondTable[0][h];
            if (hydrogen < 1 || static_cast<size_t>(hydrogen) > atoms) continue;
            // The hydrogen's partner decides, not its own serial. The acceptor is not tested, so a
            // line may end at an atom that is not drawn.
            if (!InRange(s, k, AttachedPartner(mol, hydrogen))) continue;
            const size_t a = static_cast<size_t>(hydrogen - 1);
            for (size_t j = 1; j < 8; ++j) {
                const int32_t acceptor = c.LSViewHBondTable[j][h];
                // Skips one entry without ending the row, so an empty place does not hide later
                // acceptors.
                if (acceptor < 1 || static_cast<size_t>(acceptor) > atoms) continue;
                const size_t b = static_cast<size_t>(acceptor - 1);
                list.hydrogenBonds.push_back({c.LSViewX[a], c.LSViewY[a], c.LSViewZ[a], c.LSViewX[b], c.LSViewY[b], c.LSViewZ[b]});
            }
        }
    }

    for (size_t i = 0; i < atoms; ++i) {
        if (!drawn(i)) continue;
        LsvAtom a;
        a.x = c.LSViewX[i];
        a.y = c.LSViewY[i];
        a.z = c.LSViewZ[i];
        a.r = i < c.LSViewRadius.size() ? c.LSViewRadius[i] : 0;
        if (i < c.LSViewColor.size() && c.LSViewColor[i]) a.colour = *c.LSViewColor[i];
        if (viewerOneFragments)
            if (const RGBA* marked = ActiveColour(in, i)) a.colour = *marked;
        // LsvPick looks the atom up again by this array index; the serial falls back to index + 1
        // where the model has none.
        a.index = static_cast<int32_t>(i);
        a.serial = i < mol.AtomSerial.size() ? mol.AtomSerial[i] : static_cast<int32_t>(i + 1);
        list.atoms.push_back(a);
    }

    const size_t bonds = std::min<size_t>(static_cast<size_t>(std::max(c.LSViewBondCount, 0)), c.LSViewBondLength.size());
    for (size_t b = 0; b < bonds; ++b) {
        const int32_t a0 = c.LSViewBondList[0][b], a1 = c.LSViewBondList[1][b];
        // Tested while the numbers still count from 1, so the indexes made below are valid in the
        // copied arrays.
        if (a0 < 1 || a1 < 1 || static_cast<size_t>(a0) > atoms || static_cast<size_t>(a1) > atoms) continue;
        const int64_t i0 = a0 - 1, i1 = a1 - 1;
        // Which bonds show first: the colour tests read text marks, only for the few shown.
        bool shown = false;
        // A member array accepts a bond with one marked end, so bonds leaving a fragment or
        // segment show; a plain serial range needs both ends inside.
        if (s.LSShowAttachedH)
            shown = (InRange(s, k, a0) && InRange(s, k, a1)) || (InRange(s, k, a0) && IsHydrogen(mol, i1));
        else if (members)
            shown = Marked(*members, i0) || Marked(*members, i1);
        else
            shown = InRange(s, k, a0) && InRange(s, k, a1);
        if (!shown) continue;
        RGBA colour = in.settings.Bond_Color;
        const bool ab = Mark(mol, i0) == "A" && Mark(mol, i1) == "B";
        // In fragment mode the A and B mark pair takes precedence over the active colour, which is
        // taken from the bond's first atom. Segment mode keeps Bond_Color unless attached
        // hydrogens are shown.
        if (s.LSByFragment && !s.LSShowAttachedH) {
            if (ab || (Mark(mol, i0) == "B" && Mark(mol, i1) == "A"))
                colour = kFractioningBond;
            else if (viewerOneFragments)
                if (const RGBA* marked = ActiveColour(in, static_cast<size_t>(i0))) colour = *marked;
        } else if (!s.LSBySegment || s.LSShowAttachedH) {
            if (ab) colour = kFractioningBond;
        }
        LsvBond bond;
        bond.x = c.LSViewX[static_cast<size_t>(i0)];
        bond.y = c.LSViewY[static_cast<size_t>(i0)];
        bond.z = c.LSViewZ[static_cast<size_t>(i0)];
        bond.angleY = c.LSViewBondAngles[0][b];
        bond.angleZ = c.LSViewBondAngles[1][b];
        bond.length = c.LSViewBondLength[b];
        bond.colour = colour;
        // The column in the bond table, not the place in this list, which has gaps wherever a bond
        // was skipped.
        bond.bond = static_cast<int32_t>(b);
        list.bonds.push_back(bond);
    }
    list.labels = in.LsvShowNumericLabels;
    return list;
}

TRotmat LocalStructureProjection(bool orthographic, double zoom, int width, int height) {
    ProjectionParams p;
    p.Orthographic = orthographic;
    if (orthographic) {
        // Half the width of the view: zoom 8 shows -10 to 10. The lower limit keeps the left and
        // right planes apart when zoom is -2.
        const double s = std::max(std::fabs(zoom + 2), 1e-6);
        p.Left = -s;
        p.Right = s;
        p.Bottom = -s;
        p.Top = s;
        p.Near = -500;
        p.Far = 500;
    } else {
        p.Fovy = 45;
        // The limits of 1 avoid a division by zero when the window has no height.
        p.Aspect = double(std::max(width, 1)) / std::max(height, 1);
        p.ZNear = 0.1;
        p.ZFar = 500;
    }
    return ProjectionMatrix(p);
}

TRotmat LocalStructureModelView(const ViewState& v, double zoom) {
    TRotmat camera = IdentityMatrix();
    camera[14] = -(zoom + 5);  // the eye at (0, 0, zoom + 5) looking down -z
    // The rotation acts first and the shift second, so the model turns about the origin, where
    // centring put the middle of the selection.
    return MatMul(camera, v.RotationMatrix);
}

int LsvZoomPosition(const LocalStructureViewerConfig& cfg, int position) { return std::clamp(position, 0, cfg.ZoomMax); }

int LsvWheelPosition(const LocalStructureViewerConfig& cfg, const ViewState& v, int position, int step) {
    // A locked view hands the position back as it came, without the clamp.
    if (v.LockViewPoint) return position;
    return LsvZoomPosition(cfg, position + step);
}

bool LsvMouseMove(ViewState& v, const Settings& s, bool leftButton, bool shift, bool alt, int x, int y) {
    if (v.LockViewPoint) return false;
    // Has to be a copy, since GLTestMouseMove may change the quaternion in place. An exact
    // comparison is enough: an untouched rotation compares equal.
    const TQuaternion before = v.RotationQuaternion;
    GLTestMouseMove(v, s, leftButton, shift, alt, x, y);
    const TQuaternion& after = v.RotationQuaternion;
    return before.w != after.w || before.x != after.x || before.y != after.y || before.z != after.z;
}

// Returns the atom's AtomSerial, or the bond's number counted from 1, and 0 when nothing is hit.
// It searches the draw list, so what was left out of the view cannot be picked.
int32_t LsvPick(const LocalStructureDrawList& list, const Molecule& mol, const TRotmat& projection,
                const TRotmat& modelView, int width, int height, int x, int y, bool pickAtoms, double bondRadius) {
    Ray ray;
    if (!PixelRay(projection, modelView, width, height, x, y, ray)) return 0;
    double best = std::numeric_limits<double>::infinity();
    int32_t hit = 0;
    if (pickAtoms) {
        for (const LsvAtom& a : list.atoms) {
            // A miss is infinity, which fails the test below even while best is still infinity, so
            // it needs no case of its own.
            const double t = SphereHit(ray, a.x, a.y, a.z, a.r);
            if (t < best) {  // the first of equal depths wins
                best = t;
                hit = a.index + 1;
            }
        }
        // Atoms past the end of AtomSerial can be in the list, and picking one counts as no hit.
        if (hit < 1 || static_cast<size_t>(hit) > mol.AtomSerial.size()) return 0;
        return mol.AtomSerial[static_cast<size_t>(hit - 1)];
    }
    for (const LsvBond& b : list.bonds) {
        // The cylinder runs along +z, turned about y then about z.
        const double ay = b.angleY * M_PI / 180, az = b.angleZ * M_PI / 180;
        // Angles 90 and 0 give (1, 0, 0), a bond along x; with angleY 0 the bond stays on z
        // whatever angleZ is.
        const double dir[3] = {std::sin(ay) * std::cos(az), std::sin(ay) * std::sin(az), std::cos(ay)};
        const double p[3] = {b.x, b.y, b.z};
        const double q[3] = {b.x + dir[0] * b.length, b.y + dir[1] * b.length, b.z + dir[2] * b.length};
        // The depth is that of the nearest approach to the bond's axis, not of the entry into the
        // cylinder.
        const double t = SegmentHit(ray, p, q, bondRadius);
        if (t < best) {
            best = t;
            hit = b.bond + 1;
        }
    }
    return hit;
}

}  // namespace vexel
