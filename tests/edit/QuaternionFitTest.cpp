#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "edit/QuaternionFit.h"
#include "model/SecondMolecule.h"
#include "platform/Text.h"
#include "tests/edit/GeometryWorld.h"

namespace vexel::test {
namespace {

std::vector<std::string> Glycine(int first = 1, double dx = 0) {
    return {Hetatm(first, " N", "GLY", 'A', 1, -1.195 + dx, 0.237, 0.012),
            Hetatm(first + 1, " C", "GLY", 'A', 1, 0.126 + dx, -0.394, 0.051),
            Hetatm(first + 2, " C", "GLY", 'A', 1, 1.248 + dx, 0.625, -0.118),
            Hetatm(first + 3, " O", "GLY", 'A', 1, 1.055 + dx, 1.826, -0.259),
            Hetatm(first + 4, " O", "GLY", 'A', 1, 2.478 + dx, 0.082, -0.103),
            Hetatm(first + 5, " H", "GLY", 'A', 1, 0.236 + dx, -1.132, -0.757),
            Hetatm(first + 6, " H", "GLY", 'A', 1, 0.217 + dx, -0.947, 0.996),
            Conect({first, first + 1}), Conect({first + 1, first, first + 2, first + 5, first + 6}),
            Conect({first + 2, first + 1, first + 3, first + 4}), Conect({first + 3, first + 2}),
            Conect({first + 4, first + 2}), Conect({first + 5, first + 1}), Conect({first + 6, first + 1})};
}

// Four atoms on the x and y axes, centred on the origin; turned by 90 degrees about z when asked.
std::vector<std::string> AxisAtoms(bool turned) {
    const double at[4][2] = {{1, 0}, {-1, 0}, {0, 2}, {0, -2}};
    std::vector<std::string> lines;
    for (int i = 0; i < 4; ++i) {
        const double x = turned ? -at[i][1] : at[i][0], y = turned ? at[i][0] : at[i][1];
        lines.push_back(Hetatm(i + 1, " C", "LIG", 'A', 1, x, y, 0));
    }
    return lines;
}

// The sixteen lines of a 4 x 4 matrix given row by row, as the fit logs it.
std::vector<std::string> MatrixLines(const double (&m)[4][4]) {
    std::vector<std::string> out;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) out.push_back("PP[" + IntToStr(i) + "," + IntToStr(j) + "] : " + FloatToStr(m[i][j]));
    return out;
}

class QuaternionFit : public InOwnFolder {
protected:
    GeometryWorld w;
    void Append(const std::vector<std::string>& lines) {
        w.prompts.AnswerOpen(WriteTempFile("second.pdb", Lines(lines)));
        ModelContext ctx = w.Context();
        Load2ndPDB(ctx, kLoadAnotherPdbTitle);
    }
    // The second molecule an exact copy of the first, turned by (a, b, c) radians about x, y, z
    // and shifted.
    void MoveSecondAsRigidCopy(double a, double b, double c, Xyz shift) {
        const size_t n1 = static_cast<size_t>(w.mol.FirstMaxAtmNum);
        for (size_t i = 0; i < n1; ++i) {
            double x = w.mol.AtomX[i], y = w.mol.AtomY[i], z = w.mol.AtomZ[i];
            double t = y * std::cos(a) - z * std::sin(a);
            z = y * std::sin(a) + z * std::cos(a);
            y = t;
            t = x * std::cos(b) + z * std::sin(b);
            z = -x * std::sin(b) + z * std::cos(b);
            x = t;
            t = x * std::cos(c) - y * std::sin(c);
            y = x * std::sin(c) + y * std::cos(c);
            x = t;
            w.mol.AtomX[n1 + i] = x + shift.x;
            w.mol.AtomY[n1 + i] = y + shift.y;
            w.mol.AtomZ[n1 + i] = z + shift.z;
        }
    }
    // The Worksheet lines written since `from`.
    std::vector<std::string> LinesSince(size_t from) const {
        return {w.log.Entries().begin() + static_cast<std::ptrdiff_t>(from), w.log.Entries().end()};
    }
    double LastRmsd() const {
        for (auto it = w.log.Entries().rbegin(); it != w.log.Entries().rend(); ++it)
            if (it->rfind("### RMSD : ", 0) == 0) return std::stod(it->substr(11));
        return -1;
    }
};

TEST_F(QuaternionFit, TurnedAndShiftedCopyIsLaidOntoTheFirstMolecule) {
    w.Load(Glycine(), "first.pdb");
    Append(Glycine(1, 8));
    ASSERT_EQ(w.mol.MaxAtmNum, 14);
    ASSERT_EQ(w.mol.FirstMaxAtmNum, 7);
    EXPECT_TRUE(w.menu.LeastSquaresFit1.Enabled);
    EXPECT_TRUE(w.menu.CalculateRMSD1.Enabled);
    struct Case {
        double a, b, c;
        Xyz shift;
    };
    for (const Case& c : {Case{0.3, -1.1, 2.5, {5, -3, 7}}, Case{3.0, 0.2, -0.4, {-20, 1, 0.5}}, Case{0, 0, 0, {0, 0, 0}}}) {
        SCOPED_TRACE(c.a);
        MoveSecondAsRigidCopy(c.a, c.b, c.c, c.shift);
        GeometryContext ctx = w.Geo();
        LeastSquaresFit1Click(ctx);
        EXPECT_LT(w.geometry.fit.RMSD, 1e-3);
        for (size_t i = 0; i < 7; ++i) EXPECT_LT(Distance(AtomAt(w.mol, i), AtomAt(w.mol, 7 + i)), 1e-3) << i;
        EXPECT_NEAR(LastRmsd(), w.geometry.fit.RMSD, 1e-12);
        // "Calculate RMSD" right after gives the same value.
        CalculateRMSD1Click(ctx);
        EXPECT_NEAR(LastRmsd(), w.geometry.fit.RMSD, 1e-12);
    }
    // The first molecule never moves.
    EXPECT_NEAR(w.mol.AtomX[0], -1.195, 1e-9);
}

TEST_F(QuaternionFit, PairingIsByPositionInTheList) {
    w.Load(Glycine(), "first.pdb");
    Append(Glycine(1, 8));
    // The second molecule's two oxygens swapped: the pairs no longer match.
    std::swap(w.mol.AtomX[10], w.mol.AtomX[11]);
    std::swap(w.mol.AtomY[10], w.mol.AtomY[11]);
    std::swap(w.mol.AtomZ[10], w.mol.AtomZ[11]);
    GeometryContext ctx = w.Geo();
    LeastSquaresFit1Click(ctx);
    EXPECT_GT(w.geometry.fit.RMSD, 0.1);
}

TEST_F(QuaternionFit, NothingHappensWithoutTwoMoleculesOfOneSize) {
    struct Case {
        const char* Name;
        bool Second;
        int SecondSize;
    };
    for (const Case& c : {Case{"one molecule", false, 0}, Case{"a smaller second molecule", true, 3}}) {
        SCOPED_TRACE(c.Name);
        GeometryWorld v;
        v.Load(Glycine(), "first.pdb");
        if (c.Second) {
            std::vector<std::string> lines = Glycine(1, 8);
            lines.resize(static_cast<size_t>(c.SecondSize));
            v.prompts.AnswerOpen(WriteTempFile("small.pdb", Lines(lines)));
            ModelContext m = v.Context();
            Load2ndPDB(m, kLoadAnotherPdbTitle);
            ASSERT_EQ(v.mol.MaxAtmNum, 7 + c.SecondSize);
        }
        EXPECT_FALSE(v.menu.LeastSquaresFit1.Enabled);
        EXPECT_FALSE(v.menu.CalculateRMSD1.Enabled);
        const std::vector<double> x = v.mol.AtomX;
        const size_t lines = v.log.Entries().size();
        GeometryContext ctx = v.Geo();
        LeastSquaresFit1Click(ctx);
        CalculateRMSD1Click(ctx);
        EXPECT_EQ(v.mol.AtomX, x);
        EXPECT_EQ(v.log.Entries().size(), lines);
    }
}

// Two molecules already superposed, on the axes: the matrix is diagonal from the start, no
// rotation is made, the eigenvector is the first unit vector and the rotation the identity.
TEST_F(QuaternionFit, SuperposedMoleculesNeedNoRotationAndTheWorksheetShowsEveryStep) {
    w.Load(AxisAtoms(false), "first.pdb");
    Append(AxisAtoms(false));
    ASSERT_EQ(w.mol.FirstMaxAtmNum, 4);
    const std::vector<double> x = w.mol.AtomX, y = w.mol.AtomY;
    const size_t from = w.log.Entries().size();
    GeometryContext ctx = w.Geo();
    LeastSquaresFit1Click(ctx);
    // M = 0 and P = 2 X: the diagonal holds the sums of the squares of P over the four pairs.
    const double pp[4][4] = {{0, 0, 0, 0}, {0, 8, 0, 0}, {0, 0, 2, 0}, {0, 0, 0, 10}};
    std::vector<std::string> expected = {"",
                                         "*** RMS Fit by Quaternion Method ***",
                                         "cow1_x :0",
                                         "cow1_y :0",
                                         "cow1_z :0",
                                         "cow2_x :0",
                                         "cow2_y :0",
                                         "cow2_z :0",
                                         "Symmetric matrix to be diagonalized"};
    const std::vector<std::string> matrix = MatrixLines(pp);
    expected.insert(expected.end(), matrix.begin(), matrix.end());
    expected.push_back("### Diagonalized Symmetric Matrix ###");
    expected.insert(expected.end(), matrix.begin(), matrix.end());
    for (const char* line : {"### Eigenvalues ###", "0", "8", "2", "10", "The smallest eigenvalue :  0",
                             "and its associated eigen vector :", "TTT[0, 0] : 1", "TTT[1, 0] : 0", "TTT[2, 0] : 0",
                             "TTT[3, 0] : 0", "### Rotation Matrix ###", "RR[0,0] : 1", "RR[0,1] : 0", "RR[0,2] : 0",
                             "RR[1,0] : 0", "RR[1,1] : 1", "RR[1,2] : 0", "RR[2,0] : 0", "RR[2,1] : 0", "RR[2,2] : 1",
                             "det(RR) = 1", "The 2nd molecule has been rotated to minimize RMSD.", "### RMSD : 0"})
        expected.push_back(line);
    EXPECT_EQ(LinesSince(from), expected);
    EXPECT_EQ(w.mol.AtomX, x);
    EXPECT_EQ(w.mol.AtomY, y);
    EXPECT_DOUBLE_EQ(w.geometry.fit.RMSD, 0);
}

// The second molecule turned by 90 degrees about z: two off-diagonal elements, 5 at [0, 3] and 3
// at [1, 2], each removed by one rotation, largest first; the eigenvector of eigenvalue 0 turns
// the copy back.
TEST_F(QuaternionFit, EachRotationLogsItsPivotAndTheElementItRemoved) {
    w.Load(AxisAtoms(false), "first.pdb");
    Append(AxisAtoms(true));
    const size_t from = w.log.Entries().size();
    GeometryContext ctx = w.Geo();
    LeastSquaresFit1Click(ctx);
    const std::vector<std::string> lines = LinesSince(from);
    std::vector<std::string> rotations;
    for (const std::string& l : lines)
        if (l.rfind("Eliminating", 0) == 0 || l.rfind("maxi : ", 0) == 0) rotations.push_back(l);
    EXPECT_EQ(rotations, (std::vector<std::string>{"Eliminating off-diagonal element : [0, 3]", "maxi : 5",
                                                   "Eliminating off-diagonal element : [1, 2]", "maxi : 3"}));
    EXPECT_EQ(LogCount(w.log, "The smallest eigenvalue :  0"), 1);
    const double c = std::sqrt(0.5);
    EXPECT_NEAR(w.geometry.fit.TTT[0][0], c, 1e-12);
    EXPECT_NEAR(w.geometry.fit.TTT[3][0], -c, 1e-12);
    const double turn[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(w.geometry.fit.RR[i][j], turn[i][j], 1e-12) << i << j;
    for (size_t i = 0; i < 4; ++i) EXPECT_LT(Distance(AtomAt(w.mol, i), AtomAt(w.mol, 4 + i)), 1e-9) << i;
    EXPECT_LT(w.geometry.fit.RMSD, 1e-9);
}

// Coordinates too large for their squares (no file gives them, but a model may hold them): the
// matrix is no number, so the diagonalisation counts as not converged and nothing moves.
TEST_F(QuaternionFit, MatrixThatIsNoNumberIsNotConvergedAndNothingMoves) {
    struct Case {
        const char* Name;
        bool AllAxes;
    };
    // Along x only the diagonal overflows and the rotations never start; on every axis the
    // off-diagonal elements overflow too and the first rotation leaves no number behind.
    for (const Case& c : {Case{"x", false}, Case{"x, y and z", true}}) {
        SCOPED_TRACE(c.Name);
        GeometryWorld v;
        v.Load(AxisAtoms(false), "first.pdb");
        v.prompts.AnswerOpen(WriteTempFile("second.pdb", Lines(AxisAtoms(true))));
        ModelContext m = v.Context();
        Load2ndPDB(m, kLoadAnotherPdbTitle);
        ASSERT_EQ(v.mol.MaxAtmNum, 8);
        v.mol.AtomX[4] = 1e300;
        if (c.AllAxes) v.mol.AtomY[4] = v.mol.AtomZ[4] = 1e300;
        const std::vector<double> x = v.mol.AtomX, y = v.mol.AtomY, z = v.mol.AtomZ;
        const size_t from = v.log.Entries().size();
        GeometryContext ctx = v.Geo();
        LeastSquaresFit1Click(ctx);
        const std::vector<std::string> lines(v.log.Entries().begin() + static_cast<std::ptrdiff_t>(from),
                                             v.log.Entries().end());
        const auto failed = std::find(lines.begin(), lines.end(), "### Matrix Diagonalization --- NOT converged! ###");
        ASSERT_NE(failed, lines.end());
        ASSERT_EQ(lines.end() - failed, 18);  // the verdict, "The last PP : " and the sixteen elements
        EXPECT_EQ(*(failed + 1), "The last PP : ");
        EXPECT_EQ((failed + 2)->rfind("PP[0,0] : ", 0), 0u);
        EXPECT_EQ((failed + 17)->rfind("PP[3,3] : ", 0), 0u);
        EXPECT_EQ(LogCount(v.log, "### Diagonalized Symmetric Matrix ###"), 0);
        EXPECT_EQ(v.mol.AtomX, x);
        EXPECT_EQ(v.mol.AtomY, y);
        EXPECT_EQ(v.mol.AtomZ, z);
    }
}

}  // namespace
}  // namespace vexel::test
