// The turn of the template hydrogens about the bond A-P: it follows the partners of P, so the
// same molecule gives the same conformation in any orientation (staggered on an sp3 partner, in
// the plane of an sp2 partner), not only lengths and angles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "edit/MissingHydrogenPlacement.h"
#include "edit/Measuring.h"
#include "edit/MissingHydrogens.h"
#include "model/ConRecColumns.h"
#include "tests/edit/GeometryWorld.h"

namespace vexel::test {
namespace {

// The signed dihedral a-b-c-d in degrees.
double SignedDihedral(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    Vec3 axis = c - b;
    axis = (1 / Length(axis)) * axis;
    const Vec3 v = (a - b) - Dot(a - b, axis) * axis;
    const Vec3 w = (d - c) - Dot(d - c, axis) * axis;
    return std::atan2(Dot(Cross(axis, v), w), Dot(v, w)) * 180 / 3.141592653589793;
}

// The difference of two angles in degrees, folded into -180 to 180.
double AngleApart(double a, double b) { return std::remainder(a - b, 360.0); }

// A rigid turn about an axis through the origin.
struct Turn {
    Vec3 Axis;
    double Degrees;
    Vec3 operator()(const Vec3& v) const {
        const Vec3 k = (1 / Length(Axis)) * Axis;
        const double c = std::cos(Degrees * 3.141592653589793 / 180), s = std::sin(Degrees * 3.141592653589793 / 180);
        return c * v + s * Cross(k, v) + (Dot(k, v) * (1 - c)) * k;
    }
};

// A substituent of P, at the origin, for a bond P-A along +z: at `polar` degrees from +z and
// azimuth `azimuth` about it.
Vec3 Substituent(double azimuth, double polar, double length) {
    const double a = azimuth * 3.141592653589793 / 180, t = polar * 3.141592653589793 / 180;
    return {length * std::sin(t) * std::cos(a), length * std::sin(t) * std::sin(a), length * std::cos(t)};
}

// Atom 1 is A, 1.54 along +z from P (atom 2) at the origin; atoms 3... are P's other partners,
// the first of them Q. A has the lowest serial, so it is P's first partner.
struct TwistModel {
    Molecule mol;
    TConnectivity ordered;
    Vec3 A, P, Q;
};

TwistModel MakeTwistModel(const std::vector<Vec3>& others, const Turn& turn) {
    TwistModel m;
    std::vector<Vec3> at = {Vec3{0, 0, 1.54}, Vec3{0, 0, 0}};
    at.insert(at.end(), others.begin(), others.end());
    const size_t n = at.size();
    m.mol.MaxAtmNum = static_cast<int32_t>(n);
    m.ordered.assign(9, std::vector<int32_t>(n, 0));
    for (size_t i = 0; i < n; ++i) {
        const Vec3 p = turn(at[i]);
        m.mol.AtomSerial.push_back(static_cast<int32_t>(i) + 1);
        m.mol.AtomSymbol.push_back(i < 2 ? "C" : "H");
        m.mol.AtomX.push_back(p.x);
        m.mol.AtomY.push_back(p.y);
        m.mol.AtomZ.push_back(p.z);
        m.ordered[0][i] = static_cast<int32_t>(i) + 1;
        if (i != 1) m.ordered[1][i] = 2;
    }
    for (size_t r = 0; r + 1 < n; ++r) m.ordered[r + 1][1] = r == 0 ? 1 : static_cast<int32_t>(r) + 2;
    m.A = turn(at[0]);
    m.P = turn(at[1]);
    m.Q = turn(at[2]);
    return m;
}

std::vector<Vec3> TemplateHydrogens(const TwistModel& m, const std::string& routine) {
    if (routine == "one") return {*AddOneMissingHydrogen(m.mol, m.ordered, 1, 2)};
    if (routine == "three") {
        const auto h = *AddThreeMissingHydrogens(m.mol, m.ordered, 1, 2);
        return {h[0], h[1], h[2]};
    }
    const auto h = *AddTwoMissingHydrogens(m.mol, m.ordered, 1, 2, routine == "two SP3" ? "SP3" : "SP2");
    return {h[0], h[1]};
}

const Turn kTurns[] = {
    {{0, 0, 1}, 0},    {{0, 0, 1}, 37},     {{0, 0, 1}, 150},  {{0, 0, 1}, 200},
    {{1, 2, 3}, 50},   {{-2, 1, 0.5}, 130}, {{0, 1, 0}, -90},  {{0, 1, 0}, 180},
};

TEST(MissingHydrogenTwist, TemplatesTakeTheConformationOfTheirPartner) {
    // P's other partners: three tetrahedral ones (an sp3 carbon), or two in a plane with A (an
    // sp2 carbon); Q lies at azimuth 0.
    const std::vector<Vec3> sp3 = {Substituent(0, 109.47, 1.09), Substituent(120, 109.47, 1.09),
                                   Substituent(240, 109.47, 1.09)};
    const std::vector<Vec3> sp2 = {Substituent(0, 120, 1.34), Substituent(180, 120, 1.08)};
    struct Case {
        const char* Name;
        const std::vector<Vec3>* Others;
        const char* Routine;
        std::vector<double> Dihedrals;  // Q-P-A-H of each hydrogen, degrees
    };
    const Case cases[] = {
        // staggered on an sp3 partner
        {"hydroxyl on an sp3 carbon", &sp3, "one", {180}},
        {"amino on an sp3 carbon", &sp3, "two SP3", {180, 60}},
        {"methyl on an sp3 carbon", &sp3, "three", {180, 60, -60}},
        // on an sp2 partner: a trigonal pair in its plane, one tetrahedral hydrogen across it
        {"methylene on an sp2 carbon", &sp2, "two SP2", {180, 0}},
        {"hydroxyl on an sp2 carbon", &sp2, "one", {150}},
        {"methyl on an sp2 carbon", &sp2, "three", {150, 30, -90}},
    };
    for (const Case& c : cases) {
        for (const Turn& turn : kTurns) {
            SCOPED_TRACE(std::string(c.Name) + ", turned " + std::to_string(turn.Degrees));
            const TwistModel m = MakeTwistModel(*c.Others, turn);
            const std::vector<Vec3> h = TemplateHydrogens(m, c.Routine);
            ASSERT_EQ(h.size(), c.Dihedrals.size());
            for (size_t k = 0; k < h.size(); ++k)
                EXPECT_NEAR(AngleApart(SignedDihedral(m.Q, m.P, m.A, h[k]), c.Dihedrals[k]), 0, 0.05) << k;
        }
    }
}

// A partner with two partners (a nitrile carbon) gives no turn: the template points stand in the
// bond frame as given.
TEST(MissingHydrogenTwist, LinearPartnerLeavesTheTemplatesUnturned) {
    const TwistModel m = MakeTwistModel({Vec3{0, 0, -1.16}}, Turn{{0, 0, 1}, 0});
    const std::vector<Vec3> h = TemplateHydrogens(m, "three");
    const Vec3 expected[] = {{-0.9, 0.52, 1.91}, {0.9, 0.52, 1.91}, {0, -1.04, 1.91}};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(h[k].x, expected[k].x, 1e-12) << k;
        EXPECT_NEAR(h[k].y, expected[k].y, 1e-12) << k;
        EXPECT_NEAR(h[k].z, expected[k].z, 1e-12) << k;
    }
}

// The whole completion on ethane and ethylene with one bare carbon, turned into a general
// orientation: the counts of the completion choose the template, which takes the conformation
// of the complete carbon (positions pass through the three decimals of the structure text).
class MissingHydrogenTwistCompletion : public InOwnFolder {};

TEST_F(MissingHydrogenTwistCompletion, StaggersEthaneAndFlattensEthylene) {
    struct Case {
        const char* Name;
        double Bond, Polar;            // C-C length; angle C1-C2-H of the complete carbon
        std::vector<double> Azimuths;  // of the complete carbon's hydrogens
        std::vector<double> Dihedrals;  // H(first of C2)-C2-C1-H(new), in the order of the new atoms
    };
    const Case cases[] = {
        {"ethane", 1.54, 109.47, {0, 120, 240}, {180, 60, -60}},
        {"ethylene", 1.34, 120, {0, 180}, {0, 180}},
    };
    const Turn turn{{-2, 1, 0.5}, 130};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GeometryWorld w;
        // Atom 1 the bare carbon, atom 2 the complete one at the origin, then its hydrogens.
        std::vector<Vec3> at = {Vec3{0, 0, c.Bond}, Vec3{0, 0, 0}};
        for (double a : c.Azimuths) at.push_back(Substituent(a, c.Polar, 1.09));
        std::vector<std::string> lines;
        for (size_t i = 0; i < at.size(); ++i) {
            const Vec3 p = turn(at[i]);
            lines.push_back(Hetatm(static_cast<int>(i) + 1, i < 2 ? " C" : " H", "LIG", 'A', 1, p.x, p.y, p.z));
        }
        std::vector<int> two = {2, 1};
        for (size_t i = 2; i < at.size(); ++i) two.push_back(static_cast<int>(i) + 1);
        lines.push_back(Conect({1, 2}));
        lines.push_back(Conect(two));
        for (size_t i = 2; i < at.size(); ++i) lines.push_back(Conect({static_cast<int>(i) + 1, 2}));
        w.Load(lines);
        const int32_t before = w.mol.MaxAtmNum;
        GeometryContext ctx = w.Geo();
        CompleteMissingHydrogens(ctx);
        ASSERT_EQ(w.mol.MaxAtmNum, before + static_cast<int32_t>(c.Dihedrals.size()));
        auto pos = [&](int32_t serial) { return ModelPosition(w.mol, serial); };
        for (size_t k = 0; k < c.Dihedrals.size(); ++k) {
            const int32_t h = before + 1 + static_cast<int32_t>(k);
            EXPECT_EQ(OwnPartners(w.mol, h), (std::vector<int32_t>{1})) << k;
            EXPECT_NEAR(AngleApart(SignedDihedral(pos(3), pos(2), pos(1), pos(h)), c.Dihedrals[k]), 0, 0.5) << k;
        }
    }
}

}  // namespace
}  // namespace vexel::test
