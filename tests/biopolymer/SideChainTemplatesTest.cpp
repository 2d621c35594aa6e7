/*
 * Checks the geometry and the atom lists produced when one amino acid residue is replaced by
 * another. CalcThetaOmegaPhi derives a frame from the old CA, CB and HA, PlaceTemplatePoint
 * carries template coordinates through that frame, and BuildResidue joins the copied backbone
 * atoms with the placed ones. The frame has to be calculated before building, and a turn about the
 * CA-CB axis is added to its Omega in between. The tests work on one fixed residue and compare
 * atom counts, names, order and positions. The last two measure bond lengths, angles and ring
 * planarity of the built side chains.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "biopolymer/ResidueFrame.h"
#include "biopolymer/SideChainBuilder.h"
#include "biopolymer/SideChainTemplates.h"
#include "edit/EditGeometry.h"
#include "platform/Text.h"

namespace vexel {
namespace {

constexpr double kPi = 3.141592653589793;

// THR 2 of crambin (1crn-addH.pdb): a residue inside the chain.
OldResidueAtoms Thr2() {
    // The terminal atoms (H1 to H3, OXT, HXT) and ProCD stay unset, which makes this a residue
    // with neighbours on both sides. Tests for chain ends add them to their own copy.
    OldResidueAtoms o;
    o.N = {15.115, 11.555, 5.265};
    o.CA = {13.856, 11.469, 6.066};
    o.C = {14.164, 10.785, 7.379};
    o.O = {14.993, 9.862, 7.443};
    o.CB = {12.732, 10.711, 5.261};
    o.H = Vec3{15.557, 10.753, 4.838};
    o.HA = {13.475, 12.470, 6.270};
    // The one-letter code of the old residue. The amide cases below set it to "P", where the
    // hydrogen comes from the proline's CD.
    o.orig = "T";
    return o;
}

// Builds `target` on THR 2 and returns the positions by trimmed name, so "1HB " is found as "1HB".
// Names that occur twice would leave only the later position.
std::map<std::string, Vec3> Built(const std::string& target, int turnDegrees = 0, ProtonationBoxes boxes = {}) {
    const OldResidueAtoms o = Thr2();
    ResidueFrame f = CalcThetaOmegaPhi(o.CA, o.CB, o.HA);
    // Omega is in radians, so 180 degrees adds pi. The divisor 180.0 keeps the division from being
    // done in integers.
    f.Omega += turnDegrees / 180.0 * kPi;
    std::map<std::string, Vec3> m;
    for (const NewAtom& a : BuildResidue(target, o, f, boxes)) m[Trim(a.Name)] = a.Position;
    return m;
}

// Takes away the part of p - a that runs along the axis and measures what is left. For p = (3, 4,
// 0) and an axis from the origin to (0, 1, 0), the part along it is 4, (3, 0, 0) remains and the
// distance is 3. The points a and b must differ, or the division by their distance fails.
double AxisDistance(const Vec3& p, const Vec3& a, const Vec3& b) {
    const Vec3 u = (1 / Length(b - a)) * (b - a);
    const Vec3 d = p - a;
    return Length(d - Dot(d, u) * u);
}

TEST(ResidueFrame, TemplateOriginLandsOnCbAndTheTemplateCaOnCa) {
    // Each row holds CA, CB and HA in the order CalcThetaOmegaPhi takes them. In the last row
    // CA-CB has no x or z part, so a direction in that plane cannot be derived from it.
    const Vec3 frames[][3] = {{{13.856, 11.469, 6.066}, {12.732, 10.711, 5.261}, {13.475, 12.470, 6.270}},
                              {{0, 0, 0}, {0.5, -1.2, -0.9}, {-0.8, 0.3, 0.6}},
                              {{1, 2, 3}, {-0.2, 2.4, 3.9}, {1.3, 2.9, 2.5}},
                              {{0, 0, 0}, {0, 1.53, 0}, {1, -0.3, 0}}};  // CB straight above CA
    for (const auto& f : frames) {
        const ResidueFrame r = CalcThetaOmegaPhi(f[0], f[1], f[2]);
        const Vec3 cb = PlaceTemplatePoint(r, f[0], 0, 0, 0);
        // In the template, CB is the origin and CA lies on the y axis at -Ty. If both points land
        // on the old atoms, the new side chain is attached at the right place and along the right
        // bond.
        const Vec3 ca = PlaceTemplatePoint(r, f[0], 0, -r.Ty, 0);
        EXPECT_NEAR(Length(cb - f[1]), 0, 1e-9);
        EXPECT_NEAR(Length(ca - f[0]), 0, 1e-9);
    }
}

TEST(ResidueFrame, AlphaHydrogenOnTheAxisGivesMinusPiOverSix) {
    // HA lies on the line through CA and CB, so it has no direction around that axis and cannot
    // fix the turn. The result must then be the constant pi/3 - pi/2, about -0.5236, and not an
    // undefined number.
    const ResidueFrame r = CalcThetaOmegaPhi({0, 0, 0}, {0, 1.5, 0}, {0, 3, 0});
    EXPECT_NEAR(r.Omega, kPi / 3 - kPi / 2, 1e-12);
}

TEST(ResidueFrame, ZeroFrameLeavesTemplatePointsWhereTheyAre) {
    // With these six values and CA at the origin, the placement changes nothing. The point then
    // shows directly whether an axis is swapped or a sign reversed.
    const ResidueFrame zero{1, 0, 0, 0, -1, 0};
    const Vec3 p = PlaceTemplatePoint(zero, {0, 0, 0}, 0.899, 0.391, -0.509);
    EXPECT_DOUBLE_EQ(p.x, 0.899);
    EXPECT_DOUBLE_EQ(p.y, 0.391);
    EXPECT_DOUBLE_EQ(p.z, -0.509);
}

TEST(ResidueFrame, GlycineAlphaHydrogenMovesOutAlongCaCb) {
    const Vec3 ca{1, 1, 1}, ha2{1.6, 1.8, 0.5};
    const Vec3 cb = CalcAngles4GLY(ca, ha2);
    EXPECT_NEAR(Length(cb - ha2), 0.4149, 1e-9);
    // The distances add up only if the point lies outward on the line from CA through HA2. Here
    // HA2 is sqrt(1.25) = 1.118 from CA, so the new point is at about 1.533.
    EXPECT_NEAR(Length(cb - ca), Length(ha2 - ca) + 0.4149, 1e-9);
}

// Line counts of a residue inside the chain with the window's boxes, and what each box adds.
TEST(SideChainBuilder, LineCountsOfEveryTargetInsideTheChain) {
    const std::map<std::string, int> lines = {
        {"GLY", 7},  {"ALA", 10}, {"SER", 11}, {"CYS", 11}, {"ASP", 12}, {"ASN", 14}, {"THR", 14},
        {"PRO", 14}, {"GLU", 15}, {"VAL", 16}, {"GLN", 17}, {"MET", 17}, {"HIS", 18}, {"ILE", 19},
        {"LEU", 19}, {"PHE", 20}, {"TYR", 21}, {"LYS", 22}, {"ARG", 24}, {"TRP", 24}};
    // Equal sizes, together with at() below, which throws for an unknown name, tie this table to
    // the target list. A new target needs a row here.
    ASSERT_EQ(lines.size(), MutationTargets().size());
    const OldResidueAtoms o = Thr2();
    const ResidueFrame f = CalcThetaOmegaPhi(o.CA, o.CB, o.HA);
    for (const char* t : MutationTargets()) {
        // PRO writes no amide hydrogen; every other target writes the old " H  ".
        EXPECT_EQ(static_cast<int>(BuildResidue(t, o, f, {}).size()), lines.at(t)) << t;
        // With these four values ASP and GLU gain a line (ASP goes from 12 to 13), while HIS, LYS
        // and ARG lose one (HIS goes from 18 to 17). The other targets do not react to the boxes.
        ProtonationBoxes flipped{true, false, false, false};
        const int delta = static_cast<int>(BuildResidue(t, o, f, flipped).size()) - lines.at(t);
        const std::string s = t;
        const int expected = (s == "ASP" || s == "GLU") ? 1 : (s == "HIS" || s == "LYS" || s == "ARG") ? -1 : 0;
        EXPECT_EQ(delta, expected) << t;
    }
    // An unknown residue name yields an empty list and no partial backbone.
    EXPECT_TRUE(BuildResidue("XYZ", o, f, {}).empty());
}

TEST(SideChainBuilder, WritingOrderFollowsTheScheme) {
    OldResidueAtoms o = Thr2();
    // Setting both atoms makes the residue a C terminus. OXT is written after the side chain's
    // heavy atoms, and HXT comes after the other hydrogens.
    o.OXT = Vec3{1, 2, 3};
    o.HXT = Vec3{1, 2, 4};
    const ResidueFrame f = CalcThetaOmegaPhi(o.CA, o.CB, o.HA);
    std::vector<std::string> names;
    // Names are compared with their padding, because the four characters go into fixed columns of
    // a PDB line.
    for (const NewAtom& a : BuildResidue("ALA", o, f, {})) names.push_back(a.Name);
    EXPECT_EQ(names, (std::vector<std::string>{" N  ", " CA ", " C  ", " O  ", " CB ", " OXT", " H  ", " HA ", "1HB ",
                                               "2HB ", "3HB ", " HXT"}));
    names.clear();
    for (const NewAtom& a : BuildResidue("GLY", o, f, {})) names.push_back(a.Name);
    // Glycine has no CB line, and its two alpha hydrogens are numbered 1HA and 2HA in place of a
    // single HA.
    EXPECT_EQ(names, (std::vector<std::string>{" N  ", " CA ", " C  ", " O  ", " OXT", " H  ", "1HA ", "2HA ", " HXT"}));
}

// Amide hydrogens at a free N terminus and of a former proline (whose pulled-in CD stands for
// the hydrogen it lacked); a missing amide hydrogen writes no line.
TEST(SideChainBuilder, AmideAndTerminalHydrogens) {
    // The flags say which hydrogens the old residue has, and Written lists the amide names
    // expected, in writing order.
    struct Case {
        const char* Name;
        bool H, H1, H2, H3;
        const char* orig;
        bool ProCD;
        std::vector<std::string> Written;
    };
    // For a former proline at the terminus, the hydrogen made from CD takes the lowest free number
    // and is written last. With 1H and 3H present it becomes 2H, so the order is 1H, 3H, 2H.
    const std::vector<Case> cases = {
        {"inner", true, false, false, false, "T", false, {" H  "}},
        {"inner, no H", false, false, false, false, "T", false, {}},
        {"former proline", true, false, false, false, "P", true, {" H  "}},
        {"former proline without CD", false, false, false, false, "P", false, {}},
        {"three terminal", false, true, true, true, "T", false, {"1H  ", "2H  ", "3H  "}},
        {"two terminal", false, true, true, false, "T", false, {"1H  ", "2H  "}},
        {"proline 1H 2H", false, true, true, false, "P", true, {"1H  ", "2H  ", "3H  "}},
        {"proline 1H", false, true, false, false, "P", true, {"1H  ", "2H  "}},
        {"proline 1H 3H", false, true, false, true, "P", true, {"1H  ", "3H  ", "2H  "}},
    };
    for (const Case& c : cases) {
        OldResidueAtoms o = Thr2();
        // Thr2 already sets H, so a case without it has to clear it explicitly.
        o.H = c.H ? std::optional<Vec3>(Vec3{15.557, 10.753, 4.838}) : std::nullopt;
        if (c.H1) o.H1 = Vec3{15.9, 12.0, 4.4};
        if (c.H2) o.H2 = Vec3{15.6, 11.1, 6.2};
        if (c.H3) o.H3 = Vec3{15.7, 12.2, 5.9};
        if (c.ProCD) o.ProCD = Vec3{15.4, 10.8, 4.9};
        o.orig = c.orig;
        const ResidueFrame f = CalcThetaOmegaPhi(o.CA, o.CB, o.HA);
        std::vector<std::string> amide;
        for (const NewAtom& a : BuildResidue("SER", o, f, {}))
            if (a.Name[1] == 'H' && a.Name[2] == ' ') amide.push_back(a.Name);
        EXPECT_EQ(amide, c.Written) << c.Name;
    }
}

// A new proline drops the old terminal hydrogen nearest its CD; never a " H  ".
TEST(SideChainBuilder, ProlineKeepsTheTwoTerminalHydrogensFarthestFromItsCd) {
    OldResidueAtoms o = Thr2();
    const ResidueFrame f = CalcThetaOmegaPhi(o.CA, o.CB, o.HA);
    // Places the new CD through the same frame the builder is given, so that H2 can be set 0.1
    // Angstrom from it and is certain to be the nearest hydrogen.
    const Vec3 cd = PlaceTemplatePoint(f, o.CA, 2.052, -0.759, -1.103);
    o.H1 = Vec3{30, 30, 30};
    o.H2 = cd + Vec3{0.1, 0, 0};  // nearest
    o.H3 = Vec3{-30, 0, 0};
    std::vector<NewAtom> out = BuildResidue("PRO", o, f, {});
    std::vector<std::string> names;
    for (const NewAtom& a : out)
        if (a.Name == "1H  " || a.Name == "2H  " || a.Name == " H  ") names.push_back(a.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"1H  ", "2H  "}));
    // Proline's seven heavy atoms fill indices 0 to 6, so the terminal hydrogens start at 7. The
    // survivors are numbered afresh, which is why the position of H3 appears under "2H  ".
    EXPECT_DOUBLE_EQ(out[7].Position.x, 30);  // "1H  " from H1, "2H  " from H3
    EXPECT_DOUBLE_EQ(out[8].Position.x, -30);
    // Two old hydrogens, both 10 Angstrom or more away: none.
    o.H2 = Vec3{-30, 30, 0};
    // H1 still stands at (30, 30, 30), so two old hydrogens remain.
    o.H3.reset();
    names.clear();
    for (const NewAtom& a : BuildResidue("PRO", o, f, {})) names.push_back(a.Name);
    EXPECT_EQ(std::count(names.begin(), names.end(), "1H  "), 0);
}

TEST(SideChainBuilder, HalfATurnMovesEveryPlacedAtomAcrossTheAxisAndKeepsTheCopiedOnes) {
    const OldResidueAtoms o = Thr2();
    for (const char* t : MutationTargets()) {
        const auto a = Built(t, 0), b = Built(t, 180);
        // These atoms are taken over from the old residue and must not move at all, hence the
        // comparison with exactly 0 below. 1HA is the old HA under glycine's naming.
        const std::set<std::string> copied = {"N", "CA", "C", "O", "CB", "H", "HA", "1HA"};
        for (const auto& [name, p] : a) {
            const Vec3 q = b.at(name);
            if (copied.count(name)) {
                EXPECT_EQ(Length(q - p), 0) << t << name;
                continue;
            }
            // Keeping the distance from the axis is not enough, since a turn of another size would
            // keep it too. The midpoint lying on the axis fixes the turn at 180 degrees.
            const double r = AxisDistance(p, o.CA, o.CB);
            EXPECT_NEAR(AxisDistance(q, o.CA, o.CB), r, 1e-9) << t << name;
            // Half a turn: the two positions are mirror images through the axis.
            const Vec3 mid = 0.5 * (p + q);
            EXPECT_NEAR(AxisDistance(mid, o.CA, o.CB), 0, 1e-9) << t << name;
        }
        EXPECT_NEAR(Length(a.at("CA") - o.CA), 0, 1e-12);
        // Glycine writes no CB, and at() would throw for it.
        if (std::string(t) != "GLY") {
            EXPECT_NEAR(Length(a.at("CB") - o.CB), 0, 1e-12);
        }
    }
}

// Side-chain bonds and angles against the ideal values of Engh and Huber (1991). The table's
// literals are kept as they stand; those that miss by more than 0.05 Angstrom or 5 degrees are
// named here.
TEST(SideChainTemplates, BondsAndAnglesAreNearTheIdealValuesBarTheNamedLiterals) {
    // Ideal is a length in Angstrom between the atoms A and B of residue Res, named as in the map
    // from Built.
    struct Bond {
        const char *Res, *A, *B;
        double Ideal;
    };
    // TYR is listed along one side of its ring only. RingsArePlanar covers the other side as well.
    const std::vector<Bond> bonds = {
        {"ARG", "CB", "CG", 1.520},   {"ARG", "CG", "CD", 1.520},   {"ARG", "CD", "NE", 1.460},
        {"ARG", "NE", "CZ", 1.329},   {"ARG", "CZ", "NH1", 1.326},  {"ARG", "CZ", "NH2", 1.326},
        {"ASN", "CB", "CG", 1.516},   {"ASN", "CG", "OD1", 1.231},  {"ASN", "CG", "ND2", 1.328},
        {"ASP", "CB", "CG", 1.516},   {"ASP", "CG", "OD1", 1.249},  {"ASP", "CG", "OD2", 1.249},
        {"CYS", "CB", "SG", 1.808},   {"GLN", "CB", "CG", 1.520},   {"GLN", "CG", "CD", 1.516},
        {"GLN", "CD", "OE1", 1.231},  {"GLN", "CD", "NE2", 1.328},  {"GLU", "CB", "CG", 1.520},
        {"GLU", "CG", "CD", 1.516},   {"GLU", "CD", "OE1", 1.249},  {"GLU", "CD", "OE2", 1.249},
        {"HIS", "CB", "CG", 1.497},   {"HIS", "CG", "ND1", 1.378},  {"HIS", "CG", "CD2", 1.354},
        {"HIS", "ND1", "CE1", 1.321}, {"HIS", "CD2", "NE2", 1.374}, {"HIS", "CE1", "NE2", 1.321},
        {"ILE", "CB", "CG1", 1.530},  {"ILE", "CB", "CG2", 1.521},  {"ILE", "CG1", "CD1", 1.513},
        {"LEU", "CB", "CG", 1.530},   {"LEU", "CG", "CD1", 1.521},  {"LEU", "CG", "CD2", 1.521},
        {"LYS", "CB", "CG", 1.520},   {"LYS", "CG", "CD", 1.520},   {"LYS", "CD", "CE", 1.520},
        {"LYS", "CE", "NZ", 1.489},   {"MET", "CB", "CG", 1.520},   {"MET", "CG", "SD", 1.803},
        {"MET", "SD", "CE", 1.791},   {"PHE", "CB", "CG", 1.502},   {"PHE", "CG", "CD1", 1.384},
        {"PHE", "CG", "CD2", 1.384},  {"PHE", "CD1", "CE1", 1.382}, {"PHE", "CD2", "CE2", 1.382},
        {"PHE", "CE1", "CZ", 1.382},  {"PHE", "CE2", "CZ", 1.382},  {"PRO", "CB", "CG", 1.492},
        {"PRO", "CG", "CD", 1.503},   {"SER", "CB", "OG", 1.417},   {"THR", "CB", "OG1", 1.433},
        {"THR", "CB", "CG2", 1.521},  {"TRP", "CB", "CG", 1.498},   {"TRP", "CG", "CD1", 1.365},
        {"TRP", "CG", "CD2", 1.433},  {"TRP", "CD1", "NE1", 1.374}, {"TRP", "NE1", "CE2", 1.370},
        {"TRP", "CD2", "CE2", 1.409}, {"TRP", "CD2", "CE3", 1.398}, {"TRP", "CE2", "CZ2", 1.394},
        {"TRP", "CE3", "CZ3", 1.382}, {"TRP", "CZ2", "CH2", 1.368}, {"TRP", "CZ3", "CH2", 1.400},
        {"TYR", "CB", "CG", 1.512},   {"TYR", "CG", "CD1", 1.389},  {"TYR", "CD1", "CE1", 1.382},
        {"TYR", "CE1", "CZ", 1.378},  {"TYR", "CZ", "OH", 1.376},   {"VAL", "CB", "CG1", 1.521},
        {"VAL", "CB", "CG2", 1.521},
    };
    // B is the vertex of the angle and Ideal is in degrees.
    struct Angle {
        const char *Res, *A, *B, *C;
        double Ideal;
    };
    const std::vector<Angle> angles = {
        {"ARG", "CA", "CB", "CG", 114.1},   {"ARG", "CB", "CG", "CD", 111.3},  {"ARG", "CG", "CD", "NE", 112.0},
        {"ARG", "CD", "NE", "CZ", 124.2},   {"ARG", "NE", "CZ", "NH1", 120.0}, {"ARG", "NH1", "CZ", "NH2", 119.7},
        {"ASN", "CA", "CB", "CG", 112.6},   {"ASN", "CB", "CG", "OD1", 121.6}, {"ASN", "CB", "CG", "ND2", 116.4},
        {"ASN", "OD1", "CG", "ND2", 122.6}, {"ASP", "CA", "CB", "CG", 112.6},  {"ASP", "CB", "CG", "OD1", 118.4},
        {"ASP", "CB", "CG", "OD2", 118.4},  {"ASP", "OD1", "CG", "OD2", 122.9}, {"CYS", "CA", "CB", "SG", 114.4},
        {"GLN", "CB", "CG", "CD", 112.6},   {"GLN", "CG", "CD", "OE1", 121.6}, {"GLN", "OE1", "CD", "NE2", 122.6},
        {"GLU", "CB", "CG", "CD", 112.6},   {"GLU", "CG", "CD", "OE1", 118.4}, {"GLU", "OE1", "CD", "OE2", 122.9},
        {"HIS", "CA", "CB", "CG", 113.8},   {"HIS", "ND1", "CG", "CD2", 106.1}, {"HIS", "CG", "ND1", "CE1", 109.3},
        {"HIS", "ND1", "CE1", "NE2", 108.4}, {"ILE", "CB", "CG1", "CD1", 113.8}, {"ILE", "CG1", "CB", "CG2", 110.4},
        {"LEU", "CA", "CB", "CG", 116.3},   {"LEU", "CD1", "CG", "CD2", 110.8}, {"LYS", "CG", "CD", "CE", 111.3},
        {"LYS", "CD", "CE", "NZ", 111.9},   {"MET", "CG", "SD", "CE", 100.9},  {"PHE", "CA", "CB", "CG", 113.8},
        {"PHE", "CD1", "CG", "CD2", 118.6}, {"PHE", "CG", "CD1", "CE1", 120.7}, {"PRO", "CA", "CB", "CG", 104.5},
        {"PRO", "CB", "CG", "CD", 106.1},   {"SER", "CA", "CB", "OG", 111.1},  {"THR", "OG1", "CB", "CG2", 109.3},
        {"TRP", "CD1", "CG", "CD2", 106.3}, {"TRP", "CG", "CD2", "CE3", 133.9}, {"TRP", "NE1", "CE2", "CZ2", 130.1},
        {"TYR", "CE1", "CZ", "OH", 120.1},  {"VAL", "CG1", "CB", "CG2", 110.8},
    };
    // Entries are spelled as the loops below compose them: residue, blank, atoms joined by
    // hyphens. The comparison is for equality, so a template change that brings a listed value
    // into tolerance fails the test just as a new miss does, and the entry then has to be removed.
    const std::set<std::string> literals = {
        "ARG NE-CZ",        "ARG CZ-NH2",       "ASN CG-ND2",       "ASP CG-OD2",     "GLN CD-NE2",
        "GLU CD-OE2",       "HIS ND1-CE1",      "ARG CD-NE-CZ",     "ARG NH1-CZ-NH2", "ASN OD1-CG-ND2",
        "ASP CB-CG-OD1",    "ASP OD1-CG-OD2",   "GLN OE1-CD-NE2",   "GLU CG-CD-OE1",  "GLU OE1-CD-OE2",
    };
    // Misses are collected over both tables before they are compared, so a failure shows the whole
    // difference at once.
    std::set<std::string> missed;
    for (const Bond& b : bonds) {
        // A rigid placement keeps distances and angles, so building on THR 2 without a turn
        // measures the template's own shape.
        const auto m = Built(b.Res);
        const double d = Length(m.at(b.A) - m.at(b.B));
        if (std::fabs(d - b.Ideal) > 0.05) missed.insert(std::string(b.Res) + " " + b.A + "-" + b.B);
    }
    for (const Angle& a : angles) {
        const auto m = Built(a.Res);
        const double deg = Degrees(BondAngleRadians(m.at(a.A), m.at(a.B), m.at(a.C)));
        if (std::fabs(deg - a.Ideal) > 5) missed.insert(std::string(a.Res) + " " + a.A + "-" + a.B + "-" + a.C);
    }
    EXPECT_EQ(missed, literals);
}

// Ring atoms lie in one plane (Newell's normal over the ring in cyclic order). The tryptophan
// literals put NE1 0.05 Angstrom out of the plane of its two rings; that row is kept as it stands.
TEST(SideChainTemplates, RingsArePlanar) {
    // Cycle has to name the atoms in order around the ring, because neighbours in the list are
    // multiplied pairwise. Tolerance is the largest allowed distance from the plane, in Angstrom.
    struct Ring {
        const char* Res;
        std::vector<const char*> Cycle;
        double Tolerance;
    };
    // TRP is given as the nine-atom outline of its two fused rings, leaving out the shared CD2-CE2
    // bond. Its tolerance of 0.06 makes room for the displaced NE1.
    const std::vector<Ring> rings = {
        {"PHE", {"CG", "CD1", "CE1", "CZ", "CE2", "CD2"}, 0.01},
        {"TYR", {"CG", "CD1", "CE1", "CZ", "CE2", "CD2"}, 0.01},
        {"HIS", {"CG", "ND1", "CE1", "NE2", "CD2"}, 0.01},
        {"TRP", {"CG", "CD1", "NE1", "CE2", "CZ2", "CH2", "CZ3", "CE3", "CD2"}, 0.06},
    };
    for (const Ring& r : rings) {
        const auto m = Built(r.Res);
        // Both sums start from Vec3's default value, which has to be zero.
        Vec3 centre, normal;
        const size_t n = r.Cycle.size();
        for (size_t i = 0; i < n; ++i) {
            // The factor is written 1.0 / n because 1 / n in integers would be zero.
            centre = centre + (1.0 / n) * m.at(r.Cycle[i]);
            // The modulo joins the last atom to the first. Only over a closed ring is the sum of
            // cross products independent of where the origin lies.
            normal = normal + Cross(m.at(r.Cycle[i]), m.at(r.Cycle[(i + 1) % n]));
        }
        normal = (1 / Length(normal)) * normal;
        double worst = 0;
        // The normal may point to either side, depending on the ring's direction, so the absolute
        // distance is compared.
        for (const char* a : r.Cycle) worst = std::max(worst, std::fabs(Dot(m.at(a) - centre, normal)));
        EXPECT_LT(worst, r.Tolerance) << r.Res;
    }
}

}  // namespace
}  // namespace vexel
