// The units, the stacker and the files of the stacked-model windows, without windows.
#include "elg/StackedModel.h"
#include "elg/StackedModelFiles.h"
#include "elg/UnitStacking.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "model/StructureFaults.h"
#include "platform/Prompts.h"
#include "platform/StringList.h"
#include "tests/elg/ElgWorld.h"
#include "tests/support/TestData.h"

namespace vexel::test {
namespace {

// Calls the unit, stacking and file functions directly. Load() cuts a unit from a fixture and
// Homo() makes the parameters for a stack of that one unit, which StackUnits() then builds.
class UnitStackingTest : public ElgWorld {
protected:
    // The loaded molecule stays in w.mol afterwards, and some tests go on to compare the unit with
    // it or cut it again.
    UnitStore Load(const std::string& fixture, int remH) {
        LoadFile(OwnFixture("elg/" + fixture));
        SetUnitResult r = SetUnit(w.mol, remH);
        EXPECT_EQ(r.Refusal, "");
        return r.Unit;
    }
    // The order holds pointers to u, not copies, so the unit must outlive the parameters and the
    // StackUnits() call that uses them.
    static StackParams Homo(const UnitStore& u, int m, double t, double thetaDeg) {
        StackParams p;
        p.Order.assign(static_cast<size_t>(m), &u);
        p.RemH = u.RemH;
        p.TransVec = t;
        p.RotAng_rad = thetaDeg * 3.141592653589793 / 180;
        // Sense 1 and turning about the bonds are the settings for one repeated unit. The bond
        // turn matters only with two caps and an angle other than zero.
        p.ZTurnSense = 1;
        p.TurnAboutBonds = true;
        return p;
    }
};

// Takes atom numbers that count from 1, as the range and bond tables do.
double Dist(const StackedModel& m, int32_t a, int32_t b) {
    const size_t i = static_cast<size_t>(a - 1), j = static_cast<size_t>(b - 1);
    return std::sqrt(std::pow(m.X[i] - m.X[j], 2) + std::pow(m.Y[i] - m.Y[j], 2) + std::pow(m.Z[i] - m.Z[j], 2));
}

TEST_F(UnitStackingTest, PartsAndBasePointsOfTheEthaneUnit) {
    const UnitStore u = Load("polyethylene-unit.pdb", 2);
    EXPECT_EQ(u.AtmNum, 8);
    // The last two atoms, H7 and H8, are the caps. U0 drops H8, the middle part drops both and UL
    // drops H7, giving 7, 6 and 7 atoms.
    EXPECT_EQ(u.Parts.U0AtmName, (std::vector<std::string>{"C", "H", "H", "C", "H", "H", "H"}));
    EXPECT_EQ(u.Parts.UMAtmName.size(), 6u);
    ASSERT_EQ(u.Parts.ULAtmName.size(), 7u);
    EXPECT_DOUBLE_EQ(u.Parts.ULZ[6], w.mol.AtomZ[7]);  // UL ends with H8
    // The atoms the two caps are bonded to: H7 on carbon 1 and H8 on carbon 4.
    EXPECT_EQ(u.BasePoints, (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(BasePointLines(0, u.BasePoints), (std::vector<std::string>{"bp[0,0] : 1  bp[0,1] : 4"}));
}

TEST_F(UnitStackingTest, RemHZeroAndFourAndTheCapCheck) {
    const UnitStore zero = Load("cap-pair-unit.pdb", 0);
    // With no caps nothing is cut away, so the end and middle parts both keep the whole unit of 8
    // atoms, and there are no base points to list.
    EXPECT_EQ(zero.Parts.U0AtmName.size(), 8u);
    EXPECT_EQ(zero.Parts.UMAtmName.size(), 8u);
    EXPECT_TRUE(zero.BasePoints.empty());
    EXPECT_TRUE(BasePointLines(0, zero.BasePoints).empty());
    const UnitStore four = Load("two-chain-unit.pdb", 4);
    EXPECT_EQ(four.BasePoints, (std::vector<int32_t>{1, 2, 3, 4}));
    // The first index is the unit, from 0. Base points are listed as 0 with 2 and 1 with 3, so the
    // half belonging to one end stands beside its partner from the other half.
    EXPECT_EQ(BasePointLines(1, four.BasePoints),
              (std::vector<std::string>{"bp[1,0] : 1   bp[1,2] : 3   bp[1,1] : 2   bp[1,3] : 4"}));
    // RemH 6 on the ethane: atom 3 (0-based), a carbon, is among the last six.
    const SetUnitResult bad = SetUnit(w.mol, 8);
    // A failed cap check is no refusal: Refusal stays empty, and UnitIsOK with the log lines
    // carries the result.
    EXPECT_EQ(bad.Refusal, "");
    EXPECT_FALSE(bad.UnitIsOK);
    EXPECT_EQ(bad.CapCheckLines, (std::vector<std::string>{"MaxAtmNum : 8", "RemH : 8", "AtmName[0] : C"}));
}

TEST_F(UnitStackingTest, DegenerateUnitsAreRefused) {
    Molecule empty;
    EXPECT_NE(SetUnit(empty, 2).Refusal, "");
    LoadFile(OwnFixture("elg/cap-pair-unit.pdb"));
    EXPECT_NE(SetUnit(w.mol, 10).Refusal, "");  // fewer atoms than RemH
    EXPECT_NE(SetUnit(w.mol, 3).Refusal, "");   // odd
    // With RemH 2 the caps are atoms 3 and 4. Atom 3 is bonded to 2, but 4 has no partner and so
    // no base point; the message names it.
    Build({"C", "C", "H", "H"}, {{1, 2}, {2, 3}});  // the last cap has no bond
    EXPECT_NE(SetUnit(w.mol, 2).Refusal.find("capping atom 4"), std::string::npos);
}

TEST(StackingOrder, ArrangeLabelsRandomAndCells) {
    EXPECT_EQ(ArrangedOrder(7, 3), (std::vector<std::string>{"1", "2", "3", "1", "2", "3", "1"}));
    EXPECT_EQ(PartLabels(7), (std::vector<std::string>{"U0", "UM1", "UM2", "UM3", "UM4", "UM5", "UL"}));
    // Two stacks have only the two ends and no middle label.
    EXPECT_EQ(PartLabels(2), (std::vector<std::string>{"U0", "UL"}));
    // Two generators with the same seed, one for each call; a single one would have moved on after
    // the first call and given other draws.
    std::mt19937 a(7), b(7);
    const auto r = RandomOrder(200, 3, a);
    EXPECT_EQ(r, RandomOrder(200, 3, b));
    for (const std::string& cell : r) EXPECT_TRUE(cell == "1" || cell == "2" || cell == "3");
    UnitStackingStores stores;
    // Only the first two stores count as set, so "3" is a valid number that still has to be
    // refused for want of a unit.
    stores.Units[0].AtmNum = 8;
    stores.Units[1].AtmNum = 8;
    struct Case {
        std::string cell;
        bool ok;
    };
    // A leading blank is accepted. Empty text, letters and numbers outside 1 to 4 are refused, and
    // the 4 passed in the call is the row that the reason must name.
    for (const Case& c : std::vector<Case>{{"1", true}, {" 2", true}, {"", false}, {"x", false}, {"0", false},
                                           {"5", false}, {"3", false}}) {
        std::string why;
        EXPECT_EQ(OrderCellUnit(c.cell, 4, stores, why).has_value(), c.ok) << c.cell;
        if (!c.ok) {
            EXPECT_NE(why.find("row 4"), std::string::npos) << c.cell;
        }
    }
}

TEST(StackingOrderFile, WrittenAndRead) {
    // Every line ends in \r\n, the end marker included.
    EXPECT_EQ(OrderFileText("V 1", {"1", "2"}), "ELG Stacking Order Definition File by V 1\r\n1\r\n2\r\n[End of Definition]\r\n");
    struct Case {
        std::vector<std::string> lines;
        bool ok;
        std::vector<std::string> entries;
    };
    // The header phrase may be in either case and have text around it. Reading stops at the end
    // marker, so "9" is dropped, while a blank line before it counts as an empty entry. A file
    // without the end marker is refused, but one with no entries is valid and gives an empty list.
    for (const Case& c : std::vector<Case>{
             {{"elg stacking order definition file", "1", "", "2", "[end of definition]", "9"}, true, {"1", "", "2"}},
             {{"x ELG Stacking Order Definition y", "[End of Definition] z"}, true, {}},
             {{"ELG Stacking Order Definition", "1"}, false, {}},
             {{"FMO fragment definition file", "[End of Definition]"}, false, {}},
             {{}, false, {}}}) {
        TStringList l;
        for (const std::string& s : c.lines) l.Add(s);
        const auto got = ReadOrderFile(l);
        // Must stop the test on a mismatch, because *got below needs a value.
        ASSERT_EQ(got.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(*got, c.entries);
        }
    }
}

// 27.203's example: 8 atoms, caps 7 (on 1) and 8 (on 2), three stacks.
TEST_F(UnitStackingTest, TheEightAtomExampleNumbersAndBonds) {
    const UnitStore u = Load("cap-pair-unit.pdb", 2);
    const StackResult r = StackUnits(Homo(u, 3, 3.0, 0));
    ASSERT_EQ(r.Refusal, "");
    EXPECT_EQ(r.Model.AtomCount(), 20u);
    // The parts have 7, 6 and 7 atoms, so the ranges end at 7, 13 and 20.
    EXPECT_EQ(r.Model.InuntTable, (std::vector<std::pair<int32_t, int32_t>>{{1, 7}, {8, 13}, {14, 20}}));
    ASSERT_EQ(r.Model.ElgbndTable.size(), 2u);
    // A bond joins the second base point of one position to the first base point of the next: atom
    // 2 to 7 + 1 = 8, then 7 + 2 = 9 to 13 + 1 = 14.
    EXPECT_EQ(r.Model.ElgbndTable[0], (std::vector<std::pair<int32_t, int32_t>>{{2, 8}}));
    EXPECT_EQ(r.Model.ElgbndTable[1], (std::vector<std::pair<int32_t, int32_t>>{{9, 14}}));
    EXPECT_NEAR(Dist(r.Model, 2, 8), 1.5, 1e-12);
}

TEST_F(UnitStackingTest, AtomCountsAndTablesOverRemHAndStacks) {
    struct Case {
        const char* fixture;
        int remH, m;
    };
    for (const Case& c : std::vector<Case>{{"cap-pair-unit.pdb", 0, 3}, {"cap-pair-unit.pdb", 2, 2},
                                           {"polyethylene-unit.pdb", 2, 10}, {"two-chain-unit.pdb", 4, 3},
                                           {"two-chain-unit.pdb", 4, 2}}) {
        const UnitStore u = Load(c.fixture, c.remH);
        const StackResult r = StackUnits(Homo(u, c.m, 3.0, 0));
        ASSERT_EQ(r.Refusal, "") << c.fixture;
        const int n = u.AtmNum, R = c.remH, M = c.m;
        // Each end loses R / 2 atoms and each middle position loses R. For n = 8, R = 2, M = 10
        // that is 16 + 48 - 2 = 62; with M = 2 the middle term vanishes and 14 remain.
        const int expected = R == 0 ? n * M : 2 * n + (n - R) * (M - 2) - R;
        EXPECT_EQ(static_cast<int>(r.Model.AtomCount()), expected) << c.fixture << " " << M;
        EXPECT_EQ(r.Model.InuntTable.size(), static_cast<size_t>(M));
        EXPECT_EQ(r.Model.InuntTable.back().second, expected);
        // There is one table entry for each boundary even with RemH 0, where the entry is an empty
        // list.
        ASSERT_EQ(r.Model.ElgbndTable.size(), static_cast<size_t>(M - 1));
        for (const auto& b : r.Model.ElgbndTable) EXPECT_EQ(b.size(), static_cast<size_t>(R / 2));
    }
    const UnitStore four = Load("two-chain-unit.pdb", 4);
    const StackResult r = StackUnits(Homo(four, 3, 3.0, 0));
    // Positions of 6, 4 and 6 atoms start at 1, 7 and 11. Base point 2 links to 1 of the next
    // position and 4 links to 3, so the first boundary has 2-7 and 4-9 and the second 6 + 2 = 8 to
    // 11 and 6 + 4 = 10 to 13.
    EXPECT_EQ(r.Model.ElgbndTable[0], (std::vector<std::pair<int32_t, int32_t>>{{2, 7}, {4, 9}}));
    EXPECT_EQ(r.Model.ElgbndTable[1], (std::vector<std::pair<int32_t, int32_t>>{{8, 11}, {10, 13}}));
    for (const auto& b : r.Model.ElgbndTable)
        for (const auto& [x, y] : b) EXPECT_NEAR(Dist(r.Model, x, y), 1.5, 1e-12);
}

// Each atom is R_z(±kθ)(x, y, z − kT) of its part; the two builds turn in opposite senses.
TEST_F(UnitStackingTest, TranslationTowardMinusZAndTheTurnSenses) {
    const UnitStore u = Load("two-chain-unit.pdb", 4);
    const double t = 2.0, theta = 25 * 3.141592653589793 / 180;
    // The expected coordinates are worked out here from the parts alone, so both senses are held
    // to the same formula with only the sign of the angle changed.
    for (int sense : {1, -1}) {
        StackParams p = Homo(u, 4, t, 25);
        p.ZTurnSense = sense;
        p.TurnAboutBonds = sense == 1;  // no effect for RemH 4
        const StackResult r = StackUnits(p);
        ASSERT_EQ(r.Refusal, "");
        // Runs on through all positions, since the model stores them one after another; the last
        // check proves that no atom was left over.
        size_t atom = 0;
        for (int k = 0; k < 4; ++k) {
            const UnitParts& parts = u.Parts;
            // The first position takes U0, the last UL and those between UM.
            const std::vector<double>& x = k == 0 ? parts.U0X : k == 3 ? parts.ULX : parts.UMX;
            const std::vector<double>& y = k == 0 ? parts.U0Y : k == 3 ? parts.ULY : parts.UMY;
            const std::vector<double>& z = k == 0 ? parts.U0Z : k == 3 ? parts.ULZ : parts.UMZ;
            // The turn grows with the position: at 25° a step, position 3 is turned by 75° and
            // shifted by 3 * 2.0 = 6 toward -Z.
            const double phi = sense * k * theta;
            for (size_t i = 0; i < x.size(); ++i, ++atom) {
                EXPECT_NEAR(r.Model.X[atom], std::cos(phi) * x[i] - std::sin(phi) * y[i], 1e-12);
                EXPECT_NEAR(r.Model.Y[atom], std::sin(phi) * x[i] + std::cos(phi) * y[i], 1e-12);
                EXPECT_NEAR(r.Model.Z[atom], z[i] - k * t, 1e-12);
            }
        }
        EXPECT_EQ(atom, r.Model.AtomCount());
    }
}

// Two caps with an angle: the later positions turn about the bonds; each unit keeps its shape,
// the composed motion equals the literal boundary-by-boundary rule.
TEST_F(UnitStackingTest, TurnAboutTheBondsEqualsTheLiteralRule) {
    const UnitStore u = Load("polyethylene-unit.pdb", 2);
    const double theta = 17.5 * 3.141592653589793 / 180;
    const StackResult straight = StackUnits(Homo(u, 12, 2.55, 0));
    const StackResult turned = StackUnits(Homo(u, 12, 2.55, 17.5));
    ASSERT_EQ(turned.Refusal, "");
    // A copy, because TurnAboutBondsLiteral() moves the atoms in place and the straight model is
    // needed again below.
    StackedModel literal = straight.Model;
    TurnAboutBondsLiteral(literal, theta);
    for (size_t i = 0; i < literal.AtomCount(); ++i) {
        // The tolerance is wider than in the single-turn test because rounding adds up over eleven
        // boundaries.
        EXPECT_NEAR(turned.Model.X[i], literal.X[i], 1e-9);
        EXPECT_NEAR(turned.Model.Y[i], literal.Y[i], 1e-9);
        EXPECT_NEAR(turned.Model.Z[i], literal.Z[i], 1e-9);
    }
    // Internal geometry of every position, and the bonds across boundaries, are kept.
    for (size_t k = 0; k < 12; ++k) {
        // Both ends of the range belong to the position, hence the <= in the loops. Comparing
        // every pair of atoms shows that the position moved as a rigid body.
        const auto [first, last] = turned.Model.InuntTable[k];
        for (int32_t a = first; a <= last; ++a)
            for (int32_t b = a + 1; b <= last; ++b)
                EXPECT_NEAR(Dist(turned.Model, a, b), Dist(straight.Model, a, b), 1e-9);
    }
    // b[0] is the only bond at a boundary with RemH 2. It lies on the axis of its own turn, so its
    // length can't change.
    for (const auto& b : turned.Model.ElgbndTable)
        EXPECT_NEAR(Dist(turned.Model, b[0].first, b[0].second), Dist(straight.Model, b[0].first, b[0].second), 1e-9);
    // Boundary 0 turns position 1 by θ about the bond b0 -> a1 of the straight model.
    const auto [b0, a1] = straight.Model.ElgbndTable[0][0];
    const auto& s = straight.Model;
    const size_t ib = static_cast<size_t>(b0 - 1), ia = static_cast<size_t>(a1 - 1);
    // The direction from b0 to a1, scaled to length 1 below as the rotation formula requires. A
    // zero length would leave no axis.
    double k[3] = {s.X[ia] - s.X[ib], s.Y[ia] - s.Y[ib], s.Z[ia] - s.Z[ib]};
    const double kl = std::sqrt(k[0] * k[0] + k[1] * k[1] + k[2] * k[2]);
    for (double& v : k) v /= kl;
    // Only position 1 can be compared with a single turn of the straight model; later positions
    // also carry the turns of the boundaries before them.
    const auto [first1, last1] = s.InuntTable[1];
    for (int32_t atom = first1; atom <= last1; ++atom) {
        const size_t i = static_cast<size_t>(atom - 1);
        // Taken relative to b0, a point on the axis; its position is added back in the expected
        // values.
        const double v[3] = {s.X[i] - s.X[ib], s.Y[i] - s.Y[ib], s.Z[i] - s.Z[ib]};
        const double kv = k[0] * v[0] + k[1] * v[1] + k[2] * v[2];
        // Rodrigues' formula: v cos θ + (k × v) sin θ + k (k · v)(1 - cos θ). The part along the
        // axis stays and only the part across it turns.
        const double cross[3] = {k[1] * v[2] - k[2] * v[1], k[2] * v[0] - k[0] * v[2], k[0] * v[1] - k[1] * v[0]};
        const double c = std::cos(theta), sn = std::sin(theta);
        EXPECT_NEAR(turned.Model.X[i], s.X[ib] + v[0] * c + cross[0] * sn + k[0] * kv * (1 - c), 1e-9);
        EXPECT_NEAR(turned.Model.Y[i], s.Y[ib] + v[1] * c + cross[1] * sn + k[1] * kv * (1 - c), 1e-9);
        EXPECT_NEAR(turned.Model.Z[i], s.Z[ib] + v[2] * c + cross[2] * sn + k[2] * kv * (1 - c), 1e-9);
    }
}

TEST_F(UnitStackingTest, CoincidingLinkAtomsAreRefusedNamingTheBoundary) {
    Build({"C", "H", "H"}, {{1, 2}, {1, 3}});  // both caps on atom 1
    SetUnitResult s = SetUnit(w.mol, 2);
    ASSERT_EQ(s.Refusal, "");
    // Both base points are atom 1 and the translation is zero, so the link atoms fall on the same
    // spot and the 10° turn has no axis.
    const StackResult r = StackUnits(Homo(s.Unit, 3, 0.0, 10));
    EXPECT_NE(r.Refusal.find("boundary 1"), std::string::npos);
    // A refused stack returns no partly built model.
    EXPECT_EQ(r.Model.AtomCount(), 0u);
    EXPECT_EQ(StackUnits(Homo(s.Unit, 3, 0.0, 0)).Refusal, "");  // no turn, no axis needed
}

TEST_F(UnitStackingTest, UnitsOfAnotherRemHAreRefused) {
    const UnitStore u = Load("two-chain-unit.pdb", 4);
    StackParams p = Homo(u, 3, 3, 0);
    // The unit was cut with RemH 4, so its parts and base points don't fit a stack that asks for
    // 2.
    p.RemH = 2;
    EXPECT_NE(StackUnits(p).Refusal, "");
}

// ---- Files ----

TEST_F(UnitStackingTest, ElgInputOfTheEightAtomExample) {
    const UnitStore u = Load("cap-pair-unit.pdb", 2);
    const StackResult r = StackUnits(Homo(u, 3, 3.0, 0));
    TStringList l;
    // The second value, 1, is the number printed in the third column of the bond rows; the later
    // call passes 0 and gets 0 there.
    l.SetText(StackedElgInputText(r.Model, {"V", 1, "B", "3", "3.0", "0"}, {}));
    // 21 fixed lines, 3 ranges, 2 bonds and 20 atoms make 46. The ASSERT protects the fixed
    // indexes used below.
    ASSERT_EQ(l.Count(), 24 + 3 + 2 + 20 - 3);
    EXPECT_EQ(l[0], "!*** ELG INPUT generated by V ***");
    EXPECT_EQ(l[12], " $ELGPRP  ELGTYP=.TRUE. NBUNT=3");
    EXPECT_EQ(l[13], "          INUNT(1)=0");
    // The end of a range is written as a negative number, so "1 -7" stands for atoms 1 to 7.
    EXPECT_EQ(l[14], "              1      -7    0");
    EXPECT_EQ(l[16], "             14     -20    0");
    EXPECT_EQ(l[17], "          ELGBND(1)=0");
    EXPECT_EQ(l[18], "              2       8    1    0");
    EXPECT_EQ(l[19], "              9      14    1    0");
    EXPECT_EQ(l[20], " $END");
    EXPECT_EQ(l[22], "*** ELG : B   Stack: 3   Trans: 3.0   Rot: 0");
    EXPECT_EQ(l[23], "C1 0");
    EXPECT_EQ(l[24], "  C   6      0.0000000000   0.0000000000   0.0000000000");
    EXPECT_EQ(l[l.Count() - 2], " $END");
    EXPECT_EQ(l[l.Count() - 1], "     ");
    // The clip window's three differences.
    l.SetText(StackedElgInputText(r.Model, {"V", 0, "B", "3", "3.0000", ""}, kClipElgLayout));
    EXPECT_EQ(l[18], "              2       8    0    0");
    EXPECT_EQ(l[20], "          $END");
    EXPECT_EQ(l[22], "*** ELG : B   Stack : 3   Trans: 3.0000");
    EXPECT_EQ(l[24], "  C        6   0.0000000000   0.0000000000   0.0000000000");
}

TEST(StackedFiles, LayoutsWidenAndEndInCrLf) {
    StackedModel m;
    m.Names = {"C", "Du", "Xx"};
    m.X = {0, 1, 2};
    m.Y = {1.2345, 0, 0};
    m.Z = {-2.5, 0, 0};
    // One range with numbers too wide for their columns and no bond table at all. The start does
    // not lie below the end, since only the printing is tested.
    m.InuntTable = {{123456, 10000}};
    const std::string elg = StackedElgInputText(m, {"V", 1, "B", "2", "1", "0"}, {});
    // Numbers longer than their column push the rest of the row to the right instead of being cut.
    EXPECT_NE(elg.find("          123456   -10000    0\r\n"), std::string::npos);
    EXPECT_NE(elg.find("          ELGBND(1)=0\r\n $END\r\n"), std::string::npos);  // no bonds
    // A dummy atom is written with atomic number 0.
    EXPECT_NE(elg.find("  Du  0   "), std::string::npos);
    EXPECT_EQ(elg.substr(elg.size() - 7), "     \r\n");
    EXPECT_EQ(GaussianCheckInputText(m), "# HF/6-31G(d)\r\n   \r\n*****\r\n   \r\n0  1\r\n"
                                         "  C     0.0000000000   1.2345000000  -2.5000000000\r\n"
                                         "  Du    1.0000000000   0.0000000000   0.0000000000\r\n"
                                         "  Xx    2.0000000000   0.0000000000   0.0000000000\r\n     \r\n");
    // Three characters for the symbol and three fields of 17 make 54; the mixed layout below
    // spreads the same values over 69.
    EXPECT_EQ(CoordinateListText(m, CoordinateListLayout::Plain).substr(0, 54),
              "  C     0.0000000000     1.2345000000    -2.5000000000");
    EXPECT_EQ(CoordinateListText(m, CoordinateListLayout::Mixed).substr(0, 69),
              "  C            0.0000000000         1.2345000000        -2.5000000000");
}

TEST(StackedFiles, BaseNamesThatLeaveTheFolderAreRefused) {
    // An empty name, the two dot names and anything with a slash are refused. Dots inside or in
    // front of a name are harmless, as ".hidden" and "x..y" show.
    for (const char* bad : {"", ".", "..", "a/b", "/tmp/x", "../up"}) EXPECT_NE(BaseNameRefusal(bad), "") << bad;
    for (const char* good : {"ethane", "ethane+water", "a b", ".hidden", "x..y"}) EXPECT_EQ(BaseNameRefusal(good), "") << good;
}

// The check: strictly closer than NearMissLength, one header line however many pairs.
TEST(StackedFiles, SmallDistanceCheck) {
    StackedModel m;
    m.Names = {"C", "C", "C", "C"};
    // Atoms 1 and 2 are exactly 0.7 apart and must not be reported. Atoms 2 and 3 are 0.5 apart,
    // and 1 and 3 about 0.86, so one pair remains.
    m.X = {0, 0.7, 0.7, 5};
    m.Y = {0, 0, 0.5, 0};
    m.Z = {0, 0, 0, 0};
    Log log;
    ScriptedPrompts prompts;
    EXPECT_TRUE(CheckStackedDistances(m, 0.7, log, prompts));
    // The Å is the single byte C5, as in Latin-1, not the two bytes of UTF-8.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Checking small interatomic distances in the stacked structure...",
                                                     "### Small Interatomic Distance Encountered! ###",
                                                     "atoms #2 --- #3 :    0.5000 \xC5ngstrom", "Done."}));
    EXPECT_EQ(prompts.Messages().size(), 1u);
    // Now atoms 2 and 3 are also exactly 0.7 apart, so nothing is closer than the limit and only
    // two log lines are written.
    m.Y[2] = 0.7;
    Log quiet;
    EXPECT_FALSE(CheckStackedDistances(m, 0.7, quiet, prompts));
    EXPECT_EQ(quiet.Lines().size(), 2u);
}

TEST(ClosePairs, ArraysAndMoleculeAgree) {
    Molecule mol;
    mol.MaxAtmNum = 4;
    mol.AtomSymbol = {"C", "Du", "C", "C"};
    mol.AtomX = {0, 0.1, 0.2, 0.3};
    mol.AtomY = {0, 0, 0, 0};
    mol.AtomZ = {0, 0, 0, 0};
    const auto fromMol = FindClosePairs(mol, 0.7, 100);
    // The flags mark the atoms to leave out. Here that is the second one, which the molecule
    // version skips because of its symbol Du.
    const auto fromArrays = FindClosePairs(mol.AtomX, mol.AtomY, mol.AtomZ, {false, true, false, false}, 0.7, 100);
    EXPECT_EQ(fromMol, fromArrays);
    EXPECT_EQ(fromMol.size(), 3u);  // 1-3, 1-4, 3-4
    // Without flags all four atoms take part, and 4 * 3 / 2 = 6 pairs lie within 0.3 of each
    // other.
    EXPECT_EQ(FindClosePairs(mol.AtomX, mol.AtomY, mol.AtomZ, {}, 0.7, 100).size(), 6u);
}

}  // namespace
}  // namespace vexel::test
