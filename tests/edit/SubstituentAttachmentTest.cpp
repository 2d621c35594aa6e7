#include <gtest/gtest.h>

#include <cmath>

#include "edit/EditGeometry.h"
#include "edit/Measuring.h"
#include "edit/SubstituentAttachment.h"
#include "model/ConRecColumns.h"
#include "model/MdlMolReader.h"
#include "model/UndoAndReset.h"
#include "tests/edit/EditWorld.h"

namespace vexel::test {
namespace {

// Methane with C-H bonds of 1.0895 Angstrom (tetrahedral directions).
std::vector<std::string> Methane(int first = 1) {
    const double a = 0.629;
    const int c = first;
    return {Hetatm(c, " C", "CH4", 'A', 1, 0, 0, 0),         Hetatm(c + 1, " H", "CH4", 'A', 1, a, a, a),
            Hetatm(c + 2, " H", "CH4", 'A', 1, -a, -a, a),   Hetatm(c + 3, " H", "CH4", 'A', 1, -a, a, -a),
            Hetatm(c + 4, " H", "CH4", 'A', 1, a, -a, -a),   Conect({c, c + 1, c + 2, c + 3, c + 4}),
            Conect({c + 1, c}), Conect({c + 2, c}), Conect({c + 3, c}), Conect({c + 4, c})};
}

class SubstituentAttachment : public InOwnFolder {
protected:
    EditWorld w;
    EditContext Ctx() { return w.Context(); }
    Vec3 P(int32_t n) const { return ModelPosition(w.mol, n); }
    double Dist(int32_t a, int32_t b) const { return Length(P(a) - P(b)); }
    std::vector<int32_t> Partners(int32_t n) const { return OwnPartners(w.mol, n); }
    bool Bonded(int32_t a, int32_t b) const {
        for (int32_t p : Partners(a))
            if (p == b) return true;
        return false;
    }
    double AngleDeg(int32_t a, int32_t b, int32_t c) const { return Degrees(BondAngleRadians(P(a), P(b), P(c))); }
};

struct SimpleCase {
    const char* Name;
    void (*Op)(EditContext&, int32_t);
    const SubstituentTemplate& (*Template)();
    const char* Head;
    double Stretch;
};

const SimpleCase kSimple[] = {
    {"CH3", AddCH3Substituent, MethylTemplate, "C", 0.42},
    {"OH", AddOHSubstituent, HydroxylTemplate, "O", 0.3},
    {"CHO", AddCHOSubstituent, FormylTemplate, "C", 0.4},
    {"NH2", AddNH2Substituent, AminoTemplate, "N", 0.38},
    {"C(sp2)H2", AddCH2Substituent, MethyleneTemplate, "C", 0.3},
    {"C(sp)H", AddCHSubstituent, MethyneTemplate, "C", 0.3},
    {"Phenyl", AddPhenylSubstituent, PhenylTemplate, "C", 0.3},
};

// Each new atom bonded as its template says, at the template's distance from its partners, the
// head on the old bond's line at the stretched length, and one Undo back to the old model.
TEST_F(SubstituentAttachment, EverySimpleGroupIsPlacedAsItsTemplateAndUndoneInOneStep) {
    for (const SimpleCase& c : kSimple) {
        SCOPED_TRACE(c.Name);
        w.Load(Methane());
        const TStringList before = w.mol.ExtractedPdb;
        const Vec3 oldH = P(2);
        const double oldBond = Dist(1, 2);
        EditContext ctx = Ctx();
        c.Op(ctx, 2);
        const SubstituentTemplate& t = c.Template();
        ASSERT_EQ(w.mol.MaxAtmNum, 5 + static_cast<int>(t.Atoms.size()));
        EXPECT_EQ(w.mol.AtomSymbol[1], c.Head);
        EXPECT_NEAR(Dist(1, 2), oldBond + c.Stretch, 0.002);
        // The head moved along the old bond.
        const Vec3 u = P(2) - P(1), v = oldH - P(1);
        EXPECT_NEAR(Dot(u, v) / (Length(u) * Length(v)), 1.0, 1e-5);
        EXPECT_TRUE(Bonded(1, 2));
        for (const std::vector<int>& line : t.BondLines) {
            const int32_t a = line[0] == 0 ? 2 : 5 + line[0];
            const Vec3 ta = line[0] == 0 ? Vec3{} : t.Atoms[static_cast<size_t>(line[0] - 1)].Position;
            for (size_t k = 1; k < line.size(); ++k) {
                const int32_t b = line[k] == 0 ? 2 : 5 + line[k];
                const Vec3 tb = line[k] == 0 ? Vec3{} : t.Atoms[static_cast<size_t>(line[k] - 1)].Position;
                EXPECT_TRUE(Bonded(a, b)) << a << "-" << b;
                EXPECT_NEAR(Dist(a, b), Length(ta - tb), 0.003) << a << "-" << b;
            }
        }
        for (size_t k = 0; k < t.Atoms.size(); ++k) EXPECT_EQ(w.mol.AtomSymbol[5 + k], t.Atoms[k].Element);
        EXPECT_TRUE(w.menu.Undo1.Enabled);
        EXPECT_EQ(w.menu.Undo1.Caption, "Undo -- Add Substituent");
        EXPECT_EQ(w.mol.UndoBuffer, before);
        ModelContext m = w.Context();
        Undo1Click(m);
        EXPECT_EQ(w.mol.MaxAtmNum, 5);
        EXPECT_EQ(w.mol.AtomSymbol[1], "H");
        EXPECT_NEAR(Dist(1, 2), oldBond, 1e-9);
    }
}

TEST_F(SubstituentAttachment, MethylOnMethaneIsTheWorkedCase) {
    w.Load(Methane());
    EditContext ctx = Ctx();
    AddCH3Substituent(ctx, 2);
    EXPECT_EQ(CountLog(w.log, "rootatom : 1"), 1);
    EXPECT_NEAR(Dist(1, 2), 1.51, 0.002);
    for (int32_t h : {6, 7, 8}) {
        EXPECT_NEAR(Dist(2, h), 1.1035, 0.0015) << h;
        EXPECT_NEAR(AngleDeg(1, 2, h), 109.6, 0.3) << h;
        EXPECT_EQ(Partners(h), std::vector<int32_t>{2});
    }
    EXPECT_EQ(Partners(2), (std::vector<int32_t>{1, 6, 7, 8}));
    // The record of every atom is an edit HETATM record.
    EXPECT_EQ(w.mol.ExtractedPdb[1].substr(0, 14), "HETATM    2  C");
}

struct GlycosylCase {
    const char* Name;
    void (*Op)(EditContext&, int32_t, int);
    int Sugars;
    int Added;
};

// Every unit of the three families, both anomers: the count, the serials of the picked atom and
// the head's four bonds, four bonds on every new carbon, two on every oxygen, one on every
// hydrogen, and the stretched bond.
TEST_F(SubstituentAttachment, EveryGlycosylUnitHasItsAtomsAndValences) {
    const GlycosylCase cases[] = {{"aldopyranosyl", AddAldopyranosylSubstituent, 8, 21},
                                  {"ketofuranosyl", AddKetofuranosylSubstituent, 4, 21},
                                  {"aldofuranosyl", AddAldofuranosylSubstituent, 4, 17}};
    for (const GlycosylCase& c : cases)
        for (int sugar = 1; sugar <= c.Sugars; ++sugar)
            for (const char* anomer : {"alpha", "beta"}) {
                SCOPED_TRACE(std::string(c.Name) + " " + std::to_string(sugar) + " " + anomer);
                w.Load(Methane());
                w.edit.GlycosylAnomer = anomer;
                const double oldBond = Dist(1, 3);
                EditContext ctx = Ctx();
                c.Op(ctx, 3, sugar);
                ASSERT_EQ(w.mol.MaxAtmNum, 5 + c.Added);
                EXPECT_EQ(w.mol.AtomSymbol[2], "C");
                EXPECT_EQ(Partners(3).size(), 4u);
                EXPECT_NEAR(Dist(1, 3), oldBond + 0.45, 0.002);
                for (int32_t n = 6; n <= w.mol.MaxAtmNum; ++n) {
                    const std::string& e = w.mol.AtomSymbol[static_cast<size_t>(n - 1)];
                    const size_t valence = e == "C" ? 4 : e == "O" ? 2 : 1;
                    EXPECT_EQ(Partners(n).size(), valence) << n << " " << e;
                }
                EXPECT_EQ(w.menu.Undo1.Caption, "Undo -- Add Substituent");
            }
}

// The root lies on the face opposite the exocyclic carbon of the last ring carbon in an alpha
// unit and on its face in a beta unit, on a root of any label.
TEST_F(SubstituentAttachment, TheAnomerDecidesTheFaceOfTheRootInTheModel) {
    struct Unit {
        void (*Op)(EditContext&, int32_t, int);
        const SubstituentTemplate& (*Template)(int, bool);
        std::vector<const char*> Ring;
        const char* LastRingCarbon;
        const char* Exocyclic;
    };
    const Unit units[] = {
        {AddAldopyranosylSubstituent, AldopyranosylTemplate, {"C1", "C2", "C3", "C4", "C5", "O5"}, "C5", "C6"},
        {AddKetofuranosylSubstituent, KetofuranosylTemplate, {"C2", "C3", "C4", "C5", "O5"}, "C5", "C6"},
        {AddAldofuranosylSubstituent, AldofuranosylTemplate, {"C1", "C2", "C3", "C4", "O4"}, "C4", "C5"},
    };
    for (const Unit& u : units)
        for (bool alpha : {true, false}) {
            w.Load(Methane());
            w.edit.GlycosylAnomer = alpha ? "alpha" : "beta";
            EditContext ctx = Ctx();
            u.Op(ctx, 4, 2);
            const SubstituentTemplate& t = u.Template(2, alpha);
            auto serial = [&](const char* name) {
                const int k = t.IndexOf(name);
                return k == 0 ? 4 : 5 + k;
            };
            Vec3 centre;
            for (const char* a : u.Ring) centre = centre + (1.0 / static_cast<double>(u.Ring.size())) * P(serial(a));
            Vec3 normal;
            for (size_t i = 0; i < u.Ring.size(); ++i)
                normal = normal + Cross(P(serial(u.Ring[i])) - centre,
                                        P(serial(u.Ring[(i + 1) % u.Ring.size()])) - centre);
            const double rootSide = Dot(P(1) - P(4), normal);
            const double exoSide = Dot(P(serial(u.Exocyclic)) - P(serial(u.LastRingCarbon)), normal);
            EXPECT_EQ(rootSide * exoSide < 0, alpha) << u.Ring[0] << " alpha " << alpha;
        }
}

// An empty anomer gives beta-D; sugar numbers outside the list give the last sugar.
TEST_F(SubstituentAttachment, OutOfListChoicesGiveBetaAndTheLastSugar) {
    auto place = [this](void (*op)(EditContext&, int32_t, int), int sugar, const std::string& anomer) {
        w.Load(Methane());
        w.edit.GlycosylAnomer = anomer;
        EditContext ctx = Ctx();
        op(ctx, 2, sugar);
        std::vector<Vec3> p;
        for (int32_t n = 6; n <= w.mol.MaxAtmNum; ++n) p.push_back(P(n));
        return p;
    };
    auto same = [](const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (Length(a[i] - b[i]) > 1e-9) return false;
        return true;
    };
    EXPECT_TRUE(same(place(AddAldopyranosylSubstituent, 3, ""), place(AddAldopyranosylSubstituent, 3, "beta")));
    EXPECT_FALSE(same(place(AddAldopyranosylSubstituent, 3, "alpha"), place(AddAldopyranosylSubstituent, 3, "beta")));
    EXPECT_FALSE(same(place(AddAldopyranosylSubstituent, 3, "Alpha"), place(AddAldopyranosylSubstituent, 3, "alpha")));
    for (int sugar : {0, 9, -1})
        EXPECT_TRUE(
            same(place(AddAldopyranosylSubstituent, sugar, "alpha"), place(AddAldopyranosylSubstituent, 8, "alpha")));
    for (int sugar : {0, 5})
        for (auto op : {AddKetofuranosylSubstituent, AddAldofuranosylSubstituent})
            EXPECT_TRUE(same(place(op, sugar, "beta"), place(op, 4, "beta")));
}

// Nothing but a bonded hydrogen of the model is replaced; a refusal leaves the undo copy alone.
TEST_F(SubstituentAttachment, OnlyABondedHydrogenOfTheModelIsReplaced) {
    std::vector<std::string> lines = Methane();
    lines.insert(lines.begin() + 5, Hetatm(6, " H", "HHH", 'A', 2, 5, 5, 5));  // a hydrogen without a bond
    for (int32_t picked : {0, 1, 6, 7, -3}) {
        SCOPED_TRACE(picked);
        w.Load(lines);
        w.menu.Undo1.Enabled = false;
        w.menu.Undo1.Caption = "Undo";
        const TStringList before = w.mol.ExtractedPdb;
        EditContext ctx = Ctx();
        AddPhenylSubstituent(ctx, picked);
        AddAldofuranosylSubstituent(ctx, picked, 1);
        EXPECT_EQ(w.mol.MaxAtmNum, 6);
        EXPECT_EQ(w.mol.ExtractedPdb, before);
        EXPECT_FALSE(w.menu.Undo1.Enabled);
        EXPECT_EQ(w.menu.Undo1.Caption, "Undo");
    }
}

// The root and its reference come from the hydrogen's and the root's own columns of the
// neighbour table, which an atom without bonds before them shifts.
TEST_F(SubstituentAttachment, TheRootIsReadFromTheHydrogensOwnColumn) {
    std::vector<std::string> lines = {Hetatm(1, " O", "HOH", 'A', 9, 20, 20, 20)};  // no CONECT: no column
    for (const std::string& l : Methane(2)) lines.push_back(l);
    w.Load(lines);
    const double oldBond = Dist(2, 4);
    EditContext ctx = Ctx();
    AddOHSubstituent(ctx, 4);
    ASSERT_EQ(w.mol.MaxAtmNum, 7);
    EXPECT_NEAR(Dist(2, 4), oldBond + 0.3, 0.002);
    EXPECT_TRUE(Bonded(4, 7));
    EXPECT_EQ(Partners(1).size(), 0u);
}

// A record that would not keep its columns (a coordinate beyond "%8.3f") refuses the whole
// edit: the model, its text and the undo copy stay as they were.
TEST_F(SubstituentAttachment, AStructureThatCannotBeWrittenIsRefusedWhole) {
    w.Load({Hetatm(1, " C", "CH4", 'A', 1, 9998.0, 0, 0), Hetatm(2, " H", "CH4", 'A', 1, 9999.0, 0, 0),
            Conect({1, 2}), Conect({2, 1})});
    w.menu.Undo1.Enabled = false;
    const TStringList before = w.mol.ExtractedPdb;
    const std::vector<std::string> symbols = w.mol.AtomSymbol;
    EditContext ctx = Ctx();
    AddPhenylSubstituent(ctx, 2);
    EXPECT_EQ(w.mol.MaxAtmNum, 2);
    EXPECT_EQ(w.mol.AtomSymbol, symbols);
    EXPECT_EQ(w.mol.AtomX.size(), 2u);
    EXPECT_EQ(w.mol.ExtractedPdb, before);
    EXPECT_FALSE(w.menu.Undo1.Enabled);
    ASSERT_EQ(w.prompts.Messages().size(), 1u);
    EXPECT_NE(w.prompts.Messages()[0].find("cannot be written"), std::string::npos);
}

// Rules A and B give no twist on a root of two partners, so the group does not depend on where
// the root's other partner stands about the bond.
TEST_F(SubstituentAttachment, ARootOfTwoPartnersGivesNoTwist) {
    auto place = [this](void (*op)(EditContext&, int32_t), double angle) {
        // H(2)-C(1) along +y, the other partner of C1 off the axis at `angle` about it.
        w.Load({Hetatm(1, " C", "ACE", 'A', 1, 0, 0, 0), Hetatm(2, " H", "ACE", 'A', 1, 0.3, 1.06, 0.2),
                Hetatm(3, " C", "ACE", 'A', 1, 1.2 * std::cos(angle), -0.5, 1.2 * std::sin(angle)),
                Conect({1, 2, 3}), Conect({2, 1}), Conect({3, 1})});
        EditContext ctx = Ctx();
        op(ctx, 2);
        std::vector<Vec3> p;
        for (int32_t n = 4; n <= w.mol.MaxAtmNum; ++n) p.push_back(P(n));
        return p;
    };
    for (auto op : {AddCH3Substituent, AddPhenylSubstituent, AddOHSubstituent}) {
        const std::vector<Vec3> a = place(op, 0.3), b = place(op, 2.1);
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) EXPECT_LT(Length(a[i] - b[i]), 1e-9);
    }
}

// "C(sp)H" continues the bond in a line; the para atoms of a phenyl lie on the bond's line.
TEST_F(SubstituentAttachment, LinearGroupsStayOnTheBondAxis) {
    // The distance of atom n from the line root -> head.
    auto offAxis = [this](int32_t head, int32_t n) {
        const Vec3 axis = P(head) - P(1), v = P(n) - P(1);
        return Length(Cross(axis, v)) / Length(axis);
    };
    w.Load(Methane());
    EditContext ctx = Ctx();
    AddCHSubstituent(ctx, 2);
    EXPECT_LT(offAxis(2, 6), 0.002);
    EXPECT_NEAR(Dist(2, 6), 1.1, 0.002);
    w.Load(Methane());
    EditContext ctx2 = Ctx();
    AddPhenylSubstituent(ctx2, 5);
    EXPECT_LT(offAxis(5, 6), 0.002);   // para C
    EXPECT_LT(offAxis(5, 11), 0.002);  // para H
}

// A bond along +y and a hydrogen on its root: the degenerate frames still place the head as
// the frame says, with finite coordinates.
TEST_F(SubstituentAttachment, DegenerateBondDirectionsGiveFinitePositions) {
    w.Load({Hetatm(1, " C", "MET", 'A', 1, 0, 0, 0), Hetatm(2, " H", "MET", 'A', 1, 0, 1.09, 0), Conect({1, 2}),
            Conect({2, 1})});
    EditContext ctx = Ctx();
    AddCH3Substituent(ctx, 2);
    EXPECT_NEAR(P(2).x, 0, 1e-9);
    EXPECT_NEAR(P(2).y, 1.51, 1e-9);
    EXPECT_NEAR(P(2).z, 0, 1e-9);

    w.Load({Hetatm(1, " C", "MET", 'A', 1, 1, 2, 3), Hetatm(2, " H", "MET", 'A', 1, 1, 2, 3), Conect({1, 2}),
            Conect({2, 1})});
    EditContext ctx2 = Ctx();
    AddNH2Substituent(ctx2, 2);
    ASSERT_EQ(w.mol.MaxAtmNum, 4);
    EXPECT_NEAR(P(2).x, 1.38, 0.001);
    EXPECT_NEAR(P(2).y, 2, 0.001);
    EXPECT_NEAR(P(2).z, 3, 0.001);
    for (int32_t n = 1; n <= 4; ++n) EXPECT_TRUE(std::isfinite(P(n).x + P(n).y + P(n).z));
}

TEST_F(SubstituentAttachment, TheGlycosylSetChoiceSelectsTheFamily) {
    int button = 0;
    w.edit.windows.CheckedGlycosylButton = [&button] { return button; };
    const struct {
        int Button;
        int Added;
    } cases[] = {{0, 0}, {3, 21}, {8, 21}, {9, 21}, {12, 21}, {13, 17}, {16, 17}, {17, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Button);
        w.Load(Methane());
        w.edit.GlycosylSetShown = true;
        w.edit.GlycosylAnomer = "alpha";
        button = c.Button;
        EditContext ctx = Ctx();
        AddGlycosylFromSet(ctx, 2);
        EXPECT_EQ(w.mol.MaxAtmNum, 5 + c.Added);
    }
    // A closed window has no choice to read: nothing is added.
    w.Load(Methane());
    w.edit.GlycosylSetShown = false;
    button = 3;
    EditContext ctx = Ctx();
    AddGlycosylFromSet(ctx, 2);
    EXPECT_EQ(w.mol.MaxAtmNum, 5);
}

TEST_F(SubstituentAttachment, RealStructuresTakeSubstituentsOnTheirHydrogens) {
    {
        VEXEL_REQUIRE_REAL_OUTPUT(path, "structures/small01.mol");
        w.mol.CurrentFileName = path;
        ModelContext m = w.Context();
        LoadMDLMol(m);
        ASSERT_EQ(w.mol.MaxAtmNum, 36);
        ASSERT_EQ(w.mol.AtomSymbol[15], "H");
        const int32_t root = OwnConRecEntry(w.mol, 16, 1);
        const double oldBond = Dist(root, 16);
        const int bonds = w.mol.BondCount;
        w.edit.GlycosylAnomer = "beta";
        EditContext ctx = Ctx();
        AddAldopyranosylSubstituent(ctx, 16, 3);
        EXPECT_EQ(w.mol.MaxAtmNum, 57);
        EXPECT_EQ(w.mol.BondCount, bonds + 22);
        EXPECT_NEAR(Dist(root, 16), oldBond + 0.45, 0.002);
        ModelContext m2 = w.Context();
        Undo1Click(m2);
        EXPECT_EQ(w.mol.MaxAtmNum, 36);
        EXPECT_EQ(w.mol.BondCount, bonds);
    }
    {
        VEXEL_REQUIRE_REAL_OUTPUT(path, "pdb/2form8wat.pdb");
        w.LoadFile(path);
        ASSERT_EQ(w.mol.MaxAtmNum, 32);
        int32_t h = 0;
        for (int32_t n = 1; n <= 32 && h == 0; ++n)
            if (w.mol.AtomSymbol[static_cast<size_t>(n - 1)] == "H" && OwnConRecEntry(w.mol, n, 1) != 0) h = n;
        ASSERT_NE(h, 0);
        const int32_t root = OwnConRecEntry(w.mol, h, 1);
        const double oldBond = Dist(root, h);
        EditContext ctx = Ctx();
        AddCH3Substituent(ctx, h);
        EXPECT_EQ(w.mol.MaxAtmNum, 35);
        EXPECT_NEAR(Dist(root, h), oldBond + 0.42, 0.002);
        EXPECT_EQ(Partners(h).size(), 4u);
    }
}

}  // namespace
}  // namespace vexel::test
