#include "results/StructureRoad.h"

#include <gtest/gtest.h>

#include <cmath>

#include "results/MarkerScan.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::ResultsWorld;

std::vector<std::string> Conects(const TStringList& text) {
    std::vector<std::string> out;
    for (const std::string& l : text)
        if (l.rfind("CONECT", 0) == 0) out.push_back(l);
    return out;
}

TEST(StructureRoad, AtomLineColumns) {
    EXPECT_EQ(RoadAtomLine(1, {"C", 1.5, -2.25, 0}), "HETATM    1  C" + std::string(16, ' ') + "   1.500  -2.250   0.000");
    EXPECT_EQ(RoadAtomLine(12, {"CL", 0, 0, 0}).substr(6, 8), "   12 CL");
    // A coordinate too wide for its field widens the line; nothing is cut.
    EXPECT_GT(RoadAtomLine(1, {"C", 10000, 0, 0}).size(), 54u);
}

struct PairCase {
    const char* A;
    const char* B;
    double D;
    bool Bonded;
};

TEST(StructureRoad, BondPerceptionByTheDistanceRule) {
    const PairCase cases[] = {
        {"H", "H", 0.74, false},  // two hydrogens never
        {"C", "H", 1.6, false},   // below BondCriterion but not below HX_Max
        {"C", "H", 1.0, true},
        {"C", "C", 2.1, false},   // strict comparison
        {"S", "S", 2.3, true},    // the long-bond list
        {"C", "C", 2.3, false},
        {"H1", "C", 1.6, true},   // only the exact label "H" is hydrogen
    };
    Settings settings;
    for (const PairCase& c : cases) {
        TStringList text;
        AppendRoadStructure({{c.A, 0, 0, 0}, {c.B, c.D, 0, 0}}, settings, text);
        const auto conect = Conects(text);
        EXPECT_EQ(conect.size(), c.Bonded ? 2u : 0u) << c.A << "-" << c.B << " at " << c.D;
        if (c.Bonded) {
            EXPECT_EQ(conect[0], "CONECT    1    2");
            EXPECT_EQ(conect[1], "CONECT    2    1");
        }
    }
}

TEST(StructureRoad, AllPartnersStandOnOneLine) {
    // A sulphur with ten close carbons around it: every partner on its line.
    std::vector<RoadAtom> atoms{{"S", 0, 0, 0}};
    for (int i = 0; i < 10; ++i) atoms.push_back({"C", 1.8 * std::cos(i * 0.6283), 1.8 * std::sin(i * 0.6283), 0.9 * (i % 2)});
    TStringList text;
    AppendRoadStructure(atoms, Settings{}, text);
    const auto conect = Conects(text);
    ASSERT_FALSE(conect.empty());
    EXPECT_EQ(conect[0].size(), 6u + 5u * 11u);
}

TEST(StructureRoad, WideValuesAreRefused) {
    std::string problem;
    EXPECT_TRUE(RoadAtomsFit({{"C", 9999.0, -999.0, 0}}, problem));
    EXPECT_FALSE(RoadAtomsFit({{"C", 0, 0, 0}, {"C", 10000.0, 0, 0}}, problem));
    EXPECT_NE(problem.find("Atom #2"), std::string::npos);
    EXPECT_FALSE(RoadAtomsFit({{"CLX1", 0, 0, 0}}, problem));
}

TEST(StructureRoad, BuildKeepsTheReadersExactCoordinates) {
    ResultsWorld w;
    w.menu.AutoCentering.Checked = true;
    w.session.HessGroupReady = true;
    w.session.HasGamessPreciseCoords = true;
    w.session.GamessPreciseX = {0, 0.96};
    w.session.GamessPreciseY = {0, 0};
    w.session.GamessPreciseZ = {0, 0};
    AppendRoadStructure({{"O", 0, 0, 0}, {"H", 0.96, 0, 0}}, w.settings, w.mol.PdbBuffer);
    ModelContext ctx = w.Context();
    EXPECT_TRUE(BuildRoadModel(ctx));
    EXPECT_EQ(w.mol.MaxAtmNum, 2);
    EXPECT_EQ(w.mol.BondCount, 1);
    EXPECT_TRUE(w.session.HasGamessPreciseCoords);
    EXPECT_FALSE(w.session.HessGroupReady);
    EXPECT_FALSE(w.menu.AutoCentering.Checked);
    EXPECT_TRUE(w.log.Contains("*** Auto Centering : OFF ***"));
}

TEST(StructureRoad, NoAtomKeepsTheArrays) {
    ResultsWorld w;
    ModelContext ctx = w.Context();
    EXPECT_FALSE(BuildRoadModel(ctx));
    EXPECT_TRUE(w.log.Contains("MaxAtmNum = 0 : There is no atom!"));
}

TEST(MarkerScan, FindsEveryMarkerWithoutRegardToCase) {
    MarkerSet set({"FINAL", "ENERGY IS", "E=", "Fragment Molecular Orbital", "IS"});
    EXPECT_EQ(set.Scan(" final r-b3lyp energy is  -1.0"), 0b10011u);
    EXPECT_EQ(set.Scan("NSERCH:  E= 1"), 0b00100u);
    EXPECT_EQ(set.Scan("the FRAGMENT MOLECULAR ORBITAL method"), 0b01000u);
    EXPECT_EQ(set.Scan(""), 0u);
    EXPECT_EQ(set.Scan("FINA"), 0u);
    EXPECT_TRUE(ContainsNoCase("Execution of Firefly begun", "FIREFLY"));
    EXPECT_FALSE(ContainsNoCase("Fire fly", "FIREFLY"));
    EXPECT_EQ(Field("  ab  cd", 1, 4), "ab");
    EXPECT_EQ(Field("abc", 5, 9), "");
}

}  // namespace
}  // namespace vexel
