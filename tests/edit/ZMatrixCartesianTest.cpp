/*
 * Checks the round trip from Cartesian points to a Z-matrix and back. Most cases start from the
 * six points of Tetra, turn them into a text grid through GridOf, overwrite some cells, and hand
 * the grid to GenerateCartesianCoord, whose result carries Ok, Error and three coordinate arrays.
 * Rebuilt atoms sit in another frame than the input, so shapes are compared by pair distances and
 * by the sign of Volume. Other cases cover refusals that name a row, references replaced through
 * RecomputeZMatrix, and the column layout of the text output.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "edit/EditGeometry.h"
#include "edit/ZMatrixCartesian.h"
#include "model/MdlMolReader.h"
#include "platform/Text.h"
#include "tests/support/ModelWorld.h"
#include "tests/support/TestData.h"

namespace vexel::test {
namespace {

struct Points {
    std::vector<double> x, y, z;
    void Add(double a, double b, double c) {
        x.push_back(a);
        y.push_back(b);
        z.push_back(c);
    }
    // The index counts from 0, while the cells of a Z-matrix number the atoms from 1.
    Vec3 P(size_t i) const { return {x[i], y[i], z[i]}; }
};

// The values pass through cell text with five decimals, so a shape rebuilt from this grid matches
// its points only to about 1e-5; the comparisons below allow 2e-5.
ZMatrixGrid GridOf(const Points& p) {
    ZMatrixTable t;
    MakeZMatrix(p.x, p.y, p.z, t);
    return GridFromTable(t);
}

double Dist(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& z, size_t a,
            size_t b) {
    return std::sqrt((x[a] - x[b]) * (x[a] - x[b]) + (y[a] - y[b]) * (y[a] - y[b]) + (z[a] - z[b]) * (z[a] - z[b]));
}

// The signed volume of four atoms: a mirror image flips its sign.
double Volume(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) { return Dot(b - a, Cross(c - a, d - a)); }

// Atoms 4 and 6 lie on one side of the plane of atoms 1 to 3 (volumes of about 1.19 and 2.24) and
// atom 5 just on the other (about -0.08), so both signs of Volume occur and none is zero.
Points Tetra() {
    Points p;
    p.Add(0.1, 0.2, 0.3);
    p.Add(1.2, 0.1, -0.2);
    p.Add(1.5, 1.3, 0.4);
    p.Add(0.4, 1.1, 1.6);
    p.Add(-0.8, 0.7, 0.9);
    p.Add(2.1, -0.9, 0.5);
    return p;
}

TEST(ZMatrixCartesian, MadeAndRebuiltGivesTheSameShapeInTheStandardOrientation) {
    const Points p = Tetra();
    const ZMatrixCartesian c = GenerateCartesianCoord(GridOf(p));
    ASSERT_TRUE(c.Ok) << c.Error;
    // Atom 2 goes on the positive z axis and atom 3 into the plane x = 0 with positive y. The
    // zeros are compared exactly, so rounding noise in them would fail.
    EXPECT_EQ(c.X[0], 0);
    EXPECT_EQ(c.Z[0], 0);
    EXPECT_EQ(c.X[1], 0);
    EXPECT_EQ(c.Y[1], 0);
    EXPECT_GT(c.Z[1], 0);
    EXPECT_EQ(c.X[2], 0);
    EXPECT_GT(c.Y[2], 0);
    // Distances do not depend on the frame, so the 15 pairs fix the shape without aligning the two
    // sets. A mirror image would pass here; the volumes below catch it.
    for (size_t a = 0; a < 6; ++a)
        for (size_t b = a + 1; b < 6; ++b)
            EXPECT_NEAR(Dist(c.X, c.Y, c.Z, a, b), Dist(p.x, p.y, p.z, a, b), 2e-5) << a << "-" << b;
    const Points q{c.X, c.Y, c.Z};
    for (size_t d = 3; d < 6; ++d)
        EXPECT_GT(Volume(p.P(0), p.P(1), p.P(2), p.P(d)) * Volume(q.P(0), q.P(1), q.P(2), q.P(d)), 0)
            << "mirror image at atom " << d + 1;
}

TEST(ZMatrixCartesian, RowThreeGoesAboveOrBelowByTheSideOfK) {
    struct Case {
        std::string J, K, Angle;
        double Z;
    };
    const double r = 1.0, r2 = 2.0;
    // Atom 2 stands at z = 2 and atom 3 has a bond of 1. With J = 2 the angle is measured from the
    // direction back to atom 1: 120 gives z = 2 + 0.5 = 2.5 and 60 gives 1.5. With J = 1 it is
    // measured from the positive z axis, so 60 gives 0.5.
    const Case cases[] = {
        {"2", "1", "120", r2 + r * 0.5},                       // above atom 2
        {"1", "2", "60", r * 0.5},                              // positive z
        {"2", "1", "60", r2 - r * 0.5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.J + "," + k.K + "," + k.Angle);
        ZMatrixGrid g = EmptyZMatrixGrid(3);
        g[1] = {"    1", "2.0", " ", " ", " ", " "};
        g[2] = {k.J, "1.0", k.K, k.Angle, " ", " "};
        const ZMatrixCartesian c = GenerateCartesianCoord(g);
        ASSERT_TRUE(c.Ok) << c.Error;
        EXPECT_NEAR(c.Z[2], k.Z, 1e-12);
        // The bond length is 1, so y is just the sine of the angle, whichever atom is J.
        EXPECT_NEAR(c.Y[2], std::sin(StrToFloat(k.Angle) * 3.141592653589793 / 180), 1e-12);
    }
}

TEST(ZMatrixCartesian, DihedralOfPlusAndMinus180GiveOnePlace) {
    ZMatrixGrid g = GridOf(Tetra());
    g[3].Dihedral = "180";
    const ZMatrixCartesian a = GenerateCartesianCoord(g);
    g[3].Dihedral = "-180";
    const ZMatrixCartesian b = GenerateCartesianCoord(g);
    ASSERT_TRUE(a.Ok && b.Ok);
    // The sines of the two angles differ by a rounding error near 1e-16, hence a tolerance and not
    // equality.
    EXPECT_NEAR(a.X[3], b.X[3], 1e-12);
    EXPECT_NEAR(a.Y[3], b.Y[3], 1e-12);
    EXPECT_NEAR(a.Z[3], b.Z[3], 1e-12);
}

TEST(ZMatrixCartesian, LinearChainGetsARowOnOneLineAndIsRefusedByName) {
    // H-C#C-H along x: MakeZMatrix gives row 4 the references 3, 2, 1, all on one line.
    Points p;
    // The angle 3-2-1 is 180 degrees, so the references of row 4 define no plane from which a
    // dihedral could be measured.
    p.Add(-1.66, 0, 0);
    p.Add(-0.60, 0, 0);
    p.Add(0.60, 0, 0);
    p.Add(1.66, 0, 0);
    const ZMatrixCartesian c = GenerateCartesianCoord(GridOf(p));
    EXPECT_FALSE(c.Ok);
    // Rows 1 to 3 could be placed, but a refusal hands out no partial coordinates.
    EXPECT_TRUE(c.X.empty());
    EXPECT_EQ(c.Error.rfind("Z-matrix row 4: its reference atoms", 0), 0u) << c.Error;
}

TEST(ZMatrixCartesian, BadCellsAreRefusedByRow) {
    struct Case {
        std::string Name;
        int Row;
        ZMatrixGridRow Cells;
        std::string Error;
    };
    // Cells run J, bond, K, angle, L, dihedral. In the last case the references 2, 3 and 1 are
    // distinct and earlier, so they pass the numbering rules; row 4 fails because atoms 2 and 3
    // share one place. The zero bond in row 3 raises no error of its own.
    const Case cases[] = {
        {"not a number", 5, {"    1", "abc", "    2", "100", "    3", "10"}, "Z-matrix row 5: the bond length \"abc\""},
        {"later atom", 5, {"    6", "1.0", "    2", "100", "    3", "10"}, "Z-matrix row 5: the atom J \"6\""},
        {"itself", 4, {"    4", "1.0", "    2", "100", "    3", "10"}, "Z-matrix row 4: the atom J \"4\""},
        {"twice", 6, {"    1", "1.0", "    2", "100", "    1", "10"}, "Z-matrix row 6: the atoms J, K and L"},
        {"coincide", 4, {"    2", "1.0", "    3", "100", "    1", "10"}, "Z-matrix row 4: two of its reference"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        ZMatrixGrid g = GridOf(Tetra());
        if (k.Name == "coincide") g[2].Bond = "0";  // atom 3 on atom 2
        g[static_cast<size_t>(k.Row - 1)] = k.Cells;
        const ZMatrixCartesian c = GenerateCartesianCoord(g);
        EXPECT_FALSE(c.Ok);
        // Searching backwards from position 0 tests for a prefix, so the rest of the message is
        // left open.
        EXPECT_EQ(c.Error.rfind(k.Error, 0), 0u) << c.Error;
    }
}

TEST(ZMatrixCartesian, ReferenceRulesNameTheFirstBadRow) {
    ZMatrixGrid g = GridOf(Tetra());
    EXPECT_EQ(FirstInvalidReferenceRow(g), 0);
    // Row is the 0-based index into the grid, while Bad is the 1-based number returned; 0 means
    // that no row is bad.
    struct Case {
        std::string Name;
        size_t Row;
        std::string J, K, L;
        int Bad;
    };
    const Case cases[] = {
        {"row 2 names 2", 1, "2", " ", " ", 2},   {"row 3 J = K", 2, "1", "1", " ", 3},
        {"row 3 names 3", 2, "3", "1", " ", 3},   {"row 4 names 4", 3, "4", "1", "2", 4},
        {"row 5 repeats", 4, "1", "2", "1", 5},   {"row 6 later", 5, "1", "7", "2", 6},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        ZMatrixGrid h = g;
        h[k.Row].J = k.J, h[k.Row].K = k.K, h[k.Row].L = k.L;
        if (k.Row == 1) h[1].K = " ";
        EXPECT_EQ(FirstInvalidReferenceRow(h), k.Bad);
        // Two bad rows: the first is reported.
        h[5].J = "9";
        EXPECT_EQ(FirstInvalidReferenceRow(h), k.Bad);
    }
    ZMatrixGrid h = g;
    // Text that is no number leaves as an exception, not as a row number, so callers have to
    // handle both.
    h[4].K = "x";
    EXPECT_THROW(FirstInvalidReferenceRow(h), EConvertError);
}

TEST(ZMatrixCartesian, RedefiningWithTheChosenReferencesGivesTheSameValues) {
    const Points p = Tetra();
    const ZMatrixGrid g = GridOf(p);
    ZMatrixTable t;
    // The grid supplies the references and the points supply the values, so with the references
    // MakeZMatrix chose the text must repeat exactly.
    RecomputeZMatrix(p.x, p.y, p.z, g, t);
    EXPECT_EQ(GridFromTable(t), g);
    // New references measure the model anew; a value typed and not applied is replaced.
    ZMatrixGrid h = g;
    h[4] = {"1", "9.99999", "2", "1", "3", "1"};
    RecomputeZMatrix(p.x, p.y, p.z, h, t);
    const ZMatrixGrid r = GridFromTable(t);
    // The reference was typed as a bare digit and comes back right-aligned in five columns.
    EXPECT_EQ(r[4].J, "    1");
    EXPECT_NEAR(StrToFloat(Trim(r[4].Bond)), Dist(p.x, p.y, p.z, 4, 0), 1e-5);
    EXPECT_EQ(r[3], g[3]);
}

TEST(ZMatrixCartesian, TextAndCartesianLinesKeepTheirColumns) {
    ZMatrixGrid g = GridOf(Tetra());
    const TStringList text = ZMatrixTextLines(g);
    // Row 1 refers to nothing, yet its line is padded: five columns for the number, then six
    // blanks.
    EXPECT_EQ(text[0], "    1      ");
    EXPECT_EQ(text[1].substr(0, 10), "    2    1");
    ZMatrixCartesian c;
    c.X = {1.5};
    c.Y = {-2};
    c.Z = {0};
    // The symbol takes 3 columns and each coordinate 17, with ten decimals.
    EXPECT_EQ(CartesianLines({"C"}, c)[0], "C       1.5000000000    -2.0000000000     0.0000000000");
}

TEST(ZMatrixCartesian, Small01RebuiltFromItsOwnTableKeepsEveryDistanceAndHandedness) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "structures/small01.mol");
    ModelWorld w;
    w.mol.CurrentFileName = path;
    ModelContext ctx = w.Context();
    LoadMDLMol(ctx);
    ASSERT_EQ(w.mol.MaxAtmNum, 36);
    ZMatrixTable t;
    MakeZMatrix(w.mol, t);
    const ZMatrixCartesian c = GenerateCartesianCoord(GridFromTable(t));
    ASSERT_TRUE(c.Ok) << c.Error;
    const auto& x = w.mol.AtomX;
    const auto& y = w.mol.AtomY;
    const auto& z = w.mol.AtomZ;
    double worst = 0;
    for (size_t a = 0; a < 36; ++a)
        for (size_t b = a + 1; b < 36; ++b)
            worst = std::max(worst, std::fabs(Dist(c.X, c.Y, c.Z, a, b) - Dist(x, y, z, a, b)));
    EXPECT_LT(worst, 2e-5);
    const Points p{x, y, z}, q{c.X, c.Y, c.Z};
    for (size_t d = 3; d < 36; ++d) {
        const double v = Volume(p.P(0), p.P(1), p.P(2), p.P(d));
        // An atom almost in the plane of the first three has a volume near 0, where the rounding
        // of the cells could flip the sign, so such atoms are left out of the handedness check.
        if (std::fabs(v) > 0.1) {
            EXPECT_GT(v * Volume(q.P(0), q.P(1), q.P(2), q.P(d)), 0) << d + 1;
        }
    }
}

}  // namespace
}  // namespace vexel::test
