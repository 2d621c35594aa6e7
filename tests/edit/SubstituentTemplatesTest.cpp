// The invariants of the substituent templates: bond lengths by element pair, the angles at the
// head atom, the faces of the ring substituents, the chair of the pyranoses, and that every
// template is a geometry of its own.
#include <gtest/gtest.h>

#include <map>

#include "edit/SubstituentTemplates.h"

namespace vexel {
namespace {

double Deg(const Vec3& a, const Vec3& b) {
    return std::acos(Dot(a, b) / (Length(a) * Length(b))) * 180 / 3.141592653589793;
}

Vec3 At(const SubstituentTemplate& t, const std::string& name) {
    const int k = t.IndexOf(name);
    EXPECT_GE(k, 0) << name;
    return k <= 0 ? Vec3{} : t.Atoms[static_cast<size_t>(k - 1)].Position;
}

std::string ElementOf(const SubstituentTemplate& t, int k) {
    return k == 0 ? "C" : t.Atoms[static_cast<size_t>(k - 1)].Element;
}

const Vec3 kToRoot{0, -1, 0};

// ---- Simple groups ----

struct HeadBond {
    const char* Group;
    const SubstituentTemplate& (*Template)();
    int Atom;
    double Length, Angle;  // from the head, and from the direction to the root (degrees)
};

TEST(SubstituentTemplates, SimpleGroupsHaveTheirBondLengthsAndAngles) {
    const HeadBond cases[] = {
        {"CH3", MethylTemplate, 1, 1.1035, 109.6}, {"CH3", MethylTemplate, 2, 1.1035, 109.6},
        {"CH3", MethylTemplate, 3, 1.104, 109.6},  {"OH", HydroxylTemplate, 1, 0.949, 107.2},
        {"CHO", FormylTemplate, 1, 1.102, 116.8},  {"CHO", FormylTemplate, 2, 1.210, 123.3},
        {"NH2", AminoTemplate, 1, 0.997, 110.1},   {"NH2", AminoTemplate, 2, 1.000, 109.7},
        {"CH2", MethyleneTemplate, 1, 1.003, 119.9}, {"CH2", MethyleneTemplate, 2, 1.003, 119.9},
        {"CH", MethyneTemplate, 1, 1.1, 180},      {"Phenyl", PhenylTemplate, 3, 1.395, 120},
        {"Phenyl", PhenylTemplate, 4, 1.395, 120},
    };
    for (const HeadBond& c : cases) {
        const Vec3 p = c.Template().Atoms[static_cast<size_t>(c.Atom - 1)].Position;
        EXPECT_NEAR(Length(p), c.Length, 0.003) << c.Group << " " << c.Atom;
        EXPECT_NEAR(Deg(p, kToRoot), c.Angle, 0.6) << c.Group << " " << c.Atom;
    }
    const Vec3 h = FormylTemplate().Atoms[0].Position, o = FormylTemplate().Atoms[1].Position;
    EXPECT_NEAR(Deg(h, o), 119.9, 0.2);
    const Vec3 h1 = AminoTemplate().Atoms[0].Position, h2 = AminoTemplate().Atoms[1].Position;
    EXPECT_NEAR(Deg(h1, h2), 108.7, 0.2);
}

// The phenyl ring: six ring bonds of 1.393 to 1.398 Angstrom, C-H 1.100 to 1.107, all in the
// xy plane, the para atoms on the bond axis.
TEST(SubstituentTemplates, PhenylIsAPlanarRingOnTheBondAxis) {
    const SubstituentTemplate& t = PhenylTemplate();
    int ringBonds = 0, chBonds = 0;
    for (const std::vector<int>& line : t.BondLines)
        for (size_t k = 1; k < line.size(); ++k) {
            const Vec3 a = line[0] == 0 ? Vec3{} : t.Atoms[static_cast<size_t>(line[0] - 1)].Position;
            const Vec3 b = line[k] == 0 ? Vec3{} : t.Atoms[static_cast<size_t>(line[k] - 1)].Position;
            const double d = Length(a - b);
            if (ElementOf(t, line[0]) == "C" && ElementOf(t, line[k]) == "C") {
                ++ringBonds;
                EXPECT_GE(d, 1.392);
                EXPECT_LE(d, 1.3985);
            } else {
                ++chBonds;
                EXPECT_GE(d, 1.0995);
                EXPECT_LE(d, 1.1075);
            }
        }
    EXPECT_EQ(ringBonds, 12);  // each bond on the lines of both its atoms
    EXPECT_EQ(chBonds, 10);
    for (const TemplateAtom& a : t.Atoms) EXPECT_EQ(a.Position.z, 0);
    EXPECT_EQ(t.Atoms[0].Position.x, 0);
    EXPECT_EQ(t.Atoms[5].Position.x, 0);
}

// ---- Glycosyl units ----

struct Family {
    const char* Name;
    const SubstituentTemplate& (*Template)(int, bool);
    int Sugars;
    size_t Atoms;
    const char* Head;
    std::vector<const char*> Ring;  // from the head to the ring oxygen
    const char* RingOxygen;
    const char* HeadRingCarbon;     // the ring carbon bonded to the head
    const char* HeadExocyclic;      // the head's atom off the ring (H1 or C1)
    const char* LastRingCarbon;
    const char* Exocyclic;          // the exocyclic carbon of the last ring carbon
    std::vector<std::pair<const char*, const char*>> Hydroxyls;  // ring carbon, its oxygen
    std::vector<std::vector<bool>> HydroxylUp;                   // per sugar
    double MinAngle, MaxAngle;
};

const std::vector<Family>& Families() {
    static const std::vector<Family> f = {
        {"aldopyranosyl", AldopyranosylTemplate, 8, 21, "C1", {"C1", "C2", "C3", "C4", "C5", "O5"}, "O5", "C2", "H1",
         "C5", "C6", {{"C2", "O2"}, {"C3", "O3"}, {"C4", "O4"}},
         {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, false},
          {false, false, true}, {true, false, true}, {false, true, true}, {true, true, true}},
         97, 117},
        {"ketofuranosyl", KetofuranosylTemplate, 4, 21, "C2", {"C2", "C3", "C4", "C5", "O5"}, "O5", "C3", "C1", "C5",
         "C6", {{"C3", "O3"}, {"C4", "O4"}}, {{false, false}, {true, false}, {false, true}, {true, true}}, 99, 117},
        {"aldofuranosyl", AldofuranosylTemplate, 4, 17, "C1", {"C1", "C2", "C3", "C4", "O4"}, "O4", "C2", "H1", "C4",
         "C5", {{"C2", "O2"}, {"C3", "O3"}}, {{false, false}, {true, false}, {false, true}, {true, true}}, 99, 117},
    };
    return f;
}

// The side of the ring from which its atoms, in numbering order, run clockwise.
Vec3 UpDirection(const SubstituentTemplate& t, const Family& f) {
    Vec3 centre;
    for (const char* a : f.Ring) centre = centre + (1.0 / static_cast<double>(f.Ring.size())) * At(t, a);
    Vec3 n;
    for (size_t i = 0; i < f.Ring.size(); ++i)
        n = n + Cross(At(t, f.Ring[i]) - centre, At(t, f.Ring[(i + 1) % f.Ring.size()]) - centre);
    return -1.0 * n;  // counter-clockwise seen from n, so clockwise seen from -n
}

bool Up(const Vec3& up, const Vec3& from, const Vec3& to) { return Dot(to - from, up) > 0; }

// The bond lengths by element pair: the ranges of the pyranoses, and 0.946 to 1.575 for the
// furanoses; the angles at the head between the bond to the root and its other bonds.
TEST(SubstituentTemplates, GlycosylBondsAndHeadAnglesLieInTheirRanges) {
    const std::map<std::string, std::pair<double, double>> pyranoseRanges = {
        {"CC", {1.541, 1.563}}, {"CO", {1.390, 1.432}}, {"CH", {1.104, 1.157}}, {"HO", {0.946, 0.987}}};
    for (const Family& f : Families())
        for (int s = 1; s <= f.Sugars; ++s)
            for (bool alpha : {true, false}) {
                SCOPED_TRACE(std::string(f.Name) + " " + std::to_string(s) + (alpha ? " alpha" : " beta"));
                const SubstituentTemplate& t = f.Template(s, alpha);
                ASSERT_EQ(t.Atoms.size(), f.Atoms);
                EXPECT_EQ(t.BondLines.size(), f.Atoms + 1);
                EXPECT_EQ(t.HeadName, f.Head);
                for (const std::vector<int>& line : t.BondLines) {
                    // Valence with the head's root bond: C 4, O 2, H 1.
                    const std::string e = ElementOf(t, line[0]);
                    const size_t partners = line.size() - 1 + (line[0] == 0 ? 1 : 0);
                    EXPECT_EQ(partners, e == "C" ? 4u : e == "O" ? 2u : 1u) << line[0];
                    for (size_t k = 1; k < line.size(); ++k) {
                        ASSERT_GE(line[k], 0);
                        const Vec3 a = line[0] == 0 ? Vec3{} : t.Atoms[static_cast<size_t>(line[0] - 1)].Position;
                        const Vec3 b = line[k] == 0 ? Vec3{} : t.Atoms[static_cast<size_t>(line[k] - 1)].Position;
                        const double d = Length(a - b);
                        std::string pair = e + ElementOf(t, line[k]);
                        std::sort(pair.begin(), pair.end());
                        double lo = 0.946, hi = 1.575;
                        if (f.Atoms == 21 && std::string(f.Head) == "C1") std::tie(lo, hi) = pyranoseRanges.at(pair);
                        EXPECT_GE(d, lo - 0.0015) << pair << " " << line[0] << "-" << line[k];
                        EXPECT_LE(d, hi + 0.0015) << pair << " " << line[0] << "-" << line[k];
                    }
                }
                for (size_t k = 1; k < t.BondLines[0].size(); ++k) {
                    const double angle = Deg(t.Atoms[static_cast<size_t>(t.BondLines[0][k] - 1)].Position, kToRoot);
                    EXPECT_GE(angle, f.MinAngle);
                    EXPECT_LE(angle, f.MaxAngle);
                }
            }
}

// The faces: the exocyclic carbon of the last ring carbon up and its hydrogen down; the root
// down and the head's exocyclic atom up in alpha, the reverse in beta; the ring hydroxyls as the
// sugar's configuration says, with the hydrogen of the same carbon on the other face. And the
// frame: ring oxygen on +x, the head's ring carbon on -x, the head's exocyclic atom near the yz
// plane on +z in alpha and -z in beta.
TEST(SubstituentTemplates, GlycosylFacesFollowTheSugarAndTheAnomer) {
    for (const Family& f : Families())
        for (int s = 1; s <= f.Sugars; ++s)
            for (bool alpha : {true, false}) {
                SCOPED_TRACE(std::string(f.Name) + " " + std::to_string(s) + (alpha ? " alpha" : " beta"));
                const SubstituentTemplate& t = f.Template(s, alpha);
                const Vec3 up = UpDirection(t, f);
                const Vec3 last = At(t, f.LastRingCarbon);
                EXPECT_TRUE(Up(up, last, At(t, f.Exocyclic)));
                EXPECT_EQ(Dot(kToRoot, up) > 0, !alpha);
                EXPECT_EQ(Up(up, {}, At(t, f.HeadExocyclic)), alpha);
                for (size_t i = 0; i < f.Hydroxyls.size(); ++i) {
                    const auto [carbon, oxygen] = f.Hydroxyls[i];
                    const bool oxygenUp = Up(up, At(t, carbon), At(t, oxygen));
                    EXPECT_EQ(oxygenUp, f.HydroxylUp[static_cast<size_t>(s - 1)][i]) << oxygen;
                    const std::string hydrogen = std::string("H") + (carbon + 1);
                    EXPECT_NE(Up(up, At(t, carbon), At(t, hydrogen)), oxygenUp) << hydrogen;
                }
                EXPECT_GT(At(t, f.RingOxygen).x, 1.19);
                EXPECT_LT(At(t, f.HeadRingCarbon).x, -1.09);
                EXPECT_LE(std::fabs(At(t, f.HeadExocyclic).x), 0.037);
                EXPECT_EQ(At(t, f.HeadExocyclic).z > 0, alpha);
            }
}

// The pyranoses are 4C1 chairs: C4 above and C1 below the plane of C2, C3, C5 and O5.
TEST(SubstituentTemplates, AldopyranosylUnitsAreFourCOneChairs) {
    const Family& f = Families()[0];
    for (int s = 1; s <= 8; ++s)
        for (bool alpha : {true, false}) {
            const SubstituentTemplate& t = f.Template(s, alpha);
            const Vec3 up = UpDirection(t, f);
            const Vec3 c = 0.25 * (At(t, "C2") + At(t, "C3") + At(t, "C5") + At(t, "O5"));
            EXPECT_GT(Dot(At(t, "C4") - c, up), 0.3) << s << alpha;
            EXPECT_LT(Dot(At(t, "C1") - c, up), -0.3) << s << alpha;
        }
}

// Between two templates of one family no atom keeps its position.
TEST(SubstituentTemplates, EveryGlycosylTemplateIsAGeometryOfItsOwn) {
    for (const Family& f : Families()) {
        std::vector<const SubstituentTemplate*> all;
        for (int s = 1; s <= f.Sugars; ++s)
            for (bool alpha : {true, false}) all.push_back(&f.Template(s, alpha));
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j)
                for (size_t k = 0; k < f.Atoms; ++k)
                    EXPECT_GT(Length(all[i]->Atoms[k].Position - all[j]->Atoms[k].Position), 0)
                        << f.Name << " " << i << " " << j << " " << all[i]->Atoms[k].Name;
    }
}

TEST(SubstituentTemplates, SugarNumbersOutsideTheListGiveTheLastSugar) {
    EXPECT_EQ(&AldopyranosylTemplate(0, true), &AldopyranosylTemplate(8, true));
    EXPECT_EQ(&AldopyranosylTemplate(9, false), &AldopyranosylTemplate(8, false));
    EXPECT_NE(&AldopyranosylTemplate(7, false), &AldopyranosylTemplate(8, false));
    EXPECT_EQ(&KetofuranosylTemplate(5, true), &KetofuranosylTemplate(4, true));
    EXPECT_EQ(&AldofuranosylTemplate(-2, false), &AldofuranosylTemplate(4, false));
    EXPECT_NE(&AldofuranosylTemplate(3, false), &AldofuranosylTemplate(4, false));
}

}  // namespace
}  // namespace vexel
