#include <gtest/gtest.h>

#include "edit/AddHydrogen.h"
#include "edit/HydrogenPlacement.h"
#include "edit/Measuring.h"
#include "model/ConRecColumns.h"
#include "tests/edit/EditWorld.h"

namespace vexel::test {
namespace {

double AngleDeg(const Vec3& a, const Vec3& b, const Vec3& c) { return Degrees(BondAngleRadians(a, b, c)); }

void ExpectNear(const Vec3& p, const Vec3& q, double tol) {
    EXPECT_NEAR(p.x, q.x, tol);
    EXPECT_NEAR(p.y, q.y, tol);
    EXPECT_NEAR(p.z, q.z, tol);
}

TEST(HydrogenPlacement, TerminalPositionsOnABondAlongZ) {
    const Vec3 P{0, 0, 0}, A{0, 0, 1.5};
    ExpectNear(CalcHPosSP3Terminal3("C", P, A), {0, -1.04, 1.87}, 1e-12);
    ExpectNear(CalcHPosSP3Terminal1("C", P, A), {-0.9, 0.52, 1.87}, 1e-12);
    ExpectNear(CalcHPosSP3Terminal2("C", P, A), {0.9, 0.52, 1.87}, 1e-12);
}

// The geometry each routine gives, on a frame in general position.
TEST(HydrogenPlacement, EachRoutineGivesItsBondLengthAndAngle) {
    const Vec3 P{0.3, -1.2, 0.8}, A{1.1, -0.1, 1.7}, Q{2.4, -0.6, 1.2}, R{0.6, 0.9, 2.4};
    struct Case {
        const char* name;
        Vec3 H;
        double length, angle;
    };
    const Case cases[] = {
        {"Terminal1", CalcHPosSP3Terminal1("C", P, A), 1.1033, 109.59},
        {"Terminal2", CalcHPosSP3Terminal2("C", P, A), 1.1033, 109.59},
        {"Terminal3", CalcHPosSP3Terminal3("C", P, A), 1.1039, 109.58},
        {"Methylene1", CalcHPosSP3Methylene1("C", P, A, Q), 1.1051, 110.11},
        {"Methylene2", CalcHPosSP3Methylene2("C", P, A, Q), 1.1051, 110.11},
        {"SP2", CalcHPosSP2("C", P, A, Q), 1.0878, 119.16},
        {"Methine", CalcHPosSP3Methine("C", P, A, Q, R), 1.1262, 108.11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Length(c.H - A), c.length, 1e-4);
        EXPECT_NEAR(AngleDeg(P, A, c.H), c.angle, 0.01);
    }
    // The two methylene positions are mirror images through the plane P, A, Q.
    const Vec3 n = Cross(P - A, Q - A);
    const Vec3 m1 = CalcHPosSP3Methylene1("C", P, A, Q), m2 = CalcHPosSP3Methylene2("C", P, A, Q);
    EXPECT_NEAR(Dot(m1 - A, n), -Dot(m2 - A, n), 1e-12);
    // The trigonal position lies in that plane, on the side away from Q.
    const Vec3 s = CalcHPosSP2("C", P, A, Q);
    EXPECT_NEAR(Dot(s - A, n), 0, 1e-12);
    EXPECT_GT(AngleDeg(Q, A, s), 90);
}

TEST(HydrogenPlacement, TheSymbolChangesNothing) {
    const Vec3 P{0.3, -1.2, 0.8}, A{1.1, -0.1, 1.7}, Q{2.4, -0.6, 1.2}, R{0.6, 0.9, 2.4};
    for (const char* s : {"N", "O", "Xx", ""}) {
        ExpectNear(CalcHPosSP3Methine(s, P, A, Q, R), CalcHPosSP3Methine("C", P, A, Q, R), 0);
        ExpectNear(CalcHPosSP2(s, P, A, Q), CalcHPosSP2("C", P, A, Q), 0);
    }
}

TEST(HydrogenPlacement, MethineTakesTheSideAwayFromTheThirdNeighbour) {
    // A tetrahedral centre with three neighbours: the hydrogen goes to the free corner.
    const Vec3 A{0, 0, 0};
    const Vec3 P{1, 1, 1}, Q{-1, -1, 1}, R{-1, 1, -1}, free{1, -1, -1};
    const Vec3 H = CalcHPosSP3Methine("C", P, A, Q, R);
    EXPECT_LT(AngleDeg(free, A, H), 5);
}

TEST(HydrogenPlacement, SimplePlacementLiesBeyondTheAtom) {
    ExpectNear(SimpleHydrogenPosition({0, 0, 0}, {0, 0, 2}), {0, 0, 3.1}, 1e-12);
    ExpectNear(SimpleHydrogenPosition({1, 1, 1}, {-1, 1, 1}), {-2.1, 1, 1}, 1e-12);
    ExpectNear(SimpleHydrogenPosition({0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}), {1.6, 0.5, 0.5}, 0);
}

class AddHydrogen : public InOwnFolder {
protected:
    EditWorld w;
    Vec3 At(int32_t n) const { return ModelPosition(w.mol, n); }
    void Add(int32_t a) {
        EditContext ctx = w.Context();
        AddHydrogenToAtom(ctx, a);
    }
};

TEST_F(AddHydrogen, OneAtATimeOnALoneCarbon) {
    w.Load({Hetatm(1, " C", "LIG", 'A', 1, 2, 1, 0)});
    Add(1);  // on the line from the origin through the carbon
    ASSERT_EQ(w.mol.MaxAtmNum, 2);
    EXPECT_EQ(w.mol.AtomSerial[1], 2);
    EXPECT_NEAR(Length(At(2) - At(1)), 1.1, 1e-3);
    EXPECT_NEAR(AngleDeg({0, 0, 0}, At(1), At(2)), 180, 0.1);
    Add(1);  // terminal position, 109.59 degrees from the first
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_NEAR(AngleDeg(At(2), At(1), At(3)), 109.59, 0.1);
    Add(1);  // two hydrogen neighbours: the simple placement from their midpoint
    ASSERT_EQ(w.mol.MaxAtmNum, 4);
    const Vec3 mid = 0.5 * (At(2) + At(3));
    EXPECT_NEAR(Length(At(4) - At(1)), 1.1, 2e-3);
    EXPECT_NEAR(AngleDeg(mid, At(1), At(4)), 180, 0.2);
    Add(1);  // three neighbours: the methine position
    ASSERT_EQ(w.mol.MaxAtmNum, 5);
    EXPECT_NEAR(Length(At(5) - At(1)), 1.1262, 2e-3);
    EXPECT_EQ(OwnPartners(w.mol, 1), (std::vector<int32_t>{2, 3, 4, 5}));
    for (int32_t h = 2; h <= 5; ++h) EXPECT_EQ(OwnPartners(w.mol, h), (std::vector<int32_t>{1}));
}

// Two heavy neighbours at 116 degrees or less: the reference point is their midpoint (there is no
// third neighbour for a centroid), and the methylene routine places the hydrogen.
TEST_F(AddHydrogen, TwoNeighboursAtATetrahedralAngleGetTheMethylenePosition) {
    w.Load({Hetatm(1, " C", "LIG", 'A', 1, 0, 0, 0), Hetatm(2, " C", "LIG", 'A', 1, 1.53, 0, 0),
            Hetatm(3, " C", "LIG", 'A', 1, -0.51, 1.44, 0), Conect({1, 2, 3}), Conect({2, 1}), Conect({3, 1})});
    Add(1);
    ASSERT_EQ(w.mol.MaxAtmNum, 4);
    const Vec3 expected = CalcHPosSP3Methylene1("C", At(2), At(1), At(3));
    ExpectNear(At(4), expected, 1e-3);
    EXPECT_EQ(w.mol.AtomSymbol[3], "H");
}

TEST_F(AddHydrogen, TwoNeighboursAtAWideAngleGetTheTrigonalPosition) {
    w.Load({Hetatm(1, " C", "LIG", 'A', 1, 0, 0, 0), Hetatm(2, " C", "LIG", 'A', 1, 1.34, 0, 0),
            Hetatm(3, " C", "LIG", 'A', 1, -0.67, 1.16, 0), Conect({1, 2, 3}), Conect({2, 1}), Conect({3, 1})});
    Add(1);
    ASSERT_EQ(w.mol.MaxAtmNum, 4);
    EXPECT_NEAR(At(4).z, 0, 1e-3);  // in the plane
    EXPECT_NEAR(Length(At(4) - At(1)), 1.0878, 2e-3);
}

// Four neighbours: the simple placement from the origin through the atom, then, partner by
// partner in row order, each coordinate of H within 0.1 of the partner's moves on by 0.2, each
// test against H as already moved.
TEST_F(AddHydrogen, FourNeighboursGetTheNudgedSimplePlacement) {
    struct Case {
        const char* Name;
        Vec3 Partners[4];
        Vec3 H;
    };
    const Case cases[] = {
        // A nitrogen 1.5 along +z from a carbon at the origin, with hydrogens at the terminal
        // positions (azimuths -120, +120 and 0 degrees): H starts at (0, 0, 2.6); the carbon moves
        // its x and y; the hydrogen at azimuth 0 then no longer meets x, 0.2 away.
        {"terminal azimuths", {{0, 0, 0}, {-0.9, 0.52, 1.87}, {0.9, 0.52, 1.87}, {0, -1.04, 1.87}}, {0.2, 0.2, 2.6}},
        // Each move brings H near the next partner: x goes 0, 0.2, 0.4, 0.6; y and z move at the last.
        {"moves in turn", {{0, 0, 0}, {0.25, -1.0, 1.9}, {0.45, 1.0, 1.9}, {-1.0, 0.25, 2.55}}, {0.6, 0.4, 2.8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EditWorld e;
        std::vector<std::string> lines = {Hetatm(1, " N", "LIG", 'A', 1, 0, 0, 1.5)};
        for (int i = 0; i < 4; ++i) {
            const Vec3& q = c.Partners[i];
            lines.push_back(Hetatm(i + 2, i == 0 ? " C" : " H", "LIG", 'A', 1, q.x, q.y, q.z));
        }
        lines.push_back(Conect({1, 2, 3, 4, 5}));
        for (int i = 2; i <= 5; ++i) lines.push_back(Conect({i, 1}));
        e.Load(lines);
        ASSERT_EQ(OwnPartners(e.mol, 1), (std::vector<int32_t>{2, 3, 4, 5}));
        EditContext ctx = e.Context();
        AddHydrogenToAtom(ctx, 1);
        ASSERT_EQ(e.mol.MaxAtmNum, 6);
        ExpectNear(ModelPosition(e.mol, 6), c.H, 1e-9);
    }
}

TEST_F(AddHydrogen, StructureIsRewrittenAsEditRecords) {
    w.Load({Atom(1, " N", "GLY", 'A', 1, 0, 0, 0), Atom(2, " CA", "GLY", 'A', 1, 1.45, 0, 0), Ter(3, "GLY", 'A', 1),
            Conect({1, 2}), Conect({2, 1})});
    Add(2);
    ASSERT_EQ(w.mol.MaxAtmNum, 4);
    EXPECT_EQ(w.mol.AtomSymbol[2], "Du");  // the dummy atom is written again, as "Du"
    EXPECT_EQ(w.mol.PDB_RecordName[0], "HETATM");
    EXPECT_EQ(w.menu.Undo1.Caption, "Undo -- Add Hydrogen");
    EXPECT_EQ(OwnPartners(w.mol, 2), (std::vector<int32_t>{1, 4}));
}

}  // namespace
}  // namespace vexel::test
