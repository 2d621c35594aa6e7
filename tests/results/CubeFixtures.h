#pragma once
// Small $CUBE groups written to the layouts GAMESS punches them in, and Gaussian cube files,
// for the grid readers' tests and benchmarks.
#include <string>
#include <vector>

#include <cmath>
#include <cstdio>
#include <functional>

#include "platform/Format.h"

namespace vexel::test {

// A number as the Fortran programs write it ("%13.5E" gives "  2.35925E+00"); the program's
// own Format writes exponents with three digits.
inline std::string FortranE(const char* format, double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, v);
    return buffer;
}

struct CubeAtom {
    int Z;
    double X, Y, Z3;  // bohr
};

// The value of point (i, j, k) of orbital l in the fixtures.
inline double CubeFixtureValue(int i, int j, int k, int l = 0, double scale = 1) {
    return scale * (i * 100 + j * 10 + k + 0.25 + 1000 * l) * 1e-3;
}

// The value lines: every (x, y) column of nz x perPoint values starts a new line, six a line.
inline void AppendCubeValues(std::string& out, int nx, int ny, int nz, int perPoint, double scale, const char* eol) {
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            int n = 0;
            for (int k = 0; k < nz; ++k)
                for (int l = 0; l < perPoint; ++l) {
                    out += FortranE("%13.5E", CubeFixtureValue(i, j, k, l, scale));
                    if (++n % 6 == 0) out += eol;
                }
            if (n % 6 != 0) out += eol;
        }
}

// A group of the titled layout (five-column counts), density or potential.
inline std::string TitledCubeGroup(const char* title, int nx, int ny, int nz, const std::vector<CubeAtom>& atoms,
                                   double scale = 1, const char* eol = "\n") {
    std::string g = std::string(" $CUBE") + eol + " " + title + eol + " GRID OF VALUES" + eol;
    g += Format("%5d%12.6f%12.6f%12.6f", static_cast<int>(atoms.size()), -2.0, -2.5, -3.0) + eol;
    g += Format("%5d%12.6f%12.6f%12.6f", nx, 0.2, 0.0, 0.0) + eol;
    g += Format("%5d%12.6f%12.6f%12.6f", ny, 0.0, 0.25, 0.0) + eol;
    g += Format("%5d%12.6f%12.6f%12.6f", nz, 0.0, 0.0, 0.3) + eol;
    for (const CubeAtom& a : atoms) g += Format("%5d%12.6f%12.6f%12.6f%12.6f", a.Z, 1.0 * a.Z, a.X, a.Y, a.Z3) + eol;
    AppendCubeValues(g, nx, ny, nz, 1, scale, eol);
    g += std::string(" $END") + eol;
    return g;
}

// A group of orbitals (four-column counts), its list twelve numbers a line after a prefix of
// twelve characters.
inline std::string OrbitalCubeGroup(const std::vector<int>& list, int nx, int ny, int nz,
                                    const std::vector<CubeAtom>& atoms, const char* eol = "\n") {
    std::string g = std::string(" $CUBE") + eol + " MOLECULAR ORBITALS ON A GRID" + eol + " Orbitals # ";
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0 && i % 12 == 0) g += std::string(eol) + std::string(12, ' ');
        g += Format("%5d", list[i]);
    }
    g += eol;
    g += Format("%4d%13.6f%13.6f%13.6f", static_cast<int>(atoms.size()), -2.0, -2.5, -3.0) + eol;
    g += Format("%4d%11.6f%11.6f%11.6f", nx, 0.2, 0.0, 0.0) + eol;
    g += Format("%4d%11.6f%11.6f%11.6f", ny, 0.0, 0.25, 0.0) + eol;
    g += Format("%4d%11.6f%11.6f%11.6f", nz, 0.0, 0.0, 0.3) + eol;
    for (const CubeAtom& a : atoms) g += Format("%4d%10.6f%13.6f%13.6f%13.6f", a.Z, 1.0 * a.Z, a.X, a.Y, a.Z3) + eol;
    AppendCubeValues(g, nx, ny, nz, static_cast<int>(list.size()), 1, eol);
    g += std::string(" $END") + eol;
    return g;
}

// Water in bohr.
inline std::vector<CubeAtom> CubeWater() { return {{8, 0, 0, 0.22}, {1, 0, 1.43, -0.89}, {1, 0, -1.43, -0.89}}; }

// The $DATA group of a water punch file, STO-3G, the atoms in Angstrom.
inline std::string PunchWaterData() {
    return " $DATA\nwater\nC1       0\nO           8.0      0.0000000000      0.0000000000      0.1164000000\n"
           "   STO     3\n\nH           1.0      0.0000000000      0.7568000000     -0.4710000000\n   STO     3\n\n"
           "H           1.0      0.0000000000     -0.7568000000     -0.4710000000\n   STO     3\n\n $END\n";
}

// A Gaussian cube file: "%5d%12.6f..." header and atom lines, the orbital index lines ten
// "%5d" fields a line, the values "%13.5E" six a line, every (x, y) column on lines of its own.
struct GaussianCubeContent {
    std::vector<int> Orbitals = {5};  // empty: a density cube (no index line)
    int nx = 2, ny = 3, nz = 7;
    std::vector<CubeAtom> Atoms = CubeWater();
    double Origin[3] = {-2.0, -2.5, -3.0};
    double Step[3] = {0.2, 0.25, 0.3};
    bool FifthField = false;      // line 3 carries a fifth field (46 characters)
    bool NegativePoints = false;  // point counts written negative
    double Scale = 1;             // of the fixture values
    const char* Eol = "\n";
};

inline std::string GaussianCube(const GaussianCubeContent& s) {
    const char* eol = s.Eol;
    const bool orbitals = !s.Orbitals.empty();
    const int n = static_cast<int>(s.Atoms.size());
    std::string c = std::string(" Gaussian cube of the tests") + eol + " MO coefficients" + eol;
    c += Format("%5d%12.6f%12.6f%12.6f", orbitals ? -n : n, s.Origin[0], s.Origin[1], s.Origin[2]);
    if (s.FifthField) c += Format("%5d", 1);
    c += eol;
    const int points[3] = {s.nx, s.ny, s.nz};
    for (int a = 0; a < 3; ++a) {
        double v[3] = {0, 0, 0};
        v[a] = s.Step[a];
        c += Format("%5d%12.6f%12.6f%12.6f", s.NegativePoints ? -points[a] : points[a], v[0], v[1], v[2]) + eol;
    }
    for (const CubeAtom& a : s.Atoms) c += Format("%5d%12.6f%12.6f%12.6f%12.6f", a.Z, 1.0 * a.Z, a.X, a.Y, a.Z3) + eol;
    if (orbitals) {
        std::vector<int> fields = {static_cast<int>(s.Orbitals.size())};
        fields.insert(fields.end(), s.Orbitals.begin(), s.Orbitals.end());
        for (size_t f = 0; f < fields.size(); ++f) {
            c += Format("%5d", fields[f]);
            if (f % 10 == 9 || f + 1 == fields.size()) c += eol;
        }
    }
    AppendCubeValues(c, s.nx, s.ny, s.nz, orbitals ? static_cast<int>(s.Orbitals.size()) : 1, s.Scale, eol);
    return c;
}

// Water as psi4 placed it, bohr.
inline std::vector<CubeAtom> Psi4Water() { return {{8, 0, 0, 0.222591}, {1, 0, 1.427599, -0.890365}, {1, 0, -1.427599, -0.890365}}; }

// A plain cube of a field: header and atoms in the Gaussian columns, "%13.5E" six a line.
struct PlainCube {
    std::string Title = " Electrostatic Potential of point charges";
    std::string Comment = " comment";  // line 2
    int n[3] = {12, 13, 14};
    double Origin[3] = {-4.1, -4.3, -4.2};
    double Step[3] = {0.7, 0.7, 0.7};
    std::vector<CubeAtom> Atoms = Psi4Water();
};

inline std::string WritePlainCube(const PlainCube& c, const std::function<double(double, double, double)>& f) {
    std::string s = c.Title + "\n" + c.Comment + "\n";
    s += Format("%5d%12.6f%12.6f%12.6f", static_cast<int>(c.Atoms.size()), c.Origin[0], c.Origin[1], c.Origin[2]) + "\n";
    for (int a = 0; a < 3; ++a) {
        double v[3] = {0, 0, 0};
        v[a] = c.Step[a];
        s += Format("%5d%12.6f%12.6f%12.6f", c.n[a], v[0], v[1], v[2]) + "\n";
    }
    for (const CubeAtom& a : c.Atoms) s += Format("%5d%12.6f%12.6f%12.6f%12.6f", a.Z, 1.0 * a.Z, a.X, a.Y, a.Z3) + "\n";
    for (int i = 0; i < c.n[0]; ++i)
        for (int j = 0; j < c.n[1]; ++j) {
            int k = 0;
            for (; k < c.n[2]; ++k) {
                s += FortranE("%13.5E", f(c.Origin[0] + i * c.Step[0], c.Origin[1] + j * c.Step[1],
                                                c.Origin[2] + k * c.Step[2]));
                if (k % 6 == 5) s += "\n";
            }
            if (k % 6 != 0) s += "\n";
        }
    return s;
}

// The potential of charges -0.8 on O and +0.4 on each H (atomic units).
inline double PointCharges(double x, double y, double z) {
    double v = 0;
    const double q[3] = {-0.8, 0.4, 0.4};
    const std::vector<CubeAtom> atoms = Psi4Water();
    for (size_t a = 0; a < 3; ++a)
        v += q[a] / std::sqrt((x - atoms[a].X) * (x - atoms[a].X) + (y - atoms[a].Y) * (y - atoms[a].Y) +
                              (z - atoms[a].Z3) * (z - atoms[a].Z3));
    return v;
}

}  // namespace vexel::test
