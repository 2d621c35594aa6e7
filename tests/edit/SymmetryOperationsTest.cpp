/*
 * Tests the symmetry arithmetic on plain coordinate arrays, with no model or window behind it. An
 * operation is picked by its caption, made with an angle item and an axis item, and then used to
 * map a point, to put a point onto its element, or to pair atoms with images. The partner list
 * from the pairing leads to the unique atoms and their orbits, and from these the symmetrized
 * atoms are generated. Atom numbers in all these lists count from 1, and a partner of 0 means none
 * was found.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "edit/SymmetryOperations.h"
#include "tests/edit/SymmetryOperationItem.h"

namespace vexel::test {
namespace {

// Four parallel arrays in which index i is atom i + 1. Add extends all of them together, so their
// lengths agree as long as atoms go in through it.
struct Coords {
    std::vector<double> x, y, z;
    std::vector<std::string> symbols;
    void Add(const std::string& s, double ax, double ay, double az) {
        symbols.push_back(s);
        x.push_back(ax);
        y.push_back(ay);
        z.push_back(az);
    }
};

TEST(SymmetryOperations, CodesOrdersAndImages) {
    const double s = std::sqrt(0.5);
    struct Case {
        const char* caption;
        // Both are item indexes in a choice list, not degrees. Angle item 2 is pi/4, so the C2
        // axis lies halfway between x and y and swaps them: (1, 0, 0) goes to (0, 1, 0).
        int angle, axis;
        // A negative code turns by 2 pi / code and then negates z. For -4, (1, 0, 1) turns by -90
        // degrees to (0, -1, 1) and ends at (0, -1, -1); for -2 the half turn with z negated is
        // the inversion.
        int code, order;
        std::array<double, 3> from, to;
    } cases[] = {
        {"C2", 0, 0, 2, 2, {1, 2, 3}, {-1, -2, 3}},
        {"C4", 0, 0, 4, 4, {1, 0, 5}, {0, 1, 5}},
        {"C6", 0, 0, 6, 6, {1, 0, 0}, {0.5, std::sqrt(3.0) / 2, 0}},
        {"i", 0, 0, -2, 2, {1, 2, 3}, {-1, -2, -3}},
        {"S4", 0, 0, -4, 4, {1, 0, 1}, {0, -1, -1}},  // Rz(2 pi / -4) turns clockwise
        {"σh", 0, 0, 100, 2, {1, 2, 3}, {1, 2, -3}},
        {"σv", 0, 0, 200, 2, {1, 2, 3}, {1, -2, 3}},
        {"σv'", 0, 0, 300, 2, {1, 2, 3}, {-1, 2, 3}},
        {"C2x", 0, 0, 52, 2, {1, 2, 3}, {1, -2, -3}},
        {"C4x", 0, 0, 53, 4, {0, 1, 0}, {0, 0, 1}},
        {"C2y", 0, 0, 72, 2, {1, 2, 3}, {-1, 2, -3}},
        {"C4y", 0, 0, 73, 4, {1, 0, 0}, {0, 0, -1}},
        {"C2(theta)", 2, 0, 500, 2, {1, 0, 0}, {0, 1, 0}},  // item 2: pi/4
        {"C2(theta)", 18, 0, 500, 2, {std::cos(5 * M_PI / 8), std::sin(5 * M_PI / 8), 1},
         {std::cos(5 * M_PI / 8), std::sin(5 * M_PI / 8), -1}},
        {"Td", 0, 0, 700, 3, {1, 0, 0}, {0, 1, 0}},
        {"Td", 0, 1, 700, 3, {1, 0, 0}, {0, -1, 0}},
        {"C8", 0, 0, 8, 8, {1, 0, 0}, {s, s, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const SymmetryOperation op = MakeSymmetryOperation(Item(c.caption), c.angle, c.axis);
        EXPECT_EQ(op.Code, c.code);
        EXPECT_EQ(op.Order, c.order);
        // The code follows from the list item alone: both Td rows give 700 although their axes
        // differ.
        EXPECT_EQ(SymmetryOperationCode(Item(c.caption)), c.code);
        const std::array<double, 3> t = SymmetryImage(op, c.from[0], c.from[1], c.from[2]);
        // Sines and cosines of fractions of pi are rounded, so the images cannot be compared
        // exactly.
        for (int d = 0; d < 3; ++d) EXPECT_NEAR(t[d], c.to[d], 1e-12) << "coordinate " << d;
    }
}

TEST(SymmetryOperations, TagsAndAngles) {
    // The angle stands in the tag without a slash, pi/3 as π3. The tool appends tags to file
    // names, where a slash would begin a folder.
    EXPECT_EQ(MakeSymmetryOperation(Item("C2(theta)"), 0, 0).Tag, "C2(π3)");
    EXPECT_EQ(MakeSymmetryOperation(Item("C2(theta)"), 18, 0).Tag, "C2(5π8)");
    EXPECT_EQ(MakeSymmetryOperation(Item("Td"), 0, 0).Tag, "Td(C3xyz)");
    EXPECT_EQ(MakeSymmetryOperation(Item("Td"), 0, 3).Tag, "Td(C3-xy-z)");
    EXPECT_EQ(MakeSymmetryOperation(Item("σh"), 0, 0).Tag, "σh");
    EXPECT_EQ(MakeSymmetryOperation(Item("C6"), 0, 0).Tag, "C6");
    const SymmetryOperation sigma = MakeSymmetryOperation(Item("σ(theta)"), 1, 0);
    // An operation that is not implemented still gets its tag, so a caller has to look at
    // Implemented and not at an empty result.
    EXPECT_FALSE(sigma.Implemented);
    EXPECT_EQ(sigma.Tag, "σ(-π3)");
    EXPECT_EQ(SymmetryAngleCaptions().size(), 20u);
    EXPECT_DOUBLE_EQ(SymmetryAngle(18), 5 * M_PI / 8);
    EXPECT_EQ(SymmetryOperationCaptions().size(), 21u);
    // The 21 items have indexes 0 to 20; 21 is the first one past the end and yields code 0.
    EXPECT_EQ(SymmetryOperationCode(21), 0);
}

TEST(SymmetryOperations, OnTheElementTable) {
    struct Case {
        const char* caption;
        int axis;
        // Where the point (1, 2, 3) lands. Planes and coordinate axes zero the other coordinates.
        // A Td axis keeps the atom's x and gives y and z the same size: axis 0 yields (1, 1, 1),
        // not the nearest point of the line, (2, 2, 2).
        std::array<double, 3> to;
    } cases[] = {
        {"C3", 0, {0, 0, 3}}, {"S6", 0, {0, 0, 3}}, {"σh", 0, {1, 2, 0}}, {"σv", 0, {1, 0, 3}},
        {"σv'", 0, {0, 2, 3}}, {"C2x", 0, {1, 0, 0}}, {"C4y", 0, {0, 2, 0}}, {"Td", 0, {1, 1, 1}},
        {"Td", 1, {1, -1, -1}}, {"Td", 2, {1, 1, -1}}, {"Td", 3, {1, -1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " axis " + std::to_string(c.axis));
        const auto p = OntoSymmetryElement(MakeSymmetryOperation(Item(c.caption), 0, c.axis), 1, 2, 3);
        EXPECT_EQ(p, c.to);
    }
    // C2(theta): the point of the axis line with the atom's x.
    const SymmetryOperation c2 = MakeSymmetryOperation(Item("C2(theta)"), 2, 0);
    const auto p = OntoSymmetryElement(c2, 0.5, 0.7, 0.2);
    // y is 0.5 * tan(pi/4) = 0.5; the perpendicular foot would be (0.6, 0.6).
    EXPECT_NEAR(p[1], 0.5, 1e-12);
    EXPECT_EQ(p[2], 0.0);
}

TEST(SymmetryPairingTest, FirstAtomWithinTheToleranceWinsAndMissesReportTheNearest) {
    // Under sigma-h the image of atom 1 (0, 0, 0.05) lies 0.1 from atom 1 and 0.02 from atom 2.
    Coords m;
    m.Add("C", 0, 0, 0.05);
    // The image of this atom, at z = 0.07, is 0.02 from atom 1 and 0.14 from itself, so atom 1
    // becomes the partner of both carbons. Pairing need not be one to one.
    m.Add("C", 0, 0, -0.07);
    m.Add("O", 5, 0, 0.3);   // image 0.6 away from itself: nothing within 0.1
    m.Add("H", 20, 0, 4.0);  // nothing within 2.0: capped
    SymmetryPairing p;
    PairSymmetryImages(MakeSymmetryOperation(Item("σh"), 0, 0), m.x, m.y, m.z, 0.11, p);
    EXPECT_EQ(p.Partner, (std::vector<int32_t>{1, 1, 0, 0}));
    EXPECT_NEAR(p.Deviation[0], 0.1, 1e-12);
    EXPECT_NEAR(p.Deviation[2], 0.6, 1e-12);
    // The image at z = -4 is really 8.0 away from its atom; the reported deviation stops at 2.0.
    EXPECT_EQ(p.Deviation[3], 2.0);
    EXPECT_EQ(p.FirstWithoutPartner, 3);
    EXPECT_FALSE(p.Valid());
    // An image pairs with an atom of another element too.
    Coords w;
    w.Add("O", 1, 0, 0);
    w.Add("H", -1, 0, 0);
    // p still holds four entries from the first pairing, which must be replaced and not extended.
    PairSymmetryImages(MakeSymmetryOperation(Item("C2"), 0, 0), w.x, w.y, w.z, 0.1, p);
    EXPECT_EQ(p.Partner, (std::vector<int32_t>{2, 1}));
}

// A hexagon of carbons with a hydrogen on each, in the xy plane.
Coords Benzene() {
    Coords m;
    // The small z offsets are within the tolerance of 0.1 but not zero, so flattening by sigma-h
    // can be told from leaving z alone.
    for (int k = 0; k < 6; ++k) m.Add("C", 1.39 * std::cos(k * M_PI / 3), 1.39 * std::sin(k * M_PI / 3), 0.001);
    for (int k = 0; k < 6; ++k) m.Add("H", 2.47 * std::cos(k * M_PI / 3), 2.47 * std::sin(k * M_PI / 3), -0.002);
    return m;
}

std::vector<SymmetrizedAtom> RunOperation(const Coords& m, const std::string& caption, UniqueAtoms& unique) {
    const SymmetryOperation op = MakeSymmetryOperation(Item(caption), 0, 0);
    SymmetryPairing p;
    PairSymmetryImages(op, m.x, m.y, m.z, 0.1, p);
    // A non-fatal check, since the fatal assertions of gtest need a function returning void. After
    // a failure the steps below still run on the incomplete partner list.
    EXPECT_TRUE(p.Valid()) << caption;
    FindUniqueAtoms(p.Partner, op.Order, unique);
    return SymmetrizeAtoms(op, unique, m.symbols, m.x, m.y, m.z);
}

TEST(SymmetryUniqueAtoms, RotationsReflectionsAndOrbitsShorterThanTheOrder) {
    UniqueAtoms u;
    const Coords benzene = Benzene();
    std::vector<SymmetrizedAtom> atoms = RunOperation(benzene, "C6", u);
    // The two rings are separate orbits of six, each represented by its lowest atom number.
    EXPECT_EQ(u.SU, (std::vector<int32_t>{1, 7}));
    EXPECT_EQ(u.NotUnique, (std::vector<int32_t>{2, 3, 4, 5, 6, 8, 9, 10, 11, 12}));
    ASSERT_EQ(atoms.size(), 12u);
    EXPECT_NEAR(atoms[1].x, 1.39 * 0.5, 1e-9);
    EXPECT_NEAR(atoms[1].z, 0.001, 1e-12);

    // sigma-h on the planar molecule: every atom on the plane, written once with z exactly 0.
    atoms = RunOperation(benzene, "σh", u);
    EXPECT_EQ(u.NPself.size(), 12u);
    ASSERT_EQ(atoms.size(), 12u);
    for (const auto& a : atoms) EXPECT_EQ(a.z, 0.0);

    // C2 with an atom on the axis: its own partner, unique, written at (0, 0, z).
    Coords water;
    // The C2 image at (-0.01, 0.01, 0.12) is about 0.028 away, within 0.1, so the oxygen pairs
    // with itself.
    water.Add("O", 0.01, -0.01, 0.12);
    water.Add("H", 0.76, 0, -0.47);
    water.Add("H", -0.76, 0, -0.47);
    atoms = RunOperation(water, "C2", u);
    EXPECT_EQ(u.SU, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(u.NPself, (std::vector<int32_t>{1}));
    ASSERT_EQ(atoms.size(), 3u);
    EXPECT_EQ(atoms[0].x, 0.0);
    EXPECT_EQ(atoms[0].y, 0.0);
    EXPECT_EQ(atoms[0].z, 0.12);
    EXPECT_EQ(atoms[2].Symbol, "H");

    // S4: a general position has a chain of four; a pair on the z axis is swapped, an orbit of
    // two that keeps one unique atom and is written twice, so every atom comes back.
    Coords s4;
    s4.Add("C", 1, 0.3, 0.5);
    s4.Add("C", -0.3, 1, -0.5);
    s4.Add("C", -1, -0.3, 0.5);
    s4.Add("C", 0.3, -1, -0.5);
    s4.Add("N", 0, 0, 1.2);
    s4.Add("N", 0, 0, -1.2);
    atoms = RunOperation(s4, "S4", u);
    EXPECT_EQ(u.SU, (std::vector<int32_t>{1, 5}));
    // 4 + 2 covers the six atoms. Writing the nitrogen pair four times, as the order suggests,
    // would give eight.
    EXPECT_EQ(u.OrbitLength, (std::vector<int32_t>{4, 2}));
    EXPECT_EQ(u.NotUnique, (std::vector<int32_t>{4, 3, 2, 6}));  // S4 turns by -90 degrees
    ASSERT_EQ(atoms.size(), 6u);
    EXPECT_EQ(atoms[4].Symbol, "N");
    EXPECT_NEAR(atoms[5].z, -1.2, 1e-12);
    // Atoms come out in the order of the chain, not of the input: the second one written is the
    // image of atom 1, which is input atom 4.
    EXPECT_NEAR(atoms[1].y, -1, 1e-12);
    EXPECT_NEAR(atoms[3].y, 1, 1e-12);
}

TEST(SymmetryUniqueAtoms, AChainThatDoesNotCloseIsNotUnique) {
    // Partners 1 -> 2 -> 3 -> 2 under an order of 3: atom 1 never comes back.
    UniqueAtoms u;
    FindUniqueAtoms({2, 3, 2}, 3, u);
    // Atoms 2 and 3 point at each other, yet they are not taken as unique either.
    EXPECT_TRUE(u.SU.empty());
    EXPECT_EQ(u.Unclosed, (std::vector<int32_t>{1}));
}

TEST(SymmetryOperations, XyzLine) {
    EXPECT_EQ(SymmetryXyzLine("C", 1, -2.5, 0), "C       1.0000000000    -2.5000000000     0.0000000000");
}

}  // namespace
}  // namespace vexel::test
