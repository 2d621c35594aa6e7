#include <gtest/gtest.h>

#include <cmath>

#include "edit/QuaternionFit.h"
#include "model/SecondMolecule.h"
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

}  // namespace
}  // namespace vexel::test
