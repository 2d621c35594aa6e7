/*
 * Converts between the forms a Z-matrix takes here: the text values of a ZMatrixTable, the cells
 * of an editing grid and Cartesian coordinates. GridFromTable turns a table into cells;
 * RecomputeZMatrix fills a table by measuring given coordinates for the grid's references, and
 * needs a grid for which FirstInvalidReferenceRow returned 0. GenerateCartesianCoord needs no such
 * call first: it tests the cells itself and places atoms in row order, each later one from atoms
 * already placed. Nothing is kept between calls. Atom numbers in cells count from 1, vector
 * entries from 0.
 */
#include "edit/ZMatrixCartesian.h"

#include <algorithm>
#include <cmath>

#include "edit/EditGeometry.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

namespace {

constexpr double kRadiansPerDegree = 3.141592653589793 / 180;
// Below this sine the reference atoms J, K and L give no plane to place an atom by.
constexpr double kCollinearSine = 1e-6;

// Replaces a length of exactly zero only. For two coincident atoms the dot product is 0, so the
// cosine becomes 0 / 0.01 = 0 and the angle reads 90 degrees instead of NaN.
double NonZero(double length) { return length == 0 ? 0.01 : length; }

double BondAngle(const Vec3& i, const Vec3& j, const Vec3& k) {
    const Vec3 a = i - j, b = k - j;
    // Rounding can push the cosine of a straight angle just past 1 in size, where acos returns
    // NaN; the clamp prevents that.
    const double c = std::clamp(Dot(a, b) / (NonZero(Length(a)) * NonZero(Length(b))), -1.0, 1.0);
    return std::acos(c) / kRadiansPerDegree;
}

double DihedralAngle(const Vec3& i, const Vec3& j, const Vec3& k, const Vec3& l) {
    const Vec3 p = Cross(l - k, j - k), q = Cross(k - j, i - j);
    const double c = std::clamp(Dot(p, q) / (NonZero(Length(p)) * NonZero(Length(q))), -1.0, 1.0);
    const double m = std::acos(c) / kRadiansPerDegree;
    const double s = Dot(j - k, Cross(l - k, i - j));
    // A planar arrangement with s exactly 0 takes the minus branch, so trans reads -180 rather
    // than 180.
    return s < 0 ? m : -m;
}

std::string Value(const std::string& cell) {
    if (Trim(cell).empty()) return " ";
    return Format("%12.5f", StrToFloat(Trim(cell)));
}

std::string Reference(const std::string& cell) {
    if (Trim(cell).empty()) return " ";
    return Format("%5s", Trim(cell).c_str());
}

// Lets EConvertError out to the caller, whereas GenerateCartesianCoord catches it in its own
// reader and reports the row.
int RefOf(const std::string& cell) { return StrToInt(Trim(cell)); }

bool Between(int v, int lo, int hi) { return v >= lo && v <= hi; }

std::string RowText(size_t row) { return "Z-matrix row " + IntToStr(static_cast<int>(row)); }

}  // namespace

const char* const kInvalidConnectivityMessage =
    "Invalid connectivity for the Z-matrix.\r\nSpecified atom should be already defined and\r\n no double setting.";

ZMatrixGrid EmptyZMatrixGrid(size_t atoms) {
    const std::string b = "     ";
    return ZMatrixGrid(atoms, ZMatrixGridRow{b, b, b, b, b, b});
}

ZMatrixGrid GridFromTable(const ZMatrixTable& t) {
    const size_t n = t.ZMatBond.size();
    ZMatrixGrid g(n, ZMatrixGridRow{" ", " ", " ", " ", " ", " "});
    // ZMatBond alone sets the number of rows, so the other lists may be shorter; an entry they
    // lack becomes a blank instead of a read past the end.
    auto ref = [&](size_t i, int k) { return i < t.ZMatConnect.size() ? Reference(t.ZMatConnect[i][static_cast<size_t>(k)]) : " "; };
    for (size_t i = 1; i < n; ++i) {
        ZMatrixGridRow& r = g[i];
        r.J = ref(i, 0);
        r.Bond = Value(t.ZMatBond[i]);
        if (i >= 2) {
            r.K = ref(i, 1);
            r.Angle = i < t.ZMatAngle.size() ? Value(t.ZMatAngle[i]) : " ";
        }
        if (i >= 3) {
            r.L = ref(i, 2);
            r.Dihedral = i < t.ZMatDihedral.size() ? Value(t.ZMatDihedral[i]) : " ";
        }
    }
    return g;
}

int FirstInvalidReferenceRow(const ZMatrixGrid& g) {
    const size_t n = g.size();
    if (n >= 2 && RefOf(g[1].J) != 1) return 2;
    if (n >= 3) {
        const int j = RefOf(g[2].J), k = RefOf(g[2].K);
        if (!Between(j, 1, 2) || !Between(k, 1, 2) || j == k) return 3;
    }
    for (size_t i = 3; i < n; ++i) {
        const int row = static_cast<int>(i) + 1;
        const int j = RefOf(g[i].J), k = RefOf(g[i].K), l = RefOf(g[i].L);
        // The upper limit row - 1 shuts out the atom itself and later ones, which have no position
        // yet when the coordinates are generated. Row 4 can therefore only use 1, 2 and 3, in some
        // order.
        if (!Between(j, 1, row - 1) || !Between(k, 1, row - 1) || !Between(l, 1, row - 1) || j == k || j == l ||
            k == l)
            return row;
    }
    return 0;
}

void RecomputeZMatrix(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& z,
                      const ZMatrixGrid& g, ZMatrixTable& t) {
    const size_t n = std::min({g.size(), x.size(), y.size(), z.size()});
    t.ZMatBond.assign(n, "");
    t.ZMatAngle.assign(n, "");
    t.ZMatDihedral.assign(n, "");
    t.ZMatConnect.assign(n, {});
    // There is no range check: a reference of 0 or above n would index outside the vectors, hence
    // the need for validated references.
    auto P = [&](int atom) {
        const size_t a = static_cast<size_t>(atom - 1);
        return Vec3{x[a], y[a], z[a]};
    };
    for (size_t i = 1; i < n; ++i) {
        const int row = static_cast<int>(i) + 1;
        const Vec3 pi = P(row);
        // Row 2 can only refer to atom 1, so its J cell is not read.
        const int j = i == 1 ? 1 : RefOf(g[i].J);
        t.ZMatBond[i] = Format("%12.5f", Length(pi - P(j)));
        t.ZMatConnect[i][0] = IntToStr(j);
        if (i < 2) continue;
        const int k = RefOf(g[i].K);
        t.ZMatAngle[i] = Format("%12.5f", BondAngle(pi, P(j), P(k)));
        t.ZMatConnect[i][1] = IntToStr(k);
        if (i < 3) continue;
        const int l = RefOf(g[i].L);
        t.ZMatDihedral[i] = Format("%12.5f", DihedralAngle(pi, P(j), P(k), P(l)));
        t.ZMatConnect[i][2] = IntToStr(l);
    }
}

ZMatrixCartesian GenerateCartesianCoord(const ZMatrixGrid& g) {
    ZMatrixCartesian out;
    const size_t n = g.size();
    std::vector<Vec3> p(n, Vec3{0, 0, 0});
    size_t row = 0;
    // Captures row by reference and so names the row being worked on. X, Y and Z are filled only
    // after the last check, which leaves them empty in a refused result.
    auto refuse = [&](const std::string& why) {
        out.Error = RowText(row) + ": " + why;
        return out;
    };
    auto number = [&](const std::string& cell, double& v) {
        try {
            v = StrToFloat(Trim(cell));
        } catch (const EConvertError&) {
            return false;
        }
        return std::isfinite(v);
    };
    // The limit follows the current row, and the test comes before the value is used to index p.
    auto reference = [&](const std::string& cell, int& v) {
        try {
            v = StrToInt(Trim(cell));
        } catch (const EConvertError&) {
            return false;
        }
        return Between(v, 1, static_cast<int>(row) - 1);
    };
    for (size_t i = 1; i < n; ++i) {
        row = i + 1;
        const ZMatrixGridRow& r = g[i];
        double bond = 0, angle = 0, dihedral = 0;
        int j = 0, k = 0, l = 0;
        if (!number(r.Bond, bond)) return refuse("the bond length \"" + Trim(r.Bond) + "\" is not a number.");
        if (!reference(r.J, j)) return refuse("the atom J \"" + Trim(r.J) + "\" is not an earlier atom.");
        if (i == 1) {
            p[1] = {0, 0, bond};
            continue;
        }
        if (!number(r.Angle, angle)) return refuse("the bond angle \"" + Trim(r.Angle) + "\" is not a number.");
        if (!reference(r.K, k)) return refuse("the atom K \"" + Trim(r.K) + "\" is not an earlier atom.");
        if (k == j) return refuse("the atoms J and K are the same atom.");
        const double th = angle * kRadiansPerDegree;
        const Vec3& pj = p[static_cast<size_t>(j - 1)];
        const Vec3& pk = p[static_cast<size_t>(k - 1)];
        if (i == 2) {
            // Atoms 1 and 2 lie on the z axis, so the direction from J to K is only a sign. With
            // atom 2 at z = 1, J = 2, K = 1, bond 1.5 and angle 120, u is -1 and atom 3 lands at y
            // = 1.299, z = 1 + 0.75 = 1.75.
            const double u = pk.z > pj.z ? 1 : -1;
            p[2] = {0, bond * std::sin(th), pj.z + u * bond * std::cos(th)};
            continue;
        }
        if (!number(r.Dihedral, dihedral))
            return refuse("the dihedral angle \"" + Trim(r.Dihedral) + "\" is not a number.");
        if (!reference(r.L, l)) return refuse("the atom L \"" + Trim(r.L) + "\" is not an earlier atom.");
        if (l == j || l == k) return refuse("the atoms J, K and L must be three different atoms.");
        const Vec3& pl = p[static_cast<size_t>(l - 1)];
        const Vec3 jk = pk - pj, jl = pl - pj;
        const double ljk = Length(jk), ljl = Length(jl);
        const std::string refs = IntToStr(j) + ", " + IntToStr(k) + " and " + IntToStr(l);
        if (ljk == 0 || ljl == 0) return refuse("two of its reference atoms " + refs + " coincide.");
        const Vec3 b = (1 / ljk) * jk, nn = (1 / ljl) * jl;
        const Vec3 wc = Cross(b, nn);
        const double sine = Length(wc);
        // The sine is that of the angle K-J-L. The negated comparison also refuses NaN, which a
        // plain "less than" would let through.
        if (!(sine >= kCollinearSine))
            return refuse("its reference atoms " + refs + " lie on one line; choose other references.");
        const Vec3 w = (1 / sine) * wc;
        const Vec3 vc = Cross(w, b);
        const Vec3 v = (1 / Length(vc)) * vc;
        const double ph = dihedral * kRadiansPerDegree;
        p[i] = pj + bond * (std::cos(th) * b + std::sin(th) * (std::cos(ph) * v + std::sin(ph) * w));
    }
    // Finite cells can still overflow when added: bonds of 1e308 in rows 2 and 3 with J = 2, K = 1
    // and an angle of 180 give z = 2e308, beyond the range of a double.
    for (size_t i = 0; i < n; ++i)
        if (!std::isfinite(p[i].x) || !std::isfinite(p[i].y) || !std::isfinite(p[i].z)) {
            row = i + 1;
            return refuse("its coordinates are not finite.");
        }
    out.X.resize(n);
    out.Y.resize(n);
    out.Z.resize(n);
    for (size_t i = 0; i < n; ++i) out.X[i] = p[i].x, out.Y[i] = p[i].y, out.Z[i] = p[i].z;
    out.Ok = true;
    return out;
}

TStringList CartesianLines(const std::vector<std::string>& symbols, const ZMatrixCartesian& c) {
    TStringList lines;
    const size_t n = std::min({symbols.size(), c.X.size(), c.Y.size(), c.Z.size()});
    for (size_t i = 0; i < n; ++i)
        lines.Add(Format("%-3s%17.10f%17.10f%17.10f", symbols[i].c_str(), c.X[i], c.Y[i], c.Z[i]));
    return lines;
}

TStringList ZMatrixTextLines(const ZMatrixGrid& g) {
    TStringList lines;
    for (size_t i = 0; i < g.size(); ++i) {
        const ZMatrixGridRow& r = g[i];
        // The columns line up only through the padding already in the cells, which are written as
        // they stand.
        lines.Add(Format("%5d", static_cast<int>(i) + 1) + r.J + r.Bond + r.K + r.Angle + r.L + r.Dihedral);
    }
    return lines;
}

}  // namespace vexel
