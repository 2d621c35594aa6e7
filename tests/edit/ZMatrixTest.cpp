/*
 * Tests how MakeZMatrix chooses reference atoms and writes bonds, angles and dihedrals. Point sets
 * go through Make, and the tests read the table it returns, whose cells are text: atom numbers in
 * five columns and values with five decimals. Small sets settle ties, collinear and coincident
 * atoms and the sign of a dihedral; a set of about 3000 points compares the chosen references with
 * those of Nearest, a plain scan.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "edit/ZMatrix.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel::test {
namespace {

struct ZMatrixPoints {
    std::vector<double> x, y, z;
    void Add(double a, double b, double c) {
        x.push_back(a);
        y.push_back(b);
        z.push_back(c);
    }
};

ZMatrixTable Make(const ZMatrixPoints& p) {
    ZMatrixTable t;
    MakeZMatrix(p.x, p.y, p.z, t);
    return t;
}

std::string Format5(int atom) { return Format("%5d", atom); }

double Num(const std::string& s) { return StrToFloat(Trim(s)); }

TEST(ZMatrix, ThreeAtomsFillRowsTwoAndThreeAndRowThreeBondsToAtomTwo) {
    ZMatrixPoints p;
    p.Add(0, 0, 0);
    p.Add(2, 0, 0);
    p.Add(0.5, 0, 0);  // nearer to atom 1, still bonded to atom 2
    const ZMatrixTable t = Make(p);
    EXPECT_EQ(t.ZMatBond[0], "");
    EXPECT_EQ(t.ZMatBond[1], "   2.00000");
    // From x = 2 to x = 0.5 is 1.5; a bond to atom 1 would show 0.5.
    EXPECT_EQ(t.ZMatBond[2], "   1.50000");
    EXPECT_EQ(t.ZMatConnect[1][0], "    1");
    EXPECT_EQ(t.ZMatConnect[2][0], "    2");
    EXPECT_EQ(t.ZMatConnect[2][1], "    1");
    EXPECT_EQ(t.ZMatAngle[2], "     0.00000");  // collinear on the same side: 0, not NaN
    for (const auto& d : t.ZMatDihedral) EXPECT_EQ(d, "");
}

TEST(ZMatrix, TiesGoToTheHigherNumberAndCollinearAnglesStayInRange) {
    ZMatrixPoints p;
    p.Add(-1, 0, 0);
    p.Add(1, 0, 0);
    p.Add(0, 3, 0);
    p.Add(0, 0, 0);  // atoms 1 and 2 equally near: 2
    p.Add(3, 0, 0);  // nearest 2, then 4 nearest to 2: the angle at 2 is 180
    const ZMatrixTable t = Make(p);
    EXPECT_EQ(t.ZMatConnect[3][0], "    2");
    // K is the atom nearest to J, not to the row's own atom: from atom 2, atom 1 is 2 away and
    // atom 3 about 3.16.
    EXPECT_EQ(t.ZMatConnect[3][1], "    1");
    EXPECT_EQ(t.ZMatConnect[4][0], "    2");
    EXPECT_EQ(t.ZMatConnect[4][1], "    4");
    // The cosine here is -1, and a rounding step beyond it would have no arc cosine, so the cell
    // also shows that the range is kept.
    EXPECT_EQ(t.ZMatAngle[4], "   180.00000");
}

TEST(ZMatrix, MirrorImagesHaveOppositeDihedralsAndAPlaneIsNegative) {
    // Atoms 1 to 3 lie in the plane z = 0, so zSign mirrors atom 4 through it, and 0 makes the
    // whole chain flat.
    auto chain = [](double zSign) {
        ZMatrixPoints p;
        p.Add(0, 0, 0);
        p.Add(1.5, 0, 0);
        p.Add(2.0, 1.4, 0);
        p.Add(3.4, 1.6, 0.9 * zSign);
        return p;
    };
    const ZMatrixTable up = Make(chain(1)), down = Make(chain(-1)), flat = Make(chain(0));
    EXPECT_EQ(up.ZMatConnect[3][0], "    3");
    EXPECT_EQ(up.ZMatConnect[3][1], "    2");
    EXPECT_EQ(up.ZMatConnect[3][2], "    1");
    const double a = Num(up.ZMatDihedral[3]), b = Num(down.ZMatDihedral[3]);
    // Two dihedrals near 0 would make the comparison of opposite signs meaningless.
    EXPECT_GT(std::abs(a), 1);
    EXPECT_DOUBLE_EQ(a, -b);
    EXPECT_EQ(Num(flat.ZMatDihedral[3]), -180.0);  // T exactly 0: the negative sign
}

TEST(ZMatrix, CoincidentAtomsStayFinite) {
    ZMatrixPoints p;
    // With every distance 0, the plain angle and dihedral formulas would divide by zero; the cells
    // must still parse as finite numbers.
    for (int i = 0; i < 5; ++i) p.Add(1, 1, 1);
    const ZMatrixTable t = Make(p);
    for (size_t r = 1; r < 5; ++r) {
        EXPECT_TRUE(std::isfinite(Num(t.ZMatBond[r])));
        // Row 2 has only a bond, an angle starts at row 3 and a dihedral at row 4; the cells
        // before that are empty and would not parse.
        if (r >= 2) {
            EXPECT_TRUE(std::isfinite(Num(t.ZMatAngle[r]))) << t.ZMatAngle[r];
        }
        if (r >= 3) {
            EXPECT_TRUE(std::isfinite(Num(t.ZMatDihedral[r]))) << t.ZMatDihedral[r];
        }
    }
}

// The searches as described: from the highest number down, a strictly nearer atom replaces.
int Nearest(const ZMatrixPoints& p, size_t r, size_t of, int ex1, int ex2) {
    int best = -1;
    double bestD = 0;
    for (int i = static_cast<int>(r) - 1; i >= 0; --i) {
        // Passing -1 excludes nothing, because i stops at 0.
        if (i == ex1 || i == ex2) continue;
        const size_t u = static_cast<size_t>(i);
        const double d = std::sqrt((p.x[u] - p.x[of]) * (p.x[u] - p.x[of]) + (p.y[u] - p.y[of]) * (p.y[u] - p.y[of]) +
                                   (p.z[u] - p.z[of]) * (p.z[u] - p.z[of]));
        if (best < 0 || d < bestD) {
            best = i;
            bestD = d;
        }
    }
    // The result is -1 only if no candidate is left. From row 4 on there are at least three
    // earlier atoms, enough for J, K and L.
    return best;
}

TEST(ZMatrix, TheGridChoosesTheAtomsTheFullScanChooses) {
    // A chain that wanders through a box, with lattice points that tie, and a far outlier.
    ZMatrixPoints p;
    // The fixed seed repeats the same points, so a failing row can be reproduced.
    std::mt19937 random(3);
    std::uniform_int_distribution<int> lattice(0, 30);
    std::uniform_real_distribution<double> step(-1.6, 1.6);
    double cx = 0, cy = 0, cz = 0;
    for (int i = 0; i < 3000; ++i) {
        if (i % 3 == 0) {
            p.Add(lattice(random), lattice(random), lattice(random));
        } else {
            cx += step(random), cy += step(random), cz += step(random);
            p.Add(cx, cy, cz);
        }
    }
    // The outlier stretches the extent of the set far beyond the crowded part, and the point after
    // it returns there.
    p.Add(500, -400, 300);
    p.Add(0, 0, 0);
    const ZMatrixTable t = Make(p);
    // Starts at row 4, because row 3 is bonded to atom 2 even when atom 1 is nearer.
    for (size_t r = 3; r < p.x.size(); ++r) {
        // J is nearest to the row's atom, K to J and L to K, leaving out atoms already taken. The
        // limit stays r in all three searches, so a reference cannot point to a later atom even if
        // one lies closer to J or K.
        const int j = Nearest(p, r, r, -1, -1);
        const int k = Nearest(p, r, static_cast<size_t>(j), j, -1);
        const int l = Nearest(p, r, static_cast<size_t>(k), j, k);
        ASSERT_EQ(t.ZMatConnect[r][0], Format5(j + 1)) << "row " << r + 1;
        ASSERT_EQ(t.ZMatConnect[r][1], Format5(k + 1)) << "row " << r + 1;
        ASSERT_EQ(t.ZMatConnect[r][2], Format5(l + 1)) << "row " << r + 1;
    }
}

}  // namespace
}  // namespace vexel::test
