/*
 * Joins units end to end into one numbered model, and cuts such a unit out of a longer molecule.
 * StackUnits numbers the atoms, records the link bonds between neighbours, then shifts each
 * position along Z and turns it, either about Z or about the link bonds. ClipUnitModel brings the
 * molecule into a frame with its translation on +Z, takes the leading atoms, sets the two end
 * hydrogens and passes the unit to StackUnits. Both report failure as text in Refusal, which must
 * be tested before the model is used.
 */
#include "elg/StackedModel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/FileIO.h"
#include "platform/Text.h"

namespace vexel {

namespace {

constexpr double kBytesPerStackedAtom = 400;

using Vec = std::array<double, 3>;
using Mat = std::array<std::array<double, 3>, 3>;

// A rigid motion p -> R p + t.
struct Rigid {
    Mat R{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    Vec t{0, 0, 0};
    Vec Apply(const Vec& p) const {
        Vec q{};
        for (size_t i = 0; i < 3; ++i) q[i] = R[i][0] * p[0] + R[i][1] * p[1] + R[i][2] * p[2] + t[i];
        return q;
    }
};

// The right-hand turn by phi about the unit vector u.
Mat AxisRotation(const Vec& u, double phi) {
    // This is Rodrigues' formula; u must have length 1 or the result is no pure rotation. For u =
    // (0, 0, 1) and a quarter turn it takes (1, 0, 0) to (0, 1, 0).
    const double c = std::cos(phi), s = std::sin(phi), w = 1 - c;
    return {{{c + u[0] * u[0] * w, u[0] * u[1] * w - u[2] * s, u[0] * u[2] * w + u[1] * s},
             {u[0] * u[1] * w + u[2] * s, c + u[1] * u[1] * w, u[1] * u[2] * w - u[0] * s},
             {u[0] * u[2] * w - u[1] * s, u[1] * u[2] * w + u[0] * s, c + u[2] * u[2] * w}}};
}

// The turn about the line through c along u, by phi, after g: p -> c + Rot (g(p) - c).
Rigid TurnAfter(const Rigid& g, const Vec& c, const Vec& u, double phi) {
    const Mat r = AxisRotation(u, phi);
    Rigid out;
    for (size_t i = 0; i < 3; ++i) {
        for (size_t j = 0; j < 3; ++j) out.R[i][j] = r[i][0] * g.R[0][j] + r[i][1] * g.R[1][j] + r[i][2] * g.R[2][j];
        out.t[i] = c[i];
        for (size_t j = 0; j < 3; ++j) out.t[i] += r[i][j] * (g.t[j] - c[j]);
    }
    return out;
}

// The bond axis from c to q, false when the two atoms coincide.
bool BondAxis(const Vec& c, const Vec& q, Vec& u) {
    const Vec d{q[0] - c[0], q[1] - c[1], q[2] - c[2]};
    const double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // Written as a negated comparison so that a NaN length is refused too; u is then left
    // unchanged.
    if (!(len > 1e-10)) return false;
    u = {d[0] / len, d[1] / len, d[2] / len};
    return true;
}

Vec At(const StackedModel& m, int32_t atom) {
    // Atoms count from 1 here, so 0 would wrap to a huge index. SetAt takes the index from 0
    // instead.
    const size_t i = static_cast<size_t>(atom - 1);
    return {m.X[i], m.Y[i], m.Z[i]};
}

void SetAt(StackedModel& m, size_t i, const Vec& p) {
    m.X[i] = p[0];
    m.Y[i] = p[1];
    m.Z[i] = p[2];
}

double ThroughText(double v) { return StrToFloat(FloatToStr(v)); }

std::string CoincidingLinks(size_t boundary) {
    return "### The link atoms of boundary " + IntToStr(static_cast<int64_t>(boundary + 1)) + " (positions " +
           IntToStr(static_cast<int64_t>(boundary + 1)) + " and " + IntToStr(static_cast<int64_t>(boundary + 2)) +
           ") coincide: the bond to turn about has no direction. ###";
}

struct PartView {
    const std::vector<double>*x, *y, *z;
    const std::vector<std::string>* names;
};

PartView PartAt(const UnitParts& p, size_t k, size_t m) {
    // Needs m of at least 2, or a single position would get the first part and there would be no
    // last part. With m = 4 the parts are U0, UM, UM, UL.
    if (k == 0) return {&p.U0X, &p.U0Y, &p.U0Z, &p.U0AtmName};
    if (k + 1 == m) return {&p.ULX, &p.ULY, &p.ULZ, &p.ULAtmName};
    return {&p.UMX, &p.UMY, &p.UMZ, &p.UMAtmName};
}

}  // namespace

StackResult StackUnits(const StackParams& p) {
    StackResult r;
    const size_t m = p.Order.size();
    const int half = p.RemH / 2;
    if (m < 2) {
        r.Refusal = "### At least two stacks are needed. ###";
        return r;
    }
    for (size_t k = 0; k < m; ++k) {
        const UnitStore* u = p.Order[k];
        // The size test lets link() read entries 2h and 2h + 1 without a further check, and a
        // negative RemH fails it because the cast makes it huge.
        if (!u || !u->Set() || u->RemH != p.RemH || u->BasePoints.size() != static_cast<size_t>(p.RemH)) {
            r.Refusal = "### The unit of position " + IntToStr(static_cast<int64_t>(k + 1)) +
                        " was not set with RemH = " + IntToStr(p.RemH) + ". ###";
            return r;
        }
    }
    StackedModel& out = r.Model;
    // Numbering, link atoms and the two tables.
    std::vector<int32_t> offset(m, 0);
    size_t total = 0;
    for (size_t k = 0; k < m; ++k) {
        // Parts of 10, 9 and 10 atoms give offsets 0, 10 and 19 and the table rows 1-10, 11-19 and
        // 20-29.
        offset[k] = static_cast<int32_t>(total);
        const PartView part = PartAt(p.Order[k]->Parts, k, m);
        const size_t c = part.names->size();
        out.InuntTable.emplace_back(offset[k] + 1, offset[k] + static_cast<int32_t>(c));
        total += c;
    }
    // The model, its three file texts and the check hold a few hundred bytes per atom.
    const double needed = static_cast<double>(total) * kBytesPerStackedAtom;
    if (needed > static_cast<double>(AvailableMemory())) {
        r.Refusal = "### The stacked model of " + IntToStr(static_cast<int64_t>(total)) +
                    " atoms needs more memory than is available. ###";
        r.Model = {};
        return r;
    }
    // Turns a unit's own base point number into a number of the whole model; it holds only if that
    // number is also the atom's place in the part chosen for position k.
    auto link = [&](size_t k, int h, bool second) {
        return offset[k] + p.Order[k]->BasePoints[static_cast<size_t>(2 * h + (second ? 1 : 0))];
    };
    for (size_t k = 0; k + 1 < m; ++k) {
        std::vector<std::pair<int32_t, int32_t>> bonds;
        // The second base point of a unit binds to the first of the next. With offsets 0 and 10
        // and base points 3 and 8, the bond joins atoms 8 and 13.
        for (int h = 0; h < half; ++h) bonds.emplace_back(link(k, h, true), link(k + 1, h, false));
        out.ElgbndTable.push_back(std::move(bonds));
    }
    // Placing: z - k·T, then the turn about Z.
    const bool bondTurn = p.TurnAboutBonds && p.RemH == 2 && p.RotAng_rad != 0;
    out.Names.reserve(total);
    out.X.reserve(total);
    out.Y.reserve(total);
    out.Z.reserve(total);
    for (size_t k = 0; k < m; ++k) {
        const PartView part = PartAt(p.Order[k]->Parts, k, m);
        const double kk = static_cast<double>(k);
        // In bond-turn mode the units are only shifted here, since the turns need the link atoms
        // in place. Otherwise k = 2, RotAng_rad = 0.5 and ZTurnSense = -1 give a turn of -1
        // radian.
        const double phi = bondTurn ? 0.0 : p.ZTurnSense * kk * p.RotAng_rad;
        const double c = std::cos(phi), s = std::sin(phi);
        for (size_t i = 0; i < part.names->size(); ++i) {
            const double x = (*part.x)[i], y = (*part.y)[i], z = (*part.z)[i] - kk * p.TransVec;
            double nx = c * x - s * y, ny = s * x + c * y, nz = z;
            // The rounding happens before the bond turns, so their results are not rounded to text
            // digits again.
            if (p.TextRoundTrip) {
                nx = ThroughText(nx);
                ny = ThroughText(ny);
                nz = ThroughText(nz);
            }
            out.Names.push_back((*part.names)[i]);
            out.X.push_back(nx);
            out.Y.push_back(ny);
            out.Z.push_back(nz);
        }
    }
    if (!bondTurn) return r;
    // The turn about each inter-unit bond moves every later position by (e + 1)·θ about that
    // bond as the earlier turns left it: one running rigid motion, applied once per atom.
    Rigid g;
    for (size_t e = 0; e + 1 < m; ++e) {
        const auto [b, a] = out.ElgbndTable[e][0];
        // Position e is already in place; position e + 1 still waits for g.
        const Vec c = At(out, b), q = g.Apply(At(out, a));
        Vec u{};
        if (!BondAxis(c, q, u)) {
            r.Refusal = CoincidingLinks(e);
            r.Model = {};
            return r;
        }
        // g now holds the turns of boundaries 0 to e, which is the whole motion of position e + 1.
        // Applying it to that position alone avoids moving the later atoms again at each boundary.
        g = TurnAfter(g, c, u, static_cast<double>(e + 1) * p.RotAng_rad);
        const size_t from = static_cast<size_t>(out.InuntTable[e + 1].first - 1),
                     to = static_cast<size_t>(out.InuntTable[e + 1].second);
        for (size_t i = from; i < to; ++i) SetAt(out, i, g.Apply({out.X[i], out.Y[i], out.Z[i]}));
    }
    return r;
}

// Makes the turns in place, one boundary at a time, moving all later atoms at each. The work grows
// with boundaries times atoms, where StackUnits applies its running motion once per atom. A
// coincident link pair ends it with the earlier turns kept.
void TurnAboutBondsLiteral(StackedModel& m, double theta) {
    for (size_t e = 0; e < m.ElgbndTable.size(); ++e) {
        const auto [b, a] = m.ElgbndTable[e][0];
        const Vec c = At(m, b);
        Vec u{};
        if (!BondAxis(c, At(m, a), u)) return;
        Rigid turn = TurnAfter(Rigid{}, c, u, static_cast<double>(e + 1) * theta);
        // The last atom's number from 1 equals the index from 0 of the atom after it, so the loop
        // starts at the next unit.
        for (size_t i = static_cast<size_t>(m.InuntTable[e].second); i < m.AtomCount(); ++i)
            SetAt(m, i, turn.Apply({m.X[i], m.Y[i], m.Z[i]}));
    }
}

// ---- Clip ----

namespace {

void MoveAll(std::vector<double>& x, std::vector<double>& y, std::vector<double>& z, const Mat& r) {
    for (size_t i = 0; i < x.size(); ++i) {
        const double a = x[i], b = y[i], c = z[i];
        x[i] = r[0][0] * a + r[0][1] * b + r[0][2] * c;
        y[i] = r[1][0] * a + r[1][1] * b + r[1][2] * c;
        z[i] = r[2][0] * a + r[2][1] * b + r[2][2] * c;
    }
}

// Returns an empty text when the numbers fit. The order matters: FirstPartner is indexed further
// down with atom numbers that the earlier tests have bounded.
std::string CheckClipNumbers(const ClipParams& p) {
    const int32_t n = static_cast<int32_t>(p.Names.size());
    auto inModel = [&](int32_t a) { return a >= 1 && a <= n; };
    if (n == 0) return "### No molecule was loaded when the window opened. ###";
    if (!inModel(p.Ref1) || !inModel(p.Ref2) || !inModel(p.Ref3) || !inModel(p.CapH1))
        return "### The reference and capping atoms should be atoms 1 to " + IntToStr(n) + ". ###";
    if (p.Ref1 == 1) return "### Reference Atom (1) should not be atom 1: it gives the translation from atom 1. ###";
    if (p.CapH1 == n)
        return "### The capping H of the frozen side (" + IntToStr(p.CapH1) +
               ") is the last atom: the capping H of the active side should follow it. ###";
    // The two caps are thus the last two atoms of the unit, which ClipUnitModel relies on when it
    // takes them at n - 2 and n - 1.
    if (p.UnitMaxAtmNum != p.CapH1 + 1)
        return "### The number of atoms of the unit (" + IntToStr(p.UnitMaxAtmNum) +
               ") should be the frozen-side capping atom + 1 (" + IntToStr(p.CapH1 + 1) + "). ###";
    if (p.UnitMaxAtmNum < 3 || p.UnitMaxAtmNum > n)
        return "### The unit should hold 3 to " + IntToStr(n) + " atoms. ###";
    if (p.NumStack < 2) return "### At least two stacks are needed. ###";
    if (!(p.CapLength > 0) || !std::isfinite(p.CapLength)) return "### The bond length should be above 0. ###";
    if (!std::isfinite(p.TransVec)) return "### The translation is not a number. ###";
    const int32_t unit = p.UnitMaxAtmNum;
    for (int32_t cap : {p.CapH1, unit}) {
        const int32_t q = p.FirstPartner[static_cast<size_t>(cap - 1)];
        // In a unit of 12 atoms the caps are 11 and 12, so a partner must be 1 to 10: a cap may
        // not be bonded to the other cap.
        if (q < 1 || q > unit - 2)
            return "### The capping atom " + IntToStr(cap) + " is not bonded to an atom of the unit (1 to " +
                   IntToStr(unit - 2) + "). ###";
    }
    if (p.FirstPartner[static_cast<size_t>(p.Ref3 - 1)] < 1)
        return "### Reference Atom (3) has no bonded atom. ###";
    return {};
}

}  // namespace

ClipResult ClipUnitModel(const ClipParams& p) {
    ClipResult r;
    // CheckClipNumbers bounds atoms by the name count alone, so the lists must first be known to
    // match it.
    if (p.X.size() != p.Names.size() || p.Y.size() != p.Names.size() || p.Z.size() != p.Names.size() ||
        p.FirstPartner.size() != p.Names.size()) {
        r.Refusal = "### The copy of the model is incomplete. ###";
        return r;
    }
    r.Refusal = CheckClipNumbers(p);
    if (!r.Refusal.empty()) return r;
    std::vector<double> x = p.X, y = p.Y, z = p.Z;
    // Centre on atom 1.
    const double ox = x[0], oy = y[0], oz = z[0];
    for (size_t i = 0; i < x.size(); ++i) {
        x[i] -= ox;
        y[i] -= oy;
        z[i] -= oz;
    }
    r.CentredX = x, r.CentredY = y, r.CentredZ = z;
    // Ref1 onto +Z.
    const size_t ref1 = static_cast<size_t>(p.Ref1 - 1);
    const double vx = x[ref1], vy = y[ref1], vz = z[ref1], d = std::sqrt(vx * vx + vy * vy + vz * vz);
    if (!(d > 1e-10)) {
        r.Refusal = "### Reference Atom (1) lies on atom 1: the translation has no direction. ###";
        return r;
    }
    const double axisLen = std::hypot(vx, vy);
    // The axis is the cross product of the vector with +Z, which vanishes when both are parallel.
    // The limit scales with d, so it judges the direction and not the length of the translation.
    if (axisLen > 1e-12 * d) {
        const Vec k{vy / axisLen, -vx / axisLen, 0};
        // Rounding can push the ratio just past 1, where acos gives NaN, hence the clamp.
        MoveAll(x, y, z, AxisRotation(k, std::acos(std::clamp(vz / d, -1.0, 1.0))));
    } else if (vz < 0) {
        MoveAll(x, y, z, Mat{{{1, 0, 0}, {0, -1, 0}, {0, 0, -1}}});  // on -Z: a half turn about X
    }
    r.RodriguesX = x, r.RodriguesY = y, r.RodriguesZ = z;
    // Ref2 onto the ZX plane, x >= 0.
    const size_t ref2 = static_cast<size_t>(p.Ref2 - 1);
    const double rho = std::hypot(x[ref2], y[ref2]);
    if (!(rho > 1e-10)) {
        r.Refusal = "### Reference Atom (2) lies on the Z axis: it gives no X direction. ###";
        return r;
    }
    const double c = x[ref2] / rho, s = y[ref2] / rho;
    // A turn about Z leaves Ref1 on its axis. With Ref2 at x = 3, y = 4, c is 0.6 and s is 0.8,
    // and it lands on x = 5, y = 0.
    MoveAll(x, y, z, Mat{{{c, s, 0}, {-s, c, 0}, {0, 0, 1}}});
    r.FrameX = x, r.FrameY = y, r.FrameZ = z;
    // Clip and cap.
    const size_t n = static_cast<size_t>(p.UnitMaxAtmNum);
    r.UnitNames.assign(p.Names.begin(), p.Names.begin() + static_cast<std::ptrdiff_t>(n));
    r.UnitX.assign(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n));
    r.UnitY.assign(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(n));
    r.UnitZ.assign(z.begin(), z.begin() + static_cast<std::ptrdiff_t>(n));
    // Keeps the bond's direction and changes its length: an atom 1.5 from its partner with
    // CapLength 1.2 gets f = 0.8. The atom becomes H whatever it was.
    auto cap = [&](size_t atom, size_t partner) {
        const double dx = r.UnitX[atom] - r.UnitX[partner], dy = r.UnitY[atom] - r.UnitY[partner],
                     dz = r.UnitZ[atom] - r.UnitZ[partner];
        const double len = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (!(len > 1e-10)) return false;
        const double f = p.CapLength / len;
        r.UnitX[atom] = r.UnitX[partner] + dx * f;
        r.UnitY[atom] = r.UnitY[partner] + dy * f;
        r.UnitZ[atom] = r.UnitZ[partner] + dz * f;
        r.UnitNames[atom] = "H";
        return true;
    };
    const size_t capH1 = n - 2, capH2 = n - 1;
    const size_t q = static_cast<size_t>(p.FirstPartner[capH2] - 1);
    if (!cap(capH1, 0) || !cap(capH2, q)) {
        r.Refusal = "### A capping atom lies on the atom it is bonded to: the cap has no direction. ###";
        return r;
    }
    // The unit as a store with two caps: the frozen-side cap on base1, the active-side cap on base2.
    r.Unit.AtmNum = static_cast<int32_t>(n);
    r.Unit.RemH = 2;
    // The order fixes the joins, since StackUnits bonds the second entry of one unit to the first
    // entry of the next.
    r.Unit.BasePoints = {p.FirstPartner[capH1], p.FirstPartner[capH2]};
    r.Unit.Parts = MakeUnitParts(r.UnitNames, r.UnitX, r.UnitY, r.UnitZ, 2);
    StackParams sp;
    // Every position points at the same store, so r.Unit must be complete before StackUnits runs.
    sp.Order.assign(static_cast<size_t>(p.NumStack), &r.Unit);
    sp.RemH = 2;
    sp.TransVec = p.TransVec;
    StackResult st = StackUnits(sp);
    r.Refusal = st.Refusal;
    r.Model = std::move(st.Model);
    return r;
}

}  // namespace vexel
